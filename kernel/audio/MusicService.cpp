/*
 * Plays a playlist in a loop on one audio source, with tweens doing the timing. PlayNextSong
 * advances the index and hands the clip to CrossFadeToSong, which starts it at once or fades
 * around the switch; PlaySong then schedules a callback after the clip's length that leads back to
 * PlayNextSong. Volume changes, fades included, pass through SetVolume, which rereads the saved
 * preference so that muting wins.
 */
#include "kernel/audio/MusicService.h"

#include "kernel/audio/AudioVolume.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogParts.h"
#include "platform/engine/Random.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace kernel {

MusicService::MusicService(std::shared_ptr<MusicSettings> given) { Construct(std::move(given)); }

MusicService::~MusicService()
{
    // Handles stay safe after their tweens ended or their manager went away.
    _loopSequence.Kill(false);
    for (platform::tween::Sequence& fade : _fades) fade.Kill(false);
}

platform::di::NeedList MusicService::Needs() { return {platform::di::Need::Of<MusicSettings>()}; }

void MusicService::Inject(platform::di::Container& container) { Construct(container.Resolve<MusicSettings>()); }

void MusicService::Construct(std::shared_ptr<MusicSettings> given)
{
    settings = std::move(given);
    // Resolve has to run before the songs are counted and before the volume is applied, because it
    // loads both the songs and the mixer.
    if (settings) settings->Resolve();
    const int count = settings ? static_cast<int>(settings->songs.size()) : 0;
    platform::engine::Application* app = platform::engine::Application::TryCurrent();
    // PlayNextSong advances before it plays, so this index is not the first one heard: with 3
    // songs and a start of 2, playback begins at index 0.
    _songIndex = count > 0 && app ? app->GetRandom().Range(0, count) : 0;
    SetVolume(AudioVolume::Saved(VOLUME_ATTRIBUTE));
}

platform::engine::AudioSource* MusicService::Player() const { return settings ? settings->player.get() : nullptr; }

bool MusicService::IsMuted() const { return AudioVolume::Saved(VOLUME_ATTRIBUTE) <= 0.0f; }

void MusicService::SetIsMuted(bool muted)
{
    const float value = muted ? 0.0f : 1.0f;
    // Saving comes first because SetVolume reads the preference back; with an old 0 still stored,
    // unmuting would be forced to 0 again.
    AudioVolume::Save(VOLUME_ATTRIBUTE, value);
    SetVolume(value);
}

void MusicService::SetVolume(float volume)
{
    // The saved value acts as a switch and not as a factor: with 0.4 stored, a call with 0.8
    // applies 0.8, while a stored 0 turns the argument into 0.
    if (AudioVolume::Saved(VOLUME_ATTRIBUTE) <= 0.0f) volume = 0.0f;
    AudioVolume::Apply(settings ? settings->Mixer() : nullptr, VOLUME_ATTRIBUTE, volume, _reportedMixer);
    _volume = volume;
}

void MusicService::PlayMusic() { PlayNextSong(); }

void MusicService::PlayMusicOneShot(std::shared_ptr<platform::engine::AudioClip> song)
{
    // Without this check a null song would fade the current one out and back in without changing
    // it.
    if (song) CrossFadeToSong(song, false);
}

void MusicService::PauseMusic()
{
    if (platform::engine::AudioSource* source = Player()) source->Pause();
    // The wait counts tween time and not the source's position, so both must pause together, or
    // the next song would come before this one has ended.
    _loopSequence.Pause();
}

void MusicService::ResumeMusic()
{
    if (platform::engine::AudioSource* source = Player()) source->UnPause();
    _loopSequence.Play();
}

void MusicService::StopMusic()
{
    if (platform::engine::AudioSource* source = Player()) source->Stop();
    CancelLoopSchedule();
}

void MusicService::CancelLoopSchedule()
{
    _loopSequence.Kill(false);
    _loopSequence = {};
}

void MusicService::PlayNextSong()
{
    const int count = settings ? static_cast<int>(settings->songs.size()) : 0;
    if (count == 0) return;
    // With a single song the index stays 0 and that song repeats.
    _songIndex = (_songIndex + 1) % count;
    CrossFadeToSong(settings->songs[static_cast<size_t>(_songIndex)], true);
}

void MusicService::CrossFadeToSong(const std::shared_ptr<platform::engine::AudioClip>& song, bool logCrossFade)
{
    platform::engine::AudioSource* source = Player();
    // A silent source has nothing to fade out, so the song starts directly at the volume PlaySong
    // sets.
    if (!source || !source->isPlaying()) {
        PlaySong(song);
        return;
    }
    if (logCrossFade)
        platform::engine::LogInfoParts({"#Audio# Music is already playing. Crossfading to play ", song->name()});
    // Both fades start from fixed values, whatever the volume is now, and go through SetVolume so a muted
    // service stays at 0. The sequence is not kept: nothing stops a cross-fade once started.
    platform::tween::TweenManager& tweens = platform::tween::TweenManager::Current();
    auto write = [this](float v) { SetVolume(v); };
    // Ended fades are swept out whenever a new one is added, so the list does not grow with each
    // song.
    std::erase_if(_fades, [](const platform::tween::Sequence& done) { return !done.IsActive(); });
    platform::tween::Sequence fade = tweens.NewSequence();
    _fades.push_back(fade);
    fade.Append(tweens.To<float>([] { return 1.0f; }, write, 0.0f, CROSS_FADE_SECONDS));
    // The switch happens at the quiet point between the two fades. The clip is captured by value,
    // which keeps it alive until then.
    fade.AppendCallback([this, song] { PlaySong(song); });
    fade.Append(tweens.To<float>([] { return 0.0f; }, write, 1.0f, CROSS_FADE_SECONDS));
}

void MusicService::PlaySong(const std::shared_ptr<platform::engine::AudioClip>& song)
{
    if (!song) return;
    platform::engine::LogInfoParts({"#Audio# Playing ", song->name()});
    if (platform::engine::AudioSource* source = Player()) {
        source->SetClip(song);
        source->Play();
    }
    // A direct start has no fade-in to restore the volume, so it is set here; after a cross-fade
    // the following tween takes it from 0 back to 1.
    SetVolume(1.0f);
    ScheduleLoop(song->length());
}

void MusicService::ScheduleLoop(float seconds)
{
    // The previous song's wait must go first; its callback would otherwise still fire and cut the
    // new song short.
    CancelLoopSchedule();
    platform::tween::TweenManager& tweens = platform::tween::TweenManager::Current();
    _loopSequence = tweens.NewSequence();
    _loopSequence.AppendInterval(seconds);
    _loopSequence.AppendCallback([this] { OnSongFinished(); });
}

} // namespace kernel
