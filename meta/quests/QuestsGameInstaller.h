/*
 * Composes the game's quest bindings: the shared quest module goes in first, then the game's own
 * quest system, persistence and two listeners are bound as singletons.
 */
#pragma once

#include "meta/quests/FireQuestListeners.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/quests/QuestsInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// The city's quests: the module, with the game's system in the module system's place.
class QuestsGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        // False leaves QuestSystem unbound in the module, because the FireQuestSystem binding
        // below also answers for QuestSystem; with true that type would be bound twice.
        QuestsInstaller module(false);
        container.Install(module);
        container.Bind<FireQuestSystem, QuestSystem>().To<FireQuestSystem>().AsSingle();
        container.Bind<IQuestPersistentService>().To<FireQuestPersistentService>().AsSingle();
        container.Bind<IQuestEventListener>().To<FireQuestEventListener>().AsSingle();
        container.Bind<IFireQuestSystemEventsListener>().To<FireQuestSystemEventsListener>().AsSingle();
    }
};

} // namespace meta
