#pragma once

#include "game/select/SelectSettings.h"
#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"

namespace game {

// The selection module with the game's settings, and what the game does with a tap. The module's own
// service selects nothing until the city's tap casting is built; the listener is what it reports to.
class SelectGameInstaller : public platform::di::MonoInstaller {
public:
    SelectSettings _settings;

    void InstallBindings(platform::di::Container& container) override;
    static void JsonFields(platform::json::FieldList<SelectGameInstaller>& f)
    {
        f.Field("_settings", &SelectGameInstaller::_settings);
    }
};

} // namespace game
