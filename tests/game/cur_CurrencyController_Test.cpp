// One soft currency: balance and totals, what the listener, the statistics and analytics hear, and loading.
#include "tests/game/cur_Fakes.h"

#include "game/currencies/CurrencyAnalyticsService.h"
#include "game/currencies/CurrencyController.h"
#include "game/currencies/CurrencyStatistic.h"
#include "meta/statistics/StatisticsSystem.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using game::currencies::CurrencyAnalyticsService;
using game::currencies::CurrencyModel;
using game::currencies::CurrencySaveModel;
using Controller = game::currencies::CurrencyController<CurrencyModel, CurrencySaveModel>;

// Joins one controller to recording doubles and a real statistics system, so a test makes a single
// call and then reads what each of them received. The id is a parameter because it shows up in the
// listener lines and analytics lines and, upper-cased, in the statistic keys.
struct Currency {
    explicit Currency(const char* id = "Money") : controller(id)
    {
        statistics->InjectDependencies(nullptr, nullptr);
        // The controller gets the same objects the fixture keeps, which is why tests can clear the
        // records or plant a save between calls. The statistic adapter writes into the system held
        // below, where GetDouble reads the values back.
        controller.OnInject(listener, std::make_shared<game::currencies::CurrencyStatistic>(statistics), persistence,
                            std::make_shared<game::currencies::CurrencyModelConversor>(), analytics);
    }
    std::shared_ptr<curtest::RecordingCurrencyListener> listener = std::make_shared<curtest::RecordingCurrencyListener>();
    std::shared_ptr<meta::statistics::Primary::StatisticsSystem> statistics =
        std::make_shared<meta::statistics::Primary::StatisticsSystem>();
    std::shared_ptr<curtest::MemoryCurrencyPersistence> persistence = std::make_shared<curtest::MemoryCurrencyPersistence>();
    std::shared_ptr<curtest::RecordingAnalytics> analytics = std::make_shared<curtest::RecordingAnalytics>();
    // Declared last, so it is built after the objects handed to it and destroyed before the
    // fixture lets go of them.
    Controller controller;
};

TEST(CurCurrencyController, SpendingLowersOnlyTheBalanceAndTheHighestBalanceIsKept)
{
    Currency c;
    c.controller.AddAmount(100, "BUILDING", "REGULAR_BUILDING", "");
    EXPECT_TRUE(c.controller.SpendAmount(40, "GENERATOR", "D01_S01", ""));
    c.controller.AddAmount(10, "BUILDING", "REGULAR_BUILDING", "");
    // 100 - 40 + 10 = 70 for the balance, while the two totals add up gains only: 100 + 10 = 110.
    // Subtracting the spend from them would give 70 as well.
    EXPECT_EQ(c.controller.GetAmount(), 70.0);
    EXPECT_EQ(c.controller.GetAccumulatedAmount(), 110.0);
    EXPECT_EQ(c.controller.GetLifeTimeAmount(), 110.0);
    // The peak was reached by the first addition. The later balances of 60 and 70 are lower and
    // must not overwrite it.
    EXPECT_EQ(c.statistics->GetDouble("MAX_REACH_MONEY"), 100.0);
    EXPECT_EQ(c.statistics->GetDouble("CURRENT_MONEY"), 70.0);
    EXPECT_EQ(c.statistics->GetDouble("ACUMULATED_MONEY"), 110.0);
    EXPECT_EQ(c.listener->heard, (std::vector<std::string>{"added 100 total 100 Money ", "spent 40 total 60 Money ",
                                                           "added 10 total 70 Money "}));
    // Compared as a whole list, so a missing, doubled or reordered event fails too. The amounts
    // are the changes, not the balances.
    EXPECT_EQ(c.analytics->sent,
              (std::vector<std::string>{"Addition Money BUILDING/REGULAR_BUILDING 100",
                                        "Substraction Money GENERATOR/D01_S01 40",
                                        "Addition Money BUILDING/REGULAR_BUILDING 10"}));
}

TEST(CurCurrencyController, TheWholeBalanceAndNothingCanBeSpent)
{
    Currency c;
    c.controller.AddAmount(25, "INITIAL", "INITIAL", "");
    // The limit is inclusive: a price of 25 against a balance of 25 is affordable, and the spend
    // below leaves exactly 0.
    EXPECT_TRUE(c.controller.CanAffordCurrencyPrice(25));
    EXPECT_TRUE(c.controller.SpendAmount(25, "RESET", "RESET_PRESTIGE", ""));
    EXPECT_EQ(c.controller.GetAmount(), 0.0);
    // A spend of zero succeeds even with an empty balance, and it is still announced to the
    // listener and to analytics like any other spend.
    EXPECT_TRUE(c.controller.SpendAmount(0, "RESET", "RESET_PRESTIGE", "T"));
    EXPECT_EQ(c.listener->heard.back(), "spent 0 total 0 Money T");
    EXPECT_EQ(c.analytics->sent.back(), "Substraction Money RESET/RESET_PRESTIGE 0");
}

