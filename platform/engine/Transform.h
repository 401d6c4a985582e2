#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"

namespace platform::engine {

class Transform;

// Worker jobs that move transforms register a fence on each transform they touch; any main-thread
// read or write of such a transform completes the job first.
class ITransformFence {
public:
    virtual ~ITransformFence() = default;
    virtual void CompleteFor(Transform& t) = 0;
};

// Told when a transform's local pose or its place in the hierarchy changes, so the interface layout
// sees changes made through plain engine calls. At most one per transform.
class ITransformWatcher {
public:
    virtual ~ITransformWatcher() = default;
    virtual void TransformChanged(Transform& t) = 0;
};

// Position, rotation and scale of a scene object, and its place in the hierarchy.
// y is up, +z forward, +x right. Euler angles are degrees applied z, then x, then y.
// World values are computed from the parent chain on demand.
class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    // A job still writing this transform is completed first.
    ~Transform() override;

    // Local pose.
    const glm::vec3& localPosition() const { Sync(); return localPosition_; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& localRotation() const { Sync(); return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    const glm::vec3& localScale() const { Sync(); return localScale_; }
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World pose.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // World scale, ignoring rotation skew.
    glm::vec3 lossyScale() const;
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 TransformVector(const glm::vec3& v) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    glm::vec3 InverseTransformVector(const glm::vec3& v) const;

    void Translate(const glm::vec3& delta, bool relativeToSelf = true);
    void Rotate(const glm::vec3& eulerDegrees, bool relativeToSelf = true);
    void LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default; otherwise keeps the local pose. Re-parenting under one's own
    // descendant is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Child by path relative to this transform ("Arm/Hand"); null when absent. Includes inactive.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // Moves every child to the root of this object's scene, keeping world poses.
    void DetachChildren();
    bool IsChildOf(const Transform& other) const;

    // --- change watch (the interface layout) ---
    void SetWatcher(ITransformWatcher* watcher) { watcher_ = watcher; }
    ITransformWatcher* watcher() const { return watcher_; }
    void NotifyWatcher()
    {
        if (watcher_) watcher_->TransformChanged(*this);
    }

    // --- worker jobs ---
    void SetFence(ITransformFence* fence) { fence_ = fence; }
    ITransformFence* fence() const { return fence_; }
    // Unchecked access for the job that owns this transform's fence (worker threads).
    glm::vec3& JobLocalPosition() { return localPosition_; }
    glm::quat& JobLocalRotation() { return localRotation_; }
    glm::vec3& JobLocalScale() { return localScale_; }
    // Called on the main thread after a job wrote this transform. World values are computed on
    // demand, so there is nothing cached to refresh today.
    void JobChanged() {}

private:
    friend class GameObject;
    friend class World;
    friend class SceneLoader;

    void Sync() const
    {
        if (fence_) fence_->CompleteFor(const_cast<Transform&>(*this));
    }
    void Changed();

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    ITransformFence* fence_ = nullptr;
    ITransformWatcher* watcher_ = nullptr;
};

} // namespace platform::engine
