#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The framework's item installer; the item factory and system are bound by DIItemInstaller, so it binds nothing.
class DIItemServiceInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override { (void)container; }
};

} // namespace coresystems
