/*
 * Turns the resource paths read from content into loaded mixers, groups and clips. JsonFields
 * names the path members to fill, and a service later calls Resolve, which loads through the
 * current application and logs the assets it cannot find. Results stay in the settings object, so
 * a repeated Resolve retries just what is still empty.
 */
#include "kernel/audio/AudioSettings.h"

#include "platform/engine/Application.h"
#include "platform/engine/HandleFields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <fmt/format.h>

namespace kernel {

void AudioSettingsBase::ResolveMixer(const char* owner)
{
    // An empty path leaves the mixer unset without logging here; Mixer() then answers null.
    if (mixer || mixerPath.empty()) return;
    platform::engine::Application* app = platform::engine::Application::TryCurrent();
    if (!app) return;
    mixerAsset = app->GetResources().Load<platform::engine::AudioMixer>(mixerPath);
    if (!mixerAsset) {
        platform::engine::Log::Error(fmt::format("#Audio# {}: audio mixer '{}' not found", owner, mixerPath));
        return;
    }
    // Without a group name the mixer's first group is taken. A name that matches nothing leaves
    // the group null, so the next Resolve tries again.
    mixer = mixerGroup.empty() ? (mixerAsset->groups().empty() ? nullptr : mixerAsset->groups().front())
                               : mixerAsset->FindGroup(mixerGroup);
    if (!mixer)
        platform::engine::Log::Error(fmt::format("#Audio# {}: mixer '{}' has no group '{}'", owner, mixerPath, mixerGroup));
}

std::vector<std::shared_ptr<platform::engine::AudioClip>> AudioSettingsBase::LoadClips(
    const std::vector<std::string>& paths, const char* owner)
{
    std::vector<std::shared_ptr<platform::engine::AudioClip>> clips;
    platform::engine::Application* app = platform::engine::Application::TryCurrent();
    if (!app) return clips;
    clips.reserve(paths.size());
    // A clip that fails to load is left out, so indices need not match the paths: with three paths
    // and the second missing, index 1 holds the third clip.
    for (const std::string& path : paths) {
        if (auto clip = app->GetResources().Load<platform::engine::AudioClip>(path)) {
            clips.push_back(std::move(clip));
        } else {
            platform::engine::Log::Error(fmt::format("#Audio# {}: audio clip '{}' not found", owner, path));
        }
    }
    return clips;
}

void MusicSettings::Resolve()
{
    ResolveMixer("Music settings");
    if (songs.empty()) songs = LoadClips(songPaths, "Music settings");
}

void SoundSettings::Resolve()
{
    ResolveMixer("Sound settings");
    if (clips.empty()) clips = LoadClips(clipPaths, "Sound settings");
}

void MusicSettings::JsonFields(platform::json::FieldList<MusicSettings>& f)
{
    // The key "mixer" carries a path; the loaded group in the member of that name is not read from
    // JSON.
    f.Field("mixer", &MusicSettings::mixerPath);
    f.Field("mixerGroup", &MusicSettings::mixerGroup);
    f.Field("player", &MusicSettings::player);
    f.Field("songs", &MusicSettings::songPaths);
}

void SoundSettings::JsonFields(platform::json::FieldList<SoundSettings>& f)
{
    f.Field("mixer", &SoundSettings::mixerPath);
    f.Field("mixerGroup", &SoundSettings::mixerGroup);
    f.Field("player", &SoundSettings::player);
    f.Field("clips", &SoundSettings::clipPaths);
}

} // namespace kernel
