// The local server's registration, login, refresh, bucket and geolocation answers.
#include "localserver/FrameworkStore.h"
#include "localserver/LocalServer.h"
#include "localserver/LoginRoutes.h"
#include "localserver/UserStore.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/LogCapture.h"
#include "platform/net/HttpTypes.h"
#include "server/calls/RequestSignature.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <atomic>
#include <set>

namespace {

using namespace localserver;
namespace fs = std::filesystem;

const std::string kLoginSecret = "login-route-secret";
// The trailing newline belongs to the content: the checksum and the bucket's answer are compared
// with these exact bytes. Gems start at 50 and coins at 0, so that the registration test can see
// how a zero start is treated.
const std::string kBundle =
    "{\"gameData\":{\"resources\":{\"gems\":{\"id\":\"gems\",\"initial\":50,\"premium\":true},"
    "\"coins\":{\"id\":\"coins\",\"initial\":0}},\"config\":{\"config\":{\"required_version\":0.5}}}}\n";

struct LoginReply {
    // -100 stays in both codes when the server gave no answer.
    int result = -100;
    int errorCode = -100;
    nlohmann::json body;
};

class LoginRoutes : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("fire-login-routes-" + std::to_string(std::random_device{}()));
    std::unique_ptr<LocalServer> server;

    void SetUp() override
    {
        fs::create_directories(dir / "content" / "gamedata");
        fs::create_directories(dir / "content" / "config");
        // Binary mode keeps the newline as one byte on Windows too; otherwise the file would
        // differ from kBundle and the checksum comparisons would fail.
        std::ofstream(dir / "content" / "gamedata" / "gamedata.json", std::ios::binary) << kBundle;
        // The country is read back by the geolocation test, which expects PT.
        std::ofstream(dir / "content" / "config" / "LocalServerSettings.json") << R"({"country":"PT"})";
        server = std::make_unique<LocalServer>(
            LocalServerOptions{0, (dir / "fire.sqlite").string(), (dir / "content").string(), kLoginSecret, 0.5f, true});
        RegisterAllRoutes(*server);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }
    void TearDown() override
    {
        // The server is destroyed before its directory is deleted, because it works on the
        // database file in there.
        server.reset();
        fs::remove_all(dir);
    }
    LoginReply Post(const std::string& route, const nlohmann::json& data)
    {
        const std::string text = data.dump();
        httplib::Client client("127.0.0.1", server->Port());
        auto res = client.Post(("/index.php/" + route).c_str(),
                               platform::net::EncodeForm({{"data", text}, {"data2", server::SignRequestData(text, kLoginSecret)}}),
                               "application/x-www-form-urlencoded");
        LoginReply reply;
        if (!res) return reply;
        reply.body = nlohmann::json::parse(res->body, nullptr, false);
        reply.result = reply.body.value("result", -100);
        reply.errorCode = reply.body.value("errorCode", -100);
        return reply;
    }
    std::pair<int, std::string> Get(const std::string& path)
    {
        httplib::Client client("127.0.0.1", server->Port());
        auto res = client.Get(path.c_str());
        if (!res) return {-1, {}};
        return {res->status, res->body};
    }
    // The fields in extra are merged last, so they can add to the device and version or replace
    // them.
    LoginReply Register(const std::string& device = "Pixel 7", nlohmann::json extra = nlohmann::json::object())
    {
        nlohmann::json data = {{"device", device}, {"version", 0.5}};
        data.update(extra);
        return Post("User/Register", data);
    }
};

