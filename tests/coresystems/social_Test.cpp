// Friends and inbox over the call engine with a scripted transport: what each operation sends, what the
// callers hear, and what leaves the local records once the server has consumed it.
#include "tests/server/calls_Support.h"

#include "coresystems/friends/FriendsSystem.h"
#include "coresystems/inbox/CoreInBoxSystem.h"
#include "server/calls/CatalogueCreators.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/gamedata/GameDynamicModel.h"

namespace {

using namespace coresystems;
using server::gamedata::GameDynamicModel;

// The barest success reply. It carries no dynamicData, so a record that disappears after it was
// removed by the client's own code and not by the reply.
const std::string kOk = R"({"result":1})";

// Returns the form field that carries the call's JSON. The marker for a missing field can't match
// an expected prefix and shows up readably in the failure text.
std::string DataOf(const platform::net::FakeHttpClient::Recorded& r)
{
    for (const auto& f : r.fields)
        if (f.name == "data") return f.value;
    return "<missing>";
}

std::shared_ptr<server::gamedata::Message> Message(const std::string& id, int32_t expiration)
{
    auto m = std::make_shared<server::gamedata::Message>();
    m->id = id;
    m->expiration = expiration;
    return m;
}

// Friends and inbox systems over the base world's container and scripted transport, sharing one
// dynamic model that the tests can fill and read directly.
class SocialWorld : public callstest::CallsWorld {
public:
    SocialWorld()
    {
        // This session is what every expected request body below begins with.
        settings->setSession("S");
        calls = platform::di::Container::Create(container, "social");
        server::RegisterFriendCallCreators(*calls);
        server::RegisterInboxQuestCallCreators(*calls);
        // Binding the model here lets a reply's dynamicData land in the same object that the
        // systems read and the tests inspect. It has to happen before Build.
        calls->Bind<server::gamedata::IGameDynamicModel>().FromInstance(
            std::static_pointer_cast<server::gamedata::IGameDynamicModel>(model));
        EXPECT_TRUE(calls->Build());
        auto factory = container->Resolve<server::CallFactory>();
        friends->SetServices(factory, model);
        inbox->SetServices(factory, model);
    }
    ~SocialWorld() { calls->Dispose(); }

    // Gives the dynamic model an inbox holding the messages, in order.
    void Messages(std::initializer_list<std::pair<const char*, int32_t>> messages)
    {
        // Replaces any earlier inbox. The ids should be distinct: a repeated one overwrites its
        // entry, yet the count is taken from the length of the list.
        model->inbox = std::make_shared<server::gamedata::InBoxModel>();
        for (const auto& [id, expiration] : messages) model->inbox->messages.insert_or_assign(id, Message(id, expiration));
        model->inbox->set_message_count(static_cast<int32_t>(messages.size()));
    }
    void Friends(std::initializer_list<const char*> nicks)
    {
        // The records are left blank, since only the nicks used as keys matter to these tests.
        model->friends = std::make_shared<server::gamedata::FriendModel>();
        for (const char* nick : nicks) model->friends->friends.insert_or_assign(nick, std::make_shared<server::gamedata::Friend>());
    }
    std::vector<std::string> MessageIds() const
    {
        // The inbox is dereferenced unchecked, so Messages or a reply must have created it first.
        // FriendNicks needs a friend list in the same way.
        std::vector<std::string> ids;
        for (const auto& [id, m] : model->inbox->messages) ids.push_back(id);
        return ids;
    }
    std::vector<std::string> FriendNicks() const
    {
        std::vector<std::string> nicks;
        for (const auto& [nick, f] : model->friends->friends) nicks.push_back(nick);
        return nicks;
    }
    // Answers the one request the action makes with `reply`, and returns it.
    platform::net::FakeHttpClient::Recorded Answer(const std::function<void()>& action, const std::string& reply)
    {
        // The reply is queued before the action so that it is waiting when the request goes out.
        // The frames then carry the request and its callbacks through, and the count shows that
        // exactly one request was made.
        fake->QueueReply(200, reply);
        const std::size_t before = fake->requests().size();
        action();
        Frames(3);
        EXPECT_EQ(fake->requests().size(), before + 1);
        // If nothing was sent, an empty record is returned, because back() on an empty list is
        // undefined; the expectation above has then already failed.
        return fake->requests().empty() ? platform::net::FakeHttpClient::Recorded{} : fake->requests().back();
    }

