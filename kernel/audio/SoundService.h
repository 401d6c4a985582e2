#pragma once

#include "kernel/audio/AudioSettings.h"
#include "kernel/audio/ISoundService.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Need.h"

#include <memory>
#include <string>

namespace kernel {

// Plays the effects by clip name on one source, their volume routed to the mixer's "EffectsVolume".
class SoundService : public ISoundService, public platform::di::IInjectable {
public:
    static constexpr const char* VOLUME_ATTRIBUTE = "EffectsVolume";

    SoundService() = default;
    // Applies the saved volume at once, so the mixer shows the stored mute state from the start.
    explicit SoundService(std::shared_ptr<SoundSettings> settings);

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    bool IsMuted() const override;
    void SetIsMuted(bool muted) override;
    float Volume() const override { return _volume; }
    void SetVolume(float volume) override;
    void PlaySound(std::string_view soundName) override;

    // The effects parameter only: neither the volume nor the saved volume changes.
    void SetSoundsVolume(float volume);

    const SoundSettings* Settings() const { return settings.get(); }

private:
    void Construct(std::shared_ptr<SoundSettings> given);

    std::shared_ptr<SoundSettings> settings;
    float _volume = 0.0f;
    bool _reportedMixer = false;
};

} // namespace kernel
