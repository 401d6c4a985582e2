#pragma once

#include "game/premium/IPremiumCurrencyEventsListener.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace kernel {
class IMessageBusGlobalSubscriber;
}
namespace server {
struct OnCallAnotherDeviceError;
}
namespace ui {
class FireUISystem;
}

namespace game::premium {

// Ends the waiting for a gems spend: the caller opened the loading popup before spending.
// A spend refused because the session is in use on another device ends in neither callback, so the
// listener also hears that refusal on the global bus and closes the popup for it, with no other effect.
class PremiumCurrencyEventsListener : public IPremiumCurrencyEventsListener,
                                      public platform::di::IInjectable,
                                      public platform::di::IDisposable {
public:
    using Interfaces = platform::di::TypeList<IPremiumCurrencyEventsListener, platform::di::IDisposable>;
    static constexpr const char* SHEET = "UI";
    static constexpr const char* ERROR_TITLE = "UI_CONNECTION_ERROR_TITLE";
    static constexpr const char* ERROR_DESCRIPTION = "UI_PURCHASE_ERROR_DESCRIPTION";

    ~PremiumCurrencyEventsListener() override;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void Dispose() override;

    // Hides the popup; once hidden, redraws the gems counter and tells the top screen.
    void OnGemsSpent(std::int32_t delta, std::int32_t total, const std::string& currencyType) override;
    // Hides the popup; once hidden, shows the connection error popup.
    void OnGemsSpentError(std::int32_t total, const std::string& currencyType) override;

private:
    void OnCallAnotherDeviceError(server::OnCallAnotherDeviceError& event);
    void Unsubscribe();

    std::shared_ptr<ui::FireUISystem> _uiSystem;
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _messageBus;
};

} // namespace game::premium
