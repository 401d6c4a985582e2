/*
 * Lets a test run code written against the game's services without the real ones, then read back
 * the order in which it called them. LoopServices::Bind puts the fakes in a container under the
 * types the game resolves. Lifecycle calls, ticks and some other commands go through Note into
 * Journal as text, while queries answer with fixed or test-set values and leave no entry. Journal
 * is shared by all fakes and outlives them, so a test that compares it whole has to clear it
 * first. HeaderRecorder and Flow are not bound by LoopServices; a test that wants them places them
 * itself.
 */
#pragma once

// Recording stand-ins for every service the game loop drives; each call is written to one journal
// so the order across services can be compared with the loop's documented order.

#include "game/researches/IResearchesSystem.h"
#include "game/upgrades/IUpgradesSystem.h"
#include "game/dangers/IDangersService.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/squares/ISquaresSystem.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "game/currencies/CurrenciesPersistentModel.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/resources/IResourcesSystem.h"
#include "game/managers/ManagersService.h"
#include "game/prestige/IPrestigeService.h"
#include "kernel/fsm/IFsm.h"
#include "kernel/save/ISaveService.h"
#include "kernel/time/ITimeService.h"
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
#include "platform/engine/Log.h"
#include "scene/IDecorationService.h"
#include "scene/IFogOfWarService.h"
#include "scene/ICameraService.h"
#include "scene/ISelectService.h"
#include "scene/walk/UnitWalkSystem.h"
#include "scene/points/IPointsSystem.h"
#include "scene/units/IUnitSystem.h"
#include "scene/people/IPeopleSystem.h"
#include "scene/units/IWorkersSystem.h"
#include "scene/vehicles/IVehiclesSystem.h"
#include "ui/FireUISystem.h"

#include <memory>
#include <string>
#include <vector>

namespace scntest {

// Returns a mutable reference, so a test reads the entries and also clears them through this call.
inline std::vector<std::string>& Journal()
{
    // Being a static local of an inline function, this is one vector for the whole program, even
    // when several test sources include the header. It is built on first use and keeps its entries
    // from one test to the next in the same process.
    static std::vector<std::string> journal;
    return journal;
}
// Adds the entry at the end, so position in the journal is call order. Entries read
// service.Method, such as save.Load, and tests match this text exactly: changing a string here
// breaks the expectations that name it.
inline void Note(const std::string& what) { Journal().push_back(what); }

// Overrides Initialize and Dispose so that each only leaves an entry. The argument has to be a
// string literal, because it is joined to the suffix by literal concatenation: "fog" gives
// "fog.Initialize" and "fog.Dispose". The macro closes its own bodies, so uses need no semicolon,
// and it is undefined after the last fake to keep it out of the including tests.
#define SCN_LIFE(name)                                                                                                 \
    void Initialize() override { Note(name ".Initialize"); }                                                          \
    void Dispose() override { Note(name ".Dispose"); }
// The tick counterpart of SCN_LIFE, with the same need for a string literal. The elapsed time is
// dropped, so the journal shows that a service was ticked and when among the others, but not by
// how much.
#define SCN_TICK(name)                                                                                                 \
    void Tick(float) override { Note(name ".Tick"); }

// Besides its entries, this fake samples the log switch during Initialize. Values written through
// the setters and adders are not kept, so each read gives zero whatever was stored before.
struct Statistics final : meta::statistics::Primary::IStatisticsSystem {
    // Holds whether logging was on at the moment Initialize ran. It starts as true, so false
    // proves that Initialize was called with logging off, while true may also mean it was not
    // called at all; check the journal for statistics.Initialize to tell these apart.
    bool logsOnAtInitialize = true;
    void Initialize() override
    {
        logsOnAtInitialize = platform::engine::Log::IsEnabled();
        Note("statistics.Initialize");
    }
    void Dispose() override { Note("statistics.Dispose"); }
    std::int32_t GetInt(const std::string&) const override { return 0; }
    double GetDouble(const std::string&) const override { return 0; }
    float GetFloat(const std::string&) const override { return 0; }
    void SetInt(const std::string&, std::int32_t) override {}
    void SetDouble(const std::string&, double) override {}
    void SetFloat(const std::string&, float) override {}
    void AddInt(const std::string&, std::int32_t) override {}
    void AddDouble(const std::string&, double) override {}
    void AddFloat(const std::string&, float) override {}
    void Save() override { Note("statistics.Save"); }
};

// Each currency accessor gives null, so code run against this fake must cope with a missing
// currency or not ask for one. Of the calls beyond the lifecycle only ResetCurrencies is
// journaled; loading and generating saved data leave no trace.
struct Currencies final : game::currencies::ICurrenciesService {
    std::shared_ptr<game::currencies::MoneyCurrencyController> Money() const override { return nullptr; }
    std::shared_ptr<game::currencies::PartsCurrencyController> Parts() const override { return nullptr; }
    std::shared_ptr<game::currencies::TechCurrencyController> Tech() const override { return nullptr; }
    std::shared_ptr<game::premium::GemsController> Gems() const override { return nullptr; }
    SCN_LIFE("currencies")
    std::shared_ptr<game::currencies::ICurrencyController> GetCurrencyController(const std::string&) const override
    {
        return nullptr;
    }
    game::currencies::CurrenciesPersistentModel GeneratePersistentData() override { return {}; }
    void LoadPersistentData(const game::currencies::CurrenciesPersistentModel&) override {}
    void ResetCurrencies() override { Note("currencies.ResetCurrencies"); }
};

// Holds no generators: the list queries are empty and Find and Create give null. Loops over
// generators therefore run zero times, and the journal shows only the lifecycle.
struct Generators final : game::generators::IGeneratorsSystem {
    SCN_LIFE("generators")
    std::shared_ptr<game::generators::IGeneratorController> Create(const std::string&) override { return nullptr; }
    bool Remove(const std::string&) override { return false; }
    std::shared_ptr<game::generators::IGeneratorController> Find(const std::string&) const override { return nullptr; }
    std::vector<std::shared_ptr<game::generators::IGeneratorController>> FindAll(const Filter&) const override
    {
        return {};
    }
    void UnlockAvailableGenerators() override {}
    std::vector<std::shared_ptr<game::generators::IGeneratorController>> All() const override { return {}; }
};

// Derives from the service class itself. Neither override calls the base, so whatever the base
// does in these two methods does not happen in a test.
struct Managers final : game::managers::ManagersService {
    void Initialize() override { Note("managers.Initialize"); }
    void Dispose() override { Note("managers.Dispose"); }
};

// A system without vehicles. The two entries for its lifecycle and the one for its tick are what a
// test can observe; filters passed to the queries are not evaluated.
struct Vehicles final : scene::IVehiclesSystem {
    SCN_LIFE("vehicles") SCN_TICK("vehicles")
    bool Remove(int) override { return false; }
    std::shared_ptr<scene::VehicleController> Find(int) const override { return nullptr; }
    std::vector<std::shared_ptr<scene::VehicleController>> FindAll(const Filter&) const override { return {}; }
    std::shared_ptr<scene::VehicleController> FindFirst(const Filter&) const override { return nullptr; }

protected:
    // The maker is not invoked, so no vehicle object is built and the caller gets null. The
    // overrides for persons and workers create nothing either.
    std::shared_ptr<scene::VehicleController> CreateVehicle(scene::eVehicleType, const Maker&) override { return nullptr; }
};
// Same pattern as the vehicles: no person exists, so the lookups give null or an empty list and
// only the lifecycle and the tick are recorded.
struct People final : scene::IPeopleSystem {
    SCN_LIFE("people") SCN_TICK("people")
    bool Remove(int) override { return false; }
    std::shared_ptr<scene::IPersonController> Find(int) const override { return nullptr; }
    std::vector<std::shared_ptr<scene::IPersonController>> FindAll(const Filter&) const override { return {}; }
    std::shared_ptr<scene::IPersonController> FindFirst(const Filter&) const override { return nullptr; }

protected:
    std::shared_ptr<scene::IPersonController> CreatePerson(const Maker&) override { return nullptr; }
};
// Create returns null and registers nothing, so a unit asked for here cannot be found afterwards
// by id or predicate.
struct Units final : scene::IUnitSystem {
    SCN_LIFE("units") SCN_TICK("units")
    std::shared_ptr<scene::UnitController> Create(const std::string&, int) override { return nullptr; }
    void Remove(const std::string&) override {}
    std::shared_ptr<scene::UnitController> FindById(const std::string&) const override { return nullptr; }
    std::vector<std::shared_ptr<scene::UnitController>> FindAll(const Predicate&) const override { return {}; }
    std::shared_ptr<scene::UnitController> FindFirst(const Predicate&) const override { return nullptr; }
};
struct Decoration final : scene::IDecorationService { SCN_LIFE("decoration") };
struct Points final : scene::IPointsSystem {
    SCN_LIFE("points")
    std::shared_ptr<scene::IPointController> Create(const std::string&) override { return nullptr; }
    void Remove(const std::string&) override {}
    std::shared_ptr<scene::IPointController> Find(const std::string&) const override { return nullptr; }
};
// Its entries start with "workers", not with the name of the struct; expectations in tests have to
// use that word.
struct Crew final : scene::IWorkersSystem {
    SCN_LIFE("workers")
    std::vector<std::shared_ptr<scene::WorkerController>> Workers() const override { return {}; }
    void Remove(int) override {}
    std::shared_ptr<scene::WorkerController> Find(int) const override { return nullptr; }
    std::shared_ptr<scene::WorkerController> Find(const Filter&) const override { return nullptr; }
    std::vector<std::shared_ptr<scene::WorkerController>> FindAll(const Filter&) const override { return {}; }

protected:
    std::shared_ptr<scene::WorkerController> CreateWorker() override { return nullptr; }
};
struct Fog final : scene::IFogOfWarService {
    // The co_return makes this a coroutine, which is how it can return a Task without building one
    // by hand. It awaits nothing and writes no entry, so a fog refresh cannot be seen in the
    // journal.
    SCN_LIFE("fog")
    platform::engine::Task<void> RefreshFog() override { co_return; }
};
struct Select final : scene::ISelectService { SCN_LIFE("select") SCN_TICK("select") };
// Tick and TickPhysics leave different entries, so a test can check where each falls in a frame.
// FocusOnPoint is recorded without its point, and RefreshLimits is not recorded.
struct Camera final : scene::ICameraService {
    SCN_LIFE("camera") SCN_TICK("camera")
    void TickPhysics(float) override { Note("camera.TickPhysics"); }
    void RefreshLimits(int) override {}
    void FocusOnPoint(const glm::vec3&) override { Note("camera.FocusOnPoint"); }
};
// Create is answered directly with null, so it does not go through Factory, which has no factory
// to give.
struct Resources final : game::resources::IResourcesSystem {
    SCN_LIFE("resources")
    std::shared_ptr<game::resources::IResourceContainerController> Create(game::resources::eResourceType,
                                                                          game::resources::eContainerType) override
    {
        return nullptr;
    }

protected:
    game::resources::IResourceFactory* Factory() override { return nullptr; }
};
// Reports a city with no fire and no disaster: counts and the last fire id are zero, and no
// cinematic is due. Both creators return null and do not keep or call the listener they receive.
struct Dangers final : game::IDangersService {
    SCN_LIFE("dangers") SCN_TICK("dangers")
    void Load(const game::DangersPersistentData&) override {}
    game::DangersPersistentData Save() const override { return {}; }
    std::shared_ptr<game::resources::FireContainer> CreateFire(int32_t, int32_t, game::dangers::IFireEventsListener*) override
    {
        return nullptr;
    }
    std::shared_ptr<game::DisasterController> CreateDisaster(int32_t, int32_t,
                                                             std::shared_ptr<game::buildings::IBuildingController>,
                                                             game::IDisasterEventsListener*) override
    {
        return nullptr;
    }
    void SetBuildingAsAffectedByDisaster(const std::string&) override {}
    int32_t GetDisastersCountInBuilding(const std::string&) const override { return 0; }
    bool ShouldShowDisasterCinematic(const std::string&) override { return false; }
    int32_t BurningFiresCount() const override { return 0; }
    int32_t LastFireId() const override { return 0; }
};
// Nothing is stored: a building handed to Register is dropped, and Count stays 0.
// InjectionContainer is null, so code that reaches for it through this fake gets no container to
// inject from.
struct Buildings final : game::buildings::IBuildingsSystem {
    SCN_LIFE("buildings") SCN_TICK("buildings")
    using Building = std::shared_ptr<game::buildings::IBuildingController>;
    Building Create(const std::string&, int32_t) override { return nullptr; }
    void Remove(const std::string&) override {}
    Building Find(const std::string&) const override { return nullptr; }
    std::vector<Building> Find(const Predicate&) const override { return {}; }
    Building FindFirst(const Predicate&) const override { return nullptr; }
    std::vector<Building> All() const override { return {}; }
    size_t Count() const override { return 0; }

protected:
    void Register(const std::string&, Building) override {}
    platform::di::Container* InjectionContainer() const override { return nullptr; }
};
// An empty board. ForEach returns without calling the function it was given, so side effects a
// test expects from a visit to the squares will not occur.
struct SquaresFake final : game::squares::ISquaresSystem {
    SCN_LIFE("squares")
    using Square = std::shared_ptr<game::squares::SquareController>;
    Square Create(int32_t, int32_t) override { return nullptr; }
    void Remove(int32_t, int32_t) override {}
    Square Find(int32_t, int32_t) const override { return nullptr; }
    Square FindById(const std::string&) const override { return nullptr; }
    Square FindFirst(const Predicate&) const override { return nullptr; }
    std::vector<Square> FindAll(const Predicate&) const override { return {}; }
    void ForEach(const std::function<void(game::squares::SquareController&)>&) const override {}
    std::vector<Square> Squares() const override { return {}; }
    const std::vector<game::squares::SquareController*>& SquaresInOrder() const override { return none; }
    size_t Count() const override { return 0; }
    // SquaresInOrder returns a reference, so it needs a vector that lives as long as the fake; a
    // temporary empty list would be gone before the caller read it.
    std::vector<game::squares::SquareController*> none;
};
// Has no districts for any number or id. GenerateDistrictId gives the same empty string for every
// number, so ids from this fake cannot tell districts apart.
struct DistrictsFake final : game::districts::IDistrictsSystem {
    SCN_LIFE("districts") SCN_TICK("districts")
    using District = std::shared_ptr<game::districts::DistrictController>;
    std::vector<District> Districts() const override { return {}; }
    District Create(const std::string&) override { return nullptr; }
    void Remove(const std::string&) override {}
    District Find(const std::string&) const override { return nullptr; }
    std::vector<District> FindAll(const Predicate&) const override { return {}; }
    District FindByNumber(int32_t) const override { return nullptr; }
    std::string GenerateDistrictId(int32_t) const override { return {}; }
};
// Saved data passed to LoadPersistentData is ignored and GeneratePersistentData returns a
// default-constructed model, so a save and load round trip through this fake carries nothing.
struct UpgradesFake final : game::IUpgradesSystem {
    SCN_LIFE("upgrades") SCN_TICK("upgrades")
    using Upgrade = std::shared_ptr<game::UpgradeController>;
    std::vector<Upgrade> Upgrades() const override { return {}; }
    void UpgradeIfLevelZero(const std::vector<std::string>&) override {}
    Upgrade Create(const std::string&) override { return nullptr; }
    Upgrade Find(const std::string&) const override { return nullptr; }
    std::vector<Upgrade> FindAll(const Predicate&) const override { return {}; }
    Upgrade FindFirst(const Predicate&) const override { return nullptr; }
    PersistentData GeneratePersistentData() const override { return {}; }
    void LoadPersistentData(const PersistentData&) override {}
};
struct ResearchesFake final : game::IResearchesSystem {
    SCN_LIFE("researches") SCN_TICK("researches")
    using Research = std::shared_ptr<game::ResearchController>;
    std::vector<Research> Researches() const override { return {}; }
    Research Create(const std::string&) override { return nullptr; }
    Research Find(const std::string&) const override { return nullptr; }
    std::vector<Research> FindAll(const Predicate&) const override { return {}; }
    Research FindFirst(const Predicate&) const override { return nullptr; }
    // Recorded, unlike the other calls beyond lifecycle and tick here, so a test can check whether
    // the initial levels were set and at what point in the sequence.
    void SetInitialLevels() override { Note("researches.SetInitialLevels"); }
    PersistentData GeneratePersistentData() const override { return {}; }
    void LoadPersistentData(const PersistentData&) override {}
};
// Unlike the other system fakes, this one can hold content: a test fills the list before running
// the loop. Only the list queries see it. FindByDistrict and FindById still give null when a
// matching station is in the list.
struct Stations final : game::stations::IFireStationsSystem {
    SCN_LIFE("stations") SCN_TICK("stations")
    using Station = std::shared_ptr<game::stations::FireStationController>;
    // Both FireStations and FindAll return a copy of this vector, so later changes to it do not
    // disturb a loop already running over a result.
    std::vector<Station> stations;
    std::vector<Station> FireStations() const override { return stations; }
    Station Create(int32_t) override { return nullptr; }
    void Remove(int32_t) override {}
    Station FindByDistrict(int32_t) const override { return nullptr; }
    // The predicate is ignored: with three stations in the list all three come back, even if the
    // predicate would accept one. A test that depends on filtering cannot use this fake for it.
    std::vector<Station> FindAll(const Predicate&) const override { return stations; }
    Station FindById(const std::string&) const override { return nullptr; }
};
// The multipliers are 1, so values multiplied by them stay as they were. LevelUp returns false and
// leaves the level unchanged; it moves only when a test sets the field.
struct Prestige final : game::IPrestigeService {
    SCN_LIFE("prestige")
    std::int32_t level = 0;
    std::int32_t Level() const override { return level; }
    float CurrenciesMultiplier() const override { return 1; }
    bool CanPrestige() const override { return false; }
    double GetLevelUpCost(std::int32_t) const override { return -1; }
    double GetProgressMinimunValueRequired(std::int32_t) const override { return -1; }
    double GetProgressValue() const override { return 0; }
    double GetRewardAtMiniumValue(std::int32_t) const override { return 0; }
    double GetRewardAtValue(double, std::int32_t) const override { return 0; }
    float GetCurrenciesMultiplier(double) const override { return 1; }
    bool LevelUp() override { return false; }
    game::PrestigePersistentModel GeneratePersistenData() const override { return {}; }
    void LoadPersistentData(const game::PrestigePersistentModel&) override {}
};
// No video is on offer, and WatchVideo does not call its listener, so code that waits for a result
// after asking for a video will not get one.
struct Video final : meta::video::Primary::IVideoService {
    SCN_LIFE("video") SCN_TICK("video")
    std::int32_t TotalVideosWatched() const override { return 0; }
    bool HasVideo() override { return false; }
    void WatchVideo(const std::string&, std::shared_ptr<meta::video::Primary::IVideoEventsListener>) override {}
};
struct Vip final : meta::IVipService { SCN_LIFE("vip") SCN_TICK("vip") };
// Creating a bonus has no effect: IsTimedBonusActive stays false and GetTimedBonus stays null
// afterwards.
struct TimedBonus final : meta::ITimedBonusService {
    SCN_LIFE("timedBonus") SCN_TICK("timedBonus")
    void CreateTimedBonus(meta::eTimedBonus, float, const std::map<std::string, std::string>*) override {}
    void CancelTimedBonus(meta::eTimedBonus) override {}
    bool IsTimedBonusActive(meta::eTimedBonus) const override { return false; }
    meta::TimedBonusController* GetTimedBonus(meta::eTimedBonus) override { return nullptr; }
};
struct Cards final : meta::ICardsService {
    SCN_LIFE("cards")
    std::shared_ptr<meta::CardController> Find(const std::string&) const override { return nullptr; }
};
// No tutorial is ever running, and start, finish and gameplay events are swallowed without an
// entry. FindTutorialToStart answers with the fixed text "Unknown", not with an empty string.
struct Tutorials final : meta::tutorials::Primary::ITutorialsService {
    SCN_LIFE("tutorials")
    bool IsAnyTutorialRunning() const override { return false; }
    std::string FindTutorialToStart() override { return "Unknown"; }
    void CompleteCompletedTutorials() override {}
    void StartTutorial(const std::string&) override {}
    void FinishTutorial(const std::string&) override {}
    void OnGameplayEventTriggered(const std::string&) override {}
};
// The base versions of both methods are not called, so only the entries remain of the helper's
// start and end.
struct TutorialsHelper final : meta::FireTutorialsHelper {
    void Initialize() override { Note("tutorialsHelper.Initialize"); }
    void Dispose() override { Note("tutorialsHelper.Dispose"); }
};
struct Quests final : meta::FireQuestSystem {
    void Initialize(const std::vector<std::string>* groups) override
    {
        // The entry tells the two forms of the call apart by the pointer alone. Null gives
        // "quests.Initialize"; a pointer to a list gives "quests.Initialize(groups)", even when
        // the list is empty. The group names are not recorded.
        Note(groups ? "quests.Initialize(groups)" : "quests.Initialize");
    }
    void Dispose() override { Note("quests.Dispose"); }
    void RefreshActiveQuestGroup() override
    {
        // Sets a fresh group before writing the entry, so code that reads ActiveQuestGroup after
        // the refresh finds a non-null one. Each call replaces the previous group, so a pointer
        // kept from before no longer refers to the active one.
        ActiveQuestGroup = std::make_shared<meta::QuestGroupController>();
        Note("quests.RefreshActiveQuestGroup");
    }
};
// Replaces just these two methods; anything else called on it runs the base class code.
struct Goals final : meta::CommonGoals {
    void RefreshRetentionAnalytics() override { Note("goals.RefreshRetentionAnalytics"); }
    void CheckNotificationClicked() override { Note("goals.CheckNotificationClicked"); }
};
struct Debug final : meta::DebugInput {
    void Tick(float) override { Note("debug.Tick"); }
};
// Records the stages of the walk job so a test can see how they interleave with the ticks of other
// services, for example whether EndJob comes before ProcessEvents. No walking is computed.
struct Walk final : scene::UnitWalkSystem {
    // The start time is part of the entry, cut to a whole number towards zero: 1000.0 and 1000.9
    // both give "walk.Initialize 1000". StartJob, by contrast, drops its time.
    void Initialize(double startTime) override { Note("walk.Initialize " + std::to_string(static_cast<int>(startTime))); }
    void EndJob() override { Note("walk.EndJob"); }
    void ProcessEvents() override { Note("walk.ProcessEvents"); }
    void StartJob(double) override { Note("walk.StartJob"); }
    void Reset() override { Note("walk.Reset"); }
};
// Shows in what state the game was when the header was refreshed, which call order alone would not
// tell.
struct HeaderRecorder final : ui::FireHeader {
    // Set by the test, and asked anew at each refresh, so the entry holds the state at that
    // moment.
    std::function<bool()> playing;
    // The first half of the condition guards against a function that was not set, since calling an
    // empty std::function throws. Unset therefore reads as "header.Refresh playing=0", the same as
    // a function that returns false; when it returns true the entry ends in 1.
    void Refresh() override { Note(std::string("header.Refresh playing=") + (playing && playing() ? "1" : "0")); }
};
// Stands in for the whole UI system. The base Initialize, Tick and Dispose are not run, so
// anything they would set up is absent while the loop is tested.
struct UI final : ui::FireUISystem {
    void Initialize() override { Note("ui.Initialize"); }
    void Tick(float) override { Note("ui.Tick"); }
    void Dispose() override { Note("ui.Dispose"); }
};
// Time stands still here: Tick only leaves an entry, and setting or advancing game time changes
// nothing. RealTime is 1000 on each call, so the difference between two readings is 0. Scheduled
// items are not kept and will not be fired by this clock.
struct Clock final : kernel::ITimeService {
    int32_t RealTime() const override { return 1000; }
    int GameTime() const override { return 0; }
    void Tick(float) override { Note("time.Tick"); }
    void SetGameTime(int) override {}
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return {}; }
    void Register(kernel::ITimeScheduled*) override {}
    void Unregister(kernel::ITimeScheduled*) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
};
// Counts and records saves without writing anything. Load and Save do not call the listener they
// are given, so work that waits for its callback does not continue by itself. Dispose leaves no
// entry, so save.Dispose must not be expected in a journal.
struct SaveRecorder final : kernel::ISaveService {
    // Raised by Save alone; ForceSaveInRemote neither counts nor leaves an entry.
    int saves = 0;
    // What PersistentModelBase hands out. It is null until a test assigns a model, and Load does
    // not fill it.
    std::shared_ptr<kernel::GamePersistentModelBase> model;
    void Initialize() override { Note("save.Initialize"); }
    void Dispose() override {}
    void Load(std::shared_ptr<kernel::ISaveDataEventListener>) override { Note("save.Load"); }
    void Save(std::shared_ptr<kernel::ISaveDataEventListener>) override
    {
        ++saves;
        Note("save.Save");
    }
    void ForceSaveInRemote(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    std::shared_ptr<kernel::GamePersistentModelBase> PersistentModelBase() const override { return model; }
};
// One class serves for several state machines, told apart by the name given at construction: a
// Flow named "game" writes "game.Enable" and "game.Tick". IsEnabled is true even after Disable, so
// the journal, not that query, shows whether a flow was switched off.
struct Flow final : kernel::IFsm {
    std::string name;
    explicit Flow(std::string n) : name(std::move(n)) {}
    std::string Name() const override { return name; }
    std::string FsmEnabled() const override { return {}; }
    kernel::IFsm* Parent() const override { return nullptr; }
    bool IsEnabled() const override { return true; }
    void Initialize() override { Note(name + ".Initialize"); }
    void Dispose() override {}
    void Tick(float) override { Note(name + ".Tick"); }
    void Enable() override { Note(name + ".Enable"); }
    void Disable() override { Note(name + ".Disable"); }
    void SetReferences(void*) override {}
    // Events go to this flow's own list and not to the journal. Their order among themselves is
    // kept, but their place relative to calls on other services is not.
    void SendEvent(const std::string& eventName) override { events.push_back(eventName); }
    std::vector<std::string> events;
    void SetGlobalFloat(const std::string&, float) override {}
    void SetGlobalInt(const std::string&, int) override {}
    void SetGlobalString(const std::string&, const std::string&) override {}
    void SetGlobalBool(const std::string&, bool) override {}
    void SetFloat(const std::string&, float) override {}
    void SetInt(const std::string&, int) override {}
    void SetString(const std::string&, const std::string&) override {}
    void SetBool(const std::string&, bool) override {}
    void SetVector3(const std::string&, const glm::vec3&) override {}
    void SetQuaternion(const std::string&, const glm::quat&) override {}
    void SetGameObject(const std::string&, platform::engine::GameObject*) override {}
    // The getters do not look at what was set: after SetFloat the value read is still 0, and the
    // others give zero, empty text or false in the same way.
    float GetFloat(const std::string&) override { return 0; }
    int GetInt(const std::string&) override { return 0; }
    std::string GetString(const std::string&) override { return {}; }
    bool GetBool(const std::string&) override { return false; }
};

#undef SCN_LIFE
#undef SCN_TICK

// Every recording service, bound in one container.
struct LoopServices {
    // These five fakes are members because a test needs to reach them directly, to fill the
    // stations or read the save count. They exist from construction, so they can be prepared
    // before Bind, and shared ownership keeps them readable after the container is gone.
    std::shared_ptr<Statistics> statistics = std::make_shared<Statistics>();
    std::shared_ptr<SaveRecorder> save = std::make_shared<SaveRecorder>();
    std::shared_ptr<UI> ui = std::make_shared<UI>();
    std::shared_ptr<Stations> stations = std::make_shared<Stations>();
    std::shared_ptr<Currencies> currencies = std::make_shared<Currencies>();

