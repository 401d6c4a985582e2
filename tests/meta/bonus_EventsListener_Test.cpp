// Card bonuses act only through the income: applying one recomputes money per second, once per application.
#include "game/bonus/BonusController.h"
#include "game/bonus/BonusModel.h"
#include "game/currencies/IMoneyPerSecondService.h"
#include "meta/bonus/BonusEventsListener.h"
#include "platform/di/Container.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the income service and counts the recomputations asked of it; the amounts are
// irrelevant here and stay 0.
struct CountingIncome final : game::currencies::IMoneyPerSecondService {
    int refreshes = 0;
    double MoneyPerSecond() const override { return 0; }
    double TotalMoneyPerSecondGenerated() const override { return 0; }
    double TotalMoneyPerSecondConsumed() const override { return 0; }
    void Refresh() override { ++refreshes; }
    void OnSecondElapsed() override {}
};

TEST(BonusEventsListener, EachAppliedBonusRefreshesTheIncomeOnce)
{
    auto container = platform::di::Container::Create();
    auto income = std::make_shared<CountingIncome>();
    // The container is given the interface pointer, while the test keeps the concrete one to the
    // same object and reads the counter through it.
    container->Bind<game::currencies::IMoneyPerSecondService>().FromInstance(
        std::static_pointer_cast<game::currencies::IMoneyPerSecondService>(income));
    container->Bind<game::bonus::IBonusEventsListener>().To<meta::BonusEventsListener>().AsSingle();
    ASSERT_TRUE(container->Build());
    auto listener = container->Resolve<game::bonus::IBonusEventsListener>();
    // The controller is built by hand with empty collaborators, since only its call to the
    // listener matters here.
    game::bonus::BonusController bonus(std::make_shared<game::bonus::BonusModel>(nullptr, nullptr), nullptr, listener);
    bonus.Apply();
    EXPECT_EQ(income->refreshes, 1);
    bonus.Apply();
    // A second application of the same bonus refreshes again: the count follows applications, not
    // distinct bonuses.
    EXPECT_EQ(income->refreshes, 2);
    container->Dispose();
}

TEST(BonusEventsListener, WithoutAnIncomeServiceAnAppliedBonusDoesNothing)
{
    auto container = platform::di::Container::Create();
    container->Bind<game::bonus::IBonusEventsListener>().To<meta::BonusEventsListener>().AsSingle();
    // Build succeeds with no income service bound, so the listener's dependency on it is optional.
    ASSERT_TRUE(container->Build());
    auto listener = container->Resolve<game::bonus::IBonusEventsListener>();
    game::bonus::BonusController bonus(std::make_shared<game::bonus::BonusModel>(nullptr, nullptr), nullptr, listener);
    // There is no counter to check: the test passes if applying the bonus neither throws nor
    // crashes when the listener has no income to refresh.
    bonus.Apply();
    container->Dispose();
}

} // namespace
