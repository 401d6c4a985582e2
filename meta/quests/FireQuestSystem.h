#pragma once

#include "meta/quests/QuestSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace kernel {
class ISaveService;
}
namespace server::analytics {
class IAnalyticsProvider;
}
namespace server::gamedata {
class IGameStaticModel;
}
namespace meta::statistics::Primary {
class IStatisticsSystem;
}

namespace meta {

class IFireQuestSystemEventsListener {
public:
    virtual ~IFireQuestSystemEventsListener() = default;
    virtual void OnQuestGroupRefresh(const std::shared_ptr<QuestGroupController>& activeQuestGroup) = 0;
    virtual void OnClaimQuestSuccess(QuestController& quest) = 0;
    virtual void OnClaimQuestError() = 0;
};

// The city's quests: the active group is the first, in the server's order, that still holds a quest.
class FireQuestSystem : public QuestSystem, public std::enable_shared_from_this<FireQuestSystem> {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize(const std::vector<std::string>* questGroups = nullptr) override;
    void Dispose() override;

    virtual void RefreshActiveQuestGroup();
    bool IsQuestActive(const QuestController& quest) const;
    std::shared_ptr<QuestController> IsAnyQuestCompleted() const;
    void ClaimQuest(const std::string& questId);
    std::string GetQuestDescription(const std::string& questId) const;
    void CheckIfQuestGroupIsCompleted();
    // The quest the main screen recommends: the first completed of the active group, else its first.
    std::shared_ptr<QuestController> RecommendedQuest() const;
    // The quests the game data defines, counted as the system starts: the server hands out those, so
    // it bounds the quests seen over a run.
    size_t DefinedQuestsCount() const { return _definedQuests; }

    std::shared_ptr<QuestGroupController> ActiveQuestGroup;

private:
    void SendClaimAnalytics(const server::gamedata::QuestStaticModel& definition);

    std::shared_ptr<IQuestDataService> _questDataService;
    std::shared_ptr<IFireQuestSystemEventsListener> _listener;
    std::shared_ptr<statistics::Primary::IStatisticsSystem> _statisticsSystem;
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analyticsProvider;
    std::shared_ptr<kernel::ISaveService> _saveService;
    std::shared_ptr<server::gamedata::IGameStaticModel> _staticModel;
    size_t _definedQuests = 0;
};

} // namespace meta
