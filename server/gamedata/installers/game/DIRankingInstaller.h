#pragma once

#include "platform/di/MonoInstaller.h"

namespace server::game {

// The ranking cache: the controller, made as the container starts, and its port handing out that instance.
class DIRankingInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace server::game
