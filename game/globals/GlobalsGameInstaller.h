#pragma once

#include "platform/di/IInstaller.h"

namespace game {

// The game's globals step: only the module, since the balance model in the project scope already
// answers the module's static-data port.
class GlobalsGameInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game
