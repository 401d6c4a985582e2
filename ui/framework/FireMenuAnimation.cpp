/*
 * Builds the show and hide sequences of a menu made of a header, a content block and an icon.
 * Initialize records the resting anchored positions, Show hands the recorded heights to its
 * vertical tweens, and Dispose writes the full positions back, so Initialize has to come before
 * both. A part whose handle resolves to nothing is left out, and the rest still plays.
 */
#include "ui/framework/FireMenuAnimation.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/UIAnimations.h"

namespace ui {

using platform::tween::Sequence;
using platform::ui::RectTransform;

namespace {
constexpr float kDuration = 0.2f;
constexpr float kHeaderOffset = 500.0f;
constexpr float kContentOffset = -1000.0f;
} // namespace

void FireMenuAnimation::Initialize()
{
    if (auto* header = _header.get()) {
        // Has to be read before a slide moves the panel; taken mid-slide, it would record a
        // displaced position as the resting one.
        _headerStartPosition = RectTransform::Of(*header->gameObject()).anchoredPosition();
        _headerStartY = _headerStartPosition.y;
    }
    if (auto* content = _content.get()) {
        _contentStartPosition = RectTransform::Of(*content->gameObject()).anchoredPosition();
        _contentStartY = _contentStartPosition.y;
    }
}

void FireMenuAnimation::Dispose()
{
    if (auto* header = _header.get()) RectTransform::Of(*header->gameObject()).SetAnchoredPosition(_headerStartPosition);
    if (auto* content = _content.get())
        RectTransform::Of(*content->gameObject()).SetAnchoredPosition(_contentStartPosition);
}

Sequence FireMenuAnimation::Show()
{
    Sequence s = platform::tween::TweenManager::Current().NewSequence();
    if (auto* header = _header.get()) s.Join(UIAnimations::AppearVertical(*header, kHeaderOffset, _headerStartY, kDuration));
    if (auto* content = _content.get()) {
        s.Join(UIAnimations::AppearVertical(*content, kContentOffset, _contentStartY, kDuration));
        s.Join(UIAnimations::FadeIn(*content, kDuration));
    }
    // Append, not Join: the icon starts once the joined slides end, so a full show takes 0.2 + 0.2
    // = 0.4 seconds, while Hide joins everything and takes 0.2.
    if (auto* icon = _icon.get()) s.Append(UIAnimations::FadeIn(*icon, kDuration));
    return s;
}

Sequence FireMenuAnimation::Hide()
{
    Sequence s = platform::tween::TweenManager::Current().NewSequence();
    if (auto* icon = _icon.get()) s.Join(UIAnimations::FadeOut(*icon, kDuration));
    if (auto* content = _content.get()) s.Join(UIAnimations::FadeOut(*content, kDuration));
    if (auto* header = _header.get()) s.Join(UIAnimations::DisappearVertical(*header, 0.0f, kHeaderOffset, kDuration));
    if (auto* content = _content.get())
        s.Join(UIAnimations::DisappearVertical(*content, 0.0f, kContentOffset, kDuration));
    return s;
}

} // namespace ui
