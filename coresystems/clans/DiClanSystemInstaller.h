#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The clan system's installer. For now it binds only the member creation converter,
// under its interfaces and its own type, as a single.
class DiClanSystemInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems
