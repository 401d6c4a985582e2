// A district's decoration cars and people: topped up to the danger table, never cut back, removed all
// at once.

#include <memory>
#include <string>
#include <vector>

#include "game/dangers/DangerPorts.h"
#include "game/districts/DistrictController.h"
#include "scene/PointsGameInstaller.h"
#include "scene/loading/DecorationPerson.h"
#include "scene/loading/DecorationService.h"
#include "scene/loading/DecorationVehicle.h"
#include "scene/people/PeopleModuleInstaller.h"
#include "scene/loading/DistrictDecorationSubController.h"
#include "scene/loading/IDecorationSettings.h"
#include "scene/vehicles/VehiclesInstallers.h"
#include "tests/scene/vehicles_Support.h"

using platform::engine::GameObject;
using scene::eVehicleType;

namespace {

// The table of the test: so many cars and people for district 3, whatever its buildings.
class CarsTable final : public game::IDangerDataProvider {
public:
    // Public so that a test can change the target between two refreshes. The container holds this
    // same object, so the new number counts from the next Refresh().
    int32_t cars = 3;
    int32_t people = 0;
    void Initialize() override {}
    void Dispose() override {}
    int32_t GetMaxFiresOnDistrict(int32_t, int32_t) override { return 0; }
    float GetTimeBetweenDisasters(int32_t, int32_t) override { return 0; }
    float GetTimeBetweenFires(int32_t, int32_t) override { return 0; }
    float GetFireAmount(int32_t, int32_t) override { return 0; }
    float GetDisasterFireMultiplier(int32_t, int32_t) override { return 0; }
    int32_t GetDecoPeople(int32_t district, int32_t) override { return district == 3 ? people : 0; }
    int32_t GetDecoCars(int32_t district, int32_t) override { return district == 3 ? cars : 0; }
};

class DecorationCars : public scenetest::VehicleGrid {
protected:
    // The fixture shares these objects with the container, which lets tests edit the looks and the
    // table after everything is wired.
    std::shared_ptr<scene::VehiclesSettings> vehicles = std::make_shared<scene::VehiclesSettings>();
    std::shared_ptr<scene::DecorationSettings> looks = std::make_shared<scene::DecorationSettings>();
    std::shared_ptr<CarsTable> table = std::make_shared<CarsTable>();
    std::shared_ptr<scene::IVehiclesSystem> system;
    std::shared_ptr<game::districts::DistrictController> district;
    std::shared_ptr<scene::DistrictDecorationSubController> decoration;

    // Builds a car and a person template around one probe graph, then binds the systems that spawn
    // copies of them. On INITIALIZED the graph compares DistrictIndex with 2 a single time and
    // ends in IndexSet or IndexUnset, neither of which has a way out. An index set too late, while
    // the variable still held -1, would therefore stay visible as IndexUnset.
    void Install(platform::di::Container& c) override
    {
        // The machine tells whether "DistrictIndex" was already 2 when "INITIALIZED" arrived.
        std::ofstream(std::filesystem::path(graphs.path()) / "DecorationProbe.json") << R"({"startState": "Start",
          "variables": [{"name": "ID", "type": "int", "value": -1}, {"name": "DistrictIndex", "type": "int", "value": -1}],
          "states": [
            {"name": "Start", "transitions": {"INITIALIZED": "Check"}},
            {"name": "Check", "actions": [{"type": "Compare", "params": {"a": {"var": "DistrictIndex"}, "b": 2,
               "equalEvent": "SET", "notEqualEvent": "UNSET"}}], "transitions": {"SET": "IndexSet", "UNSET": "IndexUnset"}},
            {"name": "IndexSet"}, {"name": "IndexUnset"}]})";
        auto* object = GameObject::Create("DecorationCarTemplate");
        object->AddComponent<platform::pathfinding::PathRequester>();
        auto* machine = object->AddComponent<platform::fsm::StateMachineComponent>();
        machine->manualUpdate = true;
        // The stream that wrote the graph was a temporary, closed at the end of its statement, so
        // the file is complete before it is asked for here.
        machine->SetGraph("DecorationProbe");
        object->AddComponent<kernel::Fsm>();
        object->AddComponent<scene::DecorationVehicleView>();
        // Switched off so that the template itself does not take part in the scene as a car.
        object->SetActive(false);
        auto* walker = GameObject::Create("DecorationPersonTemplate");
        walker->AddComponent<platform::pathfinding::PathRequester>();
        auto* walkerMachine = walker->AddComponent<platform::fsm::StateMachineComponent>();
        walkerMachine->manualUpdate = true;
        walkerMachine->SetGraph("DecorationProbe");
        walker->AddComponent<kernel::Fsm>();
        walker->AddComponent<scene::DecorationPersonView>();
        walker->SetActive(false);
        // The two templates travel by different routes: the person's through the decoration looks,
        // the car's through the vehicle settings, where it is registered under its vehicle type.
        looks->personPrefab.root = walker;
        scene::VehicleSetup setup;
        setup.type = eVehicleType::DecorationCar;
        setup.prefab.root = object;
        vehicles->_vehicles.push_back(setup);
        c.Install<scene::PointsGameInstaller>();
        c.Install<scene::VehiclesModuleInstaller>();
        c.Install<scene::PeopleModuleInstaller>();
        c.Install<scene::DecorationModuleInstaller>();
        c.Bind<scene::IDecorationPeoplePool>().To<scene::DecorationPeoplePool>().AsSingle();
        // Binding existing instances, cast to their interfaces, makes the container share the
        // fixture's objects instead of creating its own.
        c.Bind<scene::IVehiclesSettings>().FromInstance(std::static_pointer_cast<scene::IVehiclesSettings>(vehicles));
        c.Bind<scene::IVehiclesPool>().To<scene::VehiclesPool>().AsSingle();
        c.Bind<scene::IDecorationSettings>().FromInstance(std::static_pointer_cast<scene::IDecorationSettings>(looks));
        c.Bind<game::IDangerDataProvider>().FromInstance(std::static_pointer_cast<game::IDangerDataProvider>(table));
    }
    void SetUp() override
    {
        // District 3 reads the entry at index 2, so three entries are needed. The first two stay
        // without looks. All of this is filled in before the base SetUp, ahead of any resolving
        // from the container.
        looks->settingsByDistrict.resize(3);
        scene::PrefabFolderData cars;
        cars.folderPath = "Decoration/Cars";
        cars.prefabsPrefix = "car_";
        cars.prefabNames = {"01", "02"};
        looks->settingsByDistrict[2].carPrefabFolders = {cars};
        scene::PrefabFolderData walkers;
        walkers.folderPath = "Decoration/People";
        walkers.prefabsPrefix = "person_";
        // Prefix and name together make the visual's name, person_01 to person_03, which the
        // people test recognises by its beginning.
        walkers.prefabNames = {"01", "02", "03"};
        looks->settingsByDistrict[2].peoplePrefabFolders = {walkers};
        VehicleGrid::SetUp();
        system = container->Resolve<scene::IVehiclesSystem>();
        system->Initialize();
        people = container->Resolve<scene::IPeopleSystem>();
        // Cast to the concrete pool because the tests look at its PoolObject(), the holder of the
        // pooled views.
        pool = std::dynamic_pointer_cast<scene::DecorationPeoplePool>(container->Resolve<scene::IDecorationPeoplePool>());
        service = container->Resolve<scene::IDecorationService>();
        // Initialising the service is what creates the people pool, so this has to come before the
        // first Refresh() that spawns people.
        service->Initialize();
        auto record = std::make_shared<game::districts::DistrictStaticModel>();
        record->id = "DISTRICT_03";
        // Numbers count from 1 while the index in the looks counts from 0, so the tests expect a
        // districtIndex of 2.
        record->number = 3;
        district = std::make_shared<game::districts::DistrictController>(std::make_shared<game::districts::DistrictModel>(record));
        // The sub-controller gets a plain pointer to the district. The fixture declares the
        // district first and so destroys it last.
        decoration = std::make_shared<scene::DistrictDecorationSubController>(district.get());
        // The object was made by hand and not by the container, so its dependencies must be
        // injected before it is used.
        container->Inject(*decoration);
    }
    void TearDown() override
    {
        // Cars and people go first, while their systems and the pool still exist to take them
        // back. The service, which ends the pool, is disposed of after both systems. Tests that
        // have already emptied the district rely on RemoveAll() accepting that.
        decoration->RemoveAll();
        system->Dispose();
        people->Dispose();
        service->Dispose();
        VehicleGrid::TearDown();
    }
    // Counts every vehicle in the system, not just the district's. Comparing it with
    // VehicleCount() reveals a car dropped by one side and kept by the other.
    int Live() const { return static_cast<int>(system->FindAll([](const scene::VehicleController&) { return true; }).size()); }
    // A null predicate selects everyone.
    int Walking() const { return static_cast<int>(people->FindAll(nullptr).size()); }
    // The pooled person views that are out of the pool.
    int Spawned() const
    {
        // The search includes inactive objects, and a view waiting in the pool is inactive, so
        // only the active ones are added up. Without a holder, before the pool starts or after it
        // ends, the result is 0.
        int out = 0;
        if (const auto* holder = pool->PoolObject())
            for (auto* view : holder->GetComponentsInChildren<scene::DecorationPersonView>(true))
                out += view->gameObject()->activeSelf() ? 1 : 0;
        return out;
    }
    // This overload would hide the base fixture's State for vehicles; the using line below brings
    // it back, so cars and people can both be asked. A missing view, host or machine gives an
    // empty string, which makes a comparison with a state name fail instead of crashing.
    static std::string State(const scene::IPersonController& person)
    {
        auto* host = dynamic_cast<kernel::Fsm*>(person.View() ? person.View()->Fsm() : nullptr);
        return host && host->Machine() ? host->Machine()->ActiveStateName() : std::string();
    }
    using VehicleGrid::State;

    std::shared_ptr<scene::IPeopleSystem> people;
    std::shared_ptr<scene::DecorationPeoplePool> pool;
    std::shared_ptr<scene::IDecorationService> service;
};

