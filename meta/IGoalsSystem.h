#pragma once

#include <string>

namespace meta {

class IGoalsSystem {
public:
    virtual ~IGoalsSystem() = default;
    // False when the goal was reached before; otherwise marks it and answers true.
    virtual bool Reach(const std::string& goalId) = 0;
    virtual bool HasReached(const std::string& goalId) = 0;
};

} // namespace meta
