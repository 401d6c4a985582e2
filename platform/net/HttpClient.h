#pragma once

#include "platform/net/IHttpClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform::net {

struct HttpClientSettings {
    float timeoutSeconds = 30.0f;   // connect, read and write; a time-out is a network failure
    int workers = 4;
};

// cpp-httplib on a small worker pool. Each request builds its own client object, so concurrent
// requests never share a connection. Workers start on first use.
class HttpClient final : public IHttpClient {
public:
    explicit HttpClient(HttpClientSettings settings = {});
    ~HttpClient() override;

    std::shared_ptr<HttpRequest> PostForm(const std::string& url, const std::vector<FormField>& fields) override;
    std::shared_ptr<HttpRequest> Get(const std::string& url) override;
    void DrainCompletions() override;
    void Shutdown() override;

    void SetTimeout(float seconds) { _settings.timeoutSeconds = seconds; }

private:
    struct Job {
        std::shared_ptr<HttpRequest> request;
        std::function<HttpResponse()> work;
    };
    std::shared_ptr<HttpRequest> Enqueue(std::function<HttpResponse()> work);
    void StartWorkers();
    void WorkerLoop();
    HttpResponse DoRequest(const std::string& url, const std::string* formBody);

    HttpClientSettings _settings;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    std::vector<std::pair<std::shared_ptr<HttpRequest>, HttpResponse>> _done;
    // The size of _done, written under the lock: a frame with nothing to drain skips the lock, so
    // the main thread polling every frame never holds up a worker handing back its reply.
    std::atomic<std::size_t> _doneCount{0};
    std::vector<std::thread> _threads;
    bool _stopping = false;
};

// Splits "http://host:port/a/b?c" into "http://host:port" and "/a/b?c". Answers false for anything
// that is not an http or https URL.
bool SplitUrl(const std::string& url, std::string& schemeHostPort, std::string& path);

} // namespace platform::net
