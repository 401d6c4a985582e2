#pragma once

#include "coresystems/statistics/IStatisticsProvider.h"
#include "coresystems/statistics/Statistic.h"
#include "platform/di/IInjectable.h"
#include "platform/json/FieldList.h"

#include <memory>
#include <vector>

namespace server::gamedata {
class IGameDynamicModel;
template <class T>
class IWarehouse;
} // namespace server::gamedata

namespace coresystems {

// The statistic ids a game declares; kept for the editor, read by nothing here.
struct StatisticsSettings {
    std::vector<std::string> keys;
    static void JsonFields(platform::json::FieldList<StatisticsSettings>& f) { f.Field("keys", &StatisticsSettings::keys); }
};

// The user's statistic records as counters. A statistic is looked for in the registry first, else the
// dynamic model's record is wrapped in an unregistered entity sharing it. Local increments are not sent: the
// server's next reply carrying the record replaces them.
class StatisticsSystem : public IStatisticsProvider, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IStatisticsProvider>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // For use without a container: entities are then made directly.
    void SetServices(std::shared_ptr<server::gamedata::IWarehouse<Statistic>> registry,
                     std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel);

    // An unknown id is logged as an error and changes nothing.
    void AddProgress(const std::string& statisticId, int32_t amount) override;
    int32_t GetProgressValue(const std::string& statisticId, int32_t defaultValue) override;
    std::string GetProgressValueAsString(const std::string& statisticId, const std::string& defaultValue) override;
    std::string GetProgressMessage(const std::string& statisticId, const std::string& defaultValue) override;

private:
    std::shared_ptr<Statistic> Find(const std::string& statisticId);

    std::shared_ptr<Statistic::Factory> _factory;
    std::shared_ptr<server::gamedata::IWarehouse<Statistic>> _registry;
    std::shared_ptr<server::gamedata::IGameDynamicModel> _dynamicModel;
};

} // namespace coresystems
