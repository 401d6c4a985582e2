#pragma once

namespace game {

// What the prestige screen shows before a level-up: the tech to be received and the multipliers.
struct PrestigeLevelUpData {
    double reward = 0;
    float currentMultiplier = 1;
    float nextMultiplier = 1;
};

} // namespace game
