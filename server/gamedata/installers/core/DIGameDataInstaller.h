#pragma once

#include "platform/di/MonoInstaller.h"

namespace server::core {

// The framework's data layer: the static and dynamic game-data models over the base record classes,
// each under its interface and its own type, made as the container starts.
class DIGameDataInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace server::core
