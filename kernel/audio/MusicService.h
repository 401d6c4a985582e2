#pragma once

#include "kernel/audio/AudioSettings.h"
#include "kernel/audio/IMusicService.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Need.h"
#include "platform/tween/Sequence.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kernel {

// The background music: a playlist with one-second cross-fades, the next song started when the tween
// clock has run for the current clip's length, the volume routed to the mixer's "MusicVolume".
class MusicService : public IMusicService, public platform::di::IInjectable {
public:
    static constexpr const char* VOLUME_ATTRIBUTE = "MusicVolume";
    static constexpr float CROSS_FADE_SECONDS = 1.0f;

    MusicService() = default;
    // Picks a random start index, then applies the saved volume.
    explicit MusicService(std::shared_ptr<MusicSettings> settings);
    // Its tweens call back into it: they end with it.
    ~MusicService() override;
    MusicService(const MusicService&) = delete;
    MusicService& operator=(const MusicService&) = delete;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    bool IsMuted() const override;
    void SetIsMuted(bool muted) override;
    float Volume() const override { return _volume; }
    void SetVolume(float volume) override;
    void PlayMusic() override;
    void PlayMusicOneShot(std::shared_ptr<platform::engine::AudioClip> song) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;

    // Drops the wait for the next song; the song goes on playing.
    void CancelLoopSchedule();
    void OnSongFinished() { PlayNextSong(); }

    int32_t SongIndex() const { return _songIndex; }
    const MusicSettings* Settings() const { return settings.get(); }

private:
    void Construct(std::shared_ptr<MusicSettings> given);
    void PlayNextSong();
    void CrossFadeToSong(const std::shared_ptr<platform::engine::AudioClip>& song, bool logCrossFade);
    void PlaySong(const std::shared_ptr<platform::engine::AudioClip>& song);
    void ScheduleLoop(float seconds);
    platform::engine::AudioSource* Player() const;

    std::shared_ptr<MusicSettings> settings;
    float _volume = 0.0f;
    int32_t _songIndex = 0;
    platform::tween::Sequence _loopSequence;
    // The cross-fades under way: nothing stops them, except this service going away (they call into it).
    std::vector<platform::tween::Sequence> _fades;
    bool _reportedMixer = false;
};

} // namespace kernel
