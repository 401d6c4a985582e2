// Timed bonuses: the count on the playing clock, one per kind, the cancel that waits for the tick, and what
// the game's listener does at each end.
#include "game/GameReport.h"
#include "game/currencies/IMoneyPerSecondService.h"
#include "meta/TimedBonusGameInstaller.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/FireUISystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using meta::eTimedBonus;

// Writes what the service tells it into one list of words, so a test can compare the order of
// events across both kinds as well as count them.
struct Recorder final : meta::ITimedBonusEventListener {
    std::vector<std::string> events;
    // A plain pointer that owns nothing. When it stays null, as in the test that builds its own
    // container, activeAtFinish is not filled.
    meta::ITimedBonusService* service = nullptr;
    // What the service reads for the kind while its finish is being told.
    std::vector<bool> activeAtFinish;
    // Everything that isn't SpeedX2 is called "deposit", which is enough for the two kinds used
    // here. A third kind would need its own word.
    static std::string Name(const meta::TimedBonusController& c) { return c.Type == eTimedBonus::SpeedX2 ? "speed" : "deposit"; }
    void OnTimedBonusCreated(meta::TimedBonusController& c) override { events.push_back("created " + Name(c)); }
    void OnTimedBonusFinished(meta::TimedBonusController& c) override
    {
        // The order matters. The event is noted first, so a hook that counts finishes already sees
        // this one. The service is asked before the hook runs, because a hook that renews the
        // bonus would make the kind read active again.
        events.push_back("finished " + Name(c));
        if (service) activeAtFinish.push_back(service->IsTimedBonusActive(c.Type));
        if (onFinished) onFinished(c);
    }
    // Lets a test act from inside a finish. It is empty by default and is tested before the call,
    // since calling an empty std::function throws.
    std::function<void(meta::TimedBonusController&)> onFinished;
    void OnTimedBonusTick(meta::TimedBonusController& c) override { events.push_back("tick " + Name(c)); }
    int Count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
};

class TimedBonuses : public ::testing::Test {
protected:
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<Recorder> listener = std::make_shared<Recorder>();
    std::shared_ptr<meta::ITimedBonusService> service;

    void SetUp() override
    {
        meta::TimedBonusModuleInstaller installer;
        container->Install(installer);
        // The listener is bound before Build, and cast first so that the pointer has the interface
        // type it is bound under.
        container->Bind<meta::ITimedBonusEventListener>().FromInstance(
            std::static_pointer_cast<meta::ITimedBonusEventListener>(listener));
        ASSERT_TRUE(container->Build());
        service = container->Resolve<meta::ITimedBonusService>();
        listener->service = service.get();
        service->Initialize();
    }
    void TearDown() override
    {
        // Some tests have already disposed the service themselves, so Dispose has to bear a second
        // call.
        service->Dispose();
        container->Dispose();
    }
};

// Half a second is exact in binary, so 59 frames leave exactly 0.5 of the 30 seconds and the
// sixtieth brings it to 0 without a rounding error. That last frame tells a finish in place of a
// tick, which is why the tick count stays at 59.
TEST_F(TimedBonuses, ThirtySecondsAtHalfSecondFramesTickFiftyNineTimesAndFinishOnTheSixtieth)
{
    service->CreateTimedBonus(eTimedBonus::SpeedX2, 30.0f, nullptr);
    ASSERT_NE(service->GetTimedBonus(eTimedBonus::SpeedX2), nullptr);
    // No data was given, and the bonus then holds an empty map.
    EXPECT_TRUE(service->GetTimedBonus(eTimedBonus::SpeedX2)->Data.empty());
    for (int frame = 1; frame <= 59; ++frame) service->Tick(0.5f);
    EXPECT_EQ(listener->Count("tick speed"), 59);
    EXPECT_EQ(listener->Count("finished speed"), 0);
    EXPECT_TRUE(service->IsTimedBonusActive(eTimedBonus::SpeedX2));
    service->Tick(0.5f);
    EXPECT_EQ(listener->Count("tick speed"), 59);
    EXPECT_EQ(listener->Count("finished speed"), 1);
    EXPECT_EQ(listener->events.front(), "created speed");
    EXPECT_EQ(listener->events.back(), "finished speed");
    EXPECT_FALSE(service->IsTimedBonusActive(eTimedBonus::SpeedX2));
    // Once it has finished, the service no longer holds the bonus, so a pointer taken from
    // GetTimedBonus must not be kept across a tick.
    EXPECT_EQ(service->GetTimedBonus(eTimedBonus::SpeedX2), nullptr);
    // The listener of the finish already reads it ended, so what it recomputes is back to base.
    EXPECT_EQ(listener->activeAtFinish, std::vector<bool>{false});
    // The kind is free again.
    service->CreateTimedBonus(eTimedBonus::SpeedX2, 5.0f, nullptr);
    EXPECT_TRUE(service->IsTimedBonusActive(eTimedBonus::SpeedX2));
}

