#pragma once

#include "meta/goals/GoalsPorts.h"

#include <memory>
#include <string>
#include <vector>

namespace meta::goals {

// Whether goals are also reported per dimension, and which dimensions.
class GoalsSettings final : public IGoalsSettings {
public:
    static constexpr const char* FILE_NAME = "GoalsSettings";

    // `<content root>/resources/GoalsSettings.json`; a missing or malformed file is logged and reads as
    // dimensions off.
    static std::shared_ptr<GoalsSettings> Load(const std::string& contentRoot);

    bool DimensionsEnabled() const override { return dimensionsEnabled; }
    std::vector<std::string> GetDimensions() const override { return dimensions; }

    bool dimensionsEnabled = false;
    std::vector<std::string> dimensions;
};

} // namespace meta::goals
