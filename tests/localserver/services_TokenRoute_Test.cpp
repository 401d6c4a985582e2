/*
 * Runs a real local server on a temporary database and checks how the push token route decides
 * whose token it stores. Each request is signed and posted over HTTP, then the push_tokens table
 * is read directly, so the reply codes and the stored row are checked separately. The server must
 * be started before a request is sent, and released before its folder is deleted.
 */
#include "localserver/Database.h"
#include "localserver/LocalServer.h"
#include "platform/net/HttpTypes.h"
#include "server/calls/RequestSignature.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <random>

namespace {

using namespace localserver;
namespace fs = std::filesystem;

const std::string kTokenSecret = "token-route-secret";

struct TokenRoute : ::testing::Test {
    // A random suffix keeps runs from sharing a database.
    fs::path dir = fs::temp_directory_path() / ("fire-token-route-" + std::to_string(std::random_device{}()));
    std::unique_ptr<LocalServer> server;

    void SetUp() override
    {
        fs::create_directories(dir);
        server = std::make_unique<LocalServer>(
            LocalServerOptions{0, (dir / "fire.sqlite").string(), "", kTokenSecret, 0.5f, true});
        RegisterAllRoutes(*server);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }
    void TearDown() override
    {
        // The server goes first, so that its database file is no longer open when the folder is
        // removed.
        server.reset();
        fs::remove_all(dir);
    }
    std::pair<int, int> Post(const nlohmann::json& data)
    {
        // The signature covers this exact text, so the same string is both signed and sent;
        // dumping the data twice would risk a mismatch.
        const std::string text = data.dump();
        httplib::Client client("127.0.0.1", server->Port());
        auto res = client.Post("/index.php/User/UpdateToken",
                               platform::net::EncodeForm({{"data", text}, {"data2", server::SignRequestData(text, kTokenSecret)}}),
                               "application/x-www-form-urlencoded");
        // -100 marks a request that got no response, and also a field absent from the reply.
        if (!res) return {-100, -100};
        auto reply = nlohmann::json::parse(res->body, nullptr, false);
        return {reply.value("result", -100), reply.value("errorCode", -100)};
    }
    std::string StoredToken(const std::string& user)
    {
        auto stmt = server->Db().Prepare("SELECT token FROM push_tokens WHERE user_id = ?1");
        stmt.Bind(1, user);
        // No row reads as an empty string, which is how the test sees that U2 got nothing.
        return stmt.Step() ? stmt.Text(0) : std::string();
    }
};

TEST_F(TokenRoute, StoresTheTokenForTheSessionsOwnUserOnly)
{
    const std::string session = server->Sessions().Issue("U1");
    EXPECT_EQ(Post({{"session", session}, {"token", "t-1"}, {"language", "English"}}), std::make_pair(1, 99));
    EXPECT_EQ(StoredToken("U1"), "t-1");
    EXPECT_EQ(Post({{"session", session}, {"id_user", "U1"}, {"token", "t-2"}}), std::make_pair(1, 99));
    EXPECT_EQ(StoredToken("U1"), "t-2");
    // An id_user may be left out or match the session's user; another user's id is refused with 11
    // and writes no row.
    EXPECT_EQ(Post({{"session", session}, {"id_user", "U2"}, {"token", "t-3"}}), std::make_pair(2, 11));
    EXPECT_EQ(StoredToken("U2"), "");
    EXPECT_EQ(Post({{"session", session}, {"token", ""}}), std::make_pair(2, 11));
    EXPECT_EQ(StoredToken("U1"), "t-2");
}

} // namespace
