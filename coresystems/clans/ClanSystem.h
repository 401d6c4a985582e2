/*
 * Declares the clan service's interface and its implementation. Callers ask through IClanSystem
 * and get an immediate bool along with a callback that carries the outcome, while the
 * implementation keeps three layers in step: the server's dynamic model, the registry of clan
 * entities and the expiring cache of their details. RefreshWarehouses moves data from the first to
 * the second, and RefreshCache records how complete and how fresh an entity is. Membership and
 * leadership questions are answered from the registry without asking the server.
 */
#pragma once

#include "coresystems/clans/Clan.h"
#include "kernel/collections/ExpirablePartialUniqueList.h"
#include "platform/di/IInitializable.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"
#include "server/analytics/DesignEvent.h"
#include "server/calls/ClanCalls.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kernel {
// Forward declarations are enough for the shared pointers below; the full types are included in
// ClanSystem.cpp, where they are used.
class GameSettings;
class IMessageBusGlobalSubscriber;
} // namespace kernel
namespace server {
class CallBase;
class CallFactory;
class ServerTimeController;
class UserController;
class UserModel;
namespace analytics {
class IAnalyticsProvider;
}
namespace gamedata {
class IGameDynamicModel;
class IGameStaticModel;
template <class T>
class IWarehouse;
} // namespace gamedata
} // namespace server

namespace coresystems {

class Character;

// The callback may run before the method returns, on a local refusal or a cached answer, so
// callers must be ready for it at once. With an error other than None the clan is null or the list
// empty.
class IClanSystem {
public:
    using ClanCallback = std::function<void(std::shared_ptr<IClan>, EClanOperationError)>;
    using ClansCallback = std::function<void(std::vector<std::shared_ptr<IClan>>, EClanOperationError)>;
    using ErrorCallback = std::function<void(EClanOperationError)>;
    using Visuals = server::ClanVisuals;

