#pragma once

namespace coresystems {

// The generic buildings controller the installers bind; its operations arrive with the core game systems.
class BuildingsController {
public:
    virtual ~BuildingsController() = default;
};

} // namespace coresystems
