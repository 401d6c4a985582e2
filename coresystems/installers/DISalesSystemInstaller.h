#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// The sales system, single under its interface and its own type, with the creator of its refresh call.
// The sale records' warehouse and factory are the game data's (its sales installer).
class DISalesSystemInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems
