/*
 * Scene audio driven by components and flow graph actions: ambience that follows the camera zoom,
 * clips triggered by animations, music and stingers. Clip parameters arrive as comma-separated
 * text, which ResolveClipParameter turns into loaded clips through LoadClips. The actions that use
 * them resolve in Inject and fall back to doing so in OnEnter, with _resolved marking it done. A
 * missing service, source or clip leads to silence, not to a stuck graph.
 */
#include "scene/views/SceneAudioComponents.h"

#include "kernel/audio/IMusicService.h"
#include "kernel/audio/ISoundService.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Await.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/tween/TweenManager.h"
#include "scene/ICameraService.h"
#include "scene/views/SceneAudio.h"

#include <algorithm>
#include <cmath>

namespace scene {

using platform::di::Need;

namespace {

// The clamp on t keeps the result between a and b.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

std::shared_ptr<platform::engine::AudioMixerGroup> FindGroup(const std::string& path)
{
    // The last slash parts the mixer's path from the group's name: "Audio/Main/Ambience" gives
    // mixer "Audio/Main" and group "Ambience". Text without a slash names no group.
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return nullptr;
    auto mixer = platform::engine::Resources::Current().Load<platform::engine::AudioMixer>(path.substr(0, slash));
    return mixer ? mixer->FindGroup(path.substr(slash + 1)) : nullptr;
}

// A list of clip paths written as one text, separated by commas.
std::vector<std::string> SplitPaths(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        // The min turns "no more commas" into the end of the text. For "a, b" the parts are "a"
        // and " b", trimmed to "b"; start then becomes 5, past the size of 4, and the loop ends.
        const size_t end = std::min(text.find(',', start), text.size());
        std::string part = text.substr(start, end - start);
        // A part made of spaces alone is erased completely here, and the empty check below then
        // drops it.
        part.erase(0, part.find_first_not_of(' '));
        part.erase(part.find_last_not_of(' ') + 1);
        if (!part.empty()) out.push_back(part);
        start = end + 1;
    }
    return out;
}

} // namespace

std::vector<std::shared_ptr<platform::engine::AudioClip>> ResolveClipParameter(const std::string& text,
                                                                               const std::string& action)
{
    std::vector<std::string> found;
    auto& resources = platform::engine::Resources::Current();
    // Existence is tested here because LoadClips skips a missing path silently, while a graph
    // parameter deserves a warning that names the action.
    for (const std::string& path : SplitPaths(text)) {
        if (resources.Exists(path)) found.push_back(path);
        else kernel::Debug::LogWarning("#Audio# " + action + " - no clip at " + path);
    }
    return LoadClips(found);
}

// ---- ambience ----

platform::di::NeedList AmbianceSoundController::Needs() { return {Need::Optional<ICameraService>()}; }

void AmbianceSoundController::Inject(platform::di::Container& container) { _camera = container.TryResolve<ICameraService>(); }

// The lower end of 0.001 keeps the logarithm finite at zero volume. Volume 1 gives 0, and volume 0
// gives 20 * ln(0.001), about -138.
float AmbianceSoundController::Attenuation(float volume) { return 20.0f * std::log(Lerp(0.001f, 1.0f, volume)); }

float AmbianceSoundController::LevelAt(float zoomFactor) const
{
    return Attenuation(Lerp(minZoomVolume, maxZoomVolume, std::clamp(zoomFactor, 0.0f, 1.0f)));
}

void AmbianceSoundController::Update()
{
    // The lookup is repeated on each update until the group is found, then the stored group is
    // used.
    if (!group && !ambianceMixerGroup.empty()) group = FindGroup(ambianceMixerGroup);
    if (!group || !group->audioMixer()) return;
    // Without a camera service the zoom factor is 0, which gives the level of minZoomVolume.
    group->audioMixer()->SetFloat("AmbianceVolume", LevelAt(_camera ? _camera->ZoomFactor() : 0.0f));
}

// ---- animation sounds ----

void AnimatorAudioEventsListener::BuildDictionary()
{
    // Cleared first so a rebuild drops old clips. When two clips share a name, emplace keeps the
    // first.
    _clipDictionary.clear();
    for (auto& clip : LoadClips(_clips)) _clipDictionary.emplace(clip->name(), clip);
}

std::shared_ptr<platform::engine::AudioClip> AnimatorAudioEventsListener::FindClip(const std::string& text) const
{
    // An exact name wins. Otherwise a clip whose name contains the text is drawn at random: "step"
    // may give "step_1" or "step_2".
    if (auto exact = _clipDictionary.find(text); exact != _clipDictionary.end()) return exact->second;
    std::vector<std::shared_ptr<platform::engine::AudioClip>> partial;
    for (const auto& [name, clip] : _clipDictionary)
        if (name.find(text) != std::string::npos) partial.push_back(clip);
    return PickClip(partial);
}

