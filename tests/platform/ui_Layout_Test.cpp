#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"

#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiRuntime.h"
#include "tests/platform/ui_Support.h"

namespace {

using platform::engine::GameObject;
using platform::ui::ContentSizeFitter;
using platform::ui::HorizontalLayoutGroup;
using platform::ui::LayoutElement;
using platform::ui::RectOffset;
using platform::ui::RectTransform;
using platform::ui::VerticalLayoutGroup;

// A list under a canvas: a group with padding 10 and spacing 5 whose fitter takes its preferred size.
class LayoutTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = uitest::MakeCanvas("Canvas");
    }
    template <class Group>
    RectTransform& List(platform::engine::Transform* parent = nullptr)
    {
        auto* object = GameObject::Create("List", parent ? parent : canvas->transform());
        auto& rect = RectTransform::Of(*object);
        rect.SetSizeDelta({400, 400});
        auto* group = object->AddComponent<Group>();
        group->SetPadding(RectOffset{10, 10, 10, 10});
        group->SetSpacing(5);
        auto* fitter = object->AddComponent<ContentSizeFitter>();
        if (group->isVertical()) fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        else fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        return rect;
    }
    RectTransform& Item(const char* name, RectTransform& list, float preferred, bool vertical = true)
    {
        auto* object = GameObject::Create(name, list.transform());
        auto& rect = RectTransform::Of(*object);
        auto* element = object->AddComponent<LayoutElement>();
        if (vertical) element->SetPreferredHeight(preferred);
        else element->SetPreferredWidth(preferred);
        return rect;
    }
    // The item's top edge below the list's top, in canvas units.
    static float TopInset(RectTransform& list, RectTransform& item)
    {
        return list.WorldBounds().yMax() - item.WorldBounds().yMax();
    }
    static float LeftInset(RectTransform& list, RectTransform& item)
    {
        return item.WorldBounds().xMin() - list.WorldBounds().xMin();
    }

    platform::ui::Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, AVerticalGroupStacksItsChildrenAndItsFitterTakesThePreferredHeight)
{
    RectTransform& list = List<VerticalLayoutGroup>();
    auto* group = list.GetComponent<VerticalLayoutGroup>();
    group->SetChildControlHeight(true);
    RectTransform& a = Item("A", list, 375.5f);
    RectTransform& b = Item("B", list, 280);
    RectTransform& c = Item("C", list, 100);
    RectTransform& hidden = Item("Hidden", list, 1000);
    hidden.gameObject()->SetActive(false);
    RectTransform& ignored = Item("Ignored", list, 1000);
    ignored.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Frame();
    EXPECT_FLOAT_EQ(list.rect().height, 785.5f) << "10 + 375.5 + 5 + 280 + 5 + 100 + 10; inactive and ignored skipped";
    EXPECT_NEAR(TopInset(list, a), 10.0f, 1e-3f);
    EXPECT_NEAR(TopInset(list, b), 390.5f, 1e-3f);
    EXPECT_NEAR(TopInset(list, c), 675.5f, 1e-3f);
    EXPECT_FLOAT_EQ(c.rect().height, 100.0f);

    a.transform()->SetAsLastSibling();
    EXPECT_NEAR(TopInset(list, b), 10.0f, 1e-3f) << "a bounds read right after a change lays out first";
    EXPECT_NEAR(TopInset(list, c), 295.0f, 1e-3f);
    EXPECT_NEAR(TopInset(list, a), 400.0f, 1e-3f);

    b.GetComponent<LayoutElement>()->SetPreferredHeight(80);
    EXPECT_NEAR(TopInset(list, c), 95.0f, 1e-3f);
    EXPECT_FLOAT_EQ(list.rect().height, 585.5f);
}

TEST_F(LayoutTest, AHorizontalGroupMirrorsTheVerticalOneAndAlignsAcrossItsAxis)
{
    RectTransform& list = List<HorizontalLayoutGroup>();
    auto* group = list.GetComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildAlignment(platform::ui::TextAnchor::MiddleLeft);
    RectTransform& a = Item("A", list, 120, false);
    RectTransform& b = Item("B", list, 60, false);
    a.SetSizeDelta({999, 50});
    Frame();
    EXPECT_FLOAT_EQ(list.rect().width, 10 + 120 + 5 + 60 + 10);
    EXPECT_NEAR(LeftInset(list, a), 10.0f, 1e-3f);
    EXPECT_NEAR(LeftInset(list, b), 135.0f, 1e-3f);
    EXPECT_FLOAT_EQ(a.rect().height, 50.0f) << "height not controlled: its own";
    EXPECT_NEAR(a.WorldBounds().center().y, list.WorldBounds().center().y, 1e-3f) << "middle alignment";

    group->SetChildControlHeight(true);
    platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_FLOAT_EQ(a.rect().height, 400.0f - 20.0f) << "controlled and force-expanded: the inner height";
}

