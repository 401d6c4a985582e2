// A playing step of the city's agents: 50 truck units driving (their machines in a drive state, ticked
// by their controllers, and their tanks ticking: a condenser refills each one on the road) and 200
// crew-like persons walking long loops through the people system, beside the same 250 walkers on the
// same loops stepped by a walk system alone, with a listener that only turns the transform. Both run in
// each iteration (`ratio` = agents / bare walkers). `allocs/frame` counts the heap allocations of the
// agents' steady frames, segment and path completions included.
//
// The drive state is shaped like the game's: its actions (free the point, read the target, start the
// drive) all finish on entry and the machine waits for "NAVIGATION_COMPLETED", which here enters the
// same state again at the end of each lap, whose last action drives the lap again as the game's
// drive action starts its walk. A walking crew member's state is the same with one action.

#include "bench/support/CountingAllocator.h"
#include "bench/support/SideBySide.h"
#include "game/FireTypes.h"
#include "game/globals/IGlobalsService.h"
#include "game/resources/ResourceContainerTansferService.h"
#include "game/resources/ResourcesModuleInstaller.h"
#include "game/resources/WaterContainer.h"
#include "kernel/fsm/Fsm.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachineComponent.h"
#include "scene/people/PeopleModuleInstaller.h"
#include "scene/people/PersonView.h"
#include "scene/units/UnitController.h"
#include "scene/units/UnitView.h"
#include "scene/vehicles/VehicleNavigationSubController.h"
#include "scene/walk/UnitWalkController.h"
#include "scene/walk/UnitWalkSystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTrucks = 50;
constexpr int kPersons = 200;

struct City;
City* g_city = nullptr;

// The drive state's last action: the agent of the machine's "ID" drives (or walks) its lap again.
class DriveLap final : public platform::fsm::FsmAction {
public:
    platform::fsm::IntParam id{this, "id"};
    platform::fsm::BoolParam truck{this, "truck"};
    void OnEnter() override;
};

// The tanks' transfer rule reads its balance here; none of it is used by a tank that only refills.
class NoBalance final : public game::IGlobalsService {
public:
    double GetFloat(const std::string&) const override { return 0.0; }
    std::optional<std::string> GetString(const std::string&) const override { return std::nullopt; }
};

// The bare side: a walker whose listener turns the transform and walks its loop again at the end.
class BareWalker : public platform::engine::Component,
                   public scene::INavigationUnit,
                   public scene::INavigationEventsListener {
public:
    float speed = 2.0f;
    std::unique_ptr<scene::UnitWalkController> walk;
    const std::vector<glm::vec3>* loop = nullptr;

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
    void OnNavigationCompleted() override { walk->MoveWithPath(*loop); }
    void OnNavigationSegmentCompleted(const glm::vec3& direction) override
    {
        if (glm::length(direction) > 1e-6f) transform()->SetRotation(platform::engine::MathUtil::LookRotation(direction));
    }
    void OnNavigationError(const std::string&) override {}
};

struct City {
    std::unique_ptr<platform::engine::Application> app;
    std::string graphs;
    std::shared_ptr<scene::UnitWalkSystem> walk = std::make_shared<scene::UnitWalkSystem>();
    scene::UnitWalkSystem bareWalk;
    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<scene::IPeopleSystem> people;
    std::vector<std::vector<glm::vec3>> loops;
    std::vector<std::shared_ptr<scene::UnitController>> trucks;
    std::vector<std::shared_ptr<scene::IPersonController>> persons;
    std::vector<BareWalker*> bare;

