#include "platform/engine/TransformJob.h"

#include <functional>

namespace platform::engine {
namespace {

// Set while this thread runs a transform job's batch, so the job's own use of a transform's
// accessors does not try to complete the job it is part of.
thread_local int insideTransformJob = 0;

struct JobScope {
    JobScope() { ++insideTransformJob; }
    ~JobScope() { --insideTransformJob; }
};

bool IsIdentity(const glm::mat4& m) { return m == glm::mat4(1.0f); }

} // namespace

void TransformAccessArray::Fence::CompleteFor(Transform&)
{
    if (insideTransformJob > 0) return;
    if (!owner_.inFlight_) return;
    owner_.syncs_.fetch_add(1);
    owner_.Complete();
}

TransformAccessArray::TransformAccessArray(const std::vector<Transform*>& transforms)
{
    entries_.reserve(transforms.size());
    for (Transform* t : transforms) entries_.push_back(Handle<Transform>::From(t));
}

TransformAccessArray::~TransformAccessArray() { Complete(); }

// The job in flight works on its own copy of the list, so editing the list never waits for it.
int TransformAccessArray::Add(Transform* transform)
{
    resolved_ = false;
    entries_.push_back(Handle<Transform>::From(transform));
    return length() - 1;
}

void TransformAccessArray::SetTransform(int index, Transform* transform)
{
    resolved_ = false;
    if (index < 0 || index >= length()) return;
    entries_[static_cast<std::size_t>(index)] = Handle<Transform>::From(transform);
}

void TransformAccessArray::RemoveAtSwapBack(int index)
{
    resolved_ = false;
    if (index < 0 || index >= length()) return;
    entries_[static_cast<std::size_t>(index)] = entries_.back();
    entries_.pop_back();
}

void TransformAccessArray::Clear()
{
    resolved_ = false;
    entries_.clear();
}

Transform* TransformAccessArray::operator[](int index) const
{
    if (index < 0 || index >= length()) return nullptr;
    return entries_[static_cast<std::size_t>(index)].get();
}

const TransformParentPose* TransformAccessArray::PoseOf(Transform* parent)
{
    if (parent == lastParent_) return lastPose_;
    const std::size_t mask = poseTable_.size() - 1;
    std::size_t i = (reinterpret_cast<std::uintptr_t>(parent) >> 4) * 0x9E3779B97F4A7C15ull & mask;
    while (poseTable_[i].stamp == poseStamp_ && poseTable_[i].parent != parent) i = (i + 1) & mask;
    PoseSlot& slot = poseTable_[i];
    if (slot.stamp != poseStamp_) {
        slot.stamp = poseStamp_;
        slot.parent = parent;
        const glm::mat4 toWorld = parent->localToWorldMatrix();
        if (IsIdentity(toWorld)) {
            slot.pose = -1;
        } else {
            // The capacity was reserved for one pose per entry: pointers into the list stay put.
            poses_.push_back(TransformParentPose{toWorld, glm::inverse(toWorld), parent->rotation()});
            slot.pose = static_cast<int>(poses_.size()) - 1;
        }
    }
    lastParent_ = parent;
    lastPose_ = slot.pose < 0 ? nullptr : &poses_[static_cast<std::size_t>(slot.pose)];
    return lastPose_;
}

void TransformAccessArray::Prepare()
{
    Complete();
    const std::size_t n = entries_.size();
    access_.resize(n);
    fenced_.clear();
    fenced_.reserve(n);
    poses_.clear();
    poses_.reserve(n);
    std::size_t tableSize = 16;
    while (tableSize < 2 * n) tableSize *= 2;
    if (poseTable_.size() < tableSize) {
        poseTable_.assign(tableSize, PoseSlot{});
        poseStamp_ = 0;
    }
    if (++poseStamp_ == 0) {
        for (auto& slot : poseTable_) slot.stamp = 0;
        poseStamp_ = 1;
    }
    lastParent_ = nullptr;
    lastPose_ = nullptr;
    // Parent poses are read now, on the main thread, as the fences go up (a parent fenced earlier
    // in the loop has no job running yet, so reading it just computes its pose).
    const bool reuse = resolved_ && resolvedEpoch_ == Object::DeletionEpoch();
    for (std::size_t i = 0; i < n; ++i) {
        TransformAccess& a = access_[i];
        Transform* t = reuse ? a.transform_ : entries_[i].get();
        a.transform_ = t;
        a.pose_ = nullptr;
        if (!t) continue;
        if (Transform* parent = t->parent()) a.pose_ = PoseOf(parent);
        fenced_.push_back(t);
        t->SetFence(&fence_);
    }
    resolved_ = true;
    resolvedEpoch_ = Object::DeletionEpoch();
}

void TransformAccessArray::Batch::operator()(int begin, int end) const
{
    JobScope scope;
    TransformAccessArray& self = *owner;
    for (int i = begin; i < end; ++i) {
        TransformAccess& a = self.access_[static_cast<std::size_t>(i)];
        if (a.isValid()) self.runner_(self.body_, i, a);
    }
}

JobHandle TransformAccessArray::Launch(JobSystem& jobs, int batch)
{
    inFlight_ = true;
    return jobs.ScheduleBatches(record_, length(), batch, BatchJobRef(batchBody_));
}

JobHandle TransformAccessArray::Schedule(JobSystem& jobs, int batch, Job job)
{
    Prepare();
    job_ = std::move(job);
    runner_ = [](void* b, int i, TransformAccess& a) { (*static_cast<Job*>(b))(i, a); };
    body_ = &job_;
    return Launch(jobs, batch);
}

void TransformAccessArray::Complete()
{
    if (!inFlight_) return;
    // Cleared first: completing may log, and a log sink that reads one of the transforms must not
    // re-enter here (by then every batch has finished, so its read is safe).
    inFlight_ = false;
    record_.Complete();
    for (Transform* t : fenced_) {
        if (t->fence() == &fence_) {
            t->SetFence(nullptr);
            t->JobChanged();
        }
    }
    fenced_.clear();
}

} // namespace platform::engine
