// Friends over the call engine with a scripted transport: what each operation sends, what the
// callers hear, and what leaves the local records once the server has consumed it.
#include "tests/server/calls_Support.h"

#include "coresystems/friends/FriendsSystem.h"
#include "server/calls/CatalogueCreators.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/gamedata/GameDynamicModel.h"

namespace {

using namespace coresystems;
using server::gamedata::GameDynamicModel;

const std::string kOk = R"({"result":1})";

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

class SocialWorld : public callstest::CallsWorld {
public:
    SocialWorld()
    {
        settings->setSession("S");
        calls = platform::di::Container::Create(container, "social");
        server::RegisterFriendCallCreators(*calls);
        server::RegisterInboxQuestCallCreators(*calls);
        calls->Bind<server::gamedata::IGameDynamicModel>().FromInstance(
            std::static_pointer_cast<server::gamedata::IGameDynamicModel>(model));
        EXPECT_TRUE(calls->Build());
        auto factory = container->Resolve<server::CallFactory>();
        friends->SetServices(factory, model);
    }
    ~SocialWorld() { calls->Dispose(); }

    // Gives the dynamic model an inbox holding the messages, in order.
    void Messages(std::initializer_list<std::pair<const char*, int32_t>> messages)
    {
        model->inbox = std::make_shared<server::gamedata::InBoxModel>();
        for (const auto& [id, expiration] : messages) model->inbox->messages.insert_or_assign(id, Message(id, expiration));
        model->inbox->set_message_count(static_cast<int32_t>(messages.size()));
    }
    void Friends(std::initializer_list<const char*> nicks)
    {
        model->friends = std::make_shared<server::gamedata::FriendModel>();
        for (const char* nick : nicks) model->friends->friends.insert_or_assign(nick, std::make_shared<server::gamedata::Friend>());
    }
    std::vector<std::string> MessageIds() const
    {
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
        fake->QueueReply(200, reply);
        const std::size_t before = fake->requests().size();
        action();
        Frames(3);
        EXPECT_EQ(fake->requests().size(), before + 1);
        return fake->requests().empty() ? platform::net::FakeHttpClient::Recorded{} : fake->requests().back();
    }

    std::shared_ptr<GameDynamicModel> model = std::make_shared<GameDynamicModel>();
    std::shared_ptr<platform::di::Container> calls;
    std::shared_ptr<FriendsSystem> friends = std::make_shared<FriendsSystem>();
    std::vector<std::string> heard;
};

using FriendsOp = std::function<void(FriendsSystem&, FriendsSystem::OnSuccess, FriendsSystem::OnFailure)>;

struct FriendsCase {
    const char* name;
    FriendsOp op;
    const char* route;
    const char* data;   // the operation's own part of "data", after the session
};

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
        EXPECT_EQ(DataOf(sent).rfind(std::string("{") + c.data, 0), 0u) << c.name << ": " << DataOf(sent);
        w.Answer([&] { c.op(*w.friends, ok, fail); }, R"({"result":2,"errorCode":1502})");
        // Callbacks that are not given are skipped.
        w.Answer([&] { c.op(*w.friends, {}, {}); }, R"({"result":2,"errorCode":1507})");
        w.Answer([&] { c.op(*w.friends, {}, {}); }, kOk);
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
        w.Answer([&] { c.op(*w.friends, {}, {}); }, R"({"result":2,"errorCode":1504})");
        EXPECT_EQ(w.MessageIds(), (std::vector<std::string>{"m1", "m2"})) << c.name;
        EXPECT_EQ(w.FriendNicks(), (std::vector<std::string>{"ana#1", "bob#2", "cy#3"})) << c.name;
        // The caller already reads the consumed records as gone.
        w.Answer([&] { c.op(*w.friends, [&] { seenAtSuccess = w.MessageIds(); }, {}); }, kOk);
        EXPECT_EQ(seenAtSuccess, c.messages) << c.name;
        EXPECT_EQ(w.MessageIds(), c.messages) << c.name;
        EXPECT_EQ(w.FriendNicks(), c.friends) << c.name;
    }
}

TEST(FriendsSystemTest, NoRecordsToMendIsNotAFault)
{
    SocialWorld w;
    int ok = 0;
    w.Answer([&] { w.friends->AcceptFriend("ana#1", "m1", [&] { ++ok; }, {}); }, kOk);
    w.Answer([&] { w.friends->DeleteFriends({"ana#1"}, [&] { ++ok; }, {}); }, kOk);
    EXPECT_EQ(ok, 2);
}

} // namespace
