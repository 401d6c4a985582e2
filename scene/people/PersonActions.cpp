/*
 * Lets a person's state machine start and stop its walking. OnEnter finds the person and passes
 * control to the action's OnEnterInternal only when there is one, so the actions may use it
 * unchecked.
 */
#include "scene/people/PersonActions.h"

#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "scene/people/IPeopleSystem.h"
#include "scene/people/PersonNavigationSubController.h"

namespace scene {

void BasePersonAction::Inject(platform::di::Container& container)
{
    peopleSystem = container.TryResolve<IPeopleSystem>();
}

void BasePersonAction::OnEnter()
{
    person = peopleSystem ? peopleSystem->Find(id.Get()) : nullptr;
    if (!person) {
        kernel::Debug::LogError("Unable to enter action " + TypeName() + ". No person with ID " + std::to_string(id.Get()) +
                                " found.");
        return;
    }
    OnEnterInternal();
}

void MovePersonToPoint::OnEnterInternal()
{
    if (PersonNavigationSubController* navigation = person->Navigation()) navigation->MoveTo(targetPoint.Get());
    // Finishes without waiting for the search or the walk, and also when the person has no
    // navigation.
    Finish();
}

void StopPerson::OnEnterInternal()
{
    if (PersonNavigationSubController* navigation = person->Navigation()) navigation->Stop();
    Finish();
}

} // namespace scene
