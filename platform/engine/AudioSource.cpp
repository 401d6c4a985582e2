/*
 * Simulates playback by counting time; no sound is produced here. Awake resolves the clip and
 * mixer group and registers the source with the AnimatorSystem. Play and PlayOneShot then start
 * sounds, and Advance moves them on and ends them. The looping clip and the overlapping one-shots
 * are tracked separately but share one pause flag.
 */
#include "platform/engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/AnimatorSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace platform::engine {

namespace {

constexpr std::size_t kAudioSourceOneShotsReserved = 8;

} // namespace

// Copies the configuration and resolved assets only. Playback state, logs and _registered start
// fresh; a copied _registered would stop the new source from adding itself in Awake.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clipPath(other.clipPath),
      mixerPath(other.mixerPath),
      mixerGroup(other.mixerGroup),
      _clip(other._clip),
      _mixer(other._mixer),
      _group(other._group),
      _volume(other._volume),
      _loop(other._loop),
      _playOnAwake(other._playOnAwake),
      _mute(other._mute)
{
}

void AudioSource::Awake()
{
    Application* app = Application::TryCurrent();
    if (!app)
        return;
    // A clip that is already set wins over clipPath, so nothing is loaded for it.
    if (!_clip && !clipPath.empty()) {
        _clip = app->GetResources().Load<AudioClip>(clipPath);
        if (!_clip)
            Log::Error(fmt::format("AudioSource '{}': audio clip '{}' not found", Path(), clipPath));
    }
    if (!_group && !mixerPath.empty()) {
        _mixer = app->GetResources().Load<AudioMixer>(mixerPath);
        if (!_mixer) {
            Log::Error(fmt::format("AudioSource '{}': audio mixer '{}' not found", Path(), mixerPath));
        } else {
            // An empty group name routes to the mixer's first group, or to none if it has no
            // groups.
            _group = mixerGroup.empty() ? (_mixer->groups().empty() ? nullptr : _mixer->groups().front())
                                        : _mixer->FindGroup(mixerGroup);
            if (!_group)
                Log::Error(fmt::format("AudioSource '{}': mixer '{}' has no group '{}'", Path(), mixerPath,
                                       mixerGroup));
        }
    }
    if (!_registered) {
        AnimatorSystem::Of(*app).Add(this);
        _registered = true;
    }
    // The first sounds of a game come in the middle of its frames (a menu's show, a fire): the log's
    // whole span and room for a few overlapping one-shots are taken here instead of growing then.
    _oneShotLog.reserve(kOneShotLogLimit);
    _oneShotLogClips.reserve(kOneShotLogLimit);
    _oneShots.reserve(kAudioSourceOneShotsReserved);
}

void AudioSource::OnEnable()
{
    if (_playOnAwake && _clip)
        Play();
}

// The position is dropped too, so a source enabled again starts its clip from the beginning, and
// only if _playOnAwake is set.
void AudioSource::OnDisable()
{
    _playing = false;
    _paused = false;
    _time = 0.0f;
    _oneShots.clear();
}

void AudioSource::Play()
{
    if (!_clip) {
        Log::Warning(fmt::format("AudioSource '{}': Play without a clip", Path()));
        return;
    }
    // Restarts a clip that is already playing. One-shots are kept, and paused ones go on because
    // the flag is shared.
    ++_playCount;
    _playing = true;
    _paused = false;
    _time = 0.0f;
}

void AudioSource::Stop()
{
    _playing = false;
    _paused = false;
    _time = 0.0f;
    _oneShots.clear();
}

void AudioSource::Pause()
{
    // Pausing a silent source does nothing, so no stale pause is left behind.
    if (_playing || !_oneShots.empty())
        _paused = true;
}

void AudioSource::UnPause()
{
    _paused = false;
}

bool AudioSource::isPlaying() const
{
    return !_paused && (_playing || !_oneShots.empty());
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (!clip) {
        Log::Warning(fmt::format("AudioSource '{}': PlayOneShot without a clip", Path()));
        return;
    }
    // Drops the oldest half at once, so the costly shift to the front is rare. With a limit of
    // 100, the next sound removes 50 entries and leaves 51. Both lists are cut alike to keep their
    // indexes matched.
    if (_oneShotLog.size() >= kOneShotLogLimit) {
        _oneShotLog.erase(_oneShotLog.begin(), _oneShotLog.begin() + kOneShotLogLimit / 2);
        _oneShotLogClips.erase(_oneShotLogClips.begin(), _oneShotLogClips.begin() + kOneShotLogLimit / 2);
    }
    _oneShotLog.emplace_back(clip->name(), volumeScale);
    // Holding the clip keeps its name alive for the log entry that views it.
    _oneShotLogClips.push_back(clip);
    OneShot shot;
    shot.remaining = clip->length();
    shot.volumeScale = volumeScale;
    // Moved last, because the name and length are read through this pointer above.
    shot.clip = std::move(clip);
    _oneShots.push_back(std::move(shot));
    // A one-shot plays even on a paused source, as a new sound.
    if (!_playing)
        _paused = false;
}

void AudioSource::SetVolume(float volume)
{
    // NaN or infinity keeps the previous volume; 1.5 becomes 1.
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : _volume;
}

void AudioSource::Advance(float unscaledDelta)
{
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps.
    if (_paused || !(unscaledDelta > 0.0f) || !std::isfinite(unscaledDelta))
        return;
    if (_playing) {
        _time += unscaledDelta;
        const float length = _clip ? _clip->length() : 0.0f;
        if (_time >= length) {
            // The overshoot carries into the next round: at length 2, a time of 2.25 becomes 0.25.
            // A zero length stops instead, as fmod by zero gives NaN.
            if (_loop && length > 0.0f) {
                _time = std::fmod(_time, length);
            } else {
                _playing = false;
                _time = 0.0f;
            }
        }
    }
    for (auto& s : _oneShots)
        s.remaining -= unscaledDelta;
    std::erase_if(_oneShots, [](const OneShot& s) { return s.remaining <= 0.0f; });
}

} // namespace platform::engine
