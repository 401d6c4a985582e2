#pragma once

#include "platform/di/MonoInstaller.h"

namespace kernel {

// Binds IJsonSystem to JsonSystem as a single; JsonSystem gets the clan-member
// creation converter bound by the clan installer.
class DIJsonInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace kernel
