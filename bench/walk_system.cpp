// The walk system's frame step (EndJob + ProcessEvents + StartJob + the job) for 100, 500 and 2,500
// walkers, sequential and on the worker pool, beside a bare loop that does the completion check and
// the same position and rotation maths over the same 2,500 segments into plain arrays. The counters
// give the heap allocations and implicit syncs per steady frame.

#include "bench/support/CountingAllocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "scene/walk/UnitWalkController.h"
#include "scene/walk/UnitWalkSystem.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Unit : public platform::engine::Component, public scene::INavigationUnit, public scene::INavigationEventsListener {
public:
    float speed = 2.0f;
    std::unique_ptr<scene::UnitWalkController> walk;
    std::vector<glm::vec3> loop;

    glm::vec3 Position() const override { return transform()->position(); }
    void SetPosition(const glm::vec3& p) override { transform()->SetPosition(p); }
    glm::quat Rotation() const override { return transform()->rotation(); }
    void SetRotation(const glm::quat& q) override { transform()->SetRotation(q); }
    float Speed() const override { return speed; }
    void SetSpeed(float s) override { speed = s; }
    float RotationSpeed() const override { return 360.0f; }
    bool IsMoving() const override { return true; }
    void SetIsMoving(bool) override {}
    platform::engine::Transform* Transform() const override { return transform(); }
    platform::pathfinding::PathRequester* PathfindingSeeker() const override { return nullptr; }
    // Units walk their loop again, so the crowd stays on the move for the whole run.
    void OnNavigationCompleted() override { walk->MoveWithPath(loop); }
    void OnNavigationSegmentCompleted(const glm::vec3&) override {}
    void OnNavigationError(const std::string&) override {}
};

struct Crowd {
    std::unique_ptr<platform::engine::Application> app;
    scene::UnitWalkSystem system;
    std::vector<Unit*> units;

    Crowd(int count, bool sequential, int workers)
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        options.sequentialJobs = sequential;
        options.workers = workers;
        options.dataFolder = (std::filesystem::temp_directory_path() / ("bench_walk_" + std::to_string(::getpid()))).string();
        app = std::make_unique<platform::engine::Application>(options);
        platform::engine::Log::SetEnabled(false);
        system.Initialize(0.0);
        platform::engine::Random random(5);
        for (int i = 0; i < count; ++i) {
            auto* object = platform::engine::GameObject::Create("Unit");
            auto* u = object->AddComponent<Unit>();
            u->speed = random.Range(2.0f, 6.0f);
            const glm::vec3 origin(random.Range(-200.0f, 200.0f), 0, random.Range(-200.0f, 200.0f));
            for (int k = 0; k < 12; ++k) u->loop.push_back(origin + glm::vec3(random.Range(-40.0f, 40.0f), 0, random.Range(-40.0f, 40.0f)));
            u->loop.push_back(u->loop.front());
            u->walk = std::make_unique<scene::UnitWalkController>(nullptr, u, u, i % 2 == 0);
            u->walk->Initialize(system);
            u->walk->MoveWithPath(u->loop);
            units.push_back(u);
        }
        for (int f = 0; f < 120; ++f) Frame();
    }
    ~Crowd()
    {
        system.EndJob();
        for (Unit* u : units) u->walk.reset();
        std::filesystem::remove_all(app->Facts().persistentDataPath);
    }
    void Frame()
    {
        system.EndJob();
        system.ProcessEvents();
        system.StartJob(kFrame);
    }
};

void Run(benchmark::State& state, bool sequential, int workers)
{
    Crowd crowd(static_cast<int>(state.range(0)), sequential, workers);
    const long long allocations = bench::Allocations();
    const int syncs = crowd.system.ImplicitSyncCount();
    for (auto _ : state) crowd.Frame();
    crowd.system.EndJob();
    state.counters["allocs/frame"] =
        static_cast<double>(bench::Allocations() - allocations) / static_cast<double>(state.iterations());
    state.counters["syncs/frame"] =
        static_cast<double>(crowd.system.ImplicitSyncCount() - syncs) / static_cast<double>(state.iterations());
    state.counters["walking"] = crowd.system.ActiveUnitCount();
}

