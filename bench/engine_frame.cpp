// Frames with many updating components against a plain loop of the same virtual calls, and the
// heap allocations of an idle frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace {

using namespace platform::engine;

class Ticker : public Component {
public:
    int ticks = 0;
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainTicker : PlainBase {
    int ticks = 0;
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

ApplicationOptions Quiet()
{
    ApplicationOptions o;
    o.consoleLog = false;
    o.sequentialJobs = true;
    o.seed = 1;
    o.dataFolder = (std::filesystem::temp_directory_path() / "engine_bench_data").string();
    return o;
}

// N objects with one updating component each, spread over a shallow hierarchy.
void Populate(int n)
{
    GameObject* group = nullptr;
    for (int i = 0; i < n; ++i) {
        if (i % 100 == 0) group = GameObject::Create("Group");
        GameObject::Create("Ticker", group->transform())->AddComponent<Ticker>();
    }
}

void BM_FrameWithUpdatingComponents(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Populate(static_cast<int>(state.range(0)));
    app.RunFrames(3, 0.016f);  // wake, start, settle the update lists
    for (auto _ : state) app.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The baseline stands for a loop of real virtual calls. Left alone, the compiler sees that
// PlainTicker is the only PlainBase there is, compares the vtable entry and inlines the body, so
// the loop would make no call at all.
[[gnu::optimize("no-devirtualize", "no-devirtualize-speculatively")]]
void BM_PlainLoopOfVirtualCalls(benchmark::State& state)
{
    std::vector<std::unique_ptr<PlainBase>> items;
    for (int i = 0; i < state.range(0); ++i) items.push_back(std::make_unique<PlainTicker>());
    std::vector<PlainBase*> list;
    for (auto& p : items) list.push_back(p.get());
    for (auto _ : state)
        for (PlainBase* p : list) p->Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainLoopOfVirtualCalls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same components called directly, without the engine: what the frame loop itself adds.
void BM_PlainLoopOverTheSameComponents(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Populate(static_cast<int>(state.range(0)));
    app.RunFrames(3, 0.016f);
    std::vector<Component*> list;
    for (Ticker* t : FindObjectsOfType<Ticker>()) list.push_back(t);
    for (auto _ : state)
        for (Component* c : list) c->Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainLoopOverTheSameComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Components without callbacks are never called: a frame costs the same with or without them.
void BM_FrameWithSilentComponents(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    struct Silent : Component {};
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("Silent")->AddComponent<Silent>();
    app.RunFrames(3, 0.016f);
    for (auto _ : state) app.Step(0.016f);
}
BENCHMARK(BM_FrameWithSilentComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Last in, first out: the project's pools hand out the first free object in the order they made
// them, which in a steady frame are the ones returned last, parked at the end of the pool's root.
class Lifo {
public:
    explicit Lifo(size_t capacity) { items_.reserve(capacity); }
    bool Empty() const { return items_.empty(); }
    void Push(GameObject* g) { items_.push_back(g); }
    GameObject* Pop()
    {
        GameObject* g = items_.back();
        items_.pop_back();
        return g;
    }

private:
    std::vector<GameObject*> items_;
};

// `at` moved on by `by` (at most `size`) round a ring of `size`: by one subtraction, since a division
// on each step of the schedules below would be the benchmark's own cost in the figures.
size_t StepRound(size_t at, size_t by, size_t size) { return at + by < size ? at + by : at + by - size; }

// First in, first out over a ring of fixed size.
class Fifo {
public:
    explicit Fifo(size_t capacity) : ring_(capacity) {}
    bool Empty() const { return count_ == 0; }
    void Push(GameObject* g)
    {
        ring_[StepRound(head_, count_, ring_.size())] = g;
        ++count_;
    }
    GameObject* Pop()
    {
        GameObject* g = ring_[head_];
        head_ = StepRound(head_, 1, ring_.size());
        --count_;
        return g;
    }

private:
    std::vector<GameObject*> ring_;
    size_t head_ = 0;
    size_t count_ = 0;
};

// The 10,000-component frame with 10 re-parents and 10 pooled objects taken and returned per frame
// (a pooled object is parked under the pool's root, inactive, and taken under a group, active),
// side by side with the same frame without them.
void BM_FrameWithHierarchyEdits(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Populate(10000);
    std::vector<Transform*> groups;
    std::vector<Transform*> movers;
    ForEachLoadedObject(true, [&](GameObject& g) {
        if (g.name() == "Group") groups.push_back(g.transform());
        else if (movers.size() < 64) movers.push_back(g.transform());
        return true;
    });
    GameObject* pool = GameObject::Create("Pool");
    // Neither queue moves an array, so the benchmark's own bookkeeping stays out of the figures.
    Lifo parked(300);
    for (int i = 0; i < 300; ++i) {
        GameObject* g = GameObject::Create("Pooled", pool->transform());
        g->AddComponent<Ticker>();
        g->SetActive(false);
        parked.Push(g);
    }
    Fifo taken(300);
    app.RunFrames(3, 0.016f);
    size_t mover = 0;
    size_t moverGroup = 0;
    size_t takeGroup = 0;
    auto edit = [&] {
        for (int i = 0; i < 10; ++i) {
            movers[mover]->SetParent(groups[moverGroup]);
            mover = StepRound(mover, 1, movers.size());
            moverGroup = StepRound(moverGroup, 7, groups.size());
        }
        takeGroup = StepRound(takeGroup, 10, groups.size());
        for (int i = 0; i < 10 && !taken.Empty(); ++i) {
            GameObject* g = taken.Pop();
            g->transform()->SetParent(pool->transform());
            g->SetActive(false);
            parked.Push(g);
        }
        size_t group = takeGroup;
        for (int i = 0; i < 10; ++i) {
            GameObject* g = parked.Pop();
            g->transform()->SetParent(groups[group]);
            g->SetActive(true);
            taken.Push(g);
            group = StepRound(group, 1, groups.size());
        }
    };
    // The subject's parts are timed apart as well: the edits themselves, the update lists taking
    // their changes (which the frame's first walk would do; the fixed-update walk that applies them
    // here has no entries in this world), and the frame after them against the frame without any.
    using Clock = std::chrono::steady_clock;
    auto us = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); };
    std::vector<double> edits, lists, after, plain;
    edits.reserve(1 << 16);
    lists.reserve(1 << 16);
    after.reserve(1 << 16);
    plain.reserve(1 << 16);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        edit();
        const auto t1 = Clock::now();
        World::Current().RunFixedUpdate();
        const auto t2 = Clock::now();
        app.Step(0.016f);
        const auto t3 = Clock::now();
        app.Step(0.016f);
        const auto t4 = Clock::now();
        if (edits.size() < edits.capacity()) {
            edits.push_back(us(t0, t1));
            lists.push_back(us(t1, t2));
            after.push_back(us(t2, t3));
            plain.push_back(us(t3, t4));
        }
    }
    const double e = bench::Median(edits);
    const double l = bench::Median(lists);
    const double a = bench::Median(after);
    const double b = bench::Median(plain);
    state.counters["edits_us"] = e;
    state.counters["lists_us"] = l;
    state.counters["frame_after_us"] = a;
    state.counters["subject_us"] = e + l + a;
    state.counters["baseline_us"] = b;
    state.counters["ratio"] = b > 0.0 ? (e + l + a) / b : 0.0;
}
BENCHMARK(BM_FrameWithHierarchyEdits)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameHeapAllocations(benchmark::State& state)
{
    Log::SetConsoleEnabled(false);
    Application app(Quiet());
    Populate(10000);
    app.RunFrames(10, 0.016f);  // warm-up
    long long frames = 0;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        app.Step(0.016f);
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    if (allocations != 0) state.SkipWithError("an idle frame allocated on the heap");
}
BENCHMARK(BM_IdleFrameHeapAllocations)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