void AnimatorAudioEventsListener::PlayClip(const std::string& clipName)
{
    auto* source = _source.get();
    auto clip = source ? FindClip(clipName) : nullptr;
    if (!clip) return;
    // A repeated event for the clip already playing must not restart it. With a partial name the
    // draw may differ from the current clip, and then the sound does switch.
    if (source->isPlaying() && source->clip() == clip) return;
    if (source->isPlaying()) source->Stop();
    source->SetClip(clip);
    source->Play();
}

void AnimatorAudioEventsListener::PlayClipOnce(const std::string& clipName)
{
    auto* source = _source.get();
    auto clip = source ? FindClip(clipName) : nullptr;
    // Unlike PlayClip, this neither stops the source nor replaces its clip.
    if (clip) source->PlayOneShot(clip);
}

void AnimatorAudioEventsListener::StopAudio()
{
    if (auto* source = _source.get()) source->Stop();
}

// ---- music ----

platform::engine::Task<void> StingerSequence(std::shared_ptr<kernel::IMusicService> music,
                                             std::shared_ptr<kernel::ISoundService> sounds,
                                             std::shared_ptr<platform::engine::AudioClip> clip, float minVolume)
{
    auto& tweens = platform::tween::TweenManager::Current();
    // Read before the fade-out starts, since this is the level the music returns to at the end.
    const float found = music ? music->Volume() : 0.0f;
    // The lambdas hold the service by shared pointer, so it lives as long as the tween keeps them.
    if (music)
        tweens.To<float>([music] { return music->Volume(); }, [music](float v) { music->SetVolume(v); }, minVolume,
                         PlayStinger::kFadeOutSeconds)
            .SetEase(platform::tween::Ease::Linear);
    if (sounds && clip) sounds->PlaySound(clip->name());
    // The wait starts together with the fade-out and lasts the clip's length; without a clip it is
    // zero seconds.
    co_await platform::engine::WaitForSeconds(clip ? clip->length() : 0.0f);
    if (!music) co_return;
    tweens.To<float>([music] { return music->Volume(); }, [music](float v) { music->SetVolume(v); }, found,
                     PlayStinger::kFadeInSeconds)
        .SetEase(platform::tween::Ease::Linear);
}

void PlayStinger::Inject(platform::di::Container& container)
{
    _soundService = container.TryResolve<kernel::ISoundService>();
    _musicService = container.TryResolve<kernel::IMusicService>();
    // Resolved when the machine is built, so a clip path that names nothing is told then, not at play.
    auto found = ResolveClipParameter(audioClip.Get(), TypeName());
    _clip = found.empty() ? nullptr : found.front();
    _resolved = true;
}

void PlayStinger::OnEnter()
{
    // Covers an entry without a previous Inject; _resolved also stops an empty result from being
    // looked up again.
    if (!_resolved) {
        auto found = ResolveClipParameter(audioClip.Get(), TypeName());
        _clip = found.empty() ? nullptr : found.front();
        _resolved = true;
    }
    // Not awaited, so the graph goes on while the stinger plays. The sequence takes its arguments
    // by value and needs nothing from this action later.
    StingerSequence(_musicService, _soundService, _clip, musicMinVolume.Get());
    Finish();
}

void PlayMusicPlaylist::Inject(platform::di::Container& container)
{
    _musicService = container.TryResolve<kernel::IMusicService>();
}

void PlayMusicPlaylist::OnEnter()
{
    if (_musicService) _musicService->PlayMusic();
    Finish();
}

void PlayRandomSoundFromSource::Inject(platform::di::Container&)
{
    _clips = ResolveClipParameter(clips.Get(), TypeName());
    _resolved = true;
}

void PlayRandomSoundFromSource::OnEnter()
{
    if (!_resolved) {
        _clips = ResolveClipParameter(clips.Get(), TypeName());
        _resolved = true;
    }
    // A set target takes precedence; if its object turns out null, the owner is not tried instead
    // and nothing plays.
    platform::engine::GameObject* object = target.IsSet() ? target.Get().get() : Owner();
    auto* source = object ? object->GetComponent<platform::engine::AudioSource>() : nullptr;
    if (source)
        if (auto clip = PickClip(_clips)) {
            source->SetClip(clip);
            source->Play();
        }
    Finish();
}

} // namespace scene

namespace scene::audio {

platform::di::NeedList PlayMusic::Needs() { return {Need::Optional<kernel::IMusicService>()}; }

void PlayMusic::Inject(platform::di::Container& container) { _musicService = container.TryResolve<kernel::IMusicService>(); }

void PlayMusic::Start()
{
    // The same call as PlayMusicPlaylist makes, here triggered by a component's Start instead of a
    // graph.
    if (_musicService) _musicService->PlayMusic();
}

} // namespace scene::audio
