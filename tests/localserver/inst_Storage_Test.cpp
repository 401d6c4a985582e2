// The storage GETs: save copies served from their own table, the 404s, and faults aimed at storage alone.
#include "kernel/save/SaveRemoteServiceCore.h"
#include "localserver/LocalServer.h"
#include "localserver/SaveRoutes.h"
#include "localserver/UserStore.h"
#include "platform/engine/Log.h"
#include "platform/net/HttpTypes.h"
#include "server/calls/RequestSignature.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <random>

namespace {

using namespace localserver;
namespace fs = std::filesystem;

const std::string kStorageSecret = "storage-secret";

struct StorageGets : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("fire-storage-" + std::to_string(std::random_device{}()));
    std::unique_ptr<LocalServer> server;
    std::string user;
    std::string session;

    void SetUp() override
    {
        platform::engine::Log::SetConsoleEnabled(false);
        fs::create_directories(dir);
        server = std::make_unique<LocalServer>(LocalServerOptions{0, (dir / "fire.sqlite").string(), "", kStorageSecret, 0.5f, true});
        RegisterAllRoutes(*server);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        user = UserStore::CreateUser(server->Db(), "index", "dev", 1000);
        session = server->Sessions().Issue(user);
    }
    void TearDown() override
    {
        server.reset();
        fs::remove_all(dir);
    }
    // Returns only the two codes, with -100 for both when there is no answer or no JSON object. A
    // test that needs the reply's body has to post by itself.
    std::pair<int, int> Post(const std::string& route, const nlohmann::json& data)
    {
        const std::string text = data.dump();
        httplib::Client client("127.0.0.1", server->Port());
        auto res = client.Post("/index.php/" + route,
                               platform::net::EncodeForm({{"data", text}, {"data2", server::SignRequestData(text, kStorageSecret)}}),
                               "application/x-www-form-urlencoded");
        if (!res) return {-100, -100};
        auto body = nlohmann::json::parse(res->body, nullptr, false);
        return body.is_object() ? std::make_pair(body.value("result", -100), body.value("errorCode", -100))
                                : std::make_pair(-100, -100);
    }
    // -1 stands for a request without an answer, which no HTTP status can be mistaken for.
    std::pair<int, std::string> Get(const std::string& path)
    {
        httplib::Client client("127.0.0.1", server->Port());
        auto res = client.Get(path);
        if (!res) return {-1, {}};
        return {res->status, res->body};
    }
    // The address comes from the function the save service itself offers, so the tests fail if
    // that function and the server's resolver drift apart. The build flag selects the folder; by
    // default it is that of the build under test.
    std::string CopyPath(const std::string& id, bool developmentBuild = FIRE_DEVELOPMENT_BUILD)
    {
        return *kernel::SaveRemoteServiceCore::GetLoadUrl("/storage/", "index", id, "Save", developmentBuild);
    }
};

TEST_F(StorageGets, ASavedCopyIsServedAtItsAddressAndNothingElseIs)
{
    // The body holds +, / and =, which have a meaning of their own in form data. A mistake in
    // escaping would change them, for example + into a space.
    ASSERT_EQ(Post("Save/SaveData", {{"session", session}, {"data_time", "1500"}, {"data_name", "Save"}, {"body", "B+/="}}),
              std::make_pair(1, 99));
    EXPECT_EQ(Get(CopyPath(user)), std::make_pair(200, std::string("B+/=")));

    std::string wrongDigits = CopyPath(user);
    // The id is "index" plus hex digits, so substr(5, 4) takes its first four digits. With the
    // slash added, the search finds the folder of that name and not the id, where more digits
    // follow. "zzzz" can never be hex digits.
    wrongDigits.replace(wrongDigits.find(user.substr(5, 4) + "/"), 4, "zzzz");
    const std::string otherUser = UserStore::CreateUser(server->Db(), "index", "dev2", 1000);
    // Each path differs from the good one in one respect: the other build's folder, a user without
    // a save, another save name, a wrong digit folder, and no digit folders at all.
    for (const std::string& path : {CopyPath(user, !FIRE_DEVELOPMENT_BUILD), CopyPath(otherUser),
                                    CopyPath(user).substr(0, CopyPath(user).size() - 4) + "Other", wrongDigits,
                                    std::string("/storage/index/user_data/") + user})
        EXPECT_EQ(Get(path), std::make_pair(404, std::string())) << path;
}

