#include "localserver/LocalServer.h"
#include "localserver/LoginRoutes.h"
#include "localserver/BuildingRoutes.h"
#include "localserver/ChestRoutes.h"
#include "localserver/FrameworkStore.h"
#include "localserver/ItemRoutes.h"
#include "localserver/ServerGameData.h"
#include "localserver/GameRoutes.h"
#include "localserver/PremiumRoutes.h"
#include "localserver/SaveRoutes.h"
#include "localserver/TokenRoutes.h"
#include "localserver/UserStore.h"

#include "platform/engine/Log.h"
#include "server/calls/RequestSignature.h"

#include <httplib.h>

#include <chrono>

namespace localserver {

using platform::engine::Log;

namespace {

constexpr std::size_t kMaxBody = 8 * 1024 * 1024;
constexpr const char* kRoutePrefix = "/index.php/";

bool SafeStoragePath(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

} // namespace

const std::vector<Database::Migration>& SchemaMigrations()
{
    static const std::vector<Database::Migration> migrations = {
        [](Database& db) {
            db.Exec("CREATE TABLE sessions (token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, "
                    "superseded INTEGER NOT NULL DEFAULT 0, created INTEGER NOT NULL)");
            db.Exec("CREATE INDEX sessions_user ON sessions (user_id)");
        },
        [](Database& db) { db.Exec("CREATE TABLE storage (path TEXT PRIMARY KEY, bytes BLOB NOT NULL)"); },
        [](Database& db) { MigrateSaveTables(db); },
        [](Database& db) { MigrateTokenTables(db); },
        [](Database& db) { MigrateUserTables(db); },
        [](Database& db) { MigrateFrameworkTables(db); },
    };
    return migrations;
}

LocalServer::LocalServer(LocalServerOptions options) : _options(std::move(options)) {}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::AddRoute(RouteEntry entry)
{
    std::string key = entry.route;
    if (auto it = _routes.find(key); it != _routes.end() && entry.placeholder && !it->second.placeholder) return;
    _routes[key] = std::move(entry);
}

std::int64_t LocalServer::NowSeconds() const
{
    if (_nowSeconds) return _nowSeconds();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string LocalServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
std::string LocalServer::StorageUrl() const { return BaseUrl() + "storage/"; }

bool LocalServer::Start(std::string& error)
{
    if (_running) return true;
    _db = Database::Open(_options.dbPath, error);
    if (!_db) return false;
    try {
        _db->Migrate(SchemaMigrations());
    } catch (const DatabaseError& e) {
        error = std::string("database migration failed: ") + e.what();
        _db.reset();
        return false;
    }
    _sessions = std::make_unique<SessionService>(*_db);
    if (_options.secret.empty()) Log::Warning("#LocalServer# no signing secret is configured");

    _http = std::make_unique<httplib::Server>();
    _http->set_tcp_nodelay(true);
    // The game keeps one connection per worker for its whole session; the library's default of five
    // requests per connection would make it reconnect every fifth call.
    _http->set_keep_alive_max_count(1000);
    _http->set_payload_max_length(kMaxBody);
    _http->Post(R"(/index\.php/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        HandlePost(req, res);
    });
    _http->Get(R"(/storage/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        HandleStorage(req, res);
    });