TEST_F(LayoutTest, ANestedGroupAsksForItsChildrenAndSizesSettleBottomUp)
{
    RectTransform& list = List<VerticalLayoutGroup>();
    list.GetComponent<VerticalLayoutGroup>()->SetChildControlHeight(true);
    RectTransform& header = Item("Header", list, 40);
    auto* inner = GameObject::Create("Inner", list.transform());
    auto& innerRect = RectTransform::Of(*inner);
    auto* innerGroup = inner->AddComponent<VerticalLayoutGroup>();
    innerGroup->SetSpacing(10);
    innerGroup->SetPadding(RectOffset{0, 0, 5, 5});
    innerGroup->SetChildControlHeight(true);
    Item("X", innerRect, 50);
    Item("Y", innerRect, 50);
    Frame();
    EXPECT_FLOAT_EQ(innerGroup->PreferredSize(1), 5 + 50 + 10 + 50 + 5);
    EXPECT_FLOAT_EQ(innerRect.rect().height, 120.0f);
    EXPECT_FLOAT_EQ(list.rect().height, 10 + 40 + 5 + 120 + 10);
    EXPECT_NEAR(TopInset(list, innerRect), 55.0f, 1e-3f);
    (void)header;
}

} // namespace

namespace {

using platform::engine::Transform;

// Which canvases a change lays out again: only the one it happened in (the screen: every one).
// The interface keeps room to register every canvas in being: canvases made switched off (a pool's
// views, made at load) and their copies register when switched on without its list taking new storage.
TEST_F(LayoutTest, CanvasesMadeSwitchedOffRegisterInTheRoomKeptForThem)
{
    auto* runtime = platform::ui::UiRuntime::TryCurrent();
    ASSERT_NE(runtime, nullptr);
    uitest::MakeCanvas("Screen");
    auto* pool = GameObject::Create("Pool");
    pool->SetActive(false);
    auto* view = uitest::MakeCanvas("View", 0, "Default", pool->transform())->gameObject();
    for (int i = 0; i < 40; ++i) platform::engine::Instantiate(*view, pool->transform());
    for (int i = 0; i < 40; ++i) uitest::MakeCanvas("Made" + std::to_string(i), 0, "Default", pool->transform());
    Frame();
    const size_t registered = runtime->Canvases().size();
    EXPECT_GE(runtime->Canvases().capacity(), platform::ui::Canvas::Live());
    const platform::ui::Canvas* const* room = runtime->Canvases().data();
    pool->SetActive(true);
    Frame();
    EXPECT_EQ(runtime->Canvases().size(), registered + 81);
    EXPECT_EQ(runtime->Canvases().data(), room) << "registered in the room kept";
}

TEST_F(LayoutTest, APassRunsOnlyOverTheCanvasWhereSomethingChanged)
{
    auto* other = uitest::MakeCanvas("Other");
    uitest::MakeElement("Still", other->transform(), {0, 0}, {100, 100});
    auto* scaler = canvas->gameObject()->AddComponent<platform::ui::CanvasScaler>();
    auto* panel = uitest::MakeElement("Panel", canvas->transform(), {0, 0}, {300, 300});
    auto* child = uitest::MakeElement("Child", panel->transform(), {0, 0}, {50, 50});
    auto* spare = uitest::MakeElement("Spare", canvas->transform(), {0, 0}, {50, 50});
    auto* element = child->AddComponent<LayoutElement>();
    Frame();
    struct Case {
        const char* change;
        std::function<void()> apply;
        int here, there;
    };
    const Case cases[] = {
        {"nothing", [] {}, 0, 0},
        {"a rect setter", [&] { RectTransform::Of(*child).SetSizeDelta({60, 60}); }, 1, 0},
        {"an element setter", [&] { element->SetPreferredWidth(10); }, 1, 0},
        {"a scaler setter", [&] { scaler->SetScaleFactor(1.0f); }, 1, 0},
        {"an object added", [&] { GameObject::Create("New", panel->transform()); }, 1, 0},
        {"an object destroyed", [&] { platform::engine::Destroy(spare); }, 1, 0},
        {"re-parented", [&] { child->transform()->SetParent(canvas->transform(), false); }, 1, 0},
        {"reordered", [&] { child->transform()->SetAsFirstSibling(); }, 1, 0},
        {"deactivated", [&] { panel->SetActive(false); }, 1, 0},
        {"activated", [&] { panel->SetActive(true); }, 1, 0},
        {"a transform written", [&] { child->transform()->SetLocalScale(glm::vec3(2.0f)); }, 1, 0},
        {"the screen", [] { platform::engine::Screen::SetDpi(300); }, 1, 1},
    };
    for (const Case& c : cases) {
        const auto here = canvas->laid().passes;
        const auto there = other->laid().passes;
        c.apply();
        // Two frames: a destruction happens at the end of the first, and an idle frame adds no pass.
        Frame();
        Frame();
        EXPECT_EQ(canvas->laid().passes - here, static_cast<uint64_t>(c.here)) << c.change;
        EXPECT_EQ(other->laid().passes - there, static_cast<uint64_t>(c.there)) << c.change;
    }
}

} // namespace

