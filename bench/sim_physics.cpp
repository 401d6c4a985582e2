// Ray casts and body steps of the physics world, and animator updates, at game-like counts.
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Transform.h"

using namespace platform::engine;

namespace {

ApplicationOptions Quiet()
{
    ApplicationOptions o;
    o.consoleLog = false;
    // Sequential jobs and a fixed seed keep thread scheduling and random numbers from varying the
    // results between runs.
    o.sequentialJobs = true;
    o.seed = 1;
    return o;
}

// A tap ray through a grid of building boxes: every hit on the mask, sorted by distance.
void BM_RaycastAllThroughGrid(benchmark::State& state)
{
    Application app(Quiet());
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("Building");
        // Lays the boxes out 32 to a row, 3 units apart, so boxes 2 wide leave gaps of 1. Index 33
        // lands at x = 3, z = 3.
        go->GetTransform().SetPosition({static_cast<float>(i % 32) * 3.0f, 0.0f, static_cast<float>(i / 32) * 3.0f});
        go->AddComponent<BoxCollider>()->SetSize({2, 4, 2});
    }
    // The ray follows the grid's diagonal, where column equals row. With 100 boxes, those are
    // indices 0, 33, 66 and 99.
    const Ray ray({-5, 1, -5}, {1, 0, 1});
    size_t hits = 0;
    for (auto _ : state) {
        auto result = app.GetPhysics().RaycastAll(ray);
        hits = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_RaycastAllThroughGrid)->Arg(100)->Arg(1000);

// One fixed step for bodies moving freely among walls.
void BM_PhysicsStepBodies(benchmark::State& state)
{
    Application app(Quiet());
    for (int i = 0; i < 100; ++i) {
        GameObject* wall = GameObject::Create("Wall");
        wall->GetTransform().SetPosition({static_cast<float>(i) * 10.0f, 0.0f, 50.0f});
        wall->AddComponent<BoxCollider>();
    }
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("Body");
        go->GetTransform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        auto* body = go->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        // At this speed a step of 0.02 moves a body 0.00002 units, so covering the 50 units to the
        // line of walls would take 2.5 million steps. With gravity off, nothing here pulls the
        // bodies down either.
        body->SetVelocity({0, 0, 0.001f});
    }
    for (auto _ : state)
        app.GetPhysics().Step(0.02f);
}
BENCHMARK(BM_PhysicsStepBodies)->Arg(10)->Arg(100);

// One animation phase over N animators sitting in a looping state.
void BM_AnimatorFrame(benchmark::State& state)
{
    Application app(Quiet());
    auto controller = std::make_shared<AnimatorController>();
    const int idle = controller->AddState("Idle", 1.0f, true);
    controller->AddState("Walk", 1.0f, true);
    const int moving = controller->AddParameter("IsMoving", AnimatorParameterType::Bool);
    AnimatorTransition t;
    // Refers to Walk by position, so it relies on Walk being the second state added.
    t.destinationState = 1;
    // Nothing here sets IsMoving, so the transition stays untaken and the animators remain in
    // Idle.
    t.conditions.push_back(AnimatorCondition{AnimatorConditionMode::If, moving, 0.0f});
    controller->state(idle).transitions.push_back(t);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        GameObject::Create("Unit")->AddComponent<Animator>()->SetController(controller);
    // One step before timing keeps the first frame's work out of the measurement.
    app.Step(0.016f);
    for (auto _ : state)
        app.Step(0.016f);
}
BENCHMARK(BM_AnimatorFrame)->Arg(1000)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
