/*
 * Adds the audio components to the engine's type registry by name; the services are bound through
 * the container instead.
 */
#include "kernel/audio/RegisterAudioTypes.h"

#include "kernel/audio/AudioInstaller.h"
#include "kernel/audio/PlayMusic.h"
#include "platform/engine/TypeRegistry.h"

namespace kernel {

void RegisterAudioTypes(platform::engine::TypeRegistry& registry)
{
    registry.RegisterComponent<AudioInstaller>("AudioInstaller");
    registry.RegisterComponent<PlayMusic>("PlayMusic");
}

} // namespace kernel
