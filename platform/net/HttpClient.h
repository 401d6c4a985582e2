#pragma once

#include "platform/net/IHttpClient.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace httplib {
class Client;
}

namespace platform::net {

struct HttpClientSettings {
    float timeoutSeconds = 30.0f;   // connect, read and write; a time-out is a network failure
    int workers = 4;
    // How long an idle worker keeps watching for the next request before it parks. Calls sent one
    // after another (a queue being emptied) are then picked up without a thread wake-up.
    int spinMicroseconds = 100;
};

// cpp-httplib on a small worker pool. Finished requests leave their keep-alive connection open for
// the next request to the same server; concurrent requests never share a connection. Workers start
// on first use.
// A game posts the same few calls all session, so a request's object and its job's address and body
// texts are used again once done with: a request nobody else holds any more (completed, its callbacks
// run, never cancelled) is handed out anew, reset, and sending one then takes no heap.
class HttpClient final : public IHttpClient {
public:
    explicit HttpClient(HttpClientSettings settings = {});
    ~HttpClient() override;

    std::shared_ptr<HttpRequest> PostForm(const std::string& url, const std::vector<FormField>& fields) override;
    std::shared_ptr<HttpRequest> Get(const std::string& url) override;
    void DrainCompletions() override;
    void Shutdown() override;

    // Applies to requests started from now on.
    void SetTimeout(float seconds) { _timeoutSeconds.store(seconds, std::memory_order_relaxed); }

private:
    struct Job {
        std::shared_ptr<HttpRequest> request;
        std::string url;
        std::string body;
        bool post = false;
    };
    class ConnectionPool;

    // The fields are encoded into the job's body for a post; none for a get.
    std::shared_ptr<HttpRequest> Enqueue(const std::string& url, const std::vector<FormField>* fields);
    std::shared_ptr<HttpRequest> NewRequest();
    void StartWorkers();
    void WorkerLoop();
    bool TakeJob(Job& job);
    bool SpinForJob() const;
    HttpResponse Send(const Job& job);

    HttpClientSettings _settings;
    std::atomic<float> _timeoutSeconds;
    std::unique_ptr<ConnectionPool> _pool;
    std::mutex _mutex;
    std::condition_variable _wake;
    // Queued jobs from _jobsHead on (a vector, unlike a deque, keeps its room as jobs come and go).
    std::vector<Job> _jobs;
    std::size_t _jobsHead = 0;
    // Jobs sent and done with, their texts' room kept for the next requests.
    std::vector<Job> _spareJobs;
    // The size of _jobs, written under the lock, so a spinning worker can watch it without the lock.
    std::atomic<std::size_t> _jobCount{0};
    // Whether a worker is spinning for work: the thread queueing a request then skips the wake-up.
    bool _spinnerActive = false;
    std::vector<std::pair<std::shared_ptr<HttpRequest>, HttpResponse>> _done;
    // The size of _done, written under the lock: a frame with nothing to drain skips the lock, so
    // the main thread polling every frame never holds up a worker handing back its reply.
    std::atomic<std::size_t> _doneCount{0};
    // An empty list with room, swapped in for the one a drain takes, so a worker handing back its
    // reply does not grow a fresh list each time.
    std::vector<std::pair<std::shared_ptr<HttpRequest>, HttpResponse>> _doneSpare;
    // The requests handed out, kept to be handed out again once only this list holds them; under the lock.
    std::vector<std::shared_ptr<HttpRequest>> _issued;
    std::vector<std::thread> _threads;
    std::atomic<bool> _stopping{false};
};

// Splits "http://host:port/a/b?c" into "http://host:port" and "/a/b?c". Answers false for anything
// that is not an http or https URL.
bool SplitUrl(const std::string& url, std::string& schemeHostPort, std::string& path);

// The connection every worker uses: keep-alive, TCP_NODELAY, the time-out on connect, read and
// write, and peer verification on https. Answers none for an address cpp-httplib cannot use.
std::unique_ptr<httplib::Client> OpenConnection(const std::string& schemeHostPort, float timeoutSeconds);

} // namespace platform::net
