#pragma once

namespace coresystems {

// The quest system the installers bind; its operations arrive with the core game systems.
class QuestsSystem {
public:
    virtual ~QuestsSystem() = default;
};

} // namespace coresystems