    std::shared_ptr<GameDynamicModel> model = std::make_shared<GameDynamicModel>();
    std::shared_ptr<platform::di::Container> calls;
    std::shared_ptr<FriendsSystem> friends = std::make_shared<FriendsSystem>();
    std::shared_ptr<CoreInBoxSystem> inbox = std::make_shared<CoreInBoxSystem>();
    // What the callbacks reported, in order of arrival; each test writes to it through its own
    // lambdas.
    std::vector<std::string> heard;
};

using FriendsOp = std::function<void(FriendsSystem&, FriendsSystem::OnSuccess, FriendsSystem::OnFailure)>;

// One friends operation with the route and the start of the body it should send. The operation
// takes its callbacks as arguments, so the same row serves with and without them.
struct FriendsCase {
    const char* name;
    FriendsOp op;
    const char* route;
    const char* data;   // the operation's own part of "data", after the session
};

// Each body ends in a comma because it is only a prefix: the fields that follow are not checked
// here. Deleting nobody still makes a call, with an empty list.
const FriendsCase kFriendsCases[] = {
    {"invite", [](FriendsSystem& s, auto ok, auto fail) { s.InviteFriend("ana#1", ok, fail); }, "Friends/Invite",
     R"("session":"S","nick":"ana#1",)"},
    {"accept", [](FriendsSystem& s, auto ok, auto fail) { s.AcceptFriend("ana#1", "m2", ok, fail); }, "Friends/Accept",
     R"("session":"S","nick":"ana#1","message_id":"m2",)"},
    {"cancel", [](FriendsSystem& s, auto ok, auto fail) { s.CancelFriend("ana#1", "m1", ok, fail); }, "Friends/Cancel",
     R"("session":"S","nick":"ana#1","message_id":"m1",)"},
    {"delete", [](FriendsSystem& s, auto ok, auto fail) { s.DeleteFriends({"ana#1", "bob#2"}, ok, fail); },
     "Friends/Delete", R"("session":"S","nicks":["ana#1","bob#2"],)"},
    {"delete none", [](FriendsSystem& s, auto ok, auto fail) { s.DeleteFriends({}, ok, fail); }, "Friends/Delete",
     R"("session":"S","nicks":[],)"},
    {"refresh", [](FriendsSystem& s, auto ok, auto fail) { s.RefreshFriends(ok, fail); }, "Friends/Refresh",
     R"("session":"S",)"},
    {"gift", [](FriendsSystem& s, auto ok, auto fail) { s.SendGift("ana#1", ok, fail); }, "Friends/SendGift",
     R"("session":"S","nick":"ana#1",)"},
};

TEST(FriendsSystemTest, EachOperationSendsOneCallAndPassesTheServersCodeOn)
{
    for (const FriendsCase& c : kFriendsCases) {
        SocialWorld w;
        auto ok = [&] { w.heard.push_back("ok"); };
        auto fail = [&](int32_t code) { w.heard.push_back("fail " + std::to_string(code)); };
        auto sent = w.Answer([&] { c.op(*w.friends, ok, fail); }, kOk);
        EXPECT_TRUE(sent.url.ends_with(c.route)) << c.name << ": " << sent.url;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test: for an invitation the body must begin with {"session":"S","nick":"ana#1",.
        EXPECT_EQ(DataOf(sent).rfind(std::string("{") + c.data, 0), 0u) << c.name << ": " << DataOf(sent);
        w.Answer([&] { c.op(*w.friends, ok, fail); }, R"({"result":2,"errorCode":1502})");
        // Callbacks that are not given are skipped.
        w.Answer([&] { c.op(*w.friends, {}, {}); }, R"({"result":2,"errorCode":1507})");
        w.Answer([&] { c.op(*w.friends, {}, {}); }, kOk);
        // Four calls are answered but only two are heard, since the last two gave no callbacks.
        // The code 1507 from the third must not turn up here.
        EXPECT_EQ(w.heard, (std::vector<std::string>{"ok", "fail 1502"})) << c.name;
    }
}

TEST(FriendsSystemTest, ConsumedInvitationsAndDeletedFriendsLeaveTheLocalRecordsOnlyOnSuccess)
{
    struct Case {
        const char* name;
        FriendsOp op;
        std::vector<std::string> messages;   // left in the inbox after success
        std::vector<std::string> friends;    // left in the friend list after success
    };
    // Accept and cancel name different messages, so removing a fixed one would fail. Accepting
    // adds no friend locally, the unknown "zed#9" is passed over without harm, and a gift changes
    // neither list.
    const Case cases[] = {
        {"accept", [](FriendsSystem& s, auto ok, auto fail) { s.AcceptFriend("ana#1", "m1", ok, fail); }, {"m2"},
         {"ana#1", "bob#2", "cy#3"}},
        {"cancel", [](FriendsSystem& s, auto ok, auto fail) { s.CancelFriend("ana#1", "m2", ok, fail); }, {"m1"},
         {"ana#1", "bob#2", "cy#3"}},
        {"delete", [](FriendsSystem& s, auto ok, auto fail) { s.DeleteFriends({"ana#1", "cy#3", "zed#9"}, ok, fail); },
         {"m1", "m2"}, {"bob#2"}},
        {"gift", [](FriendsSystem& s, auto ok, auto fail) { s.SendGift("ana#1", ok, fail); }, {"m1", "m2"},
         {"ana#1", "bob#2", "cy#3"}},
    };
    for (const Case& c : cases) {
        SocialWorld w;
        w.Messages({{"m1", 10}, {"m2", 20}});
        w.Friends({"ana#1", "bob#2", "cy#3"});
        std::vector<std::string> seenAtSuccess;
        // The failure comes first on the same world: everything must survive it, and the success
        // that follows then starts from complete records.
        w.Answer([&] { c.op(*w.friends, {}, {}); }, R"({"result":2,"errorCode":1504})");
        EXPECT_EQ(w.MessageIds(), (std::vector<std::string>{"m1", "m2"})) << c.name;
        EXPECT_EQ(w.FriendNicks(), (std::vector<std::string>{"ana#1", "bob#2", "cy#3"})) << c.name;
        // The caller already reads the consumed records as gone.
        w.Answer([&] { c.op(*w.friends, [&] { seenAtSuccess = w.MessageIds(); }, {}); }, kOk);
        // This list was read inside the success callback, so it shows that the removal comes
        // before the callback and not merely before the end of the call.
        EXPECT_EQ(seenAtSuccess, c.messages) << c.name;
        EXPECT_EQ(w.MessageIds(), c.messages) << c.name;
        EXPECT_EQ(w.FriendNicks(), c.friends) << c.name;
    }
}

TEST(FriendsSystemTest, NoRecordsToMendIsNotAFault)
{
    // Neither Messages nor Friends is called, so the model has no inbox and no friend list to
    // remove from. Both operations must still report success.
    SocialWorld w;
    int ok = 0;
    w.Answer([&] { w.friends->AcceptFriend("ana#1", "m1", [&] { ++ok; }, {}); }, kOk);
    w.Answer([&] { w.friends->DeleteFriends({"ana#1"}, [&] { ++ok; }, {}); }, kOk);
    EXPECT_EQ(ok, 2);
}

TEST(InBoxSystemTest, CallsSendTheirRouteAndHandTheCallToTheGivenCallback)
{
    // The list of what was heard is passed in at each run because the table is built before any
    // world exists.
    struct Case {
        const char* name;
        std::function<void(CoreInBoxSystem&, std::vector<std::string>&, bool withCallbacks)> op;
        const char* route;
        const char* data;
    };
    // Builds a callback that notes a label and the call's error code, such as "fail 1201". It
    // takes the base class, so one kind of callback fits the refresh, delete and claim calls. The
    // label is kept as a bare pointer, which is fine for the literals used here.
    auto note = [](std::vector<std::string>& heard, const char* what) {
        return [&heard, what](server::CallBase& c) { heard.push_back(std::string(what) + " " + std::to_string(c.errorCode)); };
    };
    const Case cases[] = {
        {"refresh",
         [&](CoreInBoxSystem& s, auto& heard, bool with) {
             if (with) s.Refresh(note(heard, "ok"), note(heard, "fail"));
             else s.Refresh();
         },
         "InBox/Refresh", R"("session":"S",)"},
        {"delete",
         [&](CoreInBoxSystem& s, auto& heard, bool with) {
             if (with) s.Delete("m1", note(heard, "ok"), note(heard, "fail"));
             else s.Delete("m1");
         },
         "InBox/Delete", R"("session":"S","message_id":"m1",)"},
        {"claim",
         [&](CoreInBoxSystem& s, auto& heard, bool with) {
             if (with) s.Claim("m1", note(heard, "ok"), note(heard, "fail"));
             else s.Claim("m1");
         },
         "InBox/Claim", R"("session":"S","message_id":"m1",)"},
    };
    for (const Case& c : cases) {
        SocialWorld w;
        auto sent = w.Answer([&] { c.op(*w.inbox, w.heard, true); }, kOk);
        EXPECT_TRUE(sent.url.ends_with(c.route)) << c.name << ": " << sent.url;
        EXPECT_EQ(DataOf(sent).rfind(std::string("{") + c.data, 0), 0u) << c.name << ": " << DataOf(sent);
        w.Answer([&] { c.op(*w.inbox, w.heard, true); }, R"({"result":2,"errorCode":1201})");
        w.Answer([&] { c.op(*w.inbox, w.heard, false); }, R"({"result":2,"errorCode":1202})");
        // A success reply without an errorCode leaves the call's code at -1, hence "ok -1". The
        // third call, with 1202, had no callbacks and leaves no entry.
        EXPECT_EQ(w.heard, (std::vector<std::string>{"ok -1", "fail 1201"})) << c.name;
    }
}

TEST(InBoxSystemTest, ClaimedAndDeletedMessagesLeaveTheInboxOnlyOnSuccess)
{
    SocialWorld w;
    w.Messages({{"m1", 30}, {"m2", 10}, {"m3", 20}});
    // Both refusals run before any success, so the three messages below show that a failed claim
    // or delete removes nothing.
    w.Answer([&] { w.inbox->Claim("m1"); }, R"({"result":2,"errorCode":1201})");
    w.Answer([&] { w.inbox->Delete("m2"); }, R"({"result":2,"errorCode":1201})");
    EXPECT_EQ(w.inbox->GetMessagesIds(), (std::vector<std::string>{"m1", "m2", "m3"}));
    w.Answer([&] { w.inbox->Claim("m1"); }, kOk);
    EXPECT_EQ(w.inbox->GetMessagesIds(), (std::vector<std::string>{"m2", "m3"}));
    w.Answer([&] { w.inbox->Delete("m2"); }, kOk);
    EXPECT_EQ(w.inbox->GetMessagesIds(), (std::vector<std::string>{"m3"}));
    // A refresh consumes nothing.
    w.Answer([&] { w.inbox->Refresh(); }, kOk);
    // The reply carries no inbox, so the one held locally stays as it was.
    EXPECT_EQ(w.inbox->GetMessagesIds(), (std::vector<std::string>{"m3"}));
}

TEST(InBoxSystemTest, ARepliedInboxIsReadBackAndAClaimedMessageStaysGoneAfterTheReply)
{
    SocialWorld w;
    // Before any inbox has arrived the getters answer with empty lists, 0 and null. The lookup is
    // silent here, unlike one for an unknown id in an inbox that exists.
    EXPECT_TRUE(w.inbox->GetMessagesIds().empty());
    EXPECT_TRUE(w.inbox->GetSortedMessagesIds().empty());
    EXPECT_EQ(w.inbox->GetMessageCount(), 0);
    EXPECT_EQ(w.inbox->GetMessage("m1"), nullptr);
    EXPECT_EQ(w.log.Count(platform::engine::LogLevel::Error), 0u);   // no inbox record is not an error

    w.Answer([&] { w.inbox->Refresh(); },
             R"({"result":1,"dynamicData":{"inbox":{"last_refresh":5,"message_count":2,"messages":{)"
             R"("m1":{"id":"m1","type":"REWARDS","expiration":90},"m2":{"id":"m2","type":"MESSAGE","expiration":50}}}}})");
    EXPECT_EQ(w.inbox->GetMessagesIds(), (std::vector<std::string>{"m1", "m2"}));
    // m2 expires at 50 and m1 at 90, so sorting reverses the order of the reply.
    EXPECT_EQ(w.inbox->GetSortedMessagesIds(), (std::vector<std::string>{"m2", "m1"}));
    EXPECT_EQ(w.inbox->GetMessageCount(), 2);
    ASSERT_NE(w.inbox->GetMessage("m1"), nullptr);
    EXPECT_EQ(w.inbox->GetMessage("m1")->expiration, 90);

    // The server drops the claimed message, so its reply no longer lists it but still carries the old map's
    // other entry; the local copy must not come back.
    w.Answer([&] { w.inbox->Claim("m1"); },
             R"({"result":1,"prizes":[],"dynamicData":{"inbox":{"message_count":1,"messages":{)"
             R"("m2":{"id":"m2","type":"MESSAGE","expiration":50}}}}})");
    // The claim's reply carries an inbox of its own, so this covers the removal and the incoming
    // data together: m1 stays away and m2 is not lost or doubled.
    EXPECT_EQ(w.inbox->GetMessagesIds(), (std::vector<std::string>{"m2"}));
    EXPECT_EQ(w.inbox->GetMessageCount(), 1);
}

TEST(InBoxSystemTest, SortingIsByExpirationAndStableForEqualOnes)
{
    SocialWorld w;
    // The three messages with 100 are mixed in with the others, so their order A, B, C in the
    // result shows that equal expirations keep their inbox order.
    w.Messages({{"late", 300}, {"tieA", 100}, {"early", 50}, {"tieB", 100}, {"tieC", 100}});
    EXPECT_EQ(w.inbox->GetSortedMessagesIds(), (std::vector<std::string>{"early", "tieA", "tieB", "tieC", "late"}));
    // Read after the sort, this still gives the order of insertion: sorting doesn't reorder the
    // inbox itself.
    EXPECT_EQ(w.inbox->GetMessagesIds(), (std::vector<std::string>{"late", "tieA", "early", "tieB", "tieC"}));
    EXPECT_EQ(w.inbox->GetMessageCount(), 5);
}

TEST(InBoxSystemTest, AnUnknownMessageLogsOneErrorPerLookup)
{
    SocialWorld w;
    // The inbox must exist for this test, because a lookup without one logs nothing.
    w.Messages({{"m1", 10}});
    int heard = 0;
    w.inbox->SubscribeToMessageCount([&](int32_t) { ++heard; });
    EXPECT_NE(w.inbox->GetMessage("m1"), nullptr);
    EXPECT_EQ(w.inbox->GetMessage("nope"), nullptr);
    // The same id is asked for twice on purpose: each miss logs its own error, while the lookup
    // that succeeded logs none.
    EXPECT_EQ(w.inbox->GetMessage("nope"), nullptr);
    const auto errors = w.log.Texts(platform::engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // The text is compared in full, so any change to the wording of the log message has to be made
    // here too.
    EXPECT_EQ(errors[0], "#InBox# The InBoxModel does not contains a message with key: nope");
    // The count goes from 1 to 0, a real change that a followed subscription would have reported.
    w.model->inbox->set_message_count(0);
    EXPECT_EQ(heard, 0);   // the subscription is accepted and not followed
}

} // namespace
