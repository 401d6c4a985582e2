/*
 * Checks an idle generator's price, production and tier arithmetic against one worked example,
 * then the levelling rules built on that arithmetic. The arithmetic tests mostly drive a bare
 * calculator wired by hand, while the levelling tests take a controller from the module's factory
 * in a real container. In both setups the test keeps shared pointers to the model, the static
 * record and the fake ports, so it can change an input after construction and read the effect on
 * the next call. Each test builds its own setup, so nothing carries over between them.
 */
#include "gen_Fakes.h"

#include "game/idle/IdleCalculatorController.h"
#include "game/idle/IdleGeneratorController.h"
#include "game/idle/IdleGeneratorDefaultGameInstaller.h"
#include "game/idle/IdleGeneratorDefaultService.h"
#include "game/idle/IdleGeneratorModuleInstaller.h"
#include "platform/di/Container.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using game::idle::IdleCalculatorController;
using game::idle::IdleGeneratorController;
using game::idle::IdleGeneratorModel;
using game::idle::IdleGeneratorPersistentData;
using game::idle::IdleGeneratorStaticModel;
using gen_test::FakeBonuses;

// The one fake stands in for both the cost reduction and the production bonus, which is why it is
// injected twice. Tests edit record and bonuses after construction, and this works only while the
// calculator reads them on each call instead of caching them.
struct IdleCalc {
    std::shared_ptr<FakeBonuses> bonuses = std::make_shared<FakeBonuses>();
    std::shared_ptr<IdleGeneratorStaticModel> record = std::make_shared<IdleGeneratorStaticModel>();
    std::shared_ptr<IdleGeneratorModel> model;
    IdleCalculatorController calculator;

    IdleCalc()
    {
        // The record is filled first because the next line copies its id into the model. That id,
        // "GEN", is the key under which the tests store bonuses and reductions.
        gen_test::FillWorkedExample(*record);
        model = std::make_shared<IdleGeneratorModel>(record->id, record);
        calculator.InjectDependencies(bonuses, bonuses);
        calculator.Initialize(model);
    }
};

struct LevelValue {
    int32_t level;
    double expected;
};

class IdleProduction : public ::testing::TestWithParam<LevelValue> {};

TEST_P(IdleProduction, FollowsTheWorkedExample)
{
    IdleCalc c;
    EXPECT_DOUBLE_EQ(c.calculator.GetProduction(GetParam().level), GetParam().expected);
}

// The values fit 10 for the first level plus 5 for each further one, times the product of the
// multipliers reached so far. Level 9 gives 10 + 8 * 5 = 50. Level 10 gives (10 + 9 * 5) * 2 =
// 110. Level 25 gives (10 + 24 * 5) * 2 * 3 = 780. Level 0 produces nothing.
INSTANTIATE_TEST_SUITE_P(Levels, IdleProduction,
                         ::testing::Values(LevelValue{0, 0.0}, LevelValue{1, 10.0}, LevelValue{9, 50.0},
                                           LevelValue{10, 110.0}, LevelValue{25, 780.0}));

// A plain TEST can share this name with the parameterised suite because gtest registers those
// cases under the prefix "Levels/". The bonus is a fraction added to one: 110 * (1 + 0.25) =
// 137.5. 0.25 is exact in a float, so no rounding enters here.
TEST(IdleProduction, BonusMultipliesByOnePlusBonus)
{
    IdleCalc c;
    c.bonuses->bonuses["GEN"] = 0.25f;
    EXPECT_DOUBLE_EQ(c.calculator.GetProduction(10), 137.5);
    EXPECT_DOUBLE_EQ(c.calculator.GetProduction(0), 0.0);
}

// With no multipliers the accumulated bonus is zero, not one, so the whole product vanishes at
// every tier.
TEST(IdleProduction, EmptyMultipliersProduceNothing)
{
    IdleCalc c;
    c.record->bonusMultipliers.clear();
    for (int32_t level : {1, 10, 25, 1000}) EXPECT_EQ(c.calculator.GetProduction(level), 0.0) << level;
}

class IdleCost : public ::testing::TestWithParam<LevelValue> {};

TEST_P(IdleCost, FollowsTheWorkedExample)
{
    IdleCalc c;
    EXPECT_DOUBLE_EQ(c.calculator.GetCost(GetParam().level), GetParam().expected);
}

// Levels 0 and 1 share the fixed first price of 5. From level 2 on the price is 10 * 1.15^(level -
// 1): 11.5 at level 2 and about 13.225 at level 3.
INSTANTIATE_TEST_SUITE_P(Levels, IdleCost,
                         ::testing::Values(LevelValue{0, 5.0}, LevelValue{1, 5.0}, LevelValue{2, 11.5},
                                           LevelValue{3, 13.224999999999998}));

