// The day clock driving the game: a game minute reaches the open game screen, then pays the income once,
// then refreshes the squares; hours and days reach only the screens, so a game hour pays 59 times at any
// usual frame rate, and a frame longer than a game minute drops minutes.

#include "game/currencies/IMoneyPerSecondService.h"
#include "game/squares/ISquaresSystem.h"
#include "game/time/TimeEventsListener.h"
#include "kernel/time/TimeService.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/FireMenu.h"
#include "ui/FireUISystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Trace = std::vector<std::string>;

// Notes which kind of tick reached the open screen and ignores the number passed with it.
struct TracingScreen final : ui::FireMenu {
    void OnGameMinuteElapsed(int) override { trace->push_back("ui minute"); }
    void OnGameHourElapsed(int) override { trace->push_back("ui hour"); }
    void OnGameDayElapsed(int) override { trace->push_back("ui day"); }
    // A pointer and not a reference, because AddComponent creates the screen without arguments. It
    // must be set before the first tick, as the handlers use it unchecked.
    Trace* trace = nullptr;
};

struct TracingIncome final : game::currencies::IMoneyPerSecondService {
    explicit TracingIncome(Trace& t) : trace(t) {}
    double MoneyPerSecond() const override { return 2.0; }
    double TotalMoneyPerSecondGenerated() const override { return 2.0; }
    double TotalMoneyPerSecondConsumed() const override { return 0.0; }
    void Refresh() override {}
    // The only call that leaves a trace, so one "income" entry stands for one payment.
    void OnSecondElapsed() override { trace.push_back("income"); }
    Trace& trace;
};

struct TracingSquares final : game::squares::ISquaresSystem {
    explicit TracingSquares(Trace& t) : trace(t) {}
    using Square = std::shared_ptr<game::squares::SquareController>;
    void Initialize() override {}
    void Dispose() override {}
    Square Create(int32_t, int32_t) override { return nullptr; }
    void Remove(int32_t, int32_t) override {}
    Square Find(int32_t, int32_t) const override { return nullptr; }
    Square FindById(const std::string&) const override { return nullptr; }
    Square FindFirst(const Predicate&) const override { return nullptr; }
    std::vector<Square> FindAll(const Predicate&) const override { return {}; }
    // Notes that a refresh was asked for and does not call the function, as there are no squares
    // to visit.
    void ForEach(const std::function<void(game::squares::SquareController&)>&) const override
    {
        trace.push_back("squares");
    }
    std::vector<Square> Squares() const override { return {}; }
    const std::vector<game::squares::SquareController*>& SquaresInOrder() const override { return none; }
    size_t Count() const override { return 0; }
    // Stays empty. It is a member because SquaresInOrder returns a reference, which has to outlive
    // the call.
    std::vector<game::squares::SquareController*> none;
    Trace& trace;
};

