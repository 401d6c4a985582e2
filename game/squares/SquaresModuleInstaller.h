#pragma once

#include "game/squares/SquaresSystem.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game::squares {

// The squares module: the registry and the factories of the square, its model and sub-controllers.
class SquaresModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.BindInterfacesTo<SquaresSystem>().AsSingle();
        container.BindFactory<SquareModel::Factory>();
        container.BindFactory<SquareController::Factory>();
        container.BindFactory<SquareViewsSubController::Factory>();
        container.BindFactory<SquareProgressSubController::Factory>();
        container.BindFactory<SquareEventsSubController::Factory>();
        container.BindFactory<SquareBuildingsSubController::Factory>();
    }
};

} // namespace game::squares
