#pragma once

#include "meta/quests/QuestController.h"
#include "platform/di/IInjectable.h"
#include "platform/json/OrderedMap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace server {
class CallFactory;
struct QuestClaimCallData;
} // namespace server

namespace meta {

// One quest group as the server handed it out: its quests by id, built from the records and kept in step
// with them after each claim.
class QuestGroupController : public platform::di::IInjectable, public std::enable_shared_from_this<QuestGroupController> {
public:
    using Quests = platform::json::OrderedMap<std::string, std::shared_ptr<QuestController>>;
    using OnClaimed = std::function<void(std::shared_ptr<QuestController>)>;
    using OnClaimedWithRewards = std::function<void(std::shared_ptr<QuestController>, const server::QuestClaimCallData*)>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize(const std::string& id);
    void SyncWithServer();
    void Claim(const std::string& questId, OnClaimed onClaimed);
    void ClaimWithRewards(const std::string& questId, OnClaimedWithRewards onClaimed);

    int TotalQuests() const { return static_cast<int>(_quests.size()); }
    const Quests& GetQuests() const { return _quests; }
    Quests& GetQuests() { return _quests; }
    // The group's quest ids in its order; read by the interface at every refresh, so not copied.
    const std::vector<std::string>& QuestsOrder() const
    {
        static const std::vector<std::string> none;
        return _model ? _model->quests : none;
    }
    const std::string& Id() const { return _id; }
    bool Holds(const std::string& questId) const { return _quests.find(questId) != _quests.end(); }

private:
    void InitializeQuests();

    std::shared_ptr<IQuestDataService> _questDataService;
    std::weak_ptr<platform::di::Container> _container;
    std::shared_ptr<server::CallFactory> _callFactory;
    std::shared_ptr<server::gamedata::QuestGroupDynamicModel> _model;
    std::string _id;
    Quests _quests;
};

} // namespace meta
