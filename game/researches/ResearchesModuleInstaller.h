#pragma once

#include "game/EmptyGameSystems.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace game {

// The researches module.
class ResearchesModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IResearchesSystem>().To<EmptyResearchesSystem>().AsSingle();
    }
};

} // namespace game
