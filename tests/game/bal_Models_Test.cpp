/*
 * Checks how a game data bundle fills FireStaticModel and what its lookups return, using a small
 * bundle made for the purpose. The fixture loads that bundle anew for each test with a log capture
 * already running, so a test can also show that lookups write nothing. Tests on an unloaded model,
 * on statistic keys and on the player's own model stand beside it without the fixture. The last
 * test puts the model in a parent container and the globals service in a child, and checks that
 * the service reads the parent's model.
 */
#include "tests/game/bal_Support.h"

#include "game/globals/GlobalsGameInstaller.h"
#include "game/globals/GlobalsService.h"
#include "platform/di/Container.h"
#include "game/models/FireDynamicModel.h"
#include "game/models/StatisticConstants.h"
#include "kernel/json/JsonSystem.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

using bal_test::LoadedModel;
using game::FireStaticModel;

namespace {

// One record in every map, keys deliberately out of alphabetical order so that map order shows.
const std::string kBundle = R"({"gameData":{
  "resources":{"gems":{"id":"gems","premium":true,"initial":5}},
  "generators":{"Z_GEN":{"id":"Z_GEN","maxLevel":5,"currencyId":"Money","type":"Square","districtNumber":1},
                "A_GEN":{"id":"A_GEN","maxLevel":3,"currencyId":"Tech","type":"Research"}},
  "districts":{"DISTRICT_02":{"id":"DISTRICT_02","number":2,"price":100,"firesRequiredByLevel":[5,9],"upgradeCost":[10,20]},
               "DISTRICT_01":{"id":"DISTRICT_01","number":1}},
  "dangers":{"DANGERS_D01":{"id":"DANGERS_D01","buildingsCount":[0,5],"minFireAmount":[1.5,2]}},
  "fireStations":{"SOMETHING_ELSE":{"id":"D03_STATION","districtNumber":3,"vehicles":["D03_TRUCK_01"]},
                  "D03_STATION":{"id":"D03_STATION_OLD","districtNumber":3},
                  "D12_STATION":{"id":"D12_STATION","districtNumber":12},
                  "D100_STATION":{"id":"D100_STATION","districtNumber":100}},
  "cards":{"MONEY_PRINTER":{"id":"MONEY_PRINTER","bonusId":"BONUS_MONEY_PRINTER","maxLevel":5}},
  "bonuses":{"BONUS_MONEY_PRINTER":{"id":"BONUS_MONEY_PRINTER","maxLevel":2,"bonus":[0,0.05],"type":"Percent",
             "icon":"printer","isNegative":true}},
  "managers":{"M2":{"id":"M2","type":"Profits","value":0.25},"M1":{"id":"M1","type":"Offline","value":1.5}},
  "vips":{"X2_VIP":{"id":"X2_VIP","initialDelay":150,"delay":[300,600],"rewardDuration":[45,90]},"MONEY_VIP":{"id":"MONEY_VIP","initialDelay":90}},
  "globals":{"BASE_INCOME":{"floatValue":1.5},"NAMED":{"floatValue":2,"stringValue":"text"}},
  "prestiges":{"P02":{"id":"P02","moneyCost":4000},"P01":{"id":"P01","moneyCost":1000}}
}})";

class BalanceModelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(loaded.Apply(kBundle)); }
    FireStaticModel& Model() { return *loaded.model; }

    platform::engine::LogCapture log;
    LoadedModel loaded;
};

using Ids = std::vector<std::string>;

