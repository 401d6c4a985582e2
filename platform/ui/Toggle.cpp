/*
 * Flips a boolean state on an accepted click and tells listeners when it changed.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform::ui {

void Toggle::SetIsOn(bool on)
{
    if (on == isOn_) return;
    // Stored before the event, so a listener reading isOn() sees the new state.
    isOn_ = on;
    onValueChanged.Invoke(isOn_);
}

bool Toggle::IsInteractable() const
{
    return interactable && isActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(*gameObject());
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (!IsInteractable()) return;
    eventData.Use();
    SetIsOn(!isOn_);
}

} // namespace platform::ui
