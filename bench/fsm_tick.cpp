// Ticking 100 state-machine hosts, each with an enabled child that has an enabled child, the
// deepest in a long Wait, against a plain loop doing the same descent over flags and the same
// add-and-compare. The hosts' steady frames must not allocate: a run that does is reported as an
// error.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "kernel/fsm/Fsm.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachineComponent.h"

namespace {

constexpr int kHosts = 100;
constexpr float kDelta = 1.0f / 60.0f;

void BM_FsmHost_Tick100ThreeDeep(benchmark::State& state) {
    platform::engine::ApplicationOptions options;
    options.consoleLog = false;
    options.seed = 1;
    platform::engine::Application app(options);
    const auto folder = std::filesystem::temp_directory_path() / "fsm_bench_graphs";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "wait.json") << R"({"startState": "W", "states": [
        {"name": "W", "actions": [{"type": "Wait", "params": {"time": 1.0e9}}], "transitions": {"FINISHED": "Done"}},
        {"name": "Done"}]})";
    platform::fsm::FsmRuntime::Current().SetGraphFolder(folder.string());
    std::vector<kernel::Fsm*> tops;
    for (int i = 0; i < kHosts; ++i) {
        platform::engine::Transform* parent = nullptr;
        std::vector<kernel::Fsm*> chain;
        for (int depth = 0; depth < 3; ++depth) {
            auto* go = platform::engine::GameObject::Create("Host", parent);
            go->AddComponent<platform::fsm::StateMachineComponent>()->SetGraph("wait");
            chain.push_back(go->AddComponent<kernel::Fsm>());
            parent = &go->GetTransform();
        }
        chain[0]->Initialize();
        for (auto* host : chain) host->Enable();
        tops.push_back(chain[0]);
    }
    app.Step(kDelta); // the frame's delta is what the machines add
    for (auto* host : tops) host->Tick(kDelta); // the first tick finds each host's path
    const long long before = bench::Allocations();
    for (auto _ : state) {
        for (auto* host : tops) host->Tick(kDelta);
        benchmark::ClobberMemory();
    }
    const long long allocations = bench::Allocations() - before;
    state.SetItemsProcessed(state.iterations() * kHosts);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (allocations != 0) state.SkipWithError("a steady tick allocated on the heap");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FsmHost_Tick100ThreeDeep);

// The same 100 hosts while 50 components elsewhere (interface elements, say) are enabled or disabled
// every frame, side by side with the hosts alone (`ratio`); `hosts_ratio` is the hosts' ticks after
// the calls against their steady ticks, `floor_ratio` the calls' own cost on top of steady ticks.
// BM_Floor_Tick100WithPlainSwitches runs the same frames with the floor of such calls in their
// place: 50 plain switches, each a call into an object of a component's size that flips its flag,
// takes its runs-this-frame flag from the active flag of an object of its own, and calls its hook
// (what any engine's switch does at the least; the engine's also keeps its enable callbacks'
// bookkeeping). Its `ratio` is where the subject's stops.
struct SwitchFloorObject {
    bool active = true;
    std::byte rest[sizeof(platform::engine::GameObject) - 1];
};
struct SwitchFloorBase {
    virtual ~SwitchFloorBase() = default;
    virtual void Changed() {}
};
struct SwitchFloor : SwitchFloorBase {
    [[gnu::noinline]] void Set(bool on)
    {
        if (on == enabled) return;
        enabled = on;
        runnable = on && object->active;
        Changed();
    }
    SwitchFloorObject* object = nullptr;
    bool enabled = true;
    bool runnable = true;
    std::byte rest[sizeof(platform::engine::Component) - sizeof(SwitchFloorBase) - sizeof(SwitchFloorObject*) - 8];
};

