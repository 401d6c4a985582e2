/*
 * Declares the statistics store that the container offers as IStatisticsSystem. The sets and adds
 * write to typed counters, and the two injected services load, save and hear of the values.
 */
#pragma once

#include "meta/statistics/IStatisticsEventsListener.h"
#include "meta/statistics/IStatisticsPersistentDataService.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/IInjectable.h"
#include "meta/statistics/StatisticCounters.h"

#include <memory>

namespace meta::statistics::Primary {

class StatisticsSystem : public IStatisticsSystem, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IStatisticsSystem>;

    static platform::di::NeedList Needs();
    // Forwards to the static list, so the type and its instances cannot name different needs.
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // The same as the container's injection, for compositions made by hand.
    void InjectDependencies(std::shared_ptr<Secundary::IStatisticsPersistentDataService> persistentDataService,
                            std::shared_ptr<Secundary::IStatisticsEventsListener> eventsListener);

    // Belongs after injection, since it loads through the injected service; counters written
    // before it are dropped.
    void Initialize() override;
    void Dispose() override;
    std::int32_t GetInt(const std::string& id) const override;
    double GetDouble(const std::string& id) const override;
    float GetFloat(const std::string& id) const override;
    void SetInt(const std::string& id, std::int32_t value) override;
    void SetDouble(const std::string& id, double value) override;
    void SetFloat(const std::string& id, float value) override;
    void AddInt(const std::string& id, std::int32_t value) override;
    void AddDouble(const std::string& id, double value) override;
    void AddFloat(const std::string& id, float value) override;
    // Goes straight to the double counters, without raising the revision or calling the listener
    // as a set does.
    void ExpectDouble(const std::string& id) override { _doubleValues.Expect(id); }
    void Save() override;

private:
    // The type is part of the address: SetInt on an id leaves what GetDouble and GetFloat return
    // for that id as it was.
    StatisticCounters<std::int32_t> _intValues;
    StatisticCounters<double> _doubleValues;
    StatisticCounters<float> _floatValues;
    // Both services are shared and may be null, so they are tested before use.
    std::shared_ptr<Secundary::IStatisticsPersistentDataService> _persistentDataService;
    std::shared_ptr<Secundary::IStatisticsEventsListener> _eventsListener;
};

} // namespace meta::statistics::Primary
