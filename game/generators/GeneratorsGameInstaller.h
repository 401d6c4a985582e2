#pragma once

#include "platform/di/IInstaller.h"

namespace game::generators {

// The game side of the generators module: the module, then the game's listener, bonus ports and currency access.
class GeneratorsGameInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game::generators
