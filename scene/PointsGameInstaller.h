#pragma once

#include "scene/EmptyCityServices.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace scene {

// The points of buildings and squares.
class PointsGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IPointsSystem>().To<EmptyPointsSystem>().AsSingle();
    }
};

} // namespace scene