    {
        std::lock_guard lock(_stallMutex);
        _stopping = false;
    }
    if (_options.port == 0) {
        _port = _http->bind_to_any_port("127.0.0.1");
        if (_port <= 0) {
            error = "cannot bind 127.0.0.1";
            return false;
        }
    } else {
        if (!_http->bind_to_port("127.0.0.1", _options.port)) {
            error = "cannot bind 127.0.0.1:" + std::to_string(_options.port);
            return false;
        }
        _port = _options.port;
    }
    _thread = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _running = true;
    for (const auto& hook : _startHooks) hook(*this);
    Log::Info("#LocalServer# listening on " + BaseUrl());
    return true;
}

void LocalServer::Stop()
{
    if (!_running && !_thread.joinable()) return;
    {
        std::lock_guard lock(_stallMutex);
        _stopping = true;
    }
    _stallWake.notify_all();
    if (_http) _http->stop();
    if (_thread.joinable()) _thread.join();
    _running = false;
    _http.reset();
    _sessions.reset();
    _db.reset();
}

void LocalServer::InjectFault(const std::string& route, Fault fault)
{
    std::lock_guard lock(_faultMutex);
    _faults.emplace_back(route, std::move(fault));
}

void LocalServer::ClearFaults()
{
    std::lock_guard lock(_faultMutex);
    _faults.clear();
}

void LocalServer::SetRequestObserver(std::function<void(const ObservedRequest&)> observer)
{
    std::lock_guard lock(_faultMutex);
    _observer = std::move(observer);
}

std::optional<Fault> LocalServer::TakeFault(const std::string& route, bool anyRouteToo)
{
    std::lock_guard lock(_faultMutex);
    for (auto it = _faults.begin(); it != _faults.end(); ++it) {
        if (it->first.empty() ? !anyRouteToo : it->first != route) continue;
        Fault fault = it->second;
        if (--it->second.count <= 0) _faults.erase(it);
        return fault;
    }
    return std::nullopt;
}

void LocalServer::Reply(httplib::Response& res, int result, int errorCode, const nlohmann::ordered_json& fields)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["result"] = result;
    body["errorCode"] = errorCode;
    for (auto it = fields.begin(); it != fields.end(); ++it) body[it.key()] = it.value();
    res.status = 200;
    res.set_content(body.dump(), "application/json");
}

