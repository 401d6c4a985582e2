#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"

namespace platform::ui {

RectTransform& RectTransform::Of(platform::engine::GameObject& object)
{
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return *object.AddComponent<RectTransform>();
}

} // namespace platform::ui
