#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Component.h"

namespace platform::json {
template <class T>
class FieldList;
} // namespace platform::json

namespace platform::engine {

// A sound emitter. Nothing is heard: the source records what it plays. A non-looping play lasts
// its clip's length in unscaled time, not counting time spent paused; a looping play runs until
// stopped. One-shots are recorded, overlap whatever plays, and leave the clip unchanged.
class AudioSource : public Component {
public:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        float remaining = 0.0f; // seconds left
    };

    AudioSource() = default;
    AudioSource(const AudioSource& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }

    // Starts the clip from the beginning (also after a pause). Without a clip: a warning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // True while the clip or a one-shot plays and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return _paused; }
    // Plays `clip` once on top of whatever plays; the source's clip stays as it is.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Seconds into the current play of the clip.
    float time() const { return _time; }

    float volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return _group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { _group = std::move(group); }

    // Recorded for tests.
    int playCount() const { return _playCount; }
    const std::vector<OneShot>& oneShotsPlaying() const { return _oneShots; }
    // The one-shots asked for, in order (clip name and volume scale): the most recent
    // kOneShotLogLimit at most, so that a game running for hours doesn't grow it without end.
    // The names are views of the clips' own, which the log keeps alive, so recording a one-shot
    // copies no text.
    static constexpr std::size_t kOneShotLogLimit = 256;
    const std::vector<std::pair<std::string_view, float>>& oneShotLog() const { return _oneShotLog; }

    // Advances playback by `unscaledDelta` seconds (the animation phase calls it).
    void Advance(float unscaledDelta);

    // Scene and template fields.
    static void JsonFields(platform::json::FieldList<AudioSource>& f);

    // Content fields: resource paths resolved at wake when the pointers are not set, and the
    // mixer group by name within `mixerPath`'s mixer.
    std::string clipPath;
    std::string mixerPath;
    std::string mixerGroup;

private:
    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixer> _mixer; // keeps the group's mixer alive
    std::shared_ptr<AudioMixerGroup> _group;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _mute = false;

    bool _playing = false;
    bool _paused = false;
    float _time = 0.0f;
    int _playCount = 0;
    std::vector<OneShot> _oneShots;
    std::vector<std::pair<std::string_view, float>> _oneShotLog;
    std::vector<std::shared_ptr<AudioClip>> _oneShotLogClips; // beside _oneShotLog, entry for entry
    bool _registered = false;

};

} // namespace platform::engine
