/*
 * Tracks the player's quests: checks goals against current game state, claims rewards and rebuilds
 * the quest and group entities from the records in the dynamic model. Initialize subscribes to the
 * bus once the services are set, and an OnCallBaseOk message then leads to
 * RebuildFromDynamicModel. Goal checks go through CheckGoal to Measure, which reads the services
 * in _s. Claim changes local state without waiting for the server, whose answer arrives through
 * callbacks. Services are optional, and the methods have fallbacks for missing ones.
 */
#include "coresystems/quests/QuestsSystem.h"

#include "coresystems/buildings/Building.h"
#include "coresystems/characters/Character.h"
#include "coresystems/items/Item.h"
#include "coresystems/statistics/IStatisticsProvider.h"
#include "kernel/GameSettings.h"
#include "kernel/messaging/IMessageBus.h"
#include "kernel/messaging/MessageHandler.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/analytics/ResourceEvent.h"
#include "server/calls/CallFactory.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/calls/WebCallEngineEvents.h"
#include "server/gamedata/Arena.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/gamedata/Progress.h"
#include "server/gamedata/warehouses/IWarehouse.h"
#include "server/login/ServerTimeController.h"
#include "server/login/UserController.h"

#include <algorithm>

namespace coresystems {

using platform::di::Need;
using platform::engine::Log;
using namespace server::gamedata;

// The handler points at this object, so it must come off the bus before the object goes. It has to
// be the same bus Initialize used, so the bus in _s must stay the same after subscribing.
QuestsSystem::~QuestsSystem()
{
    if (_subscribed && _s.bus) _s.bus->UnSubscribe<server::OnCallBaseOk>(kernel::MessageHandler::Of(this, &QuestsSystem::OnCallOk));
}

platform::di::NeedList QuestsSystem::Needs()
{
    return {Need::Optional<IWarehouse<Arena>>(),
            Need::Optional<IWarehouse<Quest>>(),
            Need::Optional<IWarehouse<QuestGroup>>(),
            Need::Optional<IWarehouse<Progress>>(),
            Need::Optional<IWarehouse<Building>>(),
            Need::Optional<IWarehouse<Character>>(),
            Need::Optional<IWarehouse<Item>>(),
            Need::Optional<server::ServerTimeController>(),
            Need::Optional<server::UserController>(),
            Need::Optional<IStatisticsProvider>(),
            Need::Optional<server::CallFactory>(),
            Need::Optional<QuestFactory>(),
            Need::Optional<QuestGroupFactory>(),
            Need::Optional<IGameDynamicModel>(),
            Need::Optional<IGameStaticModel>(),
            Need::Optional<kernel::GameSettings>(),
            Need::Optional<kernel::IMessageBusGlobalSubscriber>(),
            Need::Optional<server::analytics::IAnalyticsProvider>()};
}

void QuestsSystem::Inject(platform::di::Container& container)
{
    _s.quests = container.TryResolve<IWarehouse<Quest>>();
    _s.groups = container.TryResolve<IWarehouse<QuestGroup>>();
    _s.progress = container.TryResolve<IWarehouse<Progress>>();
    _s.buildings = container.TryResolve<IWarehouse<Building>>();
    _s.characters = container.TryResolve<IWarehouse<Character>>();
    _s.items = container.TryResolve<IWarehouse<Item>>();
    _s.serverTime = container.TryResolve<server::ServerTimeController>();
    _s.user = container.TryResolve<server::UserController>();
    _s.statistics = container.TryResolve<IStatisticsProvider>();
    _s.callFactory = container.TryResolve<server::CallFactory>();
    _s.questFactory = container.TryResolve<QuestFactory>();
    _s.groupFactory = container.TryResolve<QuestGroupFactory>();
    _s.dynamicModel = container.TryResolve<IGameDynamicModel>();
    _s.staticModel = container.TryResolve<IGameStaticModel>();
    _s.settings = container.TryResolve<kernel::GameSettings>();
    _s.bus = container.TryResolve<kernel::IMessageBusGlobalSubscriber>();
    _s.analytics = container.TryResolve<server::analytics::IAnalyticsProvider>();
}

// Replaces the whole set at once, so a service left empty in the argument is lost even if Inject
// had found it. The clock in now can be supplied this way; Inject doesn't touch it.
void QuestsSystem::SetServices(Services services) { _s = std::move(services); }

// Needs the bus, so it runs after Inject or SetServices. With no bus it leaves _subscribed false
// and can be called again later; once subscribed, further calls do nothing, which prevents a
// second subscription.
void QuestsSystem::Initialize()
{
    if (_subscribed || !_s.bus) return;
    _s.bus->Subscribe<server::OnCallBaseOk>(kernel::MessageHandler::Of(this, &QuestsSystem::OnCallOk));
    _subscribed = true;
}

std::int64_t QuestsSystem::Now()
{
    // A supplied clock wins over the server time. With neither, time stands at 0, so a group that
    // starts later counts as not yet available.
    if (_s.now) return _s.now();
    return _s.serverTime ? _s.serverTime->GetServerTimestamp() : 0;
}

// ---- checks ----

bool QuestsSystem::CheckQuestCompletion(const Quest& quest)
{
    if (quest.GetIsServerQuest()) return quest.IsCompleted();
    // Every goal must hold, and a quest with no goals passes. LOCAL goals count from the quest's
    // stored initial value, others from 0.
    for (int i = 0; i < quest.ChecksCount(); ++i)
        if (!CheckGoal(quest.GetCheckType(i), quest.GetParameter(i),
                       quest.GetContext(i) == EContext::LOCAL ? quest.GetInitialValue(i) : 0, quest.GetTargetValue(i)))
            return false;
    return true;
}

bool QuestsSystem::CheckQuestsCompletion(const QuestGroup& group)
{
    if (!group.Quests()) return true;
    // The completed flag is tested first, so a quest marked completed stays so even if its goal,
    // such as a resource amount, no longer holds.
    for (const auto& [id, quest] : *group.Quests())
        if (quest && !quest->IsCompleted() && !CheckQuestCompletion(*quest)) return false;
    return true;
}

bool QuestsSystem::CheckQuestsCompletion()
{
    if (!_s.groups) return true;
    for (const auto& [id, group] : _s.groups->Entities())
        if (group && IsGroupAvailable(*group) && !CheckQuestsCompletion(*group)) return false;
    return true;
}

bool QuestsSystem::IsGroupAvailable(const QuestGroup& group)
{
    const std::int64_t now = Now();
    // Both ends count: with a window from 100 to 200, time 200 is inside and 201 is not.
    return group.StartTime() <= now && now <= group.EndTime();
}

bool QuestsSystem::IsQuestAvailable(const QuestGroup& group, const Quest& quest)
{
    return IsGroupAvailable(group) && Now() >= quest.StartTime() && !quest.IsClaimed();
}

int32_t QuestsSystem::GetCurrentProgress(const std::string& checkType, EContext context, const std::string& parameter,
                                         int32_t initialValue)
{
    // A LOCAL goal that began at 40 and now measures 65 shows 25; in another context it shows 65.
    // The result can be negative when the amount has fallen since.
    const int32_t start = context == EContext::LOCAL ? initialValue : 0;
    if (checkType == "CHECK_QUEST_COMPLETED") return -start;
    return Measure(checkType, parameter).value_or(0) - start;
}

bool QuestsSystem::CheckGoal(const std::string& checkType, const std::string& parameter, int32_t initialValue,
                             int32_t targetValue)
{
    const auto measure = Measure(checkType, parameter);
    // An unknown check type has no measure and fails, so a quest with one can't complete through
    // this check.
    return measure && CheckValue(initialValue, *measure, targetValue);
}

int32_t QuestsSystem::ProgressLevel(const std::string& id)
{
    if (_s.progress)
        if (auto progress = _s.progress->Find(id); progress && progress->Data) return progress->Data->currentLevel;
    // Nothing fills the progress registry, so the record the server delivered is read as well; a missing one
    // reads -1 there and counts as 0 here.
    if (_s.dynamicModel) return std::max<int32_t>(0, _s.dynamicModel->GetProgressLevel(id));
    return 0;
}

// Entities at Level() 1 and 3 give 4. The added one keeps an entity at level 0 apart from having
// none, which gives 0.
template <class Entity>
static int32_t HighestLevelPlusOne(const std::shared_ptr<IWarehouse<Entity>>& registry, const std::string& templateId)
{
    int32_t best = 0;
    if (!registry) return 0;
    for (const auto& [id, entity] : registry->Entities())
        if (entity && entity->TemplateId() == templateId) best = std::max(best, entity->Level() + 1);
    return best;
}

// An arena covers min_elo up to but not including max_elo: with ranges 0-100 and 100-200, elo 100
// gives index 1. The index is the place in Arenas(), the last match wins, and no match gives 0,
// the same as the first arena.
int32_t QuestsSystem::ArenaIndex()
{
    if (!_s.staticModel) return 0;
    const int32_t elo = _s.user ? _s.user->GetElo() : 0;
    int32_t index = 0, found = 0;
    for (const auto& id : _s.staticModel->Arenas()) {
        if (auto arena = _s.staticModel->GetArena(id); arena && arena->min_elo <= elo && arena->max_elo > elo) found = index;
        ++index;
    }
    return found;
}

// Answers the current value for a goal. A missing service reads as 0, whereas an unknown check
// type gives no value, which lets CheckGoal tell the two apart.
std::optional<int32_t> QuestsSystem::Measure(const std::string& checkType, const std::string& parameter)
{
    if (checkType == "CHECK_RESOURCE_AMOUNT") return _s.user ? _s.user->GetResourceAmount(parameter) : 0;
    // Collected totals are progress entries under a suffixed name: parameter GOLD reads
    // GOLD_COLLECTED.
    if (checkType == "CHECK_RESOURCE_COLLECTION_AMOUNT") return ProgressLevel(parameter + "_COLLECTED");
    if (checkType == "CHECK_PROGRESS_AMOUNT") return ProgressLevel(parameter);
    if (checkType == "CHECK_BUILDING_LEVEL") return HighestLevelPlusOne(_s.buildings, parameter);
    if (checkType == "CHECK_CHARACTER_LEVEL") return HighestLevelPlusOne(_s.characters, parameter);
    if (checkType == "CHECK_ITEM_QUANTITY") {
        int32_t count = 0;
        if (_s.items)
            for (const auto& [id, item] : _s.items->Entities())
                if (item && item->TemplateId() == parameter) ++count;
        return count;
    }
    if (checkType == "CHECK_STATISTIC") return _s.statistics ? _s.statistics->GetProgressValue(parameter, 0) : 0;
    if (checkType == "CHECK_ARENA_LEVEL") return ArenaIndex();
    if (checkType == "CHECK_QUEST_COMPLETED") {
        auto quest = _s.quests ? _s.quests->Find(parameter) : nullptr;
        return quest && quest->IsCompleted() ? 1 : 0;
    }
    return std::nullopt;
}

// ---- operations ----

void QuestsSystem::Claim(const std::shared_ptr<QuestGroup>& group, const std::shared_ptr<Quest>& quest,
                         ClaimCallback onSuccess, ClaimCallback onFailure)
{
    if (!group || !quest) return;
    // Marked and rewarded locally before the request goes out, so the player's amounts change
    // without waiting for a reply.
    quest->SetIsClaimed(true);
    if (_s.user)
        for (int i = 0; i < quest->RewardsCount(); ++i)
            _s.user->AddResourceAmount(quest->GetResourceRewardId(i), quest->GetResourceRewardAmount(i));

    // Without a call the local part still happens, but neither callback runs.
    auto call = _s.callFactory ? _s.callFactory->Create<server::CallQuestsClaim>() : nullptr;
    // Copied out because the callbacks may run later, when the quest is gone from the registry and
    // the group.
    const std::string questId = quest->Id();
    const std::string templateId = quest->Template ? quest->Template->id : std::string();
    struct Reward {
        std::string resource;
        int32_t amount;
    };
    std::vector<Reward> rewards;
    for (int i = 0; i < quest->RewardsCount(); ++i) rewards.push_back({quest->GetResourceRewardId(i), quest->GetResourceRewardAmount(i)});
    // A weak pointer, so a pending request doesn't keep the system alive. It locks only while a
    // shared_ptr owns the system; otherwise the analytics events are skipped, while onSuccess
    // still runs.
    std::weak_ptr<QuestsSystem> weak = weak_from_this();
    if (call) {
        call->QuestGroup(group->Id());
        call->QuestId(questId);
        call->Call(
            [weak, templateId, rewards, onSuccess](server::CallBase& c) {
                auto self = weak.lock();
                if (self && self->_s.analytics) {
                    self->_s.analytics->SendEvent(server::analytics::DesignEvent(
                        templateId, server::analytics::DesignEvent::ParameterMap{},
                        std::vector<std::string>{"Quests", "Claimed"}, std::nullopt));
                    for (const auto& r : rewards)
                        self->_s.analytics->SendEvent(server::analytics::ResourceEvent(
                            server::analytics::ResourceEvent::EType::Addition, "Quest", templateId, r.amount, r.resource));
                }
                // The cast holds because this callback is attached only to the CallQuestsClaim
                // created above.
                if (onSuccess) onSuccess(static_cast<server::CallQuestsClaim&>(c));
            },
            [onFailure](server::CallBase& c) {
                if (onFailure) onFailure(static_cast<server::CallQuestsClaim&>(c));
            });
    }
    // Gone at once, without waiting for the server: the claim is not undone whatever it answers.
    if (group->Quests()) group->Quests()->erase(questId);
    if (_s.quests) _s.quests->Unregister(questId);
    // The record goes too: left in the model, it could be made into a new entity by the next
    // rebuild.
    if (_s.dynamicModel) _s.dynamicModel->RemoveQuest(questId);
}

// Sends the request only; the entities are rebuilt in OnCallOk, not in these callbacks. Without a
// call neither callback runs.
void QuestsSystem::Refresh(RefreshCallback onSuccess, RefreshCallback onFailure)
{
    auto call = _s.callFactory ? _s.callFactory->Create<server::CallQuestsRefresh>() : nullptr;
    if (!call) return;
    call->Call(
        [onSuccess](server::CallBase& c) {
            if (onSuccess) onSuccess(static_cast<server::CallQuestsRefresh&>(c));
        },
        [onFailure](server::CallBase& c) {
            if (onFailure) onFailure(static_cast<server::CallQuestsRefresh&>(c));
        });
}

// ---- rebuild ----

void QuestsSystem::OnCallOk(const server::OnCallBaseOk&) { RebuildFromDynamicModel(); }

// Brings the registries up to date with the model: new records become entities and kept entities
// take over current data. Entities whose record has gone aren't removed here; Claim removes its
// own quest. A record without a template is logged and skipped, so the rest still loads.
void QuestsSystem::RebuildFromDynamicModel()
{
    if (!_s.dynamicModel) return;
    const auto questIds = _s.dynamicModel->Quests();
    // Done before the settings test, so records get their subscriptions even when the rebuild is
    // switched off. This runs again on later messages, and AlreadySubscribed() keeps a record from
    // subscribing twice.
    for (const auto& id : questIds)
        if (auto record = _s.dynamicModel->GetQuest(id); record && !record->AlreadySubscribed()) record->InitSubscriptions(_s.bus);
    if (_s.settings && _s.settings->DISABLE_REBUILD_WAREHOUSES_IN_QUESTS) return;

    for (const auto& id : questIds) {
        auto record = _s.dynamicModel->GetQuest(id);
        if (!record) {
            Log::Error("No quest data found in game dynamic model with id " + id);
            continue;
        }
        auto definition = _s.staticModel ? _s.staticModel->GetQuest(record->template_id) : nullptr;
        if (!definition) {
            Log::Error("No template with id " + record->template_id + " found for quest " + id);
            continue;
        }
        if (!_s.quests) continue;
        if (auto quest = _s.quests->Find(record->id)) {
            // Replies make new records: the kept entity follows the current one, or a completion the server
            // delivered would never be read.
            if (quest->Data != record) quest->AssociateWith(record);
            continue;
        }
        auto quest = _s.questFactory ? _s.questFactory->Create(definition, record) : std::make_shared<Quest>(definition, record);
        if (quest) _s.quests->Register(record->id, quest);
    }

    for (const auto& id : _s.dynamicModel->QuestsGroups()) {
        auto record = _s.dynamicModel->GetQuestGroup(id);
        if (!record) {
            Log::Error("No quest group data found in game dynamic model with id " + id);
            continue;
        }
        auto definition = _s.staticModel ? _s.staticModel->GetQuestGroup(record->template_id) : nullptr;
        if (!definition) {
            Log::Error("No template with id " + record->template_id + " found for quest group " + id);
            continue;
        }
        if (!_s.groups) continue;
        if (auto group = _s.groups->Find(id)) {
            // Unlike a quest, a kept group keeps its own record and takes only the list of quests
            // from the new one.
            if (group->Data && group->Data != record) group->Data->quests = record->quests;
            // Emptied so quests from the earlier list don't linger when the references are
            // resolved below.
            if (group->Quests()) group->Quests()->clear();
            // Registered again under the same id: the entity is kept, with no duplicate warning.
            continue;
        }
        auto group = _s.groupFactory ? _s.groupFactory->Create(definition, record) : std::make_shared<QuestGroup>(definition, record);
        if (group) _s.groups->Register(id, group);
    }
    // Runs after both loops, because quests and groups must be registered before references
    // between them can be found.
    if (_s.quests) _s.quests->ResolveAllReferences();
    if (_s.groups) _s.groups->ResolveAllReferences();
}

} // namespace coresystems
