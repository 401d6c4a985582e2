/*
 * Runs the game scene's main loop: it resolves the game's systems from the container, brings them
 * up in a fixed order, ticks them each frame and takes them down again. Inject must come first,
 * then Initialize; Resume starts play. One flag holds the loop back until Initialize has run, the
 * other separates frames where only flows, input, UI, selection and camera move from frames where
 * the world advances too. The engine callbacks at the end feed Tick and TickPhysics, or lead to
 * OnLoseFocus, which settles outstanding income and then saves.
 */
#include "game/GameSystem.h"
#include "game/buildings/BuildingsSystem.h"
#include "game/stations/FireStationSystem.h"

#include "game/researches/IResearchesSystem.h"
#include "game/upgrades/IUpgradesSystem.h"
#include "game/dangers/IDangersService.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/squares/ISquaresSystem.h"
#include "game/stations/IFireStationsSystem.h"
#include "game/prestige/IPrestigeService.h"
#include "kernel/assertions/Debug.h"
#include "kernel/fsm/IFsm.h"
#include "kernel/save/ISaveService.h"
#include "kernel/time/ITimeService.h"
#include "game/managers/ManagersService.h"
#include "meta/goals/CommonGoals.h"
#include "meta/debug/DebugInput.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/FireTutorialsHelper.h"
#include "meta/ITimedBonusService.h"
#include "meta/tutorials/ITutorialsService.h"
#include "meta/video/IVideoService.h"
#include "meta/IVipService.h"
#include "meta/cards/ICardsService.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "scene/people/IPeopleSystem.h"
#include "scene/units/IWorkersSystem.h"
#include "scene/IDecorationService.h"
#include "scene/IFogOfWarService.h"
#include "scene/ICameraService.h"
#include "scene/ISelectService.h"
#include "scene/points/IPointsSystem.h"
#include "scene/units/IUnitSystem.h"
#include "scene/vehicles/IVehiclesSystem.h"
#include "scene/walk/UnitWalkSystem.h"
#include "ui/FireUISystem.h"
#include "ui/welcomeback/WelcomeBackMenuController.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/currencies/ICurrencyCollectPool.h"
#include "game/currencies/IResourcesEffectsService.h"
#include "game/resources/IResourcesSystem.h"

