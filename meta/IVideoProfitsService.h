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

// No video has been watched: no time left and no bonus.
class NoVideoProfitsService final : public IVideoProfitsService {
public:
    float GetProfitsRemainingTime() const override { return 0.0f; }
    float GetProfitsBonus() const override { return 0.0f; }
    void Load(const VideoProfitsSaveModel&) override {}
    VideoProfitsSaveModel Save() const override { return {}; }
};

} // namespace meta
