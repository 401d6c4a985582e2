#include "localserver/LocalServer.h"
#include "localserver/LoginRoutes.h"
#include "localserver/MetaRoutes.h"
#include "localserver/BuildingRoutes.h"
#include "localserver/ChestRoutes.h"
#include "localserver/ClanRoutes.h"
#include "localserver/CombatLogRoutes.h"
#include "localserver/FrameworkStore.h"
#include "localserver/ItemRoutes.h"
#include "localserver/ServerGameData.h"
#include "localserver/GameRoutes.h"
#include "localserver/PremiumRoutes.h"
#include "localserver/QuestRoutes.h"
#include "localserver/SalesRoutes.h"
#include "localserver/SocialRoutes.h"
#include "localserver/SaveRoutes.h"
#include "localserver/TokenRoutes.h"
#include "localserver/UserStore.h"

#include "platform/engine/Log.h"
#include "platform/net/HttpTypes.h"
#include "server/calls/RequestSignature.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>

namespace localserver {

using platform::engine::Log;

namespace {

// HandlePost cuts this prefix off by length, so it must agree with the pattern Start registers for
// posts: "/index.php/Item/Craft" becomes the route key "Item/Craft".
constexpr const char* kRoutePrefix = "/index.php/";

// Set by a handler that answers without reading a body that is still on its way: the connection closes
// after the reply instead of reading that body as the next request.
thread_local bool t_closeAfterReply = false;

using Clock = std::chrono::steady_clock;

// The bytes read from one connection and not yet handed out; they outlive each request's stream so a
// request that arrives right behind another is not lost.
struct ConnectionBuffer {
    // The unread bytes are those from begin up to, not including, end. DeadlineStream refills the
    // array from its start only when the two are equal, so nothing unread is overwritten or needs
    // moving.
    std::array<char, 16 * 1024> bytes{};
    std::size_t begin = 0;
    std::size_t end = 0;
};

// One request's view of a connection. Every wait is bounded by its time-out; until the blank line that
// ends the headers has been handed out, reads are also bounded by the header deadline, so a client that
// trickles its headers a byte at a time cannot hold the worker for longer than that.
class DeadlineStream final : public httplib::Stream {
public:
    // The header deadline starts running here. The stream is built only after WaitForRequest has
    // seen input, so the idle time between two requests on a kept-alive connection does not count
    // against the headers.
    DeadlineStream(int sock, ConnectionBuffer& buffer, const LocalServerOptions& options,
                   const std::atomic<socket_t>& listener)
        : _sock(sock), _buffer(buffer), _listener(listener),
          _readTimeout(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(options.readTimeoutSeconds))),
          _writeTimeout(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(options.writeTimeoutSeconds))),
          _headerDeadline(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<float>(options.headerDeadlineSeconds)))
    {
    }

    // Bytes left in the buffer count as readable without polling: the socket itself may have
    // nothing more to deliver, and waiting on it would time out although data is at hand.
    bool is_readable() const override { return _buffer.begin < _buffer.end || Wait(POLLIN, ReadLimit()); }
    bool is_writable() const override { return Wait(POLLOUT, Clock::now() + _writeTimeout); }

    // Hands out buffered bytes and goes to the socket only when the buffer is empty, so a call can
    // return fewer bytes than asked for. Zero from recv means the peer has closed, and it is
    // passed on as it is, as are errors; only an expired or interrupted wait sets _timedOut.
    ssize_t read(char* ptr, std::size_t size) override
    {
        if (size == 0) return 0;
        if (_buffer.begin == _buffer.end) {
            if (!Wait(POLLIN, ReadLimit())) {
                _timedOut = true;
                return -1;
            }
            ssize_t n;
            do {
                n = ::recv(_sock, _buffer.bytes.data(), _buffer.bytes.size(), 0);
            } while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            _buffer.begin = 0;
            _buffer.end = static_cast<std::size_t>(n);
        }
        const std::size_t n = std::min(size, _buffer.end - _buffer.begin);
        std::copy_n(_buffer.bytes.data() + _buffer.begin, n, ptr);
        _buffer.begin += n;
        // The end of the headers is tracked on bytes handed out, not on bytes received: one recv
        // may already hold the body or the next request, which must not be taken for this
        // request's headers.
        if (_inHeaders) TrackHeaderEnd(ptr, n);
        return static_cast<ssize_t>(n);
    }

    // May send only part of the data and returns how much went out. MSG_NOSIGNAL turns a write to
    // a closed peer into an error return; without it SIGPIPE would end the process by default.
    ssize_t write(const char* ptr, std::size_t size) override
    {
        if (!Wait(POLLOUT, Clock::now() + _writeTimeout)) return -1;
        ssize_t n;
        do {
            n = ::send(_sock, ptr, size, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    socket_t socket() const override { return _sock; }
    // A read gave up waiting: whatever the library answered, the connection is not reused.
    bool TimedOut() const { return _timedOut; }

private:
    // While headers are being read the earlier of the two limits wins. With both set to 5 seconds,
    // a read begun 3 seconds into the headers may wait 2 seconds more, not 5; once the blank line
    // has passed, each read gets its full 5 seconds.
    Clock::time_point ReadLimit() const
    {
        const auto limit = Clock::now() + _readTimeout;
        return _inHeaders ? std::min(limit, _headerDeadline) : limit;
    }

    // Waits for `events` until `until`, in short slices so that a stopping server is seen at once.
    bool Wait(short events, Clock::time_point until) const
    {
        // A wait of 250 ms polls for about 100, 100 and 50 ms and checks the listener before each
        // slice. An interrupted poll goes round again with the remaining time, so signals do not
        // extend the limit. A hang-up also makes poll return a positive count, and the following
        // recv or send then reports it.
        for (;;) {
            if (_listener.load() == INVALID_SOCKET) return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return false;
            pollfd fd{_sock, events, 0};
            const int ready = ::poll(&fd, 1, static_cast<int>(std::min<long long>(left, 100)));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
    }

    // Matches the four ending bytes across calls, since _matched survives between reads. After a
    // mismatch a '\r' counts as a new first byte: in "\r\n\r\r\n\r\n" the count goes 1, 2, 3, back
    // to 1, then 2, 3, 4, so the end is still found.
    void TrackHeaderEnd(const char* ptr, std::size_t n)
    {
        static constexpr char kEnd[] = "\r\n\r\n";
        for (std::size_t i = 0; i < n && _inHeaders; ++i) {
            if (ptr[i] == kEnd[_matched])
                ++_matched;
            else
                _matched = ptr[i] == '\r' ? 1 : 0;
            if (_matched == 4) _inHeaders = false;
        }
    }

    void Address(bool remote, std::string& ip, int& port) const
    {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        const int rc = remote ? ::getpeername(_sock, reinterpret_cast<sockaddr*>(&address), &length)
                              : ::getsockname(_sock, reinterpret_cast<sockaddr*>(&address), &length);
        // Only IPv4 is reported, which is enough for a listener on 127.0.0.1. On failure the
        // caller's ip and port stay untouched.
        if (rc != 0 || address.ss_family != AF_INET) return;
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
        char text[INET_ADDRSTRLEN] = {};
        if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text))) ip = text;
        port = ntohs(in->sin_port);
    }

    int _sock;
    ConnectionBuffer& _buffer;
    // Refers to the library's listening socket, which becomes INVALID_SOCKET when the server
    // stops; that is how a blocked Wait learns of it.
    const std::atomic<socket_t>& _listener;
    Clock::duration _readTimeout;
    Clock::duration _writeTimeout;
    Clock::time_point _headerDeadline;
    bool _inHeaders = true;
    bool _timedOut = false;
    std::size_t _matched = 0;
};

// The library's server with connections read through DeadlineStream and a worker pool of our size.
class DeadlineServer final : public httplib::Server {
public:
    explicit DeadlineServer(const LocalServerOptions& options) : _options(options)
    {
        const auto workers = static_cast<std::size_t>(std::max(1, options.workerThreads));
        // The library takes ownership of the pool returned here. The count is captured by value
        // and is at least 1, because a pool without workers would accept connections and serve
        // none.
        new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    }

private:
    // Serves requests on one connection until the client, the library or a handler ends it, then
    // closes the socket. The buffer lives outside the loop while the stream is new for each
    // request, so unread bytes carry over but header tracking and deadlines start afresh.
    bool process_and_close_socket(socket_t sock) override
    {
        ConnectionBuffer buffer;
        bool ok = false;
        for (std::size_t count = keep_alive_max_count_; count > 0 && WaitForRequest(sock, buffer); --count) {
            DeadlineStream stream(sock, buffer, _options, svr_sock_);
            bool closed = false;
            // The flag belongs to the worker thread, which goes on to other requests and
            // connections, so it is cleared before each request.
            t_closeAfterReply = false;
            // On the last permitted request, when count is 1, the library is told to close, so the
            // client learns from the reply that it must reconnect.
            ok = process_request(stream, count == 1, closed, nullptr);
            if (!ok || closed || t_closeAfterReply || stream.TimedOut()) break;
        }
        t_closeAfterReply = false;
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return ok;
    }