namespace game {

using platform::di::Need;

namespace {
// Null when there is no current application, so callers fall back to zero. The object belongs to
// the application and is fetched again for each use.
const platform::engine::Time* CurrentTime()
{
    auto* app = platform::engine::Application::TryCurrent();
    return app ? &app->GetTime() : nullptr;
}
} // namespace

// Ties the JSON keys to the three flow handles; a key renamed here no longer matches data written
// with the old one. Overrides and injected systems are set at run time and are not listed.
void GameSystem::JsonFields(platform::json::FieldList<GameSystem>& f)
{
    f.Field("gameFlow", &GameSystem::gameFlow);
    f.Field("districtCinematicFlow", &GameSystem::districtCinematicFlow);
    f.Field("tutorialsFlow", &GameSystem::tutorialsFlow);
}

// Has to agree with Inject: a dependency resolved there belongs in this list too. Need::Of marks
// those fetched with Resolve, Need::Optional those fetched with TryResolve.
platform::di::NeedList GameSystem::Needs()
{
    platform::di::NeedList needs{
        Need::Of<meta::DebugInput>(),
        Need::Of<scene::UnitWalkSystem>(),
        Need::Of<scene::IVehiclesSystem>(),
        Need::Of<scene::IPeopleSystem>(),
        Need::Of<scene::IDecorationService>(),
        Need::Of<IFireStationsSystem>(),
        Need::Of<IDistrictsSystem>(),
        Need::Of<IDangersService>(),
        Need::Of<resources::IResourcesSystem>(),
        Need::Of<ui::FireUISystem>(),
        Need::Of<scene::IUnitSystem>(),
        Need::Of<kernel::ITimeService>(),
        Need::Of<scene::IPointsSystem>(),
        Need::Of<scene::IWorkersSystem>(),
        Need::Of<IResearchesSystem>(),
        Need::Of<IUpgradesSystem>(),
        Need::Of<IPrestigeService>(),
        Need::Of<scene::IFogOfWarService>(),
        Need::Of<scene::ICameraService>(),
        Need::Of<kernel::ISaveService>(),
        Need::Of<meta::statistics::Primary::IStatisticsSystem>(),
        Need::Of<IBuildingsSystem>(),
        Need::Of<meta::FireQuestSystem>(),
        Need::Of<scene::ISelectService>(),
        Need::Of<meta::video::Primary::IVideoService>(),
        Need::Of<meta::ICardsService>(),
        Need::Of<managers::ManagersService>(),
        Need::Of<meta::IVipService>(),
        Need::Of<meta::ITimedBonusService>(),
        Need::Of<ISquaresSystem>(),
        Need::Of<meta::tutorials::Primary::ITutorialsService>(),
        Need::Of<meta::FireTutorialsHelper>(),
        Need::Of<meta::CommonGoals>(),
    };
    needs.push_back(Need::Of<currencies::ICurrenciesService>());
    needs.push_back(Need::Of<generators::IGeneratorsSystem>());
    // These four may be missing from the container. Their pointers are then null, so Dispose and
    // OnLoseFocus check them before each use.
    needs.push_back(Need::Optional<currencies::ICurrencyCollectPool>());
    needs.push_back(Need::Optional<currencies::IResourcesEffectsService>());
    needs.push_back(Need::Optional<buildings::BuildingPersistenceService>());
    needs.push_back(Need::Optional<stations::FireStationPersistenceService>());
    return needs;
}

// Only fetches and stores; no system is called yet. Initialize uses the pointers from Resolve
// without checking them, so it must not run before this.
void GameSystem::Inject(platform::di::Container& c)
{
    _debugInput = c.Resolve<meta::DebugInput>();
    _currencies = c.Resolve<currencies::ICurrenciesService>();
    _walk = c.Resolve<scene::UnitWalkSystem>();
    _generators = c.Resolve<generators::IGeneratorsSystem>();
    _vehicles = c.Resolve<scene::IVehiclesSystem>();
    _peopleSystem = c.Resolve<scene::IPeopleSystem>();
    _decoration = c.Resolve<scene::IDecorationService>();
    _fireStations = c.Resolve<IFireStationsSystem>();
    _districts = c.Resolve<IDistrictsSystem>();
    _dangers = c.Resolve<IDangersService>();
    _resources = c.Resolve<resources::IResourcesSystem>();
    _uISystem = c.Resolve<ui::FireUISystem>();
    _unitSystem = c.Resolve<scene::IUnitSystem>();
    _timeService = c.Resolve<kernel::ITimeService>();
    _pointsSystem = c.Resolve<scene::IPointsSystem>();
    _workers = c.Resolve<scene::IWorkersSystem>();
    _researchesSystem = c.Resolve<IResearchesSystem>();
    _upgradesSystem = c.Resolve<IUpgradesSystem>();
    _prestige = c.Resolve<IPrestigeService>();
    _fogOfWarService = c.Resolve<scene::IFogOfWarService>();
    _cameraService = c.Resolve<scene::ICameraService>();
    _saveService = c.Resolve<kernel::ISaveService>();
    _statisticsSystem = c.Resolve<meta::statistics::Primary::IStatisticsSystem>();
    _buildings = c.Resolve<IBuildingsSystem>();
    _fireQuestSystem = c.Resolve<meta::FireQuestSystem>();
    _selectService = c.Resolve<scene::ISelectService>();
    _videoService = c.Resolve<meta::video::Primary::IVideoService>();
    _cardsService = c.Resolve<meta::ICardsService>();
    _managerService = c.Resolve<managers::ManagersService>();
    _vipService = c.Resolve<meta::IVipService>();
    _timedBonusService = c.Resolve<meta::ITimedBonusService>();
    _squaresSystem = c.Resolve<ISquaresSystem>();
    _tutorialsService = c.Resolve<meta::tutorials::Primary::ITutorialsService>();
    _tutorialsHelper = c.Resolve<meta::FireTutorialsHelper>();
    commonGoals = c.Resolve<meta::CommonGoals>();
    _collectPool = c.TryResolve<currencies::ICurrencyCollectPool>();
    _resourcesEffects = c.TryResolve<currencies::IResourcesEffectsService>();
    _buildingRecords = c.TryResolve<buildings::BuildingPersistenceService>();
    _stationRecords = c.TryResolve<stations::FireStationPersistenceService>();
}

// An override wins; otherwise the scene's handle is read afresh on each call. The result can be
// null, and callers test for it.
kernel::IFsm* GameSystem::GameFlow() const { return _gameFlowOverride ? _gameFlowOverride : gameFlow.get(); }

kernel::IFsm* GameSystem::DistrictCinematicFlow() const
{
    return _districtCinematicFlowOverride ? _districtCinematicFlowOverride : districtCinematicFlow.get();
}

// The pointers are borrowed, so the caller keeps the machines alive while they are set; null
// brings the scene's own machine back. Nothing is initialised, enabled or disabled here: a machine
// swapped in after Initialize is ticked but not enabled by this class, and Dispose disables
// whichever is set at that moment.
void GameSystem::SetFlows(kernel::IFsm* game, kernel::IFsm* districtCinematic)
{
    _gameFlowOverride = game;
    _districtCinematicFlowOverride = districtCinematic;
}

// TaskInitializeGame calls this and then sets a new game's starting money and the initial levels,
// so currencies, researches and stations must be initialised by the time it returns.
void GameSystem::Initialize()
{
    // Game code logs through the facade only; from here on the engine logger stays quiet.
    kernel::Debug::DisableLogs();
    // The world stays still after this: play begins only with Resume or SetIsPlaying(true), so
    // other start-up work can finish first.
    _isPlaying = false;
    _initializedOnce = true;

    _statisticsSystem->Initialize();
    _currencies->Initialize();
    _uISystem->Initialize();
    _cameraService->Initialize();

    const platform::engine::Time* time = CurrentTime();
    _walk->Initialize(time ? time->timeAsDouble() : 0.0);

    _resources->Initialize();
    _generators->Initialize();
    _pointsSystem->Initialize();
    _vehicles->Initialize();
    _peopleSystem->Initialize();
    _dangers->Initialize();
    _decoration->Initialize();
    _fireStations->Initialize();
    _buildings->Initialize();
    _districts->Initialize();
    _unitSystem->Initialize();
    _workers->Initialize();
    _researchesSystem->Initialize();
    _upgradesSystem->Initialize();
    _prestige->Initialize();
    _fogOfWarService->Initialize();
    _cardsService->Initialize();

    _fireQuestSystem->Initialize(nullptr);
    _fireQuestSystem->RefreshActiveQuestGroup();

    _selectService->Initialize();
    _videoService->Initialize();
    _managerService->Initialize();
    _vipService->Initialize();
    _timedBonusService->Initialize();
    _squaresSystem->Initialize();
    _tutorialsService->Initialize();
    _tutorialsHelper->Initialize();

    // Flows come up after the systems, so whatever Enable sets going can already use them.
    // Initialize precedes Enable on each, and a missing flow is skipped.
    if (kernel::IFsm* flow = GameFlow()) {
        flow->Initialize();
        flow->Enable();
    }
    if (kernel::IFsm* flow = DistrictCinematicFlow()) {
        flow->Initialize();
        flow->Enable();
    }
    // It waits for "GAME_STARTED", which the start-up tasks send once play has resumed.
    if (kernel::Fsm* flow = tutorialsFlow.get()) {
        flow->Initialize();
        flow->Enable();
    }

    commonGoals->RefreshRetentionAnalytics();
    commonGoals->CheckNotificationClicked();
}

void GameSystem::Tick(float deltaTime)
{
    // Until the start-up tasks have built the game there are no machines or systems to drive.
    if (!_initializedOnce) return;
    // The flows go first and the flag is read after them, so a Pause made during a flow's tick or
    // the UI's tick already holds the world back in this same frame.
    if (kernel::IFsm* flow = GameFlow()) flow->Tick(deltaTime);
    if (kernel::IFsm* flow = DistrictCinematicFlow()) flow->Tick(deltaTime);
    _debugInput->Tick(deltaTime);
    _uISystem->Tick(deltaTime);
    _selectService->Tick(deltaTime);
    _cameraService->Tick(deltaTime);

    if (!_isPlaying) return;

    _timeService->Tick(deltaTime);
    _vehicles->Tick(deltaTime);
    _peopleSystem->Tick(deltaTime);
    _buildings->Tick(deltaTime);
    _districts->Tick(deltaTime);
    _unitSystem->Tick(deltaTime);
    _fireStations->Tick(deltaTime);
    _researchesSystem->Tick(deltaTime);
    _upgradesSystem->Tick(deltaTime);
    _dangers->Tick(deltaTime);
    _videoService->Tick(deltaTime);
    _vipService->Tick(deltaTime);
    _timedBonusService->Tick(deltaTime);

    // The move job started at the end of the previous playing frame is finished before its
    // events are read, and the next one starts last.
    _walk->EndJob();
    _walk->ProcessEvents();
    // Leaves a job open across the frame boundary. If play pauses now, it stays open until the
    // next playing Tick or Dispose calls EndJob.
    _walk->StartJob(static_cast<double>(deltaTime));
}

// Not tied to _isPlaying, so the camera's physics step goes on during a pause just as its Tick
// does.
void GameSystem::TickPhysics(float deltaTime)
{
    if (!_initializedOnce) return;
    _cameraService->TickPhysics(deltaTime);
}

// Flows, UI and camera keep ticking after this, and losing focus no longer saves until play
// resumes.
void GameSystem::Pause() { _isPlaying = false; }

void GameSystem::Resume()
{
    _isPlaying = true;
    // After the flag, so the bar shows the values play starts from.
    if (ui::FireHeader* header = _uISystem ? _uISystem->Header() : nullptr) header->Refresh();
}

// The order is its own, not the reverse of Initialize: tutorials and the UI go first, the walk
// system and the flows last.
void GameSystem::Dispose()
{
    // Cleared first, so a focus loss from here on does not write the half-released model over the
    // player's save.
    _isPlaying = false;

    _tutorialsHelper->Dispose();
    _tutorialsService->Dispose();
    _uISystem->Dispose();
    _currencies->Dispose();
    _managerService->Dispose();
    _cameraService->Dispose();
    _cardsService->Dispose();

    _fireQuestSystem->Dispose();
    _fireQuestSystem->ActiveQuestGroup.reset();

    _videoService->Dispose();
    _fogOfWarService->Dispose();
    _upgradesSystem->Dispose();
    _researchesSystem->Dispose();
    _vehicles->Dispose();
    _pointsSystem->Dispose();
    _peopleSystem->Dispose();
    _generators->Dispose();
    _districts->Dispose();
    _buildings->Dispose();
    _fireStations->Dispose();
    _decoration->Dispose();
    _dangers->Dispose();
    _unitSystem->Dispose();
    _resources->Dispose();
    _workers->Dispose();
    _prestige->Dispose();
    _statisticsSystem->Dispose();
    _selectService->Dispose();
    _vipService->Dispose();
    _timedBonusService->Dispose();
    _squaresSystem->Dispose();

    // The last playing Tick may have left a move job open, even if the game was paused since; it
    // is ended before the walk system is reset.
    _walk->EndJob();
    _walk->Reset();
    // Records that waited for a building or station of this game go with it; the next entry loads the save again.
    if (_buildingRecords) _buildingRecords->ClearPending();
    if (_stationRecords) _stationRecords->ClearPending();

    // Anything a flow does on Disable runs with the systems already disposed, so it must not rely
    // on them.
    if (kernel::IFsm* flow = GameFlow()) flow->Disable();
    if (kernel::IFsm* flow = DistrictCinematicFlow()) flow->Disable();
    if (kernel::Fsm* flow = tutorialsFlow.get()) flow->Disable();
}

// Shared by focus loss, pause and quit. It leaves _isPlaying set, so when one departure brings
// several of these callbacks, each runs the whole sequence again.
void GameSystem::OnLoseFocus()
{
    // Only a running game has something worth writing; during loading, after a pause or after
    // Dispose the model is not the player's current state.
    if (!_isPlaying || !_saveService) return;
    // The time away's income still on the welcome-back screen is paid before the save, so leaving with
    // the screen up loses nothing (Continue then credits only the rest).
    if (_uISystem && _uISystem->welcomeBackMenuController) _uISystem->welcomeBackMenuController->PayUnpaid();
    // Money taken from a building is only credited when its effect reaches its credit step: finish the
    // running effects first, so the save holds what the player collected.
    if (_collectPool) _collectPool->CompleteRunning();
    if (_resourcesEffects) _resourcesEffects->CompleteRunning();
    // Comes last so it sees the credited money: with 500 held and a running effect worth 20, the
    // save holds 520. Nothing here looks at the outcome of the save.
    _saveService->Save(nullptr);
}

// Without an application the step is zero: the ticks still run, they just advance no time.
void GameSystem::Update()
{
    const platform::engine::Time* time = CurrentTime();
    Tick(time ? time->deltaTime() : 0.0f);
}

void GameSystem::FixedUpdate()
{
    const platform::engine::Time* time = CurrentTime();
    TickPhysics(time ? time->fixedDeltaTime() : 0.0f);
}

void GameSystem::OnApplicationFocus(bool hasFocus)
{
    if (!hasFocus) OnLoseFocus();
}

// An engine pause only saves. It does not call Pause, so _isPlaying keeps its value and the world
// goes on when frames return.
void GameSystem::OnApplicationPause(bool paused)
{
    if (paused) OnLoseFocus();
}

void GameSystem::OnApplicationQuit() { OnLoseFocus(); }

} // namespace game
