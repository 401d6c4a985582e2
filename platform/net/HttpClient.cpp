#include "platform/net/HttpClient.h"

#include "platform/engine/Log.h"

#include <httplib.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <vector>

namespace platform::net {

namespace {

void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#else
    std::this_thread::yield();
#endif
}

} // namespace

bool SplitUrl(const std::string& url, std::string& schemeHostPort, std::string& path)
{
    std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return false;
    std::string scheme = url.substr(0, schemeEnd);
    if (scheme != "http" && scheme != "https") return false;
    std::size_t hostStart = schemeEnd + 3;
    std::size_t pathStart = url.find('/', hostStart);
    if (pathStart == std::string::npos) {
        schemeHostPort = url;
        path = "/";
    } else {
        schemeHostPort = url.substr(0, pathStart);
        path = url.substr(pathStart);
    }
    return schemeHostPort.size() > hostStart;
}

std::unique_ptr<httplib::Client> OpenConnection(const std::string& schemeHostPort, float timeoutSeconds)
{
    auto client = std::make_unique<httplib::Client>(schemeHostPort);
    if (!client->is_valid()) return nullptr;
    auto seconds = static_cast<time_t>(timeoutSeconds);
    auto micros = static_cast<time_t>((timeoutSeconds - static_cast<float>(seconds)) * 1e6f);
    client->set_connection_timeout(seconds, micros);
    client->set_read_timeout(seconds, micros);
    client->set_write_timeout(seconds, micros);
    client->set_tcp_nodelay(true);
    client->set_keep_alive(true);
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
    client->enable_server_certificate_verification(true);
#endif
    return client;
}

// The open keep-alive connections no request is using. A request takes the one used last to its
// server, so a burst of requests stays on one warm connection whichever worker runs it: a server
// checks a connection that has been idle for a while less often, and the first request after such a
// pause waits for that check. A connection in use belongs to one request only.
class HttpClient::ConnectionPool {
public:
    struct Connection {
        std::string base;
        float timeoutSeconds = 0.0f;
        std::unique_ptr<httplib::Client> client;
    };

    Connection Take(const std::string& base, float timeoutSeconds)
    {
        {
            std::lock_guard lock(_mutex);
            for (auto it = _idle.rbegin(); it != _idle.rend(); ++it)
                if (it->base == base && it->timeoutSeconds == timeoutSeconds) {
                    Connection connection = std::move(*it);
                    _idle.erase(std::next(it).base());
                    return connection;
                }
        }
        return {base, timeoutSeconds, OpenConnection(base, timeoutSeconds)};
    }
    void Give(Connection connection)
    {
        std::lock_guard lock(_mutex);
        // A game talks to very few servers; past this many idle connections the oldest is closed.
        if (_idle.size() >= kMaxIdle) _idle.erase(_idle.begin());
        _idle.push_back(std::move(connection));
    }
    void Clear()
    {
        std::vector<Connection> idle;
        {
            std::lock_guard lock(_mutex);
            idle.swap(_idle);
        }
    }

private:
    static constexpr std::size_t kMaxIdle = 8;
    std::mutex _mutex;
    std::vector<Connection> _idle;
};

HttpResponse HttpClient::Send(const Job& job)
{
    std::string base;
    std::string path;
    if (!SplitUrl(job.url, base, path)) return {true, "bad address: not an http(s) URL", 0, {}};
    try {
        ConnectionPool::Connection connection = _pool->Take(base, _timeoutSeconds.load(std::memory_order_relaxed));
        if (!connection.client) return {true, "bad address", 0, {}};
        httplib::Result result = job.post ? connection.client->Post(path, job.body, "application/x-www-form-urlencoded")
                                          : connection.client->Get(path);
        // After a failure the connection's state is unknown: it is closed, and the next request opens a fresh one.
        if (!result) return {true, httplib::to_string(result.error()), 0, {}};
        HttpResponse reply{false, {}, result->status, std::move(result->body)};
        _pool->Give(std::move(connection));
        return reply;
    } catch (const std::exception& e) {
        return {true, e.what(), 0, {}};
    }
}

HttpClient::HttpClient(HttpClientSettings settings)
    : _settings(settings), _timeoutSeconds(settings.timeoutSeconds), _pool(std::make_unique<ConnectionPool>())
{
}

HttpClient::~HttpClient() { Shutdown(); }

std::shared_ptr<HttpRequest> HttpClient::PostForm(const std::string& url, const std::vector<FormField>& fields)
{
    return Enqueue(url, &fields);
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url) { return Enqueue(url, nullptr); }

std::shared_ptr<HttpRequest> HttpClient::NewRequest()
{
    // Called under the lock. Only this list holding a request means its owners have let it go and no
    // job or reply refers to it; the count drops on the thread that let go, hence the fence.
    for (std::size_t i = 0; i < _issued.size();) {
        const std::shared_ptr<HttpRequest>& kept = _issued[i];
        if (kept.use_count() != 1) {
            ++i;
            continue;
        }
        std::atomic_thread_fence(std::memory_order_acquire);
        if (kept->isDone() && !kept->isCancelled()) {
            kept->Reset();
            return kept;
        }
        // A cancelled request is never handed out again: it is let go.
        _issued.erase(_issued.begin() + static_cast<std::ptrdiff_t>(i));
    }
    auto request = std::make_shared<HttpRequest>();
    // A game has few requests out at once; past this many the extra ones are not kept.
    constexpr std::size_t kMaxIssued = 16;
    if (_issued.size() < kMaxIssued) _issued.push_back(request);
    return request;
}