    // Fills the container with ready instances, each under the type the game asks for and not
    // under the fake's own. Binding itself writes nothing to the journal, so the order of these
    // lines does not affect what a test compares. Fakes made inside this call are reachable only
    // through the container. A service newly resolved by the loop needs a fake above and a line
    // here.
    void Bind(platform::di::Container& c)
    {
        c.Bind<meta::DebugInput>().FromInstance(std::make_shared<Debug>());
        c.Bind<game::currencies::ICurrenciesService>().FromInstance(currencies);
        c.Bind<scene::UnitWalkSystem>().FromInstance(std::make_shared<Walk>());
        c.Bind<game::generators::IGeneratorsSystem>().FromInstance(std::make_shared<Generators>());
        c.Bind<scene::IVehiclesSystem>().FromInstance(std::make_shared<Vehicles>());
        c.Bind<scene::IPeopleSystem>().FromInstance(std::make_shared<People>());
        c.Bind<scene::IDecorationService>().FromInstance(std::make_shared<Decoration>());
        c.Bind<game::stations::IFireStationsSystem>().FromInstance(stations);
        c.Bind<game::districts::IDistrictsSystem>().FromInstance(std::make_shared<DistrictsFake>());
        c.Bind<game::IDangersService>().FromInstance(std::make_shared<Dangers>());
        c.Bind<game::resources::IResourcesSystem>().FromInstance(std::make_shared<Resources>());
        c.Bind<ui::FireUISystem>().FromInstance(ui);
        c.Bind<scene::IUnitSystem>().FromInstance(std::make_shared<Units>());
        c.Bind<kernel::ITimeService>().FromInstance(std::make_shared<Clock>());
        c.Bind<scene::IPointsSystem>().FromInstance(std::make_shared<Points>());
        c.Bind<scene::IWorkersSystem>().FromInstance(std::make_shared<Crew>());
        c.Bind<game::IResearchesSystem>().FromInstance(std::make_shared<ResearchesFake>());
        c.Bind<game::IUpgradesSystem>().FromInstance(std::make_shared<UpgradesFake>());
        c.Bind<game::IPrestigeService>().FromInstance(std::make_shared<Prestige>());
        c.Bind<scene::IFogOfWarService>().FromInstance(std::make_shared<Fog>());
        c.Bind<scene::ICameraService>().FromInstance(std::make_shared<Camera>());
        c.Bind<kernel::ISaveService>().FromInstance(save);
        c.Bind<meta::statistics::Primary::IStatisticsSystem>().FromInstance(statistics);
        c.Bind<game::buildings::IBuildingsSystem>().FromInstance(std::make_shared<Buildings>());
        c.Bind<meta::FireQuestSystem>().FromInstance(std::make_shared<Quests>());
        c.Bind<scene::ISelectService>().FromInstance(std::make_shared<Select>());
        c.Bind<meta::video::Primary::IVideoService>().FromInstance(std::make_shared<Video>());
        c.Bind<meta::ICardsService>().FromInstance(std::make_shared<Cards>());
        c.Bind<game::managers::ManagersService>().FromInstance(std::make_shared<Managers>());
        c.Bind<meta::IVipService>().FromInstance(std::make_shared<Vip>());
        c.Bind<meta::ITimedBonusService>().FromInstance(std::make_shared<TimedBonus>());
        c.Bind<game::squares::ISquaresSystem>().FromInstance(std::make_shared<SquaresFake>());
        c.Bind<meta::tutorials::Primary::ITutorialsService>().FromInstance(std::make_shared<Tutorials>());
        c.Bind<meta::FireTutorialsHelper>().FromInstance(std::make_shared<TutorialsHelper>());
        c.Bind<meta::CommonGoals>().FromInstance(std::make_shared<Goals>());
    }
};

} // namespace scntest
