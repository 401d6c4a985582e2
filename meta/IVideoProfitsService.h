#pragma once

#include "meta/VideoProfitsSaveModel.h"

namespace meta {

// The income-doubling timer that a rewarded video starts.
class IVideoProfitsService {
public:
    virtual ~IVideoProfitsService() = default;
    virtual float GetProfitsRemainingTime() const = 0;
    // 1 while the timer has time left, else 0.
    virtual float GetProfitsBonus() const = 0;
    virtual void Load(const VideoProfitsSaveModel& model) = 0;
    virtual VideoProfitsSaveModel Save() const = 0;
};

} // namespace meta
