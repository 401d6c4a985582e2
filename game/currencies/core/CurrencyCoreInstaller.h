#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"

namespace game::currencies::core {

// A scene-placed installer for a game with one currency kept in the preferences. Not for a container
// that also holds the game's currencies: both bind the same ports.
class CurrencyCoreInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    static void JsonFields(platform::json::FieldList<CurrencyCoreInstaller>&) {}
};

} // namespace game::currencies::core
