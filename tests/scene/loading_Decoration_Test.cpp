// A district's decoration cars: topped up to the danger table, never cut back, removed all at once.

#include <memory>
#include <string>
#include <vector>

#include "game/dangers/DangerPorts.h"
#include "game/districts/DistrictController.h"
#include "scene/PointsGameInstaller.h"
#include "scene/loading/DecorationVehicle.h"
#include "scene/loading/DistrictDecorationSubController.h"
#include "scene/loading/IDecorationSettings.h"
#include "scene/vehicles/VehiclesInstallers.h"
#include "tests/scene/vehicles_Support.h"

using platform::engine::GameObject;
using scene::eVehicleType;

namespace {

// The table of the test: so many cars for district 3, whatever its buildings.
class CarsTable final : public game::IDangerDataProvider {
public:
    int32_t cars = 3;
    void Initialize() override {}
    void Dispose() override {}
    int32_t GetMaxFiresOnDistrict(int32_t, int32_t) override { return 0; }
    float GetTimeBetweenDisasters(int32_t, int32_t) override { return 0; }
    float GetTimeBetweenFires(int32_t, int32_t) override { return 0; }
    float GetFireAmount(int32_t, int32_t) override { return 0; }
    float GetDisasterFireMultiplier(int32_t, int32_t) override { return 0; }
    int32_t GetDecoPeople(int32_t, int32_t) override { return 5; }
    int32_t GetDecoCars(int32_t district, int32_t) override { return district == 3 ? cars : 0; }
};

class DecorationCars : public scenetest::VehicleGrid {
protected:
    std::shared_ptr<scene::VehiclesSettings> vehicles = std::make_shared<scene::VehiclesSettings>();
    std::shared_ptr<scene::DecorationSettings> looks = std::make_shared<scene::DecorationSettings>();
    std::shared_ptr<CarsTable> table = std::make_shared<CarsTable>();
    std::shared_ptr<scene::IVehiclesSystem> system;
    std::shared_ptr<game::districts::DistrictController> district;
    std::shared_ptr<scene::DistrictDecorationSubController> decoration;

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
        machine->SetGraph("DecorationProbe");
        object->AddComponent<kernel::Fsm>();
        object->AddComponent<scene::DecorationVehicleView>();
        object->SetActive(false);
        scene::VehicleSetup setup;
        setup.type = eVehicleType::DecorationCar;
        setup.prefab.root = object;
        vehicles->_vehicles.push_back(setup);
        c.Install<scene::PointsGameInstaller>();
        c.Install<scene::VehiclesModuleInstaller>();
        c.Bind<scene::IVehiclesSettings>().FromInstance(std::static_pointer_cast<scene::IVehiclesSettings>(vehicles));
        c.Bind<scene::IVehiclesPool>().To<scene::VehiclesPool>().AsSingle();
        c.Bind<scene::IDecorationSettings>().FromInstance(std::static_pointer_cast<scene::IDecorationSettings>(looks));
        c.Bind<game::IDangerDataProvider>().FromInstance(std::static_pointer_cast<game::IDangerDataProvider>(table));
    }
    void SetUp() override
    {
        looks->settingsByDistrict.resize(3);
        scene::PrefabFolderData cars;
        cars.folderPath = "Decoration/Cars";
        cars.prefabsPrefix = "car_";
        cars.prefabNames = {"01", "02"};
        looks->settingsByDistrict[2].carPrefabFolders = {cars};
        VehicleGrid::SetUp();
        system = container->Resolve<scene::IVehiclesSystem>();
        system->Initialize();
        auto record = std::make_shared<game::districts::DistrictStaticModel>();
        record->id = "DISTRICT_03";
        record->number = 3;
        district = std::make_shared<game::districts::DistrictController>(std::make_shared<game::districts::DistrictModel>(record));
        decoration = std::make_shared<scene::DistrictDecorationSubController>(district.get());
        container->Inject(*decoration);
    }
    void TearDown() override
    {
        decoration->RemoveAll();
        system->Dispose();
        VehicleGrid::TearDown();
    }
    int Live() const { return static_cast<int>(system->FindAll([](const scene::VehicleController&) { return true; }).size()); }
};

TEST_F(DecorationCars, RefreshTopsUpToTheTableAndNeverRemoves)
{
    struct Step {
        int table;
        size_t expected;
    };
    // 3 added, then none; at a target of 3 the district keeps the 4 it has.
    for (const Step& step : {Step{3, 3}, Step{3, 3}, Step{4, 4}, Step{3, 4}}) {
        table->cars = step.table;
        decoration->Refresh();
        EXPECT_EQ(decoration->VehicleCount(), step.expected) << "target " << step.table;
        EXPECT_EQ(Live(), static_cast<int>(step.expected));
    }
    for (const auto& [id, car] : decoration->vehiclesInScene) {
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
    const int first = decoration->vehiclesInScene.begin()->first;
    decoration->RemoveVehicle(first);
    EXPECT_EQ(decoration->FindVehicle(first), nullptr);
    EXPECT_EQ(system->Find(first), nullptr) << "gone from the vehicles system, its view back in the pool";
    decoration->RemoveVehicle(first);
    decoration->RemoveVehicle(999);
    EXPECT_EQ(decoration->VehicleCount(), 2u);
    decoration->RemoveAll();
    EXPECT_EQ(decoration->VehicleCount(), 0u);
    EXPECT_EQ(Live(), 0);
    decoration->RemoveVehicle();  // an empty district: nothing
    EXPECT_EQ(Live(), 0);
}

TEST_F(DecorationCars, ADistrictWithoutCarLooksGetsNoCarAndSaysSo)
{
    looks->settingsByDistrict[2].carPrefabFolders.clear();
    decoration->Refresh();
    EXPECT_EQ(decoration->VehicleCount(), 0u);
    EXPECT_EQ(Live(), 0);
    EXPECT_TRUE(log.Contains("#Decoration# district 3 has no car looks"));
}

} // namespace
