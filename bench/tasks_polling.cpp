// One frame of a 50-task graph (49 tasks waiting on one pending root, plus the boot watch), beside a
// plain loop doing the same dependency checks. Heap allocations per frame are counted.
#include "kernel/tasks/Task.h"

// The counting operator new below pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "kernel/tasks/TaskManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class PendingTask : public kernel::Task {
public:
    void DoStart() override {}
};

void BM_TaskGraphFrame(benchmark::State& state)
{
    platform::engine::ApplicationOptions options;
    options.consoleLog = false;
    options.seed = 1;
    platform::engine::Application app(options);
    auto settings = std::make_shared<kernel::TaskManagerSettings>();
    auto* managerObject = platform::engine::GameObject::Create("Graph");
    auto* manager = managerObject->AddComponent<kernel::TaskManager>();
    manager->settings = settings;
    auto add = [&](const char* name) {
        auto* task = platform::engine::GameObject::Create(name)->AddComponent<PendingTask>();
        task->settings = settings;
        task->isBoot = true;
        manager->tasks.push_back(platform::engine::Handle<kernel::Task>::From(task));
        return task;
    };
    kernel::Task* root = add("Root");
    for (int i = 0; i < 49; ++i) add("Waiting")->AddDependency(root);
    manager->StartTasks();
    for (int i = 0; i < 120; ++i) app.Step(1.0f / 60.0f); // warm-up

    long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        app.Step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs/frame"] =
        frames > 0 ? static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames) : 0.0;
    app.Quit();
}

struct PlainTask {
    bool completed = false;
    std::vector<PlainTask*> dependencies;
};

void BM_PlainChecks(benchmark::State& state)
{
    PlainTask root;
    std::vector<PlainTask> waiting(49);
    for (auto& t : waiting) t.dependencies.push_back(&root);
    for (auto _ : state) {
        int ready = 0;
        for (auto& t : waiting) {
            bool met = true;
            for (auto* d : t.dependencies) met = met && d->completed;
            ready += met ? 1 : 0;
        }
        bool bootDone = root.completed;
        for (auto& t : waiting) bootDone = bootDone && t.completed;
        benchmark::DoNotOptimize(ready);
        benchmark::DoNotOptimize(bootDone);
    }
}

} // namespace

BENCHMARK(BM_TaskGraphFrame);
BENCHMARK(BM_PlainChecks);
BENCHMARK_MAIN();
