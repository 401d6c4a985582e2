// A click among about 500 interface elements on 3 canvases (orders 99, 100 and 101), 4 levels deep,
// a fifth of them under pass-through canvas groups: the event system's ray cast (every target under
// the point, top-most first) and the click handed to the nearest handler of the top hit, against a
// plain loop over the same screen rects sorted by draw order. The steady loops must not allocate.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/glm.hpp>

#include "bench/support/CountingAllocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRuntime.h"

using namespace platform::engine;
using namespace platform::ui;

namespace {

// The number of click positions that both ray cast loops cycle through, so no run measures a
// single lucky or unlucky spot.
constexpr int kPoints = 16;

// The job switch and the fixed seed keep one run comparable with the next. The data folder has a
// fixed name under the system's temporary directory, so runs on the same machine share it.
ApplicationOptions Quiet()
{
    ApplicationOptions o;
    o.consoleLog = false;
    o.sequentialJobs = true;
    o.seed = 1;
    o.dataFolder = (std::filesystem::temp_directory_path() / "ui_raycast_bench_data").string();
    return o;
}

// Gives each panel, row and button a rect and an Image. The pointer returned is non-owning.
GameObject* Element(const char* name, Transform* parent, glm::vec2 at, glm::vec2 size)
{
    auto* g = GameObject::Create(name, parent);
    auto& r = RectTransform::Of(*g);
    r.SetAnchoredPosition(at);
    r.SetSizeDelta(size);
    g->AddComponent<Image>();
    return g;
}

// Per canvas: 4 panels, each with 5 rows (the first row of each panel passes touches through), each
// with 7 buttons: 164 elements, 492 with the canvases.
int Populate()
{
    // The total includes the canvas objects: 3 * (1 + 4 * (1 + 5 * (1 + 7))) = 495.
    int count = 0;
    for (int c = 0; c < 3; ++c) {
        auto* canvasObject = GameObject::Create("Canvas");
        RectTransform::Of(*canvasObject);
        canvasObject->AddComponent<Canvas>()->sortingOrder = 99 + c;
        ++count;
        for (int p = 0; p < 4; ++p) {
            // Panels are 380 wide but only 200 apart, so neighbours overlap by 180, and each
            // canvas is shifted 30 from the one before. One point can therefore lie over several
            // panels and canvases at once.
            auto* panel = Element("Panel", canvasObject->transform(), {(p - 1.5f) * 200.0f + c * 30.0f, 0.0f}, {380, 1500});
            ++count;
            for (int r = 0; r < 5; ++r) {
                auto* row = Element("Row", panel->transform(), {0.0f, (r - 2.0f) * 260.0f}, {360, 240});
                if (r == 0) row->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                ++count;
                for (int b = 0; b < 7; ++b) {
                    // Buttons are 60 wide at a step of 45, so neighbours share 15 units, and odd
                    // ones are offset by 20.
                    auto* button = Element("Button", row->transform(), {(b - 3.0f) * 45.0f, (b % 2) * 20.0f}, {60, 120});
                    button->AddComponent<Button>();
                    ++count;
                }
            }
        }
    }
    return count;
}

std::vector<glm::vec2> Points()
{
    std::vector<glm::vec2> points;
    // The points run along a diagonal, from (140, 300) for i = 0 to (935, 1755) for i = 15.
    for (int i = 0; i < kPoints; ++i) points.emplace_back(140.0f + 53.0f * static_cast<float>(i), 300.0f + 97.0f * static_cast<float>(i));
    return points;
}

struct Fixture {
    std::unique_ptr<Application> app;
    int elements = 0;
    Fixture()
    {
        app = std::make_unique<Application>(Quiet());
        elements = Populate();
        // One frame runs before anything is measured, so the work of the first frame stays out of
        // the loops.
        app->Step(1.0f / 60.0f);
    }
    ~Fixture()
    {
        app->Quit();
        app.reset();
    }
};

void BM_Ui_RaycastAllAndClick(benchmark::State& state)
{
    Fixture f;
    const std::vector<glm::vec2> points = Points();
    std::vector<RaycastResult> results;
    results.reserve(64);
    PointerEventData data;
    long long hits = 0;
    size_t i = 0;
    // A first cast before the counter is read keeps one-time allocations out of the steady count.
    EventSystem::RaycastAll(points[0], results);
    const long long before = bench::Allocations();
    for (auto _ : state) {
        EventSystem::RaycastAll(points[i], results);
        i = (i + 1) % points.size();
        hits += static_cast<long long>(results.size());
        // Only the front result gets the click; a point that hits nothing sends none.
        if (!results.empty())
            ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(results.front().gameObject,
                                                                  [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        benchmark::DoNotOptimize(results.data());
    }
    const long long allocations = bench::Allocations() - before;
    state.counters["elements"] = f.elements;
    state.counters["hits_per_click"] =
        static_cast<double>(hits) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["allocs_per_click"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    // The count covers the whole loop, so a single allocation in any iteration fails the
    // benchmark.
    if (allocations != 0) state.SkipWithError("a steady ray cast allocated on the heap");
}
BENCHMARK(BM_Ui_RaycastAllAndClick);

void BM_Baseline_PlainLoop_SortedRects(benchmark::State& state)
{
    // The same elements' screen rects, top-most first, with their pass-through flags.
    Fixture f;
    struct Flat {
        float x0, y0, x1, y1;
        bool passThrough;
        int id;
    };
    std::vector<Flat> flat;
    auto* runtime = UiRuntime::TryCurrent();
    for (const auto& sb : runtime->SortedBlocks()) {
        const auto& laid = sb.root->laid();
        const auto& block = laid.blocks[static_cast<size_t>(sb.block)];
        // Walks the block backwards, last drawn first. The decrement sits in the condition, so the
        // unsigned index ends cleanly at zero and an empty block is skipped.
        for (size_t k = block.entries.size(); k-- > 0;) {
            const auto& e = laid.entries[static_cast<size_t>(block.entries[k])];
            const Rect b = e.ScreenBounds();
            bool pass = false;
            // Starts at the entry itself when it has a group, otherwise at its nearest group
            // above, and climbs until the index is negative. A button in row 0 has no group of its
            // own, starts at the row's and is marked pass-through.
            for (int g = e.group ? block.entries[k] : e.groupUp; g >= 0; g = laid.entries[static_cast<size_t>(g)].groupUp)
                pass = pass || !laid.entries[static_cast<size_t>(g)].group->blocksRaycasts;
            // The id is the list's size before the push, so it equals the rect's index, and a
            // lower id means nearer the top.
            flat.push_back({b.x, b.y, b.x + b.width, b.y + b.height, pass, static_cast<int>(flat.size())});
        }
    }
    const std::vector<glm::vec2> points = Points();
    std::vector<int> results;
    results.reserve(64);
    long long clicks = 0;
    size_t i = 0;
    for (auto _ : state) {
        const glm::vec2 p = points[i];
        i = (i + 1) % points.size();
        // Clearing keeps the reserved capacity, so up to 64 hits need no new memory.
        results.clear();
        for (const Flat& r : flat)
            if (!r.passThrough && p.x >= r.x0 && p.x < r.x1 && p.y >= r.y0 && p.y < r.y1) results.push_back(r.id);
        if (!results.empty()) clicks += results.front();
        benchmark::DoNotOptimize(results.data());
        benchmark::DoNotOptimize(clicks);
    }
    // Counts the rects gathered from the blocks, pass-through ones included, rather than the total
    // from Populate.
    state.counters["elements"] = static_cast<double>(flat.size());
}
BENCHMARK(BM_Baseline_PlainLoop_SortedRects);

// For scale: a move of one panel lays out its whole canvas (164 elements) again before the next ray cast.
void BM_Ui_LayoutOfACanvasAfterAMove(benchmark::State& state)
{
    Fixture f;
    auto* runtime = UiRuntime::TryCurrent();
    RectTransform* panel = nullptr;
    platform::engine::ForEachLoadedObject(false, [&](GameObject& g) {
        if (g.name() == "Panel") panel = g.GetComponent<RectTransform>();
        // Returns true to go on while no panel is found, and false to stop at the first.
        return panel == nullptr;
    });
    // Finishes any layout still pending, so the loop pays only for its own moves.
    runtime->LayoutPending();
    float x = 0.0f;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        // x climbs by 1 to 101 and then returns to 0, so each position differs from the last and
        // every pass has a real move to lay out.
        x = x > 100.0f ? 0.0f : x + 1.0f;
        panel->SetAnchoredPosition({x, 0.0f});
        runtime->LayoutPending();
    }
    const long long allocations = bench::Allocations() - before;
    if (allocations != 0) state.SkipWithError("a steady layout pass allocated on the heap");
}
BENCHMARK(BM_Ui_LayoutOfACanvasAfterAMove);

} // namespace

BENCHMARK_MAIN();
