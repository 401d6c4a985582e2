// A burst of N echo calls through the call engine to the local server on loopback, against N raw
// posts of the same prebuilt bodies. The engine goes through the game's own HTTP client; the raw
// posts use the connection its workers open (keep-alive, TCP_NODELAY). Frames are stepped back to
// back; BM_EmptyFrame gives the cost of one frame without work, for subtracting the engine's frame
// gaps. BM_EngineVsRaw runs one burst of each per iteration, so both sides see the same machine load
// and the ratio stays meaningful on a busy machine.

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
#include "platform/net/HttpClient.h"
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

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <unistd.h>

namespace {

// The local server, the engine's settings and the prebuilt raw body all take this one key. If one
// of them differed, the signatures would no longer match between the two ends.
const std::string kSecret = "bench-secret";

// Fills the analytics binding without sending anything, so no analytics work enters the timings.
// SendEvent answers true, so callers see each event as accepted.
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

// Owns the local server and the temporary folder that holds its database and the application's
// data.
struct Loopback {
    Loopback()
    {
        platform::engine::Log::SetConsoleEnabled(false);
        dir = (std::filesystem::temp_directory_path() / ("fire-bench-calls-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir);
        // Port 0 lets the system pick a free port, so runs do not collide. The real one is read
        // back through BaseUrl() and Port().
        server = std::make_unique<localserver::LocalServer>(
            localserver::LocalServerOptions{0, dir + "/fire.sqlite", "", kSecret, 5.0f, true});
        localserver::RegisterAllRoutes(*server);
        std::string error;
        if (!server->Start(error)) std::abort();
    }
    ~Loopback()
    {
        // The server goes first, since its database file lies in the folder removed next.
        server.reset();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
    std::unique_ptr<localserver::LocalServer> server;
};

// Started on the first call and shared by all the benchmarks of the process, so no burst pays for
// the server's start. It is torn down at process exit.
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
        // Asking for the folder here also starts the shared server before the application is made.
        o.dataFolder = Server().dir + "/prefs";
        app = std::make_unique<platform::engine::Application>(o);
        platform::net::HttpClientSettings httpSettings;
        // The same 30 seconds as the raw connection gets, so both sides give up at the same point.
        httpSettings.timeoutSeconds = 30.0f;
        http = std::make_shared<platform::net::HttpClient>(httpSettings);
        auto settings = std::make_shared<server::CoreServerSettings>();
        settings->setDevelopmentBuild(true);
        settings->SetBaseAddress(server::eSelectedServer::local, Server().server->BaseUrl());
        settings->SetSigningSecret(kSecret);
        auto bus = std::make_shared<kernel::MessageBusController>(std::make_shared<kernel::MessageBus>());

        // Needs the application created above. The game object carries the engine, so the
        // container is only handed a pointer to it.
        engine = platform::engine::GameObject::Create("Server")->AddComponent<server::WebCallJsonEngine>();
        container = platform::di::Container::Create(nullptr, "bench");
        auto& c = *container;
        c.Bind<server::CoreServerSettings>().FromInstance(settings);
        c.Bind<kernel::KernelSettings>().FromInstance(std::make_shared<kernel::KernelSettings>());
        c.Bind<kernel::GameSettings>().FromInstance(std::make_shared<kernel::GameSettings>());
        // The casts give FromInstance a pointer of the interface type that is bound, not of the
        // concrete class.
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
        // The engine was made by AddComponent and not by the container, so its dependencies have
        // to be injected by hand, and only once the container is built.
        c.Inject(*engine);
        // Runs a first frame here, so that the engine's first-frame work does not fall into a
        // measured burst.
        app->Step(0.0f);
        factory = c.Resolve<server::CallFactory>();
    }
    ~EngineWorld()
    {
        // The container is disposed while the engine still exists, then the application takes the
        // engine down, and the HTTP client is shut down last because the engine posts through it.
        container->Dispose();
        app.reset();
        http->Shutdown();
    }
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::net::HttpClient> http;
    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<server::CallFactory> factory;
    // Not owned: valid only as long as app lives.
    server::WebCallJsonEngine* engine = nullptr;
};

// Built once and reused, so the raw posts pay for neither signing nor form encoding. The signature
// covers the exact text of data before it is encoded; changing the text afterwards would break the
// match.
const std::string& EchoBody()
{
    static const std::string body = [] {
        const std::string data = R"({"voice":"abc","version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":0})";
        return platform::net::EncodeForm({{"data", data}, {"data2", server::SignRequestData(data, kSecret)}});
    }();
    return body;
}

// The time from one call's ending to the next (the first from the burst's start), in microseconds.
using Gaps = std::vector<double>;

// Moves the mark to now, so successive gaps join without loss: endings at 120 and 200 us after the
// start give 120 and 80.
double MicrosSince(std::chrono::steady_clock::time_point& last)
{
    const auto now = std::chrono::steady_clock::now();
    const double us = std::chrono::duration<double, std::micro>(now - last).count();
    last = now;
    return us;
}

// Reorders the caller's list, as nth_element only puts the middle element in place. With an even
// count it takes the upper middle: 4, 1, 3, 2 gives 3. An empty list gives 0.
double Median(Gaps& gaps)
{
    if (gaps.empty()) return 0.0;
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
    return gaps[gaps.size() / 2];
}

// N echo calls queued at once, frames stepped until every one has ended. Answers the frames stepped.
long long EngineBurst(EngineWorld& world, int n, int& failures, Gaps* gaps = nullptr)
{
    int ended = 0;
    auto last = std::chrono::steady_clock::now();
    // A failed call counts as ended too; otherwise the frame loop below would wait for it forever.
    auto end = [&](bool ok) {
        ++ended;
        if (!ok) ++failures;
        if (gaps) gaps->push_back(MicrosSince(last));
    };
    for (int i = 0; i < n; ++i) {
        auto echo = world.factory->Create<server::CallEcho>();
        echo->SetVoice("abc");
        // The callbacks refer to locals of this function, which is why it must not return before
        // all n calls have ended.
        echo->Call([&](server::CallBase&) { end(true); }, [&](server::CallBase&) { end(false); });
    }
    long long frames = 0;
    while (ended < n) {
        // Replies are handed over during frames, so the frames have to keep running. There is no
        // sleep between them, and the zero step lets no game time pass.
        world.app->Step(0.0f);
        ++frames;
    }
    return frames;
}

// Sends one post at a time and waits for its reply before the next, over a single connection. A
// post without any response counts as a failure, just like a status other than 200.
void RawBurst(httplib::Client& client, int n, int& failures, Gaps* gaps = nullptr)
{
    auto last = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
        auto result = client.Post("/index.php/echo", EchoBody(), "application/x-www-form-urlencoded");
        if (!result || result->status != 200) ++failures;
        if (gaps) gaps->push_back(MicrosSince(last));
    }
}

std::unique_ptr<httplib::Client> RawConnection()
{
    return platform::net::OpenConnection("http://127.0.0.1:" + std::to_string(Server().server->Port()), 30.0f);
}

// Total seconds to microseconds per call: 0.02 s over 100 calls gives 200.
benchmark::Counter PerCall(double seconds, double calls)
{
    return benchmark::Counter(seconds * 1e6 / calls);
}

void BM_EngineEchoBurst(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    EngineWorld world;
    int failures = 0;
    long long frames = 0;
    for (auto _ : state) frames += EngineBurst(world, n, failures);
    // Failed calls may end sooner than real ones, so a run with even one failure is reported as an
    // error and not as a time.
    if (failures) state.SkipWithError("some calls failed");
    const double calls = static_cast<double>(state.iterations() * n);
    state.counters["frames_per_call"] = static_cast<double>(frames) / calls;
    state.SetItemsProcessed(state.iterations() * n);
    // The rate is calls per second, and the inversion turns it into seconds per call: 100 calls in
    // 0.02 s give 0.0002, which the console shows as 200u.
    state.counters["us_per_call"] =
        benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
// Real time is what counts here, because waiting for the server uses little or no CPU time on this
// thread.
BENCHMARK(BM_EngineEchoBurst)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RawPostBurst(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto client = RawConnection();
    int failures = 0;
    for (auto _ : state) RawBurst(*client, n, failures);
    if (failures) state.SkipWithError("some posts failed");
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["us_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * n), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}
BENCHMARK(BM_RawPostBurst)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

// One engine burst and one raw burst per iteration, timed apart: the time reported is the pair's.
// Besides the mean time per call, the median of single calls: on a shared machine a busy-looping
// main thread is now and then preempted for a whole time slice, which the mean carries and the
// median does not.
void BM_EngineVsRaw(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    EngineWorld world;
    auto client = RawConnection();
    int failures = 0;
    double engineSeconds = 0.0;
    double rawSeconds = 0.0;
    // Both lists grow over all iterations, so the medians are taken over iterations times n single
    // calls and not per burst.
    Gaps engineGaps;
    Gaps rawGaps;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        EngineBurst(world, n, failures, &engineGaps);
        // Ends the engine's span and starts the raw one, so nothing falls between the two.
        const auto t1 = Clock::now();
        RawBurst(*client, n, failures, &rawGaps);
        const auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    if (failures) state.SkipWithError("some calls failed");
    const double calls = static_cast<double>(state.iterations() * n);
    state.counters["engine_us_per_call"] = PerCall(engineSeconds, calls);
    state.counters["raw_us_per_call"] = PerCall(rawSeconds, calls);
    state.counters["ratio"] = rawSeconds > 0.0 ? engineSeconds / rawSeconds : 0.0;
    const double engineMedian = Median(engineGaps);
    const double rawMedian = Median(rawGaps);
    state.counters["engine_median_us"] = engineMedian;
    state.counters["raw_median_us"] = rawMedian;
    // For example, medians of 150 and 100 us give 1.5; a raw median of zero gives 0.
    state.counters["median_ratio"] = rawMedian > 0.0 ? engineMedian / rawMedian : 0.0;
}
BENCHMARK(BM_EngineVsRaw)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_EmptyFrame(benchmark::State& state)
{
    EngineWorld world;
    // No calls are queued. Multiplied by frames_per_call of the echo burst, this time gives the
    // share of a call spent on bare frames: 1.5 frames at 2 us make 3 us.
    for (auto _ : state) world.app->Step(0.0f);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
