#pragma once

#include "localserver/Database.h"
#include "localserver/SessionService.h"
#include "server/calls/ErrorCodes.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib { class Server; struct Request; struct Response; }

namespace localserver {

class LocalServer;

// What a route handler sees: the parsed "data" object and, on a session-bound route, the session's user.
struct RouteContext {
    const nlohmann::json& data;
    const std::string& userId;
    Database& db;
    LocalServer& server;
};

// The error code of a request whose fields are missing or malformed.
inline constexpr int kInvalidParameters = server::ErrorCodes::BadParameters;

// A handler's answer: result 1 with errorCode 99 by default, plus the route's own reply keys.
struct RouteReply {
    int result = 1;
    int errorCode = 99;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();

    static RouteReply Error(int code) { return RouteReply{2, code, nlohmann::ordered_json::object()}; }
};

using RouteHandler = std::function<RouteReply(RouteContext&)>;

struct RouteEntry {
    std::string route;            // exact, case-sensitive key after "/index.php/"
    bool sessionBound = false;
    std::string userParameter;    // a "data" key naming a user; it must be the session's user
    RouteHandler handler;
    // Stands in for a route another module answers: a real route of the same name replaces it, in
    // whichever order the two are added.
    bool placeholder = false;
};

enum class FaultKind {
    CloseBeforeReply,   // the client sees no HTTP reply
    Stall,              // hold the request past the client's time-out (woken when the server stops)
    HtmlError,          // an HTML error page with status 500
    Body,               // a given status and body
    Result,             // a given result and errorCode
};

struct Fault {
    FaultKind kind = FaultKind::CloseBeforeReply;
    int status = 200;
    std::string body;
    int result = 2;
    int errorCode = 0;
    int count = 1;      // applies to the next `count` requests

