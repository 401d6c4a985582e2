/*
 * Builds sequences in which the panel's vertical move, with its own alpha fade, and the
 * background's fade run together for 0.2 s. An empty handle leaves its part out.
 */
#include "ui/framework/SlideUpMenuAnimation.h"

#include "platform/tween/TweenManager.h"
#include "ui/framework/UIAnimations.h"

namespace ui {

using platform::tween::Sequence;

namespace {
constexpr float kSlideDuration = 0.2f;
}

Sequence SlideUpMenuAnimation::Show()
{
    Sequence s = platform::tween::TweenManager::Current().NewSequence();
    // With `_outPosY` -800 and `_inPosY` 0, the content is put at y -800 when play starts and
    // rises to 0.
    if (auto* content = _content.get()) s.Join(UIAnimations::AppearVertical(*content, _outPosY, _inPosY, kSlideDuration));
    if (auto* background = _background.get()) s.Join(UIAnimations::FadeIn(*background, kSlideDuration));
    return s;
}

Sequence SlideUpMenuAnimation::Hide()
{
    Sequence s = platform::tween::TweenManager::Current().NewSequence();
    if (auto* content = _content.get())
        s.Join(UIAnimations::DisappearVertical(*content, _inPosY, _outPosY, kSlideDuration));
    if (auto* background = _background.get()) s.Join(UIAnimations::FadeOut(*background, kSlideDuration));
    return s;
}

} // namespace ui
