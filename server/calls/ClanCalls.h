/*
 * Declares the clan calls, each a small class giving a route, parameter setters and the reply
 * fields it accepts. ClanCall does the shared work: on injection it sets the derived class's route
 * and fetches the shared models, and on a reply it populates the object as its derived type. Most
 * results land in those shared models, while the two search calls also keep a list of clan ids in
 * the call itself. A reply field takes effect only if the derived class lists it in JsonFields.
 */
#pragma once

#include "kernel/json/IJsonSystem.h"
#include "platform/di/Container.h"
#include "server/UserModel.h"
#include "server/calls/CallParameter.h"
#include "server/calls/CallCreator.h"
#include "server/calls/CallSessionBinded.h"
#include "server/calls/ReplyModel.h"
#include "server/gamedata/IGameDynamicModel.h"

#include <string>
#include <vector>

namespace server {

// The clan calls: the session goes in when the call is sent; the reply fills the shared models in place.
template <class Derived>
class ClanCall : public CallSessionBinded {
public:
    // The base is injected first, then the route is taken from the derived class, so a call
    // without kRoute does not compile. TryResolve can come back empty, in which case the holder
    // has no model behind it.
    void Inject(platform::di::Container& container) override
    {
        CallSessionBinded::Inject(container);
        setCommand(Derived::kRoute);
        dynamicData.model = container.TryResolve<gamedata::IGameDynamicModel>();
        player.model = container.TryResolve<UserModel>();
    }
    void PopulateReply(kernel::IJsonSystem& json, std::string_view reply) override
    {
        // The cast makes the JSON system see the derived type and so use its JsonFields. Passing
        // the object as ClanCall would use the list below, which names neither the models nor
        // clanIds.
        json.PopulateObject(reply, static_cast<Derived&>(*this));
    }
    // Lists neither model, although both are members: each derived call names the ones its reply
    // may fill. CallGetClanInfo, for example, lists dynamicData but not player, so a "player" in
    // its reply is not mapped.
    static void JsonFields(platform::json::FieldList<ClanCall>& f) { f.template Base<CallSessionBinded>(); }

    ReplyModel<gamedata::IGameDynamicModel> dynamicData;
    ReplyModel<UserModel> player;
};

using ClanVisuals = CallParameter::Map;

// The id of the new clan comes from the caller, like its name; this class neither generates one
// nor checks that the setters were used.
class CallCreateClan : public ClanCall<CallCreateClan> {
public:
    class Factory : public CallCreator<CallCreateClan> {};
    static constexpr const char* kRoute = "Clan/CreateClan";
    void clanId(std::string id) { AddParameter("clanId", std::move(id)); }
    void name(std::string text) { AddParameter("name", std::move(text)); }
    void description(std::string text) { AddParameter("description", std::move(text)); }
    // The whole map goes out as one parameter called "visuals", not as one parameter per entry.
    void visuals(const ClanVisuals& values) { AddParameter("visuals", CallParameter(values)); }
    static void JsonFields(platform::json::FieldList<CallCreateClan>& f)
    {
        f.Base<ClanCall<CallCreateClan>>();
        f.Field("dynamicData", &CallCreateClan::dynamicData);
        f.Field("player", &CallCreateClan::player);
    }
};

// Matches come back as ids in clanIds, which belongs to this call object, so callers read them
// from the call and not from a shared model.
class CallFindClan : public ClanCall<CallFindClan> {
public:
    class Factory : public CallCreator<CallFindClan> {};
    static constexpr const char* kRoute = "Clan/FindClan";
    void fuzzyName(std::string text) { AddParameter("fuzzyName", std::move(text)); }
    static void JsonFields(platform::json::FieldList<CallFindClan>& f)
    {
        f.Base<ClanCall<CallFindClan>>();
        f.Field("dynamicData", &CallFindClan::dynamicData);
        f.Field("clanIds", &CallFindClan::clanIds);
    }
    std::vector<std::string> clanIds;
};

// Accepts the same reply fields as CallFindClan but has no search text: it adds no parameter of
// its own.
class CallFindClanSuggestions : public ClanCall<CallFindClanSuggestions> {
public:
    class Factory : public CallCreator<CallFindClanSuggestions> {};
    static constexpr const char* kRoute = "Clan/FindSuggestions";
    static void JsonFields(platform::json::FieldList<CallFindClanSuggestions>& f)
    {
        f.Base<ClanCall<CallFindClanSuggestions>>();
        f.Field("dynamicData", &CallFindClanSuggestions::dynamicData);
        f.Field("clanIds", &CallFindClanSuggestions::clanIds);
    }
    std::vector<std::string> clanIds;
};

// Has no result member of its own; what the reply says reaches callers through the shared dynamic
// model.
class CallGetClanInfo : public ClanCall<CallGetClanInfo> {
public:
    class Factory : public CallCreator<CallGetClanInfo> {};
    static constexpr const char* kRoute = "Clan/GetClanInfo";
    void clanId(std::string id) { AddParameter("clanId", std::move(id)); }
    static void JsonFields(platform::json::FieldList<CallGetClanInfo>& f)
    {
        f.Base<ClanCall<CallGetClanInfo>>();
        f.Field("dynamicData", &CallGetClanInfo::dynamicData);
    }
};

// Lists player next to dynamicData, so one reply can update both the shared game data and the
// user's own model.
class CallJoinClan : public ClanCall<CallJoinClan> {
public:
    class Factory : public CallCreator<CallJoinClan> {};
    static constexpr const char* kRoute = "Clan/JoinClan";
    void clanId(std::string id) { AddParameter("clanId", std::move(id)); }
    static void JsonFields(platform::json::FieldList<CallJoinClan>& f)
    {
        f.Base<ClanCall<CallJoinClan>>();
        f.Field("dynamicData", &CallJoinClan::dynamicData);
        f.Field("player", &CallJoinClan::player);
    }
};

// Needs two ids, the clan's and the member's. Only dynamicData is listed, so the reply leaves the
// shared user model alone.
class CallKickPlayerFromClan : public ClanCall<CallKickPlayerFromClan> {
public:
    class Factory : public CallCreator<CallKickPlayerFromClan> {};
    static constexpr const char* kRoute = "Clan/KickPlayer";
    void clanId(std::string id) { AddParameter("clanId", std::move(id)); }
    void memberId(std::string id) { AddParameter("memberId", std::move(id)); }
    static void JsonFields(platform::json::FieldList<CallKickPlayerFromClan>& f)
    {
        f.Base<ClanCall<CallKickPlayerFromClan>>();
        f.Field("dynamicData", &CallKickPlayerFromClan::dynamicData);
    }
};

// Mirrors CallJoinClan in parameter and reply fields; the route is what tells them apart.
class CallLeaveClan : public ClanCall<CallLeaveClan> {
public:
    class Factory : public CallCreator<CallLeaveClan> {};
    static constexpr const char* kRoute = "Clan/LeaveClan";
    void clanId(std::string id) { AddParameter("clanId", std::move(id)); }
    static void JsonFields(platform::json::FieldList<CallLeaveClan>& f)
    {
        f.Base<ClanCall<CallLeaveClan>>();
        f.Field("dynamicData", &CallLeaveClan::dynamicData);
        f.Field("player", &CallLeaveClan::player);
    }
};

// The route speaks of visuals, yet the call carries the description as well. Unlike join, leave
// and kick it has no clanId setter.
class CallUpdateClanDetails : public ClanCall<CallUpdateClanDetails> {
public:
    class Factory : public CallCreator<CallUpdateClanDetails> {};
    static constexpr const char* kRoute = "Clan/UpdateClanVisuals";
    void description(std::string text) { AddParameter("description", std::move(text)); }
    void visuals(const ClanVisuals& values) { AddParameter("visuals", CallParameter(values)); }
    static void JsonFields(platform::json::FieldList<CallUpdateClanDetails>& f)
    {
        f.Base<ClanCall<CallUpdateClanDetails>>();
        f.Field("dynamicData", &CallUpdateClanDetails::dynamicData);
    }
};

} // namespace server
