#pragma once

#include "scene/EmptyCityServices.h"
#include "scene/points/PointsSubController.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace scene {

// The points of buildings and squares: each owner's table is made by the factory; the registry comes
// with the walking issue.
class PointsGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IPointsSystem>().To<EmptyPointsSystem>().AsSingle();
        container.BindFactory<PointsSubController::Factory>();
    }
};

} // namespace scene
