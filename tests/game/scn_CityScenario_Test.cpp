// The city on the real boot, the built-in server and the real content: the first district's scene,
// its fog and its decoration at game entry; the second district bought through its marker; a
// prestige that re-enters the city with the first district alone.

#include "scn_Boot.h"

#include <gtest/gtest.h>

#include "game/buildings/IBuildingsSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/dangers/DangerPorts.h"
#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictView.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/squares/ISquaresSystem.h"
#include "kernel/KernelSettings.h"
#include "kernel/fsm/Fsm.h"
#include "game/prestige/IPrestigeService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/StateMachine.h"
#include "scene/TravelService.h"
#include "scene/camera/CameraService.h"
#include "scene/districts/DistrictUnlockViewPool.h"
#include "scene/loading/DecorationPerson.h"
#include "scene/loading/DecorationVehicle.h"
#include "scene/loading/DistrictDecorationSubController.h"
#include "scene/units/IUnitSystem.h"
#include "scene/units/UnitController.h"
#include "scene/vehicles/IVehicleView.h"
#include "ui/FireUISystem.h"
#include "ui/prestige/PrestigeMenuController.h"

#include <filesystem>
#include <limits>
#include <map>
#include <unistd.h>

namespace {

std::string ActiveState(kernel::IFsm* host)
{
    auto* fsm = dynamic_cast<kernel::Fsm*>(host);
    return fsm && fsm->Machine() ? fsm->Machine()->ActiveStateName() : std::string();
}

// The names of the active children of the camera limits' container.
std::vector<std::string> ActiveLimits()
{
    std::vector<std::string> out;
    auto* limits = platform::engine::GameObject::Find("CameraLimits");
    if (!limits) return out;
    for (platform::engine::Transform* child : limits->GetTransform().children())
        if (child->gameObject() && child->gameObject()->activeSelf()) out.push_back(child->gameObject()->name());
    return out;
}

int LoadedNamed(platform::engine::SceneManager& scenes, const std::string& prefix)
{
    int count = 0;
    for (const platform::engine::Scene& s : scenes.LoadedScenes()) count += s.name().rfind(prefix, 0) == 0;
    return count;
}

int LoadedCount(platform::engine::SceneManager& scenes, const std::string& name)
{
    int count = 0;
    for (const platform::engine::Scene& s : scenes.LoadedScenes()) count += s.name() == name;
    return count;
}

TEST(CityScenario, AtEntryTheFirstDistrictItsFogAndItsDecorationAreInTheCity)
{
    const auto folder = std::filesystem::temp_directory_path() / ("scn_city_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        platform::engine::LogCapture log;
        scntest::BootedGame game(folder);
        ASSERT_TRUE(game.StepUntilPlaying()) << "the game scene never started playing";
        auto c = game.GameContainer();
        auto& scenes = game.app->Scenes();
        EXPECT_EQ(LoadedCount(scenes, "District_01"), 1);
        for (const char* locked : {"District_02", "District_03", "District_04", "District_01_Locked", "District_02_Locked"})
            EXPECT_EQ(LoadedCount(scenes, locked), 0) << locked;
        EXPECT_EQ(LoadedCount(scenes, "Exterior_District_01"), 1);
        EXPECT_EQ(LoadedCount(scenes, "Exterior_District_02"), 0);
        EXPECT_EQ(ActiveLimits(), std::vector<std::string>{"Limits_01"});

        auto districts = c->Resolve<game::districts::IDistrictsSystem>();
        auto d1 = districts->FindByNumber(1);
        ASSERT_NE(d1->View(), nullptr);
        EXPECT_EQ(d1->View()->Number(), 1);
        EXPECT_NE(c->Resolve<game::buildings::IBuildingsSystem>()->Find("d1_s01_b1"), nullptr);
        EXPECT_NE(c->Resolve<game::buildings::IBuildingsSystem>()->Find("D01_STATION"), nullptr);
        EXPECT_NE(c->Resolve<game::squares::ISquaresSystem>()->Find(1, 6), nullptr);

        // The decoration follows district 1's danger table for its built buildings when the scene has
        // loaded: none yet, as every building is still turning to its first state.
        auto table = c->Resolve<game::IDangerDataProvider>();
        ASSERT_NE(d1->Decoration(), nullptr);
        EXPECT_EQ(static_cast<int32_t>(d1->Decoration()->VehicleCount()), table->GetDecoCars(1, 0));
        EXPECT_EQ(static_cast<int32_t>(d1->Decoration()->PersonCount()), table->GetDecoPeople(1, 0));
        ASSERT_GT(d1->Decoration()->VehicleCount(), 0u);
        ASSERT_GT(d1->Decoration()->PersonCount(), 0u);
        for (int n = 2; n <= 4; ++n) {
            EXPECT_EQ(districts->FindByNumber(n)->Decoration()->VehicleCount(), 0u) << n;
            EXPECT_EQ(districts->FindByNumber(n)->Decoration()->PersonCount(), 0u) << n;
        }

        // ... and drives and walks: the cars' and people's positions change over the frames.
        std::map<int, glm::vec3> cars, people;
        for (const auto& [id, car] : d1->Decoration()->vehiclesInScene) cars[id] = car->view()->Position();
        for (int i = 0; i < 600; ++i) {
            game.app->Step(1.0f / 60.0f);
            // The first frames put each passer-by down on its roads: its walk is measured from there.
            if (i == 5)
                for (const auto& [id, person] : d1->Decoration()->peopleInScene) people[id] = person->View()->Position();
        }
        int carsMoved = 0, peopleMoved = 0;
        for (const auto& [id, car] : d1->Decoration()->vehiclesInScene)
            carsMoved += glm::distance(cars[id], car->view()->Position()) > 0.5f;
        for (const auto& [id, person] : d1->Decoration()->peopleInScene)
            peopleMoved += glm::distance(people[id], person->View()->Position()) > 0.5f;
        EXPECT_GT(carsMoved, 0);
        EXPECT_GT(peopleMoved, 0);
        // The special buildings' machines know their building.
        for (const char* id : {"d1_special_1", "d1_special_2"}) {
            auto* special = platform::engine::GameObject::Find(id);
            ASSERT_NE(special, nullptr) << id;
            auto* host = special->GetComponent<kernel::Fsm>();
            ASSERT_TRUE(host && host->Machine()) << id;
            ASSERT_NE(host->Machine()->FindString("BuildingId"), nullptr) << id;
            EXPECT_EQ(host->Machine()->FindString("BuildingId")->value, id);
        }
        // ... and every walk and drive of the decoration finds its road.
        for (const auto& line : log.Texts()) {
            EXPECT_EQ(line.find("has no variable named"), std::string::npos) << line;
            EXPECT_EQ(line.find("Unable to find path"), std::string::npos) << line;
            EXPECT_EQ(line.find("Failed to find path"), std::string::npos) << line;
        }
    }
    std::filesystem::remove_all(folder);
}

// Buying district 2 through its marker runs the district cinematic: the price is paid, the scene loads
// and binds, the fog and the camera limits move on, the camera holds the new station until the
// cinematic lets it go, and the district's first truck drives. A prestige then re-enters the city,
// which holds district 1 alone again.
TEST(CityScenario, TheSecondDistrictIsBoughtThroughItsMarkerAndAPrestigeLeavesTheFirstAlone)
{
    const auto folder = std::filesystem::temp_directory_path() / ("scn_city_buy_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        platform::engine::LogCapture log;
        scntest::BootedGame game(folder);
        // Nobody touches a headless game: the inactivity watch would restart it into the login.
        platform::engine::Scene boot = game.app->Scenes().GetSceneByName("Boot");
        auto bootContainer = boot.IsValid() ? platform::di::Contexts::Current().SceneContainer(boot) : nullptr;
        ASSERT_TRUE(bootContainer);
        bootContainer->Resolve<kernel::KernelSettings>()->maxInactivityDuration = std::numeric_limits<float>::infinity();
        ASSERT_TRUE(game.StepUntilPlaying()) << "the game scene never started playing";
        auto c = game.GameContainer();
        auto& scenes = game.app->Scenes();
        auto step = [&](int frames) {
            for (int i = 0; i < frames; ++i) game.app->Step(1.0f / 60.0f);
        };
        step(60);
        auto districts = c->Resolve<game::districts::IDistrictsSystem>();
        auto generators = c->Resolve<game::generators::IGeneratorsSystem>();
        auto money = c->Resolve<game::currencies::ICurrenciesService>()->Money();
        auto camera = std::dynamic_pointer_cast<scene::CameraService>(c->Resolve<scene::ICameraService>());
        ASSERT_TRUE(camera);
        kernel::IFsm* cinematic = c->Resolve<game::GameSystem>()->DistrictCinematicFlow();
        ASSERT_NE(cinematic, nullptr);

        // ---- district 2 through the marker's button ----
        money->AddAmount(1e9, "TEST", "TEST", "");
        auto d2 = districts->FindByNumber(2);
        ASSERT_TRUE(d2);
        ASSERT_FALSE(d2->IsUnlocked());
        const double price = d2->model->GetUnlockCost();
        auto* marker =
            dynamic_cast<scene::DistrictUnlockView*>(c->Resolve<game::districts::IDistrictsUnlockViewService>()->View());
        ASSERT_NE(marker, nullptr);
        ASSERT_EQ(marker->District(), d2.get());
        // The district's first truck is bought beforehand, as a player would buy it from the station.
        auto truckLevel = generators->Find("D02_TRUCK_01");
        ASSERT_TRUE(truckLevel);
        if (truckLevel->Level() < 1) truckLevel->LevelUpMultiple(1 - truckLevel->Level());
        ASSERT_EQ(truckLevel->Level(), 1);
        ASSERT_FALSE(c->Resolve<scene::IUnitSystem>()->FindById("D02_TRUCK_01")) << "no unit before the district loads";
        double before = money->GetAmount();
        ASSERT_NE(marker->UnlockButton(), nullptr);
        marker->UnlockButton()->onClick.Invoke();
        bool heldOnStation = false;
        double paid = 0;
        for (int i = 0; i < 60 * 30; ++i) {
            step(1);
            if (d2->IsUnlocked() && paid == 0) paid = before - money->GetAmount();
            if (ActiveState(cinematic) == "Hold") {
                auto* locked = camera->ElementLockedOn();
                heldOnStation = heldOnStation || (locked && locked->name() == "D02_STATION");
            }
            if (heldOnStation && ActiveState(cinematic) == "Idle") break;
        }
        ASSERT_TRUE(d2->IsUnlocked());
        // The frame that pays may also pay a game minute's income.
        EXPECT_NEAR(paid, price, price * 0.01) << "the price is paid";
        EXPECT_EQ(LoadedCount(scenes, "District_02"), 1);
        ASSERT_NE(d2->View(), nullptr);
        EXPECT_EQ(d2->View()->Number(), 2);
        EXPECT_NE(c->Resolve<game::buildings::IBuildingsSystem>()->Find("D02_STATION"), nullptr);
        EXPECT_EQ(LoadedCount(scenes, "Exterior_District_02"), 1);
        EXPECT_EQ(LoadedCount(scenes, "Exterior_District_01"), 0);
        EXPECT_EQ(ActiveLimits(), std::vector<std::string>{"Limits_02"});
        EXPECT_TRUE(heldOnStation) << "the camera holds the new station while the cinematic plays";
        EXPECT_EQ(ActiveState(cinematic), "Idle");
        EXPECT_EQ(camera->ElementLockedOn(), nullptr) << "UnlockCamera lets it go";
        EXPECT_EQ(truckLevel->Level(), 1);
        auto truck = c->Resolve<scene::IUnitSystem>()->FindById("D02_TRUCK_01");
        ASSERT_TRUE(truck) << "the new district's truck is in the city";
        EXPECT_NE(ActiveState(truck->Fsm()), "Start") << "its machine has heard INITIALIZED";
        EXPECT_NE(ActiveState(truck->Fsm()), "");

        // ---- a prestige ----
        money->AddAmount(5e10, "TEST", "TEST", "");
        log.Clear();
        auto travel = c->Resolve<scene::TravelService>();
        c->Resolve<ui::FireUISystem>()->prestigeMenuController->OnPrestigeButtonClick();
        EXPECT_EQ(c->Resolve<game::IPrestigeService>()->Level(), 1);
        EXPECT_TRUE(travel->IsTraveling());
        for (int i = 0; i < 60 * 30 && travel->IsTraveling(); ++i) step(1);
        ASSERT_FALSE(travel->IsTraveling()) << "the journey ends";
        step(60);
        EXPECT_TRUE(c->Resolve<game::GameSystem>()->IsPlaying());
        EXPECT_EQ(LoadedCount(scenes, "District_01"), 1);
        EXPECT_EQ(LoadedCount(scenes, "District_02"), 0);
        EXPECT_EQ(LoadedNamed(scenes, "Exterior_District_"), 1);
        EXPECT_EQ(LoadedCount(scenes, "Exterior_District_01"), 1);
        EXPECT_EQ(ActiveLimits(), std::vector<std::string>{"Limits_01"});
        auto firstTruck = c->Resolve<game::generators::IGeneratorsSystem>()->Find("D01_TRUCK_01");
        ASSERT_TRUE(firstTruck);
        EXPECT_EQ(firstTruck->Level(), 1);
        // The reset, the save and the journey, in that order: the exit graph ran before the enter graph.
        size_t saved = 0, cleaned = 0, loaded = 0, order = 0;
        const auto texts = log.Texts();
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].find("#Save# Saved save data to local file") != std::string::npos && !saved) saved = i + 1;
            if (texts[i].find("CleanGame completed") != std::string::npos && !cleaned) cleaned = i + 1;
            if (texts[i].find("LoadDistricts completed") != std::string::npos && !loaded) loaded = i + 1;
        }
        order = saved && cleaned && loaded && saved < cleaned && cleaned < loaded;
        EXPECT_TRUE(order) << "saved at " << saved << ", cleaned at " << cleaned << ", loaded at " << loaded;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
