/*
 * Checks that the unit and crew graphs build into running components without error lines, and that
 * the visuals folders stored in the game scene are up to date. The folder test reads the scene's
 * JSON directly instead of loading the scene, recomputes each folder from its path and compares
 * the result with what is stored.
 */
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"
#include "scene/loading/PrefabFolderData.h"
#include "tests/scene/scene_Support.h"

namespace {

class UnitContent : public scenetest::SceneApp {};

TEST_F(UnitContent, EveryUnitAndCrewGraphBuilds)
{
    for (const char* graph : {"units/Truck", "units/Helicopter", "units/Plane", "workers/Flameward"}) {
        log.Clear();
        auto* object = platform::engine::GameObject::Create(graph);
        auto* machine = object->AddComponent<platform::fsm::StateMachineComponent>();
        machine->manualUpdate = true;
        EXPECT_TRUE(machine->SetGraph(graph)) << graph;
        Step();
        EXPECT_NE(machine->Machine(), nullptr) << graph;
        EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u) << graph;
    }
}

TEST_F(UnitContent, EveryVisualsFolderOfTheGameSceneEqualsItsRecompute)
{
    std::ifstream file(std::string(FIRE_CONTENT_DIR) + "/scenes/Ravi - Vezo.json");
    const nlohmann::json scene = nlohmann::json::parse(file);
    int folders = 0;
    auto check = [&folders](const nlohmann::json& stored) {
        // The local json variable named scene does not get in the way: a name before :: is looked
        // up only among namespaces, types and templates.
        scene::PrefabFolderData folder;
        // Only the path is taken from the file. Prefix and names come from Refresh(), so a stored
        // list that lacks a prefab, or has the names in another order, fails the comparison.
        folder.folderPath = stored["folderPath"].get<std::string>();
        folder.Refresh();
        EXPECT_EQ(folder.prefabsPrefix, stored["prefabsPrefix"].get<std::string>()) << folder.folderPath;
        EXPECT_EQ(folder.prefabNames, stored["prefabNames"].get<std::vector<std::string>>()) << folder.folderPath;
        ++folders;
    };
    for (const auto& object : scene["objects"]) {
        if (!object.contains("components")) continue;
        for (const auto& component : object["components"]) {
            // The default lets a component without a type pass through both conditions instead of
            // throwing.
            const std::string type = component.value("type", "");
            if (type == "UnitGameInstaller")
                for (const auto& setting : component["settings"]["settingsByDistrict"]) check(setting["unitPrefabFolder"]);
            if (type == "WorkersGameInstaller")
                for (const auto& stored : component["settings"]["prefabFolders"]) check(stored);
        }
    }
    // The exact count keeps the test from passing on nothing: if the installers' type names
    // changed, no folder would be compared.
    EXPECT_EQ(folders, 4);
}

} // namespace
