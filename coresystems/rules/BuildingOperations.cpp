/*
 * Carries one building operation between a player's amounts and the building rules. Fill loads a
 * controller, Run copies the amounts into the controller's store and executes the rule there, and
 * Apply moves a successful outcome back into the amounts. The store is only a working copy that
 * each Run refills, whereas the building instances are changed by Run itself. Apply must follow
 * Run on the same controller, because the capacities it caps by are computed from the buildings as
 * the rule left them.
 */
#include "coresystems/rules/BuildingOperations.h"

#include <algorithm>

namespace ornavik::buildings {

namespace {
// Worker name of a template that needs no worker; Run treats an empty name the same way.
constexpr const char* kNoWorker = "none";
}

void BuildingOperations::Fill(BuildingsController& controller,
                              const std::vector<std::shared_ptr<BuildingStaticModel>>& templates,
                              const std::vector<std::shared_ptr<BuildingDynamicModel>>& buildings,
                              const std::vector<std::shared_ptr<resources::ResourceStaticModel>>& definitions)
{
    // SetData skips ids that are already present, so without this an instance from an earlier fill
    // would win over the new one.
    controller.Clear();
    for (const auto& t : templates)
        if (t) controller.buildings_templates.Set(t->id, t);
    controller.SetData(buildings);
    controller.resources->InitWithArray(definitions);
}

void BuildingOperations::FillStore(BuildingsController& controller, IResourceAmounts& amounts)
{
    auto& store = *controller.resources;
    for (const auto& [id, definition] : store.definitions) store.Set(id, amounts.Get(id));
}

BuildingOperationOutcome BuildingOperations::Run(BuildingsController& controller, int32_t time,
                                                 IResourceAmounts& amounts, const BuildingOperationRequest& request)
{
    controller.UpdateTime(time);
    FillStore(controller, amounts);
    // An operation that writes no record would otherwise be judged by the record of the one before
    // it.
    controller.lastOperation.reset();

    BuildingOperationOutcome outcome;
    std::string templateId = request.templateId;
    // An existing building's own template wins over the one in the request; the request's counts
    // for creations, where the id is not known yet.
    if (auto data = controller.GetData(request.id)) templateId = data->templateId;
    if (auto t = controller.GetTemplate(templateId); t && !t->worker_required.empty() && t->worker_required != kNoWorker)
        outcome.workerId = t->worker_required;
    // Read after the store is filled, so the later difference is purely the rule's doing: with 2
    // workers before a Build and 1 after it, the change is -1.
    const int32_t workersBefore = outcome.workerId.empty() ? 0 : controller.resources->Get(outcome.workerId);

    bool ok = false;
    switch (request.operation) {
    case eBuildingOperation::Create:
        ok = controller.Create(request.id, request.templateId, request.spendResources);
        break;
    case eBuildingOperation::CreateInstantly:
        ok = controller.CreateInstantly(request.id, request.templateId, request.spendResources);
        break;
    case eBuildingOperation::Build: ok = controller.Build(request.id, request.level, request.spendResources); break;
    case eBuildingOperation::BuildInstantly:
        ok = controller.BuildInstantly(request.id, request.level, request.spendResources);
        break;
    case eBuildingOperation::CancelBuild: ok = controller.CancelBuild(request.id); break;
    case eBuildingOperation::FinishBuild: ok = controller.FinishBuild(request.id); break;
    case eBuildingOperation::FinishBuildInstantly:
        ok = controller.FinishBuildInstantly(request.id, request.spendResources);
        break;
    case eBuildingOperation::BoostProduction: ok = controller.BoostProduction(request.id); break;
    case eBuildingOperation::Produce:
    case eBuildingOperation::Collect: {
        // An unknown building takes the combined branch, which writes the missing-instance error.
        auto data = controller.GetData(request.id);
        auto t = data ? controller.GetTemplate(data->templateId) : nullptr;
        if (t && t->produce_when_full)
            controller.ProduceResources(request.id);
        else
            controller.ProduceCombinedResources(request.id);
        // A collection takes what is stored whether or not this step produced anything.
        if (request.operation == eBuildingOperation::Collect) outcome.collected = controller.CollectResources(request.id);
        // Replaced below by the record's verdict. For a collection that is the collection's own
        // record, since it overwrites the one the production wrote.
        ok = true;
        break;
    }
    }
    // The record is the verdict; an operation that left none answers by its return alone.
    if (controller.lastOperation) {
        outcome.record = *controller.lastOperation;
        ok = controller.lastOperation->success;
    }
    outcome.success = ok;
    // A success answers 200 whatever code the rule recorded, and the copy in the record is set to
    // match.
    outcome.errorCode = ok ? 200 : (controller.lastOperation ? controller.lastOperation->errorCode : 202);
    outcome.record.errorCode = outcome.errorCode;
    if (ok && !outcome.workerId.empty()) outcome.workerChange = controller.resources->Get(outcome.workerId) - workersBefore;
    outcome.removed = ok && !controller.GetData(request.id);
    return outcome;
}

// Apply has to ask this because Create and FinishBuildInstantly list their price in the record
// even when nothing is spent. FinishBuild may answer true as well, but its record lists no
// resources, so nothing is taken.
bool BuildingOperations::SpendsCosts(const BuildingOperationRequest& request)
{
    switch (request.operation) {
    // The boost rule has no switch for free use and charges premium in each successful run, so the
    // request's flag is not consulted.
    case eBuildingOperation::BoostProduction: return true;
    case eBuildingOperation::Create:
    case eBuildingOperation::CreateInstantly:
    case eBuildingOperation::Build:
    case eBuildingOperation::BuildInstantly:
    case eBuildingOperation::FinishBuild:
    case eBuildingOperation::FinishBuildInstantly: return request.spendResources;
    default: return false;
    }
}

bool BuildingOperations::EarnsExperience(eBuildingOperation operation)
{
    return operation == eBuildingOperation::CreateInstantly || operation == eBuildingOperation::BuildInstantly ||
           operation == eBuildingOperation::FinishBuild || operation == eBuildingOperation::FinishBuildInstantly;
}

void BuildingOperations::Apply(BuildingsController& controller, const BuildingOperationRequest& request,
                               const BuildingOperationOutcome& outcome, IResourceAmounts& amounts)
{
    if (!outcome.success) return;
    if (SpendsCosts(request)) ApplyResourceCosts(outcome.record, amounts);
    // The record lists hold plain amounts for costs and gains alike, so the operation decides the
    // direction: a cancellation hands back the costs it lists, a collection the units it emptied.
    if (request.operation == eBuildingOperation::CancelBuild || request.operation == eBuildingOperation::Collect)
        ApplyResourceRewards(controller, outcome.record, amounts);
    // The store is refilled from the amounts before every operation, so the unit a construction holds must
    // leave the amounts too, or a worker would never limit anything.
    if (!outcome.workerId.empty() && outcome.workerChange != 0) amounts.Add(outcome.workerId, outcome.workerChange);
}

void BuildingOperations::ApplyResourceCosts(const records::BuildingOperationRecord& record, IResourceAmounts& amounts)
{
    // Pairs by index and stops at the shorter list, so an unmatched entry is ignored.
    const std::size_t n = std::min(record.resources.size(), record.amounts.size());
    for (std::size_t i = 0; i < n; ++i)
        if (record.amounts[i] != 0) amounts.Add(record.resources[i], -record.amounts[i]);
}

void BuildingOperations::ApplyResourceRewards(BuildingsController& controller,
                                              const records::BuildingOperationRecord& record, IResourceAmounts& amounts)
{
    const std::size_t n = std::min(record.resources.size(), record.amounts.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Kept in 64 bits so that held + amount below cannot overflow. With 900 held, a capacity
        // of 1000 and an amount of 200, 100 is added; with 1200 held, nothing is.
        int64_t amount = record.amounts[i];
        if (amount == 0) continue;
        const std::string& resource = record.resources[i];
        // Read afresh for each entry, because the two refunded costs may name the same resource.
        const int64_t held = amounts.Get(resource);
        const int64_t capacity = GetMaxCapacity(controller, resource);
        // Never below 0: a player already over the capacity keeps what they hold.
        if (held + amount > capacity) amount = std::max<int64_t>(0, capacity - held);
        if (amount != 0) amounts.Add(resource, static_cast<int32_t>(amount));
    }
}

// A resource with neither a warehouse nor a definition gets capacity 0, so rewards in it are
// dropped. With warehouses for 300 and a minimum of 500 the answer is 500.
int32_t BuildingOperations::GetMaxCapacity(BuildingsController& controller, const std::string& resource)
{
    const int32_t capacity = controller.CalculateMaxCapacity(resource);
    auto definition = controller.resources->GetDefinition(resource);
    return std::max(capacity, definition ? definition->min_warehouse_capacity : 0);
}

} // namespace ornavik::buildings
