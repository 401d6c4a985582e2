#pragma once

#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

#include <memory>
#include <string>
#include <vector>

namespace scene {

// Clips named by resource path in the scene; a path that names no clip counts as none.
std::vector<std::shared_ptr<platform::engine::AudioClip>> LoadClips(const std::vector<std::string>& paths);
// One clip drawn with equal chances, or none from an empty list.
std::shared_ptr<platform::engine::AudioClip> PickClip(const std::vector<std::shared_ptr<platform::engine::AudioClip>>& clips);

// A random clip played on the audio source beside it (a rebuilt building's sound, for one).
class RandomSound : public platform::engine::Component {
public:
    std::vector<std::string> clips;
    bool playOnAwake = true;

    static void JsonFields(platform::json::FieldList<RandomSound>& f)
    {
        f.Field("clips", &RandomSound::clips);
        f.Field("playOnAwake", &RandomSound::playOnAwake);
    }

    void Awake() override;
    // Sets a random clip; plays it only when the source is itself set to play on wake.
    void PlaySound();
    void PlayOneShot();

private:
    void EnsureClips();
    std::vector<std::shared_ptr<platform::engine::AudioClip>> _clips;
    std::vector<std::string> _loadedPaths;
    bool _clipsLoaded = false;
};

} // namespace scene
