/*
 * Tracks which quest group is active, answers questions about its quests and carries claims
 * through. RefreshActiveQuestGroup chooses the group and tells the listener each time;
 * initialization, a successful claim and FireQuestEventListener all lead to it. A claim looks for
 * the quest in every listed group, goes out through the group that holds it and comes back in a
 * callback, which marks the quest, reports it, refreshes, saves and tells the listener last.
 * Description texts come from the static model and the localization table, not from the active
 * group.
 */
#include "meta/quests/FireQuestSystem.h"

#include "kernel/save/ISaveService.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/localization/Localization.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/analytics/ResourceEvent.h"
#include "server/gamedata/IGameStaticModel.h"

namespace meta {

platform::di::NeedList FireQuestSystem::Needs()
{
    using platform::di::Need;
    return {Need::Of<IQuestDataService>(),
            Need::Optional<IFireQuestSystemEventsListener>(),
            Need::Optional<statistics::Primary::IStatisticsSystem>(),
            Need::Optional<server::analytics::IAnalyticsProvider>(),
            Need::Optional<kernel::ISaveService>(),
            Need::Optional<server::gamedata::IGameStaticModel>()};
}

void FireQuestSystem::Inject(platform::di::Container& container)
{
    QuestSystem::Inject(container);
    _questDataService = container.Resolve<IQuestDataService>();
    _listener = container.TryResolve<IFireQuestSystemEventsListener>();
    _statisticsSystem = container.TryResolve<statistics::Primary::IStatisticsSystem>();
    _analyticsProvider = container.TryResolve<server::analytics::IAnalyticsProvider>();
    _saveService = container.TryResolve<kernel::ISaveService>();
    _staticModel = container.TryResolve<server::gamedata::IGameStaticModel>();
}

void FireQuestSystem::Initialize(const std::vector<std::string>* questGroups)
{
    QuestSystem::Initialize(questGroups);
    _definedQuests = _staticModel ? _staticModel->Quests().size() : 0;
    RefreshActiveQuestGroup();
}

void FireQuestSystem::Dispose()
{
    QuestSystem::Dispose();
    ActiveQuestGroup.reset();
}

void FireQuestSystem::RefreshActiveQuestGroup()
{
    RefreshAllGroups();
    ActiveQuestGroup.reset();
    // Walked in place: looking a group up and counting its quests never reads the list again, which
    // would rewrite it under the walk.
    if (_questDataService)
        for (const std::string& id : _questDataService->GetQuestGroupList()) {
            auto group = GetQuestGroup(id);
            // The first group in list order that has quests wins: with counts 0, 3 and 2 the
            // second is taken.
            if (group && group->TotalQuests() > 0) {
                ActiveQuestGroup = group;
                break;
            }
        }
    // Told even when no group was found, with a null group.
    if (_listener) _listener->OnQuestGroupRefresh(ActiveQuestGroup);
}

bool FireQuestSystem::IsQuestActive(const QuestController& quest) const
{
    // Also false when no group is active or the quest has no dynamic model.
    return ActiveQuestGroup && quest.GetDynamicModel() && ActiveQuestGroup->Holds(quest.GetDynamicModel()->id);
}

std::shared_ptr<QuestController> FireQuestSystem::IsAnyQuestCompleted() const
{
    if (!ActiveQuestGroup) return nullptr;
    for (const auto& id : ActiveQuestGroup->QuestsOrder()) {
        auto held = ActiveQuestGroup->GetQuests().find(id);
        // An id in the order list that the map lacks is skipped.
        if (held != ActiveQuestGroup->GetQuests().end() && held->second->IsCompleted()) return held->second;
    }
    return nullptr;
}

std::shared_ptr<QuestController> FireQuestSystem::RecommendedQuest() const
{
    // A completed quest comes before the others; failing that, the first one in the group's order
    // is given.
    if (auto completed = IsAnyQuestCompleted()) return completed;
    if (!ActiveQuestGroup) return nullptr;
    for (const auto& id : ActiveQuestGroup->QuestsOrder())
        if (auto held = ActiveQuestGroup->GetQuests().find(id); held != ActiveQuestGroup->GetQuests().end()) return held->second;
    return nullptr;
}

std::string FireQuestSystem::GetQuestDescription(const std::string& questId) const
{
    auto definition = _staticModel ? _staticModel->GetQuest(questId) : nullptr;
    if (!definition) return {};
    const int n = definition->goal_value.empty() ? 0 : definition->goal_value.front();
    auto* texts = platform::localization::Localization::Shared();
    std::string key = definition->description;
    // The singular text is used only when the table has it: with a goal of 1 and a key QUEST_X,
    // QUEST_X_SINGLE is tried, and QUEST_X stays if that is absent.
    if (n == 1 && texts && texts->Has(key + "_SINGLE", "QUESTS")) key += "_SINGLE";
    std::string text = texts ? texts->Get(key, "QUESTS") : key;
    // Only the first {0} is replaced, its three characters giving way to the number: "Win {0}
    // games" with 5 becomes "Win 5 games".
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(n));
    return text;
}

