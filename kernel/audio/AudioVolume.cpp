/*
 * Keeps volumes in the application's preferences and converts a linear volume to the decibel value
 * set on a mixer. It holds no state of its own: the key and the report flag come from the caller.
 */
#include "kernel/audio/AudioVolume.h"

#include "platform/engine/Application.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

#include <algorithm>
#include <cmath>

namespace kernel {

float AudioVolume::Attenuation(float volume)
{
    const float c = std::clamp(volume, 0.0f, 1.0f);
    // The 0.001 term keeps the logarithm finite at silence. A volume of 0.5 gives 20 * ln(0.5005),
    // about -13.84 dB.
    return 20.0f * std::log(0.001f + 0.999f * c);
}

float AudioVolume::Saved(const std::string& key)
{
    platform::engine::Application* app = platform::engine::Application::TryCurrent();
    return app ? app->Prefs().GetFloat(key, 1.0f) : 1.0f;
}

void AudioVolume::Save(const std::string& key, float value)
{
    if (platform::engine::Application* app = platform::engine::Application::TryCurrent()) {
        app->Prefs().SetFloat(key, value);
        app->Prefs().Save();
    }
}

void AudioVolume::Apply(platform::engine::AudioMixer* mixer, const std::string& key, float volume, bool& reported)
{
    // A null mixer counts as a failed set, so it is reported the same way.
    const bool set = mixer && mixer->SetFloat(key, Attenuation(volume));
    if (!set && !reported) {
        reported = true;
        platform::engine::Log::Error("#Audio# The audio mixer has no exposed parameter " + key +
                                     "; the volume is not applied");
    }
}

} // namespace kernel
