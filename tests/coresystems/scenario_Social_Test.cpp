// Friends, gifts and the inbox against the real local server: two players, each with a client of its own,
// invite, accept, gift, claim and delete through their systems, and each sees the other's doing.
#include "tests/coresystems/players_Support.h"

#include "coresystems/friends/FriendsSystem.h"
#include "coresystems/inbox/CoreInBoxSystem.h"
#include "localserver/LocalServer.h"
#include "localserver/SocialRoutes.h"
#include "localserver/UserStore.h"
#include "platform/net/HttpClient.h"
#include "server/UserModel.h"
#include "server/calls/CatalogueCreators.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/Message.h"

namespace {

using nlohmann::json;


// A player's friends and inbox systems over its own client's call factory, model and session.
struct SocialClient {
    // The friend and inbox call creators go into a child container of the client's, while the
    // factory and model are resolved from the client's own. Build comes before the systems get
    // their factory. The app isn't passed here, so `app` must be set before the first operation.
    explicit SocialClient(std::unique_ptr<playerstest::Client> c) : client(std::move(c))
    {
        calls = platform::di::Container::Create(client->container, "social calls");
        server::RegisterFriendCallCreators(*calls);
        server::RegisterInboxQuestCallCreators(*calls);
        EXPECT_TRUE(calls->Build());
        model = client->container->Resolve<coresystems::CoreSystemsDynamicModel>();
        auto factory = client->container->Resolve<server::CallFactory>();
        friends->SetServices(factory, model);
        inbox->SetServices(factory, model);
    }
    // The body runs before the members are destroyed, so the child container is disposed while its
    // parent's client still exists.
    ~SocialClient() { calls->Dispose(); }
    // Runs one friends operation to its answer and flattens the two callbacks into one string:
    // "ok", or the failure code in decimal, so a refusal with 1503 returns "1503".
    std::string Friends(const std::function<void(coresystems::FriendsSystem::OnSuccess, coresystems::FriendsSystem::OnFailure)>& op)
    {
        std::string heard;
        op([&] { heard = "ok"; }, [&](int32_t code) { heard = std::to_string(code); });
        Wait(heard);
        return heard;
    }
    // The inbox callbacks receive the call itself, so the failure code is read from its errorCode.
    // Callers must name Call, as it can't be deduced from a lambda.
    template <class Call>
    std::string Inbox(const std::function<void(coresystems::IInBoxSystem::Callback<Call>, coresystems::IInBoxSystem::Callback<Call>)>& op)
    {
        std::string heard;
        op([&](Call&) { heard = "ok"; }, [&](Call& c) { heard = std::to_string(c.errorCode); });
        Wait(heard);
        return heard;
    }
    void Wait(const std::string& heard) const
    {
        // A missing answer fails this expectation but doesn't stop the test; the helper then
        // returns an empty string, which matches neither "ok" nor a code.
        EXPECT_TRUE(callstest::StepAppUntil(*app, [&] { return !heard.empty(); }, 20)) << "no answer";
    }
    std::string MessageOfType(const std::string& type)
    {
        // Only the local inbox is searched, so a message posted on the server shows up after a
        // Refresh. With several of the type the first id wins, and "" means none.
        for (const auto& id : inbox->GetMessagesIds())
            if (inbox->GetMessage(id)->type == type) return id;
        return "";
    }
    std::int64_t Gems() const
    {
        // -1 keeps a player without the resource apart from one whose balance is 0.
        auto gems = client->user->Resource("gems");
        return gems ? gems->Value() : -1;
    }