    City()
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        options.sequentialJobs = true;
        options.dataFolder = (std::filesystem::temp_directory_path() / ("bench_units_" + std::to_string(::getpid()))).string();
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        platform::engine::Log::SetEnabled(false);
        graphs = app->Facts().persistentDataPath + "/graphs";
        std::filesystem::create_directories(graphs);
        std::ofstream(graphs + "/Drive.json") << R"({"startState": "Drive",
          "variables": [{"name": "ID", "type": "int"}, {"name": "DistrictIndex", "type": "int"},
                        {"name": "PointId", "type": "string"}, {"name": "Laps", "type": "int"},
                        {"name": "Target", "type": "vector3"}],
          "states": [{"name": "Drive",
                      "actions": [{"type": "SetVariable", "params": {"variable": {"var": "PointId"}, "value": ""}},
                                  {"type": "SetVariable", "params": {"variable": {"var": "Target"}, "value": [1, 0, 1]}},
                                  {"type": "DriveLap", "params": {"id": {"var": "ID"}, "truck": true}}],
                      "transitions": {"NAVIGATION_COMPLETED": "Drive"}}]})";
        std::ofstream(graphs + "/Walk.json") << R"({"startState": "Walk",
          "variables": [{"name": "ID", "type": "int"}, {"name": "DistrictIndex", "type": "int"},
                        {"name": "Laps", "type": "int"}],
          "states": [{"name": "Walk",
                      "actions": [{"type": "DriveLap", "params": {"id": {"var": "ID"}, "truck": false}}],
                      "transitions": {"NAVIGATION_COMPLETED": "Walk"}}]})";
        platform::fsm::FsmRuntime::Current().SetGraphFolder(graphs);
        platform::fsm::FsmRuntime::Current().Actions().Register<DriveLap>("DriveLap");
        g_city = this;

        walk->Initialize(0.0);
        bareWalk.Initialize(0.0);
        container = platform::di::Container::Create();
        container->Bind<scene::UnitWalkSystem>().FromInstance(walk);
        container->Install<scene::PeopleModuleInstaller>();
        container->Install<game::resources::ResourcesModuleInstaller>();
        container->Bind<game::resources::IResourceContainerTransferService>()
            .To<game::resources::ResourceContainerTansferService>()
            .AsSingle();
        container->Bind<game::IGlobalsService>().FromInstance(
            std::static_pointer_cast<game::IGlobalsService>(std::make_shared<NoBalance>()));
        container->Build();
        people = container->Resolve<scene::IPeopleSystem>();

        platform::engine::Random random(11);
        for (int i = 0; i < kTrucks + kPersons; ++i) {
            const glm::vec3 origin(random.Range(-200.0f, 200.0f), 0, random.Range(-200.0f, 200.0f));
            std::vector<glm::vec3> loop;
            for (int k = 0; k < 12; ++k)
                loop.push_back(origin + glm::vec3(random.Range(-60.0f, 60.0f), 0, random.Range(-60.0f, 60.0f)));
            loop.push_back(loop.front());
            loops.push_back(std::move(loop));
        }
        for (int i = 0; i < kTrucks; ++i) {
            auto* object = Agent("Truck_" + std::to_string(i + 1), "Drive");
            auto* view = object->AddComponent<scene::UnitView>();
            view->_movementSpeed = 6.0f;
            view->workersPerTierLevel = {2};
            container->InjectGameObject(*object);
            auto model = container->Instantiate<scene::UnitModel>(i + 1, scene::eVehicleType::Truck);
            auto truck = container->Instantiate<scene::TruckUnitController>(model);
            truck->Initialize();
            truck->BindView(view);
            truck->InitializeUnit(0, "BENCH_TRUCK");
            // A tank far from full, so its condenser keeps adding through every measured frame.
            game::resources::WaterContainer& tank = *truck->Deposit->Water;
            tank.SetCapacity(1.0e4f);
            tank.Add(100.0f);
            tank.SetDeltaPerSecond(0.1f);
            truck->Navigation->Teleport(loops[static_cast<size_t>(i)].front(), glm::quat(1, 0, 0, 0));
            trucks.push_back(truck);
        }
        for (int i = 0; i < kPersons; ++i) {
            auto* object = Agent("Worker_" + std::to_string(i), "Walk");
            auto* view = object->AddComponent<scene::PersonView>();
            view->_movementSpeed = 2.0f;
            container->InjectGameObject(*object);
            auto person = people->Create<scene::PersonController<scene::PersonModel>, scene::PersonModel>();
            person->BindView(view);
            person->Navigation()->Teleport(loops[static_cast<size_t>(kTrucks + i)].front(), glm::quat(1, 0, 0, 0));
            persons.push_back(person);
        }
        // Their machines entered the drive state before they stood at their loops' starts.
        for (int i = 0; i < kTrucks; ++i) Relap(i + 1, true);
        for (int i = 0; i < kPersons; ++i) Relap(i, false);
        for (int i = 0; i < kTrucks + kPersons; ++i) {
            auto* w = platform::engine::GameObject::Create("Bare_" + std::to_string(i))->AddComponent<BareWalker>();
            w->speed = i < kTrucks ? 6.0f : 2.0f;
            w->loop = &loops[static_cast<size_t>(i)];
            w->transform()->SetPosition(w->loop->front());
            w->walk = std::make_unique<scene::UnitWalkController>(nullptr, w, w, i < kTrucks);
            w->walk->Initialize(bareWalk);
            w->walk->MoveWithPath(*w->loop);
            bare.push_back(w);
        }
        // Past the first laps' growth of every buffer.
        for (int f = 0; f < 600; ++f) {
            AgentsFrame();
            BareFrame();
        }
    }
    ~City()
    {
        walk->EndJob();
        bareWalk.EndJob();
        for (auto& truck : trucks) {
            truck->DisposeUnit();
            truck->Dispose();
        }
        people->Dispose();
        for (BareWalker* w : bare) w->walk.reset();
        container->Dispose();
        std::filesystem::remove_all(app->Facts().persistentDataPath);
    }
    platform::engine::GameObject* Agent(const std::string& name, const char* graph)
    {
        auto* object = platform::engine::GameObject::Create(name);
        auto* machine = object->AddComponent<platform::fsm::StateMachineComponent>();
        machine->manualUpdate = true;
        machine->SetGraph(graph);
        object->AddComponent<kernel::Fsm>();
        return object;
    }

    // Truck ids count from 1, person ids from 0; each has its own loop.
    void Relap(int id, bool truck)
    {
        if (truck) {
            if (id >= 1 && id <= static_cast<int>(trucks.size()) && trucks[static_cast<size_t>(id - 1)]->Navigation)
                trucks[static_cast<size_t>(id - 1)]->Navigation->MoveThrough(loops[static_cast<size_t>(id - 1)]);
        } else if (id >= 0 && id < static_cast<int>(persons.size())) {
            persons[static_cast<size_t>(id)]->Navigation()->MoveThrough(loops[trucks.size() + static_cast<size_t>(id)]);
        }
    }

    // The game's order: the walk job's results, then vehicles, then people.
    void AgentsFrame()
    {
        walk->EndJob();
        walk->ProcessEvents();
        for (const auto& truck : trucks) truck->Tick(kFrame);
        people->Tick(kFrame);
        walk->StartJob(kFrame);
    }
    void BareFrame()
    {
        bareWalk.EndJob();
        bareWalk.ProcessEvents();
        bareWalk.StartJob(kFrame);
    }
};

void DriveLap::OnEnter()
{
    if (g_city) g_city->Relap(id.Get(), truck.Get());
    Finish();
}

void BM_UnitsFrame(benchmark::State& state)
{
    City city;
    const float tankBefore = city.trucks.front()->Deposit->Amount();
    long long agentAllocations = 0;
    long long frames = 0;
    bench::SideBySide(
        state,
        [&] {
            const long long before = bench::Allocations();
            city.AgentsFrame();
            agentAllocations += bench::Allocations() - before;
            ++frames;
        },
        [&] { city.BareFrame(); });
    state.counters["allocs/frame"] = frames ? static_cast<double>(agentAllocations) / static_cast<double>(frames) : 0.0;
    state.counters["walking"] = city.walk->ActiveUnitCount();
    // What one tank's condenser added over the measured frames.
    state.counters["tank_gain"] = city.trucks.front()->Deposit->Amount() - tankBefore;
    if (!(city.trucks.front()->Deposit->Amount() > tankBefore)) state.SkipWithError("the trucks' tanks did not tick");
}
BENCHMARK(BM_UnitsFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
