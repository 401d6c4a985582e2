/*
 * Spoils a sound balance bundle in one place at a time and checks what the balance pass says about
 * it. SoundBundle builds the JSON; a test changes it, turns it into text and applies it to a fresh
 * model, and the pass runs as part of that load and writes an Error line for the fault.
 * BalanceCheck::Problems lists the findings for a model already loaded. A fault is reported but
 * neither stops the load nor alters the data. LogCapture has to be created before the load, since
 * the lines are written during it.
 */
#include "game/globals/GlobalKeys.h"
#include "game/models/BalanceCheck.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/LogCapture.h"
#include "tests/game/bal_Support.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>

using bal_test::LoadedModel;
using nlohmann::ordered_json;
using platform::engine::LogCapture;
using platform::engine::LogLevel;

namespace {

// A small balance that passes every check.
ordered_json SoundBundle()
{
    // The records lean on each other: G2 requires G1, the group QG lists Q1, the card names B1,
    // and the district finds its danger table by number. Removing or renaming one can therefore
    // bring a second problem, which the tests for exactly one would reject.
    ordered_json gd;
    gd["generators"]["G1"] = {{"id", "G1"}, {"maxLevel", 5}, {"buildCost", 10}};
    gd["generators"]["G2"] = {{"id", "G2"}, {"requiredGeneratorsIds", {"G1"}}, {"requiredGeneratorsLevels", {1}}};
    gd["districts"]["DISTRICT_01"] = {{"id", "DISTRICT_01"}, {"number", 1}, {"firesRequiredByLevel", {0, 10}}};
    // This bonus has to stay at or below 0 through its levels: level 1 gives -0.2 and level 5
    // gives -0.2 + 4 * -0.05 = -0.4.
    gd["generators"]["UPGRADE_SPRINKLERS"] = {{"id", "UPGRADE_SPRINKLERS"}, {"maxLevel", 5}, {"baseBonus", -0.2},
                                              {"bonusPerLevel", -0.05}};
    // The two thresholds set the length for the thirteen lists below, one value for each row. The
    // lists of times also have to be positive, which 1 and 2 satisfy.
    gd["dangers"]["DANGERS_D01"] = {{"id", "DANGERS_D01"}, {"buildingsCount", {0, 5}}};
    for (const char* list : {"minFireAmount", "maxFireAmount", "minDisasterFireMultiplier", "maxDisasterFireMultiplier",
                             "minPartsPerDisaster", "maxPartsPerDisaster", "minTimeBetweenFires", "maxTimeBetweenFires",
                             "minTimeBetweenDisasters", "maxTimeBetweenDisasters", "maxFiresOnDistrict", "decoPeople",
                             "decoCars"})
        gd["dangers"]["DANGERS_D01"][list] = {1, 2};
    gd["fireStations"]["D01_STATION"] = {{"id", "D01_STATION"}, {"districtNumber", 1}};
    // The card has two levels, two fragment counts and a first count of 1, so that the first
    // fragment gives level 1. Its bonusId must name a record in bonuses.
    gd["cards"]["MONEY_PRINTER"] = {{"id", "MONEY_PRINTER"}, {"bonusId", "B1"}, {"maxLevel", 2}, {"fragmentsToLevelUp", {1, 4}}};
    gd["bonuses"]["B1"] = {{"id", "B1"}, {"maxLevel", 2}, {"bonus", {0, 0.1}}};
    gd["managers"]["M1"] = {{"id", "M1"}, {"type", "Profits"}, {"value", 0.1}};
    gd["vips"]["MONEY_VIP"] = {{"id", "MONEY_VIP"}, {"initialDelay", 90}, {"delay", {240}}, {"rewardDuration", {60}}};
    // Going through GlobalKeys::All gives a key added there a value here without further work. The
    // water ratio is set afterwards because the loop's 1 would be a fault: it must be negative.
    for (std::string_view key : game::GlobalKeys::All) gd["globals"][std::string(key)] = {{"floatValue", 1}};
    gd["globals"]["WATER_TO_FIRE_RATIO"]["floatValue"] = -1;
    gd["prestiges"]["P01"] = {{"id", "P01"}, {"moneyCost", 1000}};
    gd["quests"]["Q1"] = {{"id", "Q1"}, {"goal_check", {"CHECK_STATISTIC"}}, {"goal_context", {"GLOBAL"}},
                          {"goal_parameter", {"FIRES_EXTINGUISED"}}, {"goal_value", {20}}, {"reward_resource", {"money"}},
                          {"reward_amount", {500}}};
    gd["questGroups"]["QG"] = {{"id", "QG"}, {"quests", {"Q1"}}};
    gd["spins"]["PACK"] = {{"id", "PACK"},      {"active", true},        {"start_date", 1577836800},
                           {"end_date", 4102444800}, {"resource", "gems"}, {"amount", 20},
                           {"gacha", "BASIC_GACHA"}, {"amountByRarity", {8, 2, 0, 0}}};
    return ordered_json{{"gameData", gd}};
}

TEST(BalanceCheckPass, ASoundBalanceIsSilent)
{
    LogCapture log;
    LoadedModel loaded;
    ASSERT_TRUE(loaded.Apply(SoundBundle().dump()));
    EXPECT_TRUE(game::BalanceCheck::Problems(*loaded.model).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(BalanceCheckPass, EachFaultIsLoggedOnceAfterTheBundleIsAppliedAndNothingChanges)
{
    struct Case {
        const char* name;
        std::function<void(ordered_json&)> spoil;
        const char* line;
        std::function<bool(const game::FireStaticModel&)> kept; // the faulty data is still there as read
    };
    // Expected numbers come from the spoiled bundle. Sprinklers with -0.2 at level 1 and 0.1 more
    // per level reach -0.2 + 4 * 0.1 = 0.2 at level 5, and that top value is the one reported,
    // though level 4 is already at 0.1. With a base of 0.05 and -0.05 per level the highest is
    // level 1. Equal thresholds, as in 0, 20, 20, count as not ascending, and a water ratio of 0
    // counts as not negative.
    const std::vector<Case> cases = {
        {"missing global", [](ordered_json& gd) { gd["globals"].erase("TAP_BASE_FILL"); },
         "#Balance# The balance value TAP_BASE_FILL is missing.",
         [](const game::FireStaticModel& m) { return !m.globals.Contains("TAP_BASE_FILL"); }},
        {"empty VIP delays", [](ordered_json& gd) { gd["vips"]["MONEY_VIP"]["delay"] = ordered_json::array(); },
         "#Balance# The VIP MONEY_VIP has no delay values; it comes every initialDelay.",
         [](const game::FireStaticModel& m) { return m.Find("MONEY_VIP")->delay.empty(); }},
        {"empty bonus list", [](ordered_json& gd) { gd["bonuses"]["B1"]["bonus"] = ordered_json::array(); },
         "#Balance# The bonus B1 has no values; it reads -1 at every level.",
         [](const game::FireStaticModel& m) { return m.FindBonusStaticModel("B1")->bonus.empty(); }},
        {"id is not its key", [](ordered_json& gd) { gd["districts"]["DISTRICT_01"]["id"] = "DISTRICT_1"; },
         "#Balance# The districts entry DISTRICT_01 has the id \"DISTRICT_1\".",
         [](const game::FireStaticModel& m) { return m.FindDistrictStaticModel("DISTRICT_01")->id == "DISTRICT_1"; }},
        {"unknown requirement", [](ordered_json& gd) { gd["generators"]["G2"]["requiredGeneratorsIds"] = {"GHOST"}; },
         "#Balance# The generator G2 requires the unknown generator GHOST.",
         [](const game::FireStaticModel& m) { return m.FindGeneratorStaticModel("G2")->requiredGeneratorsIds[0] == "GHOST"; }},
        {"short danger list", [](ordered_json& gd) { gd["dangers"]["DANGERS_D01"]["decoCars"] = {3}; },
         "#Balance# The danger table DANGERS_D01 has 1 entries in decoCars but 2 thresholds in buildingsCount.",
         [](const game::FireStaticModel& m) { return m.FindDangerDataStaticModel("DANGERS_D01")->decoCars.size() == 1; }},
        {"sprinklers feeding fires", [](ordered_json& gd) { gd["generators"]["UPGRADE_SPRINKLERS"]["bonusPerLevel"] = 0.1; },
         "#Balance# The generator UPGRADE_SPRINKLERS gives a fire 0.2 per second at level 5; it must not be above 0.",
         [](const game::FireStaticModel& m) { return m.FindGeneratorStaticModel("UPGRADE_SPRINKLERS")->bonusPerLevel > 0; }},
        {"sprinklers positive from the start", [](ordered_json& gd) { gd["generators"]["UPGRADE_SPRINKLERS"]["baseBonus"] = 0.05; },
         "#Balance# The generator UPGRADE_SPRINKLERS gives a fire 0.05 per second at level 1; it must not be above 0.",
         [](const game::FireStaticModel& m) { return m.FindGeneratorStaticModel("UPGRADE_SPRINKLERS")->baseBonus > 0; }},
        {"one fire threshold", [](ordered_json& gd) { gd["districts"]["DISTRICT_01"]["firesRequiredByLevel"] = {5}; },
         "#Balance# The district DISTRICT_01 has 1 entries in firesRequiredByLevel; it needs at least 2.",
         [](const game::FireStaticModel& m) { return m.FindDistrictStaticModel("DISTRICT_01")->firesRequiredByLevel.size() == 1; }},
        {"fire thresholds not ascending", [](ordered_json& gd) { gd["districts"]["DISTRICT_01"]["firesRequiredByLevel"] = {0, 20, 20}; },
         "#Balance# The district DISTRICT_01 has firesRequiredByLevel not ascending.",
         [](const game::FireStaticModel& m) { return m.FindDistrictStaticModel("DISTRICT_01")->firesRequiredByLevel.size() == 3; }},
        {"quest goal arrays out of step", [](ordered_json& gd) { gd["quests"]["Q1"]["goal_value"] = {20, 30}; },
         "#Balance# The quest Q1 has goal arrays of different lengths (1 checks, 1 contexts, 1 parameters, 2 values).",
         [](const game::FireStaticModel& m) { return m.quests.Get("Q1")->goal_value.size() == 2; }},
        {"quest checker unbound", [](ordered_json& gd) { gd["quests"]["Q1"]["goal_check"] = {"CHECK_ELO"}; },
         "#Balance# The quest Q1 uses the unbound goal checker CHECK_ELO.",
         [](const game::FireStaticModel& m) { return m.quests.Get("Q1")->goal_check[0] == "CHECK_ELO"; }},
        {"quest reward unknown", [](ordered_json& gd) { gd["quests"]["Q1"]["reward_resource"] = {"gold"}; },
         "#Balance# The quest Q1 rewards the unknown resource gold.",
         [](const game::FireStaticModel& m) { return m.quests.Get("Q1")->reward_resource[0] == "gold"; }},
        {"quest group lists a missing quest", [](ordered_json& gd) { gd["questGroups"]["QG"]["quests"] = {"Q1", "GHOST"}; },
         "#Balance# The quest group QG lists the missing quest GHOST.",
         [](const game::FireStaticModel& m) { return m.questGroups.Get("QG")->quests.size() == 2; }},
        {"card table with a zero", [](ordered_json& gd) { gd["cards"]["MONEY_PRINTER"]["fragmentsToLevelUp"] = {1, 0}; },
         "#Balance# The card MONEY_PRINTER has an empty or non-positive fragment table; it stops levelling there.",
         [](const game::FireStaticModel& m) { return m.FindCardStaticModel("MONEY_PRINTER")->fragmentsToLevelUp[1] == 0; }},
        {"card table shorter than its levels", [](ordered_json& gd) { gd["cards"]["MONEY_PRINTER"]["maxLevel"] = 3; },
         "#Balance# The card MONEY_PRINTER lists 2 fragment counts for 3 levels.",
         [](const game::FireStaticModel& m) { return m.FindCardStaticModel("MONEY_PRINTER")->maxLevel == 3; }},
        {"card table not starting at 1", [](ordered_json& gd) { gd["cards"]["MONEY_PRINTER"]["fragmentsToLevelUp"] = {2, 4}; },
         "#Balance# The card MONEY_PRINTER needs 2 fragments for level 1; its first fragment should give it.",
         [](const game::FireStaticModel& m) { return m.FindCardStaticModel("MONEY_PRINTER")->fragmentsToLevelUp[0] == 2; }},
        {"card bonus without a record", [](ordered_json& gd) { gd["cards"]["MONEY_PRINTER"]["bonusId"] = "GHOST"; },
         "#Balance# The card MONEY_PRINTER names the bonus GHOST, which has no record.",
         [](const game::FireStaticModel& m) { return m.FindCardStaticModel("MONEY_PRINTER")->bonusId == "GHOST"; }},
        {"water ratio not negative", [](ordered_json& gd) { gd["globals"]["WATER_TO_FIRE_RATIO"]["floatValue"] = 0; },
         "#Balance# The balance value WATER_TO_FIRE_RATIO must be negative, it is 0.",
         [](const game::FireStaticModel& m) { return m.FindGlobalBalanceEntry("WATER_TO_FIRE_RATIO")->floatValue == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew in each round, as are the log and the model, so that faults and lines do not
        // pile up from case to case.
        ordered_json bundle = SoundBundle();
        c.spoil(bundle["gameData"]);
        LogCapture log;
        LoadedModel loaded;
        // Apply has to succeed in spite of the fault. Being an ASSERT, a failure here ends the
        // whole test and the later cases do not run.
        ASSERT_TRUE(loaded.Apply(bundle.dump()));
        // Comparing the whole list of Error lines catches more than a search would: a second line,
        // a repeated one or a different wording all fail.
        EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{c.line});
        EXPECT_TRUE(c.kept(*loaded.model));
    }
}

// Covers another way for a bundle to get into a model: the first model applies it and leaves it in
// the preferences, the second takes it from there without being given the text, and the same check
// has to run.
TEST(BalanceCheckPass, ABundleTakenFromTheCacheIsCheckedToo)
{
    ordered_json bundle = SoundBundle();
    bundle["gameData"]["globals"].erase("BASE_INCOME");
    const std::string text = bundle.dump();
    LoadedModel first;
    auto prefs = std::make_shared<platform::engine::Preferences>(first.folder.path.string());
    // Set before Apply, because that call is what leaves the bundle in the preferences for the
    // second model.
    first.model->SetPreferences(prefs);
    ASSERT_TRUE(first.Apply(text));
    // The next start finds the bundle in the same preferences.
    auto model = std::make_shared<game::FireStaticModel>();
    model->SetServices(std::make_shared<kernel::JsonSystem>(nullptr), nullptr, nullptr);
    model->SetPreferences(prefs);
    bal_test::BundleReply reply{model};
    // Starts only after the first model has loaded. That load reports the same missing value, and
    // capturing it too would give two lines where one is expected.
    LogCapture log;
    ASSERT_TRUE(model->UseBundleInCache(server::gamedata::JsonTarget::Of(reply), "bundle", platform::crypto::Md5Hex(text)));
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"#Balance# The balance value BASE_INCOME is missing."});
}

TEST(BalanceCheckPass, ABundleThatCannotBeReadIsNotChecked)
{
    LogCapture log;
    LoadedModel loaded;
    EXPECT_FALSE(loaded.Apply(R"({"gameData":{"globals":[1,2]}})"));
    // Other Error lines are allowed; none may carry the mark of the balance check.
    for (const auto& line : log.Texts(LogLevel::Error)) EXPECT_EQ(line.find("#Balance#"), std::string::npos) << line;
}

} // namespace

namespace {

// The danger tables and prestige records, whose faults would leave a district without fires or price a
// prestige out of order.
TEST(BalanceCheckPass, DangerTablesAndPrestigeRecordsAreCheckedToo)
{
    struct Case {
        const char* name;
        std::function<void(ordered_json&)> spoil;
        const char* line;
    };
    // Rows count from 0: in {1, 0} the faulty time is at row 1, in {-5, 2} at row 0. Prestige
    // records are compared with the one before: P03 straight after P01 means P02 is skipped, and
    // P02 at 1000 fails because its price must be above the 1000 of P01, not equal to it. Each
    // added record still has its key as id, or the id check would report it as well.
    const std::vector<Case> cases = {
        {"a district with no table at or below it",
         [](ordered_json& gd) {
             // The copy has to be taken before DANGERS_D01 is erased, and its id changed with its
             // key, or the id check would add a second problem. What remains is a table for number
             // 2 and a district of number 1, so nothing lies at or below it.
             gd["dangers"]["DANGERS_D02"] = gd["dangers"]["DANGERS_D01"];
             gd["dangers"]["DANGERS_D02"]["id"] = "DANGERS_D02";
             gd["dangers"].erase("DANGERS_D01");
         },
         "#Balance# The district DISTRICT_01 has no danger table at or below its number 1."},
        {"a table without thresholds",
         [](ordered_json& gd) {
             // Every list is emptied, not just buildingsCount. A list of another length than
             // buildingsCount is a problem of its own, so emptying that one alone could bring more
             // than the single problem expected. The id is a string and is left alone.
             for (auto& [key, list] : gd["dangers"]["DANGERS_D01"].items())
                 if (list.is_array()) list = ordered_json::array();
         },
         "#Balance# The danger table DANGERS_D01 has no thresholds in buildingsCount."},
        {"a fire countdown of 0", [](ordered_json& gd) { gd["dangers"]["DANGERS_D01"]["minTimeBetweenFires"] = {1, 0}; },
         "#Balance# The danger table DANGERS_D01 has the time 0 at row 1 of minTimeBetweenFires; a countdown must be positive."},
        {"a negative disaster countdown", [](ordered_json& gd) { gd["dangers"]["DANGERS_D01"]["maxTimeBetweenDisasters"] = {-5, 2}; },
         "#Balance# The danger table DANGERS_D01 has the time -5 at row 0 of maxTimeBetweenDisasters; a countdown must be positive."},
        {"a prestige level skipped", [](ordered_json& gd) { gd["prestiges"]["P03"] = {{"id", "P03"}, {"moneyCost", 5000}}; },
         "#Balance# The prestige levels skip P02: the next record is P03."},
        {"a prestige price not rising", [](ordered_json& gd) { gd["prestiges"]["P02"] = {{"id", "P02"}, {"moneyCost", 1000}}; },
         "#Balance# The prestige P02 costs 1000, not more than the 1000 of P01."},
        {"a spin without dates", [](ordered_json& gd) { gd["spins"]["PACK"].erase("end_date"); },
         "#Balance# The spin PACK has no dates between which it can be launched."},
        {"a free spin", [](ordered_json& gd) { gd["spins"]["PACK"]["amount"] = 0; },
         "#Balance# The spin PACK costs 0; a spin must cost something."},
        {"a spin without fragments", [](ordered_json& gd) { gd["spins"]["PACK"]["amountByRarity"] = ordered_json::array(); },
         "#Balance# The spin PACK gives no fragments by tier."},
        {"a prestige record of another name", [](ordered_json& gd) { gd["prestiges"]["PX"] = {{"id", "PX"}, {"moneyCost", 5000}}; },
         "#Balance# The prestige record PX is not named P and its level."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ordered_json bundle = SoundBundle();
        c.spoil(bundle["gameData"]);
        LogCapture log;
        LoadedModel loaded;
        ASSERT_TRUE(loaded.Apply(bundle.dump()));
        // Asks the loaded model again in order to count the findings: there must be exactly one,
        // and all of them are printed if not. The log is then searched for the wording.
        const auto problems = game::BalanceCheck::Problems(*loaded.model);
        EXPECT_EQ(problems.size(), 1u) << fmt::format("{}", fmt::join(problems, "\n"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.line)) << fmt::format("{}", fmt::join(log.Texts(), "\n"));
    }
}

} // namespace
