#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform::ui {

bool Button::Tap()
{
    if (!interactable || !isActiveAndEnabled()) return false;
    // A canvas group above that takes no input swallows the tap.
    for (auto* t = transform(); t; t = t->parent()) {
        if (auto* group = t->gameObject()->GetComponent<CanvasGroup>(); group && (!group->interactable || !group->blocksRaycasts))
            return false;
    }
    _onClick.Invoke();
    return true;
}

} // namespace platform::ui