TEST_F(DecorationCars, RefreshTopsUpToTheTableAndNeverRemoves)
{
    // Within this test the name stands for a table row and hides the fixture's Step(), so no
    // frames can be stepped by that plain name here.
    struct Step {
        int table;
        size_t expected;
    };
    // 3 added, then none; at a target of 3 the district keeps the 4 it has.
    for (const Step& step : {Step{3, 3}, Step{3, 3}, Step{4, 4}, Step{3, 4}}) {
        // Targets run 3, 3, 4, 3 and the counts 3, 3, 4, 4: the second refresh adds nothing, the
        // third adds one car, and the last finds more than it needs and leaves them.
        table->cars = step.table;
        decoration->Refresh();
        EXPECT_EQ(decoration->VehicleCount(), step.expected) << "target " << step.table;
        EXPECT_EQ(Live(), static_cast<int>(step.expected));
    }
    for (const auto& [id, car] : decoration->vehiclesInScene) {
        // The index is the district's number less one: 3 becomes 2, the value the probe graph
        // compares with.
        EXPECT_EQ(car->model().districtIndex, 2);
        EXPECT_NE(car->decorationModel, nullptr);
        EXPECT_EQ(car->model().type(), eVehicleType::DecorationCar);
        EXPECT_EQ(State(*car), "IndexSet") << "the district index is set before INITIALIZED";
        auto* view = dynamic_cast<scene::VehicleView*>(car->view());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->prefabsFolder().folderPath, "Decoration/Cars");
        EXPECT_EQ(decoration->FindVehicle(id), car);
    }
}