    // An idle kept-alive connection waits for its next request up to the keep-alive time-out.
    bool WaitForRequest(socket_t sock, const ConnectionBuffer& buffer) const
    {
        // A request that arrived together with the previous one is already in the buffer; polling
        // the socket for it could wait in vain.
        if (buffer.begin < buffer.end) return true;
        const auto until = Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
        while (svr_sock_.load() != INVALID_SOCKET) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return false;
            pollfd fd{sock, POLLIN, 0};
            const int ready = ::poll(&fd, 1, static_cast<int>(std::min<long long>(left, 100)));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
        return false;
    }

    LocalServerOptions _options;
};

// The value of the first `name` field of an "application/x-www-form-urlencoded" body, decoded.
std::optional<std::string> FormValue(const std::vector<platform::net::FormField>& fields, const char* name)
{
    for (const auto& field : fields)
        if (field.name == name) return field.value;
    return std::nullopt;
}

// Accepts numbers above 0 and up to 3600 seconds; 2.5 is taken, while 0, -1, 7200 or the string
// "5" gives the fallback. The upper bound also keeps the later conversion to clock ticks well
// within range.
float PositiveSeconds(const nlohmann::json& json, const char* key, float fallback)
{
    auto it = json.find(key);
    if (it == json.end() || !it->is_number()) return fallback;
    const double value = it->get<double>();
    return value > 0.0 && value <= 3600.0 ? static_cast<float>(value) : fallback;
}

// Accepts only relative paths made of non-empty segments other than "." and "..". PutStorage,
// GetStorage and HandleStorage all apply it, so a path that cannot be stored cannot be asked for
// either.
bool SafeStoragePath(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    // The loop also runs when start equals the size, to catch a trailing slash: for "a/" the first
    // segment is "a", start becomes 2, and the empty second segment is refused. For "a/b" start
    // ends at 4, past the size of 3, and the path is accepted.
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

// The position in the list is a migration's number, so new ones go at the end; inserting or
// reordering would give existing steps other numbers.
const std::vector<Database::Migration>& SchemaMigrations()
{
    static const std::vector<Database::Migration> migrations = {
        [](Database& db) {
            db.Exec("CREATE TABLE sessions (token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, "
                    "superseded INTEGER NOT NULL DEFAULT 0, created INTEGER NOT NULL)");
            // The primary key covers lookups by token hash only; without this index, finding the
            // sessions of one user would scan the table.
            db.Exec("CREATE INDEX sessions_user ON sessions (user_id)");
        },
        [](Database& db) { db.Exec("CREATE TABLE storage (path TEXT PRIMARY KEY, bytes BLOB NOT NULL)"); },
        [](Database& db) { MigrateSaveTables(db); },
        [](Database& db) { MigrateTokenTables(db); },
        [](Database& db) { MigrateUserTables(db); },
        [](Database& db) { MigrateFrameworkTables(db); },
        [](Database& db) { MigrateSalesTables(db); },
        [](Database& db) { MigrateCombatLogTables(db); },
        [](Database& db) { MigrateSocialTables(db); },
        [](Database& db) { MigrateClanTables(db); },
        [](Database& db) { MigrateQuestTables(db); },
    };
    return migrations;
}

void ApplyLocalServerSettings(const std::string& contentRoot, LocalServerOptions& options)
{
    std::ifstream in(contentRoot + "/config/LocalServerSettings.json");
    // A missing file is normal and leaves the options as they are without a log entry; only a file
    // that exists but holds no JSON object is reported.
    if (!in) return;
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object and so takes the same path as valid JSON of the wrong type.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Log::Error("#LocalServer# " + contentRoot + "/config/LocalServerSettings.json is not a JSON object; "
                   "the connection settings keep their defaults");
        return;
    }
    options.readTimeoutSeconds = PositiveSeconds(json, "readTimeoutSeconds", options.readTimeoutSeconds);
    options.writeTimeoutSeconds = PositiveSeconds(json, "writeTimeoutSeconds", options.writeTimeoutSeconds);
    options.headerDeadlineSeconds = PositiveSeconds(json, "headerDeadlineSeconds", options.headerDeadlineSeconds);
    // Only a JSON integer from 1 to 1024 is taken; 8.0 is a floating-point number to the parser
    // and is ignored.
    if (auto it = json.find("workerThreads"); it != json.end() && it->is_number_integer()) {
        const auto workers = it->get<long long>();
        if (workers >= 1 && workers <= 1024) options.workerThreads = static_cast<int>(workers);
    }
}

