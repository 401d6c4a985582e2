/*
 * Loads audio clips by resource path and plays a random one on the audio source of the same game
 * object. Both play methods go through EnsureClips, which caches the loaded clips, then PickClip;
 * a missing source or an empty list means silence.
 */
#include "scene/views/SceneAudio.h"

#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"

namespace scene {

std::vector<std::shared_ptr<platform::engine::AudioClip>> LoadClips(const std::vector<std::string>& paths)
{
    std::vector<std::shared_ptr<platform::engine::AudioClip>> out;
    // Paths without a clip are skipped, so the result can be shorter and its indexes need not
    // match those of paths.
    out.reserve(paths.size());
    auto& resources = platform::engine::Resources::Current();
    for (const std::string& path : paths)
        if (resources.Exists(path))
            if (auto clip = resources.Load<platform::engine::AudioClip>(path)) out.push_back(std::move(clip));
    return out;
}

std::shared_ptr<platform::engine::AudioClip> PickClip(const std::vector<std::shared_ptr<platform::engine::AudioClip>>& clips)
{
    if (clips.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: 4 clips give indexes 0 to 3.
    return clips[static_cast<size_t>(platform::engine::Random::Shared().Range(0, static_cast<int>(clips.size())))];
}

void RandomSound::EnsureClips()
{
    // Read once, and again only when the scene's list was changed since.
    if (_clipsLoaded && _loadedPaths == clips) return;
    _clips = LoadClips(clips);
    // Remembered for comparison, so editing clips at run time triggers a reload at the next play.
    _loadedPaths = clips;
    _clipsLoaded = true;
}

void RandomSound::Awake()
{
    if (playOnAwake) PlaySound();
}

void RandomSound::PlaySound()
{
    auto* source = gameObject() ? gameObject()->GetComponent<platform::engine::AudioSource>() : nullptr;
    if (!source) return;
    EnsureClips();
    auto clip = PickClip(_clips);
    if (!clip) return;
    source->SetClip(clip);
    if (source->playOnAwake()) source->Play();
}

void RandomSound::PlayOneShot()
{
    auto* source = gameObject() ? gameObject()->GetComponent<platform::engine::AudioSource>() : nullptr;
    if (!source) return;
    EnsureClips();
    if (auto clip = PickClip(_clips)) source->PlayOneShot(clip);
}

} // namespace scene
