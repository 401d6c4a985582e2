#pragma once

#include "platform/di/MonoInstaller.h"

namespace game {

// The game's part of the project scope: the balance and player models, made once per process and
// filled later from the game-data bundle and the server's replies.
class FireProjectInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game
