#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kernel/utils/PrefabCollectionLoader.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"
#include "scene/loading/PrefabFolderData.h"
#include "scene/vehicles/IVehicleView.h"
#include "scene/walk/UnitWalkController.h"

namespace platform::engine {
class Animator;
}

namespace kernel {
class Fsm;
}

namespace scene {

class UnitWalkSystem;
class UnitWalkController;

// The pooled scene object of a vehicle. It keeps its walker (and with it its walk-system slot)
// across lives; its visual is replaced by each new folder and load.
class VehicleView : public platform::engine::Component,
                    public IVehicleView,
                    public INavigationEventsListener,
                    public platform::di::IInjectable {
public:
    // Turns are taken only for segment directions of (about) unit length: shorter ones are the
    // walker's corner pieces, which the walk job turns through itself.
    static constexpr float kMinTurnDirection = 1.0f - 1e-5f;

    float _movementSpeed = 1.0f;
    float _rotationSpeed = 1.0f;

    VehicleView() = default;
    VehicleView(const VehicleView& other);
    ~VehicleView() override;

    static void JsonFields(platform::json::FieldList<VehicleView>& f)
    {
        f.Field("_movementSpeed", &VehicleView::_movementSpeed);
        f.Field("_rotationSpeed", &VehicleView::_rotationSpeed);
    }
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    eVehicleType VehicleType() const override { return _vehicleType; }
    void SetVehicleType(eVehicleType type) override { _vehicleType = type; }
    kernel::IFsm* Fsm() const override;
    UnitWalkController* UnitWalk() const override { return _unitWalk.get(); }
    platform::engine::GameObject* SceneObject() const override { return gameObject(); }
    void Initialize(int vehicleId) override;
    void Dispose() override;
    // Final: its controller steps TickHost() in its place.
    void Tick(float deltaTime) final;
    kernel::Fsm* TickHost() const final { return _fsm; }
    void SetVisualsFolder(const PrefabFolderData& prefasFolder) override;
    void LoadRandomVisual() override;
    void LoadVisual(int index) override;

    glm::vec3 Position() const override;
    void SetPosition(const glm::vec3& position) override;
    glm::quat Rotation() const override;
    void SetRotation(const glm::quat& rotation) override;
    float Speed() const override { return _movementSpeed; }
    void SetSpeed(float speed) override { _movementSpeed = speed; }
    float RotationSpeed() const override { return _rotationSpeed; }
    bool IsMoving() const override { return _isMoving; }
    void SetIsMoving(bool moving) override;
    platform::engine::Transform* Transform() const override { return transform(); }
    platform::pathfinding::PathRequester* PathfindingSeeker() const override { return _seeker; }
    std::string Id() const override;
    std::vector<IPointView*> Points() const override { return _points; }
    void CopyPointsTo(std::vector<IPointView*>& out) const override { out.assign(_points.begin(), _points.end()); }

    void OnNavigationCompleted() override;
    void OnNavigationSegmentCompleted(const glm::vec3& directionNextPoint) override;
    void OnNavigationError(const std::string& errorMessage) override;

    const PrefabFolderData& prefabsFolder() const { return _prefabsFolder; }
    platform::engine::Animator* VisualAnimator() const { return _animator; }
    platform::engine::GameObject* Visual() const;

protected:
    virtual void InitializeInternal() {}
    void LoadName(const std::string& suffix);

private:
    std::weak_ptr<platform::di::Container> _container;
    std::shared_ptr<UnitWalkSystem> _walkSystem;
    platform::pathfinding::PathRequester* _seeker = nullptr;
    // The concrete host, so that the frame's tick is its inline step rather than a virtual call.
    kernel::Fsm* _fsm = nullptr;
    PrefabFolderData _prefabsFolder;
    std::unique_ptr<kernel::PrefabCollectionLoader> _loader;
    std::unique_ptr<UnitWalkController> _unitWalk;
    platform::engine::Animator* _animator = nullptr;
    std::vector<IPointView*> _points;
    eVehicleType _vehicleType = eVehicleType::Undefined;
    bool _isMoving = false;
};

} // namespace scene
