/*
 * Fetches from the container the services that the tutorial actions share, each base class taking
 * only its own set, and gives tutorial actions a way to send an optional event.
 */
#include "meta/tutorials/actions/TutorialAction.h"

#include "meta/FireTutorialsHelper.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "meta/tutorials/ITutorialsService.h"
#include "meta/tutorials/pointers/IScreenPointerService.h"
#include "meta/tutorials/pointers/IWorldPointerService.h"
#include "platform/di/Container.h"
#include "ui/framework/FilteredInputModule.h"

namespace meta::tutorials {

void TutorialAction::Inject(platform::di::Container& container)
{
    _tutorialsService = container.TryResolve<Primary::ITutorialsService>();
    _tutorialsHelper = container.TryResolve<FireTutorialsHelper>();
    _tutorialProgressService = container.TryResolve<Secondary::ITutorialProgressService>();
}

void TutorialAction::SendIfSet(std::string_view eventName)
{
    if (!eventName.empty()) SendEvent(eventName);
}

// This base and PointerAction derive from FsmAction directly, so their subclasses have neither the
// runner, the helper and the progress store nor SendIfSet.
void InputAction::Inject(platform::di::Container& container)
{
    _inputModule = container.TryResolve<ui::FilteredInputModule>();
}

void PointerAction::Inject(platform::di::Container& container)
{
    _screenPointerService = container.TryResolve<IScreenPointerService>();
    _worldPointerService = container.TryResolve<IWorldPointerService>();
}

} // namespace meta::tutorials
