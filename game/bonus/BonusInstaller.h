#pragma once

#include "platform/di/IInstaller.h"

namespace game::bonus {

// The bonus module: BonusSystem as the one IBonusSystem. The game binds the three ports.
class BonusInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game::bonus
