#pragma once

#include "meta/video/AdNetworkSettings.h"
#include "meta/video/VideoAdSystem.h"
#include "platform/di/MonoInstaller.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace meta::video {

// Binds the run's video system (a persistent scene component) and the ad network's settings.
class DIVideoAdInstaller : public platform::di::MonoInstaller {
public:
    platform::engine::Handle<VideoAdSystem> videoAdSystem;
    std::shared_ptr<AdNetworkSettings> settings;

    void InstallBindings(platform::di::Container& container) override;

    static void JsonFields(platform::json::FieldList<DIVideoAdInstaller>& f)
    {
        f.Field("videoAdSystem", &DIVideoAdInstaller::videoAdSystem);
        f.Field("settings", &DIVideoAdInstaller::settings);
    }
};

} // namespace meta::video