namespace {

using platform::engine::GameObject;
using platform::ui::Canvas;
using platform::ui::RectTransform;

bool HasEntry(const Canvas& canvas, const GameObject* object, const GameObject* parent)
{
    const auto& entries = canvas.laid().entries;
    for (const Canvas::Entry& e : entries)
        if (e.object == object)
            return parent == nullptr || (e.parent >= 0 && entries[static_cast<size_t>(e.parent)].object == parent);
    return false;
}

// A frame that only moves rects works their geometry out again over the entries it holds; hierarchy
// changes that no interface component reports, made in the same frame, must still be seen.
TEST_F(LayoutTest, APassAfterMovesAloneStillSeesTheHierarchyChangesMadeWithThem)
{
    auto* panel = uitest::MakeElement("Panel", canvas->transform(), {0, 0}, {600, 600});
    auto* other = uitest::MakeElement("Other", canvas->transform(), {0, -700}, {200, 200});
    auto* low = uitest::MakeElement("Low", panel->transform(), {0, 0}, {100, 100});
    auto* high = uitest::MakeElement("High", panel->transform(), {0, 0}, {100, 100});
    GameObject* plain = GameObject::Create("Plain", panel->transform());
    GameObject* outside = GameObject::Create("Outside");
    Frame();
    auto topAtPanel = [&] {
        std::vector<platform::ui::RaycastResult> hits;
        platform::ui::EventSystem::RaycastAll(RectTransform::Of(*panel).WorldBounds().center(), hits);
        return hits.empty() ? nullptr : hits.front().gameObject;
    };
    ASSERT_EQ(topAtPanel(), high);
    GameObject* added = nullptr;
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::function<bool()> seen;
    };
    const Case cases[] = {
        {"a plain object added", [&] { added = GameObject::Create("Added", panel->transform()); },
         [&] { return HasEntry(*canvas, added, panel); }},
        {"a plain object deactivated", [&] { plain->SetActive(false); }, [&] { return !HasEntry(*canvas, plain, nullptr); }},
        {"a plain object activated", [&] { plain->SetActive(true); }, [&] { return HasEntry(*canvas, plain, panel); }},
        {"a plain object destroyed", [&] { platform::engine::Destroy(added); },
         [&] { return canvas->laid().entries.size() == 6; }},
        {"reordered", [&] { high->transform()->SetAsFirstSibling(); }, [&] { return topAtPanel() == low; }},
        {"re-parented", [&] { low->transform()->SetParent(other->transform(), false); },
         [&] { return HasEntry(*canvas, low, other) && topAtPanel() == high; }},
        {"a plain object from outside the canvas put under it", [&] { outside->transform()->SetParent(panel->transform(), false); },
         [&] { return HasEntry(*canvas, outside, panel); }},
        {"a plain object taken out of the canvas", [&] { plain->transform()->SetParent(nullptr, false); },
         [&] { return !HasEntry(*canvas, plain, nullptr); }},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        c.apply();
        x += 10.0f;
        RectTransform::Of(*panel).SetAnchoredPosition({x, 0});
        Frame();
        Frame();
        EXPECT_TRUE(c.seen()) << c.change;
        EXPECT_FLOAT_EQ(RectTransform::Of(*high).WorldBounds().center().x, 540.0f + x) << c.change;
    }
}

