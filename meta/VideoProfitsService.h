#pragma once

#include "meta/video/IVideoProfitsService.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace game::currencies {
class IMoneyPerSecondService;
}

namespace meta {

// The game's income-doubling timer: each rewarded video adds half an hour, up to six hours, and while time
// is left the money income counts a bonus of 1 (+100 %).
class VideoProfitsService final : public video::Secondary::IVideoProfitsService, public platform::di::IInjectable {
public:
    static constexpr float VIDEO_PROFITS_TIME_PER_VIDEO = 1800.0f;
    static constexpr float VIDEO_PROFITS_LIMIT_TIME = 21600.0f;
    static constexpr float VIDEO_PROFITS_PERCENTAGE_BONUS = 1.0f;
    // The longest the timer can hold.
    static constexpr float MAX_REMAINING_TIME = VIDEO_PROFITS_LIMIT_TIME;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    video::Secondary::VideoProfitsSaveModel Save() const override { return _saveModel; }
    // A saved time outside [0, 6 h] (or not a number) is clamped with an error, so the time-away split
    // never runs negative seconds and no saved value doubles the income for longer than videos can.
    void Load(const video::Secondary::VideoProfitsSaveModel& profitSaveModel) override;
    // Runs the timer down; the income drops back the moment it reaches 0.
    void Tick(float deltaTime) override;
    float GetProfitsLimitTime() const override { return VIDEO_PROFITS_LIMIT_TIME; }
    float GetProfitsRemainingTime() const override { return _saveModel.remainingTime; }
    float GetProfitsBonus() const override
    {
        return _saveModel.remainingTime > 0.0f ? VIDEO_PROFITS_PERCENTAGE_BONUS : 0.0f;
    }
    void ClearTimeLeft() override { _saveModel.remainingTime = 0.0f; }
    void OnProfitVideoWatched() override;

private:
    void RefreshMoneyPerSecond();

    // Weak: the money income reads this timer's bonus, so the two would otherwise hold each other.
    std::weak_ptr<game::currencies::IMoneyPerSecondService> _moneyPerSecond;
    video::Secondary::VideoProfitsSaveModel _saveModel;
};

} // namespace meta
