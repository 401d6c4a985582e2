#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace platform::ui {

bool CanvasGroup::AcceptsInput() const
{
    return interactable && blocksRaycasts && gameObject() && gameObject()->activeInHierarchy();
}

} // namespace platform::ui
