#pragma once

#include "meta/goals/GoalSystem.h"
#include "meta/goals/GoalsServices.h"
#include "meta/goals/GoalsSettings.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "platform/engine/Application.h"

#include <string>

namespace meta::goals {

// The goals module. Both calls' factories are made at once so they register with the call factory
// before the first goal is reached.
class GoalsInstaller final : public platform::di::IInstaller {
public:
    // Empty: the running application's content root.
    // Without `bindCalls` the calls come from creators already in the call factory (a test's).
    explicit GoalsInstaller(std::string contentRoot = {}, bool bindCalls = true)
        : _contentRoot(std::move(contentRoot)), _bindCalls(bindCalls)
    {
    }

    void InstallBindings(platform::di::Container& container) override
    {
        if (_bindCalls) {
            container.BindFactory<CallReach::Factory>().NonLazy();
            container.BindFactory<CallSetupDimension::Factory>().NonLazy();
        }
        container.Bind<IGoalsSettings>().FromInstance(std::static_pointer_cast<IGoalsSettings>(GoalsSettings::Load(ContentRoot())));
        container.Bind<ILocalPersistentDataService>().To<LocalPersistentDataService>().AsSingle();
        container.Bind<IDimensionService>().To<DimensionService>().AsSingle();
        container.Bind<IRemoteService>().To<RemoteService>().AsSingle();
        container.Bind<IGoalsSystem>().To<GoalSystem>().AsSingle();
    }

private:
    std::string ContentRoot() const
    {
        if (!_contentRoot.empty()) return _contentRoot;
        auto* app = platform::engine::Application::TryCurrent();
        return app ? app->Facts().contentRoot : std::string();
    }

    std::string _contentRoot;
    bool _bindCalls;
};

} // namespace meta::goals
