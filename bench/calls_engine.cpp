// A burst of N echo calls through the call engine to the local server on loopback, against N raw
// keep-alive posts of the same prebuilt bodies. Frames are stepped back to back; BM_EmptyFrame gives
// the cost of one frame without work, for subtracting the engine's frame gaps.

#include "kernel/GameSettings.h"
#include "kernel/KernelSettings.h"
#include "kernel/json/JsonSystem.h"
#include "kernel/messaging/MessageBus.h"
#include "kernel/messaging/MessageBusController.h"
#include "localserver/LocalServer.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/net/HttpTypes.h"
#include "platform/net/IHttpClient.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/calls/CallEcho.h"
#include "server/calls/CallFactory.h"
#include "server/calls/CallSecuritySigner.h"
#include "server/calls/CoreServerSettings.h"
#include "server/calls/IHoursDifferenceSource.h"
#include "server/calls/RequestSignature.h"
#include "server/calls/WebCallDefaultScheduler.h"
#include "server/calls/WebCallJsonEngine.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace {

const std::string kSecret = "bench-secret";

// One worker with one persistent keep-alive, TCP_NODELAY connection: the same client for both sides.
class KeepAliveClient final : public platform::net::IHttpClient {
public:
    KeepAliveClient(std::string host, int port) : _client(std::move(host), port)
    {
        _client.set_keep_alive(true);
        _client.set_tcp_nodelay(true);
        _client.set_read_timeout(30, 0);
        _worker = std::thread([this] { Run(); });
    }
    ~KeepAliveClient() override { Shutdown(); }

    std::shared_ptr<platform::net::HttpRequest> PostForm(const std::string& url,
                                                         const std::vector<platform::net::FormField>& fields) override
    {
        auto request = std::make_shared<platform::net::HttpRequest>();
        std::string path = url.substr(url.find('/', url.find("://") + 3));
        std::lock_guard lock(_mutex);
        _jobs.push_back({request, std::move(path), platform::net::EncodeForm(fields)});
        _wake.notify_one();
        return request;
    }
    std::shared_ptr<platform::net::HttpRequest> Get(const std::string&) override
    {
        auto request = std::make_shared<platform::net::HttpRequest>();
        request->Complete({true, "not supported", 0, {}});
        return request;
    }
    void DrainCompletions() override
    {
        // As the engine's own client: a frame with nothing to drain does not take the lock.
        if (_doneCount.load(std::memory_order_acquire) == 0) return;
        std::vector<std::pair<std::shared_ptr<platform::net::HttpRequest>, platform::net::HttpResponse>> done;
        {
            std::lock_guard lock(_mutex);
            done.swap(_done);
            _doneCount.store(0, std::memory_order_release);
        }
        for (auto& [request, response] : done) request->Complete(std::move(response));
    }
    void Shutdown() override
    {
        {
            std::lock_guard lock(_mutex);
            if (_stopping) return;
            _stopping = true;
        }
        _wake.notify_all();
        if (_worker.joinable()) _worker.join();
    }

    // A raw post on the same connection, from the calling thread.
    bool PostRaw(const std::string& path, const std::string& body)
    {
        auto result = _client.Post(path, body, "application/x-www-form-urlencoded");
        return result && result->status == 200;
    }

private:
    struct Job {
        std::shared_ptr<platform::net::HttpRequest> request;
        std::string path;
        std::string body;
    };
    void Run()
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
            auto t0 = std::chrono::steady_clock::now();
            auto result = _client.Post(job.path, job.body, "application/x-www-form-urlencoded");
            requestNs += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count();
            platform::net::HttpResponse response =
                result ? platform::net::HttpResponse{false, {}, result->status, result->body}
                       : platform::net::HttpResponse{true, httplib::to_string(result.error()), 0, {}};
            std::lock_guard lock(_mutex);
            _done.emplace_back(std::move(job.request), std::move(response));
            _doneCount.store(_done.size(), std::memory_order_release);
        }
    }

public:
    // Time spent inside the posts themselves, to tell transport time from engine time.
    std::atomic<long long> requestNs{0};

private:
    httplib::Client _client;
    std::thread _worker;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    std::vector<std::pair<std::shared_ptr<platform::net::HttpRequest>, platform::net::HttpResponse>> _done;
    std::atomic<std::size_t> _doneCount{0};
    bool _stopping = false;
};

class NoAnalytics final : public server::analytics::IAnalyticsProvider {
public:
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const server::analytics::IEvent&) override { return true; }
};

class ZeroHours final : public server::IHoursDifferenceSource {
public:
    std::int32_t GetHoursDifferenceWithServer() override { return 0; }
};

