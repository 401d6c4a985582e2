#pragma once

#include "platform/tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace platform::engine {
class AudioSource;
}
namespace platform::ui {
class CanvasGroup;
class Graphic;
class LayoutElement;
} // namespace platform::ui

namespace ui {

// The widget tweens the framework uses. Each has the component it writes as its target and ends
// silently once that component is gone; the start is read when the tween plays.
namespace widgettween {
platform::tween::Tween DoFade(platform::ui::CanvasGroup& group, float end, float duration);
platform::tween::Tween DoColor(platform::ui::Graphic& graphic, const glm::vec4& end, float duration);
platform::tween::Tween DoPreferredSize(platform::ui::LayoutElement& element, const glm::vec2& end, float duration);
platform::tween::Tween DoFade(platform::engine::AudioSource& source, float end, float duration);
} // namespace widgettween

namespace tw = widgettween;

} // namespace ui