TEST_F(DecorationCars, RemovingTakesAnyCarOrOneByIdAndIgnoresOthers)
{
    table->cars = 3;
    decoration->Refresh();
    // The id is copied out because the removal on the next line takes its entry from the map.
    const int first = decoration->vehiclesInScene.begin()->first;
    decoration->RemoveVehicle(first);
    EXPECT_EQ(decoration->FindVehicle(first), nullptr);
    EXPECT_EQ(system->Find(first), nullptr) << "gone from the vehicles system, its view back in the pool";
    // Removing the same id again, or one that never existed, must change nothing: of 3 cars, 2 are
    // left after all three calls.
    decoration->RemoveVehicle(first);
    decoration->RemoveVehicle(999);
    EXPECT_EQ(decoration->VehicleCount(), 2u);
    decoration->RemoveAll();
    EXPECT_EQ(decoration->VehicleCount(), 0u);
    EXPECT_EQ(Live(), 0);
    decoration->RemoveVehicle();  // an empty district: nothing
    EXPECT_EQ(Live(), 0);
}

TEST_F(DecorationCars, ADistrictWithoutLooksGetsNoCarOrPersonAndSaysSo)
{
    table->people = 2;
    // The table still asks for 3 cars and 2 people, so the zeros below come from the missing looks
    // and not from a target of 0.
    looks->settingsByDistrict[2].carPrefabFolders.clear();
    looks->settingsByDistrict[2].peoplePrefabFolders.clear();
    decoration->Refresh();
    EXPECT_EQ(decoration->VehicleCount(), 0u);
    EXPECT_EQ(decoration->PersonCount(), 0u);
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(Walking(), 0);
    EXPECT_TRUE(log.Contains("#Decoration# district 3 has no car looks"));
    EXPECT_TRUE(log.Contains("#Decoration# district 3 has no people looks"));
}

TEST_F(DecorationCars, PeopleAreToppedUpFromThePoolWithTheirIndexSetBeforeTheyStart)
{
    ASSERT_NE(pool->PoolObject(), nullptr);
    EXPECT_EQ(pool->PoolObject()->name(), "Pool_DecorationPeople");
    // Passing true counts the inactive views too, which is how waiting ones are found. The test
    // never needs more than 6 people, so these 10 cover it.
    EXPECT_EQ(pool->PoolObject()->GetComponentsInChildren<scene::DecorationPersonView>(true).size(), 10u)
        << "made up front";
    struct Step {
        int table;
        size_t expected;
    };
    // The car target stays at 3 in every round, so a car count that moved would mean that topping
    // up people also adds or removes cars.
    table->cars = 3;
    // 5 added, then none; at a target of 5 the district keeps the 6 it has.
    for (const Step& step : {Step{5, 5}, Step{5, 5}, Step{6, 6}, Step{5, 6}}) {
        table->people = step.table;
        decoration->Refresh();
        // Three counts must agree after each refresh: the district's own map, the people system
        // and the active views of the pool. A person missing from one of them would be lost to
        // later removal.
        EXPECT_EQ(decoration->PersonCount(), step.expected) << "target " << step.table;
        EXPECT_EQ(Walking(), static_cast<int>(step.expected));
        EXPECT_EQ(Spawned(), static_cast<int>(step.expected));
        EXPECT_EQ(decoration->VehicleCount(), 3u);
    }
    for (const auto& [id, person] : decoration->peopleInScene) {
        EXPECT_EQ(person->model->districtIndex, 2);
        // The person's machine gives the same proof of order as the car's: a late index would have
        // left it in IndexUnset.
        EXPECT_EQ(State(*person), "IndexSet") << "the district index is set before INITIALIZED";
        auto* view = dynamic_cast<scene::DecorationPersonView*>(person->View());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->prefabsFolder().folderPath, "Decoration/People");
        ASSERT_NE(view->Visual(), nullptr) << "a random look of the folder";
        // Searching backwards from position 0 can match only at the very beginning, so a result of
        // 0 means that the name starts with "person_0".
        EXPECT_EQ(view->Visual()->name().rfind("person_0", 0), 0u) << view->Visual()->name();
        EXPECT_EQ(decoration->FindPerson(id), person);
        EXPECT_EQ(people->Find(id), person);
    }
}

