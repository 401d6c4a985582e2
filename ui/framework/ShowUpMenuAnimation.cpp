/*
 * Builds the pop-up's two sequences from UIAnimations pieces, joined so that they start together.
 * A group whose handle is empty is left out, and with both empty the sequence holds nothing.
 */
#include "ui/framework/ShowUpMenuAnimation.h"

#include "platform/tween/TweenManager.h"
#include "ui/framework/UIAnimations.h"

namespace ui {

using platform::tween::Sequence;

namespace {
constexpr float kDuration = 0.2f;
constexpr float kBounciness = 1.7f;
} // namespace

Sequence ShowUpMenuAnimation::Show()
{
    Sequence s = platform::tween::TweenManager::Current().NewSequence();
    if (auto* content = _content.get()) {
        s.Join(UIAnimations::BouncyScaleIn(*content, kBounciness, kDuration));
        s.Join(UIAnimations::FadeIn(*content, kDuration));
    }
    if (auto* background = _background.get()) s.Join(UIAnimations::FadeIn(*background, kDuration));
    return s;
}

Sequence ShowUpMenuAnimation::Hide()
{
    Sequence s = platform::tween::TweenManager::Current().NewSequence();
    if (auto* content = _content.get()) {
        // Shrink and fade both switch the content off when they end; their equal durations keep
        // either from cutting the other short.
        s.Join(UIAnimations::BouncyScaleOut(*content, kBounciness, kDuration));
        s.Join(UIAnimations::FadeOut(*content, kDuration));
    }
    if (auto* background = _background.get()) s.Join(UIAnimations::FadeOut(*background, kDuration));
    return s;
}

} // namespace ui
