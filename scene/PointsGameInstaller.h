#pragma once

#include "scene/points/PointsSystem.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace scene {

// The scene points of buildings, squares, stations and vehicles.
class PointsGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<PointsModuleInstaller>();
    }
};

} // namespace scene