struct Loopback {
    Loopback()
    {
        platform::engine::Log::SetConsoleEnabled(false);
        dir = (std::filesystem::temp_directory_path() / ("fire-bench-calls-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir);
        server = std::make_unique<localserver::LocalServer>(
            localserver::LocalServerOptions{0, dir + "/fire.sqlite", "", kSecret, 5.0f, true});
        localserver::RegisterAllRoutes(*server);
        std::string error;
        if (!server->Start(error)) std::abort();
    }
    ~Loopback()
    {
        server.reset();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
    std::unique_ptr<localserver::LocalServer> server;
};

Loopback& Server()
{
    static Loopback loopback;
    return loopback;
}

struct EngineWorld {
    EngineWorld()
    {
        platform::engine::ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = true;
        o.seed = 1;
        o.developmentBuild = true;
        o.dataFolder = Server().dir + "/prefs";
        app = std::make_unique<platform::engine::Application>(o);
        http = std::make_shared<KeepAliveClient>("127.0.0.1", Server().server->Port());
        auto settings = std::make_shared<server::CoreServerSettings>();
        settings->setDevelopmentBuild(true);
        settings->SetBaseAddress(server::eSelectedServer::local, Server().server->BaseUrl());
        settings->SetSigningSecret(kSecret);
        auto bus = std::make_shared<kernel::MessageBusController>(std::make_shared<kernel::MessageBus>());

        engine = platform::engine::GameObject::Create("Server")->AddComponent<server::WebCallJsonEngine>();
        container = platform::di::Container::Create(nullptr, "bench");
        auto& c = *container;
        c.Bind<server::CoreServerSettings>().FromInstance(settings);
        c.Bind<kernel::KernelSettings>().FromInstance(std::make_shared<kernel::KernelSettings>());
        c.Bind<kernel::GameSettings>().FromInstance(std::make_shared<kernel::GameSettings>());
        c.Bind<server::IHoursDifferenceSource>().FromInstance(
            std::static_pointer_cast<server::IHoursDifferenceSource>(std::make_shared<ZeroHours>()));
        c.Bind<server::analytics::IAnalyticsProvider>().FromInstance(
            std::static_pointer_cast<server::analytics::IAnalyticsProvider>(std::make_shared<NoAnalytics>()));
        c.Bind<kernel::IMessageBusGlobalSubscriber>().FromInstance(std::static_pointer_cast<kernel::IMessageBusGlobalSubscriber>(bus));
        c.Bind<kernel::IJsonSystem>().FromInstance(
            std::static_pointer_cast<kernel::IJsonSystem>(std::make_shared<kernel::JsonSystem>(nullptr)));
        c.Bind<platform::net::IHttpClient>().FromInstance(std::static_pointer_cast<platform::net::IHttpClient>(http));
        c.BindInterfacesTo<server::WebCallDefaultScheduler>().AsSingle();
        c.BindInterfacesTo<server::CallSecuritySigner>().AsSingle();
        c.Bind<server::IWebCallEngine>().FromInstance(static_cast<server::IWebCallEngine*>(engine));
        c.Bind<server::CallFactory>().AsSingle();
        c.BindFactory<server::CallEcho::Factory>().NonLazy();
        if (!c.Build()) std::abort();
        c.Inject(*engine);
        app->Step(0.0f);
        factory = c.Resolve<server::CallFactory>();
    }
    ~EngineWorld()
    {
        container->Dispose();
        app.reset();
        http->Shutdown();
    }
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<KeepAliveClient> http;
    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<server::CallFactory> factory;
    server::WebCallJsonEngine* engine = nullptr;
};

void BM_EngineEchoBurst(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    EngineWorld world;
    int failures = 0;
    for (auto _ : state) {
        int ended = 0;
        for (int i = 0; i < n; ++i) {
            auto echo = world.factory->Create<server::CallEcho>();
            echo->SetVoice("abc");
            echo->Call([&](server::CallBase&) { ++ended; }, [&](server::CallBase&) { ++ended, ++failures; });
        }
        while (ended < n) world.app->Step(0.0f);
    }
    if (failures) state.SkipWithError("some calls failed");
    state.counters["post_us"] =
        static_cast<double>(world.http->requestNs.load()) / 1000.0 / static_cast<double>(state.iterations() * n);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["us_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * n), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}
BENCHMARK(BM_EngineEchoBurst)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RawPostBurst(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    KeepAliveClient client("127.0.0.1", Server().server->Port());
    const std::string data = R"({"voice":"abc","version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":0})";
    const std::string body = platform::net::EncodeForm({{"data", data}, {"data2", server::SignRequestData(data, kSecret)}});
    int failures = 0;
    for (auto _ : state)
        for (int i = 0; i < n; ++i)
            if (!client.PostRaw("/index.php/echo", body)) ++failures;
    if (failures) state.SkipWithError("some posts failed");
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["us_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * n), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}
BENCHMARK(BM_RawPostBurst)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_EmptyFrame(benchmark::State& state)
{
    EngineWorld world;
    for (auto _ : state) world.app->Step(0.0f);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
