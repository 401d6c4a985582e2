#pragma once

#include "platform/di/IInstaller.h"

namespace game::idle {

// Binds the controller factory and a fresh calculator for every injection.
class IdleGeneratorModuleInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game::idle
