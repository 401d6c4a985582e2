#pragma once

#include "platform/di/IInstaller.h"

namespace game::idle {

// For a game without bonuses: one IdleGeneratorDefaultService as itself and as both bonus ports.
class IdleGeneratorDefaultGameInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game::idle
