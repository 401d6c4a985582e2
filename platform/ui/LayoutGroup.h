#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"
#include "platform/json/GlmFields.h"
#include "platform/ui/Rect.h"

namespace platform::engine {
class Transform;
}

namespace platform::ui {

class RectTransform;

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }

    static void JsonFields(platform::json::FieldList<RectOffset>& f)
    {
        f.Field("left", &RectOffset::left);
        f.Field("right", &RectOffset::right);
        f.Field("top", &RectOffset::top);
        f.Field("bottom", &RectOffset::bottom);
    }
};

// What the layout pass asks of any group: the size it wants and the placing of its children.
class LayoutGroup : public platform::engine::Component {
public:
    // The size the group asks for along an axis (0 horizontal, 1 vertical).
    virtual float PreferredSize(int axis) const = 0;
    virtual float MinSize(int axis) const = 0;
    // Places the children inside `self`, whose rect is `selfRect`; run by the layout pass.
    virtual void LayOutChildren(RectTransform& self, const Rect& selfRect) const = 0;
};

// Lays out its active children in sibling order along one axis (skipping those with no rect or
// with LayoutElement.ignoreLayout), and drives their anchors and positions:
// - along the axis each child takes its preferred size (with control) or keeps its size (without),
//   with `spacing` between children;
// - across the axis a child fills the inner size when the group controls that size and either
//   force-expands or the child has a positive flexible size; otherwise it takes its preferred (with
//   control) or own size, placed by the alignment.
// Text is never measured.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

    bool isVertical() const { return vertical_; }
    const RectOffset& padding() const { return padding_; }
    float spacing() const { return spacing_; }
    TextAnchor childAlignment() const { return childAlignment_; }
    bool childControlWidth() const { return childControlWidth_; }
    bool childControlHeight() const { return childControlHeight_; }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetPadding(const RectOffset& p);
    void SetSpacing(float v);
    void SetChildAlignment(TextAnchor v);
    void SetChildControlWidth(bool v);
    void SetChildControlHeight(bool v);
    void SetChildForceExpandWidth(bool v);
    void SetChildForceExpandHeight(bool v);

    // The padding plus the children's sizes (summed along its own axis with the spacing between, the
    // largest across).
    float PreferredSize(int axis) const override;
    float MinSize(int axis) const override;
    void LayOutChildren(RectTransform& self, const Rect& selfRect) const override;

    void OnEnable() override;
    void OnDisable() override;

    // Helpers shared with the size fitter: a child's sizes along an axis.
    static float PreferredSizeOf(const platform::engine::Transform& child, int axis);
    static float MinSizeOf(const platform::engine::Transform& child, int axis);
    static float FlexibleSizeOf(const platform::engine::Transform& child, int axis);
    // Whether the group lays out this child.
    static bool TakesPart(const platform::engine::Transform& child);

protected:
    template <class T>
    static void GroupFields(platform::json::FieldList<T>& f)
    {
        f.Field("padding", &T::padding_);
        f.Field("spacing", &T::spacing_);
        f.Field("childAlignment", &T::childAlignment_);
        f.Field("childControlWidth", &T::childControlWidth_);
        f.Field("childControlHeight", &T::childControlHeight_);
        f.Field("childForceExpandWidth", &T::childForceExpandWidth_);
        f.Field("childForceExpandHeight", &T::childForceExpandHeight_);
    }

    RectOffset padding_;
    float spacing_ = 0.0f;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool childControlWidth_ = false;
    bool childControlHeight_ = false;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;

private:
    void Changed();
    float SizeOf(int axis, bool preferred) const;

    bool vertical_ = true;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void JsonFields(platform::json::FieldList<VerticalLayoutGroup>& f) { GroupFields(f); }
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void JsonFields(platform::json::FieldList<HorizontalLayoutGroup>& f) { GroupFields(f); }
};

// Lays its active children out in a grid of equal cells, in sibling order (skipping those with
// ignoreLayout): child i sits at column i mod c and row i div c along the start axis, where c is the
// constraint count, or for Flexible as many cells as fit the inner extent (at least one). The block
// of cells is aligned inside the padding by childAlignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other)
        : LayoutGroup(other), padding(other.padding), cellSize(other.cellSize), spacing(other.spacing),
          startCorner(other.startCorner), startAxis(other.startAxis), childAlignment(other.childAlignment),
          constraint(other.constraint), constraintCount(other.constraintCount)
    {
    }

    RectOffset padding;
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Fields are public for content; a write in code tells the layout through this.
    void SetDirty();

    // Columns and rows for `count` children inside an inner width/height.
    glm::ivec2 GridSize(int count, glm::vec2 inner) const;
    float PreferredSize(int axis) const override;
    float MinSize(int axis) const override { return PreferredSize(axis); }
    void LayOutChildren(RectTransform& self, const Rect& selfRect) const override;

    void OnEnable() override;
    void OnDisable() override;

    static void JsonFields(platform::json::FieldList<GridLayoutGroup>& f)
    {
        f.Field("padding", &GridLayoutGroup::padding);
        f.Field("cellSize", &GridLayoutGroup::cellSize);
        f.Field("spacing", &GridLayoutGroup::spacing);
        f.Field("startCorner", &GridLayoutGroup::startCorner);
        f.Field("startAxis", &GridLayoutGroup::startAxis);
        f.Field("childAlignment", &GridLayoutGroup::childAlignment);
        f.Field("constraint", &GridLayoutGroup::constraint);
        f.Field("constraintCount", &GridLayoutGroup::constraintCount);
    }

private:
    int ActiveChildren() const;
};

// Sets its rect's size, with the current anchors, to its preferred or minimum size along each axis
// that is not Unconstrained (how scroll content takes its height from its cards).
class ContentSizeFitter : public platform::engine::Component {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other)
        : Component(other), horizontalFit_(other.horizontalFit_), verticalFit_(other.verticalFit_)
    {
    }

    FitMode horizontalFit() const { return horizontalFit_; }
    FitMode verticalFit() const { return verticalFit_; }
    void SetHorizontalFit(FitMode mode);
    void SetVerticalFit(FitMode mode);

    // Run by the layout pass.
    void Fit(RectTransform& self) const;

    void OnEnable() override;
    void OnDisable() override;

    static void JsonFields(platform::json::FieldList<ContentSizeFitter>& f)
    {
        f.Field("horizontalFit", &ContentSizeFitter::horizontalFit_);
        f.Field("verticalFit", &ContentSizeFitter::verticalFit_);
    }

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
    bool counted_ = false;
};

} // namespace platform::ui
