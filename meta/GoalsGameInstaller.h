#pragma once

#include "meta/CommonGoals.h"
#include "meta/LocalGoalsSystem.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// Goals, kept for the run only.
class GoalsGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IGoalsSystem>().To<LocalGoalsSystem>().AsSingle();
        container.Bind<CommonGoals>().AsSingle();
    }
};

} // namespace meta
