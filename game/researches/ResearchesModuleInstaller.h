#pragma once

#include "game/researches/ResearchesSystem.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

// The researches module: the system and the factories of its models and controllers.
class ResearchesModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IResearchesSystem>().To<ResearchesSystem>().AsSingle();
        container.BindFactory<ResearchModel::Factory>();
        container.BindFactory<ResearchController::Factory>();
    }
};

} // namespace game