TEST_F(DecorationCars, RemoveAllEmptiesBothMapsAndReturnsThePeoplesViewsToThePool)
{
    table->cars = 2;
    table->people = 2;
    decoration->Refresh();
    ASSERT_EQ(Spawned(), 2);
    // Kept so that the id can be looked up again after the removal, when its map entry is gone.
    const int first = decoration->peopleInScene.begin()->first;
    decoration->RemovePerson(999);
    EXPECT_EQ(decoration->PersonCount(), 2u) << "an id the district does not have: nothing";
    decoration->RemoveAll();
    EXPECT_EQ(decoration->VehicleCount(), 0u);
    EXPECT_EQ(decoration->PersonCount(), 0u);
    // Emptying the district's maps is not enough: cars and people must also leave the systems that
    // own them, or they would go on living without a district.
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(Walking(), 0);
    EXPECT_EQ(Spawned(), 0) << "both views back in the pool";
    EXPECT_EQ(decoration->FindPerson(first), nullptr);
    decoration->RemovePerson();  // an empty district: nothing
    // A view of another kind is not the pool's to take.
    pool->Despawn(nullptr);
    // The car target is still 2, so this refresh brings cars back as well. TearDown removes them
    // together with the one person.
    table->people = 1;
    decoration->Refresh();
    EXPECT_EQ(Spawned(), 1) << "a returned view is handed out again";
}

} // namespace

namespace {

// The game's entry binds the module's service, its own looks and the passers-by's pool, and the
// service starts and ends that pool.
class DecorationInstaller : public scenetest::SceneApp {};

TEST_F(DecorationInstaller, BindsTheServiceTheLooksAndThePeoplesPool)
{
    auto container = platform::di::Container::Create();
    // The component is added without any looks assigned, so there is no person template. The
    // checks on the log line and on Spawn() depend on that.
    auto* installer = GameObject::Create("Game")->AddComponent<scene::DecorationGameInstaller>();
    container->Install(*installer);
    container->Build();
    // Each lookup goes through the interface and is then cast to the concrete class, so it
    // succeeds only if the installer bound that class or one derived from it.
    EXPECT_TRUE(std::dynamic_pointer_cast<scene::DecorationService>(container->Resolve<scene::IDecorationService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<scene::DecorationSettings>(container->Resolve<scene::IDecorationSettings>()));
    auto pool = std::dynamic_pointer_cast<scene::DecorationPeoplePool>(container->Resolve<scene::IDecorationPeoplePool>());
    ASSERT_TRUE(pool);
    auto service = container->Resolve<scene::IDecorationService>();
    service->Initialize();
    ASSERT_NE(pool->PoolObject(), nullptr);
    EXPECT_EQ(pool->PoolObject()->name(), "Pool_DecorationPeople");
    EXPECT_TRUE(log.Contains("#Decoration# no decoration person template")) << "the installer was given no looks";
    // Without a template the pool still has its holder object but no view to hand out, so callers
    // of Spawn() have to expect null.
    EXPECT_EQ(pool->Spawn(), nullptr);
    // The pool is ended by the service and not by the container. The check on the next line
    // therefore comes before the container is disposed of, while the test still holds the pool
    // itself.
    service->Dispose();
    EXPECT_EQ(pool->PoolObject(), nullptr);
    container->Dispose();
}

} // namespace