// 1 - 0.1f worked out as a float is 0.8999999761581421, and only then is it widened and
// multiplied. Doing the subtraction in double would give a different last part, so both checks
// compare exactly; EXPECT_DOUBLE_EQ would not state the intended bits.
TEST(IdleCost, ReductionIsFormedInSinglePrecision)
{
    IdleCalc c;
    c.bonuses->reductions["GEN"] = 0.1f;
    EXPECT_EQ(c.calculator.GetCost(1), 5.0 * 0.8999999761581421);
    EXPECT_NE(c.calculator.GetCost(1), 5.0 * 0.9);
}

TEST(IdleCost, SeveralLevelsAreSummedFromTheCurrentLevel)
{
    IdleCalc c;
    // The sum starts at the level after the current one: from level 1, two levels cost 11.5 +
    // 13.225 = 24.725. A count of zero or less costs nothing instead of giving money back.
    c.model->level = 1;
    EXPECT_DOUBLE_EQ(c.calculator.GetMultipleCost(2), 24.725);
    EXPECT_EQ(c.calculator.GetMultipleCost(0), 0.0);
    EXPECT_EQ(c.calculator.GetMultipleCost(-3), 0.0);
    c.model->level = 0;
    EXPECT_DOUBLE_EQ(c.calculator.GetMultipleCost(1), 5.0);
}

// A derived calculator's price is the one every level of a multi-level price uses.
TEST(IdleCost, MultipleCostPricesEachLevelWithTheReplacedCost)
{
    // Flat needs no injected ports and no static record, because its GetCost uses neither. From
    // level 2 the three levels bought are 3, 4 and 5, so the result is 12 only if the sum goes
    // through the virtual GetCost.
    struct Flat : IdleCalculatorController {
        double GetCost(int32_t level) const override { return static_cast<double>(level); }
    };
    Flat flat;
    auto model = std::make_shared<IdleGeneratorModel>();
    model->level = 2;
    flat.Initialize(model);
    EXPECT_EQ(flat.GetMultipleCost(3), 3.0 + 4.0 + 5.0);
}

struct TierCase {
    int32_t level;
    int32_t tier;
    int32_t tierLevel;
    int32_t nextTierLevel;
    float tierBonus;
    float nextTierBonus;
};

class IdleTiers : public ::testing::TestWithParam<TierCase> {};

TEST_P(IdleTiers, ScanTheBonusLevels)
{
    IdleCalc c;
    const TierCase& t = GetParam();
    EXPECT_EQ(c.calculator.GetTier(t.level), t.tier);
    EXPECT_EQ(c.calculator.GetTierLevel(t.level), t.tierLevel);
    EXPECT_EQ(c.calculator.GetNextTierLevel(t.level), t.nextTierLevel);
    EXPECT_EQ(c.calculator.GetTierBonus(t.level), t.tierBonus);
    EXPECT_EQ(c.calculator.GetNextTierBonus(t.level), t.nextTierBonus);
}

// A tier is the index of the last bonus level reached, with thresholds 1, 10 and 25. Level 0 lies
// below the first threshold and still counts as tier 0. In the last tier the "next" values repeat
// the current ones, so level 1000 reports 25 and 3 for both.
INSTANTIATE_TEST_SUITE_P(Levels, IdleTiers,
                         ::testing::Values(TierCase{0, 0, 1, 10, 1.f, 2.f}, TierCase{9, 0, 1, 10, 1.f, 2.f},
                                           TierCase{10, 1, 10, 25, 2.f, 3.f}, TierCase{25, 2, 25, 25, 3.f, 3.f},
                                           TierCase{30, 2, 25, 25, 3.f, 3.f}, TierCase{1000, 2, 25, 25, 3.f, 3.f}));

TEST(IdleTiers, ShortMultiplierListRepeatsItsLastEntry)
{
    IdleCalc c;
    // Level 25 is in tier 2 but only two multipliers exist, so the last is used twice: 1 * 2 * 2 =
    // 4.
    c.record->bonusMultipliers = {1.f, 2.f};
    EXPECT_EQ(c.calculator.GetAcumulatedBonusByTier(25), 4.f);
    // Without thresholds the tier stays 0, and the tier level falls back to 0, the value an empty
    // array yields.
    c.record->bonusLevels.clear();
    EXPECT_EQ(c.calculator.GetTier(50), 0);
    EXPECT_EQ(c.calculator.GetTierLevel(50), 0);
}

