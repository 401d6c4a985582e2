/*
 * Turns the outcome of a gems spend into changes on screen. Both outcomes first hide the loading
 * popup and do the rest in a callback appended to that hiding. A separate bus subscription, held
 * from Inject until Dispose or destruction, closes the popup for the refusal that reaches neither
 * outcome.
 */
#include "game/premium/PremiumCurrencyEventsListener.h"

#include "game/premium/CallUsePremium.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "platform/localization/Localization.h"
#include "server/calls/WebCallEngineEvents.h"
#include "ui/FireUISystem.h"

namespace game::premium {

namespace {

// Without a shared localization the key itself is shown, so the popup still has some text.
std::string Text(const char* key)
{
    platform::localization::Localization* texts = platform::localization::Localization::Shared();
    return texts != nullptr ? texts->Get(key, PremiumCurrencyEventsListener::SHEET) : std::string(key);
}

} // namespace

// The bus handler is made from this object's raw pointer, so the subscription must end before the
// object does.
PremiumCurrencyEventsListener::~PremiumCurrencyEventsListener() { Unsubscribe(); }

platform::di::NeedList PremiumCurrencyEventsListener::Needs()
{
    return {platform::di::Need::Of<ui::FireUISystem>(),
            platform::di::Need::Optional<kernel::IMessageBusGlobalSubscriber>()};
}

void PremiumCurrencyEventsListener::Inject(platform::di::Container& container)
{
    // Drops an earlier subscription, so a second Inject does not leave the handler registered on
    // the old bus.
    Unsubscribe();
    _uiSystem = container.Resolve<ui::FireUISystem>();
    _messageBus = container.TryResolve<kernel::IMessageBusGlobalSubscriber>();
    if (_messageBus) {
        _messageBus->SubscribeToGlobalBus<server::OnCallAnotherDeviceError>(
            kernel::MessageHandler::Of(this, &PremiumCurrencyEventsListener::OnCallAnotherDeviceError));
    }
}

void PremiumCurrencyEventsListener::Dispose() { Unsubscribe(); }

void PremiumCurrencyEventsListener::Unsubscribe()
{
    // Resetting the bus pointer makes a repeated call do nothing, so Dispose followed by the
    // destructor is fine.
    if (_messageBus) {
        _messageBus->UnSubscribeFromGlobalBus<server::OnCallAnotherDeviceError>(
            kernel::MessageHandler::Of(this, &PremiumCurrencyEventsListener::OnCallAnotherDeviceError));
        _messageBus.reset();
    }
}

void PremiumCurrencyEventsListener::OnGemsSpent(std::int32_t, std::int32_t, const std::string&)
{
    // The callback captures this copy and not the listener, so the UI system stays alive until the
    // popup is hidden even if the listener is gone by then.
    std::shared_ptr<ui::FireUISystem> uiSystem = _uiSystem;
    _uiSystem->loadingPopupController->HideMenu().AppendCallback([uiSystem] {
        if (ui::FireHeader* header = uiSystem->Header()) header->RefreshGems();
        auto& stack = uiSystem->MenusStack();
        // The menu stack may be empty or hold a null front by the time the callback runs.
        if (!stack.empty() && stack.front()) {
            stack.front()->OnGemsSpendSuccess();
        }
    });
}

void PremiumCurrencyEventsListener::OnGemsSpentError(std::int32_t, const std::string&)
{
    std::shared_ptr<ui::FireUISystem> uiSystem = _uiSystem;
    _uiSystem->loadingPopupController->HideMenu().AppendCallback([uiSystem] {
        uiSystem->binaryChoicePopupController->ShowMenu(Text(ERROR_TITLE), Text(ERROR_DESCRIPTION), nullptr, nullptr,
                                                        false);
    });
}

void PremiumCurrencyEventsListener::OnCallAnotherDeviceError(server::OnCallAnotherDeviceError& event)
{
    // The event carries the refused call; other kinds of call are ignored, as their popup is not
    // this listener's to close.
    if (std::dynamic_pointer_cast<CallUsePremium>(event.CallObject) && _uiSystem) {
        _uiSystem->loadingPopupController->HideMenu();
    }
}

} // namespace game::premium
