#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The player entity, one per container.
class DIPlayerInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems
