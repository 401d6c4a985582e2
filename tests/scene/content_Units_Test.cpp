#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"
#include "scene/loading/PrefabFolderData.h"
#include "tests/scene/scene_Support.h"

namespace {

class UnitContent : public scenetest::SceneApp {};

TEST_F(UnitContent, EveryUnitGraphBuilds)
{
    for (const char* graph : {"units/Truck", "units/Helicopter", "units/Plane"}) {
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
    for (const auto& object : scene["objects"]) {
        if (!object.contains("components")) continue;
        for (const auto& component : object["components"]) {
            if (component.value("type", "") != "UnitGameInstaller") continue;
            for (const auto& setting : component["settings"]["settingsByDistrict"]) {
                const auto& stored = setting["unitPrefabFolder"];
                scene::PrefabFolderData folder;
                folder.folderPath = stored["folderPath"].get<std::string>();
                folder.Refresh();
                EXPECT_EQ(folder.prefabsPrefix, stored["prefabsPrefix"].get<std::string>()) << folder.folderPath;
                EXPECT_EQ(folder.prefabNames, stored["prefabNames"].get<std::vector<std::string>>()) << folder.folderPath;
                ++folders;
            }
        }
    }
    EXPECT_EQ(folders, 3);
}

} // namespace
