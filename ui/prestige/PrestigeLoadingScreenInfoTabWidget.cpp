/*
 * Builds the timeline of one figure on the loading screen and plays the effects of its switch.
 * SetTabData has to come before the timeline runs: it stores the two texts the callbacks read
 * later, and sets the alpha to zero for the fade to start from. Show only assembles and returns
 * the sequence; the label, particles and sound change when its callbacks take their turn.
 */
#include "ui/prestige/PrestigeLoadingScreenInfoTabWidget.h"

#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/WidgetShortcuts.h"

namespace ui {

using platform::engine::Handle;

void PrestigeLoadingScreenInfoTabWidget::SetTabData(const std::string& startValue, const std::string& endValue)
{
    _startValue = startValue;
    _endValue = endValue;
    if (auto* group = _canvasGroup.get()) group->alpha = 0.0f;
    if (auto* particles = _fxParticles.get()) {
        particles->Stop();
        particles->gameObject()->SetActive(false);
    }
}

void PrestigeLoadingScreenInfoTabWidget::SetLabel(const std::string& value, const glm::vec4& color)
{
    if (auto* label = _rewardLabel.get()) {
        if (label->text != value) label->text = value;
        label->color = color;
    }
}

void PrestigeLoadingScreenInfoTabWidget::PlayEffects()
{
    if (auto* particles = _fxParticles.get()) {
        particles->gameObject()->SetActive(true);
        particles->Play();
    }
    platform::engine::AudioSource* source = _audioSource.get();
    // A clip that failed to load is not looked up again, so later shows neither retry nor log.
    if (!source || _fxClip.empty() || _clipMissing) return;
    if (!_clip) {
        if (auto* app = platform::engine::Application::TryCurrent())
            _clip = app->GetResources().Load<platform::engine::AudioClip>(_fxClip);
        if (!_clip) {
            // Said once: the count plays on without its sound.
            _clipMissing = true;
            platform::engine::Log::Error("#UI# The prestige loading sound " + _fxClip + " is missing.");
            return;
        }
    }
    source->PlayOneShot(_clip);
}

platform::tween::Sequence PrestigeLoadingScreenInfoTabWidget::Show()
{
    // The callbacks hold a handle instead of `this`, so one that fires after the widget is gone
    // does nothing.
    const Handle<PrestigeLoadingScreenInfoTabWidget> self = Handle<PrestigeLoadingScreenInfoTabWidget>::From(this);
    platform::tween::Sequence sequence = platform::tween::TweenManager::Current().NewSequence();
    sequence.SetId(SEQUENCE_ID);
    sequence.AppendCallback([self] {
        if (auto* tab = self.get()) tab->SetLabel(tab->_startValue, tab->_startColor);
    });
    sequence.AppendInterval(_fadeDelay);
    // Without a group the same time passes empty, so the switch keeps its moment: 0.3 + 0.25 + 0.4
    // = 0.95 seconds with the defaults.
    if (auto* group = _canvasGroup.get()) sequence.Append(platform::tween::DoFade(*group, 1.0f, _fadeTime));
    else sequence.AppendInterval(_fadeTime);
    sequence.AppendInterval(_fxDelay);
    sequence.AppendCallback([self] {
        auto* tab = self.get();
        if (!tab) return;
        tab->PlayEffects();
        tab->SetLabel(tab->_endValue, tab->_endColor);
        tab->transform()->SetLocalScale(glm::vec3(POP_SCALE));
    });
    // The callback before this has set the scale to 1.1; this brings it back to 1.
    sequence.Append(platform::tween::DoScale(*transform(), 1.0f, POP_SECONDS));
    return sequence;
}

} // namespace ui
