// One frame of a 50-task graph (49 tasks waiting on one pending root, plus the boot watch), beside a
// plain loop doing the same dependency checks. Heap allocations per frame are counted.
#include "bench/support/CountingAllocator.h"
#include "kernel/tasks/Task.h"
#include "kernel/tasks/TaskManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Measures what a frame costs while a task graph has nothing to do but wait. The tasks here do no
// work on start and never complete themselves, so the 49 dependents stay blocked on the root and
// each measured frame meets the same state. BM_PlainChecks repeats those dependency tests over
// bare structs as the reference.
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
    // Gives each task its own game object, registers it with the manager and returns it so that a
    // dependency can be added; all this happens before StartTasks().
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
    // Two seconds of game time at 60 frames a second, run before the allocation count is read so
    // that start-up allocations stay out of it.
    for (int i = 0; i < 120; ++i) app.Step(1.0f / 60.0f); // warm-up

    long long before = bench::Allocations();
    long frames = 0;
    for (auto _ : state) {
        app.Step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs/frame"] =
        frames > 0 ? static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames) : 0.0;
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
            // The root is never completed, so met ends false for each task and ready stays 0.
            for (auto* d : t.dependencies) met = met && d->completed;
            ready += met ? 1 : 0;
        }
        // Plays the boot watch: boot is done only when the root and all 49 others are.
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