void FireQuestSystem::CheckIfQuestGroupIsCompleted()
{
    if (!ActiveQuestGroup || ActiveQuestGroup->TotalQuests() == 0) RefreshActiveQuestGroup();
}

void FireQuestSystem::ClaimQuest(const std::string& questId)
{
    std::shared_ptr<QuestGroupController> holder;
    // Walks a copy of the list, so a rewrite of the list during the lookups cannot disturb the
    // loop.
    if (_questDataService)
        for (const std::string& id : std::vector<std::string>(_questDataService->GetQuestGroupList())) {
            auto group = GetQuestGroup(id);
            if (group && group->Holds(questId)) {
                holder = group;
                break;
            }
        }
    if (!holder) {
        // A stale card tapped after its claim went through: answered as a failed claim, so the quests
        // screen's loading popup does not stay up for good.
        if (_listener) _listener->OnClaimQuestError();
        return;
    }
    // Weak, so a reply that comes after the system is gone does nothing instead of reaching a dead
    // object.
    std::weak_ptr<FireQuestSystem> weak = weak_from_this();
    holder->Claim(questId, [weak](std::shared_ptr<QuestController> quest) {
        auto self = weak.lock();
        if (!self) return;
        // A null quest is how a failed claim is reported here.
        if (!quest) {
            if (self->_listener) self->_listener->OnClaimQuestError();
            return;
        }
        // Marked first, so the refresh and the saves below meet the quest as claimed. The shared
        // pointer keeps the quest alive for the listener even if the refresh drops it from its
        // group.
        if (quest->GetDynamicModel()) quest->GetDynamicModel()->set_is_claimed(true);
        if (quest->GetStaticModel()) self->SendClaimAnalytics(*quest->GetStaticModel());
        self->RefreshActiveQuestGroup();
        self->Save();
        self->CheckIfQuestGroupIsCompleted();
        if (self->_saveService) self->_saveService->Save(nullptr);
        if (self->_listener) self->_listener->OnClaimQuestSuccess(*quest);
    });
}

void FireQuestSystem::SendClaimAnalytics(const server::gamedata::QuestStaticModel& definition)
{
    if (!_analyticsProvider) return;
    using server::analytics::ResourceEvent;
    _analyticsProvider->SendEvent(server::analytics::DesignEvent(
        definition.id, std::nullopt, std::vector<std::string>{"Quests", "Claimed"}, std::nullopt));
    // Pairs are sent up to the shorter list: 3 resources with 2 amounts give 2 events, and no
    // index runs past either end.
    const std::size_t rewards = std::min(definition.reward_resource.size(), definition.reward_amount.size());
    for (std::size_t i = 0; i < rewards; ++i)
        _analyticsProvider->SendEvent(ResourceEvent(ResourceEvent::EType::Addition, "Quest", definition.id,
                                                    definition.reward_amount[i], definition.reward_resource[i]));
}

} // namespace meta
