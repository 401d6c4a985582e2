#pragma once

#include "meta/VideoProfitsService.h"
#include "meta/video/IVideoProfitsService.h"
#include "meta/video/IVideoService.h"
#include "meta/video/VideoService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// The video module over the run's video system, and the game's income-doubling timer it runs.
class VideoGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<video::Primary::IVideoService>().To<video::Primary::VideoService>().AsSingle();
        container.Bind<video::Secondary::IVideoProfitsService, VideoProfitsService>().To<VideoProfitsService>().AsSingle();
    }
};

} // namespace meta
