#pragma once

#include "platform/di/MonoInstaller.h"

namespace meta {

// The tutorials of the game scene: the runner's service and the helper that starts them.
class TutorialsSceneInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace meta