    static Fault Of(FaultKind kind, int count = 1) { return Fault{kind, 200, {}, 2, 0, count}; }
    static Fault WithBody(int status, std::string body, int count = 1)
    {
        return Fault{FaultKind::Body, status, std::move(body), 2, 0, count};
    }
    static Fault WithResult(int result, int errorCode, int count = 1)
    {
        return Fault{FaultKind::Result, 200, {}, result, errorCode, count};
    }
};

struct ObservedRequest {
    std::string route;
    std::string data;
    std::string data2;
};

struct LocalServerOptions {
    int port = 0;                 // 0 picks a free port
    std::string dbPath;           // SQLite file
    std::string contentRoot;      // where the game-data bundle is read from
    std::string secret;           // signing secret, the same value the client signs with
    float stallSeconds = 120.0f;
    // In-process switches for tests and benchmarks only: no request, flag or variable reaches them.
    bool checkSignatures = true;
    // A slow or silent client must not hold a worker for long: each read and write waits at most its
    // time-out, and the request line with its headers must arrive within the header deadline.
    float readTimeoutSeconds = 5.0f;
    float writeTimeoutSeconds = 5.0f;
    float headerDeadlineSeconds = 5.0f;
    // Every open connection holds a worker while it is read, so the pool is wide enough that a handful of
    // slow clients leaves most of it free.
    int workerThreads = 64;
    std::size_t maxBodyBytes = 8 * 1024 * 1024;   // larger request bodies are answered 413
    // Every "now" of the server in Unix seconds (logins, users, login days, sessions, tokens). Called
    // from the server's threads, so it must be safe to call from any thread; empty means the system clock.
    std::function<std::int64_t()> nowSeconds = nullptr;
    // The spins' draws, n -> [0, n); empty means a seeded engine. Set only by tests.
    std::function<std::int32_t(std::int32_t)> gachaRandom = nullptr;
};

// Reads the connection settings ("readTimeoutSeconds", "writeTimeoutSeconds", "headerDeadlineSeconds",
// "workerThreads") of <contentRoot>/config/LocalServerSettings.json into `options`; absent or invalid
// values keep what `options` has.
void ApplyLocalServerSettings(const std::string& contentRoot, LocalServerOptions& options);

// The project's own game server on 127.0.0.1: signed form posts to "/index.php/<route>", sessions,
// the static storage under "/storage/", and fault injection for tests.
class LocalServer {
public:
    explicit LocalServer(LocalServerOptions options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Registers a route; routes are added before Start by the registration functions. A later route
    // replaces an earlier one of the same name, except that a placeholder never replaces a real route.
    void AddRoute(RouteEntry entry);
    // Runs at the end of every Start, with the database open (publishing static items, for example).
    void AddStartHook(std::function<void(LocalServer&)> hook) { _startHooks.push_back(std::move(hook)); }
    bool HasRoute(const std::string& route) const { return _routes.count(route) != 0; }

    bool Start(std::string& error);
    void Stop();
    bool IsRunning() const { return _running; }

    int Port() const { return _port; }
    std::string BaseUrl() const;      // "http://127.0.0.1:<port>/"
    std::string StorageUrl() const;   // BaseUrl() + "storage/"

    // route "" means any signed route; kStorageFaultRoute aims at the storage GETs alone.
    void InjectFault(const std::string& route, Fault fault);
    static constexpr const char* kStorageFaultRoute = "GET /storage";
    void ClearFaults();
    void SetRequestObserver(std::function<void(const ObservedRequest&)> observer);

    // Static storage: bytes served by GET "/storage/<path>".
    void PutStorage(const std::string& path, const std::string& bytes);
    std::optional<std::string> GetStorage(const std::string& path);
    // Answers storage GETs from a module's own records: the request's path segments (decoded) in, the
    // bytes or none out. The stored items come first, then the resolvers in the order added; a path
    // nothing answers is a 404 with an empty body. They run on the server's threads.
    using StorageResolver = std::function<std::optional<std::string>(const std::vector<std::string>& segments)>;
    void AddStorageResolver(StorageResolver resolver) { _storageResolvers.push_back(std::move(resolver)); }

    // Every "now" of the server, in Unix seconds: the source set here (thread-safe; tests share one fake time
    // with the client's clock), else the options' source, else the system clock. Set before Start.
    void SetClock(std::function<std::int64_t()> nowSeconds) { _nowSeconds = std::move(nowSeconds); }
    std::int64_t NowSeconds() const;

    SessionService& Sessions() { return *_sessions; }
    Database& Db() { return *_db; }
    const LocalServerOptions& Options() const { return _options; }

private:
    void HandlePost(const httplib::Request& req, const std::string& body, httplib::Response& res);
    void HandleStorage(const httplib::Request& req, httplib::Response& res);
    // A fault for `route`; `anyRouteToo` also takes the faults aimed at every route.
    std::optional<Fault> TakeFault(const std::string& route, bool anyRouteToo = true);
    bool ApplyFault(const Fault& fault, httplib::Response& res);
    static void Reply(httplib::Response& res, int result, int errorCode,
                      const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

    LocalServerOptions _options;
    std::function<std::int64_t()> _nowSeconds;
    std::unique_ptr<httplib::Server> _http;
    std::unique_ptr<Database> _db;
    std::unique_ptr<SessionService> _sessions;
    std::map<std::string, RouteEntry> _routes;
    std::vector<std::function<void(LocalServer&)>> _startHooks;
    std::vector<StorageResolver> _storageResolvers;
    std::thread _thread;
    std::atomic<bool> _running{false};
    int _port = 0;

    std::mutex _faultMutex;
    std::vector<std::pair<std::string, Fault>> _faults;
    std::function<void(const ObservedRequest&)> _observer;

    std::mutex _stallMutex;
    std::condition_variable _stallWake;
    bool _stopping = false;
};

// The schema, as numbered migrations; later modules append theirs to this list.
const std::vector<Database::Migration>& SchemaMigrations();

// Registers every route the server answers. Each module of the server adds its registration here.
void RegisterAllRoutes(LocalServer& server);
void RegisterCoreRoutes(LocalServer& server);

} // namespace localserver
