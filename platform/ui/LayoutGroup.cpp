/*
 * Measures and places the children of row, column and grid groups, and fits an object to its own
 * content. Measuring recurses downward: a group asks its children, and a nested group among them
 * asks its own. Placing then writes anchors, position and size into the children's RectTransforms.
 * Changed settings call MarkMovedAt, while enabling or disabling a component calls MarkDirtyAt.
 * TakesPart decides membership for both kinds of group, so measuring and placing count the same
 * children.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRuntime.h"
#include "platform/ui/TypeTest.h"

namespace platform::ui {

using platform::engine::Transform;

namespace {

// A disabled element is answered as null, so neither its sizes nor its ignoreLayout flag has an
// effect.
const LayoutElement* ElementOf(const Transform& t)
{
    auto* e = FindOn<LayoutElement>(*t.gameObject());
    return e && e->enabled() ? e : nullptr;
}

const LayoutGroup* GroupOf(const Transform& t)
{
    auto* g = FindOn<LayoutGroup>(*t.gameObject());
    return g && g->enabled() ? g : nullptr;
}

// Fractions of the free space before a child, by alignment.
float AlignX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// Anchors are numbered row by row in threes: value 5 gives 5 % 3 = 2, so 1.0 across (right), and 5
// / 3 = 1, so 0.5 down (middle).
float AlignYFromTop(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

} // namespace

// Sizes and flags are read by every pass; only enabling or disabling one changes what the pass holds.
void LayoutElement::Changed() { UiRuntime::MarkMovedAt(transform()); }
void LayoutElement::OnEnable() { UiRuntime::MarkDirtyAt(transform()); }
void LayoutElement::OnDisable() { UiRuntime::MarkDirtyAt(transform()); }

// The placing loops use a child's RectTransform without a null check and rely on this test having
// found one.
bool HorizontalOrVerticalLayoutGroup::TakesPart(const Transform& child)
{
    if (!child.gameObject()->activeInHierarchy()) return false;
    if (!FindOn<RectTransform>(*child.gameObject())) return false;
    const LayoutElement* e = ElementOf(child);
    return !(e && e->ignoreLayout());
}

// The first source that has an answer wins: the element's request, then a nested group's
// measurement, then the child's present rect. An element asking for 120 thus overrides whatever
// its nested group would need.
float HorizontalOrVerticalLayoutGroup::PreferredSizeOf(const Transform& child, int axis)
{
    if (const LayoutElement* e = ElementOf(child); e && e->preferredSize(axis) >= 0.0f) return e->preferredSize(axis);
    if (const auto* g = GroupOf(child)) return g->PreferredSize(axis);
    if (const auto* r = FindOn<RectTransform>(*child.gameObject())) return r->rect().size()[axis];
    return 100.0f;
}

float HorizontalOrVerticalLayoutGroup::MinSizeOf(const Transform& child, int axis)
{
    if (const LayoutElement* e = ElementOf(child); e && e->minSize(axis) >= 0.0f) return e->minSize(axis);
    if (const auto* g = GroupOf(child)) return g->MinSize(axis);
    return 0.0f;
}

// A nested group is not asked, so without a LayoutElement a child is not flexible.
float HorizontalOrVerticalLayoutGroup::FlexibleSizeOf(const Transform& child, int axis)
{
    if (const LayoutElement* e = ElementOf(child); e && e->flexibleSize(axis) >= 0.0f) return e->flexibleSize(axis);
    return 0.0f;
}

// Adds sizes along the group's axis and takes the largest across it. For a row with 20 of
// horizontal padding, spacing 5 and children 50 and 30 wide, the width is 20 + 80 + 5 = 105; its
// height is the tallest child plus the vertical padding.
float HorizontalOrVerticalLayoutGroup::SizeOf(int axis, bool preferred) const
{
    const int along = vertical_ ? 1 : 0;
    const float pad = axis == 0 ? padding_.horizontal() : padding_.vertical();
    float total = 0.0f;
    int n = 0;
    for (const Transform* child : transform()->children()) {
        if (!TakesPart(*child)) continue;
        const float size = preferred ? PreferredSizeOf(*child, axis) : MinSizeOf(*child, axis);
        if (axis == along) total += size;
        else total = std::max(total, size);
        ++n;
    }
    // Spacing lies between children, so n children have n - 1 gaps, and an empty group measures
    // just its padding.
    if (axis == along && n > 1) total += spacing_ * static_cast<float>(n - 1);
    return pad + total;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const { return SizeOf(axis, true); }
float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const { return SizeOf(axis, false); }

void HorizontalOrVerticalLayoutGroup::LayOutChildren(RectTransform&, const Rect& r) const
{
    const int along = vertical_ ? 1 : 0;
    const int across = 1 - along;
    const glm::vec2 inner(r.width - padding_.horizontal(), r.height - padding_.vertical());
    const bool control[2] = {childControlWidth_, childControlHeight_};
    const bool expand[2] = {childForceExpandWidth_, childForceExpandHeight_};

    // Sizes first, so the block along the axis can be aligned as a whole.
    float total = 0.0f;
    int n = 0;
    for (const Transform* child : transform()->children()) {
        if (!TakesPart(*child)) continue;
        const auto* cr = FindOn<RectTransform>(*child->gameObject());
        // This choice of size must match the one in the placing loop below, or the aligned block
        // would not fit its children.
        total += control[along] ? PreferredSizeOf(*child, along) : cr->SizeIn(r.size())[along];
        ++n;
    }
    if (n > 1) total += spacing_ * static_cast<float>(n - 1);

    const float alongAlign = vertical_ ? AlignYFromTop(childAlignment_) : AlignX(childAlignment_);
    const float acrossAlign = vertical_ ? AlignX(childAlignment_) : AlignYFromTop(childAlignment_);
    // Alignment shares out the free space: 300 inside, a total of 100 and centring start the
    // cursor 100 past the padding. When the children overflow, the free space is negative and a
    // centred block sticks out on both sides.
    float cursor = (along == 0 ? padding_.left : padding_.top) + (inner[along] - total) * alongAlign;
    const float acrossStart = across == 0 ? padding_.left : padding_.top;

    for (Transform* child : transform()->children()) {
        if (!TakesPart(*child)) continue;
        auto* cr = FindOn<RectTransform>(*child->gameObject());
        // The child's own size is resolved against the group's whole rect, with padding not taken
        // off.
        const glm::vec2 own = cr->SizeIn(r.size());
        glm::vec2 size;
        size[along] = control[along] ? PreferredSizeOf(*child, along) : own[along];
        // A controlled child fills the cross axis when expansion is forced or it asks to be
        // flexible; otherwise it gets its preferred size. Without control it keeps its own size.
        if (control[across] && (expand[across] || FlexibleSizeOf(*child, across) > 0.0f)) size[across] = inner[across];
        else size[across] = control[across] ? PreferredSizeOf(*child, across) : own[across];
        // Insets from the left and top edges of the group's rect.
        glm::vec2 inset;
        inset[along] = cursor;
        inset[across] = acrossStart + (inner[across] - size[across]) * acrossAlign;
        cursor += size[along] + spacing_;

        const glm::vec2 pivot = cr->pivot();
        // Insets run down from the top while anchored positions run up, hence the minus. An inset
        // of (10, 20), size (100, 40) and a centred pivot give (60, -40).
        const glm::vec2 anchored(inset.x + size.x * pivot.x, -(inset.y + size.y * (1.0f - pivot.y)));
        // With both anchors on the parent's top-left corner nothing stretches, so the size can be
        // passed as it is.
        cr->SetFieldsFromLayout(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f), anchored, size);
    }
}

void HorizontalOrVerticalLayoutGroup::Changed() { UiRuntime::MarkMovedAt(transform()); }
void HorizontalOrVerticalLayoutGroup::OnEnable() { UiRuntime::MarkDirtyAt(transform()); }
void HorizontalOrVerticalLayoutGroup::OnDisable() { UiRuntime::MarkDirtyAt(transform()); }

// Unlike LayoutElement's setters, this one and those below do not compare first: setting an equal
// value still marks the group.
void HorizontalOrVerticalLayoutGroup::SetPadding(const RectOffset& p)
{
    padding_ = p;
    Changed();
}
void HorizontalOrVerticalLayoutGroup::SetSpacing(float v)
{
    spacing_ = v;
    Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildAlignment(TextAnchor v)
{
    childAlignment_ = v;
    Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v)
{
    childControlWidth_ = v;
    Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v)
{
    childControlHeight_ = v;
    Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v)
{
    childForceExpandWidth_ = v;
    Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v)
{
    childForceExpandHeight_ = v;
    Changed();
}

void GridLayoutGroup::SetDirty() { UiRuntime::MarkMovedAt(transform()); }
void GridLayoutGroup::OnEnable() { UiRuntime::MarkDirtyAt(transform()); }
void GridLayoutGroup::OnDisable() { UiRuntime::MarkDirtyAt(transform()); }

int GridLayoutGroup::ActiveChildren() const
{
    int n = 0;
    for (const Transform* child : transform()->children())
        if (HorizontalOrVerticalLayoutGroup::TakesPart(*child)) ++n;
    return n;
}

// Answers columns and rows for count cells. The inner size matters just for a flexible grid; a
// fixed count ignores it.
glm::ivec2 GridLayoutGroup::GridSize(int count, glm::vec2 inner) const
{
    if (count <= 0) return {0, 0};
    auto fit = [&](int axis) {
        const float step = cellSize[axis] + spacing[axis];
        if (step <= 0.0f) return 1;
        // n cells need n - 1 gaps, so one spacing is added before dividing: 320 inside with cells
        // of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a
        // cell that fits exactly, and at least one cell is answered however small the space.
        return std::max(1, static_cast<int>((inner[axis] + spacing[axis] + 0.001f) / step));
    };
    int columns = 1;
    int rows = 1;
    const int c = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::min(c, count);
        // Division rounded up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = (count + c - 1) / c;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::min(c, count);
        columns = (count + c - 1) / c;
    } else if (startAxis == Axis::Horizontal) {
        columns = std::min(fit(0), count);
        rows = (count + columns - 1) / columns;
    } else {
        rows = std::min(fit(1), count);
        columns = (count + rows - 1) / rows;
    }
    return {columns, rows};
}

float GridLayoutGroup::PreferredSize(int axis) const
{
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    const int n = ActiveChildren();
    // Leaves early because zero cells would subtract a spacing below.
    if (n == 0) return pad;
    // The preferred size cannot depend on the rect it sizes, so a flexible grid asks for one line
    // of cells along its start axis and one cell across.
    glm::ivec2 grid;
    if (constraint == Constraint::Flexible)
        grid = startAxis == Axis::Horizontal ? glm::ivec2(n, 1) : glm::ivec2(1, n);
    else
        grid = GridSize(n, glm::vec2(0.0f));
    const int cells = grid[axis];
    return pad + cellSize[axis] * static_cast<float>(cells) + spacing[axis] * static_cast<float>(cells - 1);
}

void GridLayoutGroup::LayOutChildren(RectTransform&, const Rect& r) const
{
    const int n = ActiveChildren();
    if (n == 0) return;
    const glm::vec2 inner(r.width - padding.horizontal(), r.height - padding.vertical());
    const glm::ivec2 grid = GridSize(n, inner);
    // The block covers the full grid, so a partly filled last line is not aligned on its own.
    const glm::vec2 block(cellSize.x * static_cast<float>(grid.x) + spacing.x * static_cast<float>(grid.x - 1),
                          cellSize.y * static_cast<float>(grid.y) + spacing.y * static_cast<float>(grid.y - 1));
    // Insets of the block from the rect's left and top edges.
    const glm::vec2 start(padding.left + (inner.x - block.x) * AlignX(childAlignment),
                          padding.top + (inner.y - block.y) * AlignYFromTop(childAlignment));
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    int i = 0;
    for (Transform* child : transform()->children()) {
        if (!HorizontalOrVerticalLayoutGroup::TakesPart(*child)) continue;
        auto* cr = FindOn<RectTransform>(*child->gameObject());
        // A horizontal start axis fills row by row, a vertical one column by column. In a 3 by 2
        // grid, i = 2 lands in column 2, row 0 for the first and column 1, row 0 for the second.
        int column = startAxis == Axis::Horizontal ? i % grid.x : i / grid.y;
        int row = startAxis == Axis::Horizontal ? i / grid.x : i % grid.y;
        // Mirrors the index for a right-hand start corner: of 3 columns, 0 becomes 2. Rows are
        // mirrored likewise from the bottom.
        if (fromRight) column = grid.x - 1 - column;
        if (fromBottom) row = grid.y - 1 - row;
        const glm::vec2 inset(start.x + static_cast<float>(column) * (cellSize.x + spacing.x),
                              start.y + static_cast<float>(row) * (cellSize.y + spacing.y));
        const glm::vec2 pivot = cr->pivot();
        const glm::vec2 anchored(inset.x + cellSize.x * pivot.x, -(inset.y + cellSize.y * (1.0f - pivot.y)));
        cr->SetFieldsFromLayout(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f), anchored, cellSize);
        // Counts participating children and not siblings, so a skipped child leaves no hole in the
        // grid.
        ++i;
    }
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode)
{
    horizontalFit_ = mode;
    UiRuntime::MarkMovedAt(transform());
}

void ContentSizeFitter::SetVerticalFit(FitMode mode)
{
    verticalFit_ = mode;
    UiRuntime::MarkMovedAt(transform());
}

void ContentSizeFitter::OnEnable()
{
    if (UiRuntime* runtime = UiRuntime::TryCurrent()) {
        runtime->FitterEnabled(true);
        // Remembers that the runtime counted this fitter, so OnDisable takes back just what was
        // added, even if no runtime existed on enabling.
        counted_ = true;
    }
    UiRuntime::MarkDirtyAt(transform());
}

void ContentSizeFitter::OnDisable()
{
    if (UiRuntime* runtime = UiRuntime::TryCurrent(); runtime && counted_) runtime->FitterEnabled(false);
    counted_ = false;
    UiRuntime::MarkDirtyAt(transform());
}

// Here the object's own group comes before its LayoutElement, the reverse of how a parent group
// measures a child. With neither, the size stays 0.
void ContentSizeFitter::Fit(RectTransform& self) const
{
    const FitMode modes[2] = {horizontalFit_, verticalFit_};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        const Transform& t = *self.transform();
        float size = 0.0f;
        if (const auto* g = GroupOf(t)) size = modes[axis] == FitMode::PreferredSize ? g->PreferredSize(axis) : g->MinSize(axis);
        else if (const LayoutElement* e = ElementOf(t))
            size = modes[axis] == FitMode::PreferredSize ? std::max(0.0f, e->preferredSize(axis)) : std::max(0.0f, e->minSize(axis));
        const glm::vec2 parent = self.ParentSize();
        glm::vec2 sd = self.sizeDelta();
        // sizeDelta is the size beyond what the anchors span: for a parent 400 wide, anchors at
        // 0.25 and 0.75 and a wanted width of 150, it is 150 - 200 = -50. The other axis keeps its
        // value.
        sd[axis] = size - parent[axis] * (self.anchorMax()[axis] - self.anchorMin()[axis]);
        self.SetSizeDeltaFromLayout(sd);
    }
}

} // namespace platform::ui
