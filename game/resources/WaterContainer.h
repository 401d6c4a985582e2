#pragma once

#include "game/resources/ResourceContainerBaseModel.h"
#include "game/resources/ResourceContainerController.h"
#include "game/resources/WaterTransferSubController.h"

#include <glm/vec3.hpp>

namespace game::resources {

class IResourceContainersPool;
class IResourceContainerView;

// Water in a station's deposit or a vehicle's tank. Its transfers are a WaterTransferSubController.
// Final, so the units that tick their tanks every frame reach its calls without a virtual lookup.
class WaterContainer final : public ResourceContainerController<WaterModel> {
public:
    using ResourceContainerController<WaterModel>::ResourceContainerController;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    // Set from Initialize to Dispose.
    WaterTransferSubController* WaterTransfer() const { return _waterTransfer; }
    int32_t DistrictNumber() const { return model->DistrictNumber; }

    void Initialize() override;
    void Dispose() override;

    // Shows the container with a view from the pool (the previous one goes back first).
    IResourceContainerView* ShowInScene(const glm::vec3& position, float scale, bool autoHide);
    void RemoveFromScene();
    IResourceContainerView* WorldView() const { return _worldView; }

private:
    WaterTransferSubController* _waterTransfer = nullptr;
    std::shared_ptr<IResourceContainersPool> _viewsPool;
    IResourceContainerView* _worldView = nullptr;
};

} // namespace game::resources
