#pragma once

namespace game::idle {

class IdleGeneratorController;

// Told after every level-up, paid or free.
class IIdleGeneratorEventsListener {
public:
    virtual ~IIdleGeneratorEventsListener() = default;
    virtual void OnGeneratorLevelUp(IdleGeneratorController& generator) = 0;
};

} // namespace game::idle
