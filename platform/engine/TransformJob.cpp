#include "platform/engine/TransformJob.h"

#include <algorithm>
#include <functional>

namespace platform::engine {
namespace {

bool IsIdentity(const glm::mat4& m) { return m == glm::mat4(1.0f); }

std::size_t HashOf(const void* p, std::size_t mask)
{
    return (reinterpret_cast<std::uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull & mask;
}

} // namespace

// ---- pointer table ----

void TransformAccessArray::PointerTable::Reset(std::size_t capacity)
{
    std::size_t size = 16;
    while (size < 2 * capacity) size *= 2;
    if (slots.size() < size) {
        slots.assign(size, Slot{});
        stamp = 1;
    } else if (++stamp == 0) {
        for (Slot& s : slots) s.stamp = 0;
        stamp = 1;
    }
    count = 0;
}

int TransformAccessArray::PointerTable::Find(const void* key) const
{
    if (slots.empty()) return -1;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = HashOf(key, mask); slots[i].stamp == stamp; i = (i + 1) & mask)
        if (slots[i].key == key) return slots[i].value;
    return -1;
}

void TransformAccessArray::PointerTable::Reserve(std::size_t capacity)
{
    if (!slots.empty() && 2 * capacity <= slots.size()) return;
    // Grown with its keys.
    std::vector<Slot> old;
    old.swap(slots);
    const uint32_t oldStamp = stamp;
    Reset(std::max<std::size_t>({16, old.size(), capacity}));
    for (const Slot& s : old)
        if (s.stamp == oldStamp) Insert(s.key, s.value);
}

bool TransformAccessArray::PointerTable::Insert(const void* key, int value)
{
    // Only ever when it holds more than it was sized for.
    if (slots.empty() || 2 * static_cast<std::size_t>(count + 1) > slots.size())
        Reserve(static_cast<std::size_t>(count) + 1);
    const std::size_t mask = slots.size() - 1;
    std::size_t i = HashOf(key, mask);
    for (; slots[i].stamp == stamp; i = (i + 1) & mask) {
        if (slots[i].key == key) {
            slots[i].value = value;
            return false;
        }
    }
    slots[i] = Slot{key, stamp, value};
    ++count;
    return true;
}

// ---- fence ----

void TransformAccessArray::Fence::CompleteFor(Transform& t)
{
    if (detail::transformJobDepth > 0) return;
    if (owner_.inFlight_) {
        owner_.syncs_.fetch_add(1);
        owner_.Complete();
    }
    // Whatever the main thread does now may clean the transform's world values: they are marked
    // again before the next job.
    owner_.Touched(t);
}

void TransformAccessArray::Touched(Transform& t)
{
    if (touchedSet_.Insert(&t, 0)) touched_.push_back(&t);
}

void TransformAccessArray::FenceUp(Transform& t)
{
    ITransformFence* other = t.fence();
    if (other == &fence_) {
        t.JobChanged();
        return;
    }
    // Another list's job may be writing it: that one completes first, and hears of it, so it takes
    // the transform back at its next schedule.
    if (other) other->CompleteFor(t);
    t.SetFence(&fence_);
}

void TransformAccessArray::FenceDown(const Handle<Transform>& handle)
{
    if (inFlight_) {
        leaving_.push_back(handle);
        return;
    }
    Transform* t = handle.get();
    if (t && t->fence() == &fence_) t->SetFence(nullptr);
}

// ---- the list ----

TransformAccessArray::TransformAccessArray(const std::vector<Transform*>& transforms)
{
    entries_.reserve(transforms.size());
    for (Transform* t : transforms) entries_.push_back(Handle<Transform>::From(t));
}

TransformAccessArray::~TransformAccessArray()
{
    Complete();
    for (const Handle<Transform>& h : entries_) FenceDown(h);
}

// The job in flight works on its own view of the list, so editing the list never waits for it.
int TransformAccessArray::Add(Transform* transform)
{
    entries_.push_back(Handle<Transform>::From(transform));
    return length() - 1;
}

void TransformAccessArray::SetTransform(int index, Transform* transform)
{
    if (index < 0 || index >= length()) return;
    FenceDown(entries_[static_cast<std::size_t>(index)]);
    entries_[static_cast<std::size_t>(index)] = Handle<Transform>::From(transform);
    resolvedCount_ = 0;
}

void TransformAccessArray::RemoveAtSwapBack(int index)
{
    if (index < 0 || index >= length()) return;
    FenceDown(entries_[static_cast<std::size_t>(index)]);
    entries_[static_cast<std::size_t>(index)] = entries_.back();
    entries_.pop_back();
    resolvedCount_ = 0;
}

void TransformAccessArray::Clear()
{
    for (const Handle<Transform>& h : entries_) FenceDown(h);
    entries_.clear();
    resolvedCount_ = 0;
}

Transform* TransformAccessArray::operator[](int index) const
{
    if (index < 0 || index >= length()) return nullptr;
    return entries_[static_cast<std::size_t>(index)].get();
}

int TransformAccessArray::ParentSlot(Transform* parent)
{
    int k = parentIndex_.Find(parent);
    if (k < 0) {
        k = static_cast<int>(parents_.size());
        parents_.push_back(parent);
        poses_.emplace_back();
        parentIdentity_.push_back(2);  // not yet known
        parentUsed_.push_back(0);
        parentIndex_.Insert(parent, k);
        repoint_ = true;  // the poses may have moved
    }
    parentUsed_[static_cast<std::size_t>(k)] = 1;
    return k;
}

void TransformAccessArray::Reserve(std::size_t count)
{
    entries_.reserve(count);
    ReserveBeside(entries_.capacity());
    // Each entry may have a parent of its own.
    parents_.reserve(count);
    poses_.reserve(count);
    parentIdentity_.reserve(count);
    parentUsed_.reserve(count);
    parentIndex_.Reserve(count);
}

void TransformAccessArray::ReserveBeside(std::size_t room)
{
    access_.reserve(room);
    parentOf_.reserve(room);
    touched_.reserve(room);
    index_.Reserve(room);
    touchedSet_.Reserve(room);
}

void TransformAccessArray::ResolveFrom(std::size_t from)
{
    const std::size_t n = entries_.size();
    // What follows the entries is sized for the room the entries have: a list that keeps gaining
    // entries within it (walkers taking their slots) grows none of it at each, nor at the first
    // frame that touches more of them than ever.
    ReserveBeside(entries_.capacity());
    access_.resize(n);
    parentOf_.resize(n);
    for (std::size_t i = from; i < n; ++i) {
        TransformAccess& a = access_[i];
        Transform* t = entries_[i].get();
        a.transform_ = t;
        a.pose_ = nullptr;
        parentOf_[i] = -1;
        if (!t) continue;
        index_.Insert(t, static_cast<int>(i));
        if (Transform* parent = t->parent()) parentOf_[i] = ParentSlot(parent);
        FenceUp(*t);
        if (t->watcher()) watched_.push_back(static_cast<int>(i));
    }
    resolvedCount_ = n;
    repoint_ = true;
}

void TransformAccessArray::DropGone()
{
    bool any = false;
    for (std::size_t i = 0; i < resolvedCount_; ++i) {
        if (access_[i].transform_ && !entries_[i].get()) {
            access_[i].transform_ = nullptr;
            any = true;
        }
    }
    if (!any) return;
    // A parent only the gone entries had may be gone too: it is not read again.
    std::fill(parentUsed_.begin(), parentUsed_.end(), uint8_t{0});
    for (std::size_t i = 0; i < resolvedCount_; ++i)
        if (access_[i].transform_ && parentOf_[i] >= 0) parentUsed_[static_cast<std::size_t>(parentOf_[i])] = 1;
}

bool TransformAccessArray::MarkTouched()
{
    bool sameParents = true;
    // Marking may tell a watcher, which may touch more: the list is read by index.
    for (std::size_t j = 0; j < touched_.size(); ++j) {
        Transform* t = touched_[j];
        // Only a pointer until it is known to be a live entry's transform.
        const int i = index_.Find(t);
        if (i < 0 || access_[static_cast<std::size_t>(i)].transform_ != t) continue;
        FenceUp(*t);
        const int slot = parentOf_[static_cast<std::size_t>(i)];
        if (t->parent() != (slot < 0 ? nullptr : parents_[static_cast<std::size_t>(slot)])) sameParents = false;
        if (t->watcher() && std::find(watched_.begin(), watched_.end(), i) == watched_.end()) watched_.push_back(i);
    }
    touched_.clear();
    touchedSet_.Reset(0);
    return sameParents;
}

void TransformAccessArray::TakeParentPoses()
{
    bool repoint = repoint_;
    for (std::size_t k = 0; k < parents_.size(); ++k) {
        if (!parentUsed_[k]) continue;
        Transform* parent = parents_[k];
        // Read on the main thread before the job starts (a parent that is itself fenced just
        // computes its pose, and is marked again below).
        const glm::mat4 toWorld = parent->localToWorldMatrix();
        const uint8_t identity = IsIdentity(toWorld) ? 1 : 0;
        if (!identity) poses_[k] = TransformParentPose{toWorld, glm::inverse(toWorld), parent->rotation()};
        if (identity != parentIdentity_[k]) {
            parentIdentity_[k] = identity;
            repoint = true;
        }
    }
    if (repoint) {
        for (std::size_t i = 0; i < access_.size(); ++i) {
            const int slot = parentOf_[i];
            access_[i].pose_ = slot < 0 || parentIdentity_[static_cast<std::size_t>(slot)]
                                   ? nullptr
                                   : &poses_[static_cast<std::size_t>(slot)];
        }
    }
    repoint_ = false;
}

void TransformAccessArray::Prepare()
{
    Complete();
    const std::size_t n = entries_.size();
    auto restart = [&] {
        access_.clear();
        parentOf_.clear();
        index_.Reset(n);
        parents_.clear();
        poses_.clear();
        parentIdentity_.clear();
        parentUsed_.clear();
        parentIndex_.Reset(16);
        watched_.clear();
        // Everything is marked afresh; the touched pointers may be gone and are never read.
        touched_.clear();
        touched_.reserve(n);
        touchedSet_.Reset(n);
        resolvedCount_ = 0;
    };
    if (resolvedCount_ == 0 || resolvedCount_ > n) restart();
    else if (resolvedEpoch_ != Object::DeletionEpoch()) DropGone();
    if (resolvedCount_ < n) ResolveFrom(resolvedCount_);
    if (!MarkTouched()) {
        // A transform changed parent: rare enough to take the list afresh.
        restart();
        ResolveFrom(0);
    }
    TakeParentPoses();
    // Reading the parents may have touched entries of this list.
    MarkTouched();
    resolvedEpoch_ = Object::DeletionEpoch();
}

JobHandle TransformAccessArray::Launch(JobSystem& jobs, int batch)
{
    inFlight_ = true;
    return jobs.ScheduleBatches(record_, static_cast<int>(access_.size()), batch, BatchJobRef(batchBody_));
}

JobHandle TransformAccessArray::Schedule(JobSystem& jobs, int batch, Job job)
{
    Prepare();
    job_ = std::move(job);
    runner_ = [](TransformAccessArray& self, void* b, int begin, int end) {
        detail::TransformJobScope scope;
        const Job& f = *static_cast<const Job*>(b);
        TransformAccess* access = self.access_.data();
        for (int i = begin; i < end; ++i)
            if (access[i].isValid()) f(i, access[i]);
    };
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
    // The world values stayed marked from the schedule on; only watchers need telling.
    for (int i : watched_) {
        Transform* t = access_[static_cast<std::size_t>(i)].transform_;
        if (t && t->fence() == &fence_) t->JobChanged();
    }
    for (const Handle<Transform>& h : leaving_) {
        Transform* t = h.get();
        if (t && t->fence() == &fence_) t->SetFence(nullptr);
    }
    leaving_.clear();
}

} // namespace platform::engine
