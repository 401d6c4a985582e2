/*
 * Changes the shared input filter from a graph and finishes at once; nothing here undoes a lock
 * when the state is left.
 */
#include "meta/tutorials/actions/TutorialInputActions.h"

#include "ui/framework/FilteredInputModule.h"

namespace meta::tutorials {

void LockInputAction::OnEnter()
{
    if (_inputModule) _inputModule->Lock();
    Finish();
}

void LockInputToElementAction::OnEnter()
{
    if (_inputModule) _inputModule->clickableObject = elementName.Get();
    Finish();
}

void UnlockInputAction::OnEnter()
{
    if (_inputModule) _inputModule->Unlock();
    Finish();
}

} // namespace meta::tutorials
