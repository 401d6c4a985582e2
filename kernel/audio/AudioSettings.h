#pragma once

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <memory>
#include <string>
#include <vector>

namespace kernel {

// What both audio services are given in content: the mixer group whose mixer carries the exposed volume,
// the source that plays, and clips by resource path. Resolve loads the assets once.
struct AudioSettingsBase {
    std::string mixerPath;  // the mixer asset
    std::string mixerGroup; // its group for this sound
    platform::engine::Handle<platform::engine::AudioSource> player;

    std::shared_ptr<platform::engine::AudioMixer> mixerAsset;
    std::shared_ptr<platform::engine::AudioMixerGroup> mixer;

    platform::engine::AudioMixer* Mixer() const { return mixer ? mixer->audioMixer() : nullptr; }

protected:
    // Missing assets are logged; what loads is kept.
    void ResolveMixer(const char* owner);
    static std::vector<std::shared_ptr<platform::engine::AudioClip>> LoadClips(const std::vector<std::string>& paths,
                                                                                const char* owner);
};

// The music: its group, its source and the playlist.
struct MusicSettings : AudioSettingsBase {
    std::vector<std::string> songPaths;
    std::vector<std::shared_ptr<platform::engine::AudioClip>> songs;

    void Resolve();
    static void JsonFields(platform::json::FieldList<MusicSettings>& f);
};

// The effects: their group, the source that plays every effect, and the clips looked up by name.
struct SoundSettings : AudioSettingsBase {
    std::vector<std::string> clipPaths;
    std::vector<std::shared_ptr<platform::engine::AudioClip>> clips;

    void Resolve();
    static void JsonFields(platform::json::FieldList<SoundSettings>& f);
};

} // namespace kernel
