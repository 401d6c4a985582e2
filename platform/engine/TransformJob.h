#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Handle.h"
#include "platform/engine/JobSystem.h"
#include "platform/engine/Transform.h"

namespace platform::engine {

// What a transform job sees of one transform. World values are taken against the parent's world
// pose as it was when the job was scheduled; the job may touch only this transform.
class TransformAccess {
public:
    // False for entries whose transform was gone when the job was scheduled; the job is not
    // called for those.
    bool isValid() const { return transform_ != nullptr; }

    glm::vec3 localPosition() const { return transform_->JobLocalPosition(); }
    void SetLocalPosition(const glm::vec3& p) { transform_->JobLocalPosition() = p; }
    glm::quat localRotation() const { return transform_->JobLocalRotation(); }
    void SetLocalRotation(const glm::quat& q) { transform_->JobLocalRotation() = glm::normalize(q); }
    glm::vec3 localScale() const { return transform_->JobLocalScale(); }
    void SetLocalScale(const glm::vec3& s) { transform_->JobLocalScale() = s; }

    glm::vec3 position() const { return glm::vec3(parentToWorld_ * glm::vec4(transform_->JobLocalPosition(), 1.0f)); }
    void SetPosition(const glm::vec3& p) { transform_->JobLocalPosition() = glm::vec3(worldToParent_ * glm::vec4(p, 1.0f)); }
    glm::quat rotation() const { return parentRotation_ * transform_->JobLocalRotation(); }
    void SetRotation(const glm::quat& q)
    {
        transform_->JobLocalRotation() = glm::normalize(glm::inverse(parentRotation_) * q);
    }

private:
    friend class TransformAccessArray;
    Transform* transform_ = nullptr;
    glm::mat4 parentToWorld_{1.0f};
    glm::mat4 worldToParent_{1.0f};
    glm::quat parentRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

// A list of transforms that a parallel-for job moves on the worker threads.
//
// While a job is in flight, any main-thread read or write of one of its transforms (through the
// Transform's own accessors, and so also of its children's world values) completes the job
// first: the implicit sync. Scheduling again completes the previous job; destroying the list
// completes its job. Editing the list never waits: a job works on the list as it was scheduled.
// Transforms are held by handle: one destroyed before scheduling is skipped.
// Main thread only, except the job itself.
class TransformAccessArray {
public:
    using Job = std::function<void(int index, TransformAccess& transform)>;

    TransformAccessArray() = default;
    explicit TransformAccessArray(const std::vector<Transform*>& transforms);
    ~TransformAccessArray();
    TransformAccessArray(const TransformAccessArray&) = delete;
    TransformAccessArray& operator=(const TransformAccessArray&) = delete;

    // Appends; answers the index.
    int Add(Transform* transform);
    void SetTransform(int index, Transform* transform);
    // Moves the last entry into `index`.
    void RemoveAtSwapBack(int index);
    void Clear();
    int length() const { return static_cast<int>(entries_.size()); }
    // Null when the index is out of range or the transform is gone.
    Transform* operator[](int index) const;

    // Runs job(i, access) for every valid entry, `batch` entries per batch, in any order (each
    // call may touch only its own transform).
    JobHandle Schedule(JobSystem& jobs, int batch, Job job);
    // Completes the job in flight, if any, and lifts the sync from its transforms.
    void Complete();
    bool HasJobInFlight() const { return inFlight_ != nullptr; }
    // How many main-thread accesses had to complete a job first.
    int ImplicitSyncCount() const { return syncs_.load(); }

private:
    class Fence final : public ITransformFence {
    public:
        explicit Fence(TransformAccessArray& owner) : owner_(owner) {}
        void CompleteFor(Transform& t) override;

    private:
        TransformAccessArray& owner_;
    };

    struct InFlight {
        JobHandle handle;
        std::vector<Transform*> fenced;
    };

    std::vector<Handle<Transform>> entries_;
    Fence fence_{*this};
    std::unique_ptr<InFlight> inFlight_;
    std::atomic<int> syncs_{0};
};

} // namespace platform::engine
