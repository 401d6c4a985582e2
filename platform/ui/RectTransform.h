#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

class Canvas;

// A widget's rectangle in its parent's: anchors (fractions of the parent rect), a pivot (a fraction of
// its own rect), the pivot's offset from the anchors and the size beyond the anchors' span.
//
// With the parent rect P in the parent's local space, the anchor rect is
// A = [P.min + P.size * anchorMin, P.min + P.size * anchorMax]; the size is A.size + sizeDelta, and the
// pivot sits at A.min + A.size * pivot + anchoredPosition, which is the object's local position. The
// rectangle is the source of truth for x and y: the layout pass writes the transform's local x and y,
// and a direct write to the transform (a move or a transform tween) is folded back into
// anchoredPosition. Scale and rotation stay the transform's and act about the pivot.
//
// Every setter marks the canvas for a layout pass. Reads of the world corners or bounds lay out first.
class RectTransform : public platform::engine::Component, public platform::engine::ITransformWatcher {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
    void SetSizeDelta(glm::vec2 v);

    // anchoredPosition - sizeDelta * pivot and anchoredPosition + sizeDelta * (1 - pivot): the corners'
    // offsets from the anchor rect. Setting one keeps the other.
    glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);

    // The rectangle in local space around the pivot (a marked canvas is laid out first).
    Rect rect() const;
    // The same from the fields as they are, without laying out.
    Rect RectAsIs() const;
    // The size along an axis becomes `size`, with the pivot kept in place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors on one edge of the parent, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Bottom-left, top-left, top-right, bottom-right, in world space (screen pixels under a canvas).
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The axis-aligned screen bounds of the world corners.
    Rect WorldBounds() const;

    // The object's rectangle, added when it has none yet.
    static RectTransform& Of(platform::engine::GameObject& object);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void TransformChanged(platform::engine::Transform& t) override;

    static void JsonFields(platform::json::FieldList<RectTransform>& f);

    // --- layout internals ---
    // The parent's rect size this rect is laid out in (a root canvas's comes from the screen).
    glm::vec2 ParentSize() const;
    // The size inside a parent rect of `parentSize`.
    glm::vec2 SizeIn(glm::vec2 parentSize) const { return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_; }
    // The pivot's place in the parent's local space, from the rect fields.
    glm::vec2 LocalPositionFromRect() const;
    // Marks the canvas this rect lies in for a layout pass.
    void MarkDirty();
    // The same for a change of its fields or of its transform's pose only.
    void MarkMoved();
    // Written by the layout pass (no marking): the local x, y it wrote and a root canvas's size.
    void PassWrote(glm::vec2 local) { written_ = local; hasWritten_ = true; }
    // Changes with every write of what its rect and its map's linear part come from: anything but its
    // anchored position (a scroll's move) and the pass's own writes. A pass that placed it since may
    // place it again from its anchored position alone, while its parent keeps its rect and map.
    uint64_t ShapeStamp() const { return shape_; }
    void SetDrivenRootSize(const glm::vec2* size);
    void SetFieldsFromLayout(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 anchoredPosition, glm::vec2 sizeDelta)
    {
        ++geometryStamp_;
        Reshaped();
        anchorMin_ = anchorMin;
        anchorMax_ = anchorMax;
        anchoredPosition_ = anchoredPosition;
        sizeDelta_ = sizeDelta;
    }
    void SetSizeDeltaFromLayout(glm::vec2 v)
    {
        ++geometryStamp_;
        Reshaped();
        sizeDelta_ = v;
    }
    // Counts every write of any rect's fields, pose or place (each marks, or is the pass's own), so a
    // reader that worked something out from rects can keep it while the count stands.
    static uint64_t GeometryStamp() { return geometryStamp_; }
    static void GeometryChanged() { ++geometryStamp_; }
    // Becomes its transform's watcher (the layout pass calls it for every rect it visits).
    void Watch();
    // Its entry in the root canvas's entries as last made (the pass marks the entries it re-places).
    void SetLaidEntry(const Canvas* root, uint64_t remakes, int entry)
    {
        laidRoot_ = root;
        laidRemakes_ = remakes;
        laidEntry_ = entry;
    }
    int LaidEntry(const Canvas* root, uint64_t remakes) const
    {
        return root == laidRoot_ && remakes == laidRemakes_ ? laidEntry_ : -1;
    }

private:
    // Stamps are drawn from one count, so no two rects ever share one.
    void Reshaped() { shape_ = ++shapes_; }
    // A move of the anchored position alone.
    void MarkAnchoredMoved();

    inline static uint64_t geometryStamp_ = 0;
    inline static uint64_t shapes_ = 0;
    uint64_t shape_ = ++shapes_;
    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f, 0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    glm::vec2 written_{0.0f};
    glm::vec2 rootSize_{0.0f};
    bool hasWritten_ = false;
    bool drivenRoot_ = false;
    const Canvas* laidRoot_ = nullptr;
    uint64_t laidRemakes_ = 0;
    int laidEntry_ = -1;
};

} // namespace platform::ui
