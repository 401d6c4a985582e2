/*
 * Presents a scene object to the walk system as something it can place, turn and query. Position
 * and rotation live in the object's transform, while the speeds, the moving flag and the cached
 * seeker are kept here.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/HandleFields.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/json/FieldList.h"
#include "scene/walk/INavigationUnit.h"

namespace platform::pathfinding {
class PathRequester;
}

namespace devtools::samples {

// The demo's walking unit: what the walk system needs of one, on the unit template.
class WalkTestUnit : public platform::engine::Component, public scene::INavigationUnit {
public:
    // SetSpeed overwrites this, so the configured value holds only until the first speed change.
    float movementSpeed = 1.0f;
    // Smoothed turns divide their angle by this to get a duration: an angle of 45 at 90 takes half
    // a second.
    float rotationSpeed = 90.0f;
    platform::engine::Handle<platform::engine::MeshRenderer> _meshRenderer;

    glm::vec3 Position() const override;
    void SetPosition(const glm::vec3& position) override;
    glm::quat Rotation() const override;
    void SetRotation(const glm::quat& rotation) override;
    float Speed() const override { return movementSpeed; }
    void SetSpeed(float speed) override { movementSpeed = speed; }
    float RotationSpeed() const override { return rotationSpeed; }
    bool IsMoving() const override { return _isMoving; }
    void SetIsMoving(bool moving) override { _isMoving = moving; }
    platform::engine::Transform* Transform() const override { return transform(); }
    platform::pathfinding::PathRequester* PathfindingSeeker() const override;

    // Placed at the origin, seeker looked up, coloured at random (red, green, blue in that order).
    void Initialize();
    void Dispose() {}

    static void JsonFields(platform::json::FieldList<WalkTestUnit>& f)
    {
        f.Field("movementSpeed", &WalkTestUnit::movementSpeed);
        f.Field("rotationSpeed", &WalkTestUnit::rotationSpeed);
        f.Field("_meshRenderer", &WalkTestUnit::_meshRenderer);
    }

private:
    // Set from outside; the unit itself neither changes it nor moves because of it.
    bool _isMoving = false;
    // Mutable because the const getter fills it on first use.
    mutable platform::engine::Handle<platform::pathfinding::PathRequester> _pathfinderSeeker;
};

} // namespace devtools::samples
