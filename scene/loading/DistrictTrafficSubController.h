#pragma once

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"

#include <memory>

namespace game::districts {
class DistrictController;
} // namespace game::districts

namespace scene {

class ITrafficSettings;

// Starts a district's car and people roads. In the game it runs before the district scenes load, so it
// finds no area there and says so; the areas start themselves when their scene does.
class DistrictTrafficSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<DistrictTrafficSubController, game::districts::DistrictController*>;

    explicit DistrictTrafficSubController(game::districts::DistrictController* owner) : district(owner) {}
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize();
    void Dispose() {}

    game::districts::DistrictController* district;

private:
    std::shared_ptr<ITrafficSettings> _trafficSettings;
};

} // namespace scene