TEST(CurCurrencyController, AFailedSpendChangesAndTellsNothing)
{
    Currency c;
    c.controller.AddAmount(10, "A", "A", "");
    // The setup addition was recorded as well. Without clearing both lists, the checks for
    // emptiness below would fail on it.
    c.listener->heard.clear();
    c.analytics->sent.clear();
    EXPECT_FALSE(c.controller.SpendAmount(10.5, "GENERATOR", "X", ""));
    // Every ordered comparison with NaN is false, so a guard that only refuses when the price is
    // greater than the balance would let this through and turn the balance into NaN.
    EXPECT_FALSE(c.controller.SpendAmount(std::nan(""), "GENERATOR", "X", ""));
    EXPECT_EQ(c.controller.GetAmount(), 10.0);
    EXPECT_TRUE(c.listener->heard.empty());
    EXPECT_TRUE(c.analytics->sent.empty());
    // The statistic still holds the value written by the addition, so a refused spend does not
    // reach the statistics either.
    EXPECT_EQ(c.statistics->GetDouble("CURRENT_MONEY"), 10.0);
}

TEST(CurCurrencyController, SetAmountIsHeardAsAnAdditionOfTheNewBalance)
{
    Currency c;
    c.controller.AddAmount(80, "A", "A", "");
    c.controller.SetAmount(50, "tag");
    EXPECT_EQ(c.controller.GetAmount(), 50.0);
    // Setting counts the whole new balance as gained, not the difference: 80 + 50 = 130, although
    // the balance itself fell from 80 to 50.
    EXPECT_EQ(c.controller.GetAccumulatedAmount(), 130.0);
    EXPECT_EQ(c.controller.GetLifeTimeAmount(), 130.0);
    EXPECT_EQ(c.listener->heard.back(), "added 50 total 50 Money tag");
    // No source is passed to SetAmount, so the event carries SET for both the item type and the
    // item id.
    EXPECT_EQ(c.analytics->sent.back(), "Addition Money SET/SET 50");
}

TEST(CurCurrencyController, ResetKeepsTheLifetimeAmountAndTellsNobody)
{
    Currency c;
    c.controller.AddAmount(30, "A", "A", "");
    // Gives the pending amount a value, so that the zero read after the reset proves it was
    // cleared.
    c.controller.SetAmountPending(7);
    c.listener->heard.clear();
    c.analytics->sent.clear();
    c.controller.ResetCurrency();
    EXPECT_EQ(c.controller.GetAmount(), 0.0);
    EXPECT_EQ(c.controller.GetAmountPending(), 0.0);
    EXPECT_EQ(c.controller.GetAccumulatedAmount(), 0.0);
    // The lifetime total is the one figure that outlives a reset; the accumulated total starts
    // over with the balance.
    EXPECT_EQ(c.controller.GetLifeTimeAmount(), 30.0);
    EXPECT_TRUE(c.listener->heard.empty());
    EXPECT_TRUE(c.analytics->sent.empty());
    // The reset does not write the statistic, so after it CURRENT_MONEY reads 30 while the balance
    // is 0.
    EXPECT_EQ(c.statistics->GetDouble("CURRENT_MONEY"), 30.0);
}

TEST(CurCurrencyController, AnalyticsCanBeSwitchedOffWithoutAffectingTheChange)
{
    Currency c("Parts");
    c.controller.SetSendAnalytics(false);
    c.controller.AddAmount(5, "A", "A", "");
    EXPECT_TRUE(c.analytics->sent.empty());
    EXPECT_EQ(c.controller.GetAmount(), 5.0);
    c.controller.SetSendAnalytics(true);
    c.controller.AddAmount(2.5, "A", "A", "");
    // Only the second addition is listed: the one made while sending was off is not sent later.
    // The 2.5 appears as 2 because event amounts are whole numbers and a half goes to the even
    // neighbour.
    EXPECT_EQ(c.analytics->sent, (std::vector<std::string>{"Addition Parts A/A 2"}));
}

TEST(CurCurrencyController, SaveAndLoadRoundTripTheFiveFields)
{
    Currency c;
    c.controller.AddAmount(12.25, "A", "A", "");
    c.controller.SpendAmount(2, "B", "B", "");
    c.controller.SetAmountPending(3.5);
    c.controller.Save();
    // A copy taken before the second controller exists. The expected figures are 12.25 - 2 = 10.25
    // for the balance and 12.25 for both totals, which the spend leaves alone.
    const CurrencySaveModel saved = c.persistence->stored;
    EXPECT_EQ(saved.currencyType, "Money");
    EXPECT_EQ(saved.amount, 10.25);
    EXPECT_EQ(saved.amountPending, 3.5);
    EXPECT_EQ(saved.accumulatedAmount, 12.25);
    EXPECT_EQ(saved.lifetimeAmount, 12.25);

    Currency other;
    // The record has to be in place before Load. Saving again and comparing whole records then
    // shows that no field is lost or altered on the way in or out.
    other.persistence->stored = saved;
    other.controller.Load();
    other.controller.Save();
    EXPECT_EQ(other.persistence->stored, saved);
}

struct StoredTypeCase {
    const char* name;
    const char* storedType;
    bool logged;
};

class CurCurrencyLoad : public ::testing::TestWithParam<StoredTypeCase> {};

TEST_P(CurCurrencyLoad, AStoredRecordOfAnotherOrNoCurrencyKeepsTheControllersIdAndLoadsTheAmounts)
{
    // Made before Load, because the message it has to catch is logged during that call.
    platform::engine::LogCapture log;
    Currency c;
    c.persistence->stored.currencyType = GetParam().storedType;
    c.persistence->stored.amount = 42;
    c.persistence->stored.lifetimeAmount = 99;
    c.controller.Load();
    // The id given at construction wins over the stored one, yet the stored amounts are taken over
    // in every case. A mismatch costs a log line, not the player's balance.
    EXPECT_EQ(c.controller.CurrencyType(), "Money");
    EXPECT_EQ(c.controller.GetAmount(), 42.0);
    EXPECT_EQ(c.controller.GetLifeTimeAmount(), 99.0);
    EXPECT_EQ(log.Contains("the stored record names the currency"), GetParam().logged);
}

// The ids are compared with regard to case, so "money" counts as foreign to "Money" and is logged.
INSTANTIATE_TEST_SUITE_P(Types, CurCurrencyLoad,
                         ::testing::Values(StoredTypeCase{"Own", "Money", false}, StoredTypeCase{"Empty", "", true},
                                           StoredTypeCase{"Foreign", "Tech", true},
                                           StoredTypeCase{"OtherCase", "money", true}),
                         [](const ::testing::TestParamInfo<StoredTypeCase>& info) { return std::string(info.param.name); });

struct RoundingCase {
    const char* name;
    double amount;
    std::int32_t sent;
};

class CurCurrencyRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(CurCurrencyRounding, TheEventAmountIsTheNearestIntegerWithHalvesToEvenClampedTo32Bits)
{
    EXPECT_EQ(CurrencyAnalyticsService::RoundedAmount(GetParam().amount), GetParam().sent);
}

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, with the same rule below zero.
// The value 2147483647.5 rounds up to 2147483648, one past the 32-bit maximum, so the limit must
// also hold after rounding. NaN needs its own answer, because converting it to an integer is
// undefined in C++.
INSTANTIATE_TEST_SUITE_P(
    Amounts, CurCurrencyRounding,
    ::testing::Values(RoundingCase{"TwoAndAHalf", 2.5, 2}, RoundingCase{"ThreeAndAHalf", 3.5, 4},
                      RoundingCase{"MinusTwoAndAHalf", -2.5, -2}, RoundingCase{"MinusThreeAndAHalf", -3.5, -4},
                      RoundingCase{"JustBelowHalf", 2.4999999, 2}, RoundingCase{"JustAboveHalf", 2.5000001, 3},
                      RoundingCase{"ThreeBillion", 3e9, std::numeric_limits<std::int32_t>::max()},
                      RoundingCase{"MinusThreeBillion", -3e9, std::numeric_limits<std::int32_t>::min()},
                      RoundingCase{"Infinity", std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<std::int32_t>::max()},
                      RoundingCase{"LargestHalfRoundsIntoTheClamp", 2147483647.5,
                                   std::numeric_limits<std::int32_t>::max()},
                      RoundingCase{"NaN", std::numeric_limits<double>::quiet_NaN(), 0}),
    [](const ::testing::TestParamInfo<RoundingCase>& info) { return std::string(info.param.name); });

TEST(CurCurrencyController, AnAmountBeyondTheEventRangeIsClampedInTheEventButAddedInFull)
{
    Currency c("Parts");
    c.controller.AddAmount(3e9, "DEBUG", "KEY_1", "CHEAT");
    EXPECT_EQ(c.controller.GetAmount(), 3e9);
    // Stops the test when no event was recorded, since the next line indexes the list.
    ASSERT_EQ(c.analytics->amounts.size(), 1u);
    EXPECT_EQ(c.analytics->amounts[0], std::numeric_limits<std::int32_t>::max());
}

TEST(CurCurrencyController, WithoutPortsTheChangeStillHappensAndNothingIsSent)
{
    Controller bare("Tech");
    // Listener, statistic and analytics are null here, while persistence and the conversor are
    // still supplied. Both the add and the spend path must therefore check those three before use;
    // the balance ends at 4 - 1 = 3.
    bare.OnInject(nullptr, nullptr, std::make_shared<curtest::MemoryCurrencyPersistence>(),
                  std::make_shared<game::currencies::CurrencyModelConversor>(), nullptr);
    bare.AddAmount(4, "A", "A", "");
    EXPECT_TRUE(bare.SpendAmount(1, "B", "B", ""));
    EXPECT_EQ(bare.GetAmount(), 3.0);
}

} // namespace
