#include "platform/engine/Transform.h"

#include <algorithm>
#include <new>

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/SizeClassPool.h"
#include "platform/engine/World.h"

namespace platform::engine {

namespace {

// Blocks of one line in a pool of their own: its 64-byte blocks start on lines (see SizeClassPool).
detail::SizeClassPool& TransformInversePool()
{
    static auto* pool = new detail::SizeClassPool();  // never destroyed: transforms may outlive statics
    return *pool;
}
constexpr std::align_val_t kTransformInverseAlignment{64};
static_assert(sizeof(glm::mat4) == 64);

} // namespace

glm::mat4* Transform::NewInverse()
{
    void* block = detail::kPoolAllocations ? TransformInversePool().Allocate(sizeof(glm::mat4))
                                           : ::operator new(sizeof(glm::mat4), kTransformInverseAlignment);
    return new (block) glm::mat4(1.0f);
}

void Transform::InverseBlock::operator()(glm::mat4* m) const noexcept
{
    if (detail::kPoolAllocations) TransformInversePool().Free(m);
    else ::operator delete(m, kTransformInverseAlignment);
}

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition()),
      localRotation_(other.localRotation()),
      localScale_(other.localScale())
{
}

Transform::~Transform()
{
    if (fence_) fence_->CompleteFor(*this);
}

void Transform::MarkTree(Transform* t, uint8_t what)
{
    // Marks only ever reach down, and a read cleans a transform only after its ancestors, so a
    // transform already marked for `what` has its whole subtree marked for it too.
    if ((t->dirty_ & what) == what) return;
    t->dirty_ |= what;
    uint8_t below = what & (kPoseRotation | kPoseScale);
    if (what & kPoseMatrix) below |= kPosePosition | kPoseMatrix;
    for (Transform* c : t->children_) MarkTree(c, below);
}

void Transform::SetLocalPositionHooked(glm::vec3 p)
{
    Sync();
    localPosition_ = p;
    Changed(kPosePosition | kPoseMatrix);
}

void Transform::SetLocalRotation(const glm::quat& q)
{
    Sync();
    localRotation_ = glm::normalize(q);
    Changed(kPoseRotation | kPoseMatrix);
}

void Transform::SetLocalScale(const glm::vec3& s)
{
    Sync();
    localScale_ = s;
    Changed(kPoseScale | kPoseMatrix);
}

// Each cached value is computed with the same operations, in the same order, as the walk of the
// whole parent chain it replaces: the parent's world value (itself cached) combined with the local one.
void Transform::CleanMatrix() const
{
    Sync();
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    dirty_ = static_cast<uint8_t>((dirty_ & ~kPoseMatrix) | kInverseStale);
}

