#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

namespace game {

class GameSystem;

// The game scene's root installer: the scene's game system and every game system and service, in
// an order where each game installer follows the module installer it builds on.
class FireGameInstaller : public platform::di::MonoInstaller {
public:
    platform::engine::Handle<GameSystem> gameSystem;

    void InstallBindings(platform::di::Container& container) override;
    static void JsonFields(platform::json::FieldList<FireGameInstaller>& f)
    {
        f.Field("gameSystem", &FireGameInstaller::gameSystem);
    }
};

} // namespace game
