/*
 * Runs a building's own production through the controller, then tops up its store with a bonus
 * from the workers. The public entry points differ only in which controller call they choose and
 * in how the workers arrive, as a list or as a pointer with a count; all of them end in
 * ProduceInRoom. The controller goes first, because the bonus is a share of what it reports as
 * produced, and the bonus is then written straight into the instance's storedResources.
 */
#include "coresystems/rules/RoomOperations.h"

#include "coresystems/rules/BuildingsController.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ornavik::rooms {
namespace {

int32_t ProduceInRoom(buildings::BuildingsController* controller, const char* building,
                      RoomOperations::WorkerList* workers, bool combined)
{
    if (!controller || !building || !*building || !workers)
        return 0;
    const std::string id(building);
    const auto data = controller->GetData(id);
    if (!data)
        return -1;
    if (data->bIsBuilding || data->level < 0)
        return 0;
    // Taken before the controller runs, since the answer is the growth of the store. From 40, with
    // 50 produced and factors 0.1 and 0.15, the bonus is floor(12.5) = 12; a storage of 100 cuts
    // 102 to 100, and 60 is returned.
    const int32_t before = data->storedResources;
    const int32_t produced = combined ? controller->ProduceCombinedResources(id) : controller->ProduceResources(id);

    double factors = 0.0;
    for (const auto& worker : *workers)
        if (worker)
            factors += worker->production_boost_factor;

    const auto t = controller->GetTemplate(data->templateId);
    if (!t)
        return -1;
    const auto& production = t->resource_production;
    const auto& storage = t->resource_storage;
    // An empty list must leave here: the clamp below would get an upper bound of -1 under its
    // lower bound of 0, which std::clamp does not allow.
    if (production.empty())
        return data->storedResources - before;
    // Level 0 reads the first entry, and a level past the end of the list reads the last one.
    const std::size_t index = static_cast<std::size_t>(
        std::clamp<int32_t>(data->level, 0, static_cast<int32_t>(production.size()) - 1));
    if (index >= storage.size())
        return data->storedResources - before;

    // Nothing produced earns no bonus; a negative production must not take from the store.
    const double extra = produced > 0 ? std::floor(factors * produced) : 0.0;
    if (extra > 0) {
        const double target = std::min(static_cast<double>(storage[index]),
                                       static_cast<double>(data->storedResources) + extra);
        // The max keeps a store that already stands above its storage limit from being cut down to
        // it.
        data->storedResources = std::max(data->storedResources, static_cast<int32_t>(target));
    }
    return data->storedResources - before;
}

RoomOperations::WorkerList ToList(const std::shared_ptr<characters::Worker>* workers, int32_t count)
{
    RoomOperations::WorkerList list;
    if (workers && count > 0)
        list.assign(workers, workers + count);
    return list;
}

} // namespace

int32_t RoomOperations::ProduceResources(buildings::BuildingsController* buildingsController, const char* building,
                                         WorkerList* workers)
{
    return ProduceInRoom(buildingsController, building, workers, false);
}

int32_t RoomOperations::ProduceResourcesCombined(buildings::BuildingsController* buildingsController,
                                                 const char* building, WorkerList* workers)
{
    return ProduceInRoom(buildingsController, building, workers, true);
}

int32_t RoomOperations::ProduceResourcesClient(buildings::BuildingsController* buildingsController,
                                               const char* building,
                                               const std::shared_ptr<characters::Worker>* workers, int32_t count)
{
    // A null pointer answers 0 without producing, while a non-null one with a count of 0 still
    // produces, just without a bonus.
    if (!workers)
        return ProduceInRoom(buildingsController, building, nullptr, false);
    WorkerList list = ToList(workers, count);
    return ProduceInRoom(buildingsController, building, &list, false);
}

int32_t RoomOperations::ProduceResourcesCombinedClient(buildings::BuildingsController* buildingsController,
                                                       const char* building,
                                                       const std::shared_ptr<characters::Worker>* workers,
                                                       int32_t count)
{
    if (!workers)
        return ProduceInRoom(buildingsController, building, nullptr, true);
    WorkerList list = ToList(workers, count);
    return ProduceInRoom(buildingsController, building, &list, true);
}

} // namespace ornavik::rooms
