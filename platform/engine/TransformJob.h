#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Handle.h"
#include "platform/engine/JobSystem.h"
#include "platform/engine/Transform.h"

namespace platform::engine {

// The world pose of a parent, taken when a job is scheduled.
struct TransformParentPose {
    glm::mat4 parentToWorld{1.0f};
    glm::mat4 worldToParent{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// What a transform job sees of one transform. World values are taken against the parent's world
// pose as it was when the job was scheduled; the job may touch only this transform. An entry under
// the root, or under a parent whose world pose is the identity, has no parent pose and does no
// matrix work.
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

    glm::vec3 position() const
    {
        const glm::vec3& local = transform_->JobLocalPosition();
        return pose_ ? glm::vec3(pose_->parentToWorld * glm::vec4(local, 1.0f)) : local;
    }
    void SetPosition(const glm::vec3& p)
    {
        transform_->JobLocalPosition() = pose_ ? glm::vec3(pose_->worldToParent * glm::vec4(p, 1.0f)) : p;
    }
    glm::quat rotation() const
    {
        return pose_ ? pose_->rotation * transform_->JobLocalRotation() : transform_->JobLocalRotation();
    }
    void SetRotation(const glm::quat& q)
    {
        transform_->JobLocalRotation() = glm::normalize(pose_ ? glm::inverse(pose_->rotation) * q : q);
    }

private:
    friend class TransformAccessArray;
    Transform* transform_ = nullptr;
    const TransformParentPose* pose_ = nullptr;
};

// A list of transforms that a parallel-for job moves on the worker threads.
//
// While a job is in flight, any main-thread read or write of one of its transforms (through the
// Transform's own accessors, and so also of its children's world values) completes the job
// first: the implicit sync. Scheduling again completes the previous job; destroying the list
// completes its job. Editing the list never waits: a job works on the list as it was scheduled.
// Transforms are held by handle: one destroyed before scheduling is skipped.
// A steady schedule allocates nothing: the list keeps its per-entry lists and re-arms one job
// record of its own, and ScheduleRef calls the body through a reference.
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
    // call may touch only its own transform). The job is kept until the next schedule.
    JobHandle Schedule(JobSystem& jobs, int batch, Job job);
    // The same with the body by reference, `body(int index, TransformAccess&)`: it must stay valid
    // until the job is completed. Nothing is copied or allocated.
    template <class F>
    JobHandle ScheduleRef(JobSystem& jobs, int batch, F& body)
    {
        Prepare();
        runner_ = [](void* b, int i, TransformAccess& a) { (*static_cast<F*>(b))(i, a); };
        body_ = &body;
        return Launch(jobs, batch);
    }
    // Completes the job in flight, if any, and lifts the sync from its transforms.
    void Complete();
    bool HasJobInFlight() const { return inFlight_; }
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

    // Runs the entries of one batch.
    struct Batch {
        TransformAccessArray* owner;
        void operator()(int begin, int end) const;
    };

    // Completes the job before, then takes every entry's transform and parent pose.
    void Prepare();
    JobHandle Launch(JobSystem& jobs, int batch);
    const TransformParentPose* PoseOf(Transform* parent);

    std::vector<Handle<Transform>> entries_;
    Fence fence_{*this};
    // Per scheduled job, kept with their capacity.
    std::vector<TransformAccess> access_;
    // The entries' transforms as last resolved: kept while the list is unchanged and no object
    // has been deleted since.
    uint64_t resolvedEpoch_ = 0;
    bool resolved_ = false;
    std::vector<Transform*> fenced_;
    std::vector<TransformParentPose> poses_;
    // Open-addressed parent -> pose index table, entries valid when their stamp is current.
    struct PoseSlot {
        Transform* parent = nullptr;
        uint32_t stamp = 0;
        int pose = -1;
    };
    std::vector<PoseSlot> poseTable_;
    uint32_t poseStamp_ = 0;
    Transform* lastParent_ = nullptr;
    const TransformParentPose* lastPose_ = nullptr;
    Job job_;
    void (*runner_)(void*, int, TransformAccess&) = nullptr;
    void* body_ = nullptr;
    Batch batchBody_{this};
    JobRecord record_;
    bool inFlight_ = false;
    std::atomic<int> syncs_{0};
};

} // namespace platform::engine
