/*
 * Holds three settings objects that the JSON fields can replace, and offers them to the container
 * when InstallBindings runs.
 */
#pragma once

#include "game/away/AwaySettings.h"
#include "kernel/save/SaveSettings.h"
#include "kernel/time/TimeService.h"
#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace game {

// The game's settings objects, set in the scene and bound as they are.
class FireGeneralSettingsInstaller : public platform::di::MonoInstaller {
public:
    // Made at construction, as are the two below, so a new installer already has an object to bind
    // before the scene sets one.
    std::shared_ptr<kernel::SaveSettings> saveSettings = std::make_shared<kernel::SaveSettings>();
    std::shared_ptr<kernel::TimeService::Settings> timeSettings = std::make_shared<kernel::TimeService::Settings>();
    std::shared_ptr<AwaySettings> awaySettings = std::make_shared<AwaySettings>();

    void InstallBindings(platform::di::Container& container) override;
    static void JsonFields(platform::json::FieldList<FireGeneralSettingsInstaller>& f);
};

} // namespace game
