#pragma once

#include <string>

namespace coresystems {

// The game's table from its achievement ids to the platform's native ids.
class IAchievementsContainer {
public:
    virtual ~IAchievementsContainer() = default;
    // Empty when the game has no native id for `name`.
    virtual std::string GetAchivementNativeId(const std::string& name) = 0;
};

} // namespace coresystems
