#include "platform/net/HttpClient.h"

#include "platform/engine/Log.h"

#include <httplib.h>

namespace platform::net {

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

HttpClient::HttpClient(HttpClientSettings settings) : _settings(settings) {}

HttpClient::~HttpClient() { Shutdown(); }

std::shared_ptr<HttpRequest> HttpClient::PostForm(const std::string& url, const std::vector<FormField>& fields)
{
    std::string body = EncodeForm(fields);
    return Enqueue([this, url, body = std::move(body)] { return DoRequest(url, &body); });
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url)
{
    return Enqueue([this, url] { return DoRequest(url, nullptr); });
}

std::shared_ptr<HttpRequest> HttpClient::Enqueue(std::function<HttpResponse()> work)
{
    auto request = std::make_shared<HttpRequest>();
    std::lock_guard lock(_mutex);
    if (_stopping) {
        _done.emplace_back(request, HttpResponse{true, "HTTP client is shut down", 0, {}});
        _doneCount.store(_done.size(), std::memory_order_release);
        return request;
    }
    if (_threads.empty()) StartWorkers();
    _jobs.push_back({request, std::move(work)});
    _wake.notify_one();
    return request;
}

void HttpClient::StartWorkers()
{
    int n = _settings.workers > 0 ? _settings.workers : 1;
    for (int i = 0; i < n; ++i) _threads.emplace_back([this] { WorkerLoop(); });
}

void HttpClient::WorkerLoop()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty()) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        HttpResponse response = job.work();
        std::lock_guard lock(_mutex);
        _done.emplace_back(std::move(job.request), std::move(response));
        _doneCount.store(_done.size(), std::memory_order_release);
    }
}

HttpResponse HttpClient::DoRequest(const std::string& url, const std::string* formBody)
{
    std::string base;
    std::string path;
    if (!SplitUrl(url, base, path)) return {true, "bad address: not an http(s) URL", 0, {}};
    try {
        httplib::Client client(base);
        if (!client.is_valid()) return {true, "bad address", 0, {}};
        auto seconds = static_cast<time_t>(_settings.timeoutSeconds);
        auto micros = static_cast<time_t>((_settings.timeoutSeconds - static_cast<float>(seconds)) * 1e6f);
        client.set_connection_timeout(seconds, micros);
        client.set_read_timeout(seconds, micros);
        client.set_write_timeout(seconds, micros);
        client.set_tcp_nodelay(true);
        client.set_keep_alive(true);
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
        client.enable_server_certificate_verification(true);
#endif
        httplib::Result result = formBody != nullptr
                                     ? client.Post(path, *formBody, "application/x-www-form-urlencoded")
                                     : client.Get(path);
        if (!result) return {true, httplib::to_string(result.error()), 0, {}};
        return {false, {}, result->status, result->body};
    } catch (const std::exception& e) {
        return {true, e.what(), 0, {}};
    }
}

void HttpClient::DrainCompletions()
{
    if (_doneCount.load(std::memory_order_acquire) == 0) return;
    std::vector<std::pair<std::shared_ptr<HttpRequest>, HttpResponse>> done;
    {
        std::lock_guard lock(_mutex);
        done.swap(_done);
        _doneCount.store(0, std::memory_order_release);
    }
    for (auto& [request, response] : done) request->Complete(std::move(response));
}

void HttpClient::Shutdown()
{
    std::deque<Job> dropped;
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(_mutex);
        if (_stopping && _threads.empty()) return;
        _stopping = true;
        dropped.swap(_jobs);
        threads.swap(_threads);
    }
    _wake.notify_all();
    // Bounded by the request time-out: a worker finishes at most its current request.
    for (auto& t : threads) t.join();
    std::lock_guard lock(_mutex);
    for (auto& job : dropped) _done.emplace_back(job.request, HttpResponse{true, "HTTP client is shut down", 0, {}});
    _doneCount.store(_done.size(), std::memory_order_release);
}

} // namespace platform::net
