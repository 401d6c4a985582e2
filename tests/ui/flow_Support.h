#pragma once

// A menu stack with the game's interface root over it, a few game menus with their controllers, and a
// container holding them, so that state machines built from inline graphs run the interface flow's
// actions as the game's flow does.

#include "kernel/RestartManager.h"
#include "kernel/tasks/TaskManager.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/FsmState.h"
#include "platform/fsm/StateMachine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/ui/framework_Support.h"
#include "tests/ui/game_Support.h"
#include "ui/FireStationMenu.h"
#include "ui/FireStationMenuController.h"
#include "ui/FireUISystem.h"
#include "ui/SettingsMenu.h"
#include "ui/SettingsMenuController.h"
#include "ui/ShopMenu.h"
#include "ui/ShopMenuController.h"
#include "ui/flow/RegisterFlowActions.h"
#include "ui/framework/FilteredInputModule.h"
#include "ui/framework/UISystem.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/MessagePopupController.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace flowtest {

class FlowFixture : public frameworktest::FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        ui::RegisterFlowActions(platform::fsm::FsmRuntime::Current().Actions());
        auto* root = platform::engine::GameObject::Create("UI");
        stack = root->AddComponent<ui::UISystem>();
        auto* moduleObject = platform::engine::GameObject::Create("EventSystem");
        module = std::shared_ptr<ui::FilteredInputModule>(moduleObject->AddComponent<ui::FilteredInputModule>(),
                                                          [](ui::FilteredInputModule*) {});
        stack->InjectDependencies(module);
        uiSystem->stack = stack;
        uiSystem->uiFlow = &uiFlow;

        auto* restartObject = platform::engine::GameObject::Create("Restart");
        restart = restartObject->AddComponent<kernel::RestartManager>();
        restartTasks = platform::engine::GameObject::Create("RestartTasks")->AddComponent<kernel::TaskManager>();
        restart->restartTasks = restartTasks;

        settings = NewGameMenu<ui::SettingsMenu>("SettingsMenu");
        shop = NewGameMenu<ui::ShopMenu>("ShopMenu");
        station = NewGameMenu<ui::FireStationMenu>("FireStationMenu");
        message = NewGameMenu<ui::MessagePopup>("MessagePopup");
        settingsController = ControllerOf<ui::SettingsMenuController>(settings);
        shopController = ControllerOf<ui::ShopMenuController>(shop);
        stationController = ControllerOf<ui::FireStationMenuController>(station);
        messageController = ControllerOf<ui::MessagePopupController>(message);

        container->Bind<ui::FireUISystem>().FromInstance(uiSystem);
        container->Bind<kernel::RestartManager>().FromInstance(restart);
        container->Bind<ui::SettingsMenuController>().FromInstance(settingsController);
        container->Bind<ui::ShopMenuController>().FromInstance(shopController);
        container->Bind<ui::FireStationMenuController>().FromInstance(stationController);
        container->Bind<ui::MessagePopupController>().FromInstance(messageController);
    }

    // A machine of the graph, its actions injected from the container, started; none when the graph
    // does not parse (the reason is logged).
    std::unique_ptr<platform::fsm::StateMachine> Flow(const std::string& json)
    {
        if (!container->IsBuilt() && !container->Build()) return nullptr;
        auto& runtime = platform::fsm::FsmRuntime::Current();
        auto graph = runtime.ParseGraph(nlohmann::json::parse(json), "flow");
        if (!graph) return nullptr;
        auto machine = runtime.Build(graph, nullptr);
        if (!machine) return nullptr;
        for (const auto& state : machine->States())
            for (const auto& action : state->Actions()) action->Inject(*container);
        machine->Start();
        return machine;
    }

    template <class M>
    M* NewGameMenu(const std::string& name, bool showHeader = false)
    {
        auto* object = platform::engine::GameObject::Create(name);
        object->AddComponent<platform::ui::Canvas>();
        object->AddComponent<platform::ui::CanvasGroup>();
        auto* menu = object->AddComponent<M>();
        menu->_showHeader = showHeader;
        menu->InjectDependencies(uiSystem, nullptr);
        object->SetActive(false);
        return menu;
    }
    template <class C, class M>
    std::shared_ptr<C> ControllerOf(M* menu)
    {
        auto controller = std::make_shared<C>();
        controller->menu = platform::engine::Handle<M>::From(menu);
        controller->uiSystem = uiSystem;
        controller->Initialize();
        return controller;
    }

    gameuitest::RecordingFlow uiFlow;
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<ui::FireUISystem> uiSystem = std::make_shared<ui::FireUISystem>();
    ui::UISystem* stack = nullptr;
    std::shared_ptr<ui::FilteredInputModule> module;
    kernel::RestartManager* restart = nullptr;
    kernel::TaskManager* restartTasks = nullptr;

    ui::SettingsMenu* settings = nullptr;
    ui::ShopMenu* shop = nullptr;
    ui::FireStationMenu* station = nullptr;
    ui::MessagePopup* message = nullptr;
    std::shared_ptr<ui::SettingsMenuController> settingsController;
    std::shared_ptr<ui::ShopMenuController> shopController;
    std::shared_ptr<ui::FireStationMenuController> stationController;
    std::shared_ptr<ui::MessagePopupController> messageController;
};

} // namespace flowtest