class GameClock : public ::testing::Test {
protected:
    // Declared first and so destroyed last, after the fixture's other members, some of which lead
    // to objects that write into it.
    Trace trace;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<game::TimeEventsListener> listener = std::make_shared<game::TimeEventsListener>();
    kernel::TimeService clock;

    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        auto container = platform::di::Container::Create();
        auto* root = platform::engine::GameObject::Create("UI")->AddComponent<ui::FireUISystem>();
        // The component belongs to its GameObject, while the container wants a shared pointer. The
        // empty deleter keeps that pointer from deleting the component a second time.
        std::shared_ptr<ui::FireUISystem> ui(root, [](ui::FireUISystem*) {});
        auto* screenObject = platform::engine::GameObject::Create("Screen");
        screenObject->AddComponent<platform::ui::Canvas>();
        screenObject->AddComponent<platform::ui::CanvasGroup>();
        auto* screen = screenObject->AddComponent<TracingScreen>();
        screen->trace = &trace;
        screenObject->SetActive(false);
        screen->Initialize();
        ui->ShowMenu(screen);
        // Half a simulated second for the menu to finish opening. The clock is set up only
        // afterwards and is ticked by hand, so these frames add nothing to the trace.
        app->RunFrames(10, 0.05f);
        container->Bind<ui::FireUISystem>().FromInstance(ui);
        container->Bind<game::currencies::IMoneyPerSecondService>().FromInstance(std::make_shared<TracingIncome>(trace));
        container->Bind<game::squares::ISquaresSystem>().FromInstance(std::make_shared<TracingSquares>(trace));
        container->Inject(*listener);
        auto settings = std::make_shared<kernel::TimeService::Settings>();
        // With 15 real seconds to a game hour, a game minute lasts 15 / 60 = 0.25 s, the step the
        // tests below are built on.
        settings->realSecondsForGameHour = 15;
        clock.Construct(settings, nullptr, listener, nullptr);
    }
    // The income payments between the first two hour ticks of frames of `frame` seconds.
    int PaymentsInTheSecondHour(float frame)
    {
        trace.clear();
        int hours = 0, payments = 0;
        // The upper bound ends the loop even if the clock stops raising hours.
        for (int i = 0; i < 100000 && hours < 2; ++i) {
            // Remembers where this tick's entries begin, so that each entry is looked at once.
            const size_t before = trace.size();
            clock.Tick(frame);
            for (size_t k = before; k < trace.size(); ++k) {
                // Midnight raises a day tick in place of an hour tick, so both close an hour.
                // Payments count only while hours is 1, which leaves out the partial hour before
                // the first tick.
                if (trace[k] == "ui hour" || trace[k] == "ui day") ++hours;
                else if (trace[k] == "income" && hours == 1) ++payments;
            }
        }
        return payments;
    }
};

TEST_F(GameClock, AMinuteReachesTheScreenThenPaysOnceThenRefreshesTheSquares)
{
    clock.Tick(0.25f); // one game minute
    EXPECT_EQ(trace, (Trace{"ui minute", "income", "squares"}));
}

TEST_F(GameClock, AnHourOrADayTickReachesOnlyTheScreen)
{
    // A single tick of 14.75 s brings the clock to 00:59, and whatever it raised is cleared before
    // the tick under test.
    clock.Tick(0.25f * 59);
    trace.clear();
    clock.Tick(0.25f); // 01:00
    EXPECT_EQ(trace, (Trace{"ui hour"}));
    // Twenty-two hours on from 01:00 is 23:00, so the next 15 seconds end the day.
    clock.Tick(15.0f * 22.0f);
    trace.clear();
    clock.Tick(15.0f); // day 1 00:00
    EXPECT_EQ(trace, (Trace{"ui day"}));
}

struct FrameRate {
    float framesPerSecond;
    // An hour has 60 minute steps, and the one that completes it raises the hour tick, which pays
    // nothing: 60 - 1 = 59.
    int payments;
};
class GameClockRates : public GameClock, public ::testing::WithParamInterface<FrameRate> {};

TEST_P(GameClockRates, PayFiftyNineTimesAGameHourAtUsualRates)
{
    // Even at 30 frames per second a frame lasts about 0.033 s, well under the 0.25 s of a game
    // minute, so no minute is skipped.
    EXPECT_EQ(PaymentsInTheSecondHour(1.0f / GetParam().framesPerSecond), GetParam().payments);
}
INSTANTIATE_TEST_SUITE_P(Rates, GameClockRates,
                         ::testing::Values(FrameRate{30.0f, 59}, FrameRate{60.0f, 59}, FrameRate{144.0f, 59}));

TEST_F(GameClock, AFrameLongerThanAGameMinuteDropsMinutes)
{
    // 0.3 s is 1.2 game minutes: every frame raises one event, so an hour of 50 frames pays at most 49 times.
    const int payments = PaymentsInTheSecondHour(0.3f);
    // Guards against an empty pass: a clock that never reached an hour would give 0 payments and
    // still meet the upper limit below.
    EXPECT_GT(payments, 0);
    EXPECT_LT(payments, 50);
}

} // namespace
