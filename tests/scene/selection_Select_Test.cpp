/*
 * Checks which buildings a tap or a touch reports, by sending touches to the screen's centre and
 * comparing the lines a listener collects. The fixture connects a real select service to fakes for
 * camera, buildings and listener, and puts tap colliders under a camera that looks straight down.
 * Frame steps the engine and then ticks the service; some tests call Select directly and so leave
 * the touch handling out.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/buildings/BuildingSubControllers.h"
#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingView.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/select/SelectSettings.h"
#include "game/stations/FireStationController.h"
#include "platform/di/Container.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/gestures/Gestures.h"
#include "platform/gestures/InterfacePointer.h"
#include "scene/ISelectEventsListener.h"
#include "scene/selection/SelectService.h"
#include "scene_Support.h"
#include "city_Fakes.h"

namespace {

using platform::engine::GameObject;
using cityfakes::Buildings;
using cityfakes::TapBuilding;
using cityfakes::TapView;

class Listener final : public scene::ISelectEventsListener {
public:
    std::vector<std::string> lines;
    void OnBuildingSelected(game::buildings::IBuildingController& b) override { lines.push_back("building " + b.Id()); }
    void OnSpecialBuildingSelected(game::buildings::SpecialBuildingController&) override { lines.push_back("special"); }
    void OnFireStationSelected(game::stations::FireStationController& s) override { lines.push_back("station " + s.Id()); }
};

class CameraPort final : public scene::ISelectCameraService {
public:
    platform::engine::Camera* camera = nullptr;
    // Returns null until the fixture has made its camera, so SetUp fills it in before the service
    // is initialized.
    platform::engine::Camera* FindWorldCamera() const override { return camera; }
};

// A camera looking straight down at x = 0; buildings stand in a column under it, nearest first.
class Selection : public scenetest::SceneApp {
protected:
    std::shared_ptr<Buildings> buildings = std::make_shared<Buildings>();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::shared_ptr<CameraPort> cameraPort = std::make_shared<CameraPort>();
    // Bound to the container by address, so it has to live as long as the service that reads it.
    game::SelectSettings settings;
    std::shared_ptr<scene::SelectService> service;
    glm::vec2 centre{0.0f};

    void SetUp() override
    {
        SceneApp::SetUp();
        auto* cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetPosition(glm::vec3(0.0f, 50.0f, 0.0f));
        cameraObject->transform()->SetEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
        cameraPort->camera = cameraObject->AddComponent<platform::engine::Camera>();
        // Half the screen's size in pixels. The camera stands above the origin, so a ray from here
        // runs down through each collider placed at x and z of 0.
        centre = glm::vec2(cameraPort->camera->pixelWidth() / 2.0f, cameraPort->camera->pixelHeight() / 2.0f);
        // Only the bit of layer 8 is set, the default layer of the helpers below. A collider on
        // layer 0 is outside the mask.
        settings.layerMask = 1 << 8;
        auto container = platform::di::Container::Create();
        container->Bind<scene::ISelectCameraService>().FromInstance(cameraPort);
        container->Bind<game::ISelectSettings>().FromInstance(&settings);
        container->Bind<game::buildings::IBuildingsSystem>().FromInstance(buildings);
        container->Bind<scene::ISelectEventsListener>().FromInstance(listener);
        service = std::make_shared<scene::SelectService>();
        service->Inject(*container);
        service->Initialize();
    }
    void TearDown() override
    {
        // The service is disposed of while the application still exists, since the base teardown
        // destroys it.
        service->Dispose();
        SceneApp::TearDown();
    }
    // A tap collider at height y on `layer`, with its view.
    TapView* Collider(const std::string& name, float y, int layer = 8)
    {
        auto* object = GameObject::Create(name);
        object->SetLayer(layer);
        // The camera is at height 50, so a greater y is nearer to it: a collider at 10 is met
        // before one at 0.
        object->transform()->SetPosition(glm::vec3(0.0f, y, 0.0f));
        auto* box = object->AddComponent<platform::engine::BoxCollider>();
        box->SetIsTrigger(true);
        return object->AddComponent<TapView>();
    }
    std::shared_ptr<TapBuilding> Building(const std::string& id, float y, double money = 0, int layer = 8)
    {
        auto building = std::make_shared<TapBuilding>(id, Collider(id, y, layer));
        if (money > 0) building->money->AddMoney(money);
        // The service finds buildings through this list, so the controller is added as well as its
        // collider.
        buildings->all.push_back(building);
        return building;
    }
    std::shared_ptr<game::stations::FireStationController> Station(const std::string& id, float y)
    {
        auto station = std::make_shared<game::stations::FireStationController>(
            std::make_shared<game::stations::FireStationModel>(id, 1));
        station->BindView(Collider(id, y));
        buildings->all.push_back(station);
        return station;
    }
    // One frame with the service ticked the way the game ticks it.
    void Frame()
    {
        // The step comes first, so that queued touches are taken in before the service looks at
        // them.
        app->Step(1.0f / 60.0f);
        service->Tick(1.0f / 60.0f);
    }
    platform::engine::Input& input() { return app->GetInput(); }
};

TEST_F(Selection, AStationAnswersOnTouchDownOnceAndABuildingOnItsTap)
{
    auto station = Station("D01_STATION", 0.0f);
    input().QueueTouchBegin(0, centre);
    // Three frames with the finger down: the first reports the station and the other two must add
    // nothing.
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(listener->lines, std::vector<std::string>{"station D01_STATION"}) << "held: nothing more";
    input().QueueTouchEnd(0, centre);
    Frame();
    // The completed tap reports the station again, as a building.
    EXPECT_EQ(listener->lines, (std::vector<std::string>{"station D01_STATION", "building D01_STATION"}));
    // Cleared so that the next check sees the new touch alone. The station has to answer again, so
    // its single report counts per touch and not for good.
    listener->lines.clear();
    input().QueueTouchBegin(0, centre);
    Frame();
    EXPECT_EQ(listener->lines, std::vector<std::string>{"station D01_STATION"}) << "a new touch reports it again";
}

TEST_F(Selection, ABuildingTouchDownReportsNothingAndItsTapReportsIt)
{
    Building("d1_s01_b1", 0.0f);
    input().QueueTouchBegin(0, centre);
    Frame();
    EXPECT_TRUE(listener->lines.empty());
    input().QueueTouchEnd(0, centre);
    Frame();
    EXPECT_EQ(listener->lines, std::vector<std::string>{"building d1_s01_b1"});
}

TEST_F(Selection, ATapThroughSeveralBuildingsPrefersMoneyHolders)
{
    struct Case {
        const char* name;
        double nearMoney, farMoney;
        std::vector<std::string> expected;
    };
    // Money narrows the choice only when it tells the buildings apart. With 0 and 5 the far one
    // alone is reported; with 0 and 0, or 2 and 5, both are, the nearer first.
    const std::vector<Case> cases = {
        {"only the far one holds money", 0, 5, {"building far"}},
        {"neither holds money: both, nearest first", 0, 0, {"building near", "building far"}},
        {"both hold money", 2, 5, {"building near", "building far"}},
    };
    for (const Case& c : cases) {
        buildings->all.clear();
        listener->lines.clear();
        auto near = Building("near", 10.0f, c.nearMoney);
        auto far = Building("far", 0.0f, c.farMoney);
        service->Select(centre);
        EXPECT_EQ(listener->lines, c.expected) << c.name;
        // The views are destroyed and a frame is run before the next case, or its ray would also
        // meet the colliders of this one.
        for (auto& b : {near, far}) platform::engine::Destroy(dynamic_cast<TapView*>(b->view)->gameObject());
        Frame();
    }
}

TEST_F(Selection, OffMaskCollidersAndTouchesOverTheInterfaceSelectNothing)
{
    // Nearer than the station and holding 3 of money, this building would be preferred if the ray
    // could hit it. Only its layer keeps it out.
    Building("off_mask", 20.0f, 3, 0);
    Station("D01_STATION", 0.0f);
    // Every pointer now counts as being over the interface. The object is shared through
    // Current(), so the function is taken away again below, before the direct call and before
    // other tests.
    platform::gestures::InterfacePointer::Current().over = [](int) { return true; };
    input().QueueTap(centre);
    Frame();
    EXPECT_TRUE(listener->lines.empty());
    platform::gestures::InterfacePointer::Current().over = nullptr;
    // A direct call has no touch-down, so the station is reported once, as a building, without the
    // "station" line.
    service->Select(centre);
    EXPECT_EQ(listener->lines, std::vector<std::string>{"building D01_STATION"}) << "the off-mask one is never hit";
}

} // namespace
