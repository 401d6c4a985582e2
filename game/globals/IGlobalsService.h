#pragma once

#include <optional>
#include <string>

namespace game {

// Balance values by key. A key the bundle does not hold reads as 0 (or no text), silently.
class IGlobalsService {
public:
    virtual ~IGlobalsService() = default;
    virtual double GetFloat(const std::string& key) const = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
};

} // namespace game
