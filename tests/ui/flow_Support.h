/*
 * Builds a small interface for flow tests, then turns graph text into a running state machine.
 * SetUp creates the root, restart objects, menus and controllers in that order and binds the root,
 * the restart manager and the controllers to a container that is left unbuilt. A test passes JSON
 * to Flow, which parses it and builds a machine, and Started then builds the container if needed,
 * injects the actions and starts the machine. Bindings a test adds before its first machine are
 * therefore part of that build.
 */
#pragma once

// The game's interface root with a few game menus, their controllers and a backdrop, and a container
// holding them, so that state machines built from inline graphs (or the game's own flow graph) run the
// interface flow's actions as the game does.

#include "kernel/RestartManager.h"
#include "kernel/tasks/TaskManager.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/FsmState.h"
#include "platform/fsm/StateMachine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/framework_Support.h"
#include "tests/ui/game_Support.h"
#include "ui/cinematics/DisasterCinematicMenu.h"
#include "ui/cinematics/DisasterCinematicMenuController.h"
#include "ui/firestation/FireStationMenu.h"
#include "ui/firestation/FireStationMenuController.h"
#include "ui/FireUISystem.h"
#include "ui/settings/SettingsMenu.h"
#include "ui/settings/SettingsMenuController.h"
#include "ui/shop/ShopMenu.h"
#include "ui/shop/ShopMenuController.h"
#include "ui/welcomeback/WelcomeBackMenu.h"
#include "ui/welcomeback/WelcomeBackMenuController.h"
#include "ui/flow/RegisterFlowActions.h"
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
        // The actions go into the same runtime that Flow later parses and builds with, so this has
        // to come before a test's first graph.
        ui::RegisterFlowActions(platform::fsm::FsmRuntime::Current().Actions());
        face = std::make_unique<gameuitest::MiniInterface>();
        uiSystem = face->system;

        // The backdrop sits in a full-screen container, closed and inactive as the scene has it.
        auto* menus = platform::engine::GameObject::Create("Menus", uiSystem->transform());
        menusRect = &platform::ui::RectTransform::Of(*menus);
        menusRect->SetSizeDelta({1080.0f, 1920.0f});
        auto* backdropObject = platform::engine::GameObject::Create("MenusBackground", menus->transform());
        backdrop = &platform::ui::RectTransform::Of(*backdropObject);
        // Full width but no height, so a height seen later was given by the flow or the test and
        // is not left over from here.
        backdrop->SetSizeDelta({1080.0f, 0.0f});
        backdropObject->AddComponent<platform::ui::Image>();
        backdropObject->SetActive(false);
        uiSystem->menusBackground = backdrop;

        // Both restart objects are created without a parent, apart from the interface root, and
        // the manager is linked to its task manager by hand.
        auto* restartObject = platform::engine::GameObject::Create("Restart");
        restart = restartObject->AddComponent<kernel::RestartManager>();
        restartTasks = platform::engine::GameObject::Create("RestartTasks")->AddComponent<kernel::TaskManager>();
        restart->restartTasks = restartTasks;

        settings = face->Menu<ui::SettingsMenu>("SettingsMenu");
        shop = face->Menu<ui::ShopMenu>("ShopMenu");
        station = face->Menu<ui::FireStationMenu>("FireStationMenu");
        message = face->Menu<ui::MessagePopup>("MessagePopup");
        disaster = face->Menu<ui::DisasterCinematicMenu>("DisasterCinematicMenu");
        choice = face->WithChoicePopup();
        // Control takes the menu as an argument, so the menus come first. Nothing else in this
        // fixture fills the controller fields, so these calls must also stay ahead of the bindings
        // that hand them to the container.
        face->Control(settingsController, settings);
        face->Control(shopController, shop);
        face->Control(stationController, station);
        face->Control(messageController, message);
        face->Control(disasterController, disaster);

        // As the game binds it: the scene owns the root, the container only points at it.
        container->Bind<ui::FireUISystem>().FromInstance(uiSystem.get());
        container->Bind<kernel::RestartManager>().FromInstance(restart);
        container->Bind<ui::SettingsMenuController>().FromInstance(settingsController);
        container->Bind<ui::ShopMenuController>().FromInstance(shopController);
        container->Bind<ui::FireStationMenuController>().FromInstance(stationController);
        container->Bind<ui::MessagePopupController>().FromInstance(messageController);
        container->Bind<ui::DisasterCinematicMenuController>().FromInstance(disasterController);
        // This controller has no field here. It is read from the root at this moment, so the line
        // must come after WithChoicePopup.
        container->Bind<ui::BinaryChoicePopupController>().FromInstance(uiSystem->binaryChoicePopupController);
    }
    void TearDown() override
    {
        // The interface goes before the base fixture is torn down, the reverse of the order in
        // SetUp.
        face.reset();
        FrameworkFixture::TearDown();
    }

    // The main menu, shown beside the stack as the interface root does.
    ui::SettingsMenu* WithMainMenu()
    {
        // A second SettingsMenu stands in as the main menu, told apart from the settings field by
        // its object name. It gets no controller or binding, and a flow finds it only through the
        // root's _mainMenu.
        auto* main = face->Menu<ui::SettingsMenu>("MainMenu");
        main->Initialize();
        uiSystem->_mainMenu = main;
        return main;
    }

    // A machine of the graph, its actions injected from the container, started; none when the graph
    // does not parse (the reason is logged).
    std::unique_ptr<platform::fsm::StateMachine> Flow(const std::string& json)
    {
        auto& runtime = platform::fsm::FsmRuntime::Current();
        // Malformed JSON text makes nlohmann's parse throw, so the null result covers only
        // well-formed JSON that ParseGraph turns down.
        auto graph = runtime.ParseGraph(nlohmann::json::parse(json), "flow");
        return graph ? Started(runtime.Build(graph, nullptr)) : nullptr;
    }
    std::unique_ptr<platform::fsm::StateMachine> Started(std::unique_ptr<platform::fsm::StateMachine> machine)
    {
        if (!machine) return nullptr;
        // The container is built once and later machines in the same test reuse it. If the build
        // fails, the machine is dropped and the caller gets null.
        if (!container->IsBuilt() && !container->Build()) return nullptr;
        for (const auto& state : machine->States())
            for (const auto& action : state->Actions()) action->Inject(*container);
        // Starting comes after the injection loop because the start state's actions may run at
        // once and need their dependencies.
        machine->Start();
        return machine;
    }

    std::unique_ptr<gameuitest::MiniInterface> face;
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<ui::FireUISystem> uiSystem;
    // Reads through face, so it can be used only between SetUp and TearDown.
    gameuitest::RecordingFlow& uiFlow() { return face->flow; }
    platform::ui::RectTransform* menusRect = nullptr;
    platform::ui::RectTransform* backdrop = nullptr;
    kernel::RestartManager* restart = nullptr;
    kernel::TaskManager* restartTasks = nullptr;

    ui::SettingsMenu* settings = nullptr;
    ui::ShopMenu* shop = nullptr;
    ui::FireStationMenu* station = nullptr;
    ui::MessagePopup* message = nullptr;
    ui::DisasterCinematicMenu* disaster = nullptr;
    ui::BinaryChoicePopup* choice = nullptr;
    std::shared_ptr<ui::SettingsMenuController> settingsController;
    std::shared_ptr<ui::ShopMenuController> shopController;
    std::shared_ptr<ui::FireStationMenuController> stationController;
    std::shared_ptr<ui::MessagePopupController> messageController;
    std::shared_ptr<ui::DisasterCinematicMenuController> disasterController;
};

} // namespace flowtest
