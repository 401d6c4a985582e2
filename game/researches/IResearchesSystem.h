#pragma once

namespace game {

// The researches.
class IResearchesSystem {
public:
    virtual ~IResearchesSystem() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    // Gives every research its level for a new game.
    virtual void SetInitialLevels() = 0;
};

} // namespace game