// Registers the same device five times; the device name does not identify a user, so each call
// must give a new id. Numbers are read with fallbacks that fail the check, such as -1 where 0 is
// expected, so a missing field cannot pass.
TEST_F(LoginRoutes, RegistrationHandsOutDistinctUnguessableIdsAndTheStartingResources)
{
    // The fixed prefix and 24 lowercase hex digits, 29 characters in all; regex_match needs the
    // whole id to fit.
    const std::regex form("index[0-9a-f]{24}");
    std::set<std::string> ids;
    for (int i = 0; i < 5; ++i) {
        LoginReply r = Register();
        ASSERT_EQ(r.result, 1);
        const auto& player = r.body["player"];
        const std::string id = player.value("id_user", "");
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        ids.insert(id);
        // Coins have an initial amount of 0 and do not appear at all, so a client must take a
        // missing resource as none held.
        EXPECT_EQ(player["resources"], nlohmann::json({{"gems", 50}}));
        EXPECT_EQ(player.value("device", ""), "Pixel 7");
        EXPECT_EQ(player.value("data_save_time", -1), 0);
        EXPECT_GT(player.value("first_session", 0), 0);
        EXPECT_FALSE(r.body.value("session", "").empty());
        EXPECT_GT(r.body.value("time_reference", 0), 0);
        // The crc field carries the MD5 of the bundle's bytes in hex, not a CRC.
        EXPECT_EQ(r.body["gameDataBundle"],
                  nlohmann::json({{"bundleName", "gamedata.json"}, {"crc", platform::crypto::Md5Hex(kBundle)}}));
        // A new user holds his main character and no quests, groups, statistics or cards (the bundle has no groups).
        const auto none = nlohmann::json::object();
        // Compared as a whole, so a section added to or dropped from the reply fails here. The
        // character is keyed MAIN_PLAYER, but its id has the user's id appended, which makes it
        // different for each user.
        EXPECT_EQ(r.body["dynamicData"],
                  nlohmann::json({{"characters", {{"MAIN_PLAYER", {{"id", "MAIN_PLAYER-" + id}, {"level", 1}}}}},
                                  {"progress", none}, {"questGroups", none}, {"quests", none}, {"statistics", none},
                                  {"cards", none}}));
    }
    // A set drops duplicates, so five entries prove five different ids.
    EXPECT_EQ(ids.size(), 5u);
}

struct Refusal {
    // Becomes the end of the test's name in GoogleTest, so it must be unique among the cases and
    // made of letters and digits only.
    const char* name;
    const char* route;
    nlohmann::json data;
    int errorCode;
};

// The fixture already derives from Test, so only the parameter interface is added. Each case gets
// its own server and an empty database.
class LoginRouteRefusals : public LoginRoutes, public ::testing::WithParamInterface<Refusal> {};

// Every refusal has result 2 and its own error code, and must not carry a session that a client
// could go on using.
TEST_P(LoginRouteRefusals, AnswerTheirCodes)
{
    LoginReply r = Post(GetParam().route, GetParam().data);
    EXPECT_EQ(r.result, 2);
    EXPECT_EQ(r.errorCode, GetParam().errorCode);
    EXPECT_FALSE(r.body.contains("session"));
}

// Missing or wrongly typed fields give 11 and a version below 0.5 gives 12. The version sent as
// the text "0.1" also gives 12, so it is read as a number and not refused for its type. The
// unknown id has the right form, which makes 400 mean that no such user exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginRouteRefusals,
    ::testing::Values(Refusal{"registerWithoutDevice", "User/Register", {{"version", 0.5}}, 11},
                      Refusal{"registerNonTextDevice", "User/Register", {{"device", 3}, {"version", 0.5}}, 11},
                      Refusal{"registerOldVersion", "User/Register", {{"device", "d"}, {"version", 0.4}}, 12},
                      Refusal{"registerOldVersionAsText", "User/Register", {{"device", "d"}, {"version", "0.1"}}, 12},
                      Refusal{"loginUnknownId", "User/Login", {{"id_user", "index0123456789abcdef01234567"}, {"version", 0.5}}, 400},
                      Refusal{"loginWithoutId", "User/Login", {{"version", 0.5}}, 11},
                      Refusal{"refreshWithoutSession", "GameData/Refresh", nlohmann::json::object(), 100}),
    [](const auto& info) { return std::string(info.param.name); });

