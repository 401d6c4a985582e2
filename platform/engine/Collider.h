#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/PhysicsGeometry.h"
#include "platform/engine/PhysicsTypes.h"

namespace platform::json {
template <class T>
class FieldList;
} // namespace platform::json

namespace platform::engine {

class Rigidbody;

// A physics shape on a scene object, placed and sized by the object's transform. Queries ignore
// colliders that are disabled or whose object is inactive. Triggers are hit by ray casts and
// overlaps but never stop a body.
class Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);

    void Awake() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

    // World-space axis-aligned bounds (with their centre).
    virtual Bounds bounds() const = 0;
    // Where a ray from outside enters the shape; none when the origin is inside it.
    virtual std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) const = 0;
    virtual bool Overlaps(const Sphere& sphere) const = 0;
    virtual bool ContainsPoint(const glm::vec3& worldPoint) const = 0;

    // The body on this object or the nearest ancestor, if any.
    Rigidbody* attachedRigidbody() const;
    // True when queries see it: enabled, on an active object.
    bool IsQueryable() const;
    // Order of creation across the process; ties in ray casts go to the earlier one.
    uint64_t creationIndex() const { return _creationIndex; }

    // Content field.
    bool _isTrigger = false;

private:
    uint64_t _creationIndex;
    bool _registered = false;
};

// A box: `center` and `size` in the object's local space.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    const glm::vec3& center() const { return _center; }
    void SetCenter(const glm::vec3& c) { _center = c; }
    const glm::vec3& size() const { return _size; }
    void SetSize(const glm::vec3& s) { _size = s; }

    OrientedBox WorldBox() const;
    Bounds bounds() const override;
    std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) const override;
    bool Overlaps(const Sphere& sphere) const override;
    bool ContainsPoint(const glm::vec3& worldPoint) const override;

    // Scene and template fields.
    static void JsonFields(platform::json::FieldList<BoxCollider>& f);

    // Content fields.
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
};

// A sphere: `center` in local space; the radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    const glm::vec3& center() const { return _center; }
    void SetCenter(const glm::vec3& c) { _center = c; }
    float radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }

    Sphere WorldSphere() const;
    Bounds bounds() const override;
    std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) const override;
    bool Overlaps(const Sphere& sphere) const override;
    bool ContainsPoint(const glm::vec3& worldPoint) const override;

    // Scene and template fields.
    static void JsonFields(platform::json::FieldList<SphereCollider>& f);

    // Content fields.
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
};

} // namespace platform::engine
