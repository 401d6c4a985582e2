#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The inbox system, made as the container starts, under its interface and its own type.
class DIInboxSystemInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems
