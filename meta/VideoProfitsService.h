#pragma once

#include "meta/IVideoProfitsService.h"
#include "meta/IVideoService.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace meta {

// The income-doubling timer: seconds left, run down by the video service's tick.
class VideoProfitsService final : public IVideoProfitsService {
public:
    // The longest the timer can hold: six hours.
    static constexpr float MAX_REMAINING_TIME = 21600.0f;

    float GetProfitsRemainingTime() const override { return _remainingTime; }
    float GetProfitsBonus() const override { return _remainingTime > 0.0f ? 1.0f : 0.0f; }
    // A saved time outside [0, 6 h] (or not a number) is clamped with an error, so the time-away split
    // never runs negative seconds and no saved value doubles the income for longer than a video can.
    void Load(const VideoProfitsSaveModel& model) override;
    VideoProfitsSaveModel Save() const override { return VideoProfitsSaveModel{_remainingTime}; }
    // Runs the timer down by `seconds`, never below 0.
    void RunDown(float seconds);

private:
    float _remainingTime = 0.0f;
};

// Rewarded videos are not offered here; the service's tick runs the income-doubling timer down.
class VideoService final : public IVideoService, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs() { return {platform::di::Need::Of<VideoProfitsService>()}; }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override { _profits = container.Resolve<VideoProfitsService>(); }

    void Initialize() override {}
    void Tick(float deltaTime) override { _profits->RunDown(deltaTime); }
    void Dispose() override {}

private:
    std::shared_ptr<VideoProfitsService> _profits;
};

} // namespace meta
