#include "ui/flow/UIFlowActions.h"

#include "kernel/fsm/IFsm.h"
#include "platform/di/Container.h"
#include "ui/FireUISystem.h"
#include "ui/welcomeback/WelcomeBackMenuController.h"

namespace ui {

namespace {

void Raise(platform::fsm::FsmAction& action, const platform::fsm::EventParam& event)
{
    if (event.IsSet() && !event.Get().empty()) action.SendEvent(event.Get());
}

} // namespace

void IsMenuOpen::OnEnter()
{
    if (!uiSystem) LogMissing("no interface root; no menu counts as open");
    const bool open = uiSystem && uiSystem->TopMostMenu() != nullptr;
    if (storeResult.IsSet()) storeResult.Set(open);
    Raise(*this, open ? yesEvent : noEvent);
    Finish();
}

void SendEventToUIFlow::OnEnter()
{
    // Without a flow the interface root has already said so once; the event is dropped.
    if (!uiSystem) LogMissing("no interface root");
    else if (kernel::IFsm* flow = uiSystem->UiFlow()) flow->SendEvent(eventName.Get());
    Finish();
}

void TryShowWelcomeBackMenu::Inject(platform::di::Container& container)
{
    UIBaseAction::Inject(container);
    _welcomeBackMenuController = container.TryResolve<WelcomeBackMenuController>();
}

void TryShowWelcomeBackMenu::OnEnter()
{
    if (!_welcomeBackMenuController) {
        // Nothing to welcome back with: the flow goes on to the city.
        LogMissing("no welcome back menu controller is bound");
    } else if (_welcomeBackMenuController->hasToShow) {
        SendEvent(yesEvent.Get());
        Finish();
        return;
    } else {
        _welcomeBackMenuController->ApplyResult();
    }
    SendEvent(noEvent.Get());
    Finish();
}

} // namespace ui
