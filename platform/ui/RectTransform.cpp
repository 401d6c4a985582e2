/*
 * Works out a rectangle's size and pivot position from its anchor fields and keeps those fields in
 * step with the object's Transform. Setters store a value, advance the stamps and mark through
 * UiRuntime; sizes are computed on read by climbing through the parents' rects up to a driven root
 * or an object without a parent. Changes made on the Transform come back through TransformChanged,
 * which is heard only once Watch has made this rect the watcher and taken a position to measure
 * from.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/json/GlmFields.h"
#include "platform/ui/UiRuntime.h"
#include "platform/ui/TypeTest.h"

namespace platform::ui {

using platform::engine::GameObject;
using platform::engine::Transform;

// Takes the five layout fields only. The written position, root state and laid entry keep their
// defaults, so the copy measures moves from its own transform and draws its own shape stamp.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_)
{
}

RectTransform::~RectTransform()
{
    // Clears the watcher only when it is this rect, so another watcher set since stays in place
    // and the transform keeps no pointer to a destroyed object.
    if (GameObject* g = gameObject(); g && g->transform() && g->transform()->watcher() == this)
        g->transform()->SetWatcher(nullptr);
}

RectTransform& RectTransform::Of(GameObject& object)
{
    if (auto* rect = FindOn<RectTransform>(object)) return *rect;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::JsonFields(platform::json::FieldList<RectTransform>& f)
{
    f.Field("anchorMin", &RectTransform::anchorMin_);
    f.Field("anchorMax", &RectTransform::anchorMax_);
    f.Field("pivot", &RectTransform::pivot_);
    f.Field("anchoredPosition", &RectTransform::anchoredPosition_);
    f.Field("sizeDelta", &RectTransform::sizeDelta_);
}

void RectTransform::MarkDirty()
{
    ++geometryStamp_;
    Reshaped();
    UiRuntime::MarkDirtyAt(transform());
}

void RectTransform::MarkMoved()
{
    ++geometryStamp_;
    Reshaped();
    UiRuntime::MarkRectMovedAt(*this);
}

// Leaves the shape stamp alone, because the size and the local rect don't depend on the anchored
// position.
void RectTransform::MarkAnchoredMoved()
{
    ++geometryStamp_;
    UiRuntime::AnchoredMovedAt(*this);
}

void RectTransform::SetAnchorMin(glm::vec2 v)
{
    // An equal value returns before any marking, so writing the same value every frame requests no
    // layout.
    if (v == anchorMin_) return;
    anchorMin_ = v;
    MarkMoved();
}

void RectTransform::SetAnchorMax(glm::vec2 v)
{
    if (v == anchorMax_) return;
    anchorMax_ = v;
    MarkMoved();
}

void RectTransform::SetPivot(glm::vec2 v)
{
    if (v == pivot_) return;
    pivot_ = v;
    MarkMoved();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v)
{
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    MarkAnchoredMoved();
}

void RectTransform::SetSizeDelta(glm::vec2 v)
{
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    MarkMoved();
}

void RectTransform::SetOffsetMin(glm::vec2 v)
{
    // With pivot 0.5, size delta 100 and anchored position 0, the min offset is -50. Setting -30
    // gives an offset of 20, size delta 80 and anchored position 10, and the max offset stays at
    // 10 + 40 = 50.
    const glm::vec2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (glm::vec2(1.0f) - pivot_);
    MarkMoved();
}

void RectTransform::SetOffsetMax(glm::vec2 v)
{
    // The mirror case moves the pivot by its own fraction: from the same start, a max offset of 70
    // gives size delta 120 and anchored position 10, and the min offset stays at -50.
    const glm::vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    MarkMoved();
}

glm::vec2 RectTransform::ParentSize() const
{
    // A driven root takes its size from rootSize_, so no parent counts.
    if (drivenRoot_) return glm::vec2(0.0f);
    const Transform* t = transform();
    const Transform* p = t ? t->parent() : nullptr;
    if (!p) return glm::vec2(0.0f);
    if (const auto* parentRect = FindOn<RectTransform>(*p->gameObject())) return parentRect->RectAsIs().size();
    // An object under a canvas without a rect counts as a rect with the defaults.
    return glm::vec2(100.0f, 100.0f);
}

Rect RectTransform::rect() const
{
    // Outside a pass, a marked canvas is laid out first, so sizes from groups, fitters and the screen
    // read right.
    if (!UiRuntime::InPass())
        if (UiRuntime* runtime = UiRuntime::TryCurrent()) runtime->EnsureLaidOut(transform());
    return RectAsIs();
}

Rect RectTransform::RectAsIs() const
{
    // In a parent 200 wide, anchors 0 to 1 with size delta -20 give a width of 180; pivot 0.5 then
    // puts the left edge at -90.
    const glm::vec2 size = drivenRoot_ ? rootSize_ : ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_ * size, size);
}

glm::vec2 RectTransform::LocalPositionFromRect() const
{
    const Transform* t = transform();
    const Transform* p = t ? t->parent() : nullptr;
    // The same 100 by 100 default as in ParentSize, centred on the parent's origin. Without a
    // parent the rect is empty, which leaves just the anchored position.
    Rect parentRect(-50.0f, -50.0f, 100.0f, 100.0f);
    if (p) {
        if (const auto* pr = FindOn<RectTransform>(*p->gameObject())) parentRect = pr->RectAsIs();
    } else {
        parentRect = Rect();
    }
    const glm::vec2 aMin = parentRect.min() + parentRect.size() * anchorMin_;
    const glm::vec2 aSize = parentRect.size() * (anchorMax_ - anchorMin_);
    return aMin + aSize * pivot_ + anchoredPosition_;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = static_cast<int>(axis);
    // The parent's size goes into the result, so a pending layout runs first; inside a pass the
    // fields are used as they stand.
    if (UiRuntime* runtime = UiRuntime::TryCurrent(); runtime && !UiRuntime::InPass()) runtime->EnsureLaidOut(transform());
    const glm::vec2 parent = ParentSize();
    glm::vec2 sd = sizeDelta_;
    // In a parent 200 wide with anchors 0 to 0.5, a size of 150 needs a delta of 50.
    sd[i] = size - parent[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // For the right edge with inset 10, size 40 and pivot 0.5 this is -10 - 20 = -30, so the rect
    // spans -50 to -10 from that edge.
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    MarkMoved();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const
{
    if (UiRuntime* runtime = UiRuntime::TryCurrent()) runtime->EnsureLaidOut(transform());
    const Rect r = rect();
    const Transform* t = transform();
    const glm::vec3 local[4] = {{r.xMin(), r.yMin(), 0.0f}, {r.xMin(), r.yMax(), 0.0f}, {r.xMax(), r.yMax(), 0.0f},
                                {r.xMax(), r.yMin(), 0.0f}};
    std::array<glm::vec3, 4> out;
    for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = t ? t->TransformPoint(local[i]) : local[i];
    return out;
}

Rect RectTransform::WorldBounds() const
{
    const auto corners = GetWorldCorners();
    glm::vec2 lo(corners[0]);
    glm::vec2 hi(corners[0]);
    // All four corners are needed, since under rotation any of them may be the extreme one.
    for (const auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return Rect(lo, hi - lo);
}

void RectTransform::SetDrivenRootSize(const glm::vec2* size)
{
    // The stored size counts only while a size is given; null to an undriven rect changes nothing.
    if (drivenRoot_ == (size != nullptr) && (!size || rootSize_ == *size)) return;
    ++geometryStamp_;
    Reshaped();
    drivenRoot_ = size != nullptr;
    if (size) rootSize_ = *size;
}

void RectTransform::Watch()
{
    Transform* t = transform();
    // Returning here when already watching makes repeated calls cheap and keeps the shape stamp.
    if (!t || t->watcher() == this) return;
    t->SetWatcher(this);
    // What its transform did before it watched went unseen.
    Reshaped();
    if (!hasWritten_) {
        // Moves are measured from where the transform is now; the first pass places it from the rect.
        const glm::vec3 p = t->localPosition();
        written_ = glm::vec2(p.x, p.y);
        hasWritten_ = true;
    }
}

void RectTransform::Awake() { Watch(); }

void RectTransform::OnEnable()
{
    Watch();
    MarkDirty();
}

void RectTransform::OnDisable() { MarkDirty(); }

void RectTransform::OnDestroy() { MarkDirty(); }

void RectTransform::TransformChanged(Transform& t)
{
    // Changes reported during a pass are ignored, so the pass's own writes aren't taken for moves.
    if (UiRuntime::InPass()) return;
    UiRuntime::Reported();
    if (!drivenRoot_) {
        const glm::vec3 p = t.localPosition();
        const glm::vec2 local(p.x, p.y);
        // A change of rotation or scale alone leaves x and y equal to the written ones and skips
        // this. The difference is taken from the current fields, not from written_: with 10
        // written, a pending place of 30 and a move to 25, the anchored position changes by -5 and
        // the rect ends at 25.
        if (hasWritten_ && local != written_) {
            // A direct move of the transform: the pivot now sits at `local`, so the anchored position
            // is what puts it there from the current anchor rect.
            anchoredPosition_ += local - LocalPositionFromRect();
            written_ = local;
            hasWritten_ = true;
        }
    }
    // A pose or a place in the hierarchy: the pass checks the hierarchy under its entries itself. A
    // root canvas moved among the roots, re-parented or made nested is made anew (and sorted again).
    if (drivenRoot_) MarkDirty();
    else MarkMoved();
}

} // namespace platform::ui
