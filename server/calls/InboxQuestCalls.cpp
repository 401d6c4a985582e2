/*
 * Handles replies saying that no incremental sales remain, by removing the stored sale ids and
 * emptying the sale warehouse. Inject picks the store to work on, preferring a bound
 * IIncrementalSalesStore and otherwise wrapping the dynamic model and the warehouse in an adapter.
 * OnTerminatedOk then uses that store before the base success handling runs.
 */
#include "server/calls/InboxQuestCalls.h"

#include "platform/di/Container.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IIncrementalSale.h"
#include "server/gamedata/warehouses/IWarehouse.h"

namespace server {

namespace {

// The sales as the game data module keeps them: ids in the dynamic model, entities in their warehouse.
class DynamicModelSalesStore final : public IIncrementalSalesStore {
public:
    // The model must not be null, as the methods use it unchecked; Inject builds the adapter only
    // when it has one. The warehouse may be null, and clearing it then does nothing.
    DynamicModelSalesStore(std::shared_ptr<gamedata::IGameDynamicModel> model,
                           std::shared_ptr<gamedata::IWarehouse<gamedata::IIncrementalSale>> warehouse)
        : _model(std::move(model)), _warehouse(std::move(warehouse))
    {
    }
    std::vector<std::string> IncrementalSaleIds() const override { return _model->IncrementalSales(); }
    void RemoveIncrementalSale(const std::string& id) override { _model->RemoveIncrementalSale(id); }
    void ClearIncrementalSalesWarehouse() override
    {
        if (_warehouse) _warehouse->Clear();
    }

private:
    std::shared_ptr<gamedata::IGameDynamicModel> _model;
    std::shared_ptr<gamedata::IWarehouse<gamedata::IIncrementalSale>> _warehouse;
};

} // namespace

platform::di::NeedList IncrementalSalesCall::Needs()
{
    platform::di::NeedList needs = PlayerProgressCall::Needs();
    // These are the three types Inject tries to resolve, all optional because it copes without
    // them.
    needs.push_back(platform::di::Need::Optional<IIncrementalSalesStore>());
    needs.push_back(platform::di::Need::Optional<gamedata::IGameDynamicModel>());
    needs.push_back(platform::di::Need::Optional<gamedata::IWarehouse<gamedata::IIncrementalSale>>());
    return needs;
}

void IncrementalSalesCall::Inject(platform::di::Container& container)
{
    PlayerProgressCall::Inject(container);
    _incrementalSalesWarehouse = container.TryResolve<IIncrementalSalesStore>();
    // With neither a bound store nor a dynamic model the pointer stays null, and OnTerminatedOk
    // skips the clean-up.
    if (!_incrementalSalesWarehouse) {
        auto model = container.TryResolve<gamedata::IGameDynamicModel>();
        if (model)
            _incrementalSalesWarehouse = std::make_shared<DynamicModelSalesStore>(
                model, container.TryResolve<gamedata::IWarehouse<gamedata::IIncrementalSale>>());
    }
}

void IncrementalSalesCall::OnTerminatedOk()
{
    if (noIncrementalSales && _incrementalSalesWarehouse) {
        // A copy: removing a sale changes the list being read.
        const std::vector<std::string> ids = _incrementalSalesWarehouse->IncrementalSaleIds();
        for (const auto& id : ids) _incrementalSalesWarehouse->RemoveIncrementalSale(id);
        // A separate step, because in the adapter removing ids touches only the model, while the
        // sale entities sit in the warehouse.
        _incrementalSalesWarehouse->ClearIncrementalSalesWarehouse();
    }
    PlayerProgressCall::OnTerminatedOk();
}

} // namespace server
