// The district scenes of the game's content: what the game and the unit roads expect of each.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "scene/buildings/BuildingView.h"
#include "scene/districts/DistrictView.h"
#include "scene/points/PointView.h"
#include "scene/points/ePointType.h"
#include "scene/squares/SquareView.h"
#include "scene/traffic/Crossroad.h"
#include "scene/vehicles/VehicleNavigationSubController.h"
#include "tests/scene/vehicles_Support.h"

namespace {

constexpr int kDistricts = 4;

// Numbers are padded to two digits, so 1 gives "District_01". The scene's root object carries the
// same name, which is why the tests also look it up with this.
std::string SceneName(int n) { return fmt::format("District_{:02}", n); }

// The danger table's top row of a district: the most buildings its table counts.
int TopRowBuildings(int n)
{
    // The json is const, so operator[] cannot create a missing key: the file must hold a table for
    // the district asked for.
    std::ifstream in(std::string(FIRE_CONTENT_DIR) + "/gamedata/gamedata.json");
    const nlohmann::json data = nlohmann::json::parse(in);
    const auto& rows = data["gameData"]["dangers"][fmt::format("DANGERS_D{:02}", n)]["buildingsCount"];
    // The last row stands for the highest count, which relies on the rows being in rising order.
    // An empty table gives 0, a minimum that any scene meets.
    return rows.empty() ? 0 : rows.back().get<int>();
}

std::vector<scene::PointView*> DirectPoints(platform::engine::GameObject& owner, scene::ePointType type)
{
    // Looks one level down only. A Work point placed under a Vehicle point is therefore not
    // counted among the building's own points.
    std::vector<scene::PointView*> out;
    for (platform::engine::Transform* child : owner.transform()->children())
        for (auto* p : child->gameObject()->GetComponents<scene::PointView>())
            if (p->PointType() == static_cast<int32_t>(type)) out.push_back(p);
    return out;
}

class DistrictSceneContent : public scenetest::VehicleGrid {
protected:
    void SetUp() override
    {
        VehicleGrid::SetUp();
        // The grid's probe graphs sit in a folder of their own: the special buildings' graph joins them.
        const std::filesystem::path graph = std::filesystem::path(graphs.path()) / "game" / "SpecialBuilding.json";
        // The subfolder must exist before the copy. copy_file without options fails if the target
        // is already there, so each test needs a graphs folder without this file.
        std::filesystem::create_directories(graph.parent_path());
        std::filesystem::copy_file(std::filesystem::path(FIRE_CONTENT_DIR) / "fsm" / "game" / "SpecialBuilding.json", graph);
    }
    void LoadDistrict(int n)
    {
        // Additive loading leaves the earlier districts in place. By the last round all four are
        // loaded together, which is why lookups begin with the scene's own root name.
        app->Scenes().LoadScene(SceneName(n), platform::engine::LoadSceneMode::Additive);
        Step(2);
    }
    bool DriveTo(scene::VehicleController& truck, const glm::vec3& to)
    {
        // Restarting puts the machine back at its start; otherwise the Completed state of the
        // previous drive would end the wait at once.
        dynamic_cast<kernel::Fsm*>(truck.Fsm())->Machine()->Stop();
        dynamic_cast<kernel::Fsm*>(truck.Fsm())->Machine()->Start();
        truck.Navigation->MoveTo(to);
        for (int i = 0; i < 6000 && State(truck) == "Idle"; ++i) Step();
        // Both conditions are needed: a machine can complete with the truck short of the target,
        // and a truck can stand there while its machine has not completed.
        return State(truck) == "Completed" && glm::distance(truck.view()->Position(), to) < 0.01f;
    }
};

TEST_F(DistrictSceneContent, EveryDistrictSceneHoldsWhatTheGameReadsOfIt)
{
    // Lives outside the loop so that names are compared across all four districts. A name used in
    // districts 1 and 3 fails when district 3 is checked.
    std::set<std::string> ids;
    for (int n = 1; n <= kDistricts; ++n) {
        SCOPED_TRACE(SceneName(n));
        // Clearing first limits the two log checks to the lines this district's loading writes.
        log.Clear();
        LoadDistrict(n);
        EXPECT_FALSE(log.Contains(platform::engine::LogLevel::Error, "")) << "no error line: " << fmt::format("{}", log.Texts(platform::engine::LogLevel::Error));
        EXPECT_FALSE(log.Contains(platform::engine::LogLevel::Warning, "")) << "no warning line";
        auto* root = platform::engine::GameObject::Find(SceneName(n));
        ASSERT_NE(root, nullptr);
        auto* district = root->GetComponent<scene::DistrictView>();
        ASSERT_NE(district, nullptr);
        EXPECT_EQ(district->Number(), n);

        std::set<int> squares;
        for (auto* square : root->GetComponentsInChildren<scene::SquareView>()) {
            // A set drops repeated numbers, so the size counts distinct squares and not views.
            squares.insert(square->Number());
            EXPECT_EQ(square->gameObject()->name(), fmt::format("d{}_s{:02}", n, square->Number()));
            EXPECT_EQ(DirectPoints(*square->gameObject(), scene::ePointType::WorldUI).size(), 1u);
            EXPECT_EQ(DirectPoints(*square->gameObject(), scene::ePointType::CameraPoint).size(), 1u);
        }
        // Squares 1 to 6 at least, numbered without a gap.
        EXPECT_GE(squares.size(), 6u);
        // The set is sorted and holds distinct numbers, so a smallest of 1 and a largest equal to
        // the size leave no room for a gap. Numbers 1, 2, 4 would give a largest of 4 against a
        // size of 3.
        EXPECT_EQ(squares.empty() ? 0 : *squares.rbegin(), static_cast<int>(squares.size()));
        EXPECT_EQ(squares.empty() ? 0 : *squares.begin(), 1);

        int stations = 0, specials = 0, buildings = 0;
        for (auto* view : root->GetComponentsInChildren<scene::BuildingView>()) {
            platform::engine::GameObject& go = *view->gameObject();
            EXPECT_TRUE(ids.insert(go.name()).second) << go.name() << " is not unique in the city";
            // Stations leave the loop early: they are not counted as buildings, and their points
            // are not checked here because those come with the tier visuals examined after the
            // district loop.
            if (dynamic_cast<scene::FireStationView*>(view)) {
                ++stations;
                EXPECT_EQ(go.name(), fmt::format("D{:02}_STATION", n));
                continue;
            }
            // There is no continue in this branch. A special building is also counted as a
            // building and must pass the same point checks as the rest.
            if (dynamic_cast<scene::SpecialBuildingView*>(view)) {
                ++specials;
                EXPECT_EQ(view->squareTier, 1) << go.name() << " is built with the first tier of its square";
                EXPECT_EQ(DirectPoints(go, scene::ePointType::CameraPoint).size(), 3u) << go.name();
            }
            ++buildings;
            EXPECT_EQ(DirectPoints(go, scene::ePointType::WorldUI).size(), 1u) << go.name();
            const auto vehicles = DirectPoints(go, scene::ePointType::Vehicle);
            EXPECT_FALSE(vehicles.empty()) << go.name();
            for (auto* point : vehicles) {
                // Work points are searched among the direct children of each Vehicle point, so
                // every parking place needs its own. One at the building's root does not help.
                int works = 0;
                for (platform::engine::Transform* child : point->transform()->children())
                    if (auto* w = child->gameObject()->GetComponent<scene::PointView>())
                        works += w->PointType() == static_cast<int32_t>(scene::ePointType::Work);
                EXPECT_GE(works, 1) << go.name() << " has a Vehicle point without Work points";
            }
        }
        EXPECT_EQ(stations, 1);
        EXPECT_GE(specials, 1);
        // Ties the scene to the danger table: a table that counts up to 12 buildings needs at
        // least 12 in the scene, stations excluded.
        EXPECT_GE(buildings, TopRowBuildings(n));

        for (const char* kind : {"CARS", "PEOPLE"}) {
            auto* area = platform::engine::GameObject::Find(fmt::format("{}/D{:02}_{}", SceneName(n), n, kind));
            // The pointer is used on the next line, so a missing area ends the whole test instead
            // of only recording a failure.
            ASSERT_NE(area, nullptr) << kind;
            for (auto* crossroad : area->GetComponentsInChildren<scene::traffic::Crossroad>()) {
                // Links are checked in both directions, since each crossroad keeps separate lists
                // of outgoing and incoming connections.
                EXPECT_TRUE(crossroad->FindInvalidConnections(crossroad->outConnections).empty()) << crossroad->id;
                EXPECT_TRUE(crossroad->FindInvalidConnections(crossroad->inConnections).empty()) << crossroad->id;
            }
        }
    }
    // The station visuals are templates shared by the districts, so one check after the loop is
    // enough. The three Vehicle points required here are the three starting places the driving
    // test expects.
    for (const char* visual : {"Stations/station_01", "Stations/station_02", "Stations/station_03"}) {
        auto* tier = platform::engine::Resources::Current().LoadTemplate(visual);
        ASSERT_NE(tier, nullptr) << visual;
        EXPECT_EQ(DirectPoints(*tier, scene::ePointType::Vehicle).size(), 3u) << visual;
        EXPECT_EQ(DirectPoints(*tier, scene::ePointType::WorldUI).size(), 1u) << visual;
        EXPECT_EQ(DirectPoints(*tier, scene::ePointType::Helicopter).size(), 1u) << visual;
    }
    for (int n = 1; n <= kDistricts; ++n) {
        // The names are only looked up, not loaded. District 2 needs "District_02_Locked" and
        // "Exterior_District_02".
        for (const std::string& name : {fmt::format("District_{:02}_Locked", n), fmt::format("Exterior_District_{:02}", n)})
            EXPECT_TRUE(app->Scenes().SceneExists(name)) << name;
    }
}

// A truck from each station parking point reaches every building's Vehicle point by the car roads.
TEST_F(DistrictSceneContent, ACarPathLeadsFromTheStationToEveryBuilding)
{
    // Counts on across the districts, so trucks get the numbers 1 to 12: three starts in each of
    // four districts.
    int trucks = 0;
    for (int n = 1; n <= kDistricts; ++n) {
        SCOPED_TRACE(SceneName(n));
        LoadDistrict(n);
        // Roads are switched with the district. Otherwise the traffic would still hold the
        // previous district's area while the targets lie in the new one.
        traffic->cars = platform::engine::GameObject::Find(fmt::format("{}/D{:02}_CARS", SceneName(n), n))
                            ->GetComponent<scene::traffic::TrafficAreaController>();
        ASSERT_NE(traffic->cars, nullptr);
        auto* root = platform::engine::GameObject::Find(SceneName(n));
        // The parking places come with the station's tier visual, as the station view loads it.
        auto* station = platform::engine::GameObject::Find(fmt::format("{}/D{:02}_STATION", SceneName(n), n));
        ASSERT_NE(station, nullptr);
        auto* tier = platform::engine::Resources::Current().LoadTemplate("Stations/station_01");
        ASSERT_NE(tier, nullptr);
        // Parenting the copy to the station is what lets the search below reach its parking points
        // through the station's view and sort them as home.
        platform::engine::Instantiate(*tier, station->transform());
        std::vector<glm::vec3> home;
        std::vector<glm::vec3> targets;
        for (auto* view : root->GetComponentsInChildren<scene::BuildingView>()) {
            // Inside this loop the name means a flag and hides the station object declared above.
            // The flag decides whether a view's Vehicle points are starting places or targets.
            const bool station = dynamic_cast<scene::FireStationView*>(view) != nullptr;
            for (auto* point : view->gameObject()->GetComponentsInChildren<scene::PointView>()) {
                if (point->PointType() != static_cast<int32_t>(scene::ePointType::Vehicle)) continue;
                (station ? home : targets).push_back(point->Position());
            }
        }
        ASSERT_EQ(home.size(), 3u);
        ASSERT_GE(targets.size(), 60u);
        int drives = 0;
        for (const glm::vec3& start : home) {
            scene::VehicleController* truck = MakeVehicle(++trucks, 0, start);
            truck->view()->SetSpeed(60.0f);
            // With 60 targets the first truck drives to all 60, and each of the other two takes
            // indexes 0, 2, 4 up to 58, which is 30. This keeps the number of simulated drives
            // down.
            for (size_t i = 0; i < targets.size(); ++i) {
                // Every parking point of the first; one of each building's for the others.
                if (start != home.front() && i % 2) continue;
                ++drives;
                EXPECT_TRUE(DriveTo(*truck, targets[i])) << "to (" << targets[i].x << ", " << targets[i].z << ")";
                // Driving back tests the road in the other direction and also returns the truck to
                // its start, so the next drive sets out from there.
                EXPECT_TRUE(DriveTo(*truck, start)) << "back from (" << targets[i].x << ", " << targets[i].z << ")";
            }
        }
        EXPECT_EQ(drives, static_cast<int>(targets.size() + targets.size() / 2 * 2));
    }
}

// The special buildings' graph: its own building id, and the state it follows through the view's
// transition and animation events.
TEST_F(DistrictSceneContent, TheSpecialBuildingsGraphFollowsItsBuildingsTransitions)
{
    // The name is the path of the file that SetUp copied, relative to the graphs folder and
    // without its extension.
    auto machine = platform::fsm::FsmRuntime::Current().Build("game/SpecialBuilding",
                                                             platform::engine::GameObject::Create("Special"));
    ASSERT_TRUE(machine);
    ASSERT_NE(machine->FindString("BuildingId"), nullptr) << "a variable of the machine, which the view sets";
    machine->Start();
    EXPECT_EQ(machine->ActiveStateName(), "Idle");
    // The rows are one sequence, each starting where the previous one ended, so their order
    // matters. Animation events change the active state but keep the building state: after
    // ANIMATION_STARTED it is still ON_FIRE. Row five moves from Rebuilding to Locking without an
    // animation between them, and the last row leaves Animating straight for Burning, so a
    // transition need not wait for ANIMATION_FINISHED.
    struct Change {
        const char* event;
        const char* state;
        const char* buildingState;
    } changes[] = {
        {"TRANSITION_ON_FIRE", "Burning", "ON_FIRE"},  {"ANIMATION_STARTED", "Animating", "ON_FIRE"},
        {"ANIMATION_FINISHED", "Idle", "ON_FIRE"},     {"TRANSITION_UNLOCKED", "Rebuilding", "UNLOCKED"},
        {"TRANSITION_LOCKED", "Locking", "LOCKED"},    {"ANIMATION_STARTED", "Animating", "LOCKED"},
        {"TRANSITION_ON_FIRE", "Burning", "ON_FIRE"},
    };
    for (const Change& c : changes) {
        machine->SendEvent(c.event);
        EXPECT_EQ(machine->ActiveStateName(), c.state) << c.event;
        EXPECT_EQ(machine->FindString("State")->value, c.buildingState) << c.event;
    }
}

} // namespace