// A rect's move is marked on the root canvas it lies under now, also when the canvas it was laid out
// under last has been left behind or nested since, in the frame of the change or after it, and when
// the rect's entry there was already marked as moved before the change.
TEST_F(LayoutTest, ARectMovedAfterItsCanvasChangedIsLaidOutByTheRootAboveItNow)
{
    struct Case {
        const char* change;
        bool nest; // the rect's canvas goes under the other one; otherwise the rect itself goes over
        int framesBetween;
        bool movedBefore;
    };
    const Case cases[] = {
        {"re-parented, moved at once", false, 0, false},
        {"re-parented, moved a frame later", false, 1, false},
        {"its canvas nested, moved at once", true, 0, false},
        {"its canvas nested, moved a frame later", true, 1, false},
        {"moved, re-parented, moved again at once", false, 0, true},
        {"moved, its canvas nested, moved again at once", true, 0, true},
    };
    for (const Case& c : cases) {
        auto* from = uitest::MakeCanvas(std::string("From ") + c.change);
        auto* to = uitest::MakeCanvas(std::string("To ") + c.change);
        auto* moving = uitest::MakeElement("Moving", from->transform(), {0, 0}, {100, 100});
        Frame();
        if (c.movedBefore) RectTransform::Of(*moving).SetAnchoredPosition({-60, -30});
        if (c.nest) from->transform()->SetParent(to->transform(), false);
        else moving->transform()->SetParent(to->transform(), false);
        for (int i = 0; i < c.framesBetween; ++i) Frame();
        RectTransform::Of(*moving).SetAnchoredPosition({120, 40});
        Frame();
        EXPECT_TRUE(HasEntry(*to, moving, nullptr)) << c.change;
        const glm::vec2 center = RectTransform::Of(*moving).WorldBounds().center();
        EXPECT_FLOAT_EQ(center.x, 540.0f + 120.0f) << c.change;
        EXPECT_FLOAT_EQ(center.y, 960.0f + 40.0f) << c.change;
        platform::engine::Destroy(from->gameObject());
        platform::engine::Destroy(to->gameObject());
        Frame();
    }
}

// The geometry worked out over the entries held equals the geometry of entries made anew, to the bit,
// with groups, a fitter, a nested canvas and turned and scaled elements in the tree.
TEST_F(LayoutTest, MovesLaidOutOverTheHeldEntriesGiveWhatAFullPassGives)
{
    auto* panel = uitest::MakeElement("Panel", canvas->transform(), {20, 30}, {700, 900});
    RectTransform& list = List<VerticalLayoutGroup>(panel->transform());
    list.GetComponent<VerticalLayoutGroup>()->SetChildControlHeight(true);
    for (int i = 0; i < 4; ++i) uitest::Place(Item("Row", list, 50.0f + 10.0f * static_cast<float>(i)).gameObject(), {0, 0}, {300, 10});
    auto* turned = uitest::MakeElement("Turned", panel->transform(), {-150, 200}, {120, 60});
    turned->transform()->SetLocalEulerAngles({0, 0, 30});
    turned->transform()->SetLocalScale({1.5f, 0.5f, 1});
    auto* nested = uitest::MakeElement("Nested", panel->transform(), {100, -300}, {200, 200});
    nested->AddComponent<Canvas>()->SetOverrideSorting(true);
    uitest::MakeElement("Inside", nested->transform(), {10, 10}, {50, 50});
    Frame();
    auto bounds = [&] {
        std::vector<float> out;
        for (const Canvas::Entry& e : canvas->laid().entries) {
            const platform::ui::Rect r = e.ScreenBounds();
            out.insert(out.end(), {r.x, r.y, r.width, r.height, e.ia, e.ib, e.ic, e.id, e.itx, e.ity});
        }
        return out;
    };
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"the panel moved", [&] { RectTransform::Of(*panel).SetAnchoredPosition({-40, 75}); }},
        {"the panel resized", [&] { RectTransform::Of(*panel).SetSizeDelta({650, 800}); }},
        {"a row's preferred height", [&] { list.transform()->GetChild(1)->gameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(90); }},
        {"the turned element turned on", [&] { turned->transform()->SetLocalEulerAngles({0, 0, 75}); }},
        {"the nested canvas moved", [&] { nested->transform()->SetLocalPosition({-50, 40, 0}); }},
    };
    for (const auto& c : cases) {
        c.apply();
        Frame();
        const std::vector<float> moved = bounds();
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*canvas->gameObject()));
        EXPECT_EQ(moved, bounds()) << c.change;
    }
}

