#pragma once

// The game systems whose content this build does not carry yet (researches and upgrades have nothing to
// set). Each answers its calls
// and holds nothing, so the loop and the start-up tasks keep their full order around them.

#include "game/researches/IResearchesSystem.h"
#include "game/upgrades/IUpgradesSystem.h"

namespace game {

class EmptyUpgradesSystem final : public IUpgradesSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

class EmptyResearchesSystem final : public IResearchesSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    void SetInitialLevels() override {}
};

} // namespace game
