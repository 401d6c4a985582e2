/*
 * Wires game modules into a dependency container around in-memory ports, so that tests can drive
 * the economy and then read what it asked of the outside world. The ports are shared pointers held
 * by the fixture: SetUp fills the records and the wallet, Build binds the same objects into the
 * container and initialises the systems, and a test changes or reads them through the fixture's
 * fields. Whatever selects a binding (the flags, a replaced port, InstallMore) has to be in place
 * before Build. Scenes come after Build, because MakeDistrictScene injects from the container and
 * BindDistrict looks the district up in the built system. TearDown takes all this apart in the
 * opposite direction, with the application last.
 */
#pragma once

// The city's economy on the real modules (generators, buildings, squares, districts, stations, money per
// second) with recording ports, and a district built in code: two squares of three buildings (tiers 1, 2
// and 3), one special building and one station.

#include "gen_Fakes.h"

#include "game/buildings/BuildingsModuleInstaller.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/MoneyPerSecondService.h"
#include "game/dangers/DangersGameInstaller.h"
#include "game/districts/DistrictController.h"
#include "game/models/FireStaticModel.h"
#include "game/districts/DistrictsModuleInstaller.h"
#include "game/districts/IDistrictsStaticModelService.h"
#include "game/generators/GeneratorBonusesService.h"
#include "game/generators/GeneratorEventsListener.h"
#include "game/generators/GeneratorsModuleInstaller.h"
#include "game/managers/IManagerService.h"
#include "game/upgrades/UpgradesModuleInstaller.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/generators/IGeneratorEventsListener.h"
#include "game/generators/IGeneratorStaticModelService.h"
#include "game/globals/IGlobalsService.h"
#include "game/resources/IResourcesSystem.h"
#include "game/resources/ResourceContainerTansferService.h"
#include "game/resources/ResourcesModuleInstaller.h"
#include "game/squares/SquaresModuleInstaller.h"
#include "game/stations/FireStationModuleInstaller.h"
#include "game/stations/IFireStationStaticModelService.h"
#include "kernel/audio/ISoundService.h"
#include "meta/IGameplayEventsListener.h"
#include "game/bonus/BonusController.h"
#include "game/bonus/BonusModel.h"
#include "game/bonus/BonusStaticModel.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/IGoalsSystem.h"
#include "meta/cards/CardController.h"
#include "meta/cards/CardModel.h"
#include "meta/cards/ICardsService.h"
#include "meta/IReviewService.h"
#include "meta/ITimedBonusService.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "meta/statistics/StatisticsRevision.h"
#include "game/idle/IdleGeneratorsRevision.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Transform.h"
#include "scene/IFogOfWarService.h"
#include "scene/ICameraService.h"
#include "scene/units/UnitGame.h"
#include "meta/TimedBonusGameInstaller.h"
#include "scene/buildings/BuildingView.h"
#include "game/districts/DistrictsUnlockViewService.h"
#include "tests/game/eco_RecordingUnlockPool.h"
#include "scene/districts/DistrictView.h"
#include "scene/listeners/CityEventsListeners.h"
#include "scene/points/PointView.h"
#include "scene/points/PointsSubController.h"
#include "scene/points/PointsSystem.h"
#include "scene/squares/SquareView.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eco_test {

// A camera that only records the limits it was asked for and where it was centred.
class RecordingCamera final : public scene::ICameraService {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void TickPhysics(float) override {}
    void Dispose() override {}
    void RefreshLimits(int lastUnlockedDistrictNumber) override { limitsDistrict = lastUnlockedDistrictNumber; }
    // Keeps the last point only. The count is needed beside it, because focusPoint starts at the
    // origin and a camera centred there would look the same as one that was not asked at all.
    void FocusOnPoint(const glm::vec3& point) override
    {
        focusPoint = point;
        ++focusCount;
    }
    float ZoomFactor() const override { return zoomFactor; }
    // The zoom lands at once: ZoomFactor returns the new factor straight after this call, and the
    // duration is recorded without being waited for.
    void ZoomTo(float factor, float duration) override
    {
        zoomFactor = factor;
        zoomDuration = duration;
        ++zoomCount;
    }
    // Leaves lockedOn as it was, so after a plain Lock from the unlocked state it is null, while
    // LockOnElement also names its target.
    void Lock() override { locked = true; }
    void LockOnElement(platform::engine::GameObject* element) override
    {
        locked = true;
        lockedOn = element;
    }
    void Unlock() override
    {
        locked = false;
        lockedOn = nullptr;
    }
    int limitsDistrict = 0;
    glm::vec3 focusPoint{0.0f};
    int focusCount = 0;
    float zoomFactor = 0.0f;
    float zoomDuration = 0.0f;
    int zoomCount = 0;
    bool locked = false;
    // A plain pointer that owns nothing; it is good to follow only while the scene object still
    // exists. Unlock sets it back to null.
    platform::engine::GameObject* lockedOn = nullptr;
};

using game::buildings::IBuildingController;

// Money held in the generators' wallet, so generator prices and district prices draw on one balance.
class WalletMoney final : public game::currencies::MoneyCurrencyController {
public:
    // The balance is read through its map entry, found once: the game's money is a plain field, and the
    // benchmarks that price every generator against it would otherwise time the fake's string look-ups.
    explicit WalletMoney(std::shared_ptr<gen_test::FakeCurrency> wallet)
        : _wallet(std::move(wallet)), _amount(&_wallet->wallets["Money"])
    {
    }
    // Reads the map entry itself, so a value that a test writes to the wallet's "Money" shows here
    // without any call on this class.
    double GetAmount() const override { return *_amount; }
    bool CanAffordCurrencyPrice(double amount) const override { return amount <= *_amount; }
    // All or nothing: a refused price changes neither the balance nor spends. The whole balance
    // may be spent, so with 1000 held a price of 1000 passes and leaves 0, and a further price of
    // 1 then returns false. The last argument is not recorded.
    bool SpendAmount(double amount, const std::string& itemType, const std::string& itemId, const std::string&) override
    {
        if (!CanAffordCurrencyPrice(amount)) return false;
        *_amount -= amount;
        spends.push_back(itemType + ":" + itemId);
        return true;
    }
    // One call pushes one entry to adds and one to addTags, so the same index in both lists speaks
    // of the same payment. The amount is taken as given, with no check of its sign.
    void AddAmount(double amount, const std::string& itemType, const std::string& itemId, const std::string& tag) override
    {
        *_amount += amount;
        adds.push_back(fmt::format("{}:{}:{}", itemType, itemId, amount));
        addTags.push_back(tag);
    }
    std::vector<std::string> spends;
    std::vector<std::string> adds;
    // The tag of each add, beside `adds`.
    std::vector<std::string> addTags;

private:
    // Must stay declared before _amount: members are initialised in the order of their
    // declaration, and the initialiser of _amount reads this one. Holding the wallet also keeps
    // the map alive for as long as the pointer into it. Erasing the "Money" entry would leave that
    // pointer dangling, so a test should assign a new value instead.
    std::shared_ptr<gen_test::FakeCurrency> _wallet;
    // The wallet's "Money" entry: a map keeps its entries in place.
    double* _amount;
};

// Money is the one currency that exists here. Code under test that asks for parts, tech or gems
// gets a null controller.
class Currencies final : public game::currencies::ICurrenciesService {
public:
    // Null until SetUp creates it around the fixture's wallet.
    std::shared_ptr<WalletMoney> money;
    std::shared_ptr<game::currencies::MoneyCurrencyController> Money() const override { return money; }
    std::shared_ptr<game::currencies::PartsCurrencyController> Parts() const override { return nullptr; }
    std::shared_ptr<game::currencies::TechCurrencyController> Tech() const override { return nullptr; }
    std::shared_ptr<game::premium::GemsController> Gems() const override { return nullptr; }
    void Initialize() override {}
    void Dispose() override {}
    // The id is ignored, so a look-up for any other currency also lands on the money controller.
    std::shared_ptr<game::currencies::ICurrencyController> GetCurrencyController(const std::string&) const override
    {
        return money;
    }
    game::currencies::CurrenciesPersistentModel GeneratePersistentData() override { return {}; }
    void LoadPersistentData(const game::currencies::CurrenciesPersistentModel&) override {}
    void ResetCurrencies() override {}
};

class Globals final : public game::IGlobalsService {
public:
    // Tests may change or add entries here; the next GetFloat reads the map afresh.
    std::map<std::string, double> values{{"BASE_INCOME", 1.0}, {"INITIAL_FIRE_DEPOSIT", 0.5}, {"PARTS_REWARD_BASE", 0.01}};
    // An unknown key reads as 0 and is not added to the map.
    double GetFloat(const std::string& key) const override
    {
        auto it = values.find(key);
        return it == values.end() ? 0.0 : it->second;
    }
    std::optional<std::string> GetString(const std::string&) const override { return std::nullopt; }
};

// One object answers for both districts and stations, and Build binds it under both interfaces, so
// the two sets of records are read from the same place.
class Records final : public game::districts::IDistrictsStaticModelService,
                      public game::stations::IFireStationStaticModelService {
public:
    using Interfaces =
        platform::di::TypeList<game::districts::IDistrictsStaticModelService, game::stations::IFireStationStaticModelService>;
    // AddDistrict appends one entry here and one to stations in the same call. Ids are listed in
    // the order in which the records were added.
    std::vector<std::shared_ptr<game::districts::DistrictStaticModel>> districts;
    std::vector<std::shared_ptr<game::stations::FireStationStaticModel>> stations;

    std::vector<std::string> DistrictsIds() const override
    {
        std::vector<std::string> ids;
        for (const auto& d : districts) ids.push_back(d->id);
        return ids;
    }
    // Scans in order of insertion and returns the first match, so of two records with the same id
    // the earlier one wins. An unknown id gives null.
    std::shared_ptr<game::districts::DistrictStaticModel> FindDistrictStaticModel(const std::string& id) const override
    {
        for (const auto& d : districts)
            if (d->id == id) return d;
        return nullptr;
    }
    std::vector<std::string> FireStationIds() const override
    {
        std::vector<std::string> ids;
        for (const auto& s : stations) ids.push_back(s->id);
        return ids;
    }
    std::shared_ptr<game::stations::FireStationStaticModel> FindFireStation(const std::string& id) const override
    {
        for (const auto& s : stations)
            if (s->id == id) return s;
        return nullptr;
    }
    // Goes by the id pattern and not by the record's districtNumber: 2 becomes D02_STATION. A
    // station added by hand must follow the same pattern as AddDistrict to be found by number.
    std::shared_ptr<game::stations::FireStationStaticModel> FindFireStation(int32_t districtNumber) const override
    {
        return FindFireStation(fmt::format("D{:02}_STATION", districtNumber));
    }
};

