/*
 * Tests the vehicles system from creation to removal, together with the pooled views it hands out.
 * The fixture registers a truck and a helicopter template while the container is being set up,
 * then resolves and initializes the system. Tests create vehicles by type, remove them by id and
 * look at what happens to ids, tick counts and views. Because a removed view returns to its pool,
 * several tests check what a later vehicle inherits from an earlier one. A probe vehicle changes
 * the system's list from inside a tick.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/MathUtil.h"
#include "scene/PointsGameInstaller.h"
#include "scene/vehicles/VehicleTypeName.h"
#include "scene/vehicles/VehiclesInstallers.h"
#include "tests/scene/vehicles_Support.h"

using platform::engine::GameObject;
using scene::eVehicleType;

namespace {

// Views made from a template with a walker's requester, a probe machine and a vehicle view; a
// truck and a helicopter template, no plane.
class Vehicles : public scenetest::VehicleGrid {
protected:
    // Filled by Install and shared with the container, so the pool sees the templates registered
    // there.
    std::shared_ptr<scene::VehiclesSettings> settings = std::make_shared<scene::VehiclesSettings>();
    std::shared_ptr<scene::IVehiclesSystem> system;

    GameObject* Template(const std::string& name)
    {
        auto* object = GameObject::Create(name);
        object->AddComponent<platform::pathfinding::PathRequester>();
        auto* machine = object->AddComponent<platform::fsm::StateMachineComponent>();
        machine->manualUpdate = true;
        machine->SetGraph("Probe");
        object->AddComponent<kernel::Fsm>();
        object->AddComponent<scene::VehicleView>();
        // The template stays inactive so that it serves as a source for views and does not act as
        // a vehicle in the scene.
        object->SetActive(false);
        return object;
    }
    // Runs from inside the base SetUp, before the container is built. Plane gets no setup here,
    // and one test depends on that gap.
    void Install(platform::di::Container& c) override
    {
        for (auto [type, name] : {std::pair{eVehicleType::Truck, "TruckTemplate"},
                                  std::pair{eVehicleType::Helicopter, "HelicopterTemplate"}}) {
            scene::VehicleSetup setup;
            setup.type = type;
            setup.prefab.root = Template(name);
            settings->_vehicles.push_back(setup);
        }
        c.Install<scene::PointsGameInstaller>();
        c.Install<scene::VehiclesModuleInstaller>();
        c.Bind<scene::IVehiclesSettings>().FromInstance(std::static_pointer_cast<scene::IVehiclesSettings>(settings));
        c.Bind<scene::IVehiclesPool>().To<scene::VehiclesPool>().AsSingle();
    }
    void SetUp() override
    {
        VehicleGrid::SetUp();
        // The system can be resolved only after the base has built the container.
        system = container->Resolve<scene::IVehiclesSystem>();
        system->Initialize();
    }
    void TearDown() override
    {
        // The system is disposed first, while the container and the scene it works with still
        // exist.
        system->Dispose();
        VehicleGrid::TearDown();
    }
    // Returns null when the vehicle's view is of another kind.
    scene::VehicleView* ViewOf(const std::shared_ptr<scene::VehicleController>& vehicle)
    {
        return dynamic_cast<scene::VehicleView*>(vehicle->view());
    }
    static scene::PrefabFolderData Folder(const std::string& path, const std::string& prefix,
                                          std::vector<std::string> names)
    {
        scene::PrefabFolderData folder;
        folder.folderPath = path;
        folder.prefabsPrefix = prefix;
        folder.prefabNames = std::move(names);
        return folder;
    }
};

// Counts its ticks; a test may give it one thing to do during its next tick.
class TickProbe : public scene::VehicleController {
public:
    using scene::VehicleController::VehicleController;
    int ticks = 0;
    std::function<void()> duringTick;

protected:
    void TickInternal(float) override
    {
        // The count goes up before the action runs, so a vehicle that removes itself still counts
        // that tick.
        ++ticks;
        // The exchange empties the member before the call, so the action runs once. The closure
        // then lives in a local, which keeps it intact whatever the action does to this vehicle.
        if (auto act = std::exchange(duringTick, nullptr)) act();
    }
};

// The list changes while the system is walking through it. Removing the next vehicle must leave
// that one at 0 ticks without skipping the third, and a vehicle made during the first pass must be
// ticked in that pass too, giving it 2.
TEST_F(Vehicles, ATickMayMakeAndRemoveVehiclesAndThePassSeesTheListAsItStandsNow)
{
    enum class Act { RemoveNext, RemoveSelf, MakeOne };
    // The ticks of the three vehicles (and of the one made) after two ticks of the system, the
    // first vehicle acting during its first tick.
    struct Case {
        const char* name;
        Act act;
        std::vector<int> ticks;
    } cases[] = {
        {"removes the next", Act::RemoveNext, {2, 0, 2}},
        {"removes itself", Act::RemoveSelf, {1, 2, 2}},
        {"makes one, ticked in the same pass", Act::MakeOne, {2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<TickProbe>> v;
        for (int i = 0; i < 3; ++i) v.push_back(system->Create<TickProbe>(eVehicleType::Truck));
        ASSERT_TRUE(v[0] && v[1] && v[2]) << c.name;
        std::shared_ptr<TickProbe> made;
        switch (c.act) {
        // The actions capture v and made by reference, which works because both live until the end
        // of this loop round, past the two ticks.
        case Act::RemoveNext: v[0]->duringTick = [&] { system->Remove(v[1]->model().id()); }; break;
        case Act::RemoveSelf: v[0]->duringTick = [&] { system->Remove(v[0]->model().id()); }; break;
        case Act::MakeOne: v[0]->duringTick = [&] { made = system->Create<TickProbe>(eVehicleType::Truck); }; break;
        }
        system->Tick(0.1f);
        system->Tick(0.1f);
        std::vector<int> ticks;
        for (const auto& p : v) ticks.push_back(p->ticks);
        if (made) ticks.push_back(made->ticks);
        EXPECT_EQ(ticks, c.ticks) << c.name;
        // The number of vehicles left is 4 for MakeOne, where nobody leaves. In the other two
        // cases it is 3 - 1 = 2.
        const int expected = static_cast<int>(c.ticks.size()) - (c.act == Act::MakeOne ? 0 : 1);
        // An empty predicate selects the whole list.
        EXPECT_EQ(static_cast<int>(system->FindAll({}).size()), expected) << c.name;
        // The system is shared by the cases, so it is emptied for the next one. One vehicle may
        // already be gone, and a second Remove just returns false.
        for (const auto& p : v) system->Remove(p->model().id());
        if (made) system->Remove(made->model().id());
    }
}

// Three vehicles take ids 1, 2 and 3. After 2 is removed the next one gets 4, not the free number,
// and the list reads 1, 3, 4 in order of creation.
TEST_F(Vehicles, IdsCountUpAndAreNeverReused)
{
    auto first = system->Create<scene::VehicleController>(eVehicleType::Truck);
    auto second = system->Create<scene::VehicleController>(eVehicleType::Truck);
    auto third = system->Create<scene::VehicleController>(eVehicleType::Helicopter);
    ASSERT_TRUE(first && second && third);
    EXPECT_TRUE(system->Remove(second->model().id()));
    // Removing the same id twice reports that nothing was found the second time.
    EXPECT_FALSE(system->Remove(second->model().id()));
    auto fourth = system->Create<scene::VehicleController>(eVehicleType::Truck);
    ASSERT_TRUE(fourth);
    std::vector<int> ids;
    for (auto& v : system->FindAll({})) ids.push_back(v->model().id());
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(system->Find(3), third);
    EXPECT_EQ(system->Find(2), nullptr);
    EXPECT_EQ(system->FindFirst([](const scene::VehicleController& v) { return v.model().type() == eVehicleType::Helicopter; }),
              third);
    EXPECT_EQ(ViewOf(third)->gameObject()->name(), "Helicopter_3");
    // The machine knows the vehicle and its district.
    EXPECT_EQ(third->Fsm()->GetInt("ID"), 3);
    EXPECT_EQ(third->Fsm()->GetInt("DistrictIndex"), 0);
}

// The view outlives its vehicle. Removal switches it off and puts it under the Pool_Truck object,
// and the next truck gets the same view, switched on and renamed from Truck_1 to Truck_2.
TEST_F(Vehicles, ARemovedViewWaitsInactiveInItsPoolAndIsHandedOutNext)
{
    auto truck = system->Create<scene::VehicleController>(eVehicleType::Truck);
    scene::VehicleView* view = ViewOf(truck);
    system->Remove(truck->model().id());
    EXPECT_FALSE(view->gameObject()->activeSelf());
    ASSERT_NE(view->transform()->parent(), nullptr);
    EXPECT_EQ(view->transform()->parent()->gameObject()->name(), "Pool_Truck");
    auto next = system->Create<scene::VehicleController>(eVehicleType::Truck);
    EXPECT_EQ(ViewOf(next), view);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->gameObject()->name(), "Truck_2");
}

// Create returns null for a type without a pool, so callers have to check the result. The failed
// attempt uses up id 1, and the truck made afterwards gets 2.
TEST_F(Vehicles, ATypeWithoutATemplateHasNoPoolAndGetsNoVehicle)
{
    auto plane = system->Create<scene::VehicleController>(eVehicleType::Plane);
    EXPECT_EQ(plane, nullptr);
    EXPECT_TRUE(log.Contains("[Debug] No pool for vehicle type Plane"));
    // The id was taken all the same.
    auto truck = system->Create<scene::VehicleController>(eVehicleType::Truck);
    EXPECT_EQ(truck->model().id(), 2);
    EXPECT_EQ(GameObject::Find("Pool_Plane"), nullptr);
}

// With four names the valid indexes are 0 to 3. Index -1 is logged and shows the first visual, 4
// is logged and shows the fourth, and 2 is used as it is without a message.
TEST_F(Vehicles, VisualsByIndexAreClampedAndAnEmptyListLoadsNothing)
{
    auto truck = system->Create<scene::VehicleController>(eVehicleType::Truck);
    scene::VehicleView* view = ViewOf(truck);
    view->SetVisualsFolder(Folder("Units/Truck", "Truck_", {"01", "02", "03", "04"}));
    struct Case {
        int index;
        const char* shown;
        bool logged;
    } cases[] = {{-1, "Truck_01", true}, {2, "Truck_03", false}, {4, "Truck_04", true}};
    for (const Case& c : cases) {
        // Cleared for each case, since index 2 must leave no message and a message must belong to
        // its own index.
        log.Clear();
        view->LoadVisual(c.index);
        ASSERT_NE(view->Visual(), nullptr) << c.index;
        EXPECT_EQ(view->Visual()->name(), c.shown) << c.index;
        EXPECT_EQ(log.Contains("[Debug] Error loading visual. Index out of range:" + std::to_string(c.index)), c.logged)
            << c.index;
    }
    // The visual's animator follows IsMoving.
    view->SetIsMoving(true);
    ASSERT_NE(view->VisualAnimator(), nullptr);
    EXPECT_TRUE(view->VisualAnimator()->GetBool("IsMoving"));

    // An empty folder must also take away the visual loaded before, so Visual becomes null and an
    // error is logged.
    view->SetVisualsFolder(Folder("Units/Truck", "Truck_", {}));
    log.Clear();
    view->LoadVisual(0);
    view->LoadRandomVisual();
    EXPECT_EQ(view->Visual(), nullptr);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "lists no visuals"));
}

// The first vehicle is a helicopter although it loads a truck visual. It takes id 1 and goes back
// to the pool, five trucks take 2 to 6, and the second helicopter gets 7. Its view must show none
// of the earlier visual.
TEST_F(Vehicles, AReusedViewShowsOnlyItsNewFoldersVisualAndItsPointsAreNamedAfterIt)
{
    auto truck = system->Create<scene::VehicleController>(eVehicleType::Helicopter);
    ViewOf(truck)->SetVisualsFolder(Folder("Units/Truck", "Truck_", {"03"}));
    ViewOf(truck)->LoadVisual(0);
    system->Remove(truck->model().id());

    for (int i = 0; i < 5; ++i) system->Create<scene::VehicleController>(eVehicleType::Truck);
    auto helicopter = system->Create<scene::VehicleController>(eVehicleType::Helicopter);
    ASSERT_EQ(helicopter->model().id(), 7);
    scene::VehicleView* view = ViewOf(helicopter);
    EXPECT_EQ(view->Id(), "Helicopter_7");
    view->SetVisualsFolder(Folder("Units/Truck", "Truck_", {"01"}));
    view->LoadVisual(0);
    // A frame is run before the children are counted.
    Step();
    int visuals = 0;
    for (platform::engine::Transform* child : view->transform()->children())
        if (child->gameObject()->name().rfind("Truck_", 0) == 0) ++visuals;
    EXPECT_EQ(visuals, 1);
    EXPECT_EQ(view->Visual()->name(), "Truck_01");
    ASSERT_EQ(view->Points().size(), 2u);
    // The points are refreshed after the view has its new id, so their ids must begin with
    // Helicopter_7_ and not with the first vehicle's id.
    helicopter->Points->RefreshPoints(view);
    ASSERT_EQ(helicopter->Points->Count(), 2);
    for (scene::IPointController* point : helicopter->Points->FindAll([](scene::IPointController*) { return true; }))
        EXPECT_EQ(point->Id().rfind("Helicopter_7_", 0), 0u) << point->Id();
}

// A direction of length 0.5 must leave the rotation exactly as it was. One of length 1 turns the
// view to face along it.
TEST_F(Vehicles, OnlyDirectionsOfUnitLengthTurnTheVehicle)
{
    auto truck = system->Create<scene::VehicleController>(eVehicleType::Truck);
    scene::VehicleView* view = ViewOf(truck);
    const glm::quat start = view->Rotation();
    view->OnNavigationSegmentCompleted({0.5f, 0, 0});
    EXPECT_EQ(view->Rotation(), start);
    view->OnNavigationSegmentCompleted({1, 0, 0});
    EXPECT_LT(platform::engine::MathUtil::Angle(view->Rotation(), platform::engine::MathUtil::LookRotation({1, 0, 0})),
              0.01f);
}

} // namespace
