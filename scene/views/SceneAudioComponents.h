#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Task.h"
#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"
#include "platform/json/FieldList.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kernel {
class IMusicService;
class ISoundService;
} // namespace kernel
namespace platform::engine {
class AudioMixerGroup;
}

namespace scene {

class ICameraService;

// The ambience grows quieter as the camera zooms out.
class AmbianceSoundController : public platform::engine::Component, public platform::di::IInjectable {
public:
    std::string ambianceMixerGroup; // "<mixer resource>/<group>"
    float minZoomVolume = 1.0f;
    float maxZoomVolume = 0.0f;

    static void JsonFields(platform::json::FieldList<AmbianceSoundController>& f)
    {
        f.Field("ambianceMixerGroup", &AmbianceSoundController::ambianceMixerGroup);
        f.Field("minZoomVolume", &AmbianceSoundController::minZoomVolume);
        f.Field("maxZoomVolume", &AmbianceSoundController::maxZoomVolume);
    }
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Update() override;
    // The mixer level in decibels of a volume from 0 to 1 (natural logarithm, never floored).
    static float Attenuation(float volume);
    // The level for a zoom factor, clamped to 0..1.
    float LevelAt(float zoomFactor) const;

    std::shared_ptr<platform::engine::AudioMixerGroup> group;

private:
    std::shared_ptr<ICameraService> _camera;
};

// Sounds an object's animations ask for by name.
class AnimatorAudioEventsListener : public platform::engine::Component {
public:
    platform::engine::Handle<platform::engine::AudioSource> _source;
    std::vector<std::string> _clips;

    static void JsonFields(platform::json::FieldList<AnimatorAudioEventsListener>& f)
    {
        f.Field("_source", &AnimatorAudioEventsListener::_source);
        f.Field("_clips", &AnimatorAudioEventsListener::_clips);
    }
    void Start() override { BuildDictionary(); }
    void BuildDictionary();
    // The clip of that name; else one of those whose names hold the text; else none.
    std::shared_ptr<platform::engine::AudioClip> FindClip(const std::string& text) const;
    void PlayClip(const std::string& clipName);
    void PlayClipOnce(const std::string& clipName);
    void StopAudio();

private:
    std::map<std::string, std::shared_ptr<platform::engine::AudioClip>> _clipDictionary;
};

} // namespace scene

namespace scene::audio {

// Starts the playlist when its scene starts.
class PlayMusic : public platform::engine::Component, public platform::di::IInjectable {
public:
    static void JsonFields(platform::json::FieldList<PlayMusic>&) {}
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void Start() override;

private:
    std::shared_ptr<kernel::IMusicService> _musicService;
};

} // namespace scene::audio

namespace scene {

// Ducks the music while a stinger plays; the action finishes at once and the fades go on.
class PlayStinger final : public platform::fsm::FsmAction {
public:
    static constexpr float kFadeOutSeconds = 0.35f;
    static constexpr float kFadeInSeconds = 0.6f;

    platform::fsm::StringParam audioClip{this, "audioClip", platform::fsm::kOptional};
    platform::fsm::FloatParam musicMinVolume{this, "musicMinVolume", platform::fsm::kOptional, 0.0f};

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<kernel::ISoundService> _soundService;
    std::shared_ptr<kernel::IMusicService> _musicService;
    std::shared_ptr<platform::engine::AudioClip> _clip;
    bool _resolved = false;
};

class PlayMusicPlaylist final : public platform::fsm::FsmAction {
public:
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<kernel::IMusicService> _musicService;
};

// Plays a random clip on the audio source of the target (the machine's own object by default).
class PlayRandomSoundFromSource final : public platform::fsm::FsmAction {
public:
    platform::fsm::ObjectParam target{this, "target", platform::fsm::kOptional};
    platform::fsm::StringParam clips{this, "clips", platform::fsm::kOptional};

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::vector<std::shared_ptr<platform::engine::AudioClip>> _clips;
    bool _resolved = false;
};

// Clip paths of a graph parameter (one text, commas between paths); a path that names no clip is
// warned about and left out.
std::vector<std::shared_ptr<platform::engine::AudioClip>> ResolveClipParameter(const std::string& text,
                                                                               const std::string& action);

// The stinger's fades: down to `minVolume`, the clip, back to the volume found once it has played.
platform::engine::Task<void> StingerSequence(std::shared_ptr<kernel::IMusicService> music,
                                             std::shared_ptr<kernel::ISoundService> sounds,
                                             std::shared_ptr<platform::engine::AudioClip> clip, float minVolume);

} // namespace scene
