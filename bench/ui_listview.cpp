// A steady scroll frame of the template level menu's 1,000 rows in a 1,600 view (37 units a frame, the
// frame's layout included), beside a plain loop that finds the same visible range by binary search over
// prefix sums and writes the same rects and texts into flat arrays; a full reload beside them.
#include "bench/support/CountingAllocator.h"
#include "devtools/samples/template/TemplateGame.h"
#include "game/FireTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::engine::GameObject;
using platform::ui::RectTransform;

// Rows are 100 units tall and 37 shares no factor with 100, so the scroll passes through every
// whole-unit position within a row instead of repeating a few. A new row reaches the edge about
// every 2.7 frames. Both scroll loops use this step.
constexpr float kStep = 37.0f;

// The list's scene and its scroll position. The raw pointers lead into objects living in the
// application, so they must not be used once app is reset.
struct Menu {
    std::unique_ptr<platform::engine::Application> app;
    devtools::samples::LevelMenu* menu = nullptr;
    platform::ui::ListView* list = nullptr;
    float offset = 0.0f;
    float direction = 1.0f;

    Menu()
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        options.seed = 1;
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        auto* canvas = GameObject::Create("UI");
        RectTransform::Of(*canvas);
        canvas->AddComponent<platform::ui::Canvas>();
        auto* listObject = GameObject::Create("LevelList", canvas->transform());
        RectTransform::Of(*listObject).SetSizeDelta({1080, 1600});
        auto* scroll = listObject->AddComponent<platform::ui::ScrollRect>();
        scroll->horizontal = false;
        auto* content = GameObject::Create("Content", listObject->transform());
        // The anchors stretch the content across the list's width and hold it to the top edge. Its
        // height starts at zero here, although the rows need 100,000 units.
        auto& contentRect = RectTransform::Of(*content);
        contentRect.SetAnchorMin({0, 1});
        contentRect.SetAnchorMax({1, 1});
        contentRect.SetSizeDelta({0, 0});
        scroll->content = &contentRect;
        list = listObject->AddComponent<platform::ui::ListView>();
        auto* cell = GameObject::Create("LevelCell");
        // This object is only the pattern for rows, so it stays inactive and outside the canvas.
        // Its height of 100 is repeated in Frame's limit and in the plain loop's row starts;
        // change them together.
        cell->SetActive(false);
        RectTransform::Of(*cell).SetSizeDelta({1080, 100});
        cell->AddComponent<platform::ui::Image>();
        auto* label = GameObject::Create("Label", cell->transform())->AddComponent<platform::ui::Text>();
        cell->AddComponent<devtools::samples::LevelCellView>()->text = label;
        auto* menuObject = GameObject::Create("LevelMenu", canvas->transform());
        RectTransform::Of(*menuObject);
        menu = menuObject->AddComponent<devtools::samples::LevelMenu>();
        // The list and the cell prefab are handed over before Initialize, and one frame is stepped
        // so that setup is not part of the first scroll.
        menu->scroller = list;
        menu->_cellViewPrefab.path = "Samples/LevelCell";
        menu->_cellViewPrefab.root = cell;
        menu->Initialize();
        app->Step(1.0f / 60.0f);
    }
    ~Menu()
    {
        app->Quit();
        app.reset();
    }
    // Moves one step and turns round at either end. The limit is 98,400: after 2,659 steps the
    // offset is 98,383, the next would give 98,420, so it is clamped to 98,400 and the following
    // frame goes back to 98,363.
    void Frame()
    {
        const float max = 1000.0f * 100.0f - 1600.0f;
        offset += direction * kStep;
        if (offset > max || offset < 0.0f) {
            direction = -direction;
            offset = std::clamp(offset, 0.0f, max);
        }
        // Set before the step, so the frame that follows lays out the new position and its cost
        // falls inside the measurement.
        list->SetScrollOffset(offset);
        app->Step(1.0f / 60.0f);
    }
};

void BM_ListViewScrollFrame(benchmark::State& state)
{
    Menu m;
    for (int i = 0; i < 200; ++i) m.Frame();  // every visible cell made
    // Read after the warm-up, which scrolls 7,400 units, over four view heights. A later
    // difference of zero means that scrolling made no new cells.
    const int madeBefore = m.list->MadeCells();
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        m.Frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames));
    state.counters["cells_made_meanwhile"] = static_cast<double>(m.list->MadeCells() - madeBefore);
}
BENCHMARK(BM_ListViewScrollFrame)->Unit(benchmark::kMicrosecond);

// The floor under the list's frame: the same scene stepped without a scroll, so the engine's own
// frame (update walk, layout pass, canvas) is measured without the list's work.
void BM_ListViewStillFrame(benchmark::State& state)
{
    // Warmed up like the scroll case, so both measure a list with its cells already made; here the
    // offset then stays at 7,400.
    Menu m;
    for (int i = 0; i < 200; ++i) m.Frame();
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        m.app->Step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_ListViewStillFrame)->Unit(benchmark::kMicrosecond);

// The same visible range by binary search over prefix sums, with the same rects and texts written.
void BM_PlainScrollFrame(benchmark::State& state)
{
    // Row starts and texts are built before the allocation count is read, so only the loop's own
    // work is counted.
    std::vector<float> starts(1000);
    std::vector<std::string> rows(1000);
    for (int i = 0; i < 1000; ++i) {
        starts[static_cast<size_t>(i)] = static_cast<float>(i) * 100.0f;
        rows[static_cast<size_t>(i)] = "Level " + std::to_string(i);
    }
    struct Rect {
        float x, y, w, h;
    };
    // At most 17 rows touch the view, so 32 slots suffice. The longest text, "Level 999", has 9
    // characters and fits the reserved 16, so copying a row's text needs no new buffer.
    std::array<Rect, 32> rects{};
    std::array<std::string, 32> texts;
    for (auto& t : texts) t.reserve(16);
    float offset = 0.0f;
    float direction = 1.0f;
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        offset += direction * kStep;
        if (offset > 98400.0f || offset < 0.0f) {
            direction = -direction;
            offset = std::clamp(offset, 0.0f, 98400.0f);
        }
        // The first row is the first whose bottom edge lies below the view's top; the last is the
        // last that starts above its bottom. At offset 37 the searches use -63 and 1,637 and give
        // rows 0 to 16; at 7,400 they give 74 to 89, as rows that only touch an edge are left out.
        const auto first = std::upper_bound(starts.begin(), starts.end(), offset - 100.0f) - starts.begin();
        const auto last = std::lower_bound(starts.begin(), starts.end(), offset + 1600.0f) - starts.begin() - 1;
        size_t k = 0;
        for (auto i = first; i <= last && k < rects.size(); ++i, ++k) {
            rects[k] = {0.0f, starts[static_cast<size_t>(i)] - offset, 1080.0f, 100.0f};
            texts[k] = rows[static_cast<size_t>(i)];
        }
        // Nothing reads the arrays afterwards, so without these calls the compiler could drop the
        // writes being timed.
        benchmark::DoNotOptimize(rects.data());
        benchmark::DoNotOptimize(texts.data());
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_PlainScrollFrame)->Unit(benchmark::kMicrosecond);

// Times a reload together with the frame after it. Frame is not called, so no scroll is mixed in.
void BM_ListViewReloadData(benchmark::State& state)
{
    Menu m;
    for (auto _ : state) {
        m.list->ReloadData();
        m.app->Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_ListViewReloadData)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