// The optional starter records of the content root: copied for each new user and delivered with the
// registration; a malformed file is logged and gives none, and the registration still goes through.
TEST_F(LoginRoutes, NewUsersGetTheStarterRecordsOfTheContentRootWhenThereAreAny)
{
    // Registers before the file exists, to show that starter records are optional.
    LoginReply none = Register();
    ASSERT_EQ(none.result, 1) << none.body.dump();
    EXPECT_FALSE(none.body["dynamicData"].contains("inventories")) << "no file, no records";

    const fs::path starter = dir / "content" / "localserver" / "starter.json";
    fs::create_directories(starter.parent_path());
    // The stream is a temporary, so the file is complete and closed at the end of this statement.
    // The server is already running; the records must therefore be picked up without a restart.
    std::ofstream(starter) << R"({"inventories": {"INV_BASE": {"id": "INV_BASE", "templateId": "PLAYERBASE", "level": 0,
                                   "slots": [{"position": 0, "itemId": "ITEM_SWORD"}]}},
                                  "items": {"ITEM_SWORD": {"id": "ITEM_SWORD", "templateId": "SWORD", "level": 0, "quantity": 1}}})";
    for (int i = 0; i < 2; ++i) {
        LoginReply r = Register();
        ASSERT_EQ(r.result, 1) << r.body.dump();
        EXPECT_EQ(r.body["dynamicData"]["inventories"]["INV_BASE"]["slots"][0]["itemId"], "ITEM_SWORD");
        const std::string id = r.body["player"].value("id_user", std::string());
        // Looks in the store under the new user's own id, since the reply alone would not show
        // that the records were saved for him.
        auto stored = FrameworkStore::Get(server->Db(), id, "items", "ITEM_SWORD");
        ASSERT_TRUE(stored) << "each user holds a copy of their own";
        EXPECT_EQ(nlohmann::json::parse(*stored)["quantity"], 1);
    }

    // Three ways to be malformed: items as an array instead of an object, JSON that is cut off,
    // and a root that is not an object. Each overwrites the valid file from above, so records kept
    // from an earlier read would show up in the reply.
    for (const char* malformed : {"{\"items\": [1, 2]}", "{\"items\": {", "[]"}) {
        std::ofstream(starter, std::ios::trunc) << malformed;
        // Created anew for each case and before the registration, so an error logged for the
        // previous file cannot satisfy this one.
        platform::engine::LogCapture log;
        LoginReply r = Register();
        EXPECT_EQ(r.result, 1) << malformed << ": the registration proceeds";
        EXPECT_FALSE(r.body["dynamicData"].contains("items")) << malformed;
        EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "starter records")) << malformed;
    }
}

TEST_F(LoginRoutes, LoginOfAKnownIdAnswersTheSameUserAndAnOldVersionGets12)
{
    LoginReply reg = Register();
    const std::string id = reg.body["player"].value("id_user", "");
    // The id exists, so the refusal can only come from the version 0.1, which is below the 0.5 the
    // server asks for.
    LoginReply old = Post("User/Login", {{"id_user", id}, {"version", 0.1}});
    EXPECT_EQ(std::make_pair(old.result, old.errorCode), std::make_pair(2, 12));
    LoginReply login = Post("User/Login", {{"id_user", id}, {"version", 0.5}});
    ASSERT_EQ(login.result, 1);
    EXPECT_EQ(login.body["player"].value("id_user", ""), id);
    // Registered today: this login is not the first of the day.
    EXPECT_EQ(login.body.value("first_session_of_day", true), false);
    // The login issues a session of its own and does not hand out the one from the registration
    // again.
    EXPECT_NE(login.body.value("session", ""), reg.body.value("session", ""));
}

