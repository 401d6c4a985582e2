#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The combat-log registry, the entry factory, the system and its refresh call's creator.
class DiCombatLogInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems
