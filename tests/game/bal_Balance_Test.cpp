/*
 * Loads the shipped gamedata.json anew for each test and checks it as content: links between
 * records, value ranges, texts and pace. Many checks build an id from a district number and look
 * it up in the model, so they fail on a renamed record as well as on a missing one. Costs and
 * production come from GeneratorCalculator with a bonus service in its default state. The last
 * test plays the economy tick by tick on those calculators and puts bounds on the times at which
 * districts and the first prestige are reached.
 */
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorModel.h"
#include "game/globals/GlobalKeys.h"
#include "game/globals/GlobalsService.h"
#include "game/idle/IdleGeneratorDefaultService.h"
#include "game/models/BalanceCheck.h"
#include "meta/cards/CardIds.h"
#include "platform/engine/LogCapture.h"
#include "tests/game/bal_Support.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

using game::generators::GeneratorCalculator;
using game::generators::GeneratorModel;
using platform::engine::LogCapture;
using platform::engine::LogLevel;

namespace {

class ShippedBalance : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The capture has to exist before Apply runs, and its texts are kept in errorsAtLoad
        // because it ends with SetUp. A failed assert here also keeps the test body from running
        // on a model that did not load.
        LogCapture log;
        ASSERT_TRUE(loaded.Apply(bal_test::ReadContentFile("gamedata/gamedata.json")));
        errorsAtLoad = log.Texts(LogLevel::Error);
    }
    const game::FireStaticModel& Model() const { return *loaded.model; }
    // A key that the balance lacks reads as 0 here and raises no failure, so a range that includes
    // 0 says nothing about whether the key is present.
    double Global(std::string_view key) const { return game::GlobalsService(loaded.model).GetFloat(std::string(key)); }

    // The generators' own calculator for a record, with no bonus and no reduction.
    std::shared_ptr<GeneratorCalculator> Calculator(const std::string& id) const
    {
        // Each call makes a new GeneratorModel, so two calculators for one id have separate
        // levels.
        auto model = std::make_shared<GeneratorModel>(Model().FindGeneratorStaticModel(id));
        auto calculator = std::make_shared<GeneratorCalculator>(model);
        calculator->InjectDependencies(noBonus, noBonus);
        return calculator;
    }
    std::vector<std::string> IdsOfType(const std::string& type, int district) const
    {
        // Ids come back in the order of the generators map; the square test relies on this when it
        // matches an id's position to its number.
        std::vector<std::string> ids;
        for (const auto& [id, g] : Model().generators)
            if (g && g->type == type && g->districtNumber == district) ids.push_back(id);
        return ids;
    }
    int DistrictCount() const { return static_cast<int>(Model().districts.Count()); }

    bal_test::LoadedModel loaded;
    std::vector<std::string> errorsAtLoad;
    std::shared_ptr<game::idle::IdleGeneratorDefaultService> noBonus =
        std::make_shared<game::idle::IdleGeneratorDefaultService>();
};

TEST_F(ShippedBalance, LoadsThroughTheReaderAndTheCheckPassIsSilent)
{
    EXPECT_EQ(errorsAtLoad, std::vector<std::string>{});
    EXPECT_EQ(game::BalanceCheck::Problems(Model()), std::vector<std::string>{});
    // The framework's own part of the bundle is still there.
    EXPECT_TRUE(Model().GetPremiumResourceId().has_value());
}

TEST_F(ShippedBalance, DistrictsStartFreeAndRiseInPrice)
{
    ASSERT_GE(DistrictCount(), 3);
    // Starts below zero so that the first district, priced 0, passes the strictly greater check.
    // After that, two districts with equal prices fail.
    double previous = -1;
    for (int d = 1; d <= DistrictCount(); ++d) {
        SCOPED_TRACE(d);
        auto district = Model().FindDistrictStaticModel(fmt::format("DISTRICT_{:02}", d));
        ASSERT_TRUE(district);
        EXPECT_EQ(district->number, d);
        if (d == 1) {
            EXPECT_EQ(district->price, 0);
        }
        EXPECT_GT(district->price, previous);
        previous = district->price;
        ASSERT_FALSE(district->firesRequiredByLevel.empty());
        // Equal neighbours count as sorted, so two levels may need the same number of fires. The
        // cost list may be longer than this one but not shorter.
        EXPECT_TRUE(std::is_sorted(district->firesRequiredByLevel.begin(), district->firesRequiredByLevel.end()));
        EXPECT_GE(district->upgradeCost.size(), district->firesRequiredByLevel.size());
        EXPECT_TRUE(Model().FindDangerDataStaticModel(fmt::format("DANGERS_D{:02}", d)));
    }
}

TEST_F(ShippedBalance, EveryDistrictHasSquaresAStationAndVehicles)
{
    bool someOverride = false;
    for (int d = 1; d <= DistrictCount(); ++d) {
        SCOPED_TRACE(d);
        const auto squares = IdsOfType("Square", d);
        EXPECT_GE(squares.size(), 6u);
        EXPECT_LE(squares.size(), 8u);
        for (size_t s = 0; s < squares.size(); ++s) {
            auto g = Model().FindGeneratorStaticModel(squares[s]);
            // Ties the place in the list to the id: in district 2 the third square, s = 2, has to
            // be D02_S03. A gap in the numbers or a square out of order fails here.
            EXPECT_EQ(squares[s], fmt::format("D{:02}_S{:02}", d, s + 1));
            EXPECT_EQ(g->currencyId, "Money");
            ASSERT_FALSE(g->bonusLevels.empty());
            EXPECT_EQ(g->bonusLevels.front(), 1);
            EXPECT_EQ(g->bonusMultipliers.size(), g->bonusLevels.size());
            someOverride = someOverride || (!g->overrideCostLevels.empty() && !g->overrideCostValues.empty());
        }
        const std::string stationId = fmt::format("D{:02}_STATION", d);
        // The station is found by district number, then its links to the main generator, water
        // capacity and water generation are followed to generators of the matching type. The
        // asserts stop the test before a null record is dereferenced.
        auto station = Model().FindFireStation(d);
        ASSERT_TRUE(station);
        EXPECT_EQ(station->id, stationId);
        EXPECT_EQ(station->mainGenerator, stationId);
        ASSERT_TRUE(Model().FindGeneratorStaticModel(stationId));
        EXPECT_EQ(Model().FindGeneratorStaticModel(stationId)->type, "Station");
        ASSERT_TRUE(Model().FindGeneratorStaticModel(station->waterCapacity));
        EXPECT_EQ(Model().FindGeneratorStaticModel(station->waterCapacity)->type, "StationCapacity");
        ASSERT_TRUE(Model().FindGeneratorStaticModel(station->waterGeneration));
        EXPECT_EQ(Model().FindGeneratorStaticModel(station->waterGeneration)->type, "StationGeneration");
        for (const auto& [vehicle, research] : {std::pair{"TRUCK_01", "RESEARCH_TRUCK"}, {"TRUCK_02", "RESEARCH_TRUCK"},
                                                {"HELICOPTER_01", "RESEARCH_HELICOPTER"}}) {
            const std::string id = fmt::format("D{:02}_{}", d, vehicle);
            auto g = Model().FindGeneratorStaticModel(id);
            ASSERT_TRUE(g) << id;
            EXPECT_NE(std::find(station->vehicles.begin(), station->vehicles.end(), id), station->vehicles.end()) << id;
            // The two requirement lists run in parallel, so the offset of the research id is also
            // the place of its level: found second, it has offset 1 and the second level is read.
            // The assert rules out end() first, and at() throws, which fails the test, if the
            // level list is too short.
            auto at = std::find(g->requiredGeneratorsIds.begin(), g->requiredGeneratorsIds.end(), research);
            ASSERT_NE(at, g->requiredGeneratorsIds.end()) << id;
            EXPECT_EQ(g->requiredGeneratorsLevels.at(at - g->requiredGeneratorsIds.begin()), 1) << id;
        }
    }
    EXPECT_TRUE(someOverride);
}

TEST_F(ShippedBalance, ResearchesAndWorkshopUpgrades)
{
    for (const char* id : {"RESEARCH_TRUCK", "RESEARCH_HELICOPTER", "RESEARCH_CONDENSER", "RESEARCH_SPRINKLERS"}) {
        auto g = Model().FindGeneratorStaticModel(id);
        ASSERT_TRUE(g) << id;
        EXPECT_EQ(g->type, "Research");
        EXPECT_EQ(g->currencyId, "Tech");
        // Researches may have 0 or a negative number here, while the upgrades below must hold
        // exactly -1.
        EXPECT_LE(g->districtNumber, 0);
    }
    EXPECT_EQ(Model().FindGeneratorStaticModel("RESEARCH_TRUCK")->bonusType, "MaxLevel");
    EXPECT_EQ(Model().FindGeneratorStaticModel("RESEARCH_HELICOPTER")->bonusType, "MaxLevel");
    for (const char* id : {"UPGRADE_TRUCK_HOSE", "UPGRADE_TRUCK_TANK", "UPGRADE_TRUCK_PUMP", "UPGRADE_TRUCK_SPEED",
                           "UPGRADE_HELICOPTER_HOSE", "UPGRADE_HELICOPTER_TANK", "UPGRADE_HELICOPTER_PUMP",
                           "UPGRADE_HELICOPTER_SPEED", "UPGRADE_CONDENSER", "UPGRADE_SPRINKLERS"}) {
        auto g = Model().FindGeneratorStaticModel(id);
        ASSERT_TRUE(g) << id;
        EXPECT_EQ(g->type, "Upgrade");
        EXPECT_EQ(g->currencyId, "Parts");
        EXPECT_EQ(g->districtNumber, -1);
    }
}

// The first truck costs 1, the least price that is not levelled up by itself: the first tutorial has the
// player buy it.
TEST_F(ShippedBalance, OnlyTheStartingGeneratorsAreFreeAtLevelOne)
{
    const std::set<std::string> expected = {"RESEARCH_TRUCK", "UPGRADE_TRUCK_HOSE", "UPGRADE_TRUCK_TANK",
                                            "UPGRADE_TRUCK_PUMP", "UPGRADE_TRUCK_SPEED"};
    EXPECT_EQ(Calculator("D01_TRUCK_01")->GetCost(1), 1.0);
    std::set<std::string> free;
    // Walks all generators, so a new record whose first level costs less than 1 fails until it
    // joins the expected set. A cost of exactly 1 does not count as free, which keeps D01_TRUCK_01
    // out.
    for (const auto& id : Model().GeneratorIds())
        if (Calculator(id)->GetCost(1) < 1) free.insert(id);
    EXPECT_EQ(free, expected);
}

TEST_F(ShippedBalance, CardsBonusesManagersVipsAndPrestiges)
{
    for (std::string_view cardId : meta::CardIds::All) {
        auto card = Model().FindCardStaticModel(std::string(cardId));
        ASSERT_TRUE(card) << cardId;
        auto bonus = Model().FindBonusStaticModel(card->bonusId);
        ASSERT_TRUE(bonus) << cardId;
        ASSERT_FALSE(bonus->bonus.empty()) << cardId;
        for (float value : bonus->bonus) {
            EXPECT_GE(value, 0.f) << cardId;
            EXPECT_LT(value, 1.f) << cardId;
        }
    }
    std::set<std::string> managerTypes;
    for (const auto& [id, m] : Model().managers) managerTypes.insert(m->type);
    EXPECT_TRUE(managerTypes.contains("Profits") && managerTypes.contains("Parts") && managerTypes.contains("Offline"));
    for (const char* vip : {"MONEY_VIP", "WATER_VIP", "X2_VIP"}) EXPECT_TRUE(Model().Find(vip)) << vip;
    // Starting at 0 means that P01 must cost something; each level after it must cost strictly
    // more than the one before.
    double previous = 0;
    for (int level = 1; level <= 5; ++level) {
        auto prestige = Model().GetPrestigeStaticModel(fmt::format("P{:02}", level));
        ASSERT_TRUE(prestige) << level;
        EXPECT_GT(prestige->moneyCost, previous) << level;
        previous = prestige->moneyCost;
    }
}

TEST_F(ShippedBalance, GlobalsHoldEveryKeyInRange)
{
    // Presence is checked apart from the ranges because a missing key reads as 0, which would pass
    // both bounds on InitialFireDeposit.
    for (std::string_view key : game::GlobalKeys::All) EXPECT_TRUE(Model().FindGlobalBalanceEntry(std::string(key))) << key;
    EXPECT_LT(Global(game::GlobalKeys::WaterToFireRatio), 0);
    EXPECT_GE(Global(game::GlobalKeys::InitialFireDeposit), 0);
    EXPECT_LE(Global(game::GlobalKeys::InitialFireDeposit), 1);
    EXPECT_GT(Global(game::GlobalKeys::PrestigeBase), 0);
    EXPECT_GT(Global(game::GlobalKeys::TechForMultiplier), 0);
    EXPECT_GT(Global(game::GlobalKeys::InitialMoney), 0);
}

TEST_F(ShippedBalance, EveryTextTheBalanceNamesExists)
{
    // Returns by value, so the EN table is copied out before the temporary parsed document is
    // destroyed. Without an EN table the result is null, in which contains() finds nothing, so the
    // checks below fail.
    auto sheet = [](const char* name) {
        return nlohmann::json::parse(bal_test::ReadContentFile(std::string("localization/") + name + ".json"))["EN"];
    };
    const auto generators = sheet("GENERATORS");
    for (const auto& [id, g] : Model().generators)
        for (const char* suffix : {"_NAME", "_DESC", "_LOCKED_DESC"})
            EXPECT_TRUE(generators.contains("GE_" + g->localizationKey + suffix)) << id << suffix;
    for (const char* kind : {"VEHICLE", "RESEARCH", "UPGRADE", "STATION", "GENERIC"}) {
        const std::string key = fmt::format("GE_{}_REQUIRED", kind);
        ASSERT_TRUE(generators.contains(key)) << key;
        ASSERT_TRUE(generators.contains(key + "_LEVEL")) << key;
        EXPECT_NE(generators[key + "_LEVEL"].get<std::string>().find("{1}"), std::string::npos) << key;
    }
    EXPECT_TRUE(generators.contains("GE_SQUARE_NAME_FORMAT"));
    const auto districts = sheet("DISTRICTS");
    for (const auto& id : Model().DistrictsIds()) {
        EXPECT_TRUE(districts.contains(id + "_NAME")) << id;
        EXPECT_TRUE(districts.contains(id + "_DESC")) << id;
    }
    const auto ui = sheet("UI");
    for (const char* key : {"UI_CONNECTION_ERROR_TITLE", "UI_PURCHASE_ERROR_DESCRIPTION", "UI_WARNING_LIGHT"})
        EXPECT_TRUE(ui.contains(key)) << key;
}

// A greedy player on the shipped balance: income is paid every game minute but the hour's own one
// (15 real seconds per game hour), the next district is unlocked as soon as money covers it, and
// otherwise the cheapest affordable square level is bought.
TEST_F(ShippedBalance, DistrictsAndTheFirstPrestigeAreReachableInAFewHours)
{
    // One tick of the simulation is one game minute, 0.25 real seconds, so 240 ticks make a real
    // minute. The limit of 180 real minutes gives 180 * 60 / 0.25 = 43200 ticks.
    constexpr double kRealSecondsPerGameMinute = 15.0 / 60.0;
    constexpr int kMaxMinutes = 3 * 60;
    struct Square {
        int district;
        std::shared_ptr<GeneratorCalculator> calculator;
        // The calculator and the simulation share this model, so raising its level changes the
        // next price and production that the calculator gives.
        std::shared_ptr<GeneratorModel> model() const { return calculator->generatorModel(); }
    };
    std::vector<Square> squares;
    for (int d = 1; d <= DistrictCount(); ++d)
        for (const auto& id : IdsOfType("Square", d)) squares.push_back({d, Calculator(id)});
    std::vector<double> prices;
    for (int d = 1; d <= DistrictCount(); ++d)
        prices.push_back(Model().FindDistrictStaticModel(fmt::format("DISTRICT_{:02}", d))->price);

    const double baseIncome = Global(game::GlobalKeys::BaseIncome);
    const double firstPrestige = Model().GetPrestigeStaticModel("P01")->moneyCost;
    double money = Global(game::GlobalKeys::InitialMoney);
    // Counts money received and is not lowered by spending; the prestige is measured against this,
    // not against the cash in hand.
    double lifetime = money;
    int unlocked = 1;
    // Slots match district numbers. The -1 stays where no unlock took place during the run, as for
    // district 1, which is open from the start.
    std::vector<double> unlockMinutes(DistrictCount() + 1, -1);
    std::optional<double> prestigeMinute;

    // Goes over all squares, so the result is kept in perMinute and worked out again after a tick
    // with purchases, the one thing that changes it. Squares in locked districts or below level 1
    // add nothing.
    auto income = [&] {
        double total = baseIncome;
        for (const auto& s : squares)
            if (s.district <= unlocked && s.model()->level >= 1) total += s.calculator->GetProduction(s.model()->level);
        return total;
    };
    double perMinute = income();
    const long lastTick = static_cast<long>(kMaxMinutes * 60 / kRealSecondsPerGameMinute);
    for (long tick = 1; tick <= lastTick; ++tick) {
        const double minute = tick * kRealSecondsPerGameMinute / 60.0;
        if (tick % 60 != 0) {
            money += perMinute;
            lifetime += perMinute;
        }
        if (!prestigeMinute && lifetime >= firstPrestige) prestigeMinute = minute;
        bool bought = false;
        // Spends until nothing more is affordable in this tick. Each purchase starts the loop
        // again, so a district that can be paid for goes ahead of a square level and prices are
        // read afresh.
        for (;;) {
            // unlocked counts from 1 and prices from 0, so the count points at the next district:
            // with unlocked = 1, prices[1] is the price of DISTRICT_02.
            if (unlocked < DistrictCount() && money >= prices[unlocked]) {
                money -= prices[unlocked];
                ++unlocked;
                unlockMinutes[unlocked] = minute;
                bought = true;
                continue;
            }
            const Square* cheapest = nullptr;
            double cheapestPrice = 0;
            for (const auto& s : squares) {
                if (s.district > unlocked || s.model()->level >= s.model()->staticModel->maxLevel) continue;
                const double price = s.calculator->GetMultipleCost(1);
                // The strict comparison lets the earlier square win a tie, which keeps the run
                // repeatable.
                if (price <= money && (!cheapest || price < cheapestPrice)) {
                    cheapest = &s;
                    cheapestPrice = price;
                }
            }
            if (!cheapest) break;
            money -= cheapestPrice;
            cheapest->model()->level += 1;
            bought = true;
        }
        if (bought) perMinute = income();
        if (prestigeMinute && unlocked == DistrictCount()) break;
    }
    // Recorded ahead of the expectations so that the test report has the times even when a bound
    // below fails.
    RecordProperty("district2Minute", fmt::format("{:.1f}", unlockMinutes[2]));
    RecordProperty("lastDistrictMinute", fmt::format("{:.1f}", unlockMinutes[DistrictCount()]));
    RecordProperty("firstPrestigeMinute", fmt::format("{:.1f}", prestigeMinute.value_or(-1)));
    EXPECT_GE(unlockMinutes[2], 2.0);
    EXPECT_LE(unlockMinutes[2], 30.0);
    // Needed beside the upper bound, which the -1 of a district that was not unlocked would pass.
    EXPECT_GT(unlockMinutes[DistrictCount()], 0.0);
    EXPECT_LE(unlockMinutes[DistrictCount()], 120.0);
    ASSERT_TRUE(prestigeMinute.has_value());
    EXPECT_GE(*prestigeMinute, 30.0);
    EXPECT_LE(*prestigeMinute, 180.0);
}

} // namespace
