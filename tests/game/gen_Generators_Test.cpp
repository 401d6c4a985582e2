/*
 * Checks the generator rules that need no container: reading types, categories and vehicle types
 * from text, the model's district and unlock answers, and the calculator's costs, bonuses, icons
 * and production. The text checks are mostly tables of cases. The calculator tests share Calc,
 * which builds model and calculator over one record filled from a worked example, with fake
 * bonuses. Tests edit that record or the model's level after construction, and the next call to
 * the calculator sees the change.
 */
#include "gen_Fakes.h"

#include "game/generators/FireExtensions.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorCategoryUtility.h"
#include "game/generators/GeneratorModel.h"
#include "game/generators/GeneratorTypeUtility.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace game::generators;

// Type and category are expected separately because neither follows from the other: "Vehicle" is a
// category without a type, while "StationCapacity" is a type of its own in category Station.
struct TypeCase {
    const char* text;
    eGeneratorType type;
    eGeneratorCategory category;
};

class GeneratorTypeText : public ::testing::TestWithParam<TypeCase> {};

TEST_P(GeneratorTypeText, GivesTypeAndCategory)
{
    const TypeCase& c = GetParam();
    EXPECT_EQ(GeneratorTypeUtility::ToGeneratorType(c.text), c.type);
    EXPECT_EQ(GeneratorCategoryUtility::ToGeneratorCategory(c.text), c.category);
    auto record = std::make_shared<GeneratorStaticModel>();
    record->id = "G";
    record->type = c.text;
    // The model works out both values from the record's text, and they must agree with the direct
    // conversions above.
    GeneratorModel model(record);
    EXPECT_EQ(model.type, c.type);
    EXPECT_EQ(model.category, c.category);
}

// Text must match exactly. "truck", "Plane" and the empty string fall back to Unknown instead of
// raising an error.
INSTANTIATE_TEST_SUITE_P(
    Texts, GeneratorTypeText,
    ::testing::Values(TypeCase{"Truck", eGeneratorType::Truck, eGeneratorCategory::Vehicle},
                      TypeCase{"Helicopter", eGeneratorType::Helicopter, eGeneratorCategory::Vehicle},
                      TypeCase{"Seaplane", eGeneratorType::Seaplane, eGeneratorCategory::Vehicle},
                      TypeCase{"Plane", eGeneratorType::Unknown, eGeneratorCategory::Unknown},
                      TypeCase{"truck", eGeneratorType::Unknown, eGeneratorCategory::Unknown},
                      TypeCase{"", eGeneratorType::Unknown, eGeneratorCategory::Unknown},
                      TypeCase{"Research", eGeneratorType::Research, eGeneratorCategory::Research},
                      TypeCase{"Upgrade", eGeneratorType::Upgrade, eGeneratorCategory::Upgrade},
                      TypeCase{"Station", eGeneratorType::Station, eGeneratorCategory::Station},
                      TypeCase{"StationCapacity", eGeneratorType::StationCapacity, eGeneratorCategory::Station},
                      TypeCase{"StationGeneration", eGeneratorType::StationGeneration, eGeneratorCategory::Station},
                      TypeCase{"Square", eGeneratorType::Square, eGeneratorCategory::Square},
                      TypeCase{"Vehicle", eGeneratorType::Unknown, eGeneratorCategory::Vehicle}));

TEST(GeneratorTypeText, NumbersPassThrough)
{
    // Pins the enumerators' numeric values: renumbering Square or Station would change what a
    // stored number means.
    EXPECT_EQ(GeneratorTypeUtility::ToGeneratorType(9), eGeneratorType::Square);
    EXPECT_EQ(GeneratorCategoryUtility::ToGeneratorCategory(4), eGeneratorCategory::Station);
}

struct VehicleCase {
    const char* text;
    eVehicleType type;
};

class VehicleTypeText : public ::testing::TestWithParam<VehicleCase> {};

TEST_P(VehicleTypeText, IsCaseSensitive)
{
    EXPECT_EQ(game::FireExtensions::ToVehicleType(GetParam().text), GetParam().type);
}

// This list differs from the generator types: "Plane" is known here and "Seaplane" is not, the
// reverse of the table above, so the two conversions cannot stand in for each other.
INSTANTIATE_TEST_SUITE_P(Texts, VehicleTypeText,
                         ::testing::Values(VehicleCase{"Plane", eVehicleType::Plane},
                                           VehicleCase{"plane", eVehicleType::Undefined},
                                           VehicleCase{"", eVehicleType::Undefined},
                                           VehicleCase{"Helicopter", eVehicleType::Helicopter},
                                           VehicleCase{"Truck", eVehicleType::Truck},
                                           VehicleCase{"DecorationCar", eVehicleType::DecorationCar},
                                           VehicleCase{"Seaplane", eVehicleType::Undefined}));

TEST(GeneratorModelFields, DistrictAndUnlock)
{
    auto record = std::make_shared<GeneratorStaticModel>();
    record->id = "D03_TRUCK_01";
    record->districtNumber = 3;
    GeneratorModel model(record);
    EXPECT_EQ(model.id, "D03_TRUCK_01");
    EXPECT_EQ(model.staticModel, record);
    // Districts count from 1 and the index from 0, so district 3 has index 2.
    EXPECT_EQ(model.DistrictIndex(), 2);
    EXPECT_FALSE(model.IsGlobal());
    EXPECT_FALSE(model.IsUnlocked());
    model.level = 1;
    EXPECT_TRUE(model.IsUnlocked());
    // A district of -1 makes the generator global. The model sees the edit because it reads the
    // record it shares, not a copy of the number.
    record->districtNumber = -1;
    EXPECT_TRUE(model.IsGlobal());
}

