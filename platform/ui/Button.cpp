#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform::ui {

bool Button::IsInteractable() const
{
    return interactable && isActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(*gameObject());
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (!IsInteractable()) return;
    eventData.Use();
    _onClick.Invoke();
}

} // namespace platform::ui
