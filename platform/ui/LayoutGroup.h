#pragma once

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"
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

// Lays out its active children in sibling order along one axis (skipping those with no rect or
// with LayoutElement.ignoreLayout), and drives their anchors and positions:
// - along the axis each child takes its preferred size (with control) or keeps its size (without),
//   with `spacing` between children;
// - across the axis a child fills the inner size when the group controls that size and either
//   force-expands or the child has a positive flexible size; otherwise it takes its preferred (with
//   control) or own size, placed by the alignment.
// Text is never measured.
class HorizontalOrVerticalLayoutGroup : public platform::engine::Component {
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

    // The size the group asks for along an axis (0 horizontal, 1 vertical): the padding plus its
    // children's sizes (summed along its own axis with the spacing between, the largest across).
    float PreferredSize(int axis) const;
    float MinSize(int axis) const;
    // Places the children inside `self`, whose rect is `selfRect`; run by the layout pass.
    void LayOutChildren(RectTransform& self, const Rect& selfRect) const;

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
