#pragma once

namespace coresystems {

// The chest system the installers bind; its operations arrive with the core game systems.
class ChestSystem {
public:
    virtual ~ChestSystem() = default;
};

} // namespace coresystems
