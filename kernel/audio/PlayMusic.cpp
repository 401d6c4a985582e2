/*
 * Starts the background music from a scene component, through the injected music service. Start
 * chooses between the playlist and one custom song, which it loads by path if no clip is set yet.
 */
#include "kernel/audio/PlayMusic.h"

#include "kernel/audio/IMusicService.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace kernel {

platform::di::NeedList PlayMusic::Needs() { return {platform::di::Need::Of<IMusicService>()}; }

void PlayMusic::Inject(platform::di::Container& container) { musicService = container.Resolve<IMusicService>(); }

void PlayMusic::JsonFields(platform::json::FieldList<PlayMusic>& f)
{
    f.Field("useCustomSong", &PlayMusic::useCustomSong);
    f.Field("song", &PlayMusic::songPath);
}

void PlayMusic::Start()
{
    // Injection has to come before Start; without a service the component logs the problem and
    // plays nothing.
    if (!musicService) {
        platform::engine::Log::Error("#Audio# PlayMusic on " + gameObject()->name() + " has no music service");
        return;
    }
    if (!useCustomSong) {
        musicService->PlayMusic();
        return;
    }
    // A clip that is already set wins over the path. Without a current application nothing is
    // loaded, and the check below reports the song as missing.
    if (!song && !songPath.empty()) {
        if (platform::engine::Application* app = platform::engine::Application::TryCurrent())
            song = app->GetResources().Load<platform::engine::AudioClip>(songPath);
    }
    if (!song) {
        platform::engine::Log::Error("#Audio# PlayMusic on " + gameObject()->name() + " has no song '" + songPath + "'");
        return;
    }
    musicService->PlayMusicOneShot(song);
}

} // namespace kernel
