// Friends, gifts and the inbox against the real local server: one player's client invites, refreshes, gifts,
// claims and deletes through its systems while the other player acts on the server directly.
#include "tests/server/calls_Support.h"

#include "coresystems/friends/FriendsSystem.h"
#include "coresystems/inbox/CoreInBoxSystem.h"
#include "localserver/LocalServer.h"
#include "localserver/SocialRoutes.h"
#include "localserver/UserStore.h"
#include "platform/net/HttpClient.h"
#include "server/UserModel.h"
#include "server/calls/CatalogueCreators.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/calls/RequestSignature.h"
#include "server/gamedata/GameDynamicModel.h"

#include <httplib.h>

namespace {

using nlohmann::json;

const std::string kFixture = std::string(FIRE_TEST_DIR) + "/coresystems/fixtures/framework";
constexpr std::int64_t kStart = 1'700'000'000;

class SocialScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir);
        server = std::make_unique<localserver::LocalServer>(
            localserver::LocalServerOptions{0, (dir / "fire.sqlite").string(), kFixture, callstest::kSecret, 5.0f, true});
        server->SetClock([] { return kStart; });
        localserver::RegisterAllRoutes(*server);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        for (auto [id, nick] : {std::pair{&a, "al"}, std::pair{&b, "bo"}}) {
            *id = localserver::UserStore::CreateUser(server->Db(), "index", "dev", kStart);
            localserver::UserStore::SetNick(server->Db(), *id, nick);
            localserver::UserStore::SetResource(server->Db(), *id, "gems", 150);
        }
        world = std::make_unique<callstest::CallsWorld>(
            std::make_shared<platform::net::HttpClient>(platform::net::HttpClientSettings{5.0f, 4}));
        world->settings->SetBaseAddress(server::eSelectedServer::local, server->BaseUrl());
        world->settings->setSession(server->Sessions().Issue(a));
        model->SetJsonSystem(std::make_shared<kernel::JsonSystem>(nullptr));
        calls = platform::di::Container::Create(world->container, "social calls");
        server::RegisterFriendCallCreators(*calls);
        server::RegisterInboxQuestCallCreators(*calls);
        calls->Bind<server::gamedata::IGameDynamicModel>().FromInstance(std::static_pointer_cast<server::gamedata::IGameDynamicModel>(model));
        ASSERT_TRUE(calls->Build());
        auto factory = world->container->Resolve<server::CallFactory>();
        friends->SetServices(factory, model);
        inbox->SetServices(factory, model);
    }
    void TearDown() override
    {
        if (calls) calls->Dispose();
        world.reset();
        server.reset();
        std::filesystem::remove_all(dir);
    }
    // One friends operation to its end: "ok" or the failure code.
    std::string Friends(const std::function<void(coresystems::FriendsSystem::OnSuccess, coresystems::FriendsSystem::OnFailure)>& op)
    {
        std::string heard;
        op([&] { heard = "ok"; }, [&](int32_t code) { heard = std::to_string(code); });
        EXPECT_TRUE(world->StepUntil([&] { return !heard.empty(); }));
        return heard;
    }
    template <class Call>
    std::string Inbox(const std::function<void(coresystems::IInBoxSystem::Callback<Call>, coresystems::IInBoxSystem::Callback<Call>)>& op)
    {
        std::string heard;
        op([&](Call&) { heard = "ok"; }, [&](Call& c) { heard = std::to_string(c.errorCode); });
        EXPECT_TRUE(world->StepUntil([&] { return !heard.empty(); }));
        return heard;
    }
    json Post(const std::string& user, const std::string& route, json data)
    {
        data["session"] = server->Sessions().Issue(user);
        const std::string body = data.dump();
        httplib::Client client("127.0.0.1", server->Port());
        auto res = client.Post("/index.php/" + route,
                               platform::net::EncodeForm({{"data", body}, {"data2", server::SignRequestData(body, callstest::kSecret)}}),
                               "application/x-www-form-urlencoded");
        return res ? json::parse(res->body, nullptr, false) : json();
    }
    std::string MessageOf(const std::string& user, const std::string& type)
    {
        const auto stored = localserver::InboxStore::Inbox(server->Db(), user, kStart);
        for (const auto& [id, m] : stored["messages"].items())
            if (m["type"] == type) return id;
        return "";
    }

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fire-social-scenario-" + std::to_string(std::random_device{}()));
    std::unique_ptr<localserver::LocalServer> server;
    std::unique_ptr<callstest::CallsWorld> world;
    std::shared_ptr<platform::di::Container> calls;
    std::string a, b;
    std::shared_ptr<server::gamedata::GameDynamicModel> model = std::make_shared<server::gamedata::GameDynamicModel>();
    std::shared_ptr<coresystems::FriendsSystem> friends = std::make_shared<coresystems::FriendsSystem>();
    std::shared_ptr<coresystems::CoreInBoxSystem> inbox = std::make_shared<coresystems::CoreInBoxSystem>();
};

