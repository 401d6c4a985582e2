#pragma once

#include "kernel/fsm/IFsm.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/FireUISystem.h"
#include "ui/framework/ButtonBase.h"
#include "ui/framework/FilteredInputModule.h"
#include "ui/popups/BinaryChoicePopup.h"
#include "ui/popups/BinaryChoicePopupController.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/LoadingPopupController.h"

#include <memory>
#include <string>
#include <vector>

namespace gameuitest {

// A flow that only keeps the events it was sent.
struct RecordingFlow final : kernel::IFsm {
    std::vector<std::string> events;
    std::string Name() const override { return "RecordingFlow"; }
    std::string FsmEnabled() const override { return {}; }
    kernel::IFsm* Parent() const override { return nullptr; }
    bool IsEnabled() const override { return true; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void Enable() override {}
    void Disable() override {}
    void SetReferences(void*) override {}
    void SendEvent(const std::string& eventName) override { events.push_back(eventName); }
    void SetGlobalFloat(const std::string&, float) override {}
    void SetGlobalInt(const std::string&, int) override {}
    void SetGlobalString(const std::string&, const std::string&) override {}
    void SetGlobalBool(const std::string&, bool) override {}
    void SetFloat(const std::string&, float) override {}
    void SetInt(const std::string&, int) override {}
    void SetString(const std::string&, const std::string&) override {}
    void SetBool(const std::string&, bool) override {}
    void SetVector3(const std::string&, const glm::vec3&) override {}
    void SetQuaternion(const std::string&, const glm::quat&) override {}
    void SetGameObject(const std::string&, platform::engine::GameObject*) override {}
    float GetFloat(const std::string&) override { return 0; }
    int GetInt(const std::string&) override { return 0; }
    std::string GetString(const std::string&) override { return {}; }
    bool GetBool(const std::string&) override { return false; }
};

// The game's interface root on its own "UI" object, with a menu stack input module, made in code: for
// compositions that need real menus without the game scene.
struct MiniInterface {
    MiniInterface()
    {
        auto* root = platform::engine::GameObject::Create("UI");
        system = std::shared_ptr<ui::FireUISystem>(root->AddComponent<ui::FireUISystem>(), [](ui::FireUISystem*) {});
        auto* moduleObject = platform::engine::GameObject::Create("EventSystem");
        module = std::shared_ptr<ui::FilteredInputModule>(moduleObject->AddComponent<ui::FilteredInputModule>(),
                                                          [](ui::FilteredInputModule*) {});
        system->InjectDependencies(module);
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
        menu->InjectDependencies(system, nullptr);
        object->SetActive(false);
        return menu;
    }
    template <class C, class M>
    void Control(std::shared_ptr<C>& controller, M* menu)
    {
        controller = std::make_shared<C>();
        controller->menu = platform::engine::Handle<M>::From(menu);
        controller->uiSystem = system;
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