// The statistics' values, whose every write through [] counts as a write of the statistics system, as
// the real system's do: readers that keep a statistic while nothing was written see the change.
template <class Value>
struct StatisticsValues : std::map<std::string, Value> {
    // Hides the map's own operator and marks the change before handing out the reference, even if
    // the caller then only reads through it. Readers therefore use find, which leaves the mark
    // alone. Writing through insert or at would change a value without the mark.
    Value& operator[](const std::string& id)
    {
        meta::statistics::MarkStatisticsChanged();
        return std::map<std::string, Value>::operator[](id);
    }
};

// Whole numbers and doubles live in separate maps, so one id can hold a different value in each.
// Float statistics are not stored: they read as 0 whatever was set or added.
class Statistics final : public meta::statistics::Primary::IStatisticsSystem {
public:
    StatisticsValues<int32_t> ints;
    void Initialize() override {}
    void Dispose() override {}
    // Uses find so that asking for a statistic neither creates the entry nor counts as a write; a
    // missing id reads as 0.
    int32_t GetInt(const std::string& id) const override
    {
        auto it = ints.find(id);
        return it == ints.end() ? 0 : it->second;
    }
    StatisticsValues<double> doubles;
    double GetDouble(const std::string& id) const override
    {
        auto it = doubles.find(id);
        return it == doubles.end() ? 0 : it->second;
    }
    float GetFloat(const std::string&) const override { return 0; }
    void SetInt(const std::string& id, int32_t value) override { ints[id] = value; }
    void SetDouble(const std::string& id, double value) override { doubles[id] = value; }
    void SetFloat(const std::string&, float) override {}
    // A missing entry starts at 0, so adding 3 twice to a new id gives 6. Each call goes through
    // the marking operator once.
    void AddInt(const std::string& id, int32_t value) override { ints[id] += value; }
    void AddDouble(const std::string& id, double value) override { doubles[id] += value; }
    void AddFloat(const std::string&, float) override {}
    void Save() override {}
};

class Goals final : public meta::IGoalsSystem {
public:
    std::vector<std::string> reached;
    // Returns true for a repeated goal as well and lists it again, so a test can count how many
    // times a goal was reported.
    bool Reach(const std::string& goalId) override
    {
        reached.push_back(goalId);
        return true;
    }
    bool HasReached(const std::string& goalId) override
    {
        return std::find(reached.begin(), reached.end(), goalId) != reached.end();
    }
};

class Quests final : public meta::FireQuestSystem {
public:
    int refreshes = 0;
    void RefreshAllGroups() override { ++refreshes; }
};

class Sounds final : public kernel::ISoundService {
public:
    std::vector<std::string> played;
    bool IsMuted() const override { return false; }
    void SetIsMuted(bool) override {}
    float Volume() const override { return 1; }
    void SetVolume(float) override {}
    // Builds a string of its own from the view, since the characters behind a string_view need not
    // outlive the call.
    void PlaySound(std::string_view name) override { played.emplace_back(name); }
};

class Review final : public meta::IReviewService {
public:
    int asked = 0;
    void AskForReview() override { ++asked; }
};

// Cards whose bonus is fixed at level 0.
class Cards final : public meta::ICardsService {
public:
    void Initialize() override {}
    void Dispose() override {}
    // A card that was not handed out through Give is null, which stands for a player without it.
    std::shared_ptr<meta::CardController> Find(const std::string& id) const override
    {
        auto it = cards.find(id);
        return it == cards.end() ? nullptr : it->second;
    }
    // Puts a card in the player's hands whose bonus list has a single entry, the given value. The
    // bonus model and the card controller share one CardModel. Giving the same id again replaces
    // the controller in the map, while anyone still holding the earlier pointer keeps the earlier
    // value. The change is marked after the map is updated, so a recalculation that follows the
    // mark finds the new card.
    void Give(const std::string& id, float value)
    {
        auto record = std::make_shared<game::bonus::BonusStaticModel>();
        record->id = id;
        record->bonus = {value};
        auto card = std::make_shared<meta::CardModel>();
        auto bonus = std::make_shared<game::bonus::BonusController>(
            std::make_shared<game::bonus::BonusModel>(record, card), nullptr, nullptr);
        cards[id] = std::make_shared<meta::CardController>(card, bonus);
        // As the cards service does at every card's level: what prices and thresholds read of cards moved.
        game::idle::MarkGeneratorsChanged();
    }
    std::map<std::string, std::shared_ptr<meta::CardController>> cards;
};

// Scripted by its two flags: a test switches a bonus by setting active or speedX2, while creating
// and cancelling bonuses through the interface does nothing.
class TimedBonus final : public meta::ITimedBonusService {
public:
    meta::TimedBonusController infinite;
    bool active = false;
    bool speedX2 = false;
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    void CreateTimedBonus(meta::eTimedBonus, float, const std::map<std::string, std::string>*) override {}
    void CancelTimedBonus(meta::eTimedBonus) override {}
    // Each flag answers for its own type: active for InfiniteDeposit and speedX2 for SpeedX2.
    // Other types are reported as inactive.
    bool IsTimedBonusActive(meta::eTimedBonus type) const override
    {
        return (active && type == meta::eTimedBonus::InfiniteDeposit) || (speedX2 && type == meta::eTimedBonus::SpeedX2);
    }
    // Hands out the controller only for InfiniteDeposit and only while active is set. SpeedX2 gets
    // null here even when IsTimedBonusActive says true for it.
    meta::TimedBonusController* GetTimedBonus(meta::eTimedBonus type) override
    {
        return active && type == meta::eTimedBonus::InfiniteDeposit ? &infinite : nullptr;
    }
    // As the game's service keeps it: the transfers read the speed video here.
    const bool* ActiveFlag(meta::eTimedBonus type) const override
    {
        // The address of the field is returned, not its value, so a caller that keeps the pointer
        // sees later changes of speedX2. Other types, InfiniteDeposit among them, get null.
        return type == meta::eTimedBonus::SpeedX2 ? &speedX2 : nullptr;
    }
};

// Markers that record what they were asked; the pools hand out new ones and count returns.
struct Marker final : game::buildings::IBuildingMoneyView, game::buildings::IBuildingPartsView {
    glm::vec3 position{0.0f};
    bool visible = false;
    double shown = 0;
    glm::vec3 Position() const override { return position; }
    void SetPosition(const glm::vec3& p) override { position = p; }
    void Initialize() override {}
    void Dispose() override {}
    // An amount of 0 or less counts as hidden: ShowAmount(5) leaves the marker visible with 5
    // shown, and ShowAmount(0) hides it and stores 0. Hide leaves shown alone, so the last amount
    // can still be read afterwards.
    void ShowAmount(double amount) override
    {
        visible = amount > 0;
        shown = amount;
    }
    void Hide() override { visible = false; }
};

// PORT is the view interface that is handed out and POOL the pool interface that is implemented.
// Marker implements both view interfaces, so the same code serves money and parts.
template <class PORT, class POOL>
struct MarkerPool final : POOL {
    // Owns every marker it has spawned, for the pool's whole life. Each is allocated on its own,
    // so the pointers already handed out stay valid when the vector grows.
    std::vector<std::unique_ptr<Marker>> made;
    std::vector<PORT*> returned;
    int reserved = 0;
    // Remembers the last size asked for and allocates nothing; made stays empty until the first
    // Spawn.
    void Reserve(int count) override { reserved = count; }
    void Initialize() override {}
    void Dispose() override {}
    PORT* Spawn() override
    {
        made.push_back(std::make_unique<Marker>());
        return made.back().get();
    }
    // Only notes the pointer. The marker is neither destroyed nor handed out again, so a test can
    // still inspect it, and a marker returned twice is listed twice.
    void Despawn(PORT* view) override { returned.push_back(view); }
};
using MoneyPool = MarkerPool<game::buildings::IBuildingMoneyView, game::buildings::IBuildingMoneyPool>;
using PartsPool = MarkerPool<game::buildings::IBuildingPartsView, game::buildings::IBuildingPartsPool>;

struct Glow final : game::buildings::IBuildingGlowView {
    std::string building;
    platform::engine::Task<void> ShowGlow() override { co_return; }
    platform::engine::Task<void> HideGlow() override { co_return; }
};
struct GlowPool final : game::buildings::IBuildingGlowPoolService {
    std::vector<std::unique_ptr<Glow>> made;
    std::vector<std::string> glowed;
    void Initialize() override {}
    void Dispose() override {}
    // Notes which building asked, in order, and makes a fresh glow each time. The glows belong to
    // the pool until it is destroyed, and returning one leaves no trace.
    game::buildings::IBuildingGlowView* SpawnGlow(IBuildingController& building) override
    {
        glowed.push_back(building.Id());
        made.push_back(std::make_unique<Glow>());
        return made.back().get();
    }
    void DespawnGlow(game::buildings::IBuildingGlowView*) override {}
};

struct BuildMarker final : game::squares::ISquareBuildView {
    game::squares::SquareController* square = nullptr;
    std::vector<std::string> shows;
    bool visible = false;
    game::squares::SquareController* Square() const override { return square; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    // Keeps the address of the square's controller, which must outlive any use of Square(). Each
    // call adds the id to shows, even when the marker was already visible for that square.
    void Show(game::squares::SquareController& s) override
    {
        square = &s;
        visible = true;
        shows.push_back(s.Id());
    }
    // Only visibility changes; Square() goes on naming the square that was shown last.
    void Hide() override { visible = false; }
};
struct BuildPool final : game::squares::ISquareBuildPool {
    std::vector<std::unique_ptr<BuildMarker>> made;
    int returned = 0;
    void Initialize() override {}
    void Dispose() override {}
    game::squares::ISquareBuildView* Spawn() override
    {
        made.push_back(std::make_unique<BuildMarker>());
        return made.back().get();
    }
    // Counts the returns without noting which marker came back; the marker itself stays in made.
    void Despawn(game::squares::ISquareBuildView*) override { ++returned; }
};

// The economy runs without the fog scenes.
class NoFog final : public scene::IFogOfWarService {
public:
    void Initialize() override {}
    void Dispose() override {}
    // The body awaits nothing, so whoever waits for the fog is not held up by any frames.
    platform::engine::Task<void> RefreshFog() override { co_return; }
};

// A test adjusts records, ports and flags, calls Build once, and then binds scenes and steps time.
// The ports are created with the fixture, before SetUp runs, so a derived fixture can already fill
// or replace them in its constructor.
class Economy : public ::testing::Test {
protected:
    // Declared first and so destroyed last: it is listening before the application is created and
    // still there when the other members are released.
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<gen_test::FakeStaticModels> generatorRecords = std::make_shared<gen_test::FakeStaticModels>();
    std::shared_ptr<gen_test::FakeCurrency> wallet = std::make_shared<gen_test::FakeCurrency>();
    std::shared_ptr<Currencies> currencies = std::make_shared<Currencies>();
    std::shared_ptr<Globals> globals = std::make_shared<Globals>();
    std::shared_ptr<Records> records = std::make_shared<Records>();
    std::shared_ptr<Statistics> statistics = std::make_shared<Statistics>();
    std::shared_ptr<Goals> goals = std::make_shared<Goals>();
    std::shared_ptr<Quests> quests = std::make_shared<Quests>();
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::shared_ptr<TimedBonus> timedBonus = std::make_shared<TimedBonus>();
    // The game's own timed bonuses and listener in place of the scripted one.
    bool realTimedBonuses = false;
    std::shared_ptr<Review> review = std::make_shared<Review>();
    std::shared_ptr<Cards> cards = std::make_shared<Cards>();
    std::shared_ptr<MoneyPool> moneyPool = std::make_shared<MoneyPool>();
    std::shared_ptr<PartsPool> partsPool = std::make_shared<PartsPool>();
    std::shared_ptr<GlowPool> glowPool = std::make_shared<GlowPool>();
    std::shared_ptr<BuildPool> buildPool = std::make_shared<BuildPool>();
    std::shared_ptr<RecordingUnlockViewPool> unlockPool = std::make_shared<RecordingUnlockViewPool>();
    std::shared_ptr<RecordingCamera> camera = std::make_shared<RecordingCamera>();
    // A fog of the test's own, or none (the fog then refreshes at once).
    std::shared_ptr<scene::IFogOfWarService> fog;
    // The balance's danger tables; by default district 1's allows no fire, so the economy runs unburnt.
    std::shared_ptr<game::FireStaticModel> balance = std::make_shared<game::FireStaticModel>();
    // Filled by Build and null before it, which is why TearDown checks it.
    std::shared_ptr<game::IDangersService> dangers;
    // The game's own bonuses and level-up effects (and the upgrades) instead of the recording stand-ins.
    bool gameSide = false;
    // The real unit system (it makes no unit without a unit factory), unless a fixture brings its own.
    std::shared_ptr<scene::IUnitSystem> unitSystem;
    // Null by default, and Build then makes no binding for it; a fixture that needs managers sets
    // this before Build.
    std::shared_ptr<game::managers::IManagerService> managers;

    // This and the systems below are null until Build resolves them from the container.
    std::shared_ptr<game::generators::IGeneratorsSystem> generators;
    std::shared_ptr<game::buildings::IBuildingsSystem> buildings;
    std::shared_ptr<game::squares::ISquaresSystem> squares;
    std::shared_ptr<game::districts::IDistrictsSystem> districts;
    std::shared_ptr<game::stations::IFireStationsSystem> stations;
    std::shared_ptr<game::currencies::IMoneyPerSecondService> moneyPerSecond;

