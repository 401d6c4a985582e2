#pragma once

#include <memory>

namespace platform::engine {
class AudioClip;
} // namespace platform::engine

namespace kernel {

// The background music: a playlist with one-second cross-fades, a volume routed to the music mixer
// and a mute switch that survives restarts.
class IMusicService {
public:
    virtual ~IMusicService() = default;

    // True when the saved volume is 0 or less.
    virtual bool IsMuted() const = 0;
    // Saves 0 (muted) or 1, then applies that value as the volume.
    virtual void SetIsMuted(bool muted) = 0;
    // The last applied volume.
    virtual float Volume() const = 0;
    // Applies `volume` (0 while muted) to the mixer; never changes the saved volume.
    virtual void SetVolume(float volume) = 0;
    // Plays the next song of the playlist (cross-fading when something plays); nothing without songs.
    virtual void PlayMusic() = 0;
    // Plays `song` with the same cross-fade; when it ends the playlist goes on.
    virtual void PlayMusicOneShot(std::shared_ptr<platform::engine::AudioClip> song) = 0;
    // Pauses (resumes) the music and the wait for the next song.
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    // Stops the music and drops the wait for the next song; a cross-fade already under way goes on.
    virtual void StopMusic() = 0;
};

} // namespace kernel
