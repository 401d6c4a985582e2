#pragma once

#include "platform/di/MonoInstaller.h"

namespace ui {

// The game's interface root and what the game's modules reach of it.
class FireUIInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace ui
