/*
 * Reads and raises the user's statistics by resolving an id to an entity and working on the record
 * inside it. Every public operation goes through Find, which asks the registry and then the
 * dynamic model. All three services are optional: with no registry and no model nothing is found,
 * so reads give the caller's default and AddProgress logs an error.
 */
#include "coresystems/statistics/StatisticsSystem.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/warehouses/IWarehouse.h"

#include <algorithm>

namespace coresystems {

platform::di::NeedList StatisticsSystem::Needs()
{
    using platform::di::Need;
    return {Need::Optional<Statistic::Factory>(), Need::Optional<server::gamedata::IWarehouse<Statistic>>(),
            Need::Optional<server::gamedata::IGameDynamicModel>()};
}

void StatisticsSystem::Inject(platform::di::Container& container)
{
    _factory = container.TryResolve<Statistic::Factory>();
    _registry = container.TryResolve<server::gamedata::IWarehouse<Statistic>>();
    _dynamicModel = container.TryResolve<server::gamedata::IGameDynamicModel>();
}

void StatisticsSystem::SetServices(std::shared_ptr<server::gamedata::IWarehouse<Statistic>> registry,
                                   std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel)
{
    _registry = std::move(registry);
    _dynamicModel = std::move(dynamicModel);
}

std::shared_ptr<Statistic> StatisticsSystem::Find(const std::string& statisticId)
{
    if (_registry)
        if (auto registered = _registry->Find(statisticId)) return registered;
    // The entity made here is not stored, so each call builds another. Changes still last because
    // they go to the shared record.
    auto record = _dynamicModel ? _dynamicModel->GetStatistic(statisticId) : nullptr;
    if (!record) return nullptr;
    auto made = _factory ? _factory->Create(record) : std::make_shared<Statistic>(record);
    // An entity that comes back without data is given the record, since callers treat missing Data
    // as an unknown statistic.
    if (made && !made->Data) made->Data = record;
    return made;
}

void StatisticsSystem::AddProgress(const std::string& statisticId, int32_t amount)
{
    auto statistic = Find(statisticId);
    if (!statistic || !statistic->Data) {
        platform::engine::Log::Error("No statistic found with id " + statisticId +
                                     ". Make sure it's being created by the server and loaded in the game dynamic "
                                     "model during login/register.");
        return;
    }
    // A negative amount adds 0: from 12, an amount of 3 gives 15 and -5 leaves 12.
    statistic->Data->int_value += std::max(amount, 0);
}

int32_t StatisticsSystem::GetProgressValue(const std::string& statisticId, int32_t defaultValue)
{
    auto statistic = Find(statisticId);
    return statistic && statistic->Data ? statistic->Data->int_value : defaultValue;
}

std::string StatisticsSystem::GetProgressValueAsString(const std::string& statisticId, const std::string& defaultValue)
{
    return GetProgressMessage(statisticId, defaultValue);
}

std::string StatisticsSystem::GetProgressMessage(const std::string& statisticId, const std::string& defaultValue)
{
    auto statistic = Find(statisticId);
    if (!statistic || !statistic->Data) return defaultValue;
    // The default is for a missing statistic only; a record with no text gives an empty string.
    return statistic->Data->string_value.value_or(std::string());
}

} // namespace coresystems