// What a pass leaves for a canvas, by object rather than by index, with the geometry to the bit.
struct LaidRow {
    const GameObject* object = nullptr;
    const GameObject* parent = nullptr;
    const GameObject* group = nullptr;
    const GameObject* mask = nullptr;
    int size = 0;  // entries in its subtree
    int depth = 0;
    int block = 0;
    bool boxed = false;
    float x = 0, y = 0, w = 0, h = 0, ia = 0, ib = 0, ic = 0, id = 0, itx = 0, ity = 0;
    bool operator==(const LaidRow&) const = default;
};

std::vector<LaidRow> Laid(const Canvas& canvas)
{
    const auto& entries = canvas.laid().entries;
    const auto objectAt = [&](int i) { return i < 0 ? nullptr : entries[static_cast<size_t>(i)].object; };
    std::vector<LaidRow> out;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Canvas::Entry& e = entries[i];
        const platform::ui::Rect r = e.ScreenBounds();
        out.push_back({e.object, objectAt(e.parent), objectAt(e.groupUp), objectAt(e.maskUp), e.end - static_cast<int>(i),
                       e.depth, e.block, e.boxed, r.x, r.y, r.width, r.height, e.ia, e.ib, e.ic, e.id, e.itx, e.ity});
    }
    // The hit boxes, top-most first, as rows of their own.
    // Only the blocks in use: the ones past them are kept storage from earlier layouts.
    for (size_t bi = 0; bi < canvas.laid().usedBlocks; ++bi)
        for (const Canvas::HitBox& box : canvas.laid().blocks[bi].boxes)
            out.push_back({objectAt(box.entry), nullptr, nullptr, nullptr, box.order, -1, -1, true, box.x0, box.y0, box.x1, box.y1});
    return out;
}

// Changes of the hierarchy under one entry are laid out by visiting again only the children they
// touched; what that leaves must be what entries made anew give, to the bit, hit boxes included.
TEST_F(LayoutTest, HierarchyChangesUnderOneEntryGiveWhatEntriesMadeAnewGive)
{
    auto* panel = uitest::MakeElement("Panel", canvas->transform(), {0, 0}, {600, 900});
    std::vector<GameObject*> rows;
    for (int i = 0; i < 5; ++i) {
        auto* row = uitest::MakeElement("Row", panel->transform(), {0, 350.0f - 120.0f * static_cast<float>(i)}, {500, 100});
        uitest::MakeElement("Label", row->transform(), {20, 0}, {300, 40});
        rows.push_back(row);
    }
    GameObject* spare = rows[4];
    spare->SetActive(false);
    GameObject* plain = GameObject::Create("Plain", panel->transform());
    plain->SetActive(false);
    auto* side = uitest::MakeElement("Side", canvas->transform(), {0, -700}, {300, 200});
    auto* sideChild = uitest::MakeElement("SideChild", side->transform(), {0, 0}, {100, 100});
    Frame();
    const auto label = [&](int i) { return rows[static_cast<size_t>(i)]->transform()->GetChild(0)->gameObject(); };
    // The panel's first or last active child.
    const auto activeEnd = [&](bool last) {
        GameObject* found = nullptr;
        for (platform::engine::Transform* t : panel->transform()->children())
            if (t->gameObject()->activeSelf() && (!found || last)) found = t->gameObject();
        return found;
    };
    // The panel's k-th active child.
    const auto activeRow = [&](int k) {
        for (platform::engine::Transform* t : panel->transform()->children())
            if (t->gameObject()->activeSelf() && k-- == 0) return t->gameObject();
        return static_cast<GameObject*>(nullptr);
    };
    const auto last = [&] { return static_cast<int>(panel->transform()->childCount()) - 1; };
    // A move as a list makes one of its own rows, telling the layout of it.
    const auto ownMove = [](GameObject* row, int index) {
        const uint64_t before = platform::ui::UiRuntime::Reports();
        row->transform()->SetSiblingIndex(index);
        platform::ui::UiRuntime::OwnRowMoved(row->transform(), before);
    };
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool kept;  // laid out over the entries held, without making them anew
    };
    const Case cases[] = {
        {"a row deactivated", [&] { rows[0]->SetActive(false); }, true},
        {"a row activated", [&] { spare->SetActive(true); }, true},
        {"a row moved to the end", [&] { rows[1]->transform()->SetAsLastSibling(); }, true},
        {"one row swapped for another, as a list scrolls",
         [&] {
             rows[2]->SetActive(false);
             rows[0]->SetActive(true);
             rows[0]->transform()->SetAsLastSibling();
         },
         true},
        {"a row switched off and on again, its label switched off between",
         [&] {
             rows[1]->SetActive(false);
             label(1)->SetActive(false);
             rows[1]->SetActive(true);
         },
         true},
        {"a label's image switched off", [&] { label(3)->GetComponent<platform::ui::Image>()->SetEnabled(false); }, true},
        {"a plain object activated", [&] { plain->SetActive(true); }, true},
        {"a group added to a row", [&] { rows[3]->AddComponent<platform::ui::CanvasGroup>(); }, true},
        {"changes under the panel and beside it",
         [&] {
             label(1)->SetActive(false);
             sideChild->SetActive(false);
         },
         true},
        {"a row destroyed", [&] { platform::engine::Destroy(rows[3]); }, true},
        {"the first row taken to the end, as a list scrolls on", [&] { activeEnd(false)->transform()->SetAsLastSibling(); }, true},
        {"the last row brought to the front, as a list scrolls back", [&] { activeEnd(true)->transform()->SetAsFirstSibling(); }, true},
        // A list tells of its own moves; the turn is taken on its word only where the move alone
        // explains what the children became.
        {"the first row taken to the end by a list that says so", [&] { ownMove(activeEnd(false), last()); }, true},
        {"the last row brought to the front by a list that says so", [&] { ownMove(activeEnd(true), 0); }, true},
        {"a middle row taken to the end by a list that says so", [&] { ownMove(activeRow(1), last()); }, true},
        {"the first row put second by a list that says so", [&] { ownMove(activeEnd(false), 2); }, true},
        {"rows taken round both ways by a list over frames",
         [&] {
             for (int turn = 0; turn < 3; ++turn) {
                 ownMove(activeEnd(false), last());
                 Frame();
             }
             ownMove(activeEnd(true), 0);
         },
         true},
        {"a middle row taken to the end by a list while the rows are held turned",
         [&] {
             ownMove(activeEnd(false), last());
             Frame();
             ownMove(activeRow(1), last());
         },
         true},
        {"the first row put second by a list while the rows are held turned",
         [&] {
             ownMove(activeEnd(false), last());
             Frame();
             ownMove(activeEnd(false), 2);
         },
         true},
        {"a list's move of the first row, then another hand's of the last",
         [&] {
             GameObject* back = activeEnd(true);
             ownMove(activeEnd(false), last());
             back->transform()->SetAsFirstSibling();
         },
         true},
        {"another hand's move of the last row, then a list's of the first",
         [&] {
             activeEnd(true)->transform()->SetAsFirstSibling();
             ownMove(activeEnd(false), last());
         },
         true},
        {"a list's move of the first row, and a plain object activated",
         [&] {
             ownMove(activeEnd(false), last());
             plain->SetActive(!plain->activeSelf());
         },
         true},
        {"the first row taken to the end, moved, and the panel moved on the next frame",
         [&] {
             GameObject* row = activeEnd(false);
             row->transform()->SetAsLastSibling();
             RectTransform::Of(*row).SetAnchoredPosition({0, -400});
             RectTransform::Of(*panel).SetAnchoredPosition({-5, 10});
             Frame();
         },
         true},
        // Nobody reads the entries between these frames, so the turns are held over the entries
        // left where they were, and a move under a turned row is worked out there.
        {"rows taken round both ways over frames nobody read",
         [&] {
             for (int turn = 0; turn < 3; ++turn) {
                 activeEnd(false)->transform()->SetAsLastSibling();
                 Frame();
             }
             RectTransform::Of(*activeEnd(true)).SetAnchoredPosition({15, -300});
             activeEnd(true)->transform()->SetAsFirstSibling();
             Frame();
             activeEnd(false)->transform()->SetAsLastSibling();
             RectTransform::Of(*label(0)).SetAnchoredPosition({25, 5});
         },
         true},
        {"a label destroyed under rows taken round",
         [&] {
             activeEnd(false)->transform()->SetAsLastSibling();
             Frame();
             platform::engine::Destroy(activeEnd(true)->transform()->GetChild(0)->gameObject());
         },
         true},
        {"a canvas added to a row", [&] { rows[1]->AddComponent<Canvas>(); }, false},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        const auto remakes = canvas->laid().remakes;
        c.apply();
        x += 10.0f;
        RectTransform::Of(*panel).SetAnchoredPosition({x, 0});
        // Two frames: a destruction happens at the end of the first.
        Frame();
        Frame();
        EXPECT_EQ(canvas->laid().remakes == remakes, c.kept) << c.change;
        const std::vector<LaidRow> kept = Laid(*canvas);
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*canvas->gameObject()));
        EXPECT_TRUE(kept == Laid(*canvas)) << c.change;
    }
}


// A canvas without groups or fitters lays moves out over the moved entries and what hangs from them
// only; after each step of a sequence of moves, what that leaves must be what entries made anew give,
// to the bit, hit boxes included, and the entries must be the ones held.
TEST_F(LayoutTest, MovedEntriesAloneLaidOutGiveWhatEntriesMadeAnewGive)
{
    auto* panel = uitest::MakeElement("Panel", canvas->transform(), {0, 100}, {600, 900});
    std::vector<GameObject*> rows;
    for (int i = 0; i < 4; ++i) {
        auto* row = uitest::MakeElement("Row", panel->transform(), {0, 300.0f - 150.0f * static_cast<float>(i)}, {500, 100});
        uitest::MakeElement("Label", row->transform(), {20, 0}, {300, 40});
        rows.push_back(row);
    }
    // A child stretched across its row, so a row's new size reaches it.
    auto* fill = uitest::MakeElement("Fill", rows[2]->transform(), {0, 0}, {-20, -20});
    RectTransform::Of(*fill).SetAnchorMin({0, 0});
    RectTransform::Of(*fill).SetAnchorMax({1, 1});
    auto* side = uitest::MakeElement("Side", canvas->transform(), {0, -700}, {300, 200});
    auto* nested = uitest::MakeElement("Nested", side->transform(), {50, 0}, {200, 100});
    nested->AddComponent<Canvas>()->SetOverrideSorting(true);
    auto* inside = uitest::MakeElement("Inside", nested->transform(), {10, 10}, {50, 50});
    Frame();
    const auto label = [&](int i) { return rows[static_cast<size_t>(i)]->transform()->GetChild(0)->gameObject(); };
    const auto rect = [](GameObject* o) -> RectTransform& { return RectTransform::Of(*o); };
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"a childless rect moved", [&] { rect(label(0)).SetAnchoredPosition({40, 5}); }},
        {"a parent moved, its children only moving with it", [&] { rect(panel).SetAnchoredPosition({-30, 60}); }},
        {"a row resized, its stretched child with it", [&] { rect(rows[2]).SetSizeDelta({450, 140}); }},
        {"a child, then its parent", [&] {
             rect(label(1)).SetAnchoredPosition({-10, 8});
             rect(rows[1]).SetAnchoredPosition({15, 160});
         }},
        {"a parent, then its child", [&] {
             rect(rows[3]).SetAnchoredPosition({-15, -140});
             rect(label(3)).SetAnchoredPosition({30, -4});
         }},
        {"a grandchild and a rect in another subtree", [&] {
             rect(fill).SetSizeDelta({-40, -10});
             rect(side).SetAnchoredPosition({20, -650});
         }},
        {"a rect moved and moved back", [&] {
             rect(rows[0]).SetAnchoredPosition({5, 5});
             rect(rows[0]).SetAnchoredPosition({0, 300});
         }},
        {"a rect under a nested canvas", [&] { rect(inside).SetAnchoredPosition({-20, 15}); }},
        {"a transform turned and moved directly", [&] {
             rows[1]->transform()->SetLocalEulerAngles({0, 0, 20});
             label(2)->transform()->SetLocalPosition({60, 10, 0});
         }},
        {"a rect shrunk to nothing, losing its hit box", [&] { rect(label(0)).SetSizeDelta({0, 40}); }},
        {"the rect grown again, its hit box back", [&] { rect(label(0)).SetSizeDelta({200, 40}); }},
        {"the panel moved under a turned row", [&] { rect(panel).SetAnchoredPosition({25, -35}); }},
        // A rect moved by its anchored position alone is placed again from what its last full
        // placing kept, so whatever else changed must reach that.
        {"a row resized and its stretched child moved in one frame", [&] {
             rect(rows[2]).SetSizeDelta({420, 120});
             rect(fill).SetAnchoredPosition({6, -4});
         }},
        {"a row resized, then its stretched child moved a frame later", [&] {
             rect(rows[2]).SetSizeDelta({480, 90});
             Frame();
             rect(fill).SetAnchoredPosition({-3, 7});
         }},
        {"a label scaled, then moved a frame later", [&] {
             label(1)->transform()->SetLocalScale({2, 0.5f, 1});
             Frame();
             rect(label(1)).SetAnchoredPosition({-25, 12});
         }},
        {"a label's pivot and anchored position in one frame", [&] {
             rect(label(2)).SetPivot({0, 1});
             rect(label(2)).SetAnchoredPosition({35, -9});
         }},
        {"a label's anchors, then its anchored position a frame later", [&] {
             rect(label(3)).SetAnchorMin({0, 0.25f});
             rect(label(3)).SetAnchorMax({0.5f, 0.25f});
             Frame();
             rect(label(3)).SetAnchoredPosition({18, 3});
         }},
        // A move with nothing else waiting is placed at once; what changes after it in the frame is
        // worked out from what it left.
        {"the panel moved, then a row under it resized", [&] {
             rect(panel).SetAnchoredPosition({10, 90});
             rect(rows[1]).SetSizeDelta({520, 110});
         }},
        {"a label moved, then its row moved by its transform", [&] {
             rect(label(2)).SetAnchoredPosition({-8, 2});
             rows[2]->transform()->SetLocalPosition({12, 10, 0});
         }},
        {"a label moved, then the panel resized", [&] {
             rect(label(3)).SetAnchoredPosition({22, 1});
             rect(panel).SetSizeDelta({640, 880});
         }},
        {"the panel moved three times", [&] {
             rect(panel).SetAnchoredPosition({1, 2});
             rect(panel).SetAnchoredPosition({3, 4});
             rect(panel).SetAnchoredPosition({-5, 70});
         }},
        // Nobody reads the hit boxes between these passes: what hangs from a rect that only moved
        // waits to be worked out until read.
        {"a hit box lost, then the panel and a label moved over frames nobody read", [&] {
             rect(label(0)).SetSizeDelta({0, 40});
             Frame();
             rect(panel).SetAnchoredPosition({5, -20});
             Frame();
             rect(label(0)).SetSizeDelta({200, 40});
             Frame();
             rect(label(3)).SetAnchoredPosition({12, -6});
             rect(panel).SetAnchoredPosition({-45, 30});
             Frame();
             rect(panel).SetAnchoredPosition({-40, 35});
         }},
    };
    for (const auto& c : cases) {
        const auto remakes = canvas->laid().remakes;
        c.apply();
        Frame();
        EXPECT_EQ(canvas->laid().remakes, remakes) << c.change;
        const std::vector<LaidRow> kept = Laid(*canvas);
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*canvas->gameObject()));
        EXPECT_TRUE(kept == Laid(*canvas)) << c.change;
    }
}

