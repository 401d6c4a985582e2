#pragma once

#include "platform/di/PlaceholderFactory.h"

namespace game::districts {
class DistrictController;
} // namespace game::districts

namespace scene {

// The district's decoration cars and people.
class DistrictDecorationSubController {
public:
    using Factory =
        platform::di::PlaceholderFactory<DistrictDecorationSubController, game::districts::DistrictController*>;
    explicit DistrictDecorationSubController(game::districts::DistrictController* owner) : district(owner) {}
    void Initialize() {}
    void RemoveAll() {}
    void Refresh() {}
    game::districts::DistrictController* district;
};

} // namespace scene
