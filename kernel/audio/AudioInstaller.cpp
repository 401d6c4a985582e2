/*
 * Hands the settings read from content to the container as ready instances and maps each audio
 * service to its interface. The services list those settings types in their Needs and load the
 * mixer and clips on construction.
 */
#include "kernel/audio/AudioInstaller.h"

#include "kernel/audio/MusicService.h"
#include "kernel/audio/SoundService.h"
#include "platform/di/Container.h"

namespace kernel {

void AudioInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<MusicSettings>().FromInstance(musicSettings);
    container.Bind<SoundSettings>().FromInstance(soundSettings);
    container.Bind<ISoundService>().To<SoundService>().AsSingle();
    container.Bind<IMusicService>().To<MusicService>().AsSingle();
}

void AudioInstaller::JsonFields(platform::json::FieldList<AudioInstaller>& f)
{
    f.Field("musicSettings", &AudioInstaller::musicSettings);
    f.Field("soundSettings", &AudioInstaller::soundSettings);
}

} // namespace kernel