TEST_F(TimedBonuses, ASecondBonusOfARunningKindIsRefusedAndTheFirstKeepsItsTime)
{
    platform::engine::LogCapture log;
    const std::map<std::string, std::string> data{{"vip", "WATER_VIP"}};
    service->CreateTimedBonus(eTimedBonus::InfiniteDeposit, 20.0f, &data);
    service->Tick(5.0f);
    service->CreateTimedBonus(eTimedBonus::InfiniteDeposit, 100.0f, nullptr);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "The timed bonus you are trying to put exists in the service."));
    auto* bonus = service->GetTimedBonus(eTimedBonus::InfiniteDeposit);
    ASSERT_NE(bonus, nullptr);
    // The first bonus has 20 - 5 = 15 seconds left. The refused one neither replaced that with 100
    // nor added to it, and the data is still that of the first.
    EXPECT_FLOAT_EQ(bonus->RemainingSeconds, 15.0f);
    EXPECT_EQ(bonus->Data, data);
    EXPECT_EQ(listener->Count("created deposit"), 1);
}

TEST_F(TimedBonuses, ACancelledBonusReadsActiveUntilTheNextTickRemovesIt)
{
    service->CreateTimedBonus(eTimedBonus::SpeedX2, 30.0f, nullptr);
    service->CancelTimedBonus(eTimedBonus::SpeedX2);
    // Cancelling a kind that isn't running does nothing, and the test goes on with the other kind
    // untouched.
    service->CancelTimedBonus(eTimedBonus::InfiniteDeposit);
    EXPECT_TRUE(service->IsTimedBonusActive(eTimedBonus::SpeedX2));
    ASSERT_NE(service->GetTimedBonus(eTimedBonus::SpeedX2), nullptr);
    // The two questions differ between the cancel and the tick: the bonus itself already says it
    // is inactive, while the service still counts the kind as active because it holds the bonus.
    EXPECT_FALSE(service->GetTimedBonus(eTimedBonus::SpeedX2)->IsActive());
    // Almost 30 seconds were left, so it is the cancel and not the time that ends it. Like a
    // run-out bonus, it tells a finish and no tick.
    service->Tick(0.01f);
    EXPECT_FALSE(service->IsTimedBonusActive(eTimedBonus::SpeedX2));
    EXPECT_EQ(listener->Count("finished speed"), 1);
    EXPECT_EQ(listener->Count("tick speed"), 0);
}

TEST_F(TimedBonuses, BothKindsRunTogetherEachOnItsOwnTimeInCreationOrder)
{
    service->CreateTimedBonus(eTimedBonus::InfiniteDeposit, 2.0f, nullptr);
    service->CreateTimedBonus(eTimedBonus::SpeedX2, 1.0f, nullptr);
    // After one second the deposit has 1 of its 2 seconds left and ticks, while the speed bonus
    // reaches 0 and finishes. The deposit is told first because it was made first, although the
    // other one is ending.
    service->Tick(1.0f);
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"created deposit", "created speed", "tick deposit", "finished speed"}));
    EXPECT_TRUE(service->IsTimedBonusActive(eTimedBonus::InfiniteDeposit));
    EXPECT_FALSE(service->IsTimedBonusActive(eTimedBonus::SpeedX2));
    EXPECT_FLOAT_EQ(service->GetTimedBonus(eTimedBonus::InfiniteDeposit)->RemainingSeconds, 1.0f);
    service->Tick(1.0f);
    EXPECT_FALSE(service->IsTimedBonusActive(eTimedBonus::InfiniteDeposit));
}

