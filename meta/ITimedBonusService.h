#pragma once

#include <map>
#include <string>

namespace meta {

enum class eTimedBonus { SpeedX2 = 0, InfiniteDeposit = 1 };

// One running timed bonus.
class TimedBonusController {
public:
    TimedBonusController() = default;
    TimedBonusController(eTimedBonus type, std::map<std::string, std::string> data, float duration)
        : RemainingSeconds(duration), Data(std::move(data)), Type(type)
    {
    }
    virtual ~TimedBonusController() = default;

    bool IsActive() const { return RemainingSeconds > 0.0f; }
    void Tick(float deltaTime) { RemainingSeconds -= deltaTime; }
    void Cancel() { RemainingSeconds = 0.0f; }

    float RemainingSeconds = 0.0f;
    std::map<std::string, std::string> Data;
    eTimedBonus Type = eTimedBonus::SpeedX2;
};

class ITimedBonusService {
public:
    virtual ~ITimedBonusService() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    // At most one bonus of a kind runs; a second one of that kind is refused and the first keeps its time.
    virtual void CreateTimedBonus(eTimedBonus type, float duration, const std::map<std::string, std::string>* data) = 0;
    // The bonus stays (and reads active) until the next tick removes it.
    virtual void CancelTimedBonus(eTimedBonus type) = 0;
    virtual bool IsTimedBonusActive(eTimedBonus type) const = 0;
    // Where the service keeps IsTimedBonusActive(type) up to date for its whole life, for readers that
    // ask it for every running transfer of every tick; none when it is worked out on each call.
    virtual const bool* ActiveFlag(eTimedBonus type) const
    {
        (void)type;
        return nullptr;
    }
    // The running bonus of that type, or none.
    virtual TimedBonusController* GetTimedBonus(eTimedBonus type) = 0;
};

} // namespace meta
