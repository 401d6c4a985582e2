#pragma once

#include "game/select/SelectSettings.h"
#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"

namespace game {

// The selection module with the game's settings. Until tap selection is built the module answers
// with a selection service that selects nothing.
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