std::shared_ptr<HttpRequest> HttpClient::Enqueue(const std::string& url, const std::vector<FormField>* fields)
{
    std::shared_ptr<HttpRequest> request;
    Job job;
    {
        std::lock_guard lock(_mutex);
        request = NewRequest();
        if (_stopping.load(std::memory_order_relaxed)) {
            _done.emplace_back(request, HttpResponse{true, "HTTP client is shut down", 0, {}});
            _doneCount.store(_done.size(), std::memory_order_release);
            return request;
        }
        if (!_spareJobs.empty()) {
            job = std::move(_spareJobs.back());
            _spareJobs.pop_back();
        }
    }
    // Filled outside the lock: a form can carry a whole save.
    job.request = request;
    job.url.assign(url);
    job.post = fields != nullptr;
    if (fields)
        EncodeFormInto(*fields, job.body);
    else
        job.body.clear();
    std::lock_guard lock(_mutex);
    if (_stopping.load(std::memory_order_relaxed)) {
        _done.emplace_back(std::move(job.request), HttpResponse{true, "HTTP client is shut down", 0, {}});
        _doneCount.store(_done.size(), std::memory_order_release);
        return request;
    }
    if (_threads.empty()) StartWorkers();
    _jobs.push_back(std::move(job));
    _jobCount.store(_jobs.size() - _jobsHead, std::memory_order_release);
    // A spinning worker sees the job by itself; it re-checks under this lock before it parks.
    if (!_spinnerActive) _wake.notify_one();
    return request;
}

void HttpClient::StartWorkers()
{
    int n = _settings.workers > 0 ? _settings.workers : 1;
    for (int i = 0; i < n; ++i) _threads.emplace_back([this] { WorkerLoop(); });
}

bool HttpClient::SpinForJob() const
{
    if (_settings.spinMicroseconds <= 0) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(_settings.spinMicroseconds);
    for (unsigned i = 1;; ++i) {
        if (_jobCount.load(std::memory_order_acquire) > 0 || _stopping.load(std::memory_order_acquire)) return true;
        CpuRelax();
        if ((i & 63u) == 0 && std::chrono::steady_clock::now() >= until) return false;
    }
}

bool HttpClient::TakeJob(Job& job)
{
    std::unique_lock lock(_mutex);
    bool spun = false;
    for (;;) {
        if (_jobsHead < _jobs.size()) {
            job = std::move(_jobs[_jobsHead++]);
            // The taken slots are dropped once the queue empties, or once they are most of it, so the
            // vector's room is reused and a queue that never empties does not grow for good.
            if (_jobsHead == _jobs.size()) {
                _jobs.clear();
                _jobsHead = 0;
            } else if (_jobsHead * 2 > _jobs.size()) {
                _jobs.erase(_jobs.begin(), _jobs.begin() + static_cast<std::ptrdiff_t>(_jobsHead));
                _jobsHead = 0;
            }
            _jobCount.store(_jobs.size() - _jobsHead, std::memory_order_release);
            if (_jobsHead < _jobs.size() && !_spinnerActive) _wake.notify_one();
            return true;
        }
        if (_stopping.load(std::memory_order_relaxed)) return false;
        // One idle worker at a time watches for the next job before parking; the others park at once.
        if (!spun && !_spinnerActive) {
            spun = true;
            _spinnerActive = true;
            lock.unlock();
            SpinForJob();
            lock.lock();
            _spinnerActive = false;
            continue;
        }
        spun = false;
        _wake.wait(lock);
    }
}

void HttpClient::WorkerLoop()
{
    Job job;
    while (TakeJob(job)) {
        HttpResponse response = Send(job);
        std::lock_guard lock(_mutex);
        _done.emplace_back(std::move(job.request), std::move(response));
        _doneCount.store(_done.size(), std::memory_order_release);
        // Its texts' room serves a later request; a burst's extra jobs are let go.
        constexpr std::size_t kMaxSpareJobs = 4;
        if (_spareJobs.size() < kMaxSpareJobs) _spareJobs.push_back(std::move(job));
        job = Job{};
    }
}

void HttpClient::DrainCompletions()
{
    if (_doneCount.load(std::memory_order_acquire) == 0) return;
    std::vector<std::pair<std::shared_ptr<HttpRequest>, HttpResponse>> done;
    {
        std::lock_guard lock(_mutex);
        done.swap(_done);
        _done.swap(_doneSpare);
        _doneCount.store(0, std::memory_order_release);
    }
    // A completion may drain again (a call answered at once during the quit): this list is local.
    for (auto& [request, response] : done) request->Complete(std::move(response));
    done.clear();
    std::lock_guard lock(_mutex);
    if (_doneSpare.capacity() < done.capacity()) _doneSpare.swap(done);
}

void HttpClient::Shutdown()
{
    std::vector<Job> dropped;
    std::size_t droppedFrom = 0;
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(_mutex);
        if (_stopping.load(std::memory_order_relaxed) && _threads.empty()) return;
        _stopping.store(true, std::memory_order_release);
        dropped.swap(_jobs);
        droppedFrom = _jobsHead;
        _jobsHead = 0;
        _jobCount.store(0, std::memory_order_release);
        threads.swap(_threads);
    }
    _wake.notify_all();
    // Bounded by the request time-out: a worker finishes at most its current request.
    for (auto& t : threads) t.join();
    _pool->Clear();
    std::lock_guard lock(_mutex);
    for (std::size_t i = droppedFrom; i < dropped.size(); ++i)
        _done.emplace_back(std::move(dropped[i].request), HttpResponse{true, "HTTP client is shut down", 0, {}});
    _doneCount.store(_done.size(), std::memory_order_release);
}

} // namespace platform::net
