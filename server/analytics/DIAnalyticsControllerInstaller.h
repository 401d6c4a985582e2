#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace server::analytics {

class AnalyticsSettings;
class SettingsHack;

// The scene's analytics installer: the service adapters, the controller and the settings. In a
// development build a scene's SettingsHack with analytics settings replaces the installer's own.
class DIAnalyticsControllerInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    // Empty: the running application's content.
    std::shared_ptr<AnalyticsSettings> analyticsSettings;

    static std::shared_ptr<AnalyticsSettings> ChooseSettings(std::shared_ptr<AnalyticsSettings> own,
                                                             const SettingsHack* hack, bool developmentBuild);

    static void JsonFields(platform::json::FieldList<DIAnalyticsControllerInstaller>&) {}
};

} // namespace server::analytics