// Follows one user through two sessions. The first works until the login replaces it and then
// gives 101. A second user exists only so that his real id can be sent with the wrong session,
// which gives 11.
TEST_F(LoginRoutes, ANewLoginSupersedesTheOlderSessionAndRefreshActsForTheSessionsUserOnly)
{
    LoginReply reg = Register();
    const std::string id = reg.body["player"].value("id_user", "");
    const std::string first = reg.body.value("session", "");
    LoginReply other = Register("Other phone");
    const std::string otherId = other.body["player"].value("id_user", "");

    LoginReply refresh = Post("GameData/Refresh", {{"session", first}, {"id_user", id}});
    ASSERT_EQ(refresh.result, 1);
    EXPECT_EQ(refresh.body["gameData"], nlohmann::json::parse(kBundle)["gameData"]);
    LoginReply foreign = Post("GameData/Refresh", {{"session", first}, {"id_user", otherId}});
    EXPECT_EQ(std::make_pair(foreign.result, foreign.errorCode), std::make_pair(2, 11));

    LoginReply login = Post("User/Login", {{"id_user", id}, {"version", 0.5}});
    ASSERT_EQ(login.result, 1);
    LoginReply stale = Post("GameData/Refresh", {{"session", first}, {"id_user", id}});
    EXPECT_EQ(std::make_pair(stale.result, stale.errorCode), std::make_pair(2, 101));
    // Sent without id_user: the session alone names the user, and an id is only compared with it
    // when given.
    LoginReply fresh = Post("GameData/Refresh", {{"session", login.body.value("session", "")}});
    EXPECT_EQ(fresh.result, 1);
}

// Takes the bundle's name from the registration reply, as a client would, and checks the received
// bytes against the checksum in the same reply.
TEST_F(LoginRoutes, TheBucketServesTheExactBundleBytesAndNothingElse)
{
    LoginReply reg = Register();
    const std::string name = reg.body["gameDataBundle"].value("bundleName", "");
    auto [status, body] = Get("/storage/" + name);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body, kBundle);
    EXPECT_EQ(platform::crypto::Md5Hex(body), reg.body["gameDataBundle"].value("crc", ""));
    // A longer name, an unknown file, the database reached by dots in plain and in percent-encoded
    // form, and an empty name. The database file does exist in dir, so its 404 is not merely that
    // of a missing file.
    for (const char* path : {"/storage/gamedata.jsonx", "/storage/other.json", "/storage/../fire.sqlite",
                             "/storage/%2e%2e/fire.sqlite", "/storage/"})
        EXPECT_EQ(Get(path).first, 404) << path;
}

TEST_F(LoginRoutes, TheGeolocationReplyHasItsEighteenKeysAndTheConfiguredCountry)
{
    auto [status, body] = Get("/storage/json.gp");
    ASSERT_EQ(status, 200);
    auto reply = nlohmann::json::parse(body);
    ASSERT_TRUE(reply.is_object());
    // The count and the prefix check work together: 18 keys, each starting with geoplugin_ and
    // each holding a string. A number or boolean in the reply would fail, even with the right
    // value.
    EXPECT_EQ(reply.size(), 18u);
    for (auto it = reply.begin(); it != reply.end(); ++it) {
        // rfind with position 0 can only match at the start, which makes this a test for the
        // prefix.
        EXPECT_EQ(it.key().rfind("geoplugin_", 0), 0u) << it.key();
        EXPECT_TRUE(it->is_string()) << it.key();
    }
    EXPECT_EQ(reply.value("geoplugin_countryCode", ""), "PT");
}

// Two devices register with the same platform id. The second registration still succeeds, but its
// user comes back without links and the id stays with the first user.
TEST_F(LoginRoutes, APlatformIdLinkedToAnotherUserLeavesTheNewUserUnlinked)
{
    LoginReply first = Register("a", {{"socialNetworkId", "g-1"}, {"socialNetwork", "GooglePlay"}});
    EXPECT_EQ(first.body["player"]["social_network_data"]["GooglePlay"].value("id", ""), "g-1");
    LoginReply second = Register("b", {{"socialNetworkId", "g-1"}, {"socialNetwork", "GooglePlay"}});
    ASSERT_EQ(second.result, 1);
    EXPECT_TRUE(second.body["player"]["social_network_data"].empty());
    EXPECT_EQ(UserStore::LinkedUser(server->Db(), "GooglePlay", "g-1"), first.body["player"].value("id_user", ""));
}

