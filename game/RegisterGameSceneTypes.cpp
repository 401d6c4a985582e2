/*
 * Gives the engine's type registry a name for the game scene's root, installers, settings and
 * start-up tasks, so that they can be found by that name, and adds the save model and the away
 * settings to the default JSON registry.
 */
#include "game/RegisterGameSceneTypes.h"

#include "game/FireGameInstaller.h"
#include "game/FireGameSettings.h"
#include "game/FireGeneralSettingsInstaller.h"
#include "game/FireProjectInstaller.h"
#include "game/GameSystem.h"
#include "game/TaskCleanGame.h"
#include "game/TaskInitializeGame.h"
#include "game/TaskLoadDistricts.h"
#include "game/TaskLoadGame.h"
#include "game/TaskLoadPersistentData.h"
#include "game/TaskRefreshDistrictUnlockView.h"
#include "game/TaskSendEventoToFsm.h"
#include "game/TaskSimulateOffline.h"
#include "game/TaskSpawnUnits.h"
#include "game/TaskTryStartTutorial.h"
#include "game/TaskPauseGame.h"
#include "game/TaskResumeGame.h"
#include "game/away/AwaySettings.h"
#include "game/save/GamePersistentModel.h"
#include "game/select/SelectGameInstaller.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/json/Registry.h"

namespace game {

void RegisterGameSceneTypes(platform::engine::TypeRegistry& registry)
{
    // The string is the name a component is registered under, and it is separate from the class
    // name: renaming a class does not disturb data that uses the name, as long as the string stays
    // the same.
    registry.RegisterComponent<GameSystem>("GameSystem");
    registry.RegisterComponent<FireProjectInstaller>("FireProjectInstaller");
    registry.RegisterComponent<FireGameInstaller>("FireGameInstaller");
    registry.RegisterComponent<FireGeneralSettingsInstaller>("FireGeneralSettingsInstaller");
    registry.RegisterComponent<FireGameSettings>("FireGameSettings");
    registry.RegisterComponent<SelectGameInstaller>("SelectGameInstaller");
    registry.RegisterComponent<TaskLoadGame>("TaskLoadGame");
    registry.RegisterComponent<TaskInitializeGame>("TaskInitializeGame");
    registry.RegisterComponent<TaskLoadPersistentData>("TaskLoadPersistentData");
    registry.RegisterComponent<TaskLoadDistricts>("TaskLoadDistricts");
    registry.RegisterComponent<TaskSpawnUnits>("TaskSpawnUnits");
    registry.RegisterComponent<TaskSimulateOffline>("TaskSimulateOffline");
    registry.RegisterComponent<TaskRefreshDistrictUnlockView>("TaskRefreshDistrictUnlockView");
    registry.RegisterComponent<TaskTryStartTutorial>("TaskTryStartTutorial");
    registry.RegisterComponent<TaskSendEventoToFsm>("TaskSendEventoToFsm");
    registry.RegisterComponent<TaskResumeGame>("TaskResumeGame");
    registry.RegisterComponent<TaskPauseGame>("TaskPauseGame");
    registry.RegisterComponent<TaskCleanGame>("TaskCleanGame");

    auto& json = platform::json::Registry::Default();
    // The JSON registry is shared between calls, while the component registry is passed in. A
    // second call with a new TypeRegistry registers the components again but finds
    // GamePersistentModel and skips both entries. One name stands for the pair, so keep them in
    // the same block.
    if (!json.FindByName("GamePersistentModel")) {
        json.Register<GamePersistentModel, kernel::GamePersistentModelBase>("GamePersistentModel");
        json.Register<AwaySettings, AwayService::Settings>("AwaySettings");
    }
}

} // namespace game