// A rect moved by its anchored position alone, with nothing else waiting for its canvas's pass, is
// placed at once: the frame has no pass to run for it, and its hit boxes, when read, follow it. With
// something else waiting it is left to the pass.
TEST_F(LayoutTest, AMoveWithNothingElseWaitingIsPlacedAtOnce)
{
    auto* panel = uitest::MakeElement("Panel", canvas->transform(), {0, 0}, {400, 400});
    auto* child = uitest::MakeElement("Child", panel->transform(), {50, 0}, {100, 100});
    Frame();
    auto* runtime = platform::ui::UiRuntime::TryCurrent();
    ASSERT_NE(runtime, nullptr);
    const auto hitAt = [](glm::vec2 at) {
        std::vector<platform::ui::RaycastResult> hits;
        platform::ui::EventSystem::RaycastAll(at, hits);
        return hits.empty() ? nullptr : hits.front().gameObject;
    };
    const glm::vec2 before = RectTransform::Of(*child).WorldBounds().center();
    ASSERT_EQ(hitAt(before), child);
    RectTransform::Of(*panel).SetAnchoredPosition({0, 300});
    EXPECT_FALSE(runtime->Pending());
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 300.0f);
    EXPECT_EQ(hitAt(before + glm::vec2(0, 300)), child);
    EXPECT_NE(hitAt(before), child);
    // A size change waits for the pass, and so does a move made after it.
    RectTransform::Of(*child).SetSizeDelta({120, 120});
    RectTransform::Of(*panel).SetAnchoredPosition({0, -200});
    EXPECT_TRUE(runtime->Pending());
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 300.0f);
    Frame();
    EXPECT_FALSE(runtime->Pending());
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, -200.0f);
    EXPECT_EQ(hitAt(before + glm::vec2(0, -200)), child);
}

} // namespace
