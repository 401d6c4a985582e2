#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// Kept for scenes that place it: the factories are bound by their modules' installers.
class DIFactoriesInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override { (void)container; }
};

} // namespace coresystems
