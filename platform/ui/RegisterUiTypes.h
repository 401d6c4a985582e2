#pragma once

namespace platform::engine {
class TypeRegistry;
}

namespace platform::ui {

// Registers the widget components by name ("CanvasGroup", "RectTransform", "Text", "Button", "Slider", "Canvas").
void RegisterUiTypes(platform::engine::TypeRegistry& registry);

} // namespace platform::ui