bool LocalServer::ApplyFault(const Fault& fault, httplib::Response& res)
{
    switch (fault.kind) {
    case FaultKind::CloseBeforeReply:
        // Announce a body and never send it: the connection closes with no complete reply.
        res.set_content_provider(
            16, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return true;
    case FaultKind::Stall: {
        std::unique_lock lock(_stallMutex);
        _stallWake.wait_for(lock, std::chrono::duration<float>(_options.stallSeconds), [this] { return _stopping; });
        Reply(res, 2, 0);
        return true;
    }
    case FaultKind::HtmlError:
        res.status = 500;
        res.set_content("<html><head><title>500 Internal Server Error</title></head><body>Error</body></html>",
                        "text/html");
        return true;
    case FaultKind::Body:
        res.status = fault.status;
        res.set_content(fault.body, "application/json");
        return true;
    case FaultKind::Result:
        Reply(res, fault.result, fault.errorCode);
        return true;
    }
    return false;
}

void LocalServer::HandlePost(const httplib::Request& req, httplib::Response& res)
{
    std::string route = req.path.substr(std::string(kRoutePrefix).size());

    if (auto fault = TakeFault(route)) {
        if (ApplyFault(*fault, res)) return;
    }

    bool isForm = req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
    if (!isForm || !req.has_param("data") || !req.has_param("data2")) {
        Reply(res, 2, 10);
        return;
    }
    const std::string data = req.get_param_value("data");
    const std::string data2 = req.get_param_value("data2");

    {
        std::function<void(const ObservedRequest&)> observer;
        {
            std::lock_guard lock(_faultMutex);
            observer = _observer;
        }
        if (observer) observer({route, data, data2});
    }

    if (_options.checkSignatures && !server::CheckRequestSignature(data, _options.secret, data2)) {
        Reply(res, 2, 10);
        return;
    }

    auto parsed = nlohmann::json::parse(data, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Reply(res, 2, 11);
        return;
    }

    auto it = _routes.find(route);
    if (it == _routes.end()) {
        Reply(res, 2, -1);
        return;
    }
    const RouteEntry& entry = it->second;

    std::string userId;
    try {
        if (entry.sessionBound) {
            std::string token;
            if (auto s = parsed.find("session"); s != parsed.end() && s->is_string()) token = s->get<std::string>();
            auto check = _sessions->Validate(token);
            switch (check.status) {
            case SessionService::Status::Missing:
            case SessionService::Status::Unknown:
                Reply(res, 2, 100);
                return;
            case SessionService::Status::Superseded:
                Reply(res, 2, 101);
                return;
            case SessionService::Status::Current:
                userId = check.userId;
                break;
            }
            if (!entry.userParameter.empty()) {
                auto u = parsed.find(entry.userParameter);
                if (u != parsed.end() && (!u->is_string() || u->get<std::string>() != userId)) {
                    Reply(res, 2, 11);
                    return;
                }
            }
        }
        RouteContext context{parsed, userId, *_db, *this};
        // One transaction per request: a handler that fails leaves nothing half-written.
        RouteReply reply = _db->Transaction([&] { return entry.handler(context); });
        Reply(res, reply.result, reply.errorCode, reply.fields);
    } catch (const std::exception& e) {
        // The route is logged, never the data.
        Log::Error("#LocalServer# route " + route + " failed: " + e.what());
        Reply(res, 0, 3);
    }
}

void LocalServer::HandleStorage(const httplib::Request& req, httplib::Response& res)
{
    if (auto fault = TakeFault(kStorageFaultRoute, false)) {
        if (ApplyFault(*fault, res)) return;
    }
    std::string path = req.path.substr(std::string("/storage/").size());
    std::optional<std::string> bytes;
    if (SafeStoragePath(path)) {
        std::vector<std::string> segments;
        for (std::size_t start = 0; start <= path.size();) {
            std::size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            segments.push_back(path.substr(start, end - start));
            start = end + 1;
        }
        bytes = GetStorage(path);
        try {
            for (std::size_t i = 0; !bytes && i < _storageResolvers.size(); ++i) bytes = _storageResolvers[i](segments);
        } catch (const std::exception& e) {
            Log::Error(std::string("#LocalServer# storage lookup failed: ") + e.what());
            bytes.reset();
        }
    }
    if (!bytes) {
        // Nothing tells a caller which part of the path was wrong.
        res.status = 404;
        res.set_content("", "text/plain");
        return;
    }
    res.status = 200;
    res.set_content(*bytes, "application/octet-stream");
}

void LocalServer::PutStorage(const std::string& path, const std::string& bytes)
{
    if (!SafeStoragePath(path)) {
        Log::Error("#LocalServer# refused storage path");
        return;
    }
    auto lock = _db->Lock();
    _db->Prepare("INSERT INTO storage (path, bytes) VALUES (?1, ?2) "
                 "ON CONFLICT(path) DO UPDATE SET bytes = excluded.bytes")
        .Bind(1, path)
        .BindBlob(2, std::vector<std::uint8_t>(bytes.begin(), bytes.end()))
        .Run();
}

std::optional<std::string> LocalServer::GetStorage(const std::string& path)
{
    if (!SafeStoragePath(path) || !_db) return std::nullopt;
    try {
        auto lock = _db->Lock();
        auto stmt = _db->Prepare("SELECT bytes FROM storage WHERE path = ?1");
        stmt.Bind(1, path);
        if (!stmt.Step()) return std::nullopt;
        auto blob = stmt.Blob(0);
        return std::string(blob.begin(), blob.end());
    } catch (const DatabaseError& e) {
        Log::Error(std::string("#LocalServer# storage read failed: ") + e.what());
        return std::nullopt;
    }
}

void RegisterCoreRoutes(LocalServer& server)
{
    server.AddRoute({"echo", false, {}, [](RouteContext& ctx) {
                         RouteReply reply;
                         auto voice = ctx.data.find("voice");
                         reply.fields["message"] = voice != ctx.data.end() ? *voice : nlohmann::json("");
                         return reply;
                     }});
}

void RegisterAllRoutes(LocalServer& server)
{
    RegisterCoreRoutes(server);
    RegisterSaveRoutes(server);
    RegisterTokenRoutes(server);
    RegisterLoginRoutes(server);
    RegisterGameRoutes(server);
    RegisterPremiumRoutes(server);
    // The framework routes share one reading of the game data.
    auto gameData = std::make_shared<ServerGameData>(server.Options().contentRoot);
    RegisterBuildingRoutes(server, gameData);
    RegisterItemRoutes(server, gameData);
    RegisterChestRoutes(server, gameData);
}

} // namespace localserver
