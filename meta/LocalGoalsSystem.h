#pragma once

#include "meta/IGoalsSystem.h"

#include <string>
#include <vector>

namespace meta {

// Goals kept only for this run: nothing is reported anywhere, but a goal is reached once.
class LocalGoalsSystem final : public IGoalsSystem {
public:
    bool Reach(const std::string& goalId) override
    {
        for (const auto& g : reached)
            if (g == goalId) return false;
        reached.push_back(goalId);
        return true;
    }
    std::vector<std::string> reached; // in the order reached
};

} // namespace meta
