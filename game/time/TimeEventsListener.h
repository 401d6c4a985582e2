#pragma once

#include "kernel/time/ITimeEventsListener.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace ui {
class FireUISystem;
}
namespace game::currencies {
class IMoneyPerSecondService;
}
namespace game::squares {
class ISquaresSystem;
}

namespace game {

// What the game does when the day clock moves on: every game minute the open game screen hears of it,
// the money per second is paid once and every square's views refresh; an hour or a day reaches only the
// screens (the clock raises one event per tick, so those ticks pay no income).
class TimeEventsListener final : public kernel::ITimeEventsListener, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void OnGameMinuteElapsed(int unifiedTime) override;
    void OnGameHourElapsed(int unifiedTime) override;
    void OnGameDayElapsed(int unifiedTime) override;

private:
    std::shared_ptr<ui::FireUISystem> _uiSystem;
    std::shared_ptr<currencies::IMoneyPerSecondService> _moneyPerSecondService;
    std::shared_ptr<squares::ISquaresSystem> _squaresSystem;
};

} // namespace game
