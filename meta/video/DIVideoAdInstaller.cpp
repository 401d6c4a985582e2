/*
 * Hands the container the video system only when its handle resolves, while the ad network's
 * settings are bound in either case.
 */
#include "meta/video/DIVideoAdInstaller.h"

#include "kernel/SettingsAsset.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"

namespace meta::video {

void DIVideoAdInstaller::InstallBindings(platform::di::Container& container)
{
    // With no binding, classes that need VideoAdSystem optionally take their no-system paths.
    if (VideoAdSystem* system = videoAdSystem.get()) container.Bind<VideoAdSystem>().FromInstance(system);
    else platform::engine::Log::Error("DIVideoAdInstaller.videoAdSystem is not set; rewarded videos are not offered.");
    container.Bind<AdNetworkSettings>().FromInstance(kernel::SettingsOrDefaults(settings, "DIVideoAdInstaller.settings"));
}

} // namespace meta::video
