#pragma once

namespace coresystems {

// The friends system the installers bind; its operations arrive with the core game systems.
class FriendsSystem {
public:
    virtual ~FriendsSystem() = default;
};

} // namespace coresystems