// The record is shared by the test, the model and the calculator, which is what lets a test change
// prices after the constructor has run.
struct Calc {
    std::shared_ptr<gen_test::FakeBonuses> bonuses = std::make_shared<gen_test::FakeBonuses>();
    std::shared_ptr<GeneratorStaticModel> record = std::make_shared<GeneratorStaticModel>();
    std::shared_ptr<GeneratorModel> model;
    std::unique_ptr<GeneratorCalculator> calculator;

    Calc()
    {
        gen_test::FillWorkedExample(*record);
        model = std::make_shared<GeneratorModel>(record);
        calculator = std::make_unique<GeneratorCalculator>(model);
        // The same fake is passed for both services, so a reduction set on it takes effect in
        // GetCost.
        calculator->InjectDependencies(bonuses, bonuses);
    }
};

TEST(GeneratorCost, OverrideZeroIgnoresBuildCostAndReduction)
{
    Calc c;
    c.record->buildCost = 100.0;
    c.record->overrideCostLevels = {1};
    c.record->overrideCostValues = {0.0};
    c.bonuses->reductions["GEN"] = 0.5f;
    // The override replaces the whole price: neither the build cost of 100 nor the reduction has a
    // part in it.
    EXPECT_EQ(c.calculator->GetCost(1), 0.0);
    // Levels not listed keep the idle price, reduced.
    EXPECT_DOUBLE_EQ(c.calculator->GetCost(2), 11.5 * 0.5);
}

// The two lists may differ in length; the cases below cover values that run short or are missing.
struct OverrideCase {
    std::vector<int32_t> levels;
    std::vector<double> values;
    int32_t level;
    double expected;
};

class GeneratorOverride : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(GeneratorOverride, PicksTheValueOfTheFirstListedLevel)
{
    Calc c;
    c.record->overrideCostLevels = GetParam().levels;
    c.record->overrideCostValues = GetParam().values;
    EXPECT_DOUBLE_EQ(c.calculator->GetCost(GetParam().level), GetParam().expected);
}

// The level's index in the first list selects the value. Level 5 sits at index 2 of {1, 2, 5},
// past the two values, so it takes the last one, 7.0. With {3, 3} the search stops at index 0 and
// gives 4.0. Level 3 is not in {1, 2}, so it keeps its idle price of about 13.225, which is 11.5 x
// 1.15.
INSTANTIATE_TEST_SUITE_P(
    Tables, GeneratorOverride,
    ::testing::Values(OverrideCase{{1, 2, 5}, {0.0, 7.0}, 2, 7.0},   // in range
                      OverrideCase{{1, 2, 5}, {0.0, 7.0}, 5, 7.0},   // past the values: the last value
                      OverrideCase{{3, 3}, {4.0, 9.0}, 3, 4.0},      // first occurrence wins
                      OverrideCase{{1, 2}, {}, 2, 11.5},             // no values: the idle price
                      OverrideCase{{1, 2}, {0.0, 7.0}, 3, 13.224999999999998}));

TEST(GeneratorCost, LevelUpsPayTheOverridePrice)
{
    Calc c;
    c.record->overrideCostLevels = {2};
    c.record->overrideCostValues = {1.0};
    c.model->level = 1;
    // Two levels bought from level 1 are levels 2 and 3: the override price 1.0 plus the idle
    // price 13.225, about 14.225 in all.
    EXPECT_DOUBLE_EQ(c.calculator->GetMultipleCost(2), 1.0 + 13.224999999999998);
}

TEST(GeneratorBonus, LinearFromLevelOne)
{
    Calc c;
    c.record->baseBonus = 3.f;
    c.record->bonusPerLevel = 0.5f;
    // Levels of 0 and below give nothing; the plain formula would give 3 - 0.5 = 2.5 at level 0.
    EXPECT_EQ(c.calculator->GetTotalBonusForLevel(0), 0.f);
    EXPECT_EQ(c.calculator->GetTotalBonusForLevel(-4), 0.f);
    EXPECT_EQ(c.calculator->GetTotalBonusForLevel(1), 3.f);
    // The base counts for level 1 and each further level adds 0.5: 3 + 0.5 x 4 = 5.
    EXPECT_EQ(c.calculator->GetTotalBonusForLevel(5), 5.f);
    EXPECT_EQ(c.calculator->GetBaseBonus(), 3.f);
    EXPECT_EQ(c.calculator->GetBonusPerLevel(), 0.5f);
}

TEST(GeneratorIcons, ByTierClamped)
{
    Calc c;
    // Two names cover tiers 0 and 1. Level 10 is already in tier 1, and level 30 takes the last
    // name instead of reading past the list.
    c.record->visualByTier = {"small", "big"};
    EXPECT_EQ(c.calculator->GetIconName(0), "small");
    EXPECT_EQ(c.calculator->GetIconName(12), "big");
    EXPECT_EQ(c.calculator->GetIconName(30), "big");
    c.model->level = 10;
    EXPECT_EQ(c.calculator->GetCurrentTier(), 1);
    c.record->visualByTier.clear();
    // With no names there is nothing to clamp to, so the result is an empty string.
    EXPECT_EQ(c.calculator->GetIconName(1), "");
}

TEST(GeneratorProduction, IsTheIdleProduction)
{
    Calc c;
    // The level is passed in, so the model's own level need not be set first.
    EXPECT_DOUBLE_EQ(c.calculator->GetProduction(25), 780.0);
}

} // namespace
