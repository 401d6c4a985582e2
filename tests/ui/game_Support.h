/*
 * Builds a small interface tree in code, a FireUISystem with its input module and a recording
 * flow, and hangs popups on it. The constructor wires the system first; Menu then makes hidden
 * menu objects below it, and Control ties a menu to a new controller. The two popup builders keep
 * one order: menu, content, controller. The controllers are stored in the system, so they are
 * reached through it.
 */
#pragma once

#include "kernel/fsm/IFsm.h"
#include "tests/ui/ui_RecordingFlow.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/FireMenu.h"
#include "ui/FireUISystem.h"
#include "ui/framework/ButtonBase.h"
#include "ui/framework/FilteredInputModule.h"
#include "ui/popups/BinaryChoicePopup.h"
#include "ui/popups/BinaryChoicePopupController.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/LoadingPopupController.h"

#include <memory>
#include <type_traits>
#include <string>
#include <vector>

namespace gameuitest {

// The game's interface root on its own "UI" object, with a menu stack input module, made in code: for
// compositions that need real menus without the game scene.
struct MiniInterface {
    MiniInterface()
    {
        auto* root = platform::engine::GameObject::Create("UI");
        // The deleter does nothing: the component belongs to its game object, and the shared
        // pointer just lets it be passed where shared ownership is expected. Dropping the last
        // copy destroys nothing.
        system = std::shared_ptr<ui::FireUISystem>(root->AddComponent<ui::FireUISystem>(), [](ui::FireUISystem*) {});
        auto* moduleObject = platform::engine::GameObject::Create("EventSystem");
        module = std::shared_ptr<ui::FilteredInputModule>(moduleObject->AddComponent<ui::FilteredInputModule>(),
                                                          [](ui::FilteredInputModule*) {});
        system->InjectDependencies(module);
        // The system gets the address of a member, so a MiniInterface has to stay in place,
        // neither copied nor moved, while its menus are in use.
        system->SetFlow(&flow);
    }

    // A hidden menu of type M on an object of its own under "UI", with its canvas and canvas group.
    template <class M>
    M* Menu(const std::string& name)
    {
        auto* object = platform::engine::GameObject::Create(name, system->transform());
        object->AddComponent<platform::ui::Canvas>();
        object->AddComponent<platform::ui::CanvasGroup>();
        M* menu = object->AddComponent<M>();
        // Compiled just for menus derived from FireMenu, so M may be a type without this
        // InjectDependencies. The object is switched off after this, once its components are in
        // place.
        if constexpr (std::is_base_of_v<ui::FireMenu, M>) menu->InjectDependencies(system, nullptr);
        object->SetActive(false);
        return menu;
    }
    // Replaces whatever the given pointer held; the popup builders pass a field of the system
    // itself. The menu and the system are set before Initialize, so the controller has both when
    // it starts.
    template <class C, class M>
    void Control(std::shared_ptr<C>& controller, M* menu)
    {
        controller = std::make_shared<C>();
        controller->menu = platform::engine::Handle<M>::From(menu);
        controller->uiSystem = system.get();
        controller->Initialize();
    }
    static platform::ui::Text* Label(const std::string& name, platform::engine::Transform* parent)
    {
        return platform::engine::GameObject::Create(name, parent)->AddComponent<platform::ui::Text>();
    }
    static ui::ButtonBase* Button(const std::string& name, platform::engine::Transform* parent)
    {
        return platform::engine::GameObject::Create(name, parent)->AddComponent<ui::ButtonBase>();
    }

    // The choice popup with its labels and buttons, under its controller.
    ui::BinaryChoicePopup* WithChoicePopup()
    {
        auto* popup = Menu<ui::BinaryChoicePopup>("BinaryChoicePopup");
        auto* content = platform::engine::GameObject::Create("Content", popup->transform());
        popup->_content = content->AddComponent<platform::ui::CanvasGroup>();
        popup->_titleLabel = Label("Title", content->transform());
        popup->_messageLabel = Label("Message", content->transform());
        auto* confirm = Button("ConfirmButton", content->transform());
        popup->_confirmButton = confirm;
        popup->_confirmLabel = Label("Label", confirm->transform());
        popup->_cancelButton = Button("CancelButton", content->transform());
        // Comes last because Initialize runs inside it, and by then the popup's labels and buttons
        // are assigned.
        Control(system->binaryChoicePopupController, popup);
        return popup;
    }
    ui::LoadingPopup* WithLoadingPopup()
    {
        auto* popup = Menu<ui::LoadingPopup>("LoadingPopup");
        auto* content = platform::engine::GameObject::Create("Content", popup->transform());
        popup->_title = Label("Title", content->transform());
        popup->_description = Label("Description", content->transform());
        auto* dot = platform::engine::GameObject::Create("LoadingDot", content->transform());
        platform::engine::GameObject::Create("Dot", dot->transform());
        popup->_loadingDot = dot->transform();
        Control(system->loadingPopupController, popup);
        return popup;
    }

    RecordingFlow flow;
    std::shared_ptr<ui::FireUISystem> system;
    std::shared_ptr<ui::FilteredInputModule> module;
};

} // namespace gameuitest
