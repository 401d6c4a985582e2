/*
 * Declares the component at the root of the game scene. Its flow handles come from the scene's
 * JSON, its systems come from the container through Needs and Inject, and two flags record whether
 * the game was built and whether the world is moving. The systems are held only as pointers, so
 * forward declarations are enough here and the source file includes the full types. The expected
 * order is Inject, Initialize, Resume, an Update per frame, and Dispose at the end.
 */
#pragma once

#include "kernel/fsm/Fsm.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace kernel {
class IFsm;
class ITimeService;
class ISaveService;
} // namespace kernel
namespace meta::tutorials::Primary {
class ITutorialsService;
}
namespace meta::tutorials {
class FireTutorialsHelper;
}
namespace meta {
using tutorials::FireTutorialsHelper;
}
namespace meta {
class DebugInput;
class FireQuestSystem;
class IVipService;
class ITimedBonusService;
class ICardsService;
class CommonGoals;
} // namespace meta
namespace meta::video::Primary {
class IVideoService;
}
namespace meta::statistics::Primary {
class IStatisticsSystem;
}
namespace scene {
class UnitWalkSystem;
class IVehiclesSystem;
class IPeopleSystem;
class IDecorationService;
class IUnitSystem;
class IPointsSystem;
class IWorkersSystem;
class IFogOfWarService;
class ICameraService;
class ISelectService;
} // namespace scene
namespace ui {
class FireUISystem;
}
namespace game::currencies {
class ICurrenciesService;
class ICurrencyCollectPool;
class IResourcesEffectsService;
}
namespace game::generators {
class IGeneratorsSystem;
}
namespace game::managers {
class ManagersService;
}
namespace game::resources {
class IResourcesSystem;
}

namespace game::buildings {
class IBuildingsSystem;
class BuildingPersistenceService;
}
namespace game::squares {
class ISquaresSystem;
}
namespace game::districts {
class IDistrictsSystem;
}
namespace game::stations {
class IFireStationsSystem;
class FireStationPersistenceService;
}

namespace game {

using buildings::IBuildingsSystem;
using districts::IDistrictsSystem;
using squares::ISquaresSystem;
using stations::IFireStationsSystem;
class IDangersService;
class IResearchesSystem;
class IUpgradesSystem;
class IPrestigeService;

// The root of the game scene and its main loop: it orders the initialisation, the ticks and the
// disposal of every game system, keeps the world still while not playing, and saves when the app
// loses focus, is paused or quits while playing.
class GameSystem : public platform::engine::Component, public platform::di::IInjectable {
public:
    // Read from JSON and may be empty. Go through GameFlow() rather than this handle, or a machine
    // set with SetFlows is missed.
    platform::engine::Handle<kernel::Fsm> gameFlow;
    platform::engine::Handle<kernel::Fsm> districtCinematicFlow;
    // Starts the tutorials during play; it updates itself every frame, so it is only brought up and down here.
    platform::engine::Handle<kernel::Fsm> tutorialsFlow;

    static void JsonFields(platform::json::FieldList<GameSystem>& f);
    // Static, so the dependencies can be listed without an instance; GetNeeds gives the same list
    // for a live object.
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    bool IsPlaying() const { return _isPlaying; }
    // Sets the flag alone. Resume also refreshes the header, so a caller using this one leaves the
    // header as it was.
    void SetIsPlaying(bool playing) { _isPlaying = playing; }

    void Initialize();
    void Tick(float deltaTime);
    void TickPhysics(float deltaTime);
    void Pause();
    void Resume();
    void Dispose();
    void OnLoseFocus();
    // Nothing to undo on return: OnLoseFocus saves but leaves _isPlaying as it was.
    void OnGainFocus() {}

