/*
 * Ties the UI component classes to the names the type registry knows them by, in one function that
 * takes the registry from its caller and keeps no state of its own.
 */
#include "platform/ui/RegisterUiTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace platform::ui {

// A component is registered here by its class as the template argument and its name as a string.
// The two are independent: renaming a class leaves its string as it was, so data that uses the old
// name still matches. The template needs the complete class, hence the includes above; a new
// component needs both its header and a line here.
void RegisterUiTypes(platform::engine::TypeRegistry& registry)
{
    registry.RegisterComponent<CanvasGroup>("CanvasGroup");
    registry.RegisterComponent<RectTransform>("RectTransform");
    registry.RegisterComponent<Text>("Text");
    registry.RegisterComponent<Button>("Button");
    registry.RegisterComponent<Slider>("Slider");
    registry.RegisterComponent<Canvas>("Canvas");
    registry.RegisterComponent<CanvasScaler>("CanvasScaler");
    registry.RegisterComponent<Image>("Image");
    // RawImage, the three layout groups and ContentSizeFitter have no include under their own
    // names; their declarations arrive through the headers listed above.
    registry.RegisterComponent<RawImage>("RawImage");
    registry.RegisterComponent<Toggle>("Toggle");
    registry.RegisterComponent<Dropdown>("Dropdown");
    registry.RegisterComponent<RectMask>("RectMask");
    registry.RegisterComponent<LayoutElement>("LayoutElement");
    registry.RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
    registry.RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
    registry.RegisterComponent<ScrollRect>("ScrollRect");
    registry.RegisterComponent<ListView>("ListView");
    registry.RegisterComponent<EventSystem>("EventSystem");
    registry.RegisterComponent<PointerInputModule>("PointerInputModule");
}

} // namespace platform::ui