    // Declared first and so destroyed last, after the systems and the child container that were
    // built from it.
    std::unique_ptr<playerstest::Client> client;
    platform::engine::Application* app = nullptr;
    std::shared_ptr<platform::di::Container> calls;
    std::shared_ptr<coresystems::CoreSystemsDynamicModel> model;
    std::shared_ptr<coresystems::FriendsSystem> friends = std::make_shared<coresystems::FriendsSystem>();
    std::shared_ptr<coresystems::CoreInBoxSystem> inbox = std::make_shared<coresystems::CoreInBoxSystem>();
};

TEST(SocialPlayers, TwoClientsInviteAcceptGiftClaimAndDelete)
{
    playerstest::World world(playerstest::kFixture, playerstest::kStart);
    SocialClient a(world.Player("a", "al", 3));
    SocialClient b(world.Player("b", "bo", 3));
    // Both clients share one app, so stepping it while one player waits also steps the other's.
    a.app = b.app = world.app.get();
    using S = coresystems::FriendsSystem;

    EXPECT_EQ(a.Friends([&](S::OnSuccess ok, S::OnFailure fail) { a.friends->InviteFriend("bo", ok, fail); }), "ok");
    // The first invitation is still unanswered, so a second to the same nick is refused with 1503;
    // a nick that nobody has gives 1500.
    EXPECT_EQ(a.Friends([&](S::OnSuccess ok, S::OnFailure fail) { a.friends->InviteFriend("bo", ok, fail); }), "1503");
    EXPECT_EQ(a.Friends([&](S::OnSuccess ok, S::OnFailure fail) { a.friends->InviteFriend("nobody", ok, fail); }), "1500");

    EXPECT_EQ(b.Inbox<server::CallInBoxRefresh>([&](auto ok, auto fail) { b.inbox->Refresh(ok, fail); }), "ok");
    // The id is kept because AcceptFriend takes the message as well as the nick.
    const std::string request = b.MessageOfType("FRIEND_REQUEST");
    ASSERT_FALSE(request.empty()) << "B's inbox shows the request";
    EXPECT_EQ(b.inbox->GetMessage(request)->from, "al");
    EXPECT_EQ(b.Friends([&](S::OnSuccess ok, S::OnFailure fail) { b.friends->AcceptFriend("al", request, ok, fail); }), "ok");
    // Checked before any refresh, so it is the accept itself that removed the local message. The
    // refresh that follows shows that the server doesn't send it back.
    EXPECT_TRUE(b.MessageOfType("FRIEND_REQUEST").empty()) << "the request left B's inbox";
    EXPECT_EQ(b.Inbox<server::CallInBoxRefresh>([&](auto ok, auto fail) { b.inbox->Refresh(ok, fail); }), "ok");
    EXPECT_TRUE(b.MessageOfType("FRIEND_REQUEST").empty()) << "and the server's";

    for (auto* p : {&a, &b})
        EXPECT_EQ(p->Friends([&](S::OnSuccess ok, S::OnFailure fail) { p->friends->RefreshFriends(ok, fail); }), "ok");
    // These stop the test on null because the next lines dereference both pointers.
    ASSERT_NE(a.model->friends, nullptr);
    ASSERT_NE(b.model->friends, nullptr);
    EXPECT_TRUE(a.model->friends->friends.count("bo"));
    EXPECT_TRUE(b.model->friends->friends.count("al"));

    EXPECT_EQ(a.Friends([&](S::OnSuccess ok, S::OnFailure fail) { a.friends->SendGift("bo", ok, fail); }), "ok");
    // The test never moves the world's clock, so both gifts fall on the same day and the second is
    // refused with code 2.
    EXPECT_EQ(a.Friends([&](S::OnSuccess ok, S::OnFailure fail) { a.friends->SendGift("bo", ok, fail); }), "2") << "one a UTC day";

    EXPECT_EQ(b.Inbox<server::CallInBoxRefresh>([&](auto ok, auto fail) { b.inbox->Refresh(ok, fail); }), "ok");
    // Kept as a copy, since ids[0] is used again after the claim has emptied the inbox.
    const auto ids = b.inbox->GetMessagesIds();
    ASSERT_EQ(ids.size(), 1u) << "the gift";
    const std::int64_t gems = b.Gems();
    std::optional<std::vector<coresystems::GachaPrizesModel>> prizes;
    // The success callback is wrapped to copy the prizes out before passing the call on. `ok` is
    // captured by value because it is a parameter of the outer lambda, which has returned by the
    // time the answer comes.
    EXPECT_EQ(b.Inbox<server::CallInBoxClaim>(
                  [&](auto ok, auto fail) {
                      b.inbox->Claim(
                          ids[0],
                          [&, ok](server::CallInBoxClaim& c) {
                              prizes = c.prizes;
                              ok(c);
                          },
                          fail);
                  }),
              "ok");
    ASSERT_TRUE(prizes.has_value());
    ASSERT_EQ(prizes->size(), 1u);
    EXPECT_EQ((*prizes)[0].type, "RESOURCES");
    EXPECT_EQ((*prizes)[0].json, "gems");
    EXPECT_EQ((*prizes)[0].value, 1);
    // No refresh lies between the claim and this check, so the client's balance came with the
    // claim. The database is then read to show that the server stored the same amount.
    EXPECT_EQ(b.Gems(), gems + 1) << "the reply's player";
    EXPECT_EQ(localserver::UserStore::ResourceAmount(world.server->server->Db(), b.client->Id(), "gems"), gems + 1);
    EXPECT_TRUE(b.inbox->GetMessagesIds().empty()) << "the claimed message leaves the local inbox";
    // The message is already claimed, so a repeat is refused with 1201 and pays nothing more.
    EXPECT_EQ(b.Inbox<server::CallInBoxClaim>([&](auto ok, auto fail) { b.inbox->Claim(ids[0], ok, fail); }), "1201");

    // Posted straight into the store with offsets 300, 100 and 200, so neither the posting order
    // nor its reverse gives the sorted result expected below.
    for (auto [text, expiration] : {std::pair{"late", playerstest::kStart + 300}, std::pair{"soon", playerstest::kStart + 100}, std::pair{"mid", playerstest::kStart + 200}}) {
        localserver::InboxStore::Posted message;
        message.type = "MESSAGE";
        message.expiration = expiration;
        message.body = json{{"text", {{"key", text}}}};
        localserver::InboxStore::Post(world.server->server->Db(), b.client->Id(), message);
    }
    EXPECT_EQ(b.Inbox<server::CallInBoxRefresh>([&](auto ok, auto fail) { b.inbox->Refresh(ok, fail); }), "ok");
    std::vector<int32_t> expirations;
    for (const auto& id : b.inbox->GetSortedMessagesIds()) expirations.push_back(b.inbox->GetMessage(id)->expiration);
    EXPECT_EQ(expirations, (std::vector<int32_t>{playerstest::kStart + 100, playerstest::kStart + 200, playerstest::kStart + 300}));

    // A's own record goes with the successful delete, without a refresh. B has to refresh to see
    // it, and then counts no friends: the friendship ends on both sides.
    EXPECT_EQ(a.Friends([&](S::OnSuccess ok, S::OnFailure fail) { a.friends->DeleteFriends({"bo"}, ok, fail); }), "ok");
    EXPECT_FALSE(a.model->friends->friends.count("bo"));
    EXPECT_EQ(b.Friends([&](S::OnSuccess ok, S::OnFailure fail) { b.friends->RefreshFriends(ok, fail); }), "ok");
    EXPECT_EQ(b.model->friends->friendsCount(), 0);
}

} // namespace
