// The game's save model: its text, the conversion of a save from before versions, and reading a save
// part by part.

#include "game/globals/IGlobalsService.h"
#include "game/save/GamePersistentModel.h"
#include "game/save/SaveExtensions.h"
#include "kernel/json/JsonSystem.h"
#include "kernel/save/GameSaveSerializerService.h"
#include "kernel/save/ISaveService.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using game::GamePersistentModel;

// Holds one model that the test fills and the conversion then changes in place. Loading and saving
// do nothing, so the test reads the result straight from that object.
struct HeldSave final : kernel::ISaveService {
    std::shared_ptr<GamePersistentModel> model = std::make_shared<GamePersistentModel>();
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    void Save(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    void ForceSaveInRemote(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    std::shared_ptr<kernel::GamePersistentModelBase> PersistentModelBase() const override { return model; }
};

struct Balance final : game::IGlobalsService {
    std::map<std::string, double> values;
    // A key that is not in the map reads as 0.0, so a misspelt one silently drops its share from a
    // conversion.
    double GetFloat(const std::string& key) const override
    {
        auto it = values.find(key);
        return it == values.end() ? 0.0 : it->second;
    }
    std::optional<std::string> GetString(const std::string&) const override { return std::nullopt; }
};

// Builds a new serializer on each call, so the tests share no state through it.
kernel::GameSaveSerializerService<GamePersistentModel> Serializer()
{
    return kernel::GameSaveSerializerService<GamePersistentModel>(std::make_shared<kernel::JsonSystem>(nullptr));
}

// Compares the whole text, so a part that is added, renamed or moved shows up here. It also pins
// the small forms: doubles as 0.0, integers as 0, an unset version as null, and empty maps and
// lists written out instead of left away.
TEST(SaveModel, ANewModelWritesEveryPartEmptyInTheTablesOrder)
{
    // The three currencies differ only in name and type, so they share this tail, which also
    // closes each currency's object.
    const std::string currency = R"("amount":0.0,"amountPending":0.0,"accumulatedAmount":0.0,"lifetimeAmount":0.0})";
    const std::string expected =
        R"({"timestamp":0,"gameVersion":null,"currenciesPersistentModel":{"money":{"currencyType":"Money",)" + currency +
        R"(,"parts":{"currencyType":"Parts",)" + currency + R"(,"tech":{"currencyType":"Tech",)" + currency +
        R"(},"generators":{},"districts":{},"fireStations":{},"buildings":{},)"
        R"("prestige":{"level":0,"previousPrestigeLifetimeAmount":0.0},)"
        R"("statistics":{"intValues":{},"doubleValues":{},"floatValues":{}},"videoProfits":{"remainingTime":0.0},)"
        R"("dangers":{"disasters":{"affectedBuildings":{}}},"tutorial":{"tutorialsSteps":{},"completedTutorials":[]},)"
        R"("managers":{"unlockedManagers":[]}})";
    EXPECT_EQ(Serializer().Serialize(GamePersistentModel()), expected);
}

struct ConversionCase {
    const char* name;
    double money, tech;
    // Position gives the key: the first value is for D01, the second for D02. Only a second
    // district that is unlocked earns money.
    std::vector<bool> districts;
    std::vector<int> levels;
    int prestige;
    double perTech, fixed;
    double expected;
};

class SaveConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(SaveConversion, TurnsTheHeldSaveIntoMoneyAndEmptiesTheRest)
{
    const auto& c = GetParam();
    HeldSave save;
    auto& m = *save.model;
    m.timestamp = 123456;
    m.currenciesPersistentModel.money.amount = c.money;
    m.currenciesPersistentModel.tech.amount = c.tech;
    // Parts are worth nothing in the conversion. The 9 is there to show that it is cleared and not
    // counted.
    m.currenciesPersistentModel.parts.amount = 9;
    // The index is appended to "D0", so the keys keep two digits for up to nine districts.
    for (size_t i = 0; i < c.districts.size(); ++i) m.districts["D0" + std::to_string(i + 1)].isUnlocked = c.districts[i];
    for (size_t i = 0; i < c.levels.size(); ++i) m.generators["G" + std::to_string(i)].level = c.levels[i];
    m.prestige.level = c.prestige;
    // This entry and the ones after it add no money. They give the conversion something to empty
    // in each of these parts.
    m.fireStations["D01_STATION"].hasCaptain = true;
    m.buildings["D01_B01"].moneyToCollect = 5;
    m.statistics.intValues["X"] = 1;
    m.managers.unlockedManagers = {"M1"};
    Balance balance;
    balance.values = {{"MPV_MONEY_PER_TECH_POINT", c.perTech}, {"MPV_MONEY_PER_DISTRICT2_UNLOCKED", 500},
                      {"MPV_MONEY_PER_GENERATOR_LEVEL", 100}, {"MPV_MONEY_FIXED", c.fixed}};

    // For the case Written: 1000 money + 10 x 50 for tech + 500 for the second district + (3 + 2)
    // x 100 for generator levels = 2500, times prestige 2 = 5000, plus the fixed 20000 = 25000.
    const double money = game::SaveExtensions::MVPSaveConversion(save, balance);
    EXPECT_DOUBLE_EQ(money, c.expected);
    // The returned sum and the money in the model must agree, since the conversion writes its
    // result back into the held save.
    EXPECT_DOUBLE_EQ(m.currenciesPersistentModel.money.amount, c.expected);
    // The conversion also gives the save a version, in place of the unset one it started with.
    EXPECT_EQ(m.gameVersion, std::optional<std::string>("MPV"));
    EXPECT_EQ(m.currenciesPersistentModel.parts.amount, 0);
    EXPECT_EQ(m.currenciesPersistentModel.tech.amount, 0);
    EXPECT_TRUE(m.districts.empty() && m.generators.empty() && m.fireStations.empty() && m.buildings.empty());
    EXPECT_TRUE(m.statistics.intValues.empty() && m.managers.unlockedManagers.empty());
    EXPECT_EQ(m.prestige.level, 0);
    EXPECT_EQ(m.timestamp, 123456) << "the conversion keeps the timestamp, so the time away is still simulated";
}

// A locked second district and a missing one both lose the 500 before prestige doubles it, hence
// 24000. Prestige 0 wipes out all but the fixed sum. The names become test names, so they must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveConversion,
    ::testing::Values(ConversionCase{"Written", 1000, 10, {true, true}, {3, 2}, 2, 50, 20000, 25000},
                      ConversionCase{"OneDistrictLocked", 1000, 10, {true, false}, {3, 2}, 2, 50, 20000, 24000},
                      ConversionCase{"ASingleDistrict", 1000, 10, {true}, {3, 2}, 2, 50, 20000, 24000},
                      ConversionCase{"PrestigeZero", 1000, 10, {true, true}, {3, 2}, 0, 50, 20000, 20000},
                      // The rate is narrowed to 32 bits before use: 0.1f is 0.100000001490116...
                      ConversionCase{"NarrowedRate", 1000, 10, {}, {}, 1, 0.1, 0, 1001.0000000149012}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- reading part by part ----

struct ReadCase {
    // More than a label: the test compares it with "BadEntry" and "BadMap" to know what should be
    // missing, so renaming those rows changes what is checked.
    const char* name;
    std::string text;
    bool complete;
    std::vector<std::string> droppedPaths;
};

class SaveRead : public ::testing::TestWithParam<ReadCase> {
protected:
    // Each case gets its own capture, so a warning from one cannot satisfy another.
    platform::engine::LogCapture log;
};

// Defined above the cases because they build their damaged texts from it. Each case breaks one
// spot, so whatever else is lost was lost wrongly.
const std::string kGood =
    R"({"timestamp":1000,"gameVersion":"0.1.0","currenciesPersistentModel":{"money":{"currencyType":"Money","amount":120.5}},)"
    R"("generators":{"D01_S01":{"id":"D01_S01","staticId":"D01_S01","level":3},"D01_TRUCK_01":{"id":"D01_TRUCK_01","level":2}},)"
    R"("districts":{"D01":{"level":1,"isUnlocked":true}},"statistics":{"intValues":{"A":4}},"videoProfits":{"remainingTime":100.0}})";

// Works on a copy and changes only the first match. The searched text must occur: otherwise find
// gives npos and replace throws std::out_of_range.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST_P(SaveRead, OnlyThePartOrEntryThatDoesNotFitIsLeftOut)
{
    const auto& c = GetParam();
    auto read = Serializer().Deserialize(c.text);
    ASSERT_EQ(read.complete, c.complete) << read.error;
    std::vector<std::string> paths;
    for (const auto& d : read.dropped) paths.push_back(d.path);
    // Compared before the early return, so a read that fails as a whole must also report no
    // dropped parts.
    EXPECT_EQ(paths, c.droppedPaths);
    if (!c.complete) return;
    const auto& m = *read.model;
    EXPECT_EQ(m.timestamp, 1000);
    for (const auto& path : c.droppedPaths)
        EXPECT_TRUE(log.Contains("#Save# Save part " + path + " could not be read: ")) << path;
    // What did fit is all there.
    const bool moneyDropped = c.droppedPaths.size() && c.droppedPaths[0] == "currenciesPersistentModel.money.amount";
    // A bad amount costs only that field, which falls back to 0.0.
    EXPECT_DOUBLE_EQ(m.currenciesPersistentModel.money.amount, moneyDropped ? 0.0 : 120.5);
    EXPECT_EQ(m.statistics.intValues.at("A"), 4);
    EXPECT_FLOAT_EQ(m.videoProfits.remainingTime, 100.0f);
    // The reported path ends at the level field, but the entire generator entry is left out, while
    // its neighbour in the same map stays.
    EXPECT_EQ(m.generators.contains("D01_S01"), c.name != std::string("BadEntry"));
    EXPECT_TRUE(m.generators.contains("D01_TRUCK_01"));
    // With a list where the map belongs there are no entries to save, so all districts go.
    EXPECT_EQ(m.districts.contains("D01"), c.name != std::string("BadMap"));
}

// A bad timestamp fails the whole read, unlike a bad part, and so does text that is cut short or
// is not JSON. An unknown key is reported as dropped, and the known parts around it are still
// read.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveRead,
    ::testing::Values(
        ReadCase{"Whole", kGood, true, {}},
        ReadCase{"BadEntry", Replace(kGood, R"("level":3)", R"("level":"three")"), true, {"generators.D01_S01.level"}},
        ReadCase{"BadMap", Replace(kGood, R"({"D01":{"level":1,"isUnlocked":true}})", "[1,2]"), true, {"districts"}},
        ReadCase{"BadPart", Replace(kGood, "120.5", "\"lots\""), true, {"currenciesPersistentModel.money.amount"}},
        ReadCase{"UnknownKey", Replace(kGood, R"("timestamp":1000,)", R"("timestamp":1000,"weather":{"rain":true},)"),
                 true, {"weather"}},
        ReadCase{"BadTimestamp", Replace(kGood, "1000", "\"noon\""), false, {}},
        ReadCase{"Truncated", kGood.substr(0, kGood.size() - 40), false, {}},
        ReadCase{"NotJson", "this is not a save", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A part that is absent differs from one that cannot be read: it is not listed in dropped and does
// not make the read incomplete.
TEST(SaveReadOlderModel, MissingPartsStartEmptyWithOneWarning)
{
    platform::engine::LogCapture log;
    auto read = Serializer().Deserialize(R"({"timestamp":1000,"gameVersion":"0.1.0","statistics":{"intValues":{"A":4}}})");
    ASSERT_TRUE(read.complete);
    EXPECT_TRUE(read.dropped.empty());
    EXPECT_EQ(read.model->statistics.intValues.at("A"), 4);
    EXPECT_TRUE(read.model->generators.empty() && read.model->fireStations.empty());
    // One message names all the absent parts together, in the order in which the model writes
    // them, so a changed order or a new part changes this text.
    EXPECT_TRUE(log.Contains("#Save# The save has no currenciesPersistentModel, generators, districts, fireStations, "
                             "buildings, prestige, videoProfits, dangers, tutorial, managers; they start empty."));
}

} // namespace
