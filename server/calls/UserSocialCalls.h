/*
 * Describes requests about the user, rankings, game data, chat and friends, pairing a server route
 * with the parameters sent and the reply fields read. A caller sets the parameters before handing
 * the call over, because the engine turns them into JSON when it sends. The reply is then read
 * through JsonFields, where a call adds its own fields to those of its base. The user record and
 * the rankings are read onto models that TakeModels gets from the container, so such a reply
 * changes objects shared with other code.
 */
#pragma once

#include "server/UserModel.h"
#include "server/calls/CatalogueCall.h"
#include "server/calls/PlayerProgressCall.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/gamedata/ranking/IRankingController.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server {

// The reply's user record fills the shared user model in place.
class UserRecordCall : public CatalogueCall {
public:
    static void JsonFields(platform::json::FieldList<UserRecordCall>& f)
    {
        // Brings in the fields listed by CatalogueCall; without this line a user call would list
        // only player.
        f.Base<CatalogueCall>();
        f.Field("player", &UserRecordCall::player);
    }
    ReplyModel<UserModel> player;

protected:
    // Calls derived from this type inherit the override, so they need not name a model of their
    // own.
    void TakeModels(platform::di::Container& container) override { player.model = SharedUserModel(container); }
};

// Adds no reply field: the changed user arrives through the inherited player field. The type
// passes itself to RoutedCall, which gives the template access to its route and session constants.
class CallChangeAvatar : public RoutedCall<CallChangeAvatar, UserRecordCall> {
public:
    class Factory : public CallCreator<CallChangeAvatar> {};
    static constexpr const char* kRoute = "User/ChangeAvatar";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    void Avatar(std::string avatar) { AddOnce("avatar", std::move(avatar)); }
    static void JsonFields(platform::json::FieldList<CallChangeAvatar>& f) { f.Base<UserRecordCall>(); }
};

class CallUserConvertResource : public RoutedCall<CallUserConvertResource, UserRecordCall> {
public:
    class Factory : public CallCreator<CallUserConvertResource> {};
    static constexpr const char* kRoute = "User/ConvertResource";
    // AtStart is used here and in CallUserFillWarehouse, while the other calls in this header use
    // AtCreation. Check which one is wanted before copying a call as a pattern.
    static constexpr eSessionTaken kSession = eSessionTaken::AtStart;
    void resource(std::string name) { AddOnce("resource", std::move(name)); }
    void amount(std::int32_t value) { AddOnce("amount", value); }
    static void JsonFields(platform::json::FieldList<CallUserConvertResource>& f) { f.Base<UserRecordCall>(); }
};

class CallUserFillWarehouse : public RoutedCall<CallUserFillWarehouse, UserRecordCall> {
public:
    class Factory : public CallCreator<CallUserFillWarehouse> {};
    static constexpr const char* kRoute = "User/FillWarehouse";
    static constexpr eSessionTaken kSession = eSessionTaken::AtStart;
    void resource(std::string name) { AddOnce("resource", std::move(name)); }
    // Passed on as given: this setter neither clamps nor rescales, so the caller must use the
    // scale the server expects.
    void percentage(float value) { AddOnce("percentage", value); }
    static void JsonFields(platform::json::FieldList<CallUserFillWarehouse>& f) { f.Base<UserRecordCall>(); }
};

// Built straight on CatalogueCall, so its reply has no player field and leaves the shared user
// model to other calls.
class CallRefreshRanking : public RoutedCall<CallRefreshRanking, CatalogueCall> {
public:
    class Factory : public CallCreator<CallRefreshRanking> {};
    // The engine drops one leading slash before joining the route to an address that ends in
    // ".php/", so this gives ".php/User/RefreshRanking", the same form as the routes written
    // without a slash.
    static constexpr const char* kRoute = "/User/RefreshRanking";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    static void JsonFields(platform::json::FieldList<CallRefreshRanking>& f)
    {
        f.Base<CatalogueCall>();
        f.Field("rankingData", &CallRefreshRanking::rankingData);
    }
    // The ranking cache: the reply's "rankingData" refreshes the rankings it delivers.
    ReplyModel<gamedata::IRankingController> rankingData;

protected:
    // Reading the reply updates the container's shared ranking object, not one owned by this call.
    void TakeModels(platform::di::Container& container) override { rankingData.model = SharedRanking(container); }
};

// Overrides no TakeModels, unlike the ranking call: the delivered value is a member of the call
// itself, so whoever reads it must keep the call alive meanwhile.
class CallGameDataRefresh : public RoutedCall<CallGameDataRefresh, CatalogueCall> {
public:
    class Factory : public CallCreator<CallGameDataRefresh> {};
    static constexpr const char* kRoute = "GameData/Refresh";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    void id_user(std::string id) { AddParameter("id_user", std::move(id)); }
    static void JsonFields(platform::json::FieldList<CallGameDataRefresh>& f)
    {
        f.Base<CatalogueCall>();
        f.Field("gameData", &CallGameDataRefresh::gameData);
    }
    // Kept as delivered for now: the login flow reads it onto the shared static model itself.
    platform::json::Value gameData;
};

// The reply adds nothing to the catalogue fields, so the posted text is not read back here;
// CallGetHistory is the call that reads messages.
class CallAddMessage : public RoutedCall<CallAddMessage, CatalogueCall> {
public:
    class Factory : public CallCreator<CallAddMessage> {};
    static constexpr const char* kRoute = "/ChatService/AddMessage";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    void channel(std::string id) { AddParameter("channel", std::move(id)); }
    void message(std::string text) { AddParameter("message", std::move(text)); }
    static void JsonFields(platform::json::FieldList<CallAddMessage>& f) { f.Base<CatalogueCall>(); }
};

class CallGetHistory : public RoutedCall<CallGetHistory, CatalogueCall> {
public:
    class Factory : public CallCreator<CallGetHistory> {};
    static constexpr const char* kRoute = "/ChatService/GetHistory";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    void channel(std::string id) { AddParameter("channel", std::move(id)); }
    static void JsonFields(platform::json::FieldList<CallGetHistory>& f)
    {
        f.Base<CatalogueCall>();
        f.Field("chat_history", &CallGetHistory::chat_history);
    }
    // Stays empty until a reply has been read. Entries are kept as plain strings, so no structure
    // inside them is read at this point.
    std::vector<std::string> chat_history;
};

// Uses CatalogueCall as its base, while accepting, cancelling and sending a gift use
// PlayerProgressCall, so this reply lists no progress fields.
class CallInvite : public RoutedCall<CallInvite, CatalogueCall> {
public:
    class Factory : public CallCreator<CallInvite> {};
    static constexpr const char* kRoute = "Friends/Invite";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    void FullNick(std::string nick) { AddOnce("nick", std::move(nick)); }
    static void JsonFields(platform::json::FieldList<CallInvite>& f) { f.Base<CatalogueCall>(); }
};

// Two separate setters fill message_id and nick. Neither sets the other, so a caller that needs
// both in the request must call both.
class CallAccept : public RoutedCall<CallAccept, PlayerProgressCall> {
public:
    class Factory : public CallCreator<CallAccept> {};
    static constexpr const char* kRoute = "Friends/Accept";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    void MessageId(std::string id) { AddParameter("message_id", std::move(id)); }
    void FullNick(std::string nick) { AddOnce("nick", std::move(nick)); }
    static void JsonFields(platform::json::FieldList<CallAccept>& f) { f.Base<PlayerProgressCall>(); }
};

// Has the same base and parameter names as CallAccept and differs in its route, so a renamed
// parameter has to be changed in both types.
class CallCancel : public RoutedCall<CallCancel, PlayerProgressCall> {
public:
    class Factory : public CallCreator<CallCancel> {};
    static constexpr const char* kRoute = "Friends/Cancel";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    void MessageId(std::string id) { AddParameter("message_id", std::move(id)); }
    void FullNick(std::string nick) { AddOnce("nick", std::move(nick)); }
    static void JsonFields(platform::json::FieldList<CallCancel>& f) { f.Base<PlayerProgressCall>(); }
};

// The nick is the one parameter declared here; the request does not say through this type what the
// gift is.
class CallSendGift : public RoutedCall<CallSendGift, PlayerProgressCall> {
public:
    class Factory : public CallCreator<CallSendGift> {};
    static constexpr const char* kRoute = "Friends/SendGift";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    void FullNick(std::string nick) { AddOnce("nick", std::move(nick)); }
    static void JsonFields(platform::json::FieldList<CallSendGift>& f) { f.Base<PlayerProgressCall>(); }
};

namespace friends {

// The nested namespace keeps this short name apart from the other calls. It declares no
// parameters, so the request needs nothing from the caller.
class CallRefresh : public RoutedCall<CallRefresh, PlayerProgressCall> {
public:
    class Factory : public CallCreator<CallRefresh> {};
    static constexpr const char* kRoute = "Friends/Refresh";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    static void JsonFields(platform::json::FieldList<CallRefresh>& f) { f.Base<PlayerProgressCall>(); }
};

// The type says remove but the route says Delete, so look for "Friends/Delete" when searching the
// log.
class CallRemove : public RoutedCall<CallRemove, PlayerProgressCall> {
public:
    class Factory : public CallCreator<CallRemove> {};
    static constexpr const char* kRoute = "Friends/Delete";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    // The whole list goes under the single key "nicks", so one request can name several friends.
    // An empty list is not filtered out here.
    void FriendsNicks(std::vector<std::string> nicks) { AddParameter("nicks", CallParameter(std::move(nicks))); }
    static void JsonFields(platform::json::FieldList<CallRemove>& f) { f.Base<PlayerProgressCall>(); }
};

} // namespace friends

} // namespace server
