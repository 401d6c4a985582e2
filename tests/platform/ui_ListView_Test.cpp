#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/TemplateRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiDump.h"
#include "tests/platform/ui_Support.h"

namespace {

using platform::engine::Component;
using platform::engine::GameObject;
using platform::ui::GridLayoutGroup;
using platform::ui::ListCellView;
using platform::ui::ListView;
using platform::ui::RectTransform;
using platform::ui::ScrollRect;

class RowCell : public Component, public ListCellView {
public:
    int refreshed = 0;
    void RefreshCellView() override { ++refreshed; }
};

// A data source of `sizes.size()` rows that hands out cells of one template through the list.
class Rows : public platform::ui::IListViewDataSource {
public:
    std::vector<float> sizes;
    platform::engine::TemplateRef cellTemplate;
    std::vector<int> asked;
    // Takes a cell from the list and drops it before taking the one it returns.
    bool dropFirst = false;
    // Run once, on the next row asked for.
    std::function<void()> onNextAsk;

    int GetNumberOfCells(ListView&) override { return static_cast<int>(sizes.size()); }
    float GetCellViewSize(ListView&, int dataIndex) override { return sizes[static_cast<size_t>(dataIndex)]; }
    ListCellView* GetCellView(ListView& list, int dataIndex, int) override
    {
        asked.push_back(dataIndex);
        if (onNextAsk) std::exchange(onNextAsk, nullptr)();
        if (dropFirst) list.GetCellView(cellTemplate);
        ListCellView* cell = list.GetCellView(cellTemplate);
        if (auto* c = dynamic_cast<Component*>(cell)) c->gameObject()->SetName("Row " + std::to_string(dataIndex));
        return cell;
    }
};

// A vertical list whose viewport is 1080 x 1600.
class ListViewTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        uitest::MakeEventSystem();
        auto* canvas = uitest::MakeCanvas("Canvas");
        auto* object = uitest::MakeElement("List", canvas->transform(), {0, 0}, {1080, 1600});
        scroll = object->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = &RectTransform::Of(*GameObject::Create("Content", object->transform()));
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetSizeDelta({0, 0});
        scroll->content = content;
        list = object->AddComponent<ListView>();
        auto* cell = GameObject::Create("RowTemplate");
        uitest::Place(cell, {0, 0}, {1080, 100});
        cell->AddComponent<RowCell>();
        cell->SetActive(false);
        rows.cellTemplate.path = "Tests/Row";
        rows.cellTemplate.root = cell;
    }
    void Load(std::vector<float> sizes)
    {
        rows.sizes = std::move(sizes);
        list->SetDataSource(&rows);
        list->ReloadData();
    }
    std::string Visible() const { return std::to_string(list->FirstVisible()) + ".." + std::to_string(list->LastVisible()); }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    ListView* list = nullptr;
    Rows rows;
};

TEST_F(ListViewTest, ShowsTheCellsOverlappingTheViewAndRecyclesThoseThatLeave)
{
    Load(std::vector<float>(1000, 100.0f));
    EXPECT_EQ(Visible(), "0..15") << "16 cells of 100 fill 1600";
    EXPECT_EQ(list->MadeCells(), 16);
    EXPECT_FLOAT_EQ(content->rect().height, 100000.0f);

    driver->Drag("List", {0, 250}, 5);
    EXPECT_NEAR(list->ScrollOffset(), 250.0f, 1e-3f);
    EXPECT_EQ(Visible(), "2..18");
    EXPECT_EQ(list->MadeCells(), 17) << "0 and 1 went back to the pool, 16..18 took them and one new cell";
    auto* cell0 = list->ActiveCell(2);
    ASSERT_NE(cell0, nullptr);
    EXPECT_TRUE(cell0->active);
    EXPECT_EQ(cell0->cellIndex, 2);
    EXPECT_EQ(cell0->cellIdentifier, "Tests/Row");

    // Cells are stretched across the list, laid along it in data order.
    auto& rect2 = RectTransform::Of(*dynamic_cast<Component*>(cell0)->gameObject());
    EXPECT_FLOAT_EQ(rect2.rect().width, 1080.0f);
    EXPECT_FLOAT_EQ(rect2.WorldBounds().height, 100.0f);
    auto* cell3 = dynamic_cast<Component*>(list->ActiveCell(3));
    EXPECT_LT(dynamic_cast<Component*>(cell0)->transform()->GetSiblingIndex(), cell3->transform()->GetSiblingIndex());
    EXPECT_NEAR(rect2.WorldBounds().y - RectTransform::Of(*cell3->gameObject()).WorldBounds().y, 100.0f, 1e-3f);

    // A steady scroll back and forth makes nothing new.
    for (int i = 0; i < 20; ++i) list->SetScrollOffset(250.0f + static_cast<float>(i % 5) * 37.0f);
    EXPECT_EQ(list->MadeCells(), 17);
}

TEST_F(ListViewTest, ALeavingCellIsDeactivatedAndReusedNotRemade)
{
    Load(std::vector<float>(40, 100.0f));
    auto* first = dynamic_cast<RowCell*>(list->ActiveCell(0));
    ASSERT_NE(first, nullptr);
    list->SetScrollOffset(50.0f);
    EXPECT_EQ(Visible(), "0..16");
    list->SetScrollOffset(100.0f);
    EXPECT_EQ(Visible(), "1..16");
    EXPECT_FALSE(first->active) << "it left and nothing took its place";
    EXPECT_FALSE(first->gameObject()->activeSelf());
    list->SetScrollOffset(150.0f);
    EXPECT_TRUE(first->active) << "the recycled cell came back for the row that entered";
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->dataIndex, 17);
    EXPECT_EQ(list->MadeCells(), 17);

    // A row that leaves as another enters hands its cell straight over; one the data source takes
    // but does not return ends switched off all the same.
    rows.dropFirst = true;
    list->SetScrollOffset(250.0f);
    EXPECT_EQ(Visible(), "2..18");
    int on = 0;
    for (platform::engine::Transform* child : content->transform()->children()) {
        auto* cell = child->gameObject()->GetComponent<RowCell>();
        EXPECT_EQ(cell->active, child->gameObject()->activeSelf()) << "data index " << cell->dataIndex;
        on += child->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(on, 17);
}

TEST_F(ListViewTest, ActiveCellsStayInDataOrderAmongTheSiblingsWhicheverWayTheListScrolls)
{
    Load(std::vector<float>(60, 100.0f));
    const auto ordered = [this] {
        int previous = -1;
        for (int d = list->FirstVisible(); d <= list->LastVisible(); ++d) {
            const int at = dynamic_cast<Component*>(list->ActiveCell(d))->transform()->GetSiblingIndex();
            if (at <= previous) return false;
            previous = at;
        }
        return true;
    };
    // Down a cell and a half at a time, to the end, then back up to the start, and a jump each way:
    // cells come back from the pool at either end, and from the middle of its order after a jump.
    const float offsets[] = {150, 300, 450, 2000, 4400, 4250, 4100, 3950, 1000, 850, 0};
    for (float offset : offsets) {
        list->SetScrollOffset(offset);
        EXPECT_TRUE(ordered()) << "offset " << offset << ", cells " << Visible();
        EXPECT_EQ(list->ActiveCellCount(), list->LastVisible() - list->FirstVisible() + 1);
    }
    EXPECT_EQ(list->MadeCells(), 17);
}

// A steady scroll to the end and back takes a row off one end of the shown cells and adds one at the
// other many times over, far past the room kept around them, each way.
TEST_F(ListViewTest, AScrollToTheEndAndBackKeepsEveryShownCellOnItsRow)
{
    Load(std::vector<float>(300, 100.0f));
    const float end = 300.0f * 100.0f - 1600.0f;
    std::vector<float> offsets;
    for (float offset = 0.0f; offset < end; offset += 37.0f) offsets.push_back(offset);
    for (float offset = end; offset > 0.0f; offset -= 37.0f) offsets.push_back(offset);
    offsets.push_back(0.0f);
    for (float offset : offsets) {
        list->SetScrollOffset(offset);
        const int first = list->FirstVisible();
        const int last = list->LastVisible();
        ASSERT_EQ(first, static_cast<int>(offset / 100.0f)) << "at " << offset;
        ASSERT_EQ(list->ActiveCellCount(), last - first + 1) << "at " << offset;
        for (int d = first; d <= last; ++d) {
            ListCellView* cell = list->ActiveCell(d);
            ASSERT_NE(cell, nullptr) << "row " << d << " at " << offset;
            ASSERT_TRUE(cell->active) << "row " << d << " at " << offset;
        }
    }
    EXPECT_EQ(list->MadeCells(), 17);
}

// Someone else moves a shown cell among its fellows between two scrolls: the next scroll that swaps
// a row puts every shown cell back in data order, whichever cell moved and whichever way it went.
TEST_F(ListViewTest, ACellMovedAmongItsFellowsByAnotherHandIsPutBackInOrderByTheNextRowSwap)
{
    const struct {
        int row;      // which shown row's cell is moved, counted from the first
        int to;       // the sibling index it is moved to (-1: the last)
        float step;   // the scroll that follows
    } cases[] = {
        {0, -1, 100}, {0, -1, -100}, {1, 0, 100}, {1, 0, -100}, {8, 0, 100}, {8, -1, -100}, {15, 0, 100}, {15, 0, -100},
    };
    for (const auto& c : cases) {
        Load(std::vector<float>(60, 100.0f));
        list->SetScrollOffset(1000.0f);
        list->SetScrollOffset(1050.0f);
        ASSERT_EQ(Visible(), "10..26");
        auto* moved = dynamic_cast<Component*>(list->ActiveCell(10 + c.row))->transform();
        moved->SetSiblingIndex(c.to < 0 ? moved->parent()->childCount() - 1 : c.to);
        list->SetScrollOffset(1050.0f + c.step);
        int previous = -1;
        for (int d = list->FirstVisible(); d <= list->LastVisible(); ++d) {
            auto* cell = dynamic_cast<Component*>(list->ActiveCell(d));
            ASSERT_NE(cell, nullptr) << "row " << d;
            const int at = cell->transform()->GetSiblingIndex();
            EXPECT_LT(previous, at) << "row " << d << " after moving row " << 10 + c.row << " to " << c.to
                                    << " and a step of " << c.step;
            previous = at;
        }
        EXPECT_EQ(list->ActiveCellCount(), list->LastVisible() - list->FirstVisible() + 1);
    }
}

TEST_F(ListViewTest, AStepwiseScrollSwapsRowsWithoutRemakingTheLayoutAndPlacesEveryRowWhereItStarts)
{
    Load(std::vector<float>(200, 100.0f));
    Frame();
    auto* canvas = list->GetComponentInParent<platform::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const auto remakes = canvas->laid().remakes;
    const float step = 37.0f;
    for (int i = 1; i <= 60; ++i) {
        const float offset = step * static_cast<float>(i);
        list->SetScrollOffset(offset);
        Frame();
        const float top = RectTransform::Of(*list->gameObject()).WorldBounds().yMax();
        for (int d = list->FirstVisible(); d <= list->LastVisible(); ++d) {
            auto* cell = dynamic_cast<Component*>(list->ActiveCell(d));
            ASSERT_NE(cell, nullptr) << "row " << d << " at " << offset;
            const auto bounds = RectTransform::Of(*cell->gameObject()).WorldBounds();
            EXPECT_NEAR(top - bounds.yMax(), 100.0f * static_cast<float>(d) - offset, 1e-2f) << "row " << d << " at " << offset;
        }
        // Between frames a cell is switched on exactly while it shows a row.
        for (platform::engine::Transform* child : content->transform()->children()) {
            auto* cell = child->gameObject()->GetComponent<RowCell>();
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->active, child->gameObject()->activeSelf()) << "at " << offset;
        }
    }
    EXPECT_EQ(canvas->laid().remakes, remakes) << "rows swapped over the entries already laid out";
    EXPECT_EQ(list->MadeCells(), 17);
}

// Nothing points at the list while it scrolls, and a ray cast after any of those frames finds the
// row each point lies over.
TEST_F(ListViewTest, ARayCastAfterAScrollNobodyPointedAtFindsTheRowUnderThePoint)
{
    Load(std::vector<float>(200, 100.0f));
    Frame();
    const glm::vec2 centre = driver->CenterOf("List");
    // The view's centre lies 800 below its top edge; the other point 10 below it.
    const struct {
        glm::vec2 point;
        float below;
    } points[] = {{centre, 800.0f}, {centre + glm::vec2(0.0f, 790.0f), 10.0f}};
    std::vector<platform::ui::RaycastResult> hits;
    for (int i = 1; i <= 30; ++i) {
        const float offset = 37.0f * static_cast<float>(i);
        list->SetScrollOffset(offset);
        Frame();
        if (i % 4 != 0) continue;
        for (const auto& p : points) {
            platform::ui::EventSystem::RaycastAll(p.point, hits);
            std::vector<std::string> rowsHit;
            for (const auto& h : hits)
                if (h.gameObject->name().rfind("Row ", 0) == 0) rowsHit.push_back(h.gameObject->name());
            const int row = static_cast<int>((offset + p.below) / 100.0f);
            EXPECT_EQ(rowsHit, std::vector<std::string>{"Row " + std::to_string(row)}) << "at " << offset << ", " << p.below << " down";
        }
    }
}

TEST_F(ListViewTest, ContentSizeAndPlacesFollowPaddingSpacingAndMixedSizes)
{
    struct Case {
        std::vector<float> sizes;
        float before, after, spacing;
        float total;
        float offset;
        const char* visible;
    };
    const Case cases[] = {
        {{100, 100, 100}, 0, 0, 0, 300, 0, "0..2"},
        {{100, 100, 100}, 20, 30, 10, 370, 0, "0..2"},
        {std::vector<float>(30, 100.0f), 50, 0, 10, 50 + 3000 + 290, 1650, "14..29"},
        {{1000, 50, 50, 1000, 50, 1000}, 0, 0, 0, 3150, 999, "0..5"},
        {{1000, 50, 50, 1000, 50, 1000}, 0, 0, 0, 3150, 1000, "1..5"},
    };
    for (const Case& c : cases) {
        list->paddingBefore = c.before;
        list->paddingAfter = c.after;
        list->spacing = c.spacing;
        Load(c.sizes);
        EXPECT_FLOAT_EQ(content->rect().height, c.total);
        list->SetScrollOffset(c.offset);
        EXPECT_EQ(Visible(), c.visible) << "offset " << c.offset;
    }
}

// The visible range is found from where it was: after a short step or a long jump either way, over
// rows of mixed and zero sizes, it is the range a scan of every row finds.
TEST_F(ListViewTest, TheRangeFoundFromTheLastOneIsTheRangeAScanOfEveryRowFinds)
{
    std::vector<float> sizes;
    for (int i = 0; i < 300; ++i) sizes.push_back(i % 7 == 3 ? 0.0f : 40.0f + static_cast<float>((i * 37) % 150));
    Load(sizes);
    float total = 0.0f;
    for (float size : sizes) total += size;
    const auto scan = [&](float offset) {
        int first = -1;
        int last = -1;
        float start = 0.0f;
        for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
            const float size = sizes[static_cast<size_t>(i)];
            if (first < 0 && size > 0.0f && start + size > offset) first = i;
            if (start < offset + 1600.0f) last = i;
            start += size;
        }
        return std::to_string(first) + ".." + std::to_string(last);
    };
    const float steps[] = {37, 1, 1, -37, 60, -1, 400, -1200, 9000, -3, 250, -20000, 100, 5000, 30000, -45, -12000};
    float offset = 0.0f;
    for (float step : steps) {
        offset = std::clamp(offset + step, 0.0f, total - 1600.0f);
        list->SetScrollOffset(offset);
        EXPECT_EQ(Visible(), scan(offset)) << "offset " << offset << " after a step of " << step;
        EXPECT_EQ(list->ActiveCellCount(), list->LastVisible() - list->FirstVisible() + 1) << "offset " << offset;
    }
}

