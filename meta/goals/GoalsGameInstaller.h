/*
 * Completes the general goals module with the game's own bindings. GoalsInstaller leaves
 * IDimensionBypassService and IGoalsEventListener unbound, and their users take them as optional,
 * so both are supplied here.
 */
#pragma once

#include "meta/goals/CommonGoals.h"
#include "meta/goals/GoalsEventListener.h"
#include "meta/goals/GoalsInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

#include <string>

namespace meta {

class CommonGoalsInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override { container.Bind<CommonGoals>().AsSingle(); }
};

// The city's goals: reported once per installation, with dimensions off.
class GoalsGameInstaller final : public platform::di::IInstaller {
public:
    // Empty: the running application's content root.
    explicit GoalsGameInstaller(std::string contentRoot = {}, bool bindCalls = true)
        : _contentRoot(std::move(contentRoot)), _bindCalls(bindCalls)
    {
    }

    void InstallBindings(platform::di::Container& container) override
    {
        goals::GoalsInstaller module(_contentRoot, _bindCalls);
        container.Install(module);
        CommonGoalsInstaller common;
        container.Install(common);
        // Its answer is false, so DimensionService::GetDimensions gives nullopt whatever the
        // settings file says, and a goal goes out as one plain call.
        container.Bind<goals::IDimensionBypassService>().To<DimensionBypassService>().AsSingle();
        container.Bind<IGoalsEventListener>().To<GoalsEventListener>().AsSingle();
    }

private:
    std::string _contentRoot;
    // When false, GoalsInstaller does not bind the two call factories.
    bool _bindCalls;
};

} // namespace meta
