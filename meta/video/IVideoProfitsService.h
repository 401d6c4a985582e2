#pragma once

#include "meta/video/VideoProfitsSaveModel.h"

namespace meta::video::Secondary {

// The income-doubling timer that the video module runs and that the game supplies: each video adds
// time up to a limit, and while time is left the money income counts a bonus.
class IVideoProfitsService {
public:
    virtual ~IVideoProfitsService() = default;
    virtual VideoProfitsSaveModel Save() const = 0;
    virtual void Load(const VideoProfitsSaveModel& profitSaveModel) = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual float GetProfitsLimitTime() const = 0;
    virtual float GetProfitsRemainingTime() const = 0;
    // 1 while the timer has time left, else 0.
    virtual float GetProfitsBonus() const = 0;
    virtual void ClearTimeLeft() = 0;
    virtual void OnProfitVideoWatched() = 0;
};

} // namespace meta::video::Secondary
