/*
 * Plays effects by clip name on a single source and routes their volume to a mixer parameter. The
 * constructor and Inject both end in Construct, which loads the settings' assets before applying
 * the saved volume, since the mixer is among them. SetVolume follows the mute state and records
 * what it applied.
 */
#include "kernel/audio/SoundService.h"

#include "kernel/audio/AudioVolume.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"

namespace kernel {

SoundService::SoundService(std::shared_ptr<SoundSettings> given) { Construct(std::move(given)); }

platform::di::NeedList SoundService::Needs() { return {platform::di::Need::Of<SoundSettings>()}; }

void SoundService::Inject(platform::di::Container& container) { Construct(container.Resolve<SoundSettings>()); }

void SoundService::Construct(std::shared_ptr<SoundSettings> given)
{
    settings = std::move(given);
    if (settings) settings->Resolve();
    SetVolume(AudioVolume::Saved(VOLUME_ATTRIBUTE));
}

bool SoundService::IsMuted() const { return AudioVolume::Saved(VOLUME_ATTRIBUTE) <= 0.0f; }

void SoundService::SetIsMuted(bool muted)
{
    const float value = muted ? 0.0f : 1.0f;
    // The preference must be written before SetVolume, which reads it to decide whether the
    // service is muted.
    AudioVolume::Save(VOLUME_ATTRIBUTE, value);
    SetVolume(value);
}

void SoundService::SetVolume(float volume)
{
    if (AudioVolume::Saved(VOLUME_ATTRIBUTE) <= 0.0f) volume = 0.0f;
    AudioVolume::Apply(settings ? settings->Mixer() : nullptr, VOLUME_ATTRIBUTE, volume, _reportedMixer);
    _volume = volume;
}

void SoundService::SetSoundsVolume(float volume)
{
    // The saved mute state is not consulted here, and the next SetVolume call overwrites this
    // value in the mixer.
    AudioVolume::Apply(settings ? settings->Mixer() : nullptr, VOLUME_ATTRIBUTE, volume, _reportedMixer);
}

void SoundService::PlaySound(std::string_view soundName)
{
    if (settings) {
        for (const auto& clip : settings->clips) {
            if (!clip || clip->name() != soundName) continue;
            // A match ends the search even without a source, so the error below is kept for an
            // unknown name or absent settings.
            if (platform::engine::AudioSource* source = settings->player.get()) source->PlayOneShot(clip);
            return;
        }
    }
    platform::engine::Log::Error("#Audio# No audio clip with name " + std::string(soundName) +
                                 " found in sound settings. Ignoring play operation.");
}

} // namespace kernel
