#pragma once

#include "game/resources/ResourceContainerBaseModel.h"
#include "game/resources/ResourceContainerController.h"

#include <glm/vec3.hpp>

#include <memory>

namespace game::generators {
class IGeneratorsSystem;
}
namespace game::buildings {
class IBuildingController;
}
namespace game::dangers {
class IFireEventsListener;
}

namespace game::resources {

class IResourceContainersPool;
class IResourceContainerView;

// A burning fire: the amount is the fire still to put out, the capacity its size when it started. The
// sprinklers give it a change per second.
class FireContainer : public ResourceContainerController<FireModel> {
public:
    static constexpr const char* SPRINKLERS_GENERATOR = "UPGRADE_SPRINKLERS";

    using ResourceContainerController<FireModel>::ResourceContainerController;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    int32_t DistrictNumber() const { return model->DistrictNumber; }
    int32_t FireId() const { return model->fireId; }
    // Still burning.
    bool IsActive() const { return !IsEmpty(); }
    // A full fire of that size, with the sprinklers' change per second.
    void SetFireAmount(float fireAmount);
    // The change per second: the sprinklers' total bonus at their level, 0 without a level bought.
    void Refresh();

    IResourceContainerView* ShowInScene(const glm::vec3& position, float scale, bool autoHide);
    void RemoveFromScene();
    IResourceContainerView* WorldView() const { return _worldView; }

    // The building that burns with this fire, or none.
    const std::shared_ptr<buildings::IBuildingController>& AssociatedBuilding() const { return _associatedBuilding; }
    // Told when the fire is put out; held, not owned.
    void SetEventsListener(dangers::IFireEventsListener* listener) { _listener = listener; }
    // Forgets the previous building (putting its fire down), then sets this one on fire while the fire burns.
    void SetBuildingReference(std::shared_ptr<buildings::IBuildingController> building);
    void RemoveBuildingReference();
    // Puts the building's fire down (it stays remembered) and tells the listener.
    void ExtinguishFire();

    // A disposed fire taken back to what a new one is once initialised (no amount, no building, no
    // listener, no view, nothing poured in or out), its sub-controllers and their room kept: a day
    // burns dozens of fires. False, with nothing changed, for one still bound to anything or shared.
    bool ClearForReuse();

private:
    dangers::IFireEventsListener* _listener = nullptr;
    std::shared_ptr<buildings::IBuildingController> _associatedBuilding;
    std::shared_ptr<IResourceContainersPool> _viewsPool;
    std::shared_ptr<generators::IGeneratorsSystem> _generatorsSystem;
    IResourceContainerView* _worldView = nullptr;
};

} // namespace game::resources
