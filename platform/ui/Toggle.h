#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/json/FieldList.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {

// An on/off switch: a click flips it (when interactable, as a stock button); onValueChanged is raised
// on a change only.
class Toggle : public platform::engine::Component, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other) : Component(other), interactable(other.interactable), isOn_(other.isOn_) {}

    bool interactable = true;
    platform::engine::Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    bool IsInteractable() const;

    void OnPointerClick(PointerEventData& eventData) override;

    static void JsonFields(platform::json::FieldList<Toggle>& f)
    {
        f.Field("interactable", &Toggle::interactable);
        f.Field("isOn", &Toggle::isOn_);
    }

private:
    bool isOn_ = false;
};

} // namespace platform::ui
