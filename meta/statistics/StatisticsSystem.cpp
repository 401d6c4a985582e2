/*
 * Keeps named counters in three separate stores, for int, double and float, and reports a set or
 * an add twice: to the program-wide revision and to the events listener. Injection hands over the
 * two services and empties the stores, Initialize fills them from the persistent data, and Save
 * sends them back as a new model. The adds end in the set of their type, so storing, marking and
 * notifying stay together. Either service may be null; loading and saving, or the notifications,
 * are then left out.
 */
#include "meta/statistics/StatisticsSystem.h"
#include "meta/statistics/StatisticsRevision.h"

#include "platform/di/Container.h"

namespace meta::statistics {

namespace {
// One number for the whole program, so a write to one system also makes readers of another look
// again. It is a plain integer without a lock, so writers and readers belong on one thread.
std::uint64_t statisticsRevision = 1;
} // namespace

std::uint64_t StatisticsRevision() { return statisticsRevision; }
void MarkStatisticsChanged() { ++statisticsRevision; }

} // namespace meta::statistics

namespace meta::statistics::Primary {

namespace {

template <class T>
T Read(const StatisticCounters<T>& counters, const std::string& id)
{
    // An id without a value reads as 0, so a caller cannot tell it from a stored 0.
    const T* held = counters.Find(id);
    return held ? *held : T{};
}

// Counters wrap like the 32-bit integers they are instead of overflowing.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b)
{
    // Unsigned addition is defined to wrap, signed overflow is not: 2147483647 + 1 gives
    // 2147483648 unsigned, which comes back as -2147483648.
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
    _intValues.Clear();
    _doubleValues.Clear();
    _floatValues.Clear();
    MarkStatisticsChanged();
}

void StatisticsSystem::Initialize()
{
    _intValues.Clear();
    _doubleValues.Clear();
    _floatValues.Clear();
    // Stands ahead of the early return, because clearing alone already changes what readers get.
    MarkStatisticsChanged();
    if (!_persistentDataService) {
        return;
    }
    StatisticsSaveModel saved = _persistentDataService->LoadStatisticsPersistenceData();
    _intValues.Clear();
    // Loaded values go straight into the stores rather than through the sets, so the listener is
    // not called for them.
    for (const auto& [key, value] : saved.intValues) {
        _intValues.Set(key, value);
    }
    _doubleValues.Clear();
    for (const auto& [key, value] : saved.doubleValues) {
        _doubleValues.Set(key, value);
    }
    _floatValues.Clear();
    for (const auto& [key, value] : saved.floatValues) {
        _floatValues.Set(key, value);
    }
    _intValues.ReserveExpected();
    _doubleValues.ReserveExpected();
    _floatValues.ReserveExpected();
}

void StatisticsSystem::Dispose()
{
    _intValues.Clear();
    _doubleValues.Clear();
    _floatValues.Clear();
    MarkStatisticsChanged();
}

std::int32_t StatisticsSystem::GetInt(const std::string& id) const { return Read(_intValues, id); }
double StatisticsSystem::GetDouble(const std::string& id) const { return Read(_doubleValues, id); }
float StatisticsSystem::GetFloat(const std::string& id) const { return Read(_floatValues, id); }

void StatisticsSystem::SetInt(const std::string& id, std::int32_t value)
{
    _intValues.Set(id, value);
    // The value is stored and the revision raised before the listener is called, so a listener
    // that reads either back sees the new state. The other two sets keep the same order.
    MarkStatisticsChanged();
    if (_eventsListener) _eventsListener->OnStatisticIntValueChanged(id, value);
}

void StatisticsSystem::SetDouble(const std::string& id, double value)
{
    _doubleValues.Set(id, value);
    MarkStatisticsChanged();
    if (_eventsListener) _eventsListener->OnStatisticDoubleValueChanged(id, value);
}

void StatisticsSystem::SetFloat(const std::string& id, float value)
{
    _floatValues.Set(id, value);
    MarkStatisticsChanged();
    if (_eventsListener) _eventsListener->OnStatisticFloatValueChanged(id, value);
}

void StatisticsSystem::AddInt(const std::string& id, std::int32_t value)
{
    const std::int32_t* held = _intValues.Find(id);
    std::int32_t stored = held ? WrappingAdd(*held, value) : value;
    // Going through SetInt tells the listener the new total and not the increment: 5 held and 3
    // added is reported as 8.
    SetInt(id, stored);
}

void StatisticsSystem::AddDouble(const std::string& id, double value)
{
    const double* held = _doubleValues.Find(id);
    SetDouble(id, held ? *held + value : value);
}

void StatisticsSystem::AddFloat(const std::string& id, float value)
{
    const float* held = _floatValues.Find(id);
    SetFloat(id, held ? *held + value : value);
}

void StatisticsSystem::Save()
{
    if (!_persistentDataService) {
        return;
    }
    StatisticsSaveModel copy;
    _intValues.Fill(copy.intValues);
    _doubleValues.Fill(copy.doubleValues);
    _floatValues.Fill(copy.floatValues);
    _persistentDataService->SaveStatisticsPersistentData(copy);
}

} // namespace meta::statistics::Primary