LocalServer::LocalServer(LocalServerOptions options) : _options(std::move(options)) {}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::AddRoute(RouteEntry entry)
{
    // The key is copied first because the entry is moved into the map below.
    std::string key = entry.route;
    // Only a placeholder meeting a real route is dropped. A real route replaces whatever is there,
    // and of two placeholders the later one stays.
    if (auto it = _routes.find(key); it != _routes.end() && entry.placeholder && !it->second.placeholder) return;
    _routes[key] = std::move(entry);
}

std::int64_t LocalServer::NowSeconds() const
{
    if (_nowSeconds) return _nowSeconds();
    if (_options.nowSeconds) return _options.nowSeconds();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The port is known only once Start has bound the socket, so URLs built earlier carry port 0;
// start hooks already see the right one.
std::string LocalServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
std::string LocalServer::StorageUrl() const { return BaseUrl() + "storage/"; }

// Brings the parts up in order of need: database, schema, sessions, HTTP handlers, bound port,
// listening thread, hooks. Returns true at once if the server already runs; on failure it returns
// false with the reason in `error`.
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
    _sessions = std::make_unique<SessionService>(*_db, [this] { return NowSeconds(); });
    if (_options.secret.empty()) Log::Warning("#LocalServer# no signing secret is configured");

    _http = std::make_unique<DeadlineServer>(_options);
    _http->set_tcp_nodelay(true);
    // The game keeps one connection per worker for its whole session; the library's default of five
    // requests per connection would make it reconnect every fifth call.
    _http->set_keep_alive_max_count(1000);
    // The library applies the same cap while reading and may set 413 itself, which is why the post
    // handler also looks at res.status after the read.
    _http->set_payload_max_length(_options.maxBodyBytes);
    // The body is read here, not by the library: its own form parsing refuses any form over 8 KiB, far
    // below a save upload, so the form is decoded by us under our own cap.
    _http->Post(R"(/index\.php/(.*))", [this](const httplib::Request& req, httplib::Response& res,
                                              const httplib::ContentReader& reader) {
        const std::size_t cap = _options.maxBodyBytes;
        auto tooLarge = [&res] {
            res.status = 413;
            res.set_content("", "text/plain");
        };
        if (req.has_header("Content-Length")) {
            const std::string declared = req.get_header_value("Content-Length");
            char* end = nullptr;
            // The whole header value must be a number: "12x" stops at the x and is answered 400. A
            // value too large for the type becomes its maximum, which exceeds the cap and is
            // refused as too large.
            const unsigned long long length = std::strtoull(declared.c_str(), &end, 10);
            if (declared.empty() || !end || *end) {
                res.status = 400;
                t_closeAfterReply = true;
                return;
            }
            // With the default cap of 8 MiB, a declared 12 MiB is read and dropped, while anything
            // above 16 MiB closes the connection after the reply.
            if (length > cap) {
                // A moderately oversized body is read and dropped, so the client gets to read the 413;
                // a far larger one is not waited for.
                if (length > 2 * static_cast<unsigned long long>(cap)) t_closeAfterReply = true;
                else reader([](const char*, std::size_t) { return true; });
                tooLarge();
                return;
            }
        }
        std::string body;
        bool over = false;
        const bool read = reader([&](const char* data, std::size_t length) {
            // Covers bodies that declare no length, such as chunked ones. The sum is tested before
            // appending, so the string does not grow past the cap, and returning false stops the
            // reader.
            if (body.size() + length > cap) {
                over = true;
                return false;
            }
            body.append(data, length);
            return true;
        });
        if (over || res.status == 413) {
            t_closeAfterReply = true;
            tooLarge();
            return;
        }
        // The body broke off or timed out. How much of it is still to come is unknown, so the
        // connection cannot carry another request.
        if (!read) {
            res.status = 400;
            t_closeAfterReply = true;
            return;
        }
        HandlePost(req, body, res);
    });
    _http->Get(R"(/storage/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        HandleStorage(req, res);
    });

    {
        // Cleared on each start, since a server started again after Stop would otherwise end every
        // stall at once.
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
    // listen_after_bind blocks until the server stops, so it gets its own thread. Binding happened
    // before, on the caller's thread, so that a taken port is reported through `error`.
    _thread = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _running = true;
    // Hooks run on the caller's thread with the listener already up, so requests can arrive while
    // they are still working.
    for (const auto& hook : _startHooks) hook(*this);
    Log::Info("#LocalServer# listening on " + BaseUrl());
    return true;
}

