#include "devtools/RegisterTypes.h"

#include "devtools/editor/GameEditor.h"
#include "devtools/editor/GameEditorSettings.h"
#include "devtools/editor/PlayerInfoGameEditorMenu.h"
#include "devtools/editor/TestTools.h"
#include "devtools/samples/TemplateUtilities.h"
#include "devtools/samples/citybuilding/CityBuildingMenu.h"
#include "devtools/samples/fsmdemo/ExampleScript.h"
#include "devtools/samples/fsmdemo/FSMDemoController.h"
#include "devtools/samples/fsmdemo/FsmDemoActions.h"
#include "devtools/samples/fsmdemo/Rotate.h"
#include "devtools/samples/gacha/ExampleGachaMenu.h"
#include "devtools/samples/inventory/InventoryMenu.h"
#include "devtools/samples/template/MainMenu.h"
#include "devtools/samples/template/TemplateGame.h"
#include "devtools/samples/traffic/TrafficDemo.h"
#include "devtools/samples/walk/WalkDemoController.h"
#include "devtools/samples/walk/WalkTestInstaller.h"
#include "devtools/samples/walk/WalkTestUnit.h"
#include "devtools/samples/walk/WalkTestUnitController.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/FsmRuntime.h"
#include "kernel/SettingsAsset.h"
#include "platform/engine/TypeRegistry.h"

namespace devtools {
namespace {
template <class T>
void Action(platform::fsm::ActionRegistry& actions, const char* name)
{
    if (!actions.Contains(name)) actions.Register<T>(name);
}

void RegisterSamples(platform::engine::TypeRegistry& registry)
{
    using namespace samples;
    registry.RegisterComponent<WalkDemoController>("WalkDemoController");
    registry.RegisterComponent<WalkTestUnitController>("WalkTestUnitController");
    registry.RegisterComponent<WalkTestUnit>("WalkTestUnit");
    registry.RegisterComponent<WalkTestInstaller>("WalkTestInstaller");
    registry.RegisterComponent<TestInstaller>("TestInstaller");
    registry.RegisterComponent<TrafficTest>("TrafficTest");
    registry.RegisterComponent<ExampleTrafficUnit>("ExampleTrafficUnit").Method<&ExampleTrafficUnit::DoPath>("DoPath");
    registry.RegisterComponent<FSMDemoController>("FSMDemoController");
    registry.RegisterComponent<Rotate>("Rotate");
    registry.RegisterComponent<ExampleScriptInstaller>("ExampleScriptInstaller");
    registry.RegisterComponent<ExampleGameplaySystem>("ExampleGameplaySystem");
    registry.RegisterComponent<TaskStartExmapleGameplay>("TaskStartExmapleGameplay");
    registry.RegisterComponent<ExampleUISystem>("ExampleUISystem");
    registry.RegisterComponent<ExampleMainMenu>("ExampleMainMenu");
    registry.RegisterComponent<MainMenu>("MainMenu").Method<&MainMenu::OnVideoAdsButtonClick>("OnVideoAdsButtonClick");
    registry.RegisterComponent<LevelMenu>("LevelMenu");
    registry.RegisterComponent<LevelCellView>("LevelCellView").Method<&LevelCellView::OnCellViewClick>("OnCellViewClick");
    // The game's settings screen holds the plain name.
    registry.RegisterComponent<SettingsMenu>("TemplateSettingsMenu");
    registry.RegisterComponent<GameTemplateMenu>("GameTemplateMenu");
    registry.RegisterComponent<CityBuildingMenu>("CityBuildingMenu")
        .Method<&CityBuildingMenu::OnCreateButtonClick>("OnCreateButtonClick")
        .Method<&CityBuildingMenu::OnCreateInstantlyButtonClick>("OnCreateInstantlyButtonClick")
        .Method<&CityBuildingMenu::OnBuildButtonClick>("OnBuildButtonClick")
        .Method<&CityBuildingMenu::OnBuildInstantlyButtonClick>("OnBuildInstantlyButtonClick")
        .Method<&CityBuildingMenu::OnCancelButtonClick>("OnCancelButtonClick")
        .Method<&CityBuildingMenu::OnFinishBuildInstantlyButtonClick>("OnFinishBuildInstantlyButtonClick")
        .Method<&CityBuildingMenu::OnCollectResourcesButtonClick>("OnCollectResourcesButtonClick")
        .Method<&CityBuildingMenu::OnBoostProductionButtonClick>("OnBoostProductionButtonClick");
    registry.RegisterComponent<BuildingCellView>("BuildingCellView").Method<&BuildingCellView::OnCellViewClick>("OnCellViewClick");
    registry.RegisterComponent<InventoryMenu>("InventoryMenu").Method<&InventoryMenu::Initialize>("Initialize");
    registry.RegisterComponent<InventoryWidget>("InventoryWidget");
    registry.RegisterComponent<InventorySlotWidget>("InventorySlotWidget");
    registry.RegisterComponent<InventoryItemWidget>("InventoryItemWidget");
    registry.RegisterComponent<ItemInfoWidget>("ItemInfoWidget");
    registry.RegisterComponent<RemoveItemSlotWidget>("RemoveItemSlotWidget");
    registry.RegisterComponent<ExampleGachaMenu>("ExampleGachaMenu");
    registry.RegisterComponent<IconGachaView>("IconGachaView");
    registry.RegisterComponent<CharacterGachaView>("CharacterGachaView");

    auto& actions = platform::fsm::FsmRuntime::Current().Actions();
    Action<AnimateHorizontal>(actions, "AnimateHorizontal");
    Action<AnimateVertical>(actions, "AnimateVertical");
    Action<GoToChild>(actions, "GoToChild");
    Action<Reset>(actions, "Reset");
    Action<ReturnToParent>(actions, "ReturnToParent");
    Action<SetRandomMaterialColor>(actions, "SetRandomMaterialColor");
}
} // namespace

void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    registry.RegisterComponent<GameEditor>("GameEditor");
    registry.RegisterComponent<GameEditorRegister>("GameEditorRegister");
    registry.RegisterComponent<DIGameEditorInstaller>("DIGameEditorInstaller");
    kernel::RegisterSettingsAsset<GameEditorSettings>(registry, "GameEditorSettings");
    registry.RegisterComponent<TestNotificationGenerator>("TestNotificationGenerator");
    registry.RegisterComponent<TaskTestAdNetworkIntegration>("TaskTestAdNetworkIntegration")
        .Method<&TaskTestAdNetworkIntegration::PerformIntegrationTest>("PerformIntegrationTest");
    registry.RegisterComponent<AtlasBundleTester>("AtlasBundleTester");
    registry.RegisterComponent<preuba>("preuba");
    // Scenes wire these to their own buttons.
    registry.RegisterComponent<samples::SnapshotCamera>("SnapshotCamera")
        .Method<&samples::SnapshotCamera::TakeSnapshot>("TakeSnapshot");
    registry.RegisterComponent<samples::CopyToClipboard>("CopyToClipboard").Method<&samples::CopyToClipboard::Copy>("Copy");
    registry.RegisterComponent<samples::UINotificationController>("UINotificationController");
    registry.RegisterComponent<samples::DiAchievementSystemInstallerExampe>("DiAchievementSystemInstallerExampe");
    RegisterSamples(registry);
}
}
