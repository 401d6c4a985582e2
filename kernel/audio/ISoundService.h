#pragma once

#include <string_view>

namespace kernel {

// Short sound effects played by name, with a volume routed to the effects mixer and a mute switch
// that survives restarts.
class ISoundService {
public:
    virtual ~ISoundService() = default;

    // True when the saved volume is 0 or less.
    virtual bool IsMuted() const = 0;
    // Saves 0 (muted) or 1, then applies that value as the volume.
    virtual void SetIsMuted(bool muted) = 0;
    // The last applied volume.
    virtual float Volume() const = 0;
    // Applies `volume` (0 while muted) to the mixer; never changes the saved volume.
    virtual void SetVolume(float volume) = 0;
    // Plays the first clip named exactly `soundName` once, over whatever plays; an unknown name is
    // logged and plays nothing. A view: the callers' names are mostly constants, and a fire's alarm
    // plays without making its name anew.
    virtual void PlaySound(std::string_view soundName) = 0;
};

} // namespace kernel
