#pragma once

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace server::analytics {

class AnalyticsSettings;

// A development aid placed in a scene: analytics settings that replace the installer's own in
// development builds. While one is awake it is the scene's.
class SettingsHack : public platform::engine::Component {
public:
    ~SettingsHack() override;
    void Awake() override;
    void OnDestroy() override;

    // Read as the analytics switch of development builds; unset when the scene gives none.
    bool hasAnalyticsSettings = false;
    bool analyticsInDevelopmentEnabled = false;
    std::shared_ptr<AnalyticsSettings> analyticsSettings;

    // The awake one, or none.
    static SettingsHack* Current();

    static void JsonFields(platform::json::FieldList<SettingsHack>& f)
    {
        f.Field("hasAnalyticsSettings", &SettingsHack::hasAnalyticsSettings);
        f.Field("analyticsInDevelopmentEnabled", &SettingsHack::analyticsInDevelopmentEnabled);
    }
};

} // namespace server::analytics
