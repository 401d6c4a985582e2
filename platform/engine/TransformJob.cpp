#include "platform/engine/TransformJob.h"

namespace platform::engine {
namespace {

// Set while this thread runs a transform job's batch, so the job's own use of a transform's
// accessors does not try to complete the job it is part of.
thread_local int insideTransformJob = 0;

struct JobScope {
    JobScope() { ++insideTransformJob; }
    ~JobScope() { --insideTransformJob; }
};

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
    entries_.push_back(Handle<Transform>::From(transform));
    return length() - 1;
}

void TransformAccessArray::SetTransform(int index, Transform* transform)
{
    if (index < 0 || index >= length()) return;
    entries_[static_cast<std::size_t>(index)] = Handle<Transform>::From(transform);
}

void TransformAccessArray::RemoveAtSwapBack(int index)
{
    if (index < 0 || index >= length()) return;
    entries_[static_cast<std::size_t>(index)] = entries_.back();
    entries_.pop_back();
}

void TransformAccessArray::Clear()
{
    entries_.clear();
}

Transform* TransformAccessArray::operator[](int index) const
{
    if (index < 0 || index >= length()) return nullptr;
    return entries_[static_cast<std::size_t>(index)].get();
}

JobHandle TransformAccessArray::Schedule(JobSystem& jobs, int batch, Job job)
{
    Complete();

    // Parent poses are read now, on the main thread, before any fence is up.
    auto access = std::make_shared<std::vector<TransformAccess>>(entries_.size());
    auto flight = std::make_unique<InFlight>();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Transform* t = entries_[i].get();
        if (!t) continue;
        auto& a = (*access)[i];
        a.transform_ = t;
        if (Transform* parent = t->parent()) {
            a.parentToWorld_ = parent->localToWorldMatrix();
            a.worldToParent_ = glm::inverse(a.parentToWorld_);
            a.parentRotation_ = parent->rotation();
        }
        flight->fenced.push_back(t);
    }
    for (Transform* t : flight->fenced) t->SetFence(&fence_);

    flight->handle = jobs.ScheduleBatches(length(), batch, [access, job = std::move(job)](int begin, int end) {
        JobScope scope;
        for (int i = begin; i < end; ++i) {
            auto& a = (*access)[static_cast<std::size_t>(i)];
            if (a.isValid()) job(i, a);
        }
    });
    JobHandle handle = flight->handle;
    inFlight_ = std::move(flight);
    return handle;
}

void TransformAccessArray::Complete()
{
    if (!inFlight_) return;
    // Taken first: completing may log, and a log sink that reads one of the transforms must not
    // re-enter here (by then every batch has finished, so its read is safe).
    std::unique_ptr<InFlight> flight = std::move(inFlight_);
    flight->handle.Complete();
    for (Transform* t : flight->fenced) {
        if (t->fence() == &fence_) t->SetFence(nullptr);
    }
}

} // namespace platform::engine
