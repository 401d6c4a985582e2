#pragma once

#include "coresystems/sales/ISalesSystem.h"
#include "platform/di/IInjectable.h"

#include <string>

namespace platform::engine {
class Preferences;
}
namespace server {
class CallFactory;
namespace analytics {
class IAnalyticsProvider;
}
namespace gamedata {
class IGameDynamicModel;
class IncrementalSaleFactory;
template <class T>
class IWarehouse;
} // namespace gamedata
} // namespace server

namespace coresystems {

// Keeps the sale entities in step with the dynamic model's sale records and reports each newly assigned
// sale once. "Newly" is against the last one remembered across runs, so two live sales alternate and
// each refresh reports both.
class SalesSystem : public ISalesSystem,
                    public platform::di::IInjectable,
                    public std::enable_shared_from_this<SalesSystem> {
public:
    static constexpr const char* kCurrentSaleKey = "CURRENT_SALE";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // For use without a container; `prefs` null means the running application's.
    void SetServices(std::shared_ptr<server::CallFactory> callFactory,
                     std::shared_ptr<server::gamedata::IncrementalSaleFactory> saleFactory,
                     std::shared_ptr<server::gamedata::IWarehouse<ISale>> warehouse,
                     std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel,
                     std::shared_ptr<server::analytics::IAnalyticsProvider> analytics,
                     platform::engine::Preferences* prefs = nullptr);

    void Refresh(std::function<void()> success, std::function<void()> failure) override;
    void RefreshWarehouses() override;
    void AssignSale(const std::shared_ptr<ISale>& sale) override;
    void SendSaleAssignedAnalytic(const std::shared_ptr<ISale>& sale);
    int32_t LastServerErrorCode() const override { return _lastServerErrorCode; }
    void SetLastServerErrorCode(int32_t code) override { _lastServerErrorCode = code; }

private:
    platform::engine::Preferences* Prefs() const;

    std::shared_ptr<server::CallFactory> _callFactory;
    std::shared_ptr<server::gamedata::IncrementalSaleFactory> _saleFactory;
    std::shared_ptr<server::gamedata::IWarehouse<ISale>> _warehouse;
    std::shared_ptr<server::gamedata::IGameDynamicModel> _dynamicModel;
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analytics;
    platform::engine::Preferences* _prefs = nullptr;
    int32_t _lastServerErrorCode = 0;
};

} // namespace coresystems
