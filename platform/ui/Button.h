#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/json/FieldList.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {

// The stock button: a click handler of the event system. It clicks only when it is interactable,
// active and enabled, and every canvas group above it is interactable. Listeners added in code are
// removed by id or all at once.
class Button : public platform::engine::Component, public IPointerClickHandler {
public:
    using ListenerId = platform::engine::Event<>::Id;

    Button() = default;
    // A copy keeps the settings; listeners belong to the original.
    Button(const Button& other) : Component(other), interactable(other.interactable) {}

    bool interactable = true;

    ListenerId AddListener(std::function<void()> listener) { return _onClick.Add(std::move(listener)); }
    void RemoveListener(ListenerId id) { _onClick.Remove(id); }
    void RemoveAllListeners() { _onClick.Clear(); }
    std::size_t ListenerCount() const { return _onClick.Count(); }

    // Runs every listener, as the click event itself does, whatever the button's state.
    void InvokeClick() { _onClick.Invoke(); }
    // Interactable, active and enabled, with every group above interactable.
    bool IsInteractable() const;

    void OnPointerClick(PointerEventData& eventData) override;

    static void JsonFields(platform::json::FieldList<Button>& f) { f.Field("interactable", &Button::interactable); }

private:
    platform::engine::Event<> _onClick;
};

} // namespace platform::ui
