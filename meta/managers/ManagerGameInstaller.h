#pragma once

#include "platform/di/IInstaller.h"

namespace meta {

// The game's managers step: the managers module, then the game's records and listener.
class ManagerGameInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace meta
