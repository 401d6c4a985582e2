#pragma once

#include "game/managers/IManagersServiceEventListener.h"
#include "platform/di/TypeInfo.h"

namespace meta {

// The game does nothing when a manager is hired: the economy reads the sums when it needs them.
class ManagerServiceEventListener : public game::managers::IManagersServiceEventListener {
public:
    using Interfaces = platform::di::TypeList<game::managers::IManagersServiceEventListener>;
    void OnManagerHired() override {}
};

} // namespace meta