// The list keeps what it measured between reads: a write to the view or the content between two
// reads, by a setter, a transform or the list's own scroll, is seen by the next one.
TEST_F(ListViewTest, AWriteToTheViewOrContentBetweenReadsIsSeenByTheNext)
{
    struct Case {
        const char* name;
        void (*change)(RectTransform& view, RectTransform& content);
        bool scroll;  // read by a scroll to 2000 rather than a frame
        const char* visible;
    };
    const Case cases[] = {
        {"view halved, then a frame", [](RectTransform& view, RectTransform&) { view.SetSizeDelta({1080, 800}); }, false, "10..17"},
        {"view halved, then a scroll", [](RectTransform& view, RectTransform&) { view.SetSizeDelta({1080, 800}); }, true, "20..27"},
        {"content placed by its rect", [](RectTransform&, RectTransform& content) { content.SetAnchoredPosition({0, 3000}); }, false, "30..45"},
        {"content moved by its transform",
         [](RectTransform&, RectTransform& content) {
             auto* at = content.transform();
             at->SetLocalPosition(at->localPosition() + glm::vec3(0, 500, 0));
         },
         false, "15..30"},
        {"content grown", [](RectTransform&, RectTransform& content) { content.SetSizeDelta({0, 200000}); }, true, "20..35"},
    };
    for (const Case& c : cases) {
        Load(std::vector<float>(100, 100.0f));
        RectTransform::Of(*scroll->gameObject()).SetSizeDelta({1080, 1600});
        list->SetScrollOffset(1000.0f);
        Frame();
        ASSERT_EQ(Visible(), "10..25") << c.name;
        c.change(RectTransform::Of(*scroll->gameObject()), *content);
        if (c.scroll) list->SetScrollOffset(2000.0f);
        else Frame();
        EXPECT_EQ(Visible(), c.visible) << c.name;
        EXPECT_EQ(list->ActiveCellCount(), list->LastVisible() - list->FirstVisible() + 1) << c.name;
    }
}

// The data source writes the view while the list is asking it for a row, between the list's own
// writes to its cells: the next read, even one that scrolls nowhere, sees the view as written.
TEST_F(ListViewTest, AWriteToTheViewWhileARowIsAskedForIsSeenByTheNextRead)
{
    Load(std::vector<float>(100, 100.0f));
    list->SetScrollOffset(1000.0f);
    Frame();
    ASSERT_EQ(Visible(), "10..25");
    rows.onNextAsk = [this] { RectTransform::Of(*scroll->gameObject()).SetSizeDelta({1080, 800}); };
    // Row 10 leaves as rows 26 and 27 come, so row 26 takes the cell row 10 left, still switched on.
    list->SetScrollOffset(1137.0f);
    EXPECT_EQ(rows.asked.back(), 27);
    list->SetScrollOffset(1137.0f);
    EXPECT_EQ(Visible(), "11..19");
    EXPECT_EQ(list->ActiveCellCount(), 9);
}

// A cell destroyed elsewhere while the list stays within the same rows is seen at the next scroll,
// and its row is shown by a live cell again.
TEST_F(ListViewTest, ACellDestroyedElsewhereIsReplacedWithinTheSameRows)
{
    Load(std::vector<float>(40, 100.0f));
    list->SetScrollOffset(10.0f);
    list->SetScrollOffset(20.0f);
    auto* gone = dynamic_cast<Component*>(list->ActiveCell(3));
    ASSERT_NE(gone, nullptr);
    platform::engine::Destroy(gone->gameObject());
    Frame();
    EXPECT_EQ(list->ActiveCell(3), nullptr);
    list->SetScrollOffset(30.0f);
    EXPECT_EQ(Visible(), "0..16");
    auto* now = dynamic_cast<Component*>(list->ActiveCell(3));
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(now->gameObject()->activeSelf());
    EXPECT_EQ(list->ActiveCellCount(), 17);
}

TEST_F(ListViewTest, ReloadReturnsToTheStartAndRefreshReachesActiveCells)
{
    Load(std::vector<float>(100, 100.0f));
    list->SetScrollOffset(2000.0f);
    EXPECT_EQ(Visible(), "20..35");
    list->ReloadData();
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0.0f);
    EXPECT_EQ(Visible(), "0..15");
    list->RefreshActiveCellViews();
    int refreshed = 0;
    for (int i = 0; i <= 15; ++i) refreshed += dynamic_cast<RowCell*>(list->ActiveCell(i))->refreshed;
    EXPECT_EQ(refreshed, 16);
    EXPECT_NE(platform::ui::DumpVisibleTree().find("list(cells=100 visible=0..15)"), std::string::npos);
}

TEST_F(ListViewTest, WithoutADataSourceItLogsOnceAndShowsNothing)
{
    list->ReloadData();
    list->ReloadData();
    const auto errors = log->Texts(platform::engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "ListView Canvas/List: no data source is set, so it shows nothing");
    EXPECT_EQ(list->MadeCells(), 0);
}

class GridTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto* canvas = uitest::MakeCanvas("Canvas");
        auto* object = uitest::MakeElement("Grid", canvas->transform(), {0, 0}, {450, 400}, false);
        grid = object->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->spacing = {10, 10};
        for (int i = 0; i < 8; ++i)
            children.push_back(uitest::MakeElement("Cell " + std::to_string(i), object->transform(), {0, 0}, {20, 20}));
    }
    // Column and row of a child from its place inside the grid's rect.
    glm::ivec2 Cell(int i)
    {
        const auto g = RectTransform::Of(*grid->gameObject()).WorldBounds();
        const auto b = RectTransform::Of(*children[static_cast<size_t>(i)]).WorldBounds();
        EXPECT_FLOAT_EQ(b.width, 100.0f);
        return {static_cast<int>(std::lround((b.x - g.x) / 110.0f)), static_cast<int>(std::lround((g.yMax() - b.yMax()) / 110.0f))};
    }

    GridLayoutGroup* grid = nullptr;
    std::vector<GameObject*> children;
};

TEST_F(GridTest, ChildrenFillColumnsThenRowsAndSkipInactiveOnes)
{
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->SetDirty();
    EXPECT_EQ(Cell(5), glm::ivec2(1, 1));
    EXPECT_EQ(Cell(3), glm::ivec2(3, 0));
    children[1]->SetActive(false);
    EXPECT_EQ(Cell(5), glm::ivec2(0, 1)) << "the inactive child takes no cell";

    children[1]->SetActive(true);
    grid->constraint = GridLayoutGroup::Constraint::Flexible;
    grid->SetDirty();
    EXPECT_EQ(Cell(4), glm::ivec2(0, 1)) << "450 wide holds 4 cells of 100 with spacing 10";
    EXPECT_EQ(Cell(3), glm::ivec2(3, 0));
}

TEST_F(GridTest, PreferredSizeIsPaddingCellsAndSpacing)
{
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->padding.left = 5;
    grid->padding.right = 7;
    grid->padding.top = 3;
    EXPECT_FLOAT_EQ(grid->PreferredSize(0), 12 + 4 * 100 + 3 * 10);
    EXPECT_FLOAT_EQ(grid->PreferredSize(1), 3 + 2 * 100 + 10);
    auto* fitter = grid->gameObject()->AddComponent<platform::ui::ContentSizeFitter>();
    fitter->SetVerticalFit(platform::ui::ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_FLOAT_EQ(RectTransform::Of(*grid->gameObject()).rect().height, 213.0f);
}

} // namespace