TEST_F(BalanceModelTest, BundleFillsEveryMapInTheBundlesKeyOrder)
{
    // Z_GEN stands before A_GEN in the bundle, so a map that sorted its keys would return them the
    // other way round and fail.
    EXPECT_EQ(Model().GeneratorIds(), (Ids{"Z_GEN", "A_GEN"}));
    EXPECT_EQ(Model().DistrictsIds(), (Ids{"DISTRICT_02", "DISTRICT_01"}));
    EXPECT_EQ(Model().DangersIds(), (Ids{"DANGERS_D01"}));
    // These are map keys, not the id fields of the records: SOMETHING_ELSE holds a record whose
    // own id is D03_STATION.
    EXPECT_EQ(Model().FireStationIds(), (Ids{"SOMETHING_ELSE", "D03_STATION", "D12_STATION", "D100_STATION"}));
    EXPECT_EQ(Model().CardsIds(), (Ids{"MONEY_PRINTER"}));
    EXPECT_EQ(Model().bonuses.Ids(), (Ids{"BONUS_MONEY_PRINTER"}));
    EXPECT_EQ(Model().managers.Ids(), (Ids{"M2", "M1"}));
    EXPECT_EQ(Model().VipStaticIds(), (Ids{"X2_VIP", "MONEY_VIP"}));
    EXPECT_EQ(Model().globals.Ids(), (Ids{"BASE_INCOME", "NAMED"}));
    EXPECT_EQ(Model().prestiges.Ids(), (Ids{"P02", "P01"}));
    // The framework's own maps are read too.
    EXPECT_EQ(Model().Resources(), (Ids{"gems"}));
}

TEST_F(BalanceModelTest, RecordsCarryTheirFieldsIncludingBaseFields)
{
    auto generator = Model().FindGeneratorStaticModel("Z_GEN");
    ASSERT_TRUE(generator);
    EXPECT_EQ(generator->maxLevel, 5);            // base record field
    EXPECT_EQ(generator->type, "Square");         // derived record field
    auto district = Model().FindDistrictStaticModel("DISTRICT_02");
    ASSERT_TRUE(district);
    EXPECT_EQ(district->firesRequiredByLevel, (std::vector<int32_t>{5, 9}));
    EXPECT_DOUBLE_EQ(district->price, 100);
    auto bonus = Model().FindBonusStaticModel("BONUS_MONEY_PRINTER");
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->maxLevel, 2);
    // Compared as exact floats, so 0.05 from the JSON has to arrive as the same float as the
    // literal 0.05f.
    EXPECT_EQ(bonus->bonus, (std::vector<float>{0.f, 0.05f}));
    EXPECT_EQ(bonus->icon, "printer");
    EXPECT_TRUE(bonus->isNegative);
    ASSERT_TRUE(Model().FindDangerDataStaticModel("DANGERS_D01"));
    EXPECT_EQ(Model().FindDangerDataStaticModel("DANGERS_D01")->minFireAmount, (std::vector<float>{1.5f, 2.f}));
    ASSERT_TRUE(Model().FindCardStaticModel("MONEY_PRINTER"));
    EXPECT_EQ(Model().FindCardStaticModel("MONEY_PRINTER")->bonusId, "BONUS_MONEY_PRINTER");
    ASSERT_TRUE(Model().FindManagerStaticModel("M1"));
    EXPECT_FLOAT_EQ(Model().FindManagerStaticModel("M1")->value, 1.5f);
    ASSERT_TRUE(Model().Find("X2_VIP"));
    EXPECT_EQ(Model().Find("X2_VIP")->delay, (std::vector<float>{300, 600}));
    EXPECT_FLOAT_EQ(Model().Find("X2_VIP")->initialDelay, 150.0f);
    ASSERT_TRUE(Model().GetPrestigeStaticModel("P02"));
    EXPECT_DOUBLE_EQ(Model().GetPrestigeStaticModel("P02")->moneyCost, 4000);
}

TEST_F(BalanceModelTest, EveryLookupOfAnUnknownIdGivesNoneSilently)
{
    // Drops whatever loading has logged, so that the count at the end covers the lookups alone.
    log.Clear();
    EXPECT_FALSE(Model().FindGeneratorStaticModel("NOPE"));
    EXPECT_FALSE(Model().FindDistrictStaticModel("NOPE"));
    EXPECT_FALSE(Model().FindDangerDataStaticModel("NOPE"));
    EXPECT_FALSE(Model().FindFireStation(std::string("NOPE")));
    EXPECT_FALSE(Model().FindCardStaticModel("NOPE"));
    EXPECT_FALSE(Model().FindBonusStaticModel("NOPE"));
    EXPECT_FALSE(Model().FindManagerStaticModel("NOPE"));
    EXPECT_FALSE(Model().Find("NOPE"));
    EXPECT_FALSE(Model().FindGlobalBalanceEntry("NOPE"));
    EXPECT_FALSE(Model().GetPrestigeStaticModel("NOPE"));
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(BalanceModelTest, StationOfADistrictIsFoundByTheRecordsOwnIdInMapOrder)
{
    struct Case {
        int district;
        std::string key; // map key of the expected record, empty: none
    };
    // The district number is made into an id, and the record whose own id equals it is returned.
    // For 3 that id is D03_STATION: the record under SOMETHING_ELSE bears it, whereas the one
    // filed under D03_STATION calls itself D03_STATION_OLD and is passed over. For 4 and 0 no
    // record matches.
    const std::vector<Case> cases = {
        {3, "SOMETHING_ELSE"}, // its key differs; the record filed under D03_STATION has another id
        {12, "D12_STATION"},
        {100, "D100_STATION"},
        {4, ""},
        {0, ""},
    };
    for (const auto& c : cases) {
        auto found = Model().FindFireStation(c.district);
        if (c.key.empty()) {
            EXPECT_FALSE(found) << c.district;
        } else {
            // Compares pointers, so the lookup has to return the very record held in the map and
            // not an equal copy.
            EXPECT_EQ(found, Model().fireStations.Get(c.key)) << c.district;
        }
    }
    EXPECT_EQ(FireStaticModel::FireStationId(3), "D03_STATION");
    // Two digits are the least width, not a limit: 3 becomes 03 and 100 stays 100.
    EXPECT_EQ(FireStaticModel::FireStationId(100), "D100_STATION");
}

TEST_F(BalanceModelTest, GlobalsReadTheEntryOrZeroAndNone)
{
    game::GlobalsService globals(loaded.model);
    EXPECT_DOUBLE_EQ(globals.GetFloat("BASE_INCOME"), 1.5);
    // An absent entry and a stored 0 look alike through GetFloat; a caller that must tell them
    // apart has to look for the entry in the model.
    EXPECT_DOUBLE_EQ(globals.GetFloat("NOT_IN_BUNDLE"), 0.0);
    EXPECT_EQ(globals.GetString("NAMED"), std::optional<std::string>("text"));
    // This entry exists but has no stringValue, which gives none, the same as a missing entry, and
    // not an empty string.
    EXPECT_EQ(globals.GetString("BASE_INCOME"), std::nullopt);
    EXPECT_EQ(globals.GetString("NOT_IN_BUNDLE"), std::nullopt);
}

TEST_F(BalanceModelTest, ClearEmptiesTheAddedMapsToo)
{
    Model().Clear();
    EXPECT_TRUE(Model().generators.Empty());
    EXPECT_TRUE(Model().globals.Empty());
    EXPECT_TRUE(Model().prestiges.Empty());
    // resources comes from the framework's part of the model, so Clear has to reach that part as
    // well as the maps added by the game.
    EXPECT_TRUE(Model().resources.Empty());
}

TEST(BalanceModelNew, EveryMapExistsAndIsEmpty)
{
    // No bundle is applied: the maps have to be usable as soon as the model is constructed.
    FireStaticModel model;
    EXPECT_TRUE(model.GeneratorIds().empty());
    EXPECT_TRUE(model.DistrictsIds().empty());
    EXPECT_TRUE(model.DangersIds().empty());
    EXPECT_TRUE(model.FireStationIds().empty());
    EXPECT_TRUE(model.CardsIds().empty());
    EXPECT_TRUE(model.VipStaticIds().empty());
    EXPECT_TRUE(model.bonuses.Empty());
    EXPECT_TRUE(model.managers.Empty());
    EXPECT_TRUE(model.globals.Empty());
    EXPECT_TRUE(model.prestiges.Empty());
}

TEST(BalanceStatisticKeys, KeyFormats)
{
    using game::StatisticConstants;
    // The formats differ in padding. Districts in the fire and tank keys have at least two digits,
    // so 3 gives 03 and 12 stays 12, while the square keys write district and square numbers bare,
    // as in 2 and 5. Whole strings are compared because a key matches by its exact text.
    EXPECT_EQ(StatisticConstants::DistrictFiresDown(3), "FIRES_EXTINGUISED_DISTRICT_03");
    EXPECT_EQ(StatisticConstants::DistrictFiresDown(12), "FIRES_EXTINGUISED_DISTRICT_12");
    EXPECT_EQ(StatisticConstants::SquareLevel(2, 5), "DISTRICT_2_SQUARE_5_LEVEL");
    EXPECT_EQ(StatisticConstants::SquareLevel(2, 11), "DISTRICT_2_SQUARE_11_LEVEL");
    EXPECT_EQ(StatisticConstants::SquareUnlockedCount(2), "DISTRICT_2_SQUARE_COUNT");
    EXPECT_EQ(StatisticConstants::WorkshopUpgradeLvlKey("UPGRADE_TRUCK_HOSE"), "WORKSHOP_UPGRADE_TRUCK_HOSE_LVL");
    EXPECT_EQ(StatisticConstants::LaboratoryUpgradeLvlKey("RESEARCH_TRUCK"), "LABORATORY_RESEARCH_TRUCK_LVL");
    EXPECT_EQ(StatisticConstants::StationTankCapacityKey(2), "STATION_TANK_CAPACITY_AT_DISTRICT_02");
    EXPECT_EQ(StatisticConstants::StationTankGenerationKey(2), "STATION_TANK_GENERATION_AT_DISTRICT_02");
}

TEST(BalancePlayerModel, CardsAreReadFromAReplyAndClearedWithTheModel)
{
    game::FireDynamicModel model;
    kernel::JsonSystem json(nullptr);
    // The reader gets a type description and an untyped pointer. dynamic_cast to void* gives the
    // address of the complete object, which can differ from that of a base class part; JsonType is
    // asked of the same object so that the two belong together.
    json.PopulateObject(R"({"cards":{"MONEY_PRINTER":{"id":"MONEY_PRINTER","templateId":"MONEY_PRINTER","level":3,"tokens":7}}})",
                        model.JsonType(), dynamic_cast<void*>(&model));
    ASSERT_TRUE(model.cards.Get("MONEY_PRINTER"));
    EXPECT_EQ(model.cards.Get("MONEY_PRINTER")->level, 3);
    model.Clear();
    EXPECT_TRUE(model.cards.Empty());
}

} // namespace