    // Engine callbacks.
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The machines driven each frame; the scene's, unless a caller set others.
    kernel::IFsm* GameFlow() const;
    kernel::IFsm* DistrictCinematicFlow() const;
    void SetFlows(kernel::IFsm* game, kernel::IFsm* districtCinematic);

private:
    // Gates the world's half of Tick and the save in OnLoseFocus. Initialize, Pause and Dispose
    // clear it; Resume sets it.
    bool _isPlaying = false;
    // Turns true in Initialize and is not cleared by Dispose. It keeps the engine's Update and
    // FixedUpdate from reaching systems that are not injected yet.
    bool _initializedOnce = false;
    // Borrowed, never deleted here. Null means the scene's handle is used.
    kernel::IFsm* _gameFlowOverride = nullptr;
    kernel::IFsm* _districtCinematicFlowOverride = nullptr;

    // Filled by Inject and null before it. Ownership is shared, so a system lives at least as long
    // as this component holds it; Dispose calls each system's own clean-up but leaves these
    // pointers set.
    std::shared_ptr<meta::DebugInput> _debugInput;
    std::shared_ptr<currencies::ICurrenciesService> _currencies;
    std::shared_ptr<scene::UnitWalkSystem> _walk;
    std::shared_ptr<generators::IGeneratorsSystem> _generators;
    std::shared_ptr<scene::IVehiclesSystem> _vehicles;
    std::shared_ptr<scene::IPeopleSystem> _peopleSystem;
    std::shared_ptr<scene::IDecorationService> _decoration;
    std::shared_ptr<IFireStationsSystem> _fireStations;
    std::shared_ptr<IDistrictsSystem> _districts;
    std::shared_ptr<IDangersService> _dangers;
    std::shared_ptr<resources::IResourcesSystem> _resources;
    std::shared_ptr<ui::FireUISystem> _uISystem;
    std::shared_ptr<scene::IUnitSystem> _unitSystem;
    // Ticked here during play, but neither initialised nor disposed by this class.
    std::shared_ptr<kernel::ITimeService> _timeService;
    std::shared_ptr<scene::IPointsSystem> _pointsSystem;
    std::shared_ptr<scene::IWorkersSystem> _workers;
    std::shared_ptr<IResearchesSystem> _researchesSystem;
    std::shared_ptr<IUpgradesSystem> _upgradesSystem;
    std::shared_ptr<IPrestigeService> _prestige;
    std::shared_ptr<scene::IFogOfWarService> _fogOfWarService;
    std::shared_ptr<scene::ICameraService> _cameraService;
    // Its Initialize and Load are called by TaskLoadGame, not by this class; here it only saves.
    std::shared_ptr<kernel::ISaveService> _saveService;
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statisticsSystem;
    std::shared_ptr<IBuildingsSystem> _buildings;
    std::shared_ptr<meta::FireQuestSystem> _fireQuestSystem;
    std::shared_ptr<scene::ISelectService> _selectService;
    std::shared_ptr<meta::video::Primary::IVideoService> _videoService;
    std::shared_ptr<meta::ICardsService> _cardsService;
    std::shared_ptr<managers::ManagersService> _managerService;
    std::shared_ptr<meta::IVipService> _vipService;
    std::shared_ptr<meta::ITimedBonusService> _timedBonusService;
    std::shared_ptr<ISquaresSystem> _squaresSystem;
    std::shared_ptr<meta::tutorials::Primary::ITutorialsService> _tutorialsService;
    std::shared_ptr<meta::FireTutorialsHelper> _tutorialsHelper;
    std::shared_ptr<meta::CommonGoals> commonGoals;
    // This one and the three after it are optional and stay null when the container has no such
    // service, so test them before use.
    std::shared_ptr<currencies::ICurrencyCollectPool> _collectPool;
    std::shared_ptr<currencies::IResourcesEffectsService> _resourcesEffects;
    std::shared_ptr<buildings::BuildingPersistenceService> _buildingRecords;
    std::shared_ptr<stations::FireStationPersistenceService> _stationRecords;
};

} // namespace game
