// The friend and inbox routes: each check in its order with its code, the UTC day of gifts and invitations,
// message expiry on the server's clock, and nothing reachable through another user's ids.
#include "tests/localserver/generic_Support.h"

#include "localserver/SocialRoutes.h"

#include <fstream>

namespace {

using namespace generictest;
using nlohmann::json;
using nlohmann::ordered_json;

// Keeps the delivered order, which the test of suggestions by newest login relies on.
std::vector<std::string> SocialKeys(const ordered_json& object)
{
    std::vector<std::string> keys;
    if (object.is_object())
        for (const auto& [k, v] : object.items()) keys.push_back(k);
    return keys;
}

// The three users start as strangers, and friendships are then made through the routes themselves,
// so each test also exercises inviting and accepting.
class SocialRoutes : public GenericRoutes {
protected:
    void SetUp() override
    {
        GenericRoutes::SetUp();
        std::tie(al, alS) = NewUser("al");
        std::tie(bo, boS) = NewUser("bo");
        std::tie(cy, cyS) = NewUser("cy");
    }
    Reply Invite(const std::string& session, const std::string& nick) { return Post("Friends/Invite", {{"nick", nick}}, session); }
    ordered_json Inbox(const std::string& session) { return Post("InBox/Refresh", json::object(), session).body["dynamicData"]["inbox"]; }
    // The id of the first message of that type in the user's inbox.
    std::string MessageOf(const std::string& session, const std::string& type)
    {
        // The inbox is kept in a local variable because items() only refers to the object it
        // walks, and that object must outlive the loop.
        const ordered_json inbox = Inbox(session);
        for (const auto& [id, m] : inbox["messages"].items())
            if (m["type"] == type) return id;
        // Without a match the empty id is returned; routes answer it with a refusal code, so a
        // missing message shows up as a failed check in the caller.
        return "";
    }
    void MakeFriends(const std::string& aSession, const std::string& bSession, const std::string& aNick,
                     const std::string& bNick)
    {
        // The first user invites and the second accepts the first friend request in the inbox. The
        // second user should have no other request waiting, or the id may belong to someone else
        // and not fit the nick. A failed ASSERT here leaves only this helper, not the calling
        // test.
        ASSERT_EQ(Invite(aSession, bNick).Codes(), Ok());
        ASSERT_EQ(Post("Friends/Accept", {{"nick", aNick}, {"message_id", MessageOf(bSession, "FRIEND_REQUEST")}}, bSession).Codes(),
                  Ok());
    }
    std::string al, alS, bo, boS, cy, cyS;
};

TEST_F(SocialRoutes, InvitationsAreCheckedInOrderAndAcceptedOrCancelledByTheirAddresseeOnly)
{
    struct Step {
        const char* what;
        std::function<Reply()> request;
        std::pair<int, int> codes;
    };
    // Filled by the "accept from another nick" step and read by the ones after it through
    // reference capture, so those steps cannot be moved ahead of it.
    std::string request;
    // A waiting invitation blocks a new one in both directions with 1503. The request id works
    // only together with the sender's nick and the addressee's session; a wrong nick, another
    // user, the sender himself and a second use all give 1504, and none of the failed attempts
    // uses the request up.
    const Step steps[] = {
        {"no such nick", [&] { return Invite(alS, "nobody"); }, {2, 1500}},
        {"own nick", [&] { return Invite(alS, "al"); }, {2, 1500}},
        {"no nick", [&] { return Post("Friends/Invite", json::object(), alS); }, {2, 11}},
        {"invite", [&] { return Invite(alS, "bo"); }, Ok()},
        {"again", [&] { return Invite(alS, "bo"); }, {2, 1503}},
        {"the other way", [&] { return Invite(boS, "al"); }, {2, 1503}},
        {"accept from another nick", [&] {
             request = MessageOf(boS, "FRIEND_REQUEST");
             return Post("Friends/Accept", {{"nick", "cy"}, {"message_id", request}}, boS);
         }, {2, 1504}},
        {"accept someone else's request", [&] { return Post("Friends/Accept", {{"nick", "al"}, {"message_id", request}}, cyS); },
         {2, 1504}},
        {"cancel by the sender", [&] { return Post("Friends/Cancel", {{"nick", "bo"}, {"message_id", request}}, alS); }, {2, 1504}},
        {"accept", [&] { return Post("Friends/Accept", {{"nick", "al"}, {"message_id", request}}, boS); }, Ok()},
        {"accept twice", [&] { return Post("Friends/Accept", {{"nick", "al"}, {"message_id", request}}, boS); }, {2, 1504}},
        {"friends already", [&] { return Invite(boS, "al"); }, {2, 1502}},
        {"cy invites bo", [&] { return Invite(cyS, "bo"); }, Ok()},
        {"bo declines", [&] {
             return Post("Friends/Cancel", {{"nick", "cy"}, {"message_id", MessageOf(boS, "FRIEND_REQUEST")}}, boS);
         }, Ok()},
    };
    for (const Step& s : steps) EXPECT_EQ(s.request().Codes(), s.codes) << s.what;

    Reply refresh = Post("Friends/Refresh", json::object(), boS);
    ASSERT_EQ(refresh.Codes(), Ok());
    const ordered_json& friends = refresh.body["dynamicData"]["friends"];
    // cy's declined request has left no friendship, so al is the only entry.
    EXPECT_EQ(SocialKeys(friends["friends"]), std::vector<std::string>{"al"});
    EXPECT_EQ(friends["friendsCount"], 1);
    EXPECT_EQ(friends["friends"]["al"]["Avatar"], "");
    EXPECT_EQ(friends["friends"]["al"]["todayGifted"], false);
    EXPECT_TRUE(Inbox(boS)["messages"].empty()) << "accepted and declined requests leave the inbox";
    // The declined one can ask again.
    EXPECT_EQ(Invite(cyS, "bo").Codes(), Ok());
}

TEST_F(SocialRoutes, SuggestionsAreStrangersByNewestLogin)
{
    auto [dee, deeS] = NewUser("dee");
    (void)deeS;
    auto& db = server->Db();
    // Login times are written directly: dee's is 100 seconds later than cy's, so dee must be
    // listed first.
    localserver::UserStore::RecordLogin(db, cy, kStart + 100);
    localserver::UserStore::RecordLogin(db, dee, kStart + 200);
    MakeFriends(alS, boS, "al", "bo");
    Reply r = Post("Friends/Refresh", json::object(), alS);
    EXPECT_EQ(SocialKeys(r.body["dynamicData"]["suggested_friends"]["friends"]), (std::vector<std::string>{"dee", "cy"}));
    // A waiting invitation is enough to take dee off the suggestions; it need not be accepted.
    ASSERT_EQ(Invite(alS, "dee").Codes(), Ok());
    r = Post("Friends/Refresh", json::object(), alS);
    EXPECT_EQ(SocialKeys(r.body["dynamicData"]["suggested_friends"]["friends"]), (std::vector<std::string>{"cy"}));
}

TEST_F(SocialRoutes, DeletingChangesNothingUnlessEveryNickIsAFriend)
{
    MakeFriends(alS, boS, "al", "bo");
    MakeFriends(alS, cyS, "al", "cy");
    struct Case {
        json nicks;
        std::pair<int, int> codes;
        std::vector<std::string> left;
    };
    // The rows share al's list of friends, so order matters. In the first one bo is a friend, but
    // the unknown nick beside him must stop the whole request. A bare text and a list with a
    // number are refused as malformed, while an empty list succeeds and changes nothing.
    const Case cases[] = {
        {json::array({"bo", "nobody"}), {2, 1506}, {"bo", "cy"}},
        {"bo", {2, 11}, {"bo", "cy"}},
        {json::array({"bo", 3}), {2, 11}, {"bo", "cy"}},
        {json::array(), Ok(), {"bo", "cy"}},
        {json::array({"bo"}), Ok(), {"cy"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Post("Friends/Delete", {{"nicks", c.nicks}}, alS).Codes(), c.codes) << c.nicks;
        EXPECT_EQ(SocialKeys(Post("Friends/Refresh", json::object(), alS).body["dynamicData"]["friends"]["friends"]), c.left) << c.nicks;
    }
    // bo made no request himself, yet his list is empty: a deletion removes the friendship on both
    // sides.
    EXPECT_EQ(Post("Friends/Refresh", json::object(), boS).body["dynamicData"]["friends"]["friendsCount"], 0);
}

TEST_F(SocialRoutes, OneGiftPerFriendPerUtcDayIsClaimedOnce)
{
    // Before the two are friends a gift is refused with 1506, the same code as for deleting
    // someone who is not a friend.
    EXPECT_EQ(Post("Friends/SendGift", {{"nick", "bo"}}, alS).Codes(), std::make_pair(2, 1506));
    MakeFriends(alS, boS, "al", "bo");
    ASSERT_EQ(Post("Friends/SendGift", {{"nick", "bo"}}, alS).Codes(), Ok());
    EXPECT_EQ(Post("Friends/SendGift", {{"nick", "bo"}}, alS).Codes(), std::make_pair(2, 2));
    EXPECT_EQ(Post("Friends/Refresh", json::object(), alS).body["dynamicData"]["friends"]["friends"]["bo"]["todayGifted"], true);

    const std::string gift = MessageOf(boS, "REWARDS");
    ASSERT_FALSE(gift.empty());
    EXPECT_EQ(Inbox(boS)["messages"][gift]["from"], "al");
    // Only its addressee can claim it.
    EXPECT_EQ(Post("InBox/Claim", {{"message_id", gift}}, alS).Codes(), std::make_pair(2, 1201));
    // Gives bo a known holding, so that the one gem from the gift can be counted exactly.
    localserver::UserStore::SetResource(server->Db(), bo, "gems", 150);
    const long long gems = 150;
    Reply claim = Post("InBox/Claim", {{"message_id", gift}}, boS);
    ASSERT_EQ(claim.Codes(), Ok());
    EXPECT_EQ(claim.body["prizes"], ordered_json::parse(R"([{"type":"RESOURCES","json":"gems","value":1,"highlight":false}])"));
    EXPECT_EQ(Amount(bo, "gems"), gems + 1);
    EXPECT_TRUE(claim.body["dynamicData"]["inbox"]["messages"].empty());
    // The claimed message is gone from the inbox, so a second claim gets the code for an unknown
    // message.
    EXPECT_EQ(Post("InBox/Claim", {{"message_id", gift}}, boS).Codes(), std::make_pair(2, 1201));

    // 22:13:20 UTC: the next UTC day starts 6,400 s later.
    now += 6399;
    // At 23:59:59 it is still the day of the first gift. One second later the gift goes through,
    // although only 6,400 seconds have passed, so the limit follows the calendar day and not a
    // 24-hour wait.
    EXPECT_EQ(Post("Friends/SendGift", {{"nick", "bo"}}, alS).Codes(), std::make_pair(2, 2));
    now += 1;
    EXPECT_EQ(Post("Friends/SendGift", {{"nick", "bo"}}, alS).Codes(), Ok());
}

TEST_F(SocialRoutes, MessagesExpireOnTheServersClockAndOnlyTheirOwnerReachesThem)
{
    auto& db = server->Db();
    // One object is reused for three messages, and what is set on it carries over. The first has
    // no loot and ends at +100, the second has loot and ends at +50, and the third keeps the loot
    // with an expiration of 0, which means it never ends.
    localserver::InboxStore::Posted note;
    note.type = "MESSAGE";
    note.expiration = kStart + 100;
    const std::string plain = localserver::InboxStore::Post(db, bo, note);
    note.body = ordered_json{{"loot", ordered_json::array({{{"type", "RESOURCES"}, {"json", "coins"}, {"value", 5}}})}};
    note.expiration = kStart + 50;
    const std::string expiring = localserver::InboxStore::Post(db, bo, note);
    note.expiration = 0;
    const std::string lasting = localserver::InboxStore::Post(db, bo, note);

    struct Step {
        int advance;
        const char* route;
        std::string id;
        const std::string* session;
        std::pair<int, int> codes;
    };
    // A message without loot gives 1202. An empty id, another user's message and an expired one
    // all give 1201, so the answer does not tell them apart. The clock reaches exactly +50 in the
    // fourth step, which shows that a message is already gone in its expiration second.
    const Step steps[] = {
        {0, "InBox/Claim", plain, &boS, {2, 1202}},
        {0, "InBox/Delete", plain, &alS, {2, 1201}},
        {0, "InBox/Claim", "", &boS, {2, 1201}},
        {50, "InBox/Claim", expiring, &boS, {2, 1201}},
        {0, "InBox/Claim", lasting, &alS, {2, 1201}},
    };
    for (const Step& s : steps) {
        now += s.advance;
        EXPECT_EQ(Post(s.route, {{"message_id", s.id}}, *s.session).Codes(), s.codes) << s.route << " " << s.id;
    }
    // Leaving message_id out is a malformed request and gives 11, whereas the empty id in the
    // table above is only an unknown message.
    EXPECT_EQ(Post("InBox/Claim", json::object(), boS).Codes(), std::make_pair(2, 11));
    const ordered_json inbox = Inbox(boS);
    // At +50 the first message has 50 seconds left, so it is still listed next to the one that
    // never ends.
    EXPECT_EQ(SocialKeys(inbox["messages"]), (std::vector<std::string>{plain, lasting}));
    EXPECT_EQ(inbox["message_count"], 2);
    EXPECT_EQ(inbox["last_refresh"], now.load());
    now += 1'000'000;
    EXPECT_EQ(SocialKeys(Inbox(boS)["messages"]), std::vector<std::string>{lasting});
    ASSERT_EQ(Post("InBox/Delete", {{"message_id", lasting}}, boS).Codes(), Ok());
    EXPECT_TRUE(Inbox(boS)["messages"].empty());
    // The remaining loot message was deleted, not claimed, so its 5 coins must not have been paid
    // out.
    EXPECT_EQ(Amount(bo, "coins"), -1) << "nothing was claimed";
}

TEST_F(SocialRoutes, FriendLimitsAndTheDailyInvitationCountComeFromTheSettings)
{
    // The limits are set through the settings file, so a new server is started on content that
    // holds them.
    server.reset();
    const auto content = dir / "content";
    std::filesystem::create_directories(content / "config");
    std::ofstream(content / "config" / "LocalServerSettings.json") << R"({"friends":{"maxFriends":1,"maxInvitesPerDay":2}})";
    StartServer(content.string());
    // The ids and sessions from SetUp are replaced by ones made on the new server.
    std::tie(al, alS) = NewUser("al");
    std::tie(bo, boS) = NewUser("bo");
    std::tie(cy, cyS) = NewUser("cy");
    NewUser("dee");
    NewUser("eve");
    NewUser("fay");
    MakeFriends(alS, boS, "al", "bo");
    // With a limit of one friend, al and bo are both full. The inviter's own full list gives 1501,
    // and a full list on the invited side gives 1505.
    EXPECT_EQ(Invite(alS, "cy").Codes(), std::make_pair(2, 1501));
    EXPECT_EQ(Invite(cyS, "bo").Codes(), std::make_pair(2, 1505));
    // cy's refused invitation to bo did not count towards the day's two, so both of these still go
    // through.
    EXPECT_EQ(Invite(cyS, "dee").Codes(), Ok());
    EXPECT_EQ(Invite(cyS, "eve").Codes(), Ok());
    // The day's two invitations are used; the next UTC day brings two more.
    EXPECT_EQ(Invite(cyS, "fay").Codes(), std::make_pair(2, 1507));
    now += 86400;
    EXPECT_EQ(Invite(cyS, "fay").Codes(), Ok());
}

} // namespace
