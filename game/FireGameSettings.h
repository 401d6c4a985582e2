#pragma once

#include "platform/di/Container.h"
#include "platform/di/MonoInstaller.h"

namespace game {

// The game's own settings object. It carries nothing yet and nobody reads it; it is bound so later
// settings have their place.
class FireGameSettings : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override { container.Bind<FireGameSettings>().FromInstance(this); }
};

} // namespace game