namespace {

TEST(BalanceGlobalsGame, TheGlobalsStepAnswersFromTheProjectsBalanceModel)
{
    LoadedModel loaded;
    ASSERT_TRUE(loaded.Apply(R"({"gameData":{"globals":{"INITIAL_MONEY":{"floatValue":100}}}})"));
    auto project = platform::di::Container::Create();
    // Bound under its own type and its interfaces, so the services of the child can ask for the
    // model by interface.
    project->BindInterfacesAndSelfTo<FireStaticModel>().FromInstance(loaded.model);
    ASSERT_TRUE(project->Build());
    auto scene = platform::di::Container::Create(project);
    // The test itself binds no model in the child, so the value 100 has to come from the one held
    // by the parent.
    scene->Install<game::GlobalsGameInstaller>();
    ASSERT_TRUE(scene->Validate().empty());
    ASSERT_TRUE(scene->Build());
    auto globals = scene->Resolve<game::IGlobalsService>();
    EXPECT_DOUBLE_EQ(globals->GetFloat("INITIAL_MONEY"), 100);
    // Each interface is compared at its own pointer type, because a base part of the model may lie
    // at another address than the model itself. Equality shows that both interfaces lead to the
    // loaded model and not to a second instance.
    EXPECT_EQ(project->Resolve<game::IGlobalsStaticModelsService>().get(),
              static_cast<game::IGlobalsStaticModelsService*>(loaded.model.get()));
    EXPECT_EQ(project->Resolve<server::gamedata::IGameStaticModel>().get(),
              static_cast<server::gamedata::IGameStaticModel*>(loaded.model.get()));
}

} // namespace
