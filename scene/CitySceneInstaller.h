#pragma once

#include "platform/di/MonoInstaller.h"

namespace scene {

// The city scene's own services that no game installer binds yet: workers.
class CitySceneInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace scene