// The save time is sent as the text "1700000042" and comes back from the login as a number. Before
// any save it is 0, as the registration test shows.
TEST_F(LoginRoutes, TheLoginReplyCarriesTheLastSaveCopyTime)
{
    LoginReply reg = Register();
    const std::string id = reg.body["player"].value("id_user", "");
    LoginReply saved = Post("Save/SaveData",
                       {{"session", reg.body.value("session", "")}, {"data_name", "Save"}, {"body", "x"}, {"data_time", "1700000042"}});
    ASSERT_EQ(saved.result, 1);
    LoginReply login = Post("User/Login", {{"id_user", id}, {"version", 0.5}});
    EXPECT_EQ(login.body["player"].value("data_save_time", 0), 1700000042);
}

// The store on its own: conditional spends, unique nicks, links that never move, days of logins.
class LoginUserStore : public LoginRoutes {
protected:
    Database& db() { return server->Db(); }
};

// From 10 gems, spending 11 fails and leaves 10, while spending 10 succeeds and leaves 0. A
// negative amount is refused, as subtracting -5 would add 5. Spending 0 of a resource the user
// never had fails too and creates no entry for it.
TEST_F(LoginUserStore, ASpendNeedsTheWholeAmountAndChangesNothingOtherwise)
{
    const std::string id = UserStore::CreateUser(db(), "index", "d", 1);
    UserStore::SetResource(db(), id, "gems", 10);
    EXPECT_FALSE(UserStore::TrySpend(db(), id, "gems", 11));
    EXPECT_EQ(UserStore::ResourceAmount(db(), id, "gems"), 10);
    EXPECT_TRUE(UserStore::TrySpend(db(), id, "gems", 10));
    EXPECT_EQ(UserStore::ResourceAmount(db(), id, "gems"), 0);
    EXPECT_FALSE(UserStore::TrySpend(db(), id, "water", 0));
    EXPECT_FALSE(UserStore::TrySpend(db(), id, "gems", -5));
    EXPECT_EQ(UserStore::ResourceAmount(db(), id, "water"), std::nullopt);
}

// Both refused nicks leave the second user's nick empty. The refused link leaves g-9 with its
// first holder.
TEST_F(LoginUserStore, NicksAreUniqueAndLinksNeverMoveToAnotherUser)
{
    const std::string a = UserStore::CreateUser(db(), "index", "a", 1);
    const std::string b = UserStore::CreateUser(db(), "index", "b", 1);
    EXPECT_TRUE(UserStore::SetNick(db(), a, "Blaze"));
    EXPECT_FALSE(UserStore::SetNick(db(), b, "Blaze"));
    EXPECT_FALSE(UserStore::SetNick(db(), b, ""));
    EXPECT_EQ(UserStore::Nick(db(), b), "");
    EXPECT_TRUE(UserStore::Link(db(), a, {"GooglePlay", "g-9", "", "", ""}));
    EXPECT_FALSE(UserStore::Link(db(), b, {"GooglePlay", "g-9", "", "", ""}));
    EXPECT_EQ(UserStore::LinkedUser(db(), "GooglePlay", "g-9"), a);
    // A user's new account on the same network replaces the old link.
    EXPECT_TRUE(UserStore::Link(db(), a, {"GooglePlay", "g-10", "", "", ""}));
    // A user has one link per network: taking g-10 releases g-9, which then belongs to nobody, and
    // the list still has one entry.
    EXPECT_EQ(UserStore::LinkedUser(db(), "GooglePlay", "g-9"), std::nullopt);
    ASSERT_EQ(UserStore::Links(db(), a).size(), 1u);
}

TEST_F(LoginUserStore, TheFirstLoginOfAUtcDayIsTold)
{
    // A multiple of 86,400 seconds is midnight UTC, so the offsets below are seconds into that
    // day.
    const std::int64_t day = 20000 * 86400LL;
    // Creating the user at second 10 counts as his login for the day, which is why the login an
    // hour later is not the first.
    const std::string id = UserStore::CreateUser(db(), "index", "d", day + 10);
    EXPECT_FALSE(UserStore::RecordLogin(db(), id, day + 3600));
    // 86,399 is the last second of the same day and 86,400 the first of the next, so only the
    // latter returns true. The day turns at UTC midnight, not 24 hours after the last login.
    EXPECT_FALSE(UserStore::RecordLogin(db(), id, day + 86399));
    EXPECT_TRUE(UserStore::RecordLogin(db(), id, day + 86400));
    // An unknown user returns false, the same answer as for a later login of the day.
    EXPECT_FALSE(UserStore::RecordLogin(db(), "index-unknown", day));
}

} // namespace

