/*
 * Carries out clan operations as a chain: local checks where the operation has them, a server call
 * through Send, then a success or failure handler. Success handlers call RefreshWarehouses first,
 * because Registered finds only what that step has brought from the dynamic model into the
 * registry; cache, bus and analytics follow, and the caller's callback comes last. Failure
 * handlers report to analytics and pass the error on. The injected services are optional and
 * tested before use. Inject must run before Initialize, since the cache's clock takes the server
 * time controller there.
 */
#include "coresystems/clans/ClanSystem.h"

#include "coresystems/characters/Character.h"
#include "kernel/GameSettings.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "server/UserModel.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/ErrorEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/analytics/ResourceEvent.h"
#include "server/calls/CallFactory.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/gamedata/warehouses/IWarehouse.h"
#include "server/login/ServerTimeController.h"
#include "server/login/UserController.h"

#include <chrono>

namespace coresystems {

namespace {

using platform::di::Need;
using Severity = server::analytics::ErrorEvent::ESeverity;

// The cache's clock: server seconds.
class ServerSeconds final : public kernel::ITimeProvider {
public:
    explicit ServerSeconds(std::shared_ptr<server::ServerTimeController> clock) : _clock(std::move(clock)) {}
    int Time() const override
    {
        // Without a server time controller the device's clock stands in, counted in whole seconds
        // since its epoch, so waits and cache ages still advance.
        if (_clock) return _clock->GetServerTimestamp();
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    }

private:
    std::shared_ptr<server::ServerTimeController> _clock;
};

// The server's number is cast as it is, so a code with no named enumerator still travels through
// to the callback.
EClanOperationError ErrorOf(const server::CallBase& call) { return static_cast<EClanOperationError>(call.errorCode); }

bool InRange(EClanOperationError e, int low, int high)
{
    // Both ends count: with 1701 to 1706, the codes 1701 and 1706 are inside and 1707 is not.
    const int v = static_cast<int>(e);
    return v >= low && v <= high;
}

// Refusals a player can cause (a taken name, a wait, a missing permission) are expected, not faults.
server::analytics::DesignEvent::ParameterMap Parameters(
    std::initializer_list<std::pair<const char*, const std::string&>> values)
{
    // The pairs hold references to the caller's strings, which must live until this returns.
    server::analytics::DesignEvent::ParameterMap map;
    for (const auto& [key, value] : values) map[key] = value;
    return map;
}

// Decides only how loudly a failure is reported: code 1703 is logged as Debug by Create and as
// Warning by Join, while a code outside the range, other than NotEnoughPermissions, is logged as
// Error by both.
bool PlayerCaused(EClanOperationError e) { return InRange(e, 1701, 1706) || e == EClanOperationError::NotEnoughPermissions; }

} // namespace

platform::di::NeedList ClanSystem::Needs()
{
    return {Need::Optional<server::UserModel>(),
            Need::Optional<server::gamedata::IGameDynamicModel>(),
            Need::Optional<kernel::GameSettings>(),
            Need::Optional<server::ServerTimeController>(),
            Need::Optional<server::UserController>(),
            Need::Optional<server::gamedata::IWarehouse<Character>>(),
            Need::Optional<server::gamedata::IGameStaticModel>(),
            Need::Optional<server::gamedata::IWarehouse<IClan>>(),
            Need::Optional<ClanFactory>(),
            Need::Optional<server::CallFactory>(),
            Need::Optional<kernel::IMessageBusGlobalSubscriber>(),
            Need::Optional<server::analytics::IAnalyticsProvider>()};
}

void ClanSystem::Inject(platform::di::Container& container)
{
    _user = container.TryResolve<server::UserModel>();
    _dynamicModel = container.TryResolve<server::gamedata::IGameDynamicModel>();
    _gameSettings = container.TryResolve<kernel::GameSettings>();
    _serverTime = container.TryResolve<server::ServerTimeController>();
    _userController = container.TryResolve<server::UserController>();
    _characters = container.TryResolve<server::gamedata::IWarehouse<Character>>();
    _staticModel = container.TryResolve<server::gamedata::IGameStaticModel>();
    _registry = container.TryResolve<server::gamedata::IWarehouse<IClan>>();
    _clanFactory = container.TryResolve<ClanFactory>();
    _callFactory = container.TryResolve<server::CallFactory>();
    _bus = container.TryResolve<kernel::IMessageBusGlobalSubscriber>();
    _analytics = container.TryResolve<server::analytics::IAnalyticsProvider>();
}

void ClanSystem::Initialize()
{
    // Without settings the lifetime is 60, handed over next to a clock that counts seconds.
    // Calling Initialize again starts with an empty cache, so details fetched earlier are asked
    // for again.
    const int lifetime = _gameSettings ? _gameSettings->CLANS_CACHE_EXPIRATION_TIME : 60;
    _cache = std::make_unique<kernel::ExpirablePartialUniqueList<std::shared_ptr<IClan>>>(
        std::make_shared<ServerSeconds>(_serverTime), lifetime);
}

// Uses the same clock as the cache, so join waits, new clan ids and cache expiry agree on the
// time.
int32_t ClanSystem::Now() const { return ServerSeconds(_serverTime).Time(); }

std::string ClanSystem::UserId() const { return _user ? _user->id_user : std::string(); }

// No user and a user without a clan id both give an empty string. The text "none" is passed
// through as it stands; IsMember is where it is taken to mean no clan.
std::string ClanSystem::UserClanId() const { return _user && _user->clanId ? *_user->clanId : std::string(); }

template <class Call>
std::shared_ptr<Call> ClanSystem::Make()
{
    // A null result is allowed: callers skip filling in the call and Send turns it into a failure.
    return _callFactory ? _callFactory->Create<Call>() : nullptr;
}

void ClanSystem::Send(const std::shared_ptr<server::CallBase>& call, std::function<void(ClanSystem&, server::CallBase&)> ok,
                      std::function<void(EClanOperationError)> fail)
{
    // With no call to send, fail runs at once, so the caller's callback can fire before the
    // operation has returned.
    if (!call) {
        fail(EClanOperationError::ServerUnknownError);
        return;
    }
    // Replies may come after the service is gone, so the handlers hold it weakly and a late reply
    // is dropped without calling back. The service must be owned by a shared_ptr; otherwise this
    // pointer is empty and no reply would get through.
    std::weak_ptr<ClanSystem> weak = weak_from_this();
    call->Call(
        [weak, ok = std::move(ok)](server::CallBase& c) {
            if (auto self = weak.lock()) ok(*self, c);
        },
        [weak, fail](server::CallBase& c) {
            // The fail handlers capture the raw this pointer, which is why they too depend on the
            // weak pointer still locking.
            if (weak.lock()) fail(ErrorOf(c));
        });
}

std::shared_ptr<IClan> ClanSystem::Registered(const std::string& id) const { return _registry ? _registry->Find(id) : nullptr; }

void ClanSystem::RefreshCache(const std::shared_ptr<IClan>& clan, bool complete)
{
    // Null is accepted so that callers can pass the result of Registered directly, as KickPlayer
    // does.
    if (!clan) return;
    // Covers use before Initialize has run; the cache is then built on first need.
    if (!_cache) Initialize();
    // The clan has to be in the list before it can be stamped and marked. Entities keep their
    // identity when their record changes, so a refreshed clan is found here and not added twice.
    if (!_cache->Contains(clan)) _cache->Add(clan);
    _cache->SetAsUpdated(clan);
    if (complete) _cache->SetAsComplete(clan);
    else _cache->SetAsPartial(clan);
}

bool ClanSystem::HasValidCache(const std::shared_ptr<IClan>& clan) const
{
    // A cache that has not been built counts as a miss. Contains comes before the other two
    // questions, which only make sense for a clan in the list.
    return clan && _cache && _cache->Contains(clan) && !_cache->IsExpired(clan) && _cache->IsComplete(clan);
}

void ClanSystem::Failed(const char* event, int severity, const char* text, EClanOperationError error)
{
    if (!_analytics) return;
    // Severity arrives as the int value of an ErrorEvent severity and is cast back here; the
    // error's name is appended straight after the text, so the text must end with a space.
    const server::analytics::ErrorEvent e(event, static_cast<Severity>(severity), std::string(text) + ClanErrorName(error));
    _analytics->SendEvent(e);
}

void ClanSystem::Succeeded(const char* event, std::optional<server::analytics::DesignEvent::ParameterMap> parameters)
{
    if (!_analytics) return;
    const server::analytics::DesignEvent e(event, std::move(parameters), std::vector<std::string>{"Clan", "Operations"},
                                           std::nullopt);
    _analytics->SendEvent(e);
}

// ---- checks ----

bool ClanSystem::IsMember()
{
    const std::string clanId = UserClanId();
    // Both an empty id and the literal "none" mean the user has no clan.
    if (clanId.empty() || clanId == "none") return false;
    return IsMember(UserId(), clanId);
}

bool ClanSystem::IsMember(const std::string& memberId, const std::string& clanId)
{
    // Membership is judged from the registered clan's member list, so a clan that has not yet been
    // brought into the registry gives false even if the user's own data names it.
    auto clan = Registered(clanId);
    if (!clan) return false;
    for (const auto& member : clan->Members())
        if (member->Id() == memberId) return true;
    return false;
}

bool ClanSystem::IsLeader()
{
    if (!IsMember()) return false;
    auto clan = Registered(UserClanId());
    if (!clan) return false;
    // Goes through the leader's member entry, so a clan whose leader cannot be found among its
    // data gives false; the overload with ids compares LeaderId instead.
    auto leader = clan->Leader();
    return leader && leader->Id() == UserId();
}

bool ClanSystem::IsLeader(const std::string& memberId, const std::string& clanId)
{
    auto clan = Registered(clanId);
    // A matching leader id is not enough: the same person must also be in the clan's member list.
    return IsMember(memberId, clanId) && clan && clan->LeaderId() == memberId;
}

bool ClanSystem::CanKickPlayers() { return IsMember() && IsLeader(); }

bool ClanSystem::HasResourcesToCreate()
{
    auto config = _staticModel ? _staticModel->GetConfiguration() : nullptr;
    // No configuration or no named resource means that creating a clan is free.
    if (!config || config->clan_creation_resource.empty()) return true;
    // A missing user, a resource the user lacks and a null entry all count as holding 0. With a
    // price of 500, holding 499 fails and holding exactly 500 passes.
    int32_t held = 0;
    if (_user)
        if (auto it = _user->resources().find(config->clan_creation_resource); it != _user->resources().end() && it->second)
            held = it->second->Value();
    return held >= config->clan_creation_resource_amount;
}

bool ClanSystem::HasLevelToCreate()
{
    auto config = _staticModel ? _staticModel->GetConfiguration() : nullptr;
    // The id from the user controller is preferred and the user model's is the fallback; it forms
    // the warehouse key, so user "42" is looked up as "MAIN_PLAYER-42".
    const std::string userId = _userController ? _userController->GetIdUser() : UserId();
    auto main = _characters ? _characters->Find("MAIN_PLAYER-" + userId) : nullptr;
    // Without a main character the answer is no, even when the configured minimum level is 0.
    if (!main) return false;
    return main->Level() >= (config ? config->clan_creation_min_level : 0);
}

bool ClanSystem::CanCreate() { return !IsMember() && HasResourcesToCreate() && HasLevelToCreate(); }

int32_t ClanSystem::CalculateRemainigTimeToJoin()
{
    auto config = _staticModel ? _staticModel->GetConfiguration() : nullptr;
    const int64_t joinHours = config ? config->clan_join_min_hours : 0;
    const int64_t expelHours = config ? config->clan_expel_min_hours : 0;
    // The sums are done in 64 bits, so hours multiplied by 3600 and added to a timestamp do not
    // overflow on the way.
    const int64_t now = Now();
    const int64_t leaveDate = _user ? _user->clanLeaveDate : 0;
    const int64_t expelDate = _user ? _user->clanExpelDate : 0;
    // Leaving and being expelled each start their own wait. Leaving at 1000000 with 24 hours to
    // wait gives an end of 1086400; at 1050000 that leaves 36400 seconds.
    const int64_t leaveEnd = leaveDate + joinHours * 3600;
    const int64_t expelWait = expelDate + expelHours * 3600 - now;
    if (leaveEnd <= 0 && expelWait < 1) return 0;
    const int64_t leaveWait = leaveEnd - now;
    // The longer wait wins. Once both have passed the result can be negative, so callers must
    // compare with zero and not test for equality.
    return static_cast<int32_t>(std::max(leaveWait, expelWait));
}

bool ClanSystem::CanJoin() { return !IsMember() && CalculateRemainigTimeToJoin() <= 0; }

// ---- registry ----

void ClanSystem::RefreshWarehouses()
{
    // Clans are available only if the game's dynamic model also implements IClansContainer; a game
    // without them leaves the registry untouched.
    auto container = std::dynamic_pointer_cast<IClansContainer>(_dynamicModel);
    if (!container || !_registry) return;
    for (const std::string& id : container->Clans()) {
        auto record = container->GetClan(id);
        if (!record) continue;
        // An entity already registered is kept and given the new record, so pointers held by the
        // cache or by callers stay current. Clans no longer in the container are not removed from
        // the registry.
        if (auto clan = _registry->Find(id)) {
            // Replies make new records: the entity follows the current one.
            if (clan->Data() != record) clan->AssociateWith(record);
            continue;
        }
        auto clan = _clanFactory ? _clanFactory->Create() : nullptr;
        if (!clan) continue;
        // The record is attached before registration, so the registry does not receive a clan that
        // reads as empty.
        clan->AssociateWith(record);
        _registry->Register(id, clan);
    }
    // Runs once after the loop, when the new clans of this pass are all registered.
    _registry->ResolvePending();
}

std::vector<std::shared_ptr<IClan>> ClanSystem::ClansOf(const std::vector<std::string>& ids)
{
    std::vector<std::shared_ptr<IClan>> clans;
    for (const auto& id : ids)
        if (auto clan = Registered(id)) {
            // A search result is marked partial, even if the clan was complete before, so the next
            // GetClan for it asks the server. Ids without a registered clan are skipped, and the
            // result may be shorter than the list of ids.
            RefreshCache(clan, false);
            clans.push_back(clan);
        }
    return clans;
}

// ---- operations ----

bool ClanSystem::Create(const std::string& name, const std::string& description, const Visuals& visuals, ClanCallback callback)
{
    // Holds callback by reference and is used only before Create returns; the handlers given to
    // Send outlive this call and therefore capture their own copy.
    auto refuse = [this, &callback](EClanOperationError e) {
        Failed("CLAN_CREATION_FAILED", static_cast<int>(PlayerCaused(e) ? Severity::Debug : Severity::Error),
               "Failed to create clan with error ", e);
        if (callback) callback(nullptr, e);
        return false;
    };
    // The order of the checks decides which error is reported: someone already in a clan hears
    // AlreadyInClan even when resources and level are lacking too.
    if (IsMember()) return refuse(EClanOperationError::AlreadyInClan);
    if (!HasResourcesToCreate()) return refuse(EClanOperationError::NotEnoughResources);
    if (!HasLevelToCreate()) return refuse(EClanOperationError::NotEnoughLevel);
    // The id is chosen on the client, so the reply handler knows which clan to look up. User "42"
    // at second 1000 gets "CLAN_42_1000".
    const std::string id = "CLAN_" + UserId() + "_" + std::to_string(Now());
    auto call = Make<server::CallCreateClan>();
    if (call) {
        call->clanId(id);
        call->name(name);
        call->description(description);
        call->visuals(visuals);
    }
    Send(
        call,
        [id, name, callback](ClanSystem& self, server::CallBase&) {
            self.RefreshWarehouses();
            auto clan = self.Registered(id);
            if (!clan) {
                if (callback) callback(nullptr, EClanOperationError::NoClanFound);
                return;
            }
            self.RefreshCache(clan, true);
            self.Succeeded("CLAN_CREATION", Parameters({{"name", name}}));
            auto config = self._staticModel ? self._staticModel->GetConfiguration() : nullptr;
            // Reports the price to analytics only when there is one; the user's holdings are not
            // changed in this handler.
            if (config && config->clan_creation_resource_amount > 0 && self._analytics) {
                const server::analytics::ResourceEvent spent(server::analytics::ResourceEvent::EType::Substraction,
                                                             "Clan Operations", "Creation",
                                                             config->clan_creation_resource_amount,
                                                             config->clan_creation_resource);
                self._analytics->SendEvent(spent);
            }
            if (callback) callback(clan, EClanOperationError::None);
        },
        [this, callback](EClanOperationError e) {
            Failed("CLAN_CREATION_FAILED", static_cast<int>(PlayerCaused(e) ? Severity::Debug : Severity::Error),
                   "Failed to create clan with error ", e);
            if (callback) callback(nullptr, e);
        });
    // True means that a call was made and handed to Send, not that the clan exists; the outcome
    // comes through the callback.
    return call != nullptr;
}

bool ClanSystem::Find(const std::string& fuzzyName, ClansCallback callback)
{
    auto call = Make<server::CallFindClan>();
    if (call) call->fuzzyName(fuzzyName);
    Send(
        call,
        [fuzzyName, callback](ClanSystem& self, server::CallBase& c) {
            self.RefreshWarehouses();
            // Relies on the handler receiving the very call that was sent, which is what makes the
            // cast to its concrete type valid.
            auto clans = self.ClansOf(static_cast<server::CallFindClan&>(c).clanIds);
            self.Succeeded("CLAN_FIND", Parameters({{"name", fuzzyName}}));
            if (callback) callback(std::move(clans), EClanOperationError::None);
        },
        [this, callback](EClanOperationError e) {
            Failed("CLAN_FIND_FAILED", static_cast<int>(Severity::Error), "Failed to find clan with error ", e);
            if (callback) callback({}, e);
        });
    // The result is true even when no call could be made; that failure is reported through the
    // callback.
    return true;
}

bool ClanSystem::FindSuggestions(ClansCallback callback)
{
    Send(
        Make<server::CallFindClanSuggestions>(),
        [callback](ClanSystem& self, server::CallBase& c) {
            self.RefreshWarehouses();
            auto clans = self.ClansOf(static_cast<server::CallFindClanSuggestions&>(c).clanIds);
            self.Succeeded("CLAN_FIND_SUGGESTIONS");
            if (callback) callback(std::move(clans), EClanOperationError::None);
        },
        [this, callback](EClanOperationError e) {
            Failed("CLAN_FIND_SUGGESTIONS_FAILED", static_cast<int>(Severity::Error),
                   "Failed to find clan suggestions with error ", e);
            if (callback) callback({}, e);
        });
    return true;
}

bool ClanSystem::GetClan(const std::string& clanId, ClanCallback callback)
{
    // A complete, unexpired entry answers at once, with the callback run before GetClan returns
    // and no call to the server. It is still counted as a success in analytics.
    if (auto clan = Registered(clanId); clan && HasValidCache(clan)) {
        Succeeded("CLAN_GET_INFO", Parameters({{"clanId", clanId}}));
        if (callback) callback(clan, EClanOperationError::None);
        return true;
    }
    auto call = Make<server::CallGetClanInfo>();
    if (call) call->clanId(clanId);
    Send(
        call,
        [clanId, callback](ClanSystem& self, server::CallBase&) {
            self.RefreshWarehouses();
            auto clan = self.Registered(clanId);
            // The server answered, but its data did not put this clan in the registry, so the
            // caller gets NoClanFound.
            if (!clan) {
                if (callback) callback(nullptr, EClanOperationError::NoClanFound);
                return;
            }
            self.RefreshCache(clan, true);
            self.Succeeded("CLAN_GET_INFO", Parameters({{"clanId", clanId}}));
            if (callback) callback(clan, EClanOperationError::None);
        },
        [this, callback](EClanOperationError e) {
            Failed("CLAN_GET_INFO_FAILED", static_cast<int>(Severity::Error), "Failed to get info of a clan with error ", e);
            if (callback) callback(nullptr, e);
        });
    return true;
}

bool ClanSystem::Join(const std::string& clanId, ClanCallback callback)
{
    // Serves both the local refusals and the server's reply, so it captures callback by value to
    // outlive this method.
    auto fail = [this, callback](EClanOperationError e) {
        Failed("CLAN_JOIN_FAILED", static_cast<int>(PlayerCaused(e) ? Severity::Warning : Severity::Error),
               "Failed to join a clan with error ", e);
        if (callback) callback(nullptr, e);
    };
    // The comma runs the failure handler first and then makes the method return false.
    if (IsMember()) return fail(EClanOperationError::AlreadyInClan), false;
    if (CalculateRemainigTimeToJoin() > 0) return fail(EClanOperationError::ExitDelayNotExpired), false;
    auto call = Make<server::CallJoinClan>();
    if (call) call->clanId(clanId);
    Send(
        call,
        [clanId, callback](ClanSystem& self, server::CallBase&) {
            self.RefreshWarehouses();
            auto clan = self.Registered(clanId);
            if (!clan) {
                if (callback) callback(nullptr, EClanOperationError::NoClanFound);
                return;
            }
            self.RefreshCache(clan, true);
            // Sent after the registry and cache are updated, so listeners that look the clan up
            // find the new data, and before the caller's callback.
            if (self._bus) self._bus->Notify(ClanMemberJoinEvent(clanId));
            self.Succeeded("CLAN_JOIN", Parameters({{"clanId", clanId}}));
            if (callback) callback(clan, EClanOperationError::None);
        },
        fail);
    return call != nullptr;
}

bool ClanSystem::Leave(const std::string& clanId, ErrorCallback callback)
{
    auto fail = [this, callback](EClanOperationError e) {
        Failed("CLAN_LEAVE_FAILED", static_cast<int>(Severity::Error), "Failed to leave a clan with error ", e);
        if (callback) callback(e);
    };
    // Membership is checked for the user's current clan, and a refusal makes no server call.
    if (!IsMember()) return fail(EClanOperationError::NotInClan), false;
    auto call = Make<server::CallLeaveClan>();
    if (call) call->clanId(clanId);
    Send(
        call,
        [clanId, callback](ClanSystem& self, server::CallBase&) {
            self.RefreshWarehouses();
            // Listeners hear of the departure once the registry reflects the reply.
            if (self._bus) self._bus->Notify(ClanMemberLeaveEvent(clanId));
            self.Succeeded("CLAN_LEAVE", Parameters({{"clanId", clanId}}));
            if (callback) callback(EClanOperationError::None);
        },
        fail);
    return call != nullptr;
}

bool ClanSystem::KickPlayer(const std::string& clanId, const std::string& memberId, ErrorCallback callback)
{
    auto fail = [this, callback](EClanOperationError e) {
        Failed("CLAN_KICK_PLAYER_FAILED",
               static_cast<int>(e == EClanOperationError::NotEnoughPermissions ? Severity::Warning : Severity::Error),
               "Failed to kick player from a clan with error ", e);
        if (callback) callback(e);
    };
    // Membership is tested apart from leadership so that a user without a clan gets NotInClan and
    // an ordinary member gets NotEnoughPermissions.
    if (!IsMember()) return fail(EClanOperationError::NotInClan), false;
    if (!CanKickPlayers()) return fail(EClanOperationError::NotEnoughPermissions), false;
    auto call = Make<server::CallKickPlayerFromClan>();
    if (call) {
        call->clanId(clanId);
        call->memberId(memberId);
    }
    Send(
        call,
        [clanId, memberId, callback](ClanSystem& self, server::CallBase&) {
            self.RefreshWarehouses();
            // The server has expelled the member; a reply without the clan only leaves the cache as it was.
            self.RefreshCache(self.Registered(clanId), true);
            self.Succeeded("CLAN_KICK_PLAYER", Parameters({{"clanId", clanId}, {"userId", memberId}}));
            if (callback) callback(EClanOperationError::None);
        },
        fail);
    return call != nullptr;
}

bool ClanSystem::UpdateDetails(const std::string& description, const std::optional<Visuals>& visuals, ClanCallback callback)
{
    auto fail = [this, callback](EClanOperationError e) {
        Failed("CLAN_UPDATE_DETAILS_FAILED", static_cast<int>(Severity::Error), "Failed to update clan details with error ", e);
        if (callback) callback(nullptr, e);
    };
    if (!IsMember()) return fail(EClanOperationError::NotInClan), false;
    if (!IsLeader()) return fail(EClanOperationError::NotEnoughPermissions), false;
    auto call = Make<server::CallUpdateClanDetails>();
    if (call) {
        // Only the parts that were supplied are put on the call: an empty description and absent
        // visuals are left out of it, so this method cannot be used to clear a description.
        if (!description.empty()) call->description(description);
        if (visuals) call->visuals(*visuals);
    }
    Send(
        call,
        [callback](ClanSystem& self, server::CallBase&) {
            self.RefreshWarehouses();
            // Looks up the clan the user belongs to when the reply arrives, since this operation
            // takes no clan id.
            auto clan = self.Registered(self.UserClanId());
            if (!clan) {
                if (callback) callback(nullptr, EClanOperationError::NoClanFound);
                return;
            }
            self.RefreshCache(clan, true);
            self.Succeeded("CLAN_UPDATE_DETAILS");
            if (callback) callback(clan, EClanOperationError::None);
        },
        fail);
    return call != nullptr;
}

bool ClanSystem::UpdateDescription(const std::string& description, ClanCallback callback)
{
    return UpdateDetails(description, std::nullopt, std::move(callback));
}

bool ClanSystem::UpdateVisuals(const Visuals& visuals, ClanCallback callback)
{
    // Shares the leader check, analytics events and cache refresh of UpdateDetails.
    return UpdateDetails("", visuals, std::move(callback));
}

} // namespace coresystems