const Transform* Transform::CleanPosition() const
{
    Sync();
    worldPosition_ = parent_ ? glm::vec3(parent_->WorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
    dirty_ &= static_cast<uint8_t>(~kPosePosition);
    return this;
}

void Transform::CleanRotation() const
{
    Sync();
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    dirty_ &= static_cast<uint8_t>(~kPoseRotation);
}

void Transform::CleanScale() const
{
    Sync();
    worldScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
    dirty_ &= static_cast<uint8_t>(~kPoseScale);
}

glm::vec3 Transform::localEulerAngles() const
{
    return MathUtil::ToEuler(localRotation());
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees)
{
    SetLocalRotation(MathUtil::Euler(degrees));
}

glm::mat4 Transform::localToWorldMatrix() const
{
    Sync();
    return WorldMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const
{
    return WorldToLocal();
}

namespace {

// Whether a matrix turns and scales by exact ones and zeros.
bool OnlyMoves(const glm::mat4& m)
{
    return m[0] == glm::vec4(1.0f, 0.0f, 0.0f, 0.0f) && m[1] == glm::vec4(0.0f, 1.0f, 0.0f, 0.0f) &&
           m[2] == glm::vec4(0.0f, 0.0f, 1.0f, 0.0f);
}

} // namespace

const glm::mat4& Transform::WorldToLocal() const
{
    Sync();
    const glm::mat4& m = WorldMatrix();
    if (dirty_ & kInverseStale) {
        if (!worldToLocal_) worldToLocal_.reset(NewInverse());
        *worldToLocal_ = glm::inverse(m);
        const bool plain = OnlyMoves(m) && OnlyMoves(*worldToLocal_) &&
                           rotation() == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) && lossyScale() == glm::vec3(1.0f);
        dirty_ = static_cast<uint8_t>((dirty_ & ~(kInverseStale | kPlainPose)) | (plain ? kPlainPose : 0));
    }
    return *worldToLocal_;
}

void Transform::SetPosition(const glm::vec3& p)
{
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    SetLocalPosition(glm::vec3(parent_->WorldToLocal() * glm::vec4(p, 1.0f)));
}

void Transform::SetRotation(const glm::quat& q)
{
    if (!parent_) {
        SetLocalRotation(q);
        return;
    }
    SetLocalRotation(glm::inverse(parent_->rotation()) * q);
}

glm::vec3 Transform::eulerAngles() const
{
    return MathUtil::ToEuler(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees)
{
    SetRotation(MathUtil::Euler(degrees));
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q)
{
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const
{
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }

glm::vec3 Transform::TransformVector(const glm::vec3& v) const
{
    return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const
{
    return glm::vec3(WorldToLocal() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const
{
    return glm::inverse(rotation()) * d;
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const
{
    return glm::vec3(WorldToLocal() * glm::vec4(v, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, bool relativeToSelf)
{
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool relativeToSelf)
{
    const glm::quat r = MathUtil::Euler(eulerDegrees);
    if (relativeToSelf) SetLocalRotation(localRotation() * r);
    else SetRotation(r * rotation());
}

void Transform::LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp)
{
    const glm::vec3 dir = worldPosition - position();
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(MathUtil::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp)
{
    LookAt(target.position(), worldUp);
}

Transform* Transform::root()
{
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount()) {
        Log::Error(fmt::format("Transform child out of bounds: {} of {} on \"{}\".", index, childCount(), Path()));
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& other) const
{
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == parent_) return;
    // A transform without children can only be its own descendant.
    if (parent && (parent == this || ((hooks_ & kHookChildren) && parent->IsChildOf(*this)))) {
        Log::Error(fmt::format("Cannot make \"{}\" a child of its own descendant \"{}\".", Path(), parent->Path()));
        return;
    }
    // A job still writing this transform finishes under the parent it was given.
    Sync();
    GameObject* go = gameObject();
    World* world = World::TryCurrent();
    // The world pose to keep. Under a parent that only moves, the products position(), rotation()
    // and lossyScale() make come to this pose's own values and one sum (bit for bit, but for the
    // sign of a zero): most objects joined this way leave a group or a pool's root.
    glm::vec3 wp = localPosition_;
    glm::quat wr = localRotation_;
    glm::vec3 ws = localScale_;
    if (worldPositionStays) {
        if (parent_ && !(hooks_ & kHookFence) && parent_->PlainPose()) {
            wp += glm::vec3(parent_->worldMatrix_[3]);
        } else {
            wp = position();
            wr = rotation();
            ws = lossyScale();
        }
    }
    Transform* oldParent = parent_;

    // Detach from the old place.
    if (parent_) {
        auto& sib = parent_->children_;
        if (const size_t at = PlaceIn(sib, this); at < sib.size()) sib.erase(sib.begin() + static_cast<std::ptrdiff_t>(at));
        parent_->ChildrenChanged();
        parent_ = nullptr;
    } else if (world && go->scene_) {
        world->RemoveRoot(go);
    }

    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        NotePlace(parent->children_.size() - 1);
        parent->ChildrenChanged();
        if (world && go->scene_ != parent->gameObject()->scene_)
            world->SetTreeScene(go, parent->gameObject()->scene_);
        else if (!world)
            go->scene_ = parent->gameObject()->scene_;
    } else if (world && go->scene_) {
        world->AddRoot(go->scene_, go);
    }
    Changed(kPoseAll);

    if (worldPositionStays) {
        // SetPosition, SetRotation and SetLocalScale's own expressions, written at once: the change
        // above already marked everything they would mark, so of theirs only the watcher's call is left.
        Sync();
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        if (parent_) {
            const glm::mat4& inverse = parent_->WorldToLocal();
            if (parent_->PlainPose()) {
                // What the products below come to when their other factors are ones and zeros
                // (bit for bit, but for the sign of a zero): most parents joined this way are groups
                // and pools' roots that neither turn nor scale, and this skips most of the maths.
                localPosition_ = wp + glm::vec3(inverse[3]);
                localRotation_ = glm::normalize(wr);
                localScale_ = ws;
            } else {
                const glm::quat pr = parent_->rotation();
                const glm::vec3 ps = parent_->lossyScale();
                localPosition_ = glm::vec3(inverse * glm::vec4(wp, 1.0f));
                localRotation_ = glm::normalize(glm::inverse(pr) * wr);
                localScale_ = glm::vec3(safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z));
            }
        } else {
            localPosition_ = wp;
            localRotation_ = glm::normalize(wr);
            localScale_ = ws;
        }
        NotifyWatcher();
    }
    if (world) {
        world->Placed(go);
        // Only a change of the object's own active state can change any below it.
        GameObject* above = parent_ ? parent_->gameObject() : nullptr;
        if (go->activeInHierarchy_ != (go->activeSelf_ && (above ? above->activeInHierarchy_ : true)))
            world->RefreshActive(go);
    }
    if (oldParent) oldParent->NotifyWatcher();
    if (parent_) parent_->NotifyWatcher();
    NotifyWatcher();
}

int Transform::GetSiblingIndex() const
{
    const GameObject* go = gameObject();
    if (parent_) return static_cast<int>(PlaceIn(parent_->children_, this));
    if (go->scene_) return static_cast<int>(PlaceIn(go->scene_->roots, go));
    return 0;
}

void Transform::SetSiblingIndex(int index)
{
    GameObject* go = gameObject();
    auto move = [this, index](auto& list, auto* item) {
        // A list view moves its rows from one end to the other: the front is tried first (the
        // search tries the end early on its own).
        const size_t from = !list.empty() && list.front() == item ? NotePlace(0) : PlaceIn(list, item);
        if (from == list.size()) return;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
        const int n = static_cast<int>(list.size());
        const int at = index < 0 ? 0 : (index > n ? n : index);
        list.insert(list.begin() + at, item);
        NotePlace(static_cast<size_t>(at));
    };
    if (parent_) move(parent_->children_, this);
    else if (go->scene_) move(go->scene_->roots, go);
    if (World* w = World::TryCurrent()) w->Placed(go);
    NotifyWatcher();
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren()
{
    while (!children_.empty()) children_.front()->SetParent(nullptr, true);
}

} // namespace platform::engine
