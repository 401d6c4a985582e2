#include "meta/statistics/StatisticsSystem.h"
#include "meta/statistics/StatisticsRevision.h"

#include "platform/di/Container.h"

namespace meta::statistics {

namespace {
std::uint64_t statisticsRevision = 1;
} // namespace

std::uint64_t StatisticsRevision() { return statisticsRevision; }
void MarkStatisticsChanged() { ++statisticsRevision; }

} // namespace meta::statistics

namespace meta::statistics::Primary {

namespace {

template <class Map>
typename Map::mapped_type Read(const Map& map, const std::string& id)
{
    auto it = map.find(id);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

// Counters wrap like the 32-bit integers they are instead of overflowing.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace

platform::di::NeedList StatisticsSystem::Needs()
{
    return {platform::di::Need::Of<Secundary::IStatisticsPersistentDataService>(),
            platform::di::Need::Of<Secundary::IStatisticsEventsListener>()};
}

void StatisticsSystem::Inject(platform::di::Container& container)
{
    InjectDependencies(container.Resolve<Secundary::IStatisticsPersistentDataService>(),
                       container.Resolve<Secundary::IStatisticsEventsListener>());
}

void StatisticsSystem::InjectDependencies(
    std::shared_ptr<Secundary::IStatisticsPersistentDataService> persistentDataService,
    std::shared_ptr<Secundary::IStatisticsEventsListener> eventsListener)
{
    _persistentDataService = std::move(persistentDataService);
    _eventsListener = std::move(eventsListener);
    _intValues.clear();
    _doubleValues.clear();
    _floatValues.clear();
    MarkStatisticsChanged();
}

void StatisticsSystem::Initialize()
{
    _intValues.clear();
    _doubleValues.clear();
    _floatValues.clear();
    MarkStatisticsChanged();
    if (!_persistentDataService) {
        return;
    }
    StatisticsSaveModel saved = _persistentDataService->LoadStatisticsPersistenceData();
    _intValues.clear();
    for (const auto& [key, value] : saved.intValues) {
        _intValues.insert_or_assign(key, value);
    }
    _doubleValues.clear();
    for (const auto& [key, value] : saved.doubleValues) {
        _doubleValues.insert_or_assign(key, value);
    }
    _floatValues.clear();
    for (const auto& [key, value] : saved.floatValues) {
        _floatValues.insert_or_assign(key, value);
    }
}

void StatisticsSystem::Dispose()
{
    _intValues.clear();
    _doubleValues.clear();
    _floatValues.clear();
    MarkStatisticsChanged();
}

std::int32_t StatisticsSystem::GetInt(const std::string& id) const { return Read(_intValues, id); }
double StatisticsSystem::GetDouble(const std::string& id) const { return Read(_doubleValues, id); }
float StatisticsSystem::GetFloat(const std::string& id) const { return Read(_floatValues, id); }

void StatisticsSystem::SetInt(const std::string& id, std::int32_t value)
{
    _intValues.insert_or_assign(id, value);
    MarkStatisticsChanged();
    if (_eventsListener) _eventsListener->OnStatisticIntValueChanged(id, value);
}

void StatisticsSystem::SetDouble(const std::string& id, double value)
{
    _doubleValues.insert_or_assign(id, value);
    MarkStatisticsChanged();
    if (_eventsListener) _eventsListener->OnStatisticDoubleValueChanged(id, value);
}

void StatisticsSystem::SetFloat(const std::string& id, float value)
{
    _floatValues.insert_or_assign(id, value);
    MarkStatisticsChanged();
    if (_eventsListener) _eventsListener->OnStatisticFloatValueChanged(id, value);
}

void StatisticsSystem::AddInt(const std::string& id, std::int32_t value)
{
    auto it = _intValues.find(id);
    std::int32_t stored = it == _intValues.end() ? value : WrappingAdd(it->second, value);
    SetInt(id, stored);
}

void StatisticsSystem::AddDouble(const std::string& id, double value)
{
    auto it = _doubleValues.find(id);
    SetDouble(id, it == _doubleValues.end() ? value : it->second + value);
}

void StatisticsSystem::AddFloat(const std::string& id, float value)
{
    auto it = _floatValues.find(id);
    SetFloat(id, it == _floatValues.end() ? value : it->second + value);
}

void StatisticsSystem::Save()
{
    if (!_persistentDataService) {
        return;
    }
    StatisticsSaveModel copy;
    copy.intValues = _intValues;
    copy.doubleValues = _doubleValues;
    copy.floatValues = _floatValues;
    _persistentDataService->SaveStatisticsPersistentData(copy);
}

} // namespace meta::statistics::Primary