    // The square generator of a district square: level 1 costs `unlockCost`, production 10 at level 1,
    // tiers at levels 1, 3 and 5.
    game::generators::GeneratorStaticModel& AddSquare(int district, int square, double unlockCost)
    {
        // AddSquare(1, 2, 50) creates the record D01_S02. The record is returned by reference so
        // that a test can change its numbers before Build.
        auto& r = generatorRecords->Add(fmt::format("D{:02}_S{:02}", district, square), "Square", unlockCost);
        r.districtNumber = district;
        r.baseProduction = 10.0;
        r.growProduction = 1.0;
        r.baseCost = 10.0;
        // The two lists run in parallel, one multiplier for each tier level. With every multiplier
        // at 1, the tiers can be reached without the table scaling anything.
        r.bonusLevels = {1, 3, 5};
        r.bonusMultipliers = {1.f, 1.f, 1.f};
        return r;
    }
    // Adds everything that one district needs apart from its squares: the district, its station
    // and the station's three generators. Number 1 gives DISTRICT_01, D01_STATION,
    // D01_STATION_CAPACITY and D01_STATION_GENERATION. The scene methods build their names from
    // the same patterns, which have to stay in step for views and records to meet.
    void AddDistrict(int number, double price)
    {
        auto d = std::make_shared<game::districts::DistrictStaticModel>();
        d->id = fmt::format("DISTRICT_{:02}", number);
        d->number = number;
        d->price = price;
        d->firesRequiredByLevel = {0, 50, 150, 300};
        d->upgradeCost = {100, 200, 400};
        records->districts.push_back(d);
        auto s = std::make_shared<game::stations::FireStationStaticModel>();
        s->id = fmt::format("D{:02}_STATION", number);
        s->districtNumber = number;
        // The station and its main generator share one id; they are kept apart by living in
        // different record tables.
        s->mainGenerator = s->id;
        s->waterCapacity = s->id + "_CAPACITY";
        s->waterGeneration = s->id + "_GENERATION";
        s->captainCost = 500;
        records->stations.push_back(s);
        // Each returned reference is finished with before the next Add, so nothing here depends on
        // a record staying in place while others are added.
        auto& main = generatorRecords->Add(s->id, "Station", 10);
        main.districtNumber = number;
        auto& capacity = generatorRecords->Add(s->waterCapacity, "StationCapacity", 10);
        capacity.districtNumber = number;
        capacity.baseBonus = 100;
        capacity.bonusPerLevel = 25;
        auto& generation = generatorRecords->Add(s->waterGeneration, "StationGeneration", 10);
        generation.districtNumber = number;
        generation.baseBonus = 2;
        generation.bonusPerLevel = 1;
    }

    // A content folder of the test's own (district scenes), or none.
    std::string contentRoot;

    // A derived fixture that overrides this must call it, and must set contentRoot beforehand,
    // because the options are read when the application is created.
    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        if (!contentRoot.empty()) options.contentRoot = contentRoot;
        app = std::make_unique<platform::engine::Application>(options);
        currencies->money = std::make_shared<WalletMoney>(wallet);
        // Written through the map and seen by WalletMoney at once, since its pointer names this
        // same entry. The sum equals the price of district 2 below, so that price is affordable
        // exactly until something is spent.
        wallet->wallets["Money"] = 1000;
        AddDistrict(1, 0);
        AddDistrict(2, 1000);
        AddSquare(1, 1, 5);
        AddSquare(1, 2, 50);
        // District 2 gets a record for its first square only, whereas MakeDistrictScene always
        // builds two squares. A test that needs D02_S02 adds it itself.
        AddSquare(2, 1, 500);
        auto table = std::make_shared<game::DangerStaticModel>();
        table->id = "DANGERS_D01";
        table->buildingsCount = {0};
        // The tables are kept by district, and only district 1 gets one here. A test about fires
        // puts its own table in balance.
        table->maxFiresOnDistrict = {0};
        balance->dangers.Set(table->id, table);
    }
    void TearDown() override
    {
        // Dangers are disposed while the container and the application still exist. The check
        // covers a test that did not call Build, or whose Build failed.
        if (dangers) dangers->Dispose();
        dangers.reset();
        // Held past the end of the application, this reference would keep the districts system
        // alive without the engine beneath it. The container then lets go of its services, and
        // only after that does the application go.
        districts.reset();
        container.reset();
        app.reset();
    }

    // Further bindings of a fixture, made just before the container is built.
    virtual void InstallMore(platform::di::Container&) {}

