#include "localserver/LocalServer.h"
#include "platform/net/HttpTypes.h"
#include "server/calls/RequestSignature.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

using namespace localserver;
namespace fs = std::filesystem;

namespace {

const std::string kLocalServerSecret = "test-secret";

std::string TempDir()
{
    auto dir = fs::temp_directory_path() / ("fire-localserver-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    return dir.string();
}

struct LocalServerTest : ::testing::Test {
    std::string dir = TempDir();
    std::unique_ptr<LocalServer> server;

    void SetUp() override { Restart(); }
    void TearDown() override
    {
        server.reset();
        fs::remove_all(dir);
    }

    void Restart()
    {
        server.reset();
        server = std::make_unique<LocalServer>(LocalServerOptions{0, dir + "/fire.sqlite", "", kLocalServerSecret, 0.5f, true});
        RegisterAllRoutes(*server);
        server->AddRoute({"Test/Bound", true, "id_user", [](RouteContext& ctx) {
                              RouteReply r;
                              r.fields["user"] = ctx.userId;
                              return r;
                          }});
        server->AddRoute({"Test/Throw", false, {}, [](RouteContext& ctx) -> RouteReply {
                              ctx.db.Exec("CREATE TABLE half_written (x INTEGER)");
                              throw std::runtime_error("boom");
                          }});
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }

    httplib::Result PostRaw(const std::string& route, const std::string& body,
                            const std::string& type = "application/x-www-form-urlencoded")
    {
        httplib::Client client("127.0.0.1", server->Port());
        // An 8 MiB body's decode and echo take several seconds in the sanitizer build; the wait only
        // bounds a hung server.
        client.set_read_timeout(30, 0);
        return client.Post(("/index.php/" + route).c_str(), body, type.c_str());
    }

    nlohmann::json Post(const std::string& route, const std::string& data, std::optional<std::string> sig = {})
    {
        std::string signature = sig ? *sig : server::SignRequestData(data, kLocalServerSecret);
        auto res = PostRaw(route, platform::net::EncodeForm({{"data", data}, {"data2", signature}}));
        if (!res) return nlohmann::json{{"network", true}};
        return nlohmann::json::parse(res->body, nullptr, false);
    }

    static std::pair<int, int> Codes(const nlohmann::json& reply)
    {
        if (!reply.is_object() || !reply.contains("result")) return {-100, -100};
        return {reply["result"].get<int>(), reply["errorCode"].get<int>()};
    }
};

} // namespace

TEST_F(LocalServerTest, SignatureChecks)
{
    const std::string data = "{\"voice\":\"abc\"}";
    std::string good = server::SignRequestData(data, kLocalServerSecret);
    std::string oneDigit = good;
    oneDigit[5] = oneDigit[5] == 'a' ? 'b' : 'a';
    std::string upper = good;
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    EXPECT_EQ(Codes(Post("echo", data)), std::make_pair(1, 99));
    EXPECT_EQ(Post("echo", data)["message"], "abc");
    for (const std::string& bad : {std::string("0123"), std::string(), oneDigit, upper})
        EXPECT_EQ(Codes(Post("echo", data, bad)), std::make_pair(2, 10)) << bad;

    auto missing = PostRaw("echo", "data=" + platform::net::UrlEncode(data));
    ASSERT_TRUE(missing);
    EXPECT_EQ(Codes(nlohmann::json::parse(missing->body)), std::make_pair(2, 10));
    auto wrongType = PostRaw("echo", platform::net::EncodeForm({{"data", data}, {"data2", good}}), "text/plain");
    ASSERT_TRUE(wrongType);
    EXPECT_EQ(Codes(nlohmann::json::parse(wrongType->body)), std::make_pair(2, 10));
}

TEST_F(LocalServerTest, DataRoutesAndHandlerFailures)
{
    EXPECT_EQ(Codes(Post("echo", "[1,2]")), std::make_pair(2, 11));
    EXPECT_EQ(Codes(Post("echo", "{\"a\":")), std::make_pair(2, 11));
    EXPECT_EQ(Codes(Post("Echo", "{}")), std::make_pair(2, -1)); // routes are case-sensitive
    EXPECT_EQ(Codes(Post("Test/Throw", "{}")), std::make_pair(0, 3));
    // The failed handler's write was rolled back.
    auto lock = server->Db().Lock();
    auto stmt = server->Db().Prepare("SELECT count(*) FROM sqlite_master WHERE name = 'half_written'");
    ASSERT_TRUE(stmt.Step());
    EXPECT_EQ(stmt.Int(0), 0);
}

TEST_F(LocalServerTest, SessionsAreCheckedAndSupersededByANewerLogin)
{
    std::string first = server->Sessions().Issue("U1");
    std::string second = server->Sessions().Issue("U1");
    EXPECT_EQ(first.size(), 32u);
    auto withSession = [](const std::string& s, const std::string& user = "U1") {
        return nlohmann::json{{"session", s}, {"id_user", user}}.dump();
    };
    EXPECT_EQ(Codes(Post("Test/Bound", "{\"id_user\":\"U1\"}")), std::make_pair(2, 100));
    EXPECT_EQ(Codes(Post("Test/Bound", withSession(""))), std::make_pair(2, 100));
    EXPECT_EQ(Codes(Post("Test/Bound", withSession("ffffffffffffffffffffffffffffffff"))), std::make_pair(2, 100));
    EXPECT_EQ(Codes(Post("Test/Bound", withSession(first))), std::make_pair(2, 101));
    EXPECT_EQ(Codes(Post("Test/Bound", withSession(second, "U2"))), std::make_pair(2, 11));
    auto ok = Post("Test/Bound", withSession(second));
    EXPECT_EQ(Codes(ok), std::make_pair(1, 99));
    EXPECT_EQ(ok["user"], "U1");

    // Only hashes are stored, and sessions survive a restart on the same file.
    {
        auto lock = server->Db().Lock();
        auto stmt = server->Db().Prepare("SELECT count(*) FROM sessions WHERE token_hash = ?1");
        stmt.Bind(1, second);
        ASSERT_TRUE(stmt.Step());
        EXPECT_EQ(stmt.Int(0), 0);
    }
    Restart();
    EXPECT_EQ(Codes(Post("Test/Bound", withSession(second))), std::make_pair(1, 99));
    EXPECT_EQ(Codes(Post("Test/Bound", withSession(first))), std::make_pair(2, 101));
}

TEST_F(LocalServerTest, BindsLoopbackAndUsesWal)
{
    EXPECT_EQ(server->BaseUrl().rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(server->Db().JournalMode(), "wal");
    EXPECT_GE(server->Db().UserVersion(), 2);
}

TEST_F(LocalServerTest, FaultsAreAppliedOnArrival)
{
    const std::string data = "{\"voice\":\"x\"}";
    auto form = platform::net::EncodeForm({{"data", data}, {"data2", server::SignRequestData(data, kLocalServerSecret)}});

    server->InjectFault("echo", Fault::Of(FaultKind::CloseBeforeReply));
    EXPECT_FALSE(PostRaw("echo", form)); // no HTTP reply at all

    server->InjectFault("", Fault::Of(FaultKind::HtmlError));
    auto html = PostRaw("echo", form);
    ASSERT_TRUE(html);
    EXPECT_EQ(html->status, 500);
    EXPECT_NE(html->body.find("<html"), std::string::npos);

    server->InjectFault("echo", Fault::WithBody(200, "{", 2));
    EXPECT_EQ(PostRaw("echo", form)->body, "{");
    EXPECT_EQ(PostRaw("echo", form)->body, "{");
    EXPECT_EQ(Codes(Post("echo", data)), std::make_pair(1, 99)); // the count ran out

    server->InjectFault("other", Fault::WithResult(2, 201));
    EXPECT_EQ(Codes(Post("echo", data)), std::make_pair(1, 99)); // a fault for another route
    server->ClearFaults();

    server->InjectFault("echo", Fault::Of(FaultKind::Stall));
    httplib::Client client("127.0.0.1", server->Port());
    client.set_read_timeout(0, 100000);
    EXPECT_FALSE(client.Post("/index.php/echo", form, "application/x-www-form-urlencoded"));
}

TEST_F(LocalServerTest, ObserverSeesRequestsAndOversizeBodiesAreRefused)
{
    std::vector<ObservedRequest> seen;
    std::mutex m;
    server->SetRequestObserver([&](const ObservedRequest& r) {
        std::lock_guard lock(m);
        seen.push_back(r);
    });
    Post("echo", "{\"voice\":\"+ & = % \xC3\xA9\"}");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].data, "{\"voice\":\"+ & = % \xC3\xA9\"}");
    EXPECT_EQ(seen[0].route, "echo");

