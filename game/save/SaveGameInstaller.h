#pragma once

#include "platform/di/IInstaller.h"

namespace game {

// The save core for the game's model, then the game's filler of that model.
class SaveGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game
