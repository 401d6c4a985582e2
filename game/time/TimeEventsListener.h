#pragma once

#include "kernel/time/ITimeEventsListener.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace ui {
class FireUISystem;
}

namespace game {

// What the game does when the day clock moves on. Until income per second and the squares' views
// exist, the clock only reaches the open game screen.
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
};

} // namespace game
