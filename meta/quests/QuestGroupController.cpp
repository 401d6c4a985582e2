/*
 * Builds the quest controllers of one group from the server's records and handles claiming them.
 * Initialize starts from nothing, while SyncWithServer keeps the controllers it has; both end in
 * InitializeQuests, which syncs held quests and creates the others. A successful claim removes the
 * quest, syncs the group and only then calls back. The group must be injected before Initialize
 * and owned by a shared pointer for claims to find it again.
 */
#include "meta/quests/QuestGroupController.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/calls/CallFactory.h"
#include "server/calls/InboxQuestCalls.h"

namespace meta {

using platform::engine::Log;

platform::di::NeedList QuestGroupController::Needs()
{
    using platform::di::Need;
    // Without a call factory the group still works, but each claim reports failure.
    return {Need::Of<IQuestDataService>(), Need::Optional<server::CallFactory>()};
}

void QuestGroupController::Inject(platform::di::Container& container)
{
    _questDataService = container.Resolve<IQuestDataService>();
    _callFactory = container.TryResolve<server::CallFactory>();
    _container = container.weak_from_this();
}

void QuestGroupController::Initialize(const std::string& id)
{
    _id = id;
    _quests.clear();
    _model = _questDataService ? _questDataService->GetQuestGroupServerModel(id) : nullptr;
    if (!_model) {
        Log::Error("Unable to find " + id + " in server data. Ignoring.");
        return;
    }
    InitializeQuests();
}

void QuestGroupController::SyncWithServer()
{
    auto fresh = _questDataService ? _questDataService->GetQuestGroupServerModel(_id) : nullptr;
    if (!fresh) {
        // The group keeps the quests it holds rather than losing them to a record that went away.
        Log::Error("Unable to find " + _id + " in server data. Ignoring.");
        return;
    }
    _model = std::move(fresh);
    InitializeQuests();
}

void QuestGroupController::InitializeQuests()
{
    auto container = _container.lock();
    // A copy, so the loop keeps its list even if an event raised by a refresh below leads to
    // _model being replaced. The loop adds and syncs; it does not remove held quests that the
    // order no longer names.
    const std::vector<std::string> order = _model->quests;
    for (const auto& questId : order) {
        // Syncing rather than rebuilding keeps the controller's state, such as its checkers and
        // whether completion was already reported.
        if (auto held = _quests.find(questId); held != _quests.end()) {
            held->second->SyncWithServer();
            continue;
        }
        auto record = _questDataService->GetQuestServerModel(questId);
        if (!record) {
            Log::Error("Unable to find quest " + questId + " defined in quest group " + _model->id + ". Ignoring");
            continue;
        }
        auto definition = _questDataService->GetQuestDefinition(record->template_id);
        if (!definition) {
            Log::Error("Unable to create quest " + questId + ". No static model with id " + record->template_id + " found.");
            continue;
        }
        // The definition decides the kind, and the container makes it under that name. If the
        // container is gone the empty result takes the same error path.
        auto made = container ? container->ResolveOrError<QuestController>(definition->resolved_at_server ? "SERVER" : "LOCAL")
                              : platform::di::ResolveResult<QuestController>{};
        if (!made.value) {
            Log::Error("Unable to create quest " + questId + ": " + made.error);
            continue;
        }
        auto quest = made.value;
        quest->Initialize(record, definition);
        // Runs before the quest is stored, so a listener told of a completion here does not yet
        // find the quest in the group.
        quest->RefreshProgressAll();
        _quests.insert_or_assign(questId, quest);
    }
}

void QuestGroupController::Claim(const std::string& questId, OnClaimed onClaimed)
{
    ClaimWithRewards(questId, [onClaimed = std::move(onClaimed)](std::shared_ptr<QuestController> quest, const server::QuestClaimCallData*) {
        if (onClaimed) onClaimed(std::move(quest));
    });
}

void QuestGroupController::ClaimWithRewards(const std::string& questId, OnClaimedWithRewards onClaimed)
{
    auto held = _quests.find(questId);
    // A null call covers both an unheld quest and an absent factory; the callback then runs at
    // once, before this method returns. Past that check, held is known to be valid.
    auto call = held != _quests.end() && _callFactory ? _callFactory->Create<server::CallQuestsClaim>() : nullptr;
    if (!call) {
        if (onClaimed) onClaimed(nullptr, nullptr);
        return;
    }
    call->QuestGroup(_model ? _model->id : _id);
    call->QuestId(held->second->GetDynamicModel() ? held->second->GetDynamicModel()->id : questId);
    // A weak reference, so a pending claim does not keep the group alive. If the group is gone at
    // the reply, the callback still gets the rewards, with a null quest.
    std::weak_ptr<QuestGroupController> weak = weak_from_this();
    call->Call(
        [weak, questId, onClaimed](server::CallBase& c) {
            auto self = weak.lock();
            std::shared_ptr<QuestController> quest;
            if (self) {
                // Looked up again because the group may have changed while the call was under way.
                if (auto it = self->_quests.find(questId); it != self->_quests.end()) {
                    quest = it->second;
                    // Erased before the sync: if the server still lists this id, InitializeQuests
                    // then builds a new controller instead of keeping the claimed one. The local
                    // pointer keeps the old one alive for the callback.
                    self->_quests.erase(questId);
                }
                self->SyncWithServer();
            }
            // Success always passes a rewards pointer, even with a null quest, so null rewards are
            // what mark a failure.
            if (onClaimed) onClaimed(quest, &static_cast<server::CallQuestsClaim&>(c).questGachaReward());
        },
        [onClaimed](server::CallBase&) {
            if (onClaimed) onClaimed(nullptr, nullptr);
        });
}

} // namespace meta
