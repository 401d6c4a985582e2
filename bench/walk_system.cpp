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

#include <chrono>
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

// One bare frame over a copy of the segments: the completion check, then the job's maths with the
// results handed to `place(i, position)` and `turn(i, rotation)`. A segment whose end has passed
// starts over from there, as a walker's next one would, so the crowd stays on the move and every
// frame does the maths for all of it (a fixed copy with a clock running on would soon leave every
// segment at its end, and time only the clamp). Answers how many segments were mid-way.
template <class Place, class Turn>
int BareFrame(std::vector<scene::UnitWalkSegment>& segments, double& time, int& completed, Place&& place, Turn&& turn)
{
    for (auto& s : segments) {
        if (s.EndTime < time) {
            ++completed;
            s.StartTime += s.MaxTimeToReachEnd;
            s.EndTime += s.MaxTimeToReachEnd;
        }
    }
    time += kFrame;
    int live = 0;
    for (size_t i = 0; i < segments.size(); ++i) {
        const auto& seg = segments[i];
        if (seg.inUse < 1) continue;
        if (seg.StartTime > time || seg.MaxTimeToReachEnd == 0.0 || std::isnan(seg.MaxTimeToReachEnd)) {
            place(i, seg.Start);
            continue;
        }
        if (seg.StartTime + seg.MaxTimeToReachEnd < time) {
            place(i, seg.End);
            continue;
        }
        ++live;
        const float t = seg.Fraction(time);
        if (seg.isCurve == 1) {
            const float u = 1.0f - t;
            place(i, u * u * seg.Start + 2.0f * u * t * seg.curvePivotPoint + t * t * seg.End);
            turn(i, platform::engine::MathUtil::LookRotation(2.0f * u * (seg.curvePivotPoint - seg.Start) +
                                                             2.0f * t * (seg.End - seg.curvePivotPoint)));
        } else {
            place(i, seg.Start + seg.Displacement * t);
        }
    }
    return live;
}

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
    long long live = 0;
    for (auto _ : state) {
        live += BareFrame(
            segments, time, completed, [&](size_t i, const glm::vec3& p) { positions[i] = p; },
            [&](size_t i, const glm::quat& q) { rotations[i] = q; });
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(rotations.data());
    }
    benchmark::DoNotOptimize(completed);
    state.counters["moving/frame"] = static_cast<double>(live) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareLoop);

// A walk frame step and a bare frame over a copy of the same segments in turns within each
// iteration, so a shared machine's load weighs on both alike: the ratio of their summed times is
// the figure to hold to.
void BM_WalkFrameOverBareLoop(benchmark::State& state)
{
    Crowd crowd(2500, true, 0);
    std::vector<scene::UnitWalkSegment> segments;
    for (int i = 0; i < 2500; ++i) segments.push_back(crowd.system.GetSegment(i));
    std::vector<glm::vec3> positions(2500);
    std::vector<glm::quat> rotations(2500);
    double time = crowd.system.GetCurrentTime();
    int completed = 0;
    using Clock = std::chrono::steady_clock;
    Clock::duration frame{}, bare{};
    for (auto _ : state) {
        const auto a = Clock::now();
        crowd.Frame();
        const auto b = Clock::now();
        BareFrame(
            segments, time, completed, [&](size_t i, const glm::vec3& p) { positions[i] = p; },
            [&](size_t i, const glm::quat& q) { rotations[i] = q; });
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(rotations.data());
        bare += Clock::now() - b;
        frame += b - a;
    }
    crowd.system.EndJob();
    benchmark::DoNotOptimize(completed);
    state.counters["ratio"] = std::chrono::duration<double>(frame).count() / std::chrono::duration<double>(bare).count();
}
BENCHMARK(BM_WalkFrameOverBareLoop);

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
    long long live = 0;
    for (auto _ : state) {
        live += BareFrame(
            segments, time, completed, [&](size_t i, const glm::vec3& p) { transforms[i]->JobLocalPosition() = p; },
            [&](size_t i, const glm::quat& q) { transforms[i]->JobLocalRotation() = q; });
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(completed);
    state.counters["moving/frame"] = static_cast<double>(live) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareLoopIntoTransforms);

} // namespace

BENCHMARK_MAIN();
