#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The chest system (under its interfaces and its own type) and the factory of chest entities.
class DIChestInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems
