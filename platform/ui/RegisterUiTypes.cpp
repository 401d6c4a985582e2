#include "platform/ui/RegisterUiTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform::ui {

void RegisterUiTypes(platform::engine::TypeRegistry& registry)
{
    registry.RegisterComponent<CanvasGroup>("CanvasGroup");
    registry.RegisterComponent<RectTransform>("RectTransform");
    registry.RegisterComponent<Text>("Text");
    registry.RegisterComponent<Button>("Button");
    registry.RegisterComponent<Slider>("Slider");
    registry.RegisterComponent<Canvas>("Canvas");
}

} // namespace platform::ui
