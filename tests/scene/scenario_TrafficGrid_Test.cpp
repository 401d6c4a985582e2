// The real game against the built-in server with the real content: the crossroad fixture loaded next to
// the game scene, and twenty test walkers crossing it.

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/GameReport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "scene/traffic/TrafficAreaController.h"
#include "scene/traffic/TrafficUnitController.h"
#include "tests/game/scn_Boot.h"
#include "tests/scene/scene_Support.h"
#include "tests/scene/walk_Support.h"

using namespace scene;
using scene::traffic::TrafficAreaController;
using scenetest::TestWalker;

namespace {

// A walker that asks the road controller for its path and walks what it gets.
class RoadWalker : public TestWalker, public traffic::Secondary::ITrafficPathEventsListener {
public:
    traffic::TrafficUnitController road;
    std::vector<glm::vec3> path;
    int notFound = 0;
    double startedAt = -1;
    double duration = 0;
    double completedAt = -1;
    UnitWalkSystem* system = nullptr;

    void OnPathFound(const std::vector<glm::vec3>& points) override
    {
        path = points;
        walk->MoveWithPath(points);
        startedAt = system->GetCurrentTime();
        duration = 0;
        for (const auto& s : walk->Model().Segments)
            if (s.inUse == 1) duration += s.MaxTimeToReachEnd;
    }
    void OnPathNotFound(const glm::vec3&) override { ++notFound; }
};

RoadWalker* MakeWalker(const std::string& name, bool curves, float speed, UnitWalkSystem& system)
{
    auto* object = platform::engine::GameObject::Create(name);
    auto* seeker = object->AddComponent<platform::pathfinding::PathRequester>();
    auto* w = object->AddComponent<RoadWalker>();
    w->seeker = seeker;
    w->speed = speed;
    w->system = &system;
    w->walk = std::make_unique<UnitWalkController>(seeker, w, w, curves);
    w->walk->autoWalkOnPathCalculated = false;
    w->walk->Initialize(system);
    w->road.BindView(w);
    w->onCompleted = [w] { w->completedAt = w->system->GetCurrentTime(); };
    return w;
}

float DistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

// On a lane (within the roads width of its centre line) or inside a crossroad's square.
bool OnTheRoads(const TrafficAreaController& area, const glm::vec3& p)
{
    const float w = area.settings.roadsWidth;
    for (const auto* c : area.crossroads) {
        const glm::vec3 centre = c->transform()->position();
        if (std::abs(p.x - centre.x) <= w + 1e-3f && std::abs(p.z - centre.z) <= w + 1e-3f) return true;
        for (const auto& connection : c->outConnections)
            if (connection.lane.originOutNode &&
                DistanceToSegment(p, connection.lane.originOutNode->position, connection.lane.targetInNode->position) <= w)
                return true;
    }
    return false;
}

TEST(TrafficGridScenario, TwentyWalkersCrossTheGridInTheRealGame)
{
    scenetest::TempFolder folder;
    scntest::BootedGame game(folder.path());
    ASSERT_TRUE(game.StepUntilPlaying());
    auto container = game.GameContainer();
    auto walkSystem = container->Resolve<UnitWalkSystem>();
    auto gameSystem = container->Resolve<game::GameSystem>();
    platform::engine::LogCapture log;

    game.app->Scenes().LoadScene("TrafficGrid3x3", platform::engine::LoadSceneMode::Additive);
    game.app->Step(1.0f / 60);
    auto* cars = platform::engine::GameObject::Find("CarTraffic")->GetComponent<TrafficAreaController>();
    auto* people = platform::engine::GameObject::Find("PeopleTraffic")->GetComponent<TrafficAreaController>();
    auto* pathfinding = platform::pathfinding::PathfindingSystem::Active();
    ASSERT_NE(pathfinding, nullptr);
    EXPECT_EQ(pathfinding->gameObject()->name(), "Pathfinding");
    // The bound district's car and people roads come first; the grid's two areas join after them.
    EXPECT_EQ(pathfinding->GraphCount(), 4);
    EXPECT_EQ(cars->GraphIndex, 2);
    EXPECT_EQ(people->GraphIndex, 3);

    // Ten cars from the bottom row to the top row, ten people across the other way, beside the
    // district's decoration cars.
    const int decoration = walkSystem->ActiveUnitCount();
    std::vector<RoadWalker*> walkers;
    std::vector<TrafficAreaController*> areaOf;
    std::vector<glm::vec3> targets;
    for (int i = 0; i < 20; ++i) {
        const bool car = i < 10;
        RoadWalker* w = MakeWalker("Walker" + std::to_string(i), car, car ? 3.0f + 0.2f * i : 1.2f + 0.05f * i, *walkSystem);
        const float lane = static_cast<float>(i % 3) * 8.0f;
        w->transform()->SetPosition(car ? glm::vec3(lane + 1, 0, -1) : glm::vec3(-1, 0, lane));
        const glm::vec3 target = car ? glm::vec3(16 - lane, 0, 17) : glm::vec3(17, 0, 16 - lane);
        w->road.FindPath(car ? *cars : *people, target, w);
        walkers.push_back(w);
        areaOf.push_back(car ? cars : people);
        targets.push_back(target);
    }
    game.app->Step(1.0f / 60);  // the searches run in this frame's asynchronous phase
    for (auto* w : walkers) {
        ASSERT_FALSE(w->path.empty()) << w->name();
        EXPECT_EQ(w->notFound, 0);
    }
    EXPECT_NE(game::GameReport(container).Line().find(fmt::format("| walking {} |", decoration + 20)), std::string::npos);

    // The walk clock stands while the game is paused.
    gameSystem->Pause();
    const double stood = walkSystem->GetCurrentTime();
    for (int i = 0; i < 10; ++i) game.app->Step(1.0f / 60);
    EXPECT_EQ(walkSystem->GetCurrentTime(), stood);
    gameSystem->Resume();

    bool offRoad = false;
    for (int f = 0; f < 60 * 120; ++f) {
        game.app->Step(1.0f / 60);
        for (int i = 0; i < 10; ++i)
            if (walkers[i]->completed == 0 && !OnTheRoads(*cars, walkers[i]->Position())) offRoad = true;
        if (std::all_of(walkers.begin(), walkers.end(), [](RoadWalker* w) { return w->completed > 0; })) break;
    }
    EXPECT_FALSE(offRoad);
    for (size_t i = 0; i < walkers.size(); ++i) {
        RoadWalker* w = walkers[i];
        SCOPED_TRACE(w->name());
        EXPECT_EQ(w->completed, 1);
        // It ends at the node nearest its target, one frame at most after its segments' summed times.
        const auto* nearest = pathfinding->NearestNode(targets[i], areaOf[i]->Mask());
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(w->path.back(), nearest->position.ToWorld());
        EXPECT_LT(glm::distance(w->Position(), w->path.back()), 1e-3f);
        EXPECT_GT(w->completedAt, w->startedAt + w->duration - 1e-6);
        EXPECT_LE(w->completedAt, w->startedAt + w->duration + 1.0 / 60 + 1e-6);
        EXPECT_TRUE(w->errors.empty());
    }
    // Only decoration cars may still be on their way.
    {
        const std::string line = game::GameReport(container).Line();
        const size_t at = line.find("| walking ");
        ASSERT_NE(at, std::string::npos);
        EXPECT_LE(std::stoi(line.substr(at + 10)), decoration) << line;
    }

    // A request on no graph fails with its text, once.
    walkers[0]->walk->autoWalkOnPathCalculated = true;
    walkers[0]->seeker->StartPath({0, 0, 0}, {16, 0, 16}, {}, 0u);
    game.app->Step(1.0f / 60);
    EXPECT_EQ(walkers[0]->errors, std::vector<std::string>{"Graph mask allows no graph"});

    for (auto* w : walkers) w->walk->Dispose();
}

} // namespace
