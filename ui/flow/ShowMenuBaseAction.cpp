#include "ui/flow/ShowMenuBaseAction.h"

#include "kernel/RestartManager.h"
#include "platform/di/Container.h"

namespace ui {

void ShowMenuBaseAction::Inject(platform::di::Container& container)
{
    UIBaseAction::Inject(container);
    _restartManager = container.TryResolve<kernel::RestartManager>().get();
}

void ShowMenuBaseAction::OnEnter()
{
    BeginEntry();
    const bool wait = waitForAnimation.Get();
    platform::tween::Sequence sequence = ShowMenu();
    if (wait && sequence.IsActive()) sequence.OnComplete(ForThisEntry([](UIBaseAction& self) { self.Finish(); }));
    else Finish();
}

void ShowMenuBaseAction::OnExit()
{
    // Whatever the show still owes this entry (its finish) is void once the state is left.
    EndEntry();
    if (!hideOnExit.Get()) return;
    platform::tween::Sequence sequence = HideMenu();
    // A restart (or the inactivity graph) tears the game down in this frame: the menu must be gone
    // now, not after its animation.
    const kernel::RestartManager* restart = _restartManager.get();
    if (restart && restart->IsRunning() && sequence.IsActive()) sequence.Complete();
}

} // namespace ui
