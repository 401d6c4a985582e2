/*
 * Binds the fire quest system under its own type and the quest data service behind its interface,
 * each as one instance shared through the container.
 */
#pragma once

#include "meta/FireQuestSystem.h"
#include "meta/IQuestDataService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// The city's quests.
class QuestsGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<FireQuestSystem>().AsSingle();
        container.Bind<IQuestDataService>().To<QuestDataServiceCore>().AsSingle();
    }
};

} // namespace meta
