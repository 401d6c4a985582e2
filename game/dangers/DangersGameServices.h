#pragma once

#include "game/dangers/DangerPorts.h"
#include "game/dangers/DangerStaticModel.h"
#include "game/dangers/IFireEventsListener.h"
#include "platform/di/IInjectable.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace meta {
class FireQuestSystem;
class IGameplayEventsListener;
} // namespace meta
namespace meta::statistics::Primary {
class IStatisticsSystem;
}
namespace game::currencies {
class IMoneyPerSecondService;
}
namespace game::squares {
class ISquaresSystem;
}
namespace game::buildings {
class IBuildingsSystem;
}
namespace ui {
class FireUISystem;
}

namespace game {

class FireStaticModel;
class IGlobalsService;
class IDangersService;

struct DangerModel {
    std::string id;
    std::shared_ptr<DangerStaticModel> staticModel;
};

// The danger tables, interpolated over a district's count of unlocked buildings.
class DangerDataProvider final : public IDangerDataProvider, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override;
    int32_t GetMaxFiresOnDistrict(int32_t districtNumber, int32_t buildingsCount) override;
    float GetTimeBetweenDisasters(int32_t districtNumber, int32_t buildingsCount) override;
    float GetTimeBetweenFires(int32_t districtNumber, int32_t buildingsCount) override;
    float GetFireAmount(int32_t districtNumber, int32_t buildingsCount) override;
    float GetDisasterFireMultiplier(int32_t districtNumber, int32_t buildingsCount) override;
    int32_t GetDecoPeople(int32_t districtNumber, int32_t buildingsCount) override;
    int32_t GetDecoCars(int32_t districtNumber, int32_t buildingsCount) override;

    // The district's table, or the nearest lower district's; none (logged once per district) without one.
    const DangerStaticModel* GetDangerModel(int32_t districtNumber);
    static float Interpolate(const std::vector<float>& values, const std::vector<int32_t>& thresholds, int32_t count);
    static int32_t InterpolateInt(const std::vector<int32_t>& values, const std::vector<int32_t>& thresholds,
                                  int32_t count);

private:
    std::shared_ptr<FireStaticModel> _gameStaticModel;
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statistics;
    std::shared_ptr<IGlobalsService> _globals;
    std::map<std::string, DangerModel> _dangersByDistrict;
    // Per district number, the table found (or none): asked every frame, so found once.
    std::map<int32_t, const DangerStaticModel*> _tableByDistrict;
};

// Pays a fire's reward into its building and counts fires and disasters.
class DangersEventsListenerProxy final : public IDangersEventsListenerProxy, public platform::di::IInjectable {
public:
    DangersEventsListenerProxy();
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void OnFireStarted(resources::FireContainer& fire) override;
    void OnFireExtinguised(resources::FireContainer& fire) override;
    void OnDisasterStarted(DisasterController& disaster) override;
    void OnDisasterFinished(DisasterController& disaster) override;
    double CalculateMoneyRewardForFire(const resources::FireContainer& fire) const;

private:
    // The statistic counting a district's fires put out.
    const std::string& DistrictFiresDownKey(int32_t district);

    std::vector<std::pair<int32_t, std::string>> _districtFiresDownKeys;
    // The statistics and balance keys a fire put out writes and reads, too long for the short-string
    // buffer: made with the proxy, not by the first fire put out in play.
    const std::string _firesDownKey;
    const std::string _rewardMultiplierKey;
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statisticsSystem;
    std::shared_ptr<currencies::IMoneyPerSecondService> _moneyPerSecond;
    std::shared_ptr<squares::ISquaresSystem> _squaresSystem;
    std::shared_ptr<IGlobalsService> _globals;
    std::shared_ptr<meta::IGameplayEventsListener> _gameplayEventsListener;
    std::shared_ptr<meta::FireQuestSystem> _fireQuestSystem;
};

// The game's reaction to a district's fire starting or going out.
class FireEventsGlobalListener final : public dangers::IFireEventsListener, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void OnFireStarted(resources::FireContainer& fire) override;
    void OnFireExtinguised(resources::FireContainer& fire) override;

private:
    std::shared_ptr<currencies::IMoneyPerSecondService> _moneyPerSecond;
    std::shared_ptr<ui::FireUISystem> _uiSystem;
};

class DisasterCinematicLockService final : public IDisasterCinematicLockService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    bool CanShowDisasterCinematicOnBuilding(const std::string& buildingId) override;

private:
    // Resolved on first use: the dangers service itself depends on this lock.
    std::weak_ptr<platform::di::Container> _container;
    std::shared_ptr<buildings::IBuildingsSystem> _buildingsSystem;
};

} // namespace game