void BM_WalkFrameSequential(benchmark::State& state) { Run(state, true, 0); }
BENCHMARK(BM_WalkFrameSequential)->Arg(100)->Arg(500)->Arg(2500);

void BM_WalkFrameWorkers(benchmark::State& state) { Run(state, false, 0); }
BENCHMARK(BM_WalkFrameWorkers)->Arg(2500);

// The bare loop: the same 2,500 segments, the completion check and the job's maths, into plain arrays.
void BM_BareLoop(benchmark::State& state)
{
    Crowd crowd(2500, true, 0);
    std::vector<scene::UnitWalkSegment> segments;
    for (int i = 0; i < 2500; ++i) segments.push_back(crowd.system.GetSegment(i));
    std::vector<glm::vec3> positions(2500);
    std::vector<glm::quat> rotations(2500);
    double time = crowd.system.GetCurrentTime();
    int completed = 0;
    for (auto _ : state) {
        for (const auto& s : segments)
            if (s.EndTime < time) ++completed;
        time += kFrame;
        for (size_t i = 0; i < segments.size(); ++i) {
            const auto& seg = segments[i];
            if (seg.inUse < 1) continue;
            if (seg.StartTime > time || seg.MaxTimeToReachEnd == 0.0 || std::isnan(seg.MaxTimeToReachEnd)) {
                positions[i] = seg.Start;
                continue;
            }
            if (seg.StartTime + seg.MaxTimeToReachEnd < time) {
                positions[i] = seg.End;
                continue;
            }
            const float t = seg.Fraction(time);
            if (seg.isCurve == 1) {
                const float u = 1.0f - t;
                positions[i] = u * u * seg.Start + 2.0f * u * t * seg.curvePivotPoint + t * t * seg.End;
                rotations[i] = platform::engine::MathUtil::LookRotation(2.0f * u * (seg.curvePivotPoint - seg.Start) +
                                                                        2.0f * t * (seg.End - seg.curvePivotPoint));
            } else {
                positions[i] = seg.Start + seg.Displacement * t;
            }
        }
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(rotations.data());
    }
    benchmark::DoNotOptimize(completed);
}
BENCHMARK(BM_BareLoop);

// The floor under the walk frame: the bare loop's maths written into the 2,500 walkers' own
// transforms (their local pose, as the job writes it) instead of into plain arrays. What this costs
// over the bare loop is the memory of touching that many scattered engine objects once a frame.
void BM_BareLoopIntoTransforms(benchmark::State& state)
{
    Crowd crowd(2500, true, 0);
    crowd.system.EndJob();
    std::vector<scene::UnitWalkSegment> segments;
    std::vector<platform::engine::Transform*> transforms;
    for (int i = 0; i < 2500; ++i) {
        segments.push_back(crowd.system.GetSegment(i));
        transforms.push_back(crowd.units[static_cast<size_t>(i)]->transform());
    }
    double time = crowd.system.GetCurrentTime();
    int completed = 0;
    for (auto _ : state) {
        for (const auto& s : segments)
            if (s.EndTime < time) ++completed;
        time += kFrame;
        for (size_t i = 0; i < segments.size(); ++i) {
            const auto& seg = segments[i];
            platform::engine::Transform& t = *transforms[i];
            if (seg.inUse < 1) continue;
            if (seg.StartTime > time || seg.MaxTimeToReachEnd == 0.0 || std::isnan(seg.MaxTimeToReachEnd)) {
                t.JobLocalPosition() = seg.Start;
                continue;
            }
            if (seg.StartTime + seg.MaxTimeToReachEnd < time) {
                t.JobLocalPosition() = seg.End;
                continue;
            }
            const float tt = seg.Fraction(time);
            if (seg.isCurve == 1) {
                const float u = 1.0f - tt;
                t.JobLocalPosition() = u * u * seg.Start + 2.0f * u * tt * seg.curvePivotPoint + tt * tt * seg.End;
                t.JobLocalRotation() = platform::engine::MathUtil::LookRotation(
                    2.0f * u * (seg.curvePivotPoint - seg.Start) + 2.0f * tt * (seg.End - seg.curvePivotPoint));
            } else {
                t.JobLocalPosition() = seg.Start + seg.Displacement * tt;
            }
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(completed);
}
BENCHMARK(BM_BareLoopIntoTransforms);

} // namespace

BENCHMARK_MAIN();