    auto big = PostRaw("echo", std::string(9 * 1024 * 1024, 'a'));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);
}

TEST_F(LocalServerTest, StorageServesStoredBytesAndRefusesEscapes)
{
    server->PutStorage("saves/U1.txt", "abc");
    server->PutStorage("../escape", "x");
    httplib::Client client("127.0.0.1", server->Port());
    auto got = client.Get("/storage/saves/U1.txt");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "abc");
    EXPECT_EQ(client.Get("/storage/missing")->status, 404);
    EXPECT_FALSE(server->GetStorage("../escape"));
}

TEST(LocalServerStart, UnreadableDatabaseIsReportedAndKept)
{
    std::string dir = TempDir();
    std::string path = dir + "/fire.sqlite";
    {
        std::ofstream out(path);
        out << "this is not a database, and it must stay as it is";
    }
    LocalServer server({0, path, "", kLocalServerSecret});
    std::string error;
    EXPECT_FALSE(server.Start(error));
    EXPECT_NE(error.find("database"), std::string::npos);
    std::ifstream in(path);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "this is not a database, and it must stay as it is");
    fs::remove_all(dir);
}

// The whole form body of a signed echo padded to `size` bytes, and the padding's length.
static std::pair<std::string, std::size_t> EchoBodyOfSize(std::size_t size)
{
    auto form = [](std::size_t pad) {
        const std::string data = "{\"voice\":\"" + std::string(pad, 'a') + "\"}";
        return platform::net::EncodeForm({{"data", data}, {"data2", server::SignRequestData(data, kLocalServerSecret)}});
    };
    const std::size_t base = form(0).size();
    return {form(size - base), size - base};
}

