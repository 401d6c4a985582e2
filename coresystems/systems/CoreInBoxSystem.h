#pragma once

namespace coresystems {

// The inbox system the installers bind; its operations arrive with the core game systems.
class CoreInBoxSystem {
public:
    virtual ~CoreInBoxSystem() = default;
};

} // namespace coresystems
