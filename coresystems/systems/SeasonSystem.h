#pragma once

namespace coresystems {

// The season system the installers bind; its operations arrive with the core game systems.
class SeasonSystem {
public:
    virtual ~SeasonSystem() = default;
};

} // namespace coresystems