// An index below the range reads the first entry and one above it the last. An empty or null array
// yields the element type's default value. The cast on nullptr supplies the element type that a
// bare nullptr does not carry.
TEST(IdleArrays, ReadsClampIntoTheArray)
{
    const std::vector<int32_t> values{4, 5, 6};
    EXPECT_EQ(IdleCalculatorController::GetValueFromArray(values, -1), 4);
    EXPECT_EQ(IdleCalculatorController::GetValueFromArray(values, 1), 5);
    EXPECT_EQ(IdleCalculatorController::GetValueFromArray(values, 7), 6);
    EXPECT_EQ(IdleCalculatorController::GetValueFromArray(std::vector<float>{}, 0), 0.f);
    EXPECT_EQ(IdleCalculatorController::GetValueFromArray(static_cast<const std::vector<std::string>*>(nullptr), 0),
              std::string());
}

// A controller made by the module's factory inside a container, with recording ports.
struct Controller {
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<FakeBonuses> bonuses = std::make_shared<FakeBonuses>();
    std::shared_ptr<gen_test::FakeCurrency> currency = std::make_shared<gen_test::FakeCurrency>();
    std::shared_ptr<gen_test::RecordingIdleListener> listener = std::make_shared<gen_test::RecordingIdleListener>();
    std::shared_ptr<IdleGeneratorStaticModel> record = std::make_shared<IdleGeneratorStaticModel>();
    std::shared_ptr<IdleGeneratorModel> model;
    std::shared_ptr<IdleGeneratorController> generator;

    explicit Controller(bool withListener = true)
    {
        gen_test::FillWorkedExample(*record);
        // A low maximum lets the tests reach the cap in a few levels; it is set before the
        // controller exists.
        record->maxLevel = 5;
        model = std::make_shared<IdleGeneratorModel>(record->id, record);
        container->Install<game::idle::IdleGeneratorModuleInstaller>();
        container->Bind<game::idle::IIdleGeneratorCostReductionService, game::idle::IIdleGeneratorProductionBonusService>()
            .FromInstance(bonuses);
        container->Bind<game::idle::IIdleGeneratorCurrencyService>().FromInstance(currency);
        if (withListener) container->Bind<game::idle::IIdleGeneratorEventsListener>().FromInstance(listener);
        // EXPECT is used because gtest's fatal ASSERT macros contain a return statement with an
        // expression, which a constructor does not allow.
        EXPECT_TRUE(container->Build());
        generator = container->Resolve<IdleGeneratorController::Factory>()->Create(model);
        generator->Initialize();
    }
};

// The cap is checked before the price. From level 3, two levels land exactly on the maximum of 5,
// so the currency is asked once, for the prices of levels 4 and 5 together. Three levels would
// reach 6, so the request is refused and the count of asked prices stays at one.
TEST(IdleLevelUp, AtExactlyMaxTheCurrencyIsAskedAndPastItNot)
{
    Controller c;
    c.currency->wallets["Money"] = 1e9;
    c.model->level = 3;
    EXPECT_TRUE(c.generator->CanLevelUp(2));
    ASSERT_EQ(c.currency->askedPrices.size(), 1u);
    EXPECT_DOUBLE_EQ(c.currency->askedPrices[0], c.generator->Calculator->GetCost(4) + c.generator->Calculator->GetCost(5));
    EXPECT_FALSE(c.generator->CanLevelUp(3));
    EXPECT_EQ(c.currency->askedPrices.size(), 1u);
    EXPECT_FALSE(c.generator->LevelUpMultiple(3));
    EXPECT_EQ(c.model->level, 3);
}

TEST(IdleLevelUp, SeveralLevelsPayOnceAndNotifyOnce)
{
    Controller c;
    c.currency->wallets["Money"] = 1000.0;
    c.model->level = 1;
    gen_test::RecordingView view;
    c.generator->BindView(&view);
    ASSERT_TRUE(c.generator->LevelUpMultiple(3));
    EXPECT_EQ(c.model->level, 4);
    ASSERT_EQ(c.currency->spends.size(), 1u);
    EXPECT_EQ(c.currency->spends[0].currencyId, "Money");
    EXPECT_EQ(c.currency->spends[0].generatorId, "GEN");
    // The prices of levels 2, 3 and 4 go out as a single payment, about 39.93.
    EXPECT_DOUBLE_EQ(c.currency->spends[0].amount, 11.5 + 13.224999999999998 + 10.0 * 1.15 * 1.15 * 1.15);
    ASSERT_EQ(c.listener->heard.size(), 1u);
    EXPECT_EQ(c.listener->heard[0], std::make_pair(std::string("GEN"), 4));
    // Binding sends the view its thresholds but no level, so the only ShowLevel is the one for the
    // final level. The intermediate levels 2 and 3 are never shown.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"SetVisualLevels 1 10 25", "ShowLevel 4"}));
    c.generator->UnbindView();
    EXPECT_EQ(view.calls.back(), "ClearVisualLevels");
    EXPECT_EQ(c.generator->baseView, nullptr);
}