namespace {

// The wall clock given in the options is every "now" of the server: the login's time reference, the
// user's first session and last login, and the times stored with sessions and push tokens.
TEST(LoginRoutesClock, EveryNowOfTheServerReadsTheOptionsClock)
{
    // Builds its own directory and server, because the fixture's options set no clock.
    const fs::path dir = fs::temp_directory_path() / ("fire-login-clock-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "content" / "gamedata");
    std::ofstream(dir / "content" / "gamedata" / "gamedata.json", std::ios::binary) << kBundle;
    // Declared outside the server's block, since the clock holds a reference to it and must not
    // outlive it. Atomic, because the server reads it while this thread changes it.
    std::atomic<std::int64_t> now{1000000};
    LocalServerOptions options{0, (dir / "fire.sqlite").string(), (dir / "content").string(), kLoginSecret, 0.5f, true};
    options.nowSeconds = [&now] { return now.load(); };
    {
        // The inner block ends the server's life before the directory is removed. The lock and
        // statements below are declared after it and are therefore released first.
        LocalServer server(options);
        RegisterAllRoutes(server);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        auto post = [&](const std::string& route, const nlohmann::json& data) {
            const std::string text = data.dump();
            httplib::Client client("127.0.0.1", server.Port());
            auto res = client.Post(("/index.php/" + route).c_str(),
                                   platform::net::EncodeForm({{"data", text}, {"data2", server::SignRequestData(text, kLoginSecret)}}),
                                   "application/x-www-form-urlencoded");
            // No answer gives a null JSON value, on which value() throws, so a lost connection
            // ends the test.
            return res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
        };
        const auto reg = post("User/Register", {{"device", "Pixel 7"}, {"version", 0.5}});
        ASSERT_EQ(reg.value("result", 0), 1);
        EXPECT_EQ(reg.value("time_reference", 0), 1000000);
        EXPECT_EQ(reg["player"].value("first_session", 0), 1000000);
        const std::string id = reg["player"].value("id_user", "");
        // Moves the clock 375 seconds on, so that every time stored later can be told from those
        // of the registration.
        now = 1000375;
        const auto login = post("User/Login", {{"id_user", id}, {"version", 0.5}});
        EXPECT_EQ(login.value("time_reference", 0), 1000375);
        const std::string session = login.value("session", "");
        EXPECT_EQ(post("User/UpdateToken", {{"session", session}, {"id_user", id}, {"token", "t"}}).value("result", 0), 1);

        // The server is still running, so the direct queries hold the database's lock.
        auto lock = server.Db().Lock();
        auto lastLogin = server.Db().Prepare("SELECT last_login FROM users WHERE user_id = ?1");
        lastLogin.Bind(1, id);
        ASSERT_TRUE(lastLogin.Step());
        EXPECT_EQ(lastLogin.Int(0), 1000375);
        // The smallest time belongs to the registration's session and the largest to the login's.
        // Seeing 1000000 here also shows that the replaced session keeps its row.
        auto created = server.Db().Prepare("SELECT MIN(created), MAX(created) FROM sessions WHERE user_id = ?1");
        created.Bind(1, id);
        ASSERT_TRUE(created.Step());
        EXPECT_EQ(std::make_pair(created.Int(0), created.Int(1)), std::make_pair(std::int64_t{1000000}, std::int64_t{1000375}));
        // The token was sent after the clock moved, so its row must carry the later time.
        auto token = server.Db().Prepare("SELECT updated FROM push_tokens WHERE user_id = ?1");
        token.Bind(1, id);
        ASSERT_TRUE(token.Step());
        EXPECT_EQ(token.Int(0), 1000375);
    }
    fs::remove_all(dir);
}

} // namespace