    virtual ~IClanSystem() = default;
    // False means a local check refused or no call could be made; in both cases the callback has
    // already received the error.
    virtual bool Create(const std::string& name, const std::string& description, const Visuals& visuals, ClanCallback callback) = 0;
    virtual bool Find(const std::string& fuzzyName, ClansCallback callback) = 0;
    virtual bool FindSuggestions(ClansCallback callback) = 0;
    // Answers from the cache when it holds complete, unexpired details, otherwise asks the server.
    virtual bool GetClan(const std::string& clanId, ClanCallback callback) = 0;
    virtual bool Join(const std::string& clanId, ClanCallback callback) = 0;
    virtual bool Leave(const std::string& clanId, ErrorCallback callback) = 0;
    virtual bool KickPlayer(const std::string& clanId, const std::string& memberId, ErrorCallback callback) = 0;
    // The user must lead the clan; an empty description or absent visuals leave that part out of
    // the request.
    virtual bool UpdateDetails(const std::string& description, const std::optional<Visuals>& visuals, ClanCallback callback) = 0;
    virtual bool UpdateDescription(const std::string& description, ClanCallback callback) = 0;
    virtual bool UpdateVisuals(const Visuals& visuals, ClanCallback callback) = 0;
    // True only for the leader of the user's own clan.
    virtual bool CanKickPlayers() = 0;
    virtual bool IsMember() = 0;
    virtual bool IsMember(const std::string& memberId, const std::string& clanId) = 0;
    virtual bool IsLeader() = 0;
    virtual bool IsLeader(const std::string& memberId, const std::string& clanId) = 0;
    virtual bool CanJoin() = 0;
    virtual bool CanCreate() = 0;
    // Seconds until the user may join a clan again; zero or less means there is nothing to wait
    // for.
    virtual int32_t CalculateRemainigTimeToJoin() = 0;
    // Must follow any change to the dynamic model before clans are looked up by id.
    virtual void RefreshWarehouses() = 0;
};

// The client's clan service. Each operation runs its local checks first and only then asks the server;
// replies land in the dynamic model, from which the registry and a short-lived cache of clan details are
// refreshed before the caller hears. A clan already registered is pointed at the record each reply makes,
// so a join or a kick is seen on the entity registered before it.
class ClanSystem : public IClanSystem,
                   public platform::di::IInitializable,
                   public platform::di::IInjectable,
                   public std::enable_shared_from_this<ClanSystem> {
public:
    using Interfaces = platform::di::TypeList<IClanSystem, platform::di::IInitializable>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void Initialize() override;

    bool Create(const std::string& name, const std::string& description, const Visuals& visuals, ClanCallback callback) override;
    bool Find(const std::string& fuzzyName, ClansCallback callback) override;
    bool FindSuggestions(ClansCallback callback) override;
    bool GetClan(const std::string& clanId, ClanCallback callback) override;
    bool Join(const std::string& clanId, ClanCallback callback) override;
    bool Leave(const std::string& clanId, ErrorCallback callback) override;
    bool KickPlayer(const std::string& clanId, const std::string& memberId, ErrorCallback callback) override;
    bool UpdateDetails(const std::string& description, const std::optional<Visuals>& visuals, ClanCallback callback) override;
    bool UpdateDescription(const std::string& description, ClanCallback callback) override;
    bool UpdateVisuals(const Visuals& visuals, ClanCallback callback) override;
    bool CanKickPlayers() override;
    bool IsMember() override;
    bool IsMember(const std::string& memberId, const std::string& clanId) override;
    bool IsLeader() override;
    bool IsLeader(const std::string& memberId, const std::string& clanId) override;
    bool CanJoin() override;
    bool CanCreate() override;
    int32_t CalculateRemainigTimeToJoin() override;
    void RefreshWarehouses() override;

    // Also true when the configuration names no resource to pay with.
    bool HasResourcesToCreate();
    bool HasLevelToCreate();
    // Whether the clan's cached details are complete and not expired.
    bool HasValidCache(const std::shared_ptr<IClan>& clan) const;
    // Adds the clan to the cache when missing, stamps it now and marks it complete or partial.
    void RefreshCache(const std::shared_ptr<IClan>& clan, bool complete);

private:
    // Defined in ClanSystem.cpp, so it can be instantiated only there. Gives null without a call
    // factory.
    template <class Call>
    std::shared_ptr<Call> Make();
    // Runs one of the two handlers at most; neither runs if the service is destroyed before the
    // reply.
    void Send(const std::shared_ptr<server::CallBase>& call, std::function<void(ClanSystem&, server::CallBase&)> ok,
              std::function<void(EClanOperationError)> fail);
    std::shared_ptr<IClan> Registered(const std::string& id) const;
    // Resolves ids from a search reply and marks the clans found as partial in the cache.
    std::vector<std::shared_ptr<IClan>> ClansOf(const std::vector<std::string>& ids);
    // Severity is an int here because ErrorEvent, which defines the enumeration, is not included
    // by this header.
    void Failed(const char* event, int severity, const char* text, EClanOperationError error);
    void Succeeded(const char* event, std::optional<server::analytics::DesignEvent::ParameterMap> parameters = std::nullopt);
    int32_t Now() const;
    std::string UserId() const;
    std::string UserClanId() const;

    // Filled by Inject, and null where the container has no binding.
    std::shared_ptr<server::UserModel> _user;
    std::shared_ptr<server::gamedata::IGameDynamicModel> _dynamicModel;
    std::shared_ptr<kernel::GameSettings> _gameSettings;
    std::shared_ptr<server::ServerTimeController> _serverTime;
    std::shared_ptr<server::UserController> _userController;
    std::shared_ptr<server::gamedata::IWarehouse<Character>> _characters;
    std::shared_ptr<server::gamedata::IGameStaticModel> _staticModel;
    // Keeps one entity per clan id, whose record is swapped when a reply brings a newer one.
    std::shared_ptr<server::gamedata::IWarehouse<IClan>> _registry;
    std::shared_ptr<ClanFactory> _clanFactory;
    std::shared_ptr<server::CallFactory> _callFactory;
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _bus;
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analytics;
    // Created by Initialize or by the first RefreshCache. It holds the same entities as the
    // registry, with their age and completeness.
    std::unique_ptr<kernel::ExpirablePartialUniqueList<std::shared_ptr<IClan>>> _cache;
};

} // namespace coresystems
