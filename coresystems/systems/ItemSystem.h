#pragma once

namespace coresystems {

// The item system the installers bind; its operations arrive with the core game systems.
class ItemSystem {
public:
    virtual ~ItemSystem() = default;
};

} // namespace coresystems
