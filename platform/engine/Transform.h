#pragma once

#include <cstdint>
#include <memory>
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
// World values are cached: a change to a local pose, to the parent or to an ancestor marks what
// depends on it, and a read recomputes only what is marked, from the nearest clean ancestor down
// (with the same operations in the same order as a walk of the whole chain, so the results are the
// same bits). A read of a clean transform touches no other transform.
class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    // A job still writing this transform is completed first.
    ~Transform() override;

    // Local pose.
    const glm::vec3& localPosition() const { Sync(); return localPosition_; }
    void SetLocalPosition(const glm::vec3& p)
    {
        // A leaf without fence or watcher (a walker, a sign) only stores and marks itself: one
        // byte tells, so moving thousands of them a frame tests nothing else.
        if (hooks_ == 0) [[likely]] {
            localPosition_ = p;
            dirty_ |= kPosePosition | kPoseMatrix;
            return;
        }
        // By value, so the caller's vector never has to be in memory for the rare path.
        SetLocalPositionHooked(glm::vec3(p));
    }
    const glm::quat& localRotation() const { Sync(); return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    const glm::vec3& localScale() const { Sync(); return localScale_; }
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World pose.
    glm::vec3 position() const
    {
        // A fenced transform stays marked while its job runs, so the clean path needs no fence check.
        const Transform* self = this;
        if (dirty_ & kPosePosition) [[unlikely]] {
            // A moved child of a clean parent (a walker read after its step) is cleaned right here,
            // with CleanPosition's own expression; anything else goes the long way.
            if (!(hooks_ & kHookFence) && parent_ && !(parent_->dirty_ & kPoseMatrix)) {
                worldPosition_ = glm::vec3(parent_->worldMatrix_ * glm::vec4(localPosition_, 1.0f));
                dirty_ &= static_cast<uint8_t>(~kPosePosition);
            } else {
                self = CleanPosition();
            }
            // Hidden from the optimiser, so that every way ends in the clean read's own two loads.
            // Otherwise a caller's loop either keeps this transform across the call (and moves a
            // value of its own to the stack for it) or reads a clean position as three loads and
            // a shuffle to join the values computed above; either costs a loop of clean reads a
            // sixth of its time.
            asm("" : "+r"(self));
        }
        return self->worldPosition_;
    }
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const
    {
        // A fenced transform stays marked while its job runs, so the clean path needs no fence check.
        if (dirty_ & kPoseRotation) [[unlikely]]
            CleanRotation();
        return worldRotation_;
    }
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // World scale, ignoring rotation skew.
    glm::vec3 lossyScale() const
    {
        // A fenced transform stays marked while its job runs, so the clean path needs no fence check.
        if (dirty_ & kPoseScale) [[unlikely]]
            CleanScale();
        return worldScale_;
    }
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
    void SetWatcher(ITransformWatcher* watcher)
    {
        watcher_ = watcher;
        SetHook(kHookWatcher, watcher != nullptr);
    }
    ITransformWatcher* watcher() const { return watcher_; }
    void NotifyWatcher()
    {
        if (hooks_ & kHookWatcher) [[unlikely]]
            watcher_->TransformChanged(*this);
    }

    // --- worker jobs ---
    // A job writes the local pose while the fence is up, so the world values below are marked at
    // both ends; a read of them meanwhile reaches the fenced transform and completes the job.
    void SetFence(ITransformFence* fence)
    {
        fence_ = fence;
        SetHook(kHookFence, fence != nullptr);
        Changed(kPoseAll);
    }
    ITransformFence* fence() const { return fence_; }
    // Unchecked access for the job that owns this transform's fence (worker threads).
    glm::vec3& JobLocalPosition() { return localPosition_; }
    glm::quat& JobLocalRotation() { return localRotation_; }
    glm::vec3& JobLocalScale() { return localScale_; }
    // Called on the main thread after a job wrote this transform's local pose.
    void JobChanged() { Changed(kPoseAll); }

private:
    friend class GameObject;
    friend class World;
    friend class SceneLoader;

    // Whether a fence or a watcher is set and whether there are children, beside the marks, so a
    // change or a read tests one byte of the line it touches anyway instead of pointers further on.
    enum HookBits : uint8_t {
        kHookFence = 1,
        kHookWatcher = 2,
        kHookChildren = 4,
    };
    void SetHook(uint8_t bit, bool on) { hooks_ = on ? hooks_ | bit : hooks_ & static_cast<uint8_t>(~bit); }
    // Every change to children_ ends here (also from the world, the loader and object copies).
    void ChildrenChanged() { SetHook(kHookChildren, !children_.empty()); }
    // The index of `self` (this transform, or its object for a list of roots) in `list`, or the
    // list's size when absent. Re-parenting and pooling ask this of lists of hundreds: the place it
    // was last seen is tried first, then the few places before it (removals before an item move it
    // down), then the last place (a list view's row taken from the end to the front, after each row
    // moved to the front before it pushed it one place up), then the whole list from the front.
    template <class List, class Item>
    size_t PlaceIn(const List& list, const Item* self) const
    {
        const size_t n = list.size();
        const size_t hint = siblingHint_;
        if (hint < n && list[hint] == self) return hint;
        size_t at = hint < n ? hint : n;
        for (size_t k = 0; k < 8 && at > 0; ++k)
            if (list[--at] == self) return NotePlace(at);
        if (n > 0 && list[n - 1] == self) return NotePlace(n - 1);
        for (at = 0; at < n; ++at)
            if (list[at] == self) return NotePlace(at);
        return n;
    }
    // Called right after `self` was put at `index` of its list.
    size_t NotePlace(size_t index) const
    {
        siblingHint_ = static_cast<uint32_t>(index);
        return index;
    }
    void Sync() const
    {
        if (hooks_ & kHookFence) [[unlikely]]
            CompleteFence();
    }
    [[gnu::noinline]] void SetLocalPositionHooked(glm::vec3 p);
    [[gnu::cold, gnu::noinline]] void CompleteFence() const { fence_->CompleteFor(const_cast<Transform&>(*this)); }
    // What a change touches. Children of a moved transform get their position and matrix marked,
    // of a rotated one also their rotation, of a scaled one also their scale.
    enum PoseBits : uint8_t {
        kPosePosition = 1,
        kPoseRotation = 2,
        kPoseScale = 4,
        kPoseMatrix = 8,
        kPoseAll = 15,
        // Not a pose: set when worldToLocal_ is older than worldMatrix_ or not made yet. Only a
        // recomputed matrix sets it, so no change ever marks it.
        kInverseStale = 16,
        // Not a pose either: made with the inverse, and true of it and of the pose it was made
        // from, whether this world pose only moves (see PlainPose).
        kPlainPose = 32,
    };
    // The one place every change to a local pose or to the hierarchy goes through: marks this
    // transform's cached world values and what its descendants derive from them.
    void Changed(uint8_t what)
    {
        // The watcher hears every change, also one made while the cached pose is still marked.
        NotifyWatcher();
        if ((dirty_ & what) == what) return;
        if (hooks_ & kHookChildren) MarkTree(this, what);
        else dirty_ |= what;
    }
    static void MarkTree(Transform* t, uint8_t what);
    const glm::mat4& WorldMatrix() const
    {
        if (dirty_ & kPoseMatrix) [[unlikely]]
            CleanMatrix();
        return worldMatrix_;
    }
    void CleanMatrix() const;
    // worldToLocalMatrix() without the copy.
    const glm::mat4& WorldToLocal() const;
    // Whether this world pose neither turns nor scales: its matrix and inverse turn and scale by
    // exact ones and zeros, and its rotation and scale are exact ones (most parents that children
    // join and leave with their world pose kept: groups, pools' roots). Leaves the matrix and
    // inverse clean. Told by a mark made with the inverse, so a clean parent tests one byte.
    bool PlainPose() const
    {
        if ((dirty_ & (kPoseMatrix | kInverseStale)) || (hooks_ & kHookFence)) [[unlikely]]
            WorldToLocal();
        return dirty_ & kPlainPose;
    }
    // Out of line, so a loop of clean reads keeps its registers (inlined, the cleaning's matrix
    // maths spills the loop's values to the stack). Returns this transform, so that a caller need
    // not keep it across the call.
    [[gnu::noinline]] const Transform* CleanPosition() const;
    void CleanRotation() const;
    void CleanScale() const;

    // What a read of a clean transform touches comes first, 16 bytes right after the component's
    // 64: pooled transforms start on a cache line, so these open the second one.
    mutable uint8_t dirty_ = kPoseAll | kInverseStale;
    uint8_t hooks_ = 0;
    mutable glm::vec3 worldPosition_{0.0f};
    // Then what moving one and reading it again touches, on the next line at most.
    glm::vec3 localPosition_{0.0f};
    // Where this transform was last seen among its siblings (its parent's children, or its scene's
    // roots); see PlaceIn. In the padding before parent_.
    mutable uint32_t siblingHint_ = 0;
    Transform* parent_ = nullptr;
    ITransformFence* fence_ = nullptr;
    // The object's order key (GameObject::orderKey_, set with it), beside the children: working out
    // a placed object's key reads its neighbours' children and keys, and here both come in one line,
    // where the object's copy would be two more lines away.
    uint64_t orderKey_ = 0;
    std::vector<Transform*> children_;
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable glm::mat4 worldMatrix_{1.0f};
    // The inverse of worldMatrix_, kept for the parents that children keep joining with their world
    // pose kept (a pool's root, a group): each such join asks for it. Made on the first ask, since
    // most transforms are never asked: in every transform it would add a line to each pool block.
    // Its block is one cache line of a pool of such blocks, so a parent first asked in a busy frame
    // (an event's crew placed under a new group) takes no heap allocation once the pool has held
    // as many, and a product with it reads one line, not two.
    struct InverseBlock {
        void operator()(glm::mat4* m) const noexcept;
    };
    static glm::mat4* NewInverse();
    mutable std::unique_ptr<glm::mat4, InverseBlock> worldToLocal_;
    // Read only when hooks_ says it is set, so it waits at the far end.
    ITransformWatcher* watcher_ = nullptr;
};

} // namespace platform::engine
