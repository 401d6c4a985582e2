#pragma once

namespace meta {

enum class eTimedBonus { SpeedX2 = 0, InfiniteDeposit = 1 };

// A running timed bonus.
class TimedBonusController {
public:
    virtual ~TimedBonusController() = default;
    float RemainingSeconds = 0.0f;
};

class ITimedBonusService {
public:
    virtual ~ITimedBonusService() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    virtual bool IsTimedBonusActive(eTimedBonus type) const = 0;
    // The running bonus of that type, or none.
    virtual TimedBonusController* GetTimedBonus(eTimedBonus type) = 0;
};

// Nothing is ever active.
class NoTimedBonusService final : public ITimedBonusService {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    bool IsTimedBonusActive(eTimedBonus) const override { return false; }
    TimedBonusController* GetTimedBonus(eTimedBonus) override { return nullptr; }
};

} // namespace meta
