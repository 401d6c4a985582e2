#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// Server-side quests: the factories of quests and quest groups (template and record in), their
// warehouses (port and class sharing one single) and the quest system, made as the container starts.
class DIQuestsSystemInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems
