/*
 * Asks the server to refresh the sales, rebuilds the sale warehouse from the dynamic model's
 * records, and reports a sale whose id differs from the one remembered in the preferences. A
 * successful Refresh leads to RefreshWarehouses, which hands the sales it builds to AssignSale,
 * which sends the analytics event. The services are optional, so the steps check for the ones they
 * use.
 */
#include "coresystems/sales/SalesSystem.h"

#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/calls/CallFactory.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IncrementalSale.h"
#include "server/gamedata/warehouses/IWarehouse.h"

namespace coresystems {

using platform::di::Need;

platform::di::NeedList SalesSystem::Needs()
{
    return {Need::Optional<server::CallFactory>(), Need::Optional<server::gamedata::IncrementalSaleFactory>(),
            Need::Optional<server::gamedata::IWarehouse<ISale>>(), Need::Optional<server::gamedata::IGameDynamicModel>(),
            Need::Optional<server::analytics::IAnalyticsProvider>()};
}

void SalesSystem::Inject(platform::di::Container& container)
{
    _callFactory = container.TryResolve<server::CallFactory>();
    _saleFactory = container.TryResolve<server::gamedata::IncrementalSaleFactory>();
    _warehouse = container.TryResolve<server::gamedata::IWarehouse<ISale>>();
    _dynamicModel = container.TryResolve<server::gamedata::IGameDynamicModel>();
    _analytics = container.TryResolve<server::analytics::IAnalyticsProvider>();
}

void SalesSystem::SetServices(std::shared_ptr<server::CallFactory> callFactory,
                              std::shared_ptr<server::gamedata::IncrementalSaleFactory> saleFactory,
                              std::shared_ptr<server::gamedata::IWarehouse<ISale>> warehouse,
                              std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel,
                              std::shared_ptr<server::analytics::IAnalyticsProvider> analytics,
                              platform::engine::Preferences* prefs)
{
    _callFactory = std::move(callFactory);
    _saleFactory = std::move(saleFactory);
    _warehouse = std::move(warehouse);
    _dynamicModel = std::move(dynamicModel);
    _analytics = std::move(analytics);
    _prefs = prefs;
}

platform::engine::Preferences* SalesSystem::Prefs() const
{
    // Preferences given to SetServices win over the application's; the result is null when there
    // is neither.
    if (_prefs) return _prefs;
    auto* app = platform::engine::Application::TryCurrent();
    return app ? &app->Prefs() : nullptr;
}

// The object must be owned by a shared_ptr: otherwise the weak pointer is empty and the success
// path stops at its first check. When no call can be created, neither callback runs.
void SalesSystem::Refresh(std::function<void()> success, std::function<void()> failure)
{
    auto call = _callFactory ? _callFactory->Create<server::CallRefreshSales>() : nullptr;
    if (!call) return;
    std::weak_ptr<SalesSystem> weak = weak_from_this();
    call->Call(
        [weak, success = std::move(success)](server::CallBase& c) {
            // The reply may arrive after this object is gone. The success callback is then
            // dropped, whereas the failure callback below still runs.
            auto self = weak.lock();
            if (!self) return;
            // Stored before the callback, so the callback can already read the code of this reply.
            self->_lastServerErrorCode = c.errorCode;
            if (static_cast<server::CallRefreshSales&>(c).noSales && self->_dynamicModel) {
                // The ids first: removing a record changes the list being read.
                const auto ids = self->_dynamicModel->IncrementalSales();
                for (const auto& id : ids) self->_dynamicModel->RemoveIncrementalSale(id);
            }
            // Runs after the removals, so a "no sales" reply also empties the warehouse.
            self->RefreshWarehouses();
            if (success) success();
        },
        [weak, failure = std::move(failure)](server::CallBase& c) {
            if (auto self = weak.lock()) self->_lastServerErrorCode = c.errorCode;
            if (failure) failure();
        });
}

void SalesSystem::RefreshWarehouses()
{
    // Without a warehouse no sale is built, and none is reported either.
    if (!_warehouse) return;
    _warehouse->Clear();
    if (_dynamicModel && _saleFactory) {
        for (const std::string& id : _dynamicModel->IncrementalSales()) {
            auto record = _dynamicModel->GetIncrementalSale(id);
            if (!record) continue;
            auto sale = _saleFactory->Create();
            if (!sale) continue;
            // The record is attached before the sale is registered and before AssignSale asks for
            // its id.
            sale->AssociateWith(record);
            _warehouse->Register(id, sale);
            AssignSale(sale);
        }
    }
    // Left until the loop has registered all the sales; it also runs when the model or the factory
    // is missing, on a warehouse just cleared.
    _warehouse->ResolveAllReferences();
}

void SalesSystem::AssignSale(const std::shared_ptr<ISale>& sale)
{
    if (!sale) return;
    auto* prefs = Prefs();
    const std::string id = sale->Id();
    // Only one id is remembered, and without preferences there is nothing to compare with, so each
    // call reports.
    if (prefs && prefs->GetString(kCurrentSaleKey) == id) return;
    SendSaleAssignedAnalytic(sale);
    // The id is remembered even when there is no analytics provider, so that sale is not reported
    // later if a provider appears.
    if (prefs) prefs->SetString(kCurrentSaleKey, id);
}

// Sends without checking for repeats; that check is in AssignSale.
void SalesSystem::SendSaleAssignedAnalytic(const std::shared_ptr<ISale>& sale)
{
    if (!_analytics || !sale) return;
    const server::analytics::DesignEvent event(sale->Id(), std::nullopt, std::vector<std::string>{"Sales", "Assigned"},
                                               std::nullopt);
    _analytics->SendEvent(event);
}

} // namespace coresystems
