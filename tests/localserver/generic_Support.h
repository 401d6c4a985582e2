/*
 * Runs a real HTTP server on the loopback address for each test and talks to it through signed
 * form posts. SetUp goes through StartServer, which opens an empty database, hands over the clock,
 * registers the routes and only then starts serving; NewUser and Post need that running server.
 * NewUser writes straight to the store and issues a session, which the test passes on to Post. A
 * test moves time by storing a new value in now.
 */
#pragma once

// A local server with every route on a fake clock, and signed posts as a given user's session.
#include "localserver/FrameworkStore.h"
#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"
#include "platform/engine/Log.h"
#include "platform/net/HttpTypes.h"
#include "server/calls/RequestSignature.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <utility>

namespace generictest {

inline const std::string kSecret = "generic-routes-secret";
inline const std::string kFrameworkContent = std::string(FIRE_TEST_DIR) + "/coresystems/fixtures/framework";

struct Reply {
    // -100 in both codes means that no connection was made, the body was not a JSON object, or the
    // field was absent.
    int result = -100;
    int errorCode = -100;
    nlohmann::ordered_json body;   // in the order the server wrote it
    std::pair<int, int> Codes() const { return {result, errorCode}; }
};

class GenericRoutes : public ::testing::Test {
protected:
    // 2023-11-14 22:13:20 UTC, a Tuesday.
    static constexpr std::int64_t kStart = 1'700'000'000;

    void SetUp() override { StartServer(kFrameworkContent); }
    void TearDown() override
    {
        // The server works on files in dir and its clock reads a fixture member, so it goes before
        // both.
        server.reset();
        std::filesystem::remove_all(dir);
    }
    void StartServer(const std::string& content)
    {
        platform::engine::Log::SetConsoleEnabled(getenv("GENERIC_LOG") != nullptr);
        std::filesystem::create_directories(dir);
        // Each start is a fresh database.
        for (const char* file : {"fire.sqlite", "fire.sqlite-wal", "fire.sqlite-shm"}) std::filesystem::remove(dir / file);
        server = std::make_unique<localserver::LocalServer>(
            localserver::LocalServerOptions{0, (dir / "fire.sqlite").string(), content, kSecret, 0.5f, true});
        server->SetClock([this] { return now.load(); });
        localserver::RegisterAllRoutes(*server);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }
    // A user with a session; returns (id, session).
    std::pair<std::string, std::string> NewUser(const std::string& nick = "")
    {
        auto& db = server->Db();
        // The creation time is kStart even when the test has already moved now.
        const std::string id = localserver::UserStore::CreateUser(db, "index", "dev", kStart);
        if (!nick.empty()) localserver::UserStore::SetNick(db, id, nick);
        return {id, server->Sessions().Issue(id)};
    }
    Reply Post(const std::string& route, nlohmann::json data, const std::string& session)
    {
        // The session goes in before the dump, because the signature covers the exact text that is
        // sent.
        if (!session.empty()) data["session"] = session;
        const std::string text = data.dump();
        httplib::Client client("127.0.0.1", server->Port());
        auto res = client.Post("/index.php/" + route,
                               platform::net::EncodeForm({{"data", text}, {"data2", server::SignRequestData(text, kSecret)}}),
                               "application/x-www-form-urlencoded");
        Reply reply;
        if (!res) return reply;
        reply.body = nlohmann::ordered_json::parse(res->body, nullptr, false);
        if (reply.body.is_object()) {
            reply.result = reply.body.value("result", -100);
            reply.errorCode = reply.body.value("errorCode", -100);
        }
        return reply;
    }
    long long Amount(const std::string& user, const std::string& resource)
    {
        // -1 tells a resource without a stored amount from one that stands at 0.
        return localserver::UserStore::ResourceAmount(server->Db(), user, resource).value_or(-1);
    }

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fire-generic-routes-" + std::to_string(std::random_device{}()));
    std::unique_ptr<localserver::LocalServer> server;
    // Atomic, because the server reads it while the test thread may be changing it.
    std::atomic<std::int64_t> now{kStart};
};

inline std::pair<int, int> Ok() { return {1, 99}; }

} // namespace generictest
