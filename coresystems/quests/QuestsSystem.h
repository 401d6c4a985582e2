#pragma once

#include "platform/di/IInitializable.h"
#include "platform/di/IInjectable.h"
#include "server/gamedata/Quest.h"
#include "server/gamedata/QuestGroup.h"

#include <functional>
#include <memory>
#include <string>

namespace kernel {
class GameSettings;
class IMessageBusGlobalSubscriber;
} // namespace kernel
namespace server {
class CallBase;
class CallFactory;
class CallQuestsClaim;
class CallQuestsRefresh;
class ServerTimeController;
class UserController;
struct OnCallBaseOk;
namespace analytics {
class IAnalyticsProvider;
}
namespace gamedata {
class Arena;
class IGameDynamicModel;
class IGameStaticModel;
class Progress;
template <class T>
class IWarehouse;
} // namespace gamedata
} // namespace server

namespace coresystems {

class Building;
class Character;
class IStatisticsProvider;
class Item;

// The framework's server-held quests: decides locally whether goals are met, claims (granting at once, then
// telling the server) and keeps the quest and group registries in step with the dynamic model after every
// successful call.
class QuestsSystem : public platform::di::IInjectable,
                     public platform::di::IInitializable,
                     public std::enable_shared_from_this<QuestsSystem> {
public:
    using Interfaces = platform::di::TypeList<platform::di::IInitializable>;
    using Quest = server::gamedata::Quest;
    using QuestGroup = server::gamedata::QuestGroup;
    using EContext = server::gamedata::EContext;
    using ClaimCallback = std::function<void(server::CallQuestsClaim&)>;
    using RefreshCallback = std::function<void(server::CallQuestsRefresh&)>;

    ~QuestsSystem() override;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // For use without a container; any may be null.
    struct Services {
        std::shared_ptr<server::gamedata::IWarehouse<Quest>> quests;
        std::shared_ptr<server::gamedata::IWarehouse<QuestGroup>> groups;
        std::shared_ptr<server::gamedata::IWarehouse<server::gamedata::Progress>> progress;
        std::shared_ptr<server::gamedata::IWarehouse<Building>> buildings;
        std::shared_ptr<server::gamedata::IWarehouse<Character>> characters;
        std::shared_ptr<server::gamedata::IWarehouse<Item>> items;
        std::shared_ptr<server::ServerTimeController> serverTime;
        std::shared_ptr<server::UserController> user;
        std::shared_ptr<IStatisticsProvider> statistics;
        std::shared_ptr<server::CallFactory> callFactory;
        std::shared_ptr<server::gamedata::QuestFactory> questFactory;
        std::shared_ptr<server::gamedata::QuestGroupFactory> groupFactory;
        std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel;
        std::shared_ptr<server::gamedata::IGameStaticModel> staticModel;
        std::shared_ptr<kernel::GameSettings> settings;
        std::shared_ptr<kernel::IMessageBusGlobalSubscriber> bus;
        std::shared_ptr<server::analytics::IAnalyticsProvider> analytics;
        // For tests: the clock in seconds, used before `serverTime`.
        std::function<std::int64_t()> now;
    };
    void SetServices(Services services);

    void Initialize() override;

    void Claim(const std::shared_ptr<QuestGroup>& group, const std::shared_ptr<Quest>& quest, ClaimCallback onSuccess = {},
               ClaimCallback onFailure = {});
    void Refresh(RefreshCallback onSuccess = {}, RefreshCallback onFailure = {});

    bool CheckQuestCompletion(const Quest& quest);
    bool CheckQuestsCompletion(const QuestGroup& group);
    bool CheckQuestsCompletion();
    bool IsGroupAvailable(const QuestGroup& group);
    bool IsQuestAvailable(const QuestGroup& group, const Quest& quest);
    bool IsQuestCompleted(const Quest& quest) const { return quest.IsCompleted(); }
    int32_t GetCurrentProgress(const std::string& checkType, EContext context, const std::string& parameter,
                               int32_t initialValue);
    bool CheckGoal(const std::string& checkType, const std::string& parameter, int32_t initialValue, int32_t targetValue);
    static bool CheckValue(int32_t initial, int32_t current, int32_t target) { return current - initial >= target - initial; }

    // The arena index of the user's elo (0 when no arena holds it).
    int32_t ArenaIndex();
    // Runs the rebuild the success event triggers.
    void RebuildFromDynamicModel();

private:
    void OnCallOk(const server::OnCallBaseOk& event);
    // The check type's measure; none for a check type that is never met.
    std::optional<int32_t> Measure(const std::string& checkType, const std::string& parameter);
    int32_t ProgressLevel(const std::string& id);
    std::int64_t Now();

    Services _s;
    bool _subscribed = false;
};

} // namespace coresystems
