#pragma once

#include <memory>
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Routine.h"

namespace scene {

class UnitWalkSystem;
class VehicleController;

// Moves a vehicle: a road search then a walk, a given path, stops, pauses and teleports.
class VehicleNavigationSubController : public platform::di::IInjectable {
public:
    class Factory : public platform::di::PlaceholderFactory<VehicleNavigationSubController, VehicleController*> {};

    explicit VehicleNavigationSubController(VehicleController* vehicle);
    ~VehicleNavigationSubController() override = default;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void SetWalkSystem(std::shared_ptr<UnitWalkSystem> walkSystem) { _walkSystem = std::move(walkSystem); }

    void Initialize() {}
    void Dispose() {}

    VehicleController* vehicle() const { return _vehicle; }

    // Runs on the bound view; a walk under way is not stopped, the new path queues behind it.
    void MoveTo(const glm::vec3& targetPoint);
    void MoveThrough(std::span<const glm::vec3> path);
    void Stop();
    void Pause();
    void Resume();
    void Teleport(const glm::vec3& worldPoint, const glm::quat& rotation);
    bool IsOnCurve() const;

    // The rotation that looks along a direction with world up; the current one for a direction
    // too short to give a heading.
    static glm::quat LookAlong(const glm::vec3& direction, const glm::quat& current);

private:
    platform::engine::Routine MoveToRoutine(glm::vec3 targetPoint);

    VehicleController* const _vehicle;
    std::shared_ptr<UnitWalkSystem> _walkSystem;
};

// Aircraft move by tweens; this adds nothing and no installer binds it.
class HelicopterNavigationSubController final : public VehicleNavigationSubController {
public:
    explicit HelicopterNavigationSubController(VehicleController* vehicle) : VehicleNavigationSubController(vehicle) {}
};

} // namespace scene
