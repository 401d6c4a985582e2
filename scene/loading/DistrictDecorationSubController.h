#pragma once

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/json/OrderedMap.h"

#include <memory>

namespace game {
class IDangerDataProvider;
} // namespace game
namespace game::districts {
class DistrictController;
} // namespace game::districts

namespace scene {

class DecorationVehicleController;
class IDecorationSettings;
class IVehiclesSystem;

// The district's decoration cars, topped up to its danger table as the district grows. The people of
// the table are counted but walk only once the city has a people system.
class DistrictDecorationSubController : public platform::di::IInjectable {
public:
    using Factory =
        platform::di::PlaceholderFactory<DistrictDecorationSubController, game::districts::DistrictController*>;

    explicit DistrictDecorationSubController(game::districts::DistrictController* owner) : district(owner) {}
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize() {}
    void Dispose() { RemoveAll(); }
    // Never removes: a district keeps the cars it has beyond the table's count.
    void Refresh();
    void RemoveAll();
    std::shared_ptr<DecorationVehicleController> AddVehicle();
    void RemoveVehicle();
    void RemoveVehicle(int id);
    std::shared_ptr<DecorationVehicleController> FindVehicle(int id) const;

    size_t VehicleCount() const { return vehiclesInScene.size(); }

    game::districts::DistrictController* district;
    platform::json::OrderedMap<int, std::shared_ptr<DecorationVehicleController>> vehiclesInScene;

private:
    std::shared_ptr<IVehiclesSystem> _vehiclesSystem;
    std::shared_ptr<IDecorationSettings> _settings;
    std::shared_ptr<game::IDangerDataProvider> _dataProvider;
};

} // namespace scene
