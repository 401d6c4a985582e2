#pragma once

#include "game/premium/IPremiumCurrencyController.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace server {
class CallFactory;
class UserModel;
} // namespace server

namespace game::premium {

class IPremiumCurrencyEventsListener;

// The gems as the user record holds them. It never checks or subtracts a balance itself: the server
// spends, and its reply refreshes the record.
class GemsController : public IPremiumCurrencyController,
                       public platform::di::IInjectable,
                       public std::enable_shared_from_this<GemsController> {
public:
    using Interfaces = platform::di::TypeList<IPremiumCurrencyController>;
    static constexpr const char* GEMS = "gems";
    static constexpr const char* SPEND_FAILED_LOG = "Currency premium resource provider response failed";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::string CurrencyType() const override { return GEMS; }
    bool CanAffordPremiumPrice(std::int32_t amount) const override;
    // 0 when the user record holds no gems (logged once; nothing is added to the record).
    std::int32_t GetPremiumAmount() const override;
    void SpendPremiumCurrency(std::int32_t amount) override;

private:
    void ReportFailure(const std::shared_ptr<IPremiumCurrencyEventsListener>& listener) const;

    std::shared_ptr<server::UserModel> _userModel;
    std::shared_ptr<server::CallFactory> _callFactory;
    std::shared_ptr<IPremiumCurrencyEventsListener> _currencyEventListener;
    mutable bool _reportedNoGems = false;
};

} // namespace game::premium