TEST_F(LocalServerTest, FormBodiesUpToTheCapAreReadWholeAndLargerOnesAre413)
{
    struct Case {
        std::size_t size;
        int status;
    };
    const std::size_t kib = 1024, mib = 1024 * 1024;
    for (const Case& c : {Case{8 * kib - 1, 200}, Case{8 * kib, 200}, Case{8 * kib + 1, 200}, Case{mib, 200},
                          Case{8 * mib, 200}, Case{8 * mib + 1, 413}}) {
        auto [body, pad] = EchoBodyOfSize(c.size);
        ASSERT_EQ(body.size(), c.size);
        auto res = PostRaw("echo", body);
        ASSERT_TRUE(res) << c.size;
        EXPECT_EQ(res->status, c.status) << c.size;
        if (c.status != 200) continue;
        auto reply = nlohmann::json::parse(res->body, nullptr, false);
        EXPECT_EQ(Codes(reply), std::make_pair(1, 99)) << c.size;
        EXPECT_EQ(reply.value("message", std::string()).size(), pad) << c.size;
    }
}

TEST_F(LocalServerTest, TheFirstOfDuplicatedFieldsIsUsedAndAFormWithoutTheFieldsIsRefused)
{
    const std::string data = "{\"voice\":\"first\"}";
    const std::string signature = server::SignRequestData(data, kLocalServerSecret);
    auto twice = PostRaw("echo", platform::net::EncodeForm({{"data", data}, {"data2", signature}, {"data", "{}"}}));
    ASSERT_TRUE(twice);
    EXPECT_EQ(nlohmann::json::parse(twice->body)["message"], "first");
    for (const std::string& body : {std::string(), std::string("&&="), std::string("data2=") + signature})
        EXPECT_EQ(Codes(nlohmann::json::parse(PostRaw("echo", body)->body)), std::make_pair(2, 10)) << body;
}

namespace {

// Clients that open a request and send its headers one byte at a time, for as long as they live.
class TricklingClients {
public:
    TricklingClients(int port, int count)
    {
        for (int i = 0; i < count; ++i) {
            int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
                _sockets.push_back(fd);
            else
                ::close(fd);
        }
        _thread = std::thread([this] {
            const std::string start = "POST /index.php/echo HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
            std::size_t at = 0;
            while (!_stop) {
                const char byte = at < start.size() ? start[at] : 'x';
                ++at;
                for (int fd : _sockets) ::send(fd, &byte, 1, MSG_NOSIGNAL);
                std::unique_lock lock(_mutex);
                _wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return _stop; });
            }
        });
    }
    ~TricklingClients()
    {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_all();
        _thread.join();
        for (int fd : _sockets) ::close(fd);
    }
    std::size_t Connected() const { return _sockets.size(); }

