#pragma once

#include "platform/di/MonoInstaller.h"

namespace server::game {

// The base game's game-data models, each under its interface and its own type, made as the container
// starts. The base game keeps the framework's record classes, so its models are the framework's own
// until a game binds models with records of its own.
class DIGameDataInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace server::game
