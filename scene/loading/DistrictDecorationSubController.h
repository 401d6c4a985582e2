/*
 * Declares the owner of one district's decoration traffic, built by its factory from a district
 * pointer. After Inject, Refresh may be called again whenever the district changes, since it only
 * adds what is lacking; Dispose gives everything back. The add and remove methods also work on
 * their own and keep the same two maps up to date.
 */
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

class DecorationPersonController;
class DecorationVehicleController;
class IDecorationPeoplePool;
class IDecorationSettings;
class IPeopleSystem;
class IVehiclesSystem;

// The district's decoration cars and passers-by, topped up to its danger table as the district grows.
class DistrictDecorationSubController : public platform::di::IInjectable {
public:
    using Factory =
        platform::di::PlaceholderFactory<DistrictDecorationSubController, game::districts::DistrictController*>;

    // The district is not owned and must outlive its use here: Refresh and the add methods follow
    // the pointer without a null check.
    explicit DistrictDecorationSubController(game::districts::DistrictController* owner) : district(owner) {}
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize() {}
    // Removal works from the maps and the systems alone and does not touch the district.
    void Dispose() { RemoveAll(); }
    // Never removes: a district keeps the cars and people it has beyond the table's counts.
    void Refresh();
    void RemoveAll();
    std::shared_ptr<DecorationVehicleController> AddVehicle();
    void RemoveVehicle();
    void RemoveVehicle(int id);
    std::shared_ptr<DecorationVehicleController> FindVehicle(int id) const;
    std::shared_ptr<DecorationPersonController> AddPerson();
    void RemovePerson();
    void RemovePerson(int id);
    std::shared_ptr<DecorationPersonController> FindPerson(int id) const;

    size_t VehicleCount() const { return vehiclesInScene.size(); }
    size_t PersonCount() const { return peopleInScene.size(); }

    game::districts::DistrictController* district;
    // Keyed by the model's id. Change it through the add and remove methods: an entry erased
    // directly would leave its car in the vehicles system.
    platform::json::OrderedMap<int, std::shared_ptr<DecorationVehicleController>> vehiclesInScene;
    platform::json::OrderedMap<int, std::shared_ptr<DecorationPersonController>> peopleInScene;

private:
    std::shared_ptr<IPeopleSystem> _peopleSystem;
    std::shared_ptr<IDecorationPeoplePool> _peoplePool;
    std::shared_ptr<IVehiclesSystem> _vehiclesSystem;
    std::shared_ptr<IDecorationSettings> _settings;
    std::shared_ptr<game::IDangerDataProvider> _dataProvider;
};

} // namespace scene