    // Builds the container; call after the records are complete.
    void Build()
    {
        // Works in four stages: bind, build, resolve, initialise. Nothing is resolved before the
        // container has been built, so the order of the bindings does not have to follow who
        // depends on whom.
        container = platform::di::Container::Create();
        auto& c = *container;
        c.Install<game::generators::GeneratorsModuleInstaller>();
        c.Bind<game::generators::IGeneratorStaticModelService>().FromInstance(generatorRecords);
        if (gameSide) {
            c.BindInterfacesAndSelfTo<game::generators::GeneratorBonusesService>().AsSingle();
            c.BindInterfacesTo<game::generators::GeneratorEventsListener>().AsSingle();
            c.Install<game::UpgradesModuleInstaller>();
        } else {
            c.Bind<game::idle::IIdleGeneratorCostReductionService, game::idle::IIdleGeneratorProductionBonusService>()
                .FromInstance(std::make_shared<gen_test::FakeBonuses>());
            c.Bind<game::generators::IGeneratorEventsListener>().FromInstance(std::make_shared<gen_test::RecordingGeneratorListener>());
        }
        // Generators pay from the wallet directly while other buyers go through WalletMoney. The
        // balance is the same, but a payment made on the wallet leaves no entry in WalletMoney's
        // spends.
        c.Bind<game::idle::IIdleGeneratorCurrencyService>().FromInstance(wallet);
        c.Install<game::buildings::BuildingsModuleInstaller>();
        c.BindInterfacesTo<scene::GlobalBuildingEventsListener>().AsSingle();
        c.Bind<game::buildings::IBuildingMoneyPool>().FromInstance(moneyPool);
        c.Bind<game::buildings::IBuildingPartsPool>().FromInstance(partsPool);
        c.Bind<game::buildings::IBuildingGlowPoolService>().FromInstance(glowPool);
        c.Install<game::squares::SquaresModuleInstaller>();
        c.BindInterfacesTo<scene::SquaresEventsGlobalListener>().AsSingle();
        c.Bind<game::squares::ISquareBuildPool>().FromInstance(buildPool);
        c.Install<game::districts::DistrictsModuleInstaller>();
        c.BindInterfacesTo<scene::DistrictsEventsListener>().AsSingle();
        c.Bind<game::districts::IDistrictsUnlockViewService>().To<game::districts::DistrictsUnlockViewService>().AsSingle();
        c.Bind<game::districts::IDistrictUnlockViewPool>().FromInstance(unlockPool);
        c.Install<game::stations::FireStationModuleInstaller>();
        c.Install<game::resources::ResourcesModuleInstaller>();
        // The interface and the concrete class are bound together to one single instance, so
        // whichever of them a class asks for, it shares the same transfers.
        c.Bind<game::resources::IResourceContainerTransferService, game::resources::ResourceContainerTansferService>()
            .To<game::resources::ResourceContainerTansferService>()
            .AsSingle();
        c.Bind<game::districts::IDistrictsStaticModelService, game::stations::IFireStationStaticModelService>()
            .FromInstance(records);
        c.Install<scene::PointsModuleInstaller>();
        // A fixture's own unit system takes the place of the whole unit module, which is then not
        // installed.
        if (unitSystem) c.Bind<scene::IUnitSystem>().FromInstance(unitSystem);
        else c.Install<scene::UnitModuleInstaller>();
        if (managers) c.Bind<game::managers::IManagerService>().FromInstance(managers);
        if (fog) c.Bind<scene::IFogOfWarService>().FromInstance(fog);
        else c.Bind<scene::IFogOfWarService>().To<NoFog>().AsSingle();
        c.Bind<scene::ICameraService>().FromInstance(camera);
        c.Bind<game::currencies::ICurrenciesService>().FromInstance(currencies);
        c.Bind<game::currencies::IMoneyPerSecondService>().To<game::currencies::MoneyPerSecondService>().AsSingle();
        c.Bind<game::IGlobalsService>().FromInstance(globals);
        c.Bind<meta::statistics::Primary::IStatisticsSystem>().FromInstance(statistics);
        c.Bind<meta::IGoalsSystem>().FromInstance(goals);
        c.Bind<meta::FireQuestSystem>().FromInstance(quests);
        c.Bind<kernel::ISoundService>().FromInstance(sounds);
        if (realTimedBonuses) c.Install<meta::TimedBonusGameInstaller>();
        else c.Bind<meta::ITimedBonusService>().FromInstance(timedBonus);
        c.Bind<meta::IReviewService>().FromInstance(review);
        c.Bind<meta::ICardsService>().FromInstance(cards);
        c.Install<game::DangersGameInstaller>();
        c.Bind<game::FireStaticModel>().FromInstance(balance);
        InstallMore(c);
        // A failed assertion leaves this method but not the test that called it: the systems stay
        // null and the test goes on, so it has to stop by itself before using them.
        ASSERT_TRUE(c.Build()) << "the economy's composition did not build";
        generators = c.Resolve<game::generators::IGeneratorsSystem>();
        buildings = c.Resolve<game::buildings::IBuildingsSystem>();
        squares = c.Resolve<game::squares::ISquaresSystem>();
        districts = c.Resolve<game::districts::IDistrictsSystem>();
        stations = c.Resolve<game::stations::IFireStationsSystem>();
        moneyPerSecond = c.Resolve<game::currencies::IMoneyPerSecondService>();
        // Initialisation climbs from the parts to the whole: resources and dangers, then
        // generators, buildings, squares, and districts last. Stations and money per second are
        // resolved above but not initialised by this method.
        c.Resolve<game::resources::IResourcesSystem>()->Initialize();
        dangers = c.Resolve<game::IDangersService>();
        dangers->Initialize();
        generators->Initialize();
        buildings->Initialize();
        squares->Initialize();
        districts->Initialize();
    }