TEST_F(SocialScenario, InvitationsGiftsAndTheInboxAgreeBetweenTheClientAndTheServer)
{
    using S = coresystems::FriendsSystem;
    EXPECT_EQ(Friends([&](S::OnSuccess ok, S::OnFailure fail) { friends->InviteFriend("bo", ok, fail); }), "ok");
    EXPECT_EQ(Friends([&](S::OnSuccess ok, S::OnFailure fail) { friends->InviteFriend("bo", ok, fail); }), "1503");
    EXPECT_EQ(Friends([&](S::OnSuccess ok, S::OnFailure fail) { friends->InviteFriend("nobody", ok, fail); }), "1500");

    const std::string request = MessageOf(b, "FRIEND_REQUEST");
    ASSERT_FALSE(request.empty());
    EXPECT_EQ(Post(b, "Friends/Accept", {{"nick", "al"}, {"message_id", request}}).value("result", -1), 1);
    EXPECT_TRUE(MessageOf(b, "FRIEND_REQUEST").empty()) << "the request left the inbox";

    EXPECT_EQ(Friends([&](S::OnSuccess ok, S::OnFailure fail) { friends->RefreshFriends(ok, fail); }), "ok");
    ASSERT_NE(model->friends, nullptr);
    EXPECT_TRUE(model->friends->friends.count("bo"));
    EXPECT_EQ(Friends([&](S::OnSuccess ok, S::OnFailure fail) { friends->SendGift("bo", ok, fail); }), "ok");
    EXPECT_EQ(Friends([&](S::OnSuccess ok, S::OnFailure fail) { friends->SendGift("bo", ok, fail); }), "2") << "one a UTC day";

    // bo's gift to al, claimed through the client's inbox.
    EXPECT_EQ(Post(b, "Friends/SendGift", {{"nick", "al"}}).value("result", -1), 1);
    EXPECT_EQ(Inbox<server::CallInBoxRefresh>([&](auto ok, auto fail) { inbox->Refresh(ok, fail); }), "ok");
    const auto ids = inbox->GetMessagesIds();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(Inbox<server::CallInBoxClaim>([&](auto ok, auto fail) { inbox->Claim(ids[0], ok, fail); }), "ok");
    EXPECT_EQ(localserver::UserStore::ResourceAmount(server->Db(), a, "gems"), 151);
    EXPECT_TRUE(inbox->GetMessagesIds().empty()) << "the claimed message leaves the local inbox";
    EXPECT_EQ(Inbox<server::CallInBoxClaim>([&](auto ok, auto fail) { inbox->Claim(ids[0], ok, fail); }), "1201");

    // Posted messages come out by expiration.
    for (auto [text, expiration] : {std::pair{"late", kStart + 300}, std::pair{"soon", kStart + 100}, std::pair{"mid", kStart + 200}}) {
        localserver::InboxStore::Posted message;
        message.type = "MESSAGE";
        message.expiration = expiration;
        message.body = json{{"text", {{"key", text}}}};
        localserver::InboxStore::Post(server->Db(), a, message);
    }
    EXPECT_EQ(Inbox<server::CallInBoxRefresh>([&](auto ok, auto fail) { inbox->Refresh(ok, fail); }), "ok");
    std::vector<int32_t> expirations;
    for (const auto& id : inbox->GetSortedMessagesIds()) expirations.push_back(inbox->GetMessage(id)->expiration);
    EXPECT_EQ(expirations, (std::vector<int32_t>{kStart + 100, kStart + 200, kStart + 300}));

    EXPECT_EQ(Friends([&](S::OnSuccess ok, S::OnFailure fail) { friends->DeleteFriends({"bo"}, ok, fail); }), "ok");
    EXPECT_FALSE(model->friends->friends.count("bo"));
    EXPECT_EQ(Post(b, "Friends/Refresh", json::object())["dynamicData"]["friends"]["friendsCount"], 0);
}

} // namespace