private:
    std::vector<int> _sockets;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stop = false;
};

} // namespace

TEST_F(LocalServerTest, AnEchoIsAnsweredWhileSixteenClientsTrickleTheirHeaders)
{
    TricklingClients slow(server->Port(), 16);
    ASSERT_EQ(slow.Connected(), 16u);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));   // every slow client is being read

    const std::string data = "{\"voice\":\"quick\"}";
    httplib::Client client("127.0.0.1", server->Port());
    // A bound, not a measurement: the benchmark measures the latency.
    client.set_connection_timeout(1, 0);
    client.set_read_timeout(1, 0);
    client.set_write_timeout(1, 0);
    auto res = client.Post("/index.php/echo",
                           platform::net::EncodeForm({{"data", data}, {"data2", server::SignRequestData(data, kLocalServerSecret)}}),
                           "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(nlohmann::json::parse(res->body)["message"], "quick");
}

namespace {

// Sends `request` on a new connection and returns what the server answers before it closes (or until
// `waitSeconds` pass with nothing more).
std::string RawExchange(int port, const std::string& request, int waitSeconds = 3)
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return "<no connection>";
    }
    timeval tv{waitSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::recv(fd, chunk, sizeof(chunk), 0);
        if (n <= 0) {
            if (n < 0) reply += "<still open>";
            break;
        }
        reply.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return reply;
}

} // namespace

TEST(LocalServerConnections, HeadersPastTheDeadlineCloseTheConnectionAndAHugeDeclaredBodyIsNotWaitedFor)
{
    const std::string dir = TempDir();
    LocalServerOptions options{0, dir + "/fire.sqlite", "", kLocalServerSecret, 0.5f, true};
    options.headerDeadlineSeconds = 0.3f;
    options.readTimeoutSeconds = 0.3f;
    LocalServer server(options);
    RegisterAllRoutes(server);
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;

    // Headers that never end: refused and closed by the server long before the client gives up.
    const std::string unfinished = RawExchange(server.Port(), "POST /index.php/echo HTTP/1.1\r\nHost: x\r\n");
    EXPECT_TRUE(unfinished.empty() || unfinished.rfind("HTTP/1.1 400", 0) == 0) << unfinished;
    EXPECT_EQ(unfinished.find("<still open>"), std::string::npos) << unfinished;
    // A body announced far past the cap is refused without reading it.
    const std::string huge = RawExchange(server.Port(), "POST /index.php/echo HTTP/1.1\r\nHost: x\r\n"
                                                         "Content-Type: application/x-www-form-urlencoded\r\n"
                                                         "Content-Length: 1000000000\r\n\r\ndata=");
    EXPECT_EQ(huge.rfind("HTTP/1.1 413", 0), 0u) << huge;
    EXPECT_EQ(huge.find("<still open>"), std::string::npos) << huge;
    server.Stop();
    fs::remove_all(dir);
}

TEST(LocalServerConnections, TheSettingsFileSetsTheTimeoutsAndKeepsDefaultsForBadValues)
{
    const std::string dir = TempDir();
    fs::create_directories(dir + "/config");
    std::ofstream(dir + "/config/LocalServerSettings.json")
        << R"({"readTimeoutSeconds": 2.5, "writeTimeoutSeconds": -1, "headerDeadlineSeconds": "x", "workerThreads": 12})";
    LocalServerOptions options;
    ApplyLocalServerSettings(dir, options);
    EXPECT_FLOAT_EQ(options.readTimeoutSeconds, 2.5f);
    EXPECT_FLOAT_EQ(options.writeTimeoutSeconds, LocalServerOptions{}.writeTimeoutSeconds);
    EXPECT_FLOAT_EQ(options.headerDeadlineSeconds, LocalServerOptions{}.headerDeadlineSeconds);
    EXPECT_EQ(options.workerThreads, 12);
    fs::remove_all(dir);
}