    // ---- a district scene built in code ----
    static platform::engine::GameObject* Child(platform::engine::GameObject* parent, const std::string& name)
    {
        // A null parent makes a root object. The returned pointer is not owned by the caller.
        return platform::engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    }
    static void Point(platform::engine::GameObject* parent, scene::ePointType type, glm::vec3 position)
    {
        // Any type other than WorldUI gets the name "Vehicle"; the type itself is stored on the
        // view.
        auto* go = Child(parent, type == scene::ePointType::WorldUI ? "WorldUI" : "Vehicle");
        // Callers pass a position that already includes the building's own. The station at (-30,
        // 0, 0) gets its WorldUI point at (-30, 8, 0) and its vehicle point at (-30, 0, 6).
        go->transform()->SetPosition(position);
        go->AddComponent<scene::PointView>()->_pointType = type;
    }
    template <class VIEW = scene::BuildingView>
    VIEW* Building(platform::engine::GameObject* parent, const std::string& id, int tier, glm::vec3 at = glm::vec3(0.0f),
                   bool withPoints = true)
    {
        auto* go = Child(parent, id);
        go->transform()->SetPosition(at);
        auto* view = go->AddComponent<VIEW>();
        // VIEW has to offer squareTier and emptyPrefabName, which are set here for whichever view
        // class is asked for.
        view->squareTier = tier;
        view->emptyPrefabName = "empty_2x2";
        // Leaves a building with its view but no points, for tests of what happens when a place to
        // show markers or to stop vehicles is absent.
        if (!withPoints) return view;
        Point(go, scene::ePointType::WorldUI, at + glm::vec3(0, 8, 0));
        Point(go, scene::ePointType::Vehicle, at + glm::vec3(0, 0, 6));
        return view;
    }
    scene::SquareView* Square(platform::engine::GameObject* parent, int district, int number, int initialLevel)
    {
        auto* go = Child(parent, fmt::format("d{}_s{:02}", district, number));
        auto* view = go->AddComponent<scene::SquareView>();
        view->_number = number;
        view->_initialLevel = initialLevel;
        Point(go, scene::ePointType::WorldUI, glm::vec3(number * 10.0f, 6, 0));
        // The loop counter is both the number and the tier: square 2 of district 1 gets
        // D01_S02_B01 at tier 1, up to D01_S02_B03 at tier 3. No position is passed, so all three
        // stand at the origin.
        for (int b = 1; b <= 3; ++b) Building(go, fmt::format("D{:02}_S{:02}_B{:02}", district, number, b), b);
        return view;
    }
    // Two squares of three buildings (tiers 1, 2, 3), a special building under square 2, and the station.
    scene::DistrictView* MakeDistrictScene(int district, int firstSquareLevel = 1, bool stationPoint = true)
    {
        auto* root = Child(nullptr, fmt::format("District_{:02}", district));
        auto* view = root->AddComponent<scene::DistrictView>();
        view->_number = district;
        Building<scene::FireStationView>(root, fmt::format("D{:02}_STATION", district), 1, glm::vec3(-30, 0, 0),
                                         stationPoint);
        Square(root, district, 1, firstSquareLevel);
        // The second square always starts at level 0; the firstSquareLevel argument reaches square
        // 1 alone.
        auto* second = Square(root, district, 2, 0);
        Building<scene::SpecialBuildingView>(second->gameObject(), fmt::format("D{:02}_SPECIAL_01", district), 1);
        // Injection waits until the whole tree stands, so that the views of the squares and
        // buildings are there to receive their services, and it comes before Initialize, which may
        // use them. Build must have run, since there is no container before it.
        container->InjectGameObject(*root);
        view->Initialize();
        return view;
    }
    std::shared_ptr<game::districts::DistrictController> BindDistrict(int number, int firstSquareLevel = 1)
    {
        // The number must belong to a district whose record was added before Build.
        auto district = districts->FindByNumber(number);
        auto task = district->BindView(MakeDistrictScene(number, firstSquareLevel));
        // The task is dropped when this method returns, so the binding has to be complete by now.
        // A failure is reported, but the district is still returned.
        EXPECT_TRUE(task.IsDone()) << "a district binding with no station wait ends before it returns";
        return district;
    }
    // Runs whole frames until at least the given time has passed, so the total is rounded up:
    // Step(0.05f, 0.02f) makes three frames, 0.06 seconds in all. Zero seconds makes none. The
    // frame must be above zero, or the loop would not end.
    void Step(float seconds, float frame = 1.0f / 60.0f)
    {
        // The small allowance absorbs rounding in the summed frame times; without it, a sum that
        // fell a hair short of the target would cost one frame more.
        for (float t = 0; t < seconds - 1e-6f; t += frame) app->Step(frame);
    }
    std::shared_ptr<IBuildingController> BuildingOf(const std::string& id) const { return buildings->Find(id); }
    // Error lines besides the traffic areas' own: the district fixtures have no roads, and each
    // district says so for its two areas when it is made.
    std::vector<std::string> ErrorsBesideTraffic() const
    {
        std::vector<std::string> out;
        // Keeps the remaining lines in the order in which the log gives them, so a test can expect
        // an empty list or compare exact texts.
        for (const std::string& line : log.Texts(platform::engine::LogLevel::Error))
            if (line.find("#Traffic# ") == std::string::npos) out.push_back(line);
        return out;
    }
    bool Logged(const std::string& text) const
    {
        return log.Contains(text);
    }
};

} // namespace eco_test
