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

namespace detail {
// Set while this thread runs a transform job's batch, so the job's own use of a transform's
// accessors does not try to complete the job it is part of.
inline thread_local int transformJobDepth = 0;
struct TransformJobScope {
    TransformJobScope() { ++transformJobDepth; }
    ~TransformJobScope() { --transformJobDepth; }
    TransformJobScope(const TransformJobScope&) = delete;
    TransformJobScope& operator=(const TransformJobScope&) = delete;
};
} // namespace detail

// A list of transforms that a parallel-for job moves on the worker threads.
//
// While a job is in flight, any main-thread read or write of one of its transforms (through the
// Transform's own accessors, and so also of its children's world values) completes the job
// first: the implicit sync. Scheduling again completes the previous job; destroying the list
// completes its job. Editing the list never waits: a job works on the list as it was scheduled.
// Transforms are held by handle: one destroyed before scheduling is skipped.
//
// A steady schedule costs what changed since the last one, not what the list holds: the fence
// stays up on the list's transforms between jobs (it only counts a sync while a job is in flight),
// so their world values stay marked, and only the transforms the main thread touched since are
// marked again; parent poses are taken once per distinct parent. Nothing is allocated: the list
// keeps its per-entry lists and re-arms one job record of its own, and ScheduleRef calls the body
// through a reference, inlined into the batch loop. A watcher set on a transform hears the job's
// changes from the first schedule after the list or the transform itself was last touched.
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
    // Room for `count` entries and for what the job keeps beside them, so a list that gains its
    // entries one by one in play (walkers taking their slots) takes no memory as it does.
    void Reserve(std::size_t count);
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
        runner_ = [](TransformAccessArray& self, void* b, int begin, int end) {
            detail::TransformJobScope scope;
            F& f = *static_cast<F*>(b);
            TransformAccess* access = self.access_.data();
            for (int i = begin; i < end; ++i)
                if (access[i].isValid()) f(i, access[i]);
        };
        body_ = &body;
        return Launch(jobs, batch);
    }
    // Completes the job in flight, if any.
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
        void operator()(int begin, int end) const { owner->runner_(*owner, owner->body_, begin, end); }
    };

    // A pointer-keyed open-addressed table; entries count while their stamp is current.
    struct PointerTable {
        struct Slot {
            const void* key = nullptr;
            uint32_t stamp = 0;
            int value = -1;
        };
        std::vector<Slot> slots;
        uint32_t stamp = 1;
        int count = 0;
        // Empties the table, with room for `capacity` keys.
        void Reset(std::size_t capacity);
        // Room for `capacity` keys, those it holds kept.
        void Reserve(std::size_t capacity);
        // The value of `key`, or -1.
        int Find(const void* key) const;
        // Adds `key` unless present; answers whether it was added.
        bool Insert(const void* key, int value);
    };

    // Completes the job before, then brings the fences, marks and parent poses up to date.
    void Prepare();
    JobHandle Launch(JobSystem& jobs, int batch);
    // Puts this list's fence on a transform (completing another list's job on it first) and
    // marks its world values.
    void FenceUp(Transform& t);
    // Takes the fence off a transform leaving the list (after the job in flight, if any).
    void FenceDown(const Handle<Transform>& handle);
    void Touched(Transform& t);
    // Room for `room` entries in the job's view of the list and its tables.
    void ReserveBeside(std::size_t room);
    // Entries from `from` on: their transforms, fences, parents and watchers.
    void ResolveFrom(std::size_t from);
    // Drops the entries whose transform is gone; answers whether any was.
    void DropGone();
    // Marks again what the main thread touched since the last schedule; false when one of them
    // changed parent, which needs the list resolved afresh.
    bool MarkTouched();
    int ParentSlot(Transform* parent);
    void TakeParentPoses();

    std::vector<Handle<Transform>> entries_;
    Fence fence_{*this};
    // The job's view of the entries: kept from schedule to schedule, resolved again only where the
    // list changed or an object was deleted.
    std::vector<TransformAccess> access_;
    std::vector<int> parentOf_;  // per entry, the slot of its parent in parents_ (-1: the root)
    std::size_t resolvedCount_ = 0;
    uint64_t resolvedEpoch_ = 0;
    PointerTable index_;  // transform -> entry
    // The distinct parents, their poses, and which are at the identity pose (no pose for the job).
    std::vector<Transform*> parents_;
    std::vector<TransformParentPose> poses_;
    std::vector<uint8_t> parentIdentity_;
    std::vector<uint8_t> parentUsed_;
    PointerTable parentIndex_;
    bool repoint_ = true;
    // Transforms the main thread reached through the fence since the last schedule.
    std::vector<Transform*> touched_;
    PointerTable touchedSet_;
    // Entries whose transform has a watcher, told of the job's changes at completion.
    std::vector<int> watched_;
    // Transforms that left the list while a job was writing them: unfenced at its completion.
    std::vector<Handle<Transform>> leaving_;
    Job job_;
    void (*runner_)(TransformAccessArray&, void*, int, int) = nullptr;
    void* body_ = nullptr;
    Batch batchBody_{this};
    JobRecord record_;
    bool inFlight_ = false;
    std::atomic<int> syncs_{0};
};

} // namespace platform::engine