// Both kinds ending on one frame, told in creation order to a listener or to none: both go on that tick, and
// the next bonus counts down on its own.
TEST(TimedBonusesEndingTogether, BothGoOnThatTickAndTheNextBonusCountsAlone)
{
    // The same steps run with a listener bound and with none, since ending a bonus must not depend
    // on anyone being told.
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "with a listener" : "without a listener");
        auto container = platform::di::Container::Create();
        meta::TimedBonusModuleInstaller installer;
        container->Install(installer);
        // The recorder exists in both rounds but is bound only in the first, so in the second its
        // list has to stay empty.
        auto listener = std::make_shared<Recorder>();
        if (told)
            container->Bind<meta::ITimedBonusEventListener>().FromInstance(
                std::static_pointer_cast<meta::ITimedBonusEventListener>(listener));
        ASSERT_TRUE(container->Build());
        auto service = container->Resolve<meta::ITimedBonusService>();
        service->CreateTimedBonus(eTimedBonus::InfiniteDeposit, 1.0f, nullptr);
        service->CreateTimedBonus(eTimedBonus::SpeedX2, 0.75f, nullptr);
        // Leaves 0.5 seconds on the deposit and 0.25 on the speed bonus. These values are exact in
        // binary, so the next tick of 0.25 lands on 0.
        service->Tick(0.5f);
        // One cancelled, the other counted down to exactly 0 by this frame.
        service->CancelTimedBonus(eTimedBonus::InfiniteDeposit);
        service->Tick(0.25f);
        // Both must be gone after a single tick: removing the first must not make the service pass
        // over the second.
        for (eTimedBonus kind : {eTimedBonus::SpeedX2, eTimedBonus::InfiniteDeposit}) {
            EXPECT_FALSE(service->IsTimedBonusActive(kind));
            EXPECT_EQ(service->GetTimedBonus(kind), nullptr);
        }
        service->CreateTimedBonus(eTimedBonus::SpeedX2, 2.0f, nullptr);
        service->Tick(0.5f);
        ASSERT_NE(service->GetTimedBonus(eTimedBonus::SpeedX2), nullptr);
        // 2 - 0.5 = 1.5, so the new bonus was counted down once and nothing of the two ended ones
        // is still taking time from it.
        EXPECT_FLOAT_EQ(service->GetTimedBonus(eTimedBonus::SpeedX2)->RemainingSeconds, 1.5f);
        const std::vector<std::string> heard{"created deposit", "created speed", "tick deposit", "tick speed",
                                             "finished deposit", "finished speed", "created speed", "tick speed"};
        // In the last tick before the new bonus the cancelled deposit comes first, in creation
        // order, and neither bonus gets a tick event on the frame that ends it.
        EXPECT_EQ(listener->events, told ? heard : std::vector<std::string>{});
        service->Dispose();
        container->Dispose();
    }
}

TEST_F(TimedBonuses, ABonusRenewedAtItsOwnFinishRunsFromTheNextTick)
{
    service->CreateTimedBonus(eTimedBonus::SpeedX2, 1.0f, nullptr);
    service->CreateTimedBonus(eTimedBonus::InfiniteDeposit, 5.0f, nullptr);
    // Started again the moment it ends, while the service walks its bonuses.
    listener->onFinished = [this](meta::TimedBonusController& c) {
        if (c.Type == eTimedBonus::SpeedX2) service->CreateTimedBonus(eTimedBonus::SpeedX2, 3.0f, nullptr);
    };
    // The speed bonus reaches 0 and the hook makes its successor during this very call. The
    // deposit, which comes after it, must still get its own second: 5 - 1 = 4.
    service->Tick(1.0f);
    // The hook is taken away so that the second finish isn't followed by a third bonus.
    listener->onFinished = nullptr;
    ASSERT_TRUE(service->IsTimedBonusActive(eTimedBonus::SpeedX2)) << "the ended one goes, the new one stays";
    EXPECT_FLOAT_EQ(service->GetTimedBonus(eTimedBonus::SpeedX2)->RemainingSeconds, 3.0f) << "not counted on the tick that made it";
    EXPECT_FLOAT_EQ(service->GetTimedBonus(eTimedBonus::InfiniteDeposit)->RemainingSeconds, 4.0f);
    // The renewed bonus uses up its 3 seconds exactly, and the deposit still has 4 - 3 = 1 left,
    // so it stays active.
    service->Tick(3.0f);
    EXPECT_EQ(listener->Count("finished speed"), 2);
    EXPECT_FALSE(service->IsTimedBonusActive(eTimedBonus::SpeedX2));
    EXPECT_TRUE(service->IsTimedBonusActive(eTimedBonus::InfiniteDeposit));
}

TEST_F(TimedBonuses, ADurationThatIsNotFiniteIsRefusedAndOneAtOrBelowZeroEndsAtTheNextTick)
{
    platform::engine::LogCapture log;
    // Neither value could ever count down to 0: infinity less a frame is still infinity, and NaN
    // stays NaN and compares false with every number. Each is refused with one error in the log
    // and no created event.
    for (float duration : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        service->CreateTimedBonus(eTimedBonus::SpeedX2, duration, nullptr);
        EXPECT_FALSE(service->IsTimedBonusActive(eTimedBonus::SpeedX2)) << duration;
    }
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 2u);
    EXPECT_EQ(listener->Count("created speed"), 0);
    // Zero is a valid duration. The bonus is created and reads active, and the next tick ends it
    // with a normal finish.
    service->CreateTimedBonus(eTimedBonus::SpeedX2, 0.0f, nullptr);
    EXPECT_TRUE(service->IsTimedBonusActive(eTimedBonus::SpeedX2));
    service->Tick(0.1f);
    EXPECT_EQ(listener->Count("finished speed"), 1);
    EXPECT_FALSE(service->IsTimedBonusActive(eTimedBonus::SpeedX2));
}

TEST_F(TimedBonuses, DisposeEndsEveryBonusWithoutAFinish)
{
    service->CreateTimedBonus(eTimedBonus::SpeedX2, 3.0f, nullptr);
    service->Dispose();
    EXPECT_FALSE(service->IsTimedBonusActive(eTimedBonus::SpeedX2));
    // Had the bonus only been marked as ended, this tick would tell its finish late. Nothing may
    // be told after Dispose.
    service->Tick(5.0f);
    EXPECT_EQ(listener->Count("finished speed"), 0);
}

// The transfer rule reads the speed video's state from the flag the service keeps, once per running
// transfer and tick; the flag must read as the question does at every step, also inside a finish.
TEST_F(TimedBonuses, TheKeptFlagOfEachKindReadsAsTheQuestionAtEveryStep)
{
    const eTimedBonus kinds[] = {eTimedBonus::SpeedX2, eTimedBonus::InfiniteDeposit};
    std::vector<std::string> mismatches;
    // Mismatches are collected with the name of their step, so one run shows every place where the
    // flag and the question differ. The flag's address is asked for anew at each check, and a null
    // one is noted instead of read.
    auto check = [&](const std::string& step) {
        for (eTimedBonus kind : kinds) {
            const bool* flag = service->ActiveFlag(kind);
            if (!flag) {
                mismatches.push_back(step + ": no flag");
                continue;
            }
            if (*flag != service->IsTimedBonusActive(kind)) mismatches.push_back(step + (kind == eTimedBonus::SpeedX2 ? ": speed" : ": deposit"));
        }
    };
    listener->onFinished = [&](meta::TimedBonusController& c) {
        check("finish told");
        // The recorder has already noted this finish, so the count is 1 at the first one only. The
        // renewed bonus ends with a count of 2 and isn't renewed again.
        if (c.Type == eTimedBonus::SpeedX2 && listener->Count("finished speed") == 1) {
            service->CreateTimedBonus(eTimedBonus::SpeedX2, 2.0f, nullptr);
            check("renewed inside the finish");
        }
    };
    // The steps build on each other, so their order and times belong together. The speed bonus of
    // 1 second ends after two ticks of 0.5 and is renewed for 2. The tick of 0.1 removes the
    // cancelled deposit and leaves the renewed bonus 1.9, which the tick of 2 then uses up.
    const struct {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"nothing runs", [] {}},
        {"speed made", [&] { service->CreateTimedBonus(eTimedBonus::SpeedX2, 1.0f, nullptr); }},
        {"speed refused", [&] { service->CreateTimedBonus(eTimedBonus::SpeedX2, 9.0f, nullptr); }},
        {"deposit made", [&] { service->CreateTimedBonus(eTimedBonus::InfiniteDeposit, 3.0f, nullptr); }},
        {"half a second", [&] { service->Tick(0.5f); }},
        {"speed ends and is renewed", [&] { service->Tick(0.5f); }},
        {"deposit cancelled", [&] { service->CancelTimedBonus(eTimedBonus::InfiniteDeposit); }},
        {"deposit removed", [&] { service->Tick(0.1f); }},
        {"renewed speed ends", [&] { service->Tick(2.0f); }},
        {"deposit again", [&] { service->CreateTimedBonus(eTimedBonus::InfiniteDeposit, 3.0f, nullptr); }},
        {"disposed", [&] { service->Dispose(); }},
    };
    for (const auto& s : steps) {
        s.act();
        check(s.step);
    }
    // The hook refers to locals of this test, so it is dropped before they go out of scope;
    // TearDown runs after that.
    listener->onFinished = nullptr;
    EXPECT_EQ(listener->Count("finished speed"), 2);
    // Two deposits were made, but only the cancelled one tells a finish; the second is ended by
    // Dispose, which tells none.
    EXPECT_EQ(listener->Count("finished deposit"), 1);
    EXPECT_TRUE(mismatches.empty()) << ::testing::PrintToString(mismatches);
}

// Stands in for the income service and counts the refreshes it is asked for. The amounts are all
// 0, since this test never looks at them.
struct CountingIncome final : game::currencies::IMoneyPerSecondService {
    int refreshes = 0;
    double MoneyPerSecond() const override { return 0; }
    double TotalMoneyPerSecondGenerated() const override { return 0; }
    double TotalMoneyPerSecondConsumed() const override { return 0; }
    void Refresh() override { ++refreshes; }
    void OnSecondElapsed() override {}
};

// Uses the game's own listener instead of the recorder, with a main menu put together by hand. The
// listener has to find both the income service and the user interface in the container, so both
// are bound before Build.
TEST(TimedBonusEventListener, ShowsAStartedBonusOnTheMainScreenAndRefreshesTheIncomeAtBothEnds)
{
    auto container = platform::di::Container::Create();
    meta::TimedBonusGameInstaller installer;
    container->Install(installer);
    auto income = std::make_shared<CountingIncome>();
    container->Bind<game::currencies::IMoneyPerSecondService>().FromInstance(
        std::static_pointer_cast<game::currencies::IMoneyPerSecondService>(income));
    platform::engine::Application app;
    auto uiSystem = std::make_shared<ui::FireUISystem>();
    auto* main = platform::engine::GameObject::Create("MainMenu")->AddComponent<ui::FireMainMenu>();
    auto* bonuses = platform::engine::GameObject::Create("TimedBonuses")->AddComponent<ui::TimedBonusWidgetsController>();
    auto* speed = platform::engine::GameObject::Create("SpeedX2Widget")->AddComponent<ui::TimedBonusWidget>();
    auto* deposit = platform::engine::GameObject::Create("InfiniteDepositWidget")->AddComponent<ui::TimedBonusWidget>();
    bonuses->_speedX2Widget = speed;
    bonuses->_infiniteDepositWidget = deposit;
    // Both widgets are assigned before Initialize, so the controller has them when it sets itself
    // up.
    bonuses->Initialize();
    main->_timedBonusWidgetsController = bonuses;
    uiSystem->_mainMenu = platform::engine::Handle<ui::Menu>::From(main);
    container->Bind<ui::FireUISystem>().FromInstance(uiSystem);
    ASSERT_TRUE(container->Build());
    auto service = container->Resolve<meta::ITimedBonusService>();
    service->CreateTimedBonus(eTimedBonus::InfiniteDeposit, 1.0f, nullptr);
    // No interface tick has run yet, so the widget was shown by the listener during the create
    // call itself.
    EXPECT_TRUE(deposit->IsVisible());
    EXPECT_FALSE(speed->IsVisible());
    EXPECT_EQ(income->refreshes, 1);
    service->Tick(0.5f);
    // A tick in the middle of a bonus must not refresh the income; the count goes up only at the
    // start and, half a second later, at the end.
    EXPECT_EQ(income->refreshes, 1);
    service->Tick(0.5f);
    EXPECT_EQ(income->refreshes, 2);
    EXPECT_FALSE(speed->IsVisible()) << "the end shows nothing";
    // The service dropped the ended bonus; the widget learns it from the service, not from the freed bonus.
    bonuses->SetService(service);
    // The deposit widget is checked only after the widgets' controller has had a tick of its own,
    // with the service given to it just before.
    bonuses->Tick(0.016f);
    EXPECT_FALSE(deposit->IsVisible());
    service->Dispose();
    container->Dispose();
}

TEST_F(TimedBonuses, TheReportNamesTheRunningBonusesInCreationOrderWithTheirSecondsRoundedUp)
{
    // One report is used throughout and asked again after each change, so it has to read the
    // service at the time of the question rather than keep what it saw when it was made.
    game::GameReport report(container);
    EXPECT_EQ(report.TimedBonusSummary(), "bonus -");
    service->CreateTimedBonus(eTimedBonus::InfiniteDeposit, 12.2f, nullptr);
    service->CreateTimedBonus(eTimedBonus::SpeedX2, 36.5f, nullptr);
    // Seconds are rounded up, so 12.2 shows as 13 and 36.5 as 37, and a bonus with a fraction of a
    // second left doesn't show as 0.
    EXPECT_EQ(report.TimedBonusSummary(), "bonus InfiniteDeposit 13s,SpeedX2 37s");
    // The deposit loses exactly the time it was given and is gone from the report. The speed bonus
    // has about 36.5 - 12.2 = 24.3 seconds left, shown as 25.
    service->Tick(12.2f);
    EXPECT_EQ(report.TimedBonusSummary(), "bonus SpeedX2 25s");
}

} // namespace