TEST_F(StorageGets, AMidGameSizedSaveRoundTripsThroughTheSaveRoutes)
{
    // A save model of a few hundred kilobytes, as uploaded: far past any small form limit.
    std::string body;
    // Each round adds ten characters, so the loop stops after 34,100 rounds at 341,000, the first
    // multiple of ten not below 333 * 1024 = 340,992. The changing digit makes a lost or moved
    // block more likely to show.
    for (std::size_t i = 0; body.size() < 333 * 1024; ++i) body += "Qm9keS" + std::to_string(i % 10) + "+/=";
    ASSERT_EQ(Post("Save/SaveData", {{"session", session}, {"data_time", "1500"}, {"data_name", "Save"}, {"body", body}}),
              std::make_pair(1, 99));
    const std::string text = nlohmann::json{{"session", session}, {"data_name", "Save"}}.dump();
    httplib::Client client("127.0.0.1", server->Port());
    // Posted by hand, because Post drops the body that is compared here.
    auto res = client.Post("/index.php/Save/LoadData",
                           platform::net::EncodeForm({{"data", text}, {"data2", server::SignRequestData(text, kStorageSecret)}}),
                           "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    auto reply = nlohmann::json::parse(res->body, nullptr, false);
    ASSERT_TRUE(reply.is_object()) << res->body.substr(0, 200);
    EXPECT_EQ(reply.value("body", std::string()), body);
    EXPECT_EQ(Get(CopyPath(user)), std::make_pair(200, body));
}

// An injected fault is used up by the first request it matches. The echo neither meets nor
// consumes the storage fault; the first GET takes it and the second gets 200. An empty route
// matches posts, yet the GET passes it by and leaves it for the echo.
TEST_F(StorageGets, AStorageFaultHitsTheGetsAloneAndAnyRouteFaultSparesThem)
{
    Post("Save/SaveData", {{"session", session}, {"data_time", "1500"}, {"data_name", "Save"}, {"body", "B"}});
    server->InjectFault(LocalServer::kStorageFaultRoute, Fault::WithBody(503, "busy"));
    EXPECT_EQ(Post("echo", {{"voice", "v"}}), std::make_pair(1, 99));
    EXPECT_EQ(Get(CopyPath(user)), std::make_pair(503, std::string("busy")));
    EXPECT_EQ(Get(CopyPath(user)).first, 200);

    server->InjectFault("", Fault::WithResult(2, 7));
    EXPECT_EQ(Get(CopyPath(user)).first, 200);
    EXPECT_EQ(Post("echo", {{"voice", "v"}}), std::make_pair(2, 7));
}

TEST_F(StorageGets, TheResolverComparesEveryPartOfThePath)
{
    Post("Save/SaveData", {{"session", session}, {"data_time", "1"}, {"data_name", "Save"}, {"body", "B"}});
    const std::string d = user.substr(5, 4);
    // For an id starting "index0a1b" the digit folders are "0", "0a", "0a1" and "0a1b", followed
    // by the whole id and the save name.
    const std::vector<std::string> good = {"index", "user_data", d.substr(0, 1), d.substr(0, 2), d.substr(0, 3), d, user, "Save"};
    EXPECT_EQ(ResolveSaveCopy(server->Db(), "index", false, good), std::optional<std::string>("B"));
    auto dev = good;
    dev[1] = "test_user_data";
    EXPECT_EQ(ResolveSaveCopy(server->Db(), "index", true, dev), std::optional<std::string>("B"));
    // Spoils one of the eight parts at a time, so a resolver that skipped any of them, such as a
    // digit folder, would be caught with its index.
    for (std::size_t i = 0; i < good.size(); ++i) {
        auto bad = good;
        bad[i] += "x";
        EXPECT_FALSE(ResolveSaveCopy(server->Db(), "index", false, bad).has_value()) << i;
    }
    // The folder must also agree with the build flag, and a path of seven parts without the save
    // name finds nothing.
    EXPECT_FALSE(ResolveSaveCopy(server->Db(), "index", true, good).has_value());
    EXPECT_FALSE(ResolveSaveCopy(server->Db(), "index", false, {good.begin(), good.end() - 1}).has_value());
}

} // namespace