void RunTick100WithSwitches(benchmark::State& state, bool plainSwitches) {
    platform::engine::ApplicationOptions options;
    options.consoleLog = false;
    options.seed = 1;
    platform::engine::Application app(options);
    const auto folder = std::filesystem::temp_directory_path() / "fsm_bench_graphs_unrelated";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "wait.json") << R"({"startState": "W", "states": [
        {"name": "W", "actions": [{"type": "Wait", "params": {"time": 1.0e9}}], "transitions": {"FINISHED": "Done"}},
        {"name": "Done"}]})";
    platform::fsm::FsmRuntime::Current().SetGraphFolder(folder.string());
    std::vector<kernel::Fsm*> tops;
    for (int i = 0; i < kHosts; ++i) {
        platform::engine::Transform* parent = nullptr;
        std::vector<kernel::Fsm*> chain;
        for (int depth = 0; depth < 3; ++depth) {
            auto* go = platform::engine::GameObject::Create("Host", parent);
            go->AddComponent<platform::fsm::StateMachineComponent>()->SetGraph("wait");
            chain.push_back(go->AddComponent<kernel::Fsm>());
            parent = &go->GetTransform();
        }
        chain[0]->Initialize();
        for (auto* host : chain) host->Enable();
        tops.push_back(chain[0]);
    }
    struct Element : platform::engine::Component {};
    std::vector<platform::engine::Component*> elements;
    for (int i = 0; i < 50; ++i) elements.push_back(platform::engine::GameObject::Create("Element")->AddComponent<Element>());
    std::vector<std::unique_ptr<SwitchFloorObject>> floorObjects;
    std::vector<std::unique_ptr<SwitchFloor>> floorSwitches;
    for (int i = 0; i < 50; ++i) {
        floorObjects.push_back(std::make_unique<SwitchFloorObject>());
        floorSwitches.push_back(std::make_unique<SwitchFloor>());
        floorSwitches.back()->object = floorObjects.back().get();
    }
    app.Step(kDelta);
    for (auto* host : tops) host->Tick(kDelta);
    // The subject's two halves are timed apart: the 50 calls themselves cost what they cost
    // whatever the hosts do, so the calls plus the steady ticks are the subject's floor, and the
    // ticks after the calls against the steady ticks are what the unrelated changes do to the hosts.
    using Clock = std::chrono::steady_clock;
    auto us = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); };
    std::vector<double> calls;
    std::vector<double> ticksAfter;
    std::vector<double> steady;
    calls.reserve(1 << 16);
    ticksAfter.reserve(1 << 16);
    steady.reserve(1 << 16);
    bool on = false;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        on = !on;
        if (plainSwitches) {
            for (auto& f : floorSwitches) f->Set(on);
        } else {
            for (auto* e : elements) e->SetEnabled(on);
        }
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        for (auto* host : tops) host->Tick(kDelta);
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        for (auto* host : tops) host->Tick(kDelta);
        benchmark::ClobberMemory();
        const auto t3 = Clock::now();
        if (calls.size() < calls.capacity()) {
            calls.push_back(us(t0, t1));
            ticksAfter.push_back(us(t1, t2));
            steady.push_back(us(t2, t3));
        }
    }
    const double c = bench::Median(calls);
    const double a = bench::Median(ticksAfter);
    const double b = bench::Median(steady);
    state.counters["calls_us"] = c;
    state.counters["subject_us"] = c + a;
    state.counters["baseline_us"] = b;
    state.counters["ratio"] = b > 0.0 ? (c + a) / b : 0.0;
    state.counters["floor_ratio"] = b > 0.0 ? (c + b) / b : 0.0;
    state.counters["hosts_ratio"] = b > 0.0 ? a / b : 0.0;
    state.SetItemsProcessed(state.iterations() * kHosts);
    std::filesystem::remove_all(folder);
}
void BM_FsmHost_Tick100WithUnrelatedSetEnabled(benchmark::State& state) { RunTick100WithSwitches(state, false); }
BENCHMARK(BM_FsmHost_Tick100WithUnrelatedSetEnabled);
void BM_Floor_Tick100WithPlainSwitches(benchmark::State& state) { RunTick100WithSwitches(state, true); }
BENCHMARK(BM_Floor_Tick100WithPlainSwitches);

void BM_Baseline_PlainLoop_Tick100ThreeDeep(benchmark::State& state) {
    struct Level {
        bool enabled = true;
        float elapsed = 0.0f;
        float time = 1.0e9f;
        bool finished = false;
    };
    std::vector<std::vector<Level>> chains(kHosts, std::vector<Level>(3));
    for (auto _ : state) {
        for (auto& chain : chains) {
            if (!chain[0].enabled) continue;
            size_t depth = 0;
            while (depth + 1 < chain.size() && chain[depth + 1].enabled) ++depth;
            Level& l = chain[depth];
            if (!l.finished) {
                l.elapsed += kDelta;
                if (l.elapsed >= l.time) l.finished = true;
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kHosts);
}
BENCHMARK(BM_Baseline_PlainLoop_Tick100ThreeDeep);

} // namespace

BENCHMARK_MAIN();
