#pragma once

#include "meta/quests/GoalStatisticChecker.h"
#include "meta/quests/QuestDataServiceCore.h"
#include "meta/quests/QuestSystem.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// The quest module. Quest controllers and checkers are made anew for every quest that asks.
class QuestsInstaller final : public platform::di::IInstaller {
public:
    // A game that derives its own system binds it in the system's place.
    explicit QuestsInstaller(bool bindSystem = true) : _bindSystem(bindSystem) {}

    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<QuestController>().WithId("LOCAL").To<QuestControllerLocal>().AsTransient();
        container.Bind<QuestController>().WithId("SERVER").To<QuestControllerServer>().AsTransient();
        container.Bind<IGoalChecker>().WithId("CHECK_STATISTIC").To<GoalStatisticChecker>().AsTransient();
        container.Bind<IQuestDataService>().To<QuestDataServiceCore>().AsSingle();
        container.Bind<QuestGroupController>().AsTransient();
        if (_bindSystem) container.Bind<QuestSystem>().AsSingle();
    }

private:
    bool _bindSystem;
};

} // namespace meta
