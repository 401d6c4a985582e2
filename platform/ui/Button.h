#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HandleFields.h"
#include "platform/json/FieldList.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {

// A click wired in content: the first component on `target` whose type registered a no-argument
// method of that name is called.
struct ButtonCall {
    platform::engine::Handle<platform::engine::GameObject> target;
    std::string method;

    static void JsonFields(platform::json::FieldList<ButtonCall>& f)
    {
        f.Field("target", &ButtonCall::target);
        f.Field("method", &ButtonCall::method);
    }
};

// The stock button: a click handler of the event system. It clicks only when it is interactable,
// active and enabled, and every canvas group above it is interactable. Listeners added in code are
// removed by id or all at once.
class Button : public platform::engine::Component, public IPointerClickHandler {
public:
    using ListenerId = platform::engine::Event<>::Id;

    Button() = default;
    // A copy keeps the settings; listeners belong to the original.
    // The wired calls come over with the field list, retargeted inside a copied tree.
    Button(const Button& other) : Component(other), interactable(other.interactable) {}

    bool interactable = true;
    // Content-wired calls, run after the code listeners. Entries that do not resolve when the button
    // wakes are logged once and dropped.
    std::vector<ButtonCall> onClick;

    ListenerId AddListener(std::function<void()> listener) { return _onClick.Add(std::move(listener)); }
    void RemoveListener(ListenerId id) { _onClick.Remove(id); }
    void RemoveAllListeners() { _onClick.Clear(); }
    std::size_t ListenerCount() const { return _onClick.Count(); }

    // Runs every listener and wired call, as the click event itself does, whatever the button's state.
    void InvokeClick();
    // Interactable, active and enabled, with every group above interactable.
    bool IsInteractable() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void Awake() override;

    // The component on `target` that offers `method`, and the method; nulls when none does.
    static std::pair<platform::engine::Component*, const platform::engine::ComponentMethod*> FindMethod(
        platform::engine::GameObject& target, std::string_view method);

    static void JsonFields(platform::json::FieldList<Button>& f)
    {
        f.Field("interactable", &Button::interactable);
        f.Field("onClick", &Button::onClick);
    }

private:
    platform::engine::Event<> _onClick;
};

} // namespace platform::ui