// Does nothing on a server that is not running, so the destructor may follow an explicit Stop. It
// must not be called from a route handler: the join would wait for the very worker that is
// calling.
void LocalServer::Stop()
{
    if (!_running && !_thread.joinable()) return;
    {
        std::lock_guard lock(_stallMutex);
        // Set under the mutex that the stall waits on; otherwise a worker could test the flag just
        // before the change, miss the wake-up and sleep out its whole stall.
        _stopping = true;
    }
    _stallWake.notify_all();
    if (_http) _http->stop();
    // The listening thread ends only after the library has shut down its worker pool, so no
    // handler is still using the sessions or the database when they are released below.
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

// Takes the first matching fault in the order of injection and uses up one of its counts: a fault
// with count 3 answers three requests and is erased with the third. Faults with an empty route
// match only if `anyRouteToo` is set.
std::optional<Fault> LocalServer::TakeFault(const std::string& route, bool anyRouteToo)
{
    std::lock_guard lock(_faultMutex);
    for (auto it = _faults.begin(); it != _faults.end(); ++it) {
        if (it->first.empty() ? !anyRouteToo : it->first != route) continue;
        // Copied before the count drops, because erasing destroys the stored entry.
        Fault fault = it->second;
        if (--it->second.count <= 0) _faults.erase(it);
        return fault;
    }
    return std::nullopt;
}

// Failures the server reports itself also travel with HTTP status 200; the client tells them apart
// by the body. The two codes come first and the route's fields follow in their own order, as in
// {"result":1,"errorCode":99,"message":"hi"}. A field named like one of the codes would overwrite
// it.
void LocalServer::Reply(httplib::Response& res, int result, int errorCode, const nlohmann::ordered_json& fields)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["result"] = result;
    body["errorCode"] = errorCode;
    for (auto it = fields.begin(); it != fields.end(); ++it) body[it.key()] = it.value();
    res.status = 200;
    res.set_content(body.dump(), "application/json");
}

// Returns true once the response is settled, and the caller then skips normal handling.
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
        // The wait releases the mutex, so several requests can stall at once and Stop can still
        // set the flag. The predicate guards against spurious wake-ups.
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

