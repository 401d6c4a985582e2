#pragma once

#include "meta/IVideoProfitsService.h"
#include "meta/IVideoService.h"
#include "meta/VideoProfitsService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// Rewarded videos and the income-doubling timer (no ad network is reached here).
class VideoGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IVideoService>().To<VideoService>().AsSingle();
        container.Bind<IVideoProfitsService, VideoProfitsService>().To<VideoProfitsService>().AsSingle();
    }
};

} // namespace meta
