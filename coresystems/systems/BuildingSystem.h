#pragma once

#include <cstdint>
#include <string>

namespace coresystems {

// The generic building system the installers bind. Only the premium price of resources is here yet;
// it answers 0 until the building rules are wired in, and tests override it.
class BuildingSystem {
public:
    virtual ~BuildingSystem() = default;
    // The premium cost of that amount of the resource.
    virtual int32_t GetPremiumForResource(const std::string& resource, int32_t amount)
    {
        (void)resource;
        (void)amount;
        return 0;
    }
};

} // namespace coresystems