struct RefusedCase {
    const char* name;
    double wallet;
    int32_t delta;
};

class IdleLevelUpRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(IdleLevelUpRefused, ChangesNothing)
{
    Controller c;
    c.currency->wallets["Money"] = GetParam().wallet;
    c.model->level = 2;
    EXPECT_FALSE(c.generator->CanLevelUp(GetParam().delta));
    EXPECT_FALSE(c.generator->LevelUpMultiple(GetParam().delta));
    EXPECT_EQ(c.model->level, 2);
    EXPECT_TRUE(c.currency->spends.empty());
    EXPECT_TRUE(c.listener->heard.empty());
    EXPECT_EQ(c.currency->wallets["Money"], GetParam().wallet);
}

// From level 2 the next price is about 13.225, so a wallet of 13 falls just short. The other two
// cases have ample money, which leaves the delta as the only reason to refuse. gtest builds test
// names from the strings, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, IdleLevelUpRefused,
                         ::testing::Values(RefusedCase{"Unaffordable", 13.0, 1}, RefusedCase{"Zero", 1e9, 0},
                                           RefusedCase{"Negative", 1e9, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IdleLevelUp, WithoutListenerStillLevels)
{
    Controller c(false);
    // The wallet holds exactly the price of level 1, so this also shows that an equal balance is
    // enough and leaves zero.
    c.currency->wallets["Money"] = 5.0;
    EXPECT_TRUE(c.generator->LevelUp());
    EXPECT_EQ(c.model->level, 1);
    EXPECT_EQ(c.currency->wallets["Money"], 0.0);
    EXPECT_TRUE(c.generator->IsBuilt());
}

// Both controllers come from one container and share the record, yet each calculator must keep its
// own model, or one generator's level would price the other. Dispose clears the calculator's model
// but leaves the calculator itself reachable.
TEST(IdleController, EachControllerHasItsOwnCalculatorAndSharesThePorts)
{
    Controller c;
    auto other = c.container->Resolve<IdleGeneratorController::Factory>()->Create(
        std::make_shared<IdleGeneratorModel>("OTHER", c.record));
    other->Initialize();
    ASSERT_NE(other->Calculator, nullptr);
    EXPECT_NE(other->Calculator, c.generator->Calculator);
    EXPECT_EQ(other->Calculator->model->id, "OTHER");
    EXPECT_EQ(c.generator->Calculator->model->id, "GEN");
    c.generator->Dispose();
    EXPECT_EQ(c.generator->Calculator->model, nullptr);
}

TEST(IdleController, PersistentFormRoundTrips)
{
    Controller c;
    c.model->level = 4;
    std::shared_ptr<IdleGeneratorPersistentData> saved = c.generator->GeneratePersistentData();
    EXPECT_EQ(saved->id, "GEN");
    EXPECT_EQ(saved->staticId, "GEN");
    EXPECT_EQ(saved->level, 4);
    IdleGeneratorPersistentData loaded;
    // Only the level is set in the loaded data, and it replaces the 4 held before. The cap is then
    // reached at 5, the maximum set by the setup.
    loaded.level = 2;
    c.generator->LoadPersistentData(loaded);
    EXPECT_EQ(c.model->level, 2);
    EXPECT_FALSE(c.generator->IsAtMaxLevel());
    c.model->level = 5;
    EXPECT_TRUE(c.generator->IsAtMaxLevel());
}

TEST(IdleDefaultInstaller, BindsOneServiceAsBothPorts)
{
    auto container = platform::di::Container::Create();
    container->Install<game::idle::IdleGeneratorDefaultGameInstaller>();
    ASSERT_TRUE(container->Build());
    auto self = container->Resolve<game::idle::IdleGeneratorDefaultService>();
    auto reduction = container->Resolve<game::idle::IIdleGeneratorCostReductionService>();
    auto bonus = container->Resolve<game::idle::IIdleGeneratorProductionBonusService>();
    // With several base classes, each interface part of an object can have its own address. The
    // concrete pointer is therefore converted to each interface before it is compared with what
    // the container resolved.
    EXPECT_EQ(static_cast<game::idle::IIdleGeneratorCostReductionService*>(self.get()), reduction.get());
    EXPECT_EQ(static_cast<game::idle::IIdleGeneratorProductionBonusService*>(self.get()), bonus.get());
    EXPECT_EQ(reduction->GetCostReduction("ANY"), 0.f);
    EXPECT_EQ(bonus->GetProductionBonus("ANY"), 0.f);
}

} // namespace
