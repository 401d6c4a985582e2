#pragma once

#include "platform/sdk/AndroidGameService.h"

#include <optional>
#include <string>

namespace coresystems {

using PlatformAchievement = platform::sdk::GameServiceAchievement;

class IAchievementSystem {
public:
    virtual ~IAchievementSystem() = default;
    virtual bool IsUnlocked(const std::string& id) = 0;
    // True when the report was sent to the platform.
    virtual bool Unlock(const std::string& id) = 0;
    virtual bool AddProgress(const std::string& id, int progressDelta) = 0;
    // Percent completed, 0 to 100.
    virtual double GetProgress(const std::string& id) = 0;
    virtual std::optional<PlatformAchievement> FindAchievement(const std::string& id) = 0;
};

} // namespace coresystems