// Checks run from cheap to costly, and the first failure decides the reply: missing fields or a
// bad signature give 2/10, data that is not an object 2/11, an unknown route 2/-1, a session
// problem 2/100 or 2/101, another user's id 2/11, and an exception 0/3.
void LocalServer::HandlePost(const httplib::Request& req, const std::string& body, httplib::Response& res)
{
    std::string route = req.path.substr(std::string(kRoutePrefix).size());

    // Faults come before any look at the body, so a request answered by one reaches neither the
    // observer nor a handler.
    if (auto fault = TakeFault(route)) {
        if (ApplyFault(*fault, res)) return;
    }

    // Only the start of the header is compared, so a suffix such as "; charset=UTF-8" is accepted.
    // Any other type leaves the field list empty and ends in the missing-field reply.
    const bool isForm = req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
    const auto fields = isForm ? platform::net::DecodeForm(body) : std::vector<platform::net::FormField>{};
    const auto dataField = FormValue(fields, "data");
    const auto signatureField = FormValue(fields, "data2");
    if (!dataField || !signatureField) {
        Reply(res, 2, 10);
        return;
    }
    const std::string& data = *dataField;
    const std::string& data2 = *signatureField;

    {
        // The observer is copied under the lock and called outside it, so it may itself inject
        // faults or replace the observer without locking the mutex twice. It runs on worker
        // threads, possibly several at once, and also sees requests whose signature is about to
        // fail.
        std::function<void(const ObservedRequest&)> observer;
        {
            std::lock_guard lock(_faultMutex);
            observer = _observer;
        }
        if (observer) observer({route, data, data2});
    }

    // The signature covers the decoded text exactly as sent, so it is checked before parsing; JSON
    // written out again could differ in spacing or key order.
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
        // On a route that is not session-bound userId stays empty, so its handler must not rely on
        // it.
        if (entry.sessionBound) {
            std::string token;
            // An absent or non-string session leaves the token empty, and Validate decides what
            // that means.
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
                // Leaving the parameter out is allowed, since the handler has the session's user
                // anyway. If present it must be a string equal to that id: for user "7", the
                // number 7 is refused just like "8".
                if (u != parsed.end() && (!u->is_string() || u->get<std::string>() != userId)) {
                    Reply(res, 2, 11);
                    return;
                }
            }
        }
        // The context holds references to locals of this call, so a handler must not keep it, or
        // anything it refers to here, beyond its return.
        RouteContext context{parsed, userId, *_db, *this};
        // One transaction per request: a handler that fails leaves nothing half-written.
        RouteReply reply = _db->Transaction([&] { return entry.handler(context); });
        // Sent only after the transaction call has returned, so an exception thrown in it turns
        // into the 0/3 reply instead of following a reported success.
        Reply(res, reply.result, reply.errorCode, reply.fields);
    } catch (const std::exception& e) {
        // The route is logged, never the data.
        Log::Error("#LocalServer# route " + route + " failed: " + e.what());
        Reply(res, 0, 3);
    }
}

void LocalServer::HandleStorage(const httplib::Request& req, httplib::Response& res)
{
    // Faults meant for any route are left alone here, so a download does not use up one that a
    // test aimed at the posts.
    if (auto fault = TakeFault(kStorageFaultRoute, false)) {
        if (ApplyFault(*fault, res)) return;
    }
    std::string path = req.path.substr(std::string("/storage/").size());
    std::optional<std::string> bytes;
    // A refused path simply leaves `bytes` empty and ends in the same 404 as an unknown one.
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
            // Stops at the first resolver that returns bytes. An empty string is still an answer
            // and gives a 200 with no content; only nullopt passes the request on.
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

// Inserts the item or replaces the bytes already stored under the path. It needs the open
// database, so it belongs in a start hook or after Start. A refused path is logged without its
// text.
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
        // Declared before the statement and so released after it: the statement is finished while
        // the lock is still held.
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
                         // The value is echoed with whatever JSON type it has; a missing key gives
                         // an empty string.
                         auto voice = ctx.data.find("voice");
                         reply.fields["message"] = voice != ctx.data.end() ? *voice : nlohmann::json("");
                         return reply;
                     }});
}

// Call this before Start. Where two modules add the same route name the later call wins, apart
// from the placeholder rule in AddRoute, so the order of these calls can matter.
void RegisterAllRoutes(LocalServer& server)
{
    RegisterCoreRoutes(server);
    RegisterSaveRoutes(server);
    RegisterTokenRoutes(server);
    // The framework routes, login among them, share one reading of the game data.
    auto gameData = std::make_shared<ServerGameData>(server.Options().contentRoot, server.Options().gachaRandom);
    RegisterLoginRoutes(server, gameData);
    RegisterGameRoutes(server);
    RegisterPremiumRoutes(server);
    RegisterBuildingRoutes(server, gameData);
    RegisterItemRoutes(server, gameData);
    RegisterChestRoutes(server, gameData);
    RegisterSalesRoutes(server);
    RegisterCombatLogRoutes(server);
    RegisterInboxRoutes(server);
    RegisterFriendRoutes(server, gameData);
    RegisterClanRoutes(server, gameData);
    RegisterQuestRoutes(server, gameData);
    RegisterMetaRoutes(server, gameData);
}

} // namespace localserver
