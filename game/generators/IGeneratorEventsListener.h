#pragma once

namespace game::generators {

class IGeneratorController;

// The game's reaction to a generator level-up (paid, free, or loaded from the save).
class IGeneratorEventsListener {
public:
    virtual ~IGeneratorEventsListener() = default;
    virtual void OnGeneratorLevelUp(IGeneratorController& generator) = 0;
};

} // namespace game::generators
