#pragma once

#include <glm/glm.hpp>

#include "platform/tween/TweenManager.h"

namespace platform::engine {
class AudioSource;
}

namespace platform::ui {
class CanvasGroup;
class Graphic;
class LayoutElement;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
}

namespace platform::tween {

// Tweens of interface widgets, made on the current application's manager. Each has the component it
// writes as its target, so Kill, Complete and IsTweening by that component reach it (a scale tween
// sits on the transform, a colour tween on the image: different targets). The start is read when the
// tween plays, and a tween whose component is gone ends silently.
Tween DoFade(platform::ui::CanvasGroup& group, float end, float duration);
Tween DoAnchorPos(platform::ui::RectTransform& rect, const glm::vec2& end, float duration);
Tween DoAnchorPosX(platform::ui::RectTransform& rect, float end, float duration);
Tween DoAnchorPosY(platform::ui::RectTransform& rect, float end, float duration);
// The transform's local x or y (folded back into the anchored position by the layout).
Tween DoLocalMoveX(platform::ui::RectTransform& rect, float end, float duration);
Tween DoLocalMoveY(platform::ui::RectTransform& rect, float end, float duration);
Tween DoSizeDelta(platform::ui::RectTransform& rect, const glm::vec2& end, float duration);
Tween DoPreferredSize(platform::ui::LayoutElement& element, const glm::vec2& end, float duration);
// Image, RawImage and Text (RGBA).
Tween DoColor(platform::ui::Graphic& graphic, const glm::vec4& end, float duration);
Tween DoMaxVisibleCharacters(platform::ui::Text& text, int end, float duration);
Tween DoValue(platform::ui::Slider& slider, float end, float duration);
Tween DoVerticalNormalizedPosition(platform::ui::ScrollRect& scroll, float end, float duration);
// The source's volume.
Tween DoFade(platform::engine::AudioSource& source, float end, float duration);

} // namespace platform::tween
