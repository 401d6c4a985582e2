#pragma once

#include "platform/engine/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

#include <glm/vec4.hpp>

namespace platform::engine {
class AudioClip;
}

namespace ui {

// One figure of the prestige loading screen: it fades in reading the value before the prestige, then
// turns to the value after it with a pop, its particles and its sound.
class PrestigeLoadingScreenInfoTabWidget : public platform::engine::Component {
public:
    static constexpr const char* SEQUENCE_ID = "UI";
    static constexpr float POP_SCALE = 1.1f;
    static constexpr float POP_SECONDS = 0.2f;

    // Stores both texts and puts the tab out of sight, ready for its show.
    void SetTabData(const std::string& startValue, const std::string& endValue);
    // The tab's timeline: `_fadeDelay`, the fade over `_fadeTime`, `_fxDelay`, the switch, the pop back.
    platform::tween::Sequence Show();

    const std::string& StartValue() const { return _startValue; }
    const std::string& EndValue() const { return _endValue; }

    platform::engine::Handle<platform::ui::CanvasGroup> _canvasGroup;
    platform::engine::Handle<platform::ui::Text> _rewardLabel;
    glm::vec4 _startColor{1.0f};
    glm::vec4 _endColor{1.0f};
    platform::engine::Handle<platform::engine::ParticleSystem> _fxParticles;
    platform::engine::Handle<platform::engine::AudioSource> _audioSource;
    std::string _fxClip;
    float _fadeDelay = 0.3f;
    float _fadeTime = 0.25f;
    float _fxDelay = 0.4f;

    static void JsonFields(platform::json::FieldList<PrestigeLoadingScreenInfoTabWidget>& f)
    {
        f.Field("_canvasGroup", &PrestigeLoadingScreenInfoTabWidget::_canvasGroup);
        f.Field("_rewardLabel", &PrestigeLoadingScreenInfoTabWidget::_rewardLabel);
        f.Field("_startColor", &PrestigeLoadingScreenInfoTabWidget::_startColor);
        f.Field("_endColor", &PrestigeLoadingScreenInfoTabWidget::_endColor);
        f.Field("_fxParticles", &PrestigeLoadingScreenInfoTabWidget::_fxParticles);
        f.Field("_audioSource", &PrestigeLoadingScreenInfoTabWidget::_audioSource);
        f.Field("_fxClip", &PrestigeLoadingScreenInfoTabWidget::_fxClip);
        f.Field("_fadeDelay", &PrestigeLoadingScreenInfoTabWidget::_fadeDelay);
        f.Field("_fadeTime", &PrestigeLoadingScreenInfoTabWidget::_fadeTime);
        f.Field("_fxDelay", &PrestigeLoadingScreenInfoTabWidget::_fxDelay);
    }

private:
    void SetLabel(const std::string& value, const glm::vec4& color);
    void PlayEffects();

    std::string _startValue;
    std::string _endValue;
    std::shared_ptr<platform::engine::AudioClip> _clip;
    bool _clipMissing = false;
};

} // namespace ui
