#pragma once

#include <string>

namespace platform::engine {
class AudioMixer;
}

namespace kernel {

// The saved volume, its mute switch and the attenuation both audio services share.
class AudioVolume {
public:
    // 20 * ln(0.001 + 0.999 * c), c the volume clamped to 0..1: 0 dB at 1, about -138.16 dB at 0 (the
    // natural logarithm, as the mixer curve was tuned with).
    static float Attenuation(float volume);

    // The float preference under `key`; 1 when absent (or without an application).
    static float Saved(const std::string& key);
    static void Save(const std::string& key, float value);

    // Sets the exposed parameter `key` to the attenuation of `volume`. A mixer without it is logged once
    // per `reported` flag.
    static void Apply(platform::engine::AudioMixer* mixer, const std::string& key, float volume, bool& reported);
};

} // namespace kernel
