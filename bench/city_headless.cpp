// A mid-game city played headless through the report loop's steps (1/60 s, unpaced) for a game day:
// districts 1 and 2 bound, every square at level 10 or more, both stations' vehicles levelled, the
// decoration at its table counts, fires and disasters arising as they come. It reports game seconds per
// wall second (x_realtime) and heap allocations per frame on the frame's threads (see FrameAllocations),
// beside a new game of district 1 alone.
// The allocations are counted over every frame and apart over the steady frames, those without an
// event (see FrameEvents): fires arise as they come here, and their frames allocate by nature.
// The game uploads its save to the built-in server every few game minutes; a steady frame in which such
// a call is queued, in flight or answered (call_frames) still counts as steady, and what the steady
// frames without one allocate is shown beside (allocs/steady_frame_without_calls): the call's request body
// goes to the transport's thread and its reply is read into objects, which takes the heap by nature.
// Per upload (allocs/upload: the call frames' allocations less those of as many quiet frames; an upload
// follows the game event that saved, so its frames also hold what that event's crews and vehicles allocate
// as they set off) it is shown beside the transport's share measured on each post (handoff_allocs/upload),
// beside its floor (floor_allocs/upload: the JSON library's writing and reading and the transport's hand-off
// of the day's last upload, measured alone after the day), and beside the least of the path the game takes
// (path_floor_allocs/upload: the same upload written into a kept text and its reply read as the call reads
// it, with the same hand-off).
// The real boot against the built-in server: a shared machine makes the figures noisy, so run it with
// --benchmark_repetitions and read the medians.

#include "bench/support/CountingAllocator.h"
#include "bench/support/AllocationTrace.h"
#include "bench/support/FrameEvents.h"
#include "game/FireTypes.h"
#include "game/GameSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/squares/SquareController.h"
#include "kernel/KernelSettings.h"
#include "kernel/json/IJsonSystem.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/IHttpClient.h"
#include "scene/loading/DistrictDecorationSubController.h"
#include "scene/loading/DistrictSceneSubController.h"
#include "server/calls/BuiltinServer.h"
#include "server/calls/CallBase.h"
#include "server/calls/IWebCallEngine.h"
#include "server/calls/WebCallJsonEngine.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game's transport, counting its posts and keeping the last one for the floor below: the address and
// form are copied into room made before the day, and the request is held, so it allocates nothing itself;
// what the wrapped transport allocates handing each post over is counted.
class BenchCountingTransport final : public platform::net::IHttpClient {
public:
    explicit BenchCountingTransport(std::shared_ptr<platform::net::IHttpClient> wrapped) : inner(std::move(wrapped))
    {
        url.reserve(4096);
        for (auto& field : form) field.value.reserve(1 << 20);
    }
    std::shared_ptr<platform::net::HttpRequest> PostForm(const std::string& address,
                                                         const std::vector<platform::net::FormField>& fields) override
    {
        ++posts;
        kept = fields.size() == form.size() && address.size() <= url.capacity();
        for (size_t i = 0; kept && i < fields.size(); ++i)
            kept = fields[i].name.size() <= form[i].name.capacity() && fields[i].value.size() <= form[i].value.capacity();
        if (kept) {
            url.assign(address);
            for (size_t i = 0; i < fields.size(); ++i) {
                form[i].name.assign(fields[i].name);
                form[i].value.assign(fields[i].value);
            }
        }
        const long long before = bench::FrameAllocations();
        last = inner->PostForm(address, fields);
        handOffAllocations += bench::FrameAllocations() - before;
        return last;
    }
    std::shared_ptr<platform::net::HttpRequest> Get(const std::string& address) override { return inner->Get(address); }
    void DrainCompletions() override { inner->DrainCompletions(); }
    void Shutdown() override { inner->Shutdown(); }

    std::shared_ptr<platform::net::IHttpClient> inner;
    long long posts = 0;
    // What the wrapped transport's PostForm allocated on the frame's thread over the day.
    long long handOffAllocations = 0;
    bool kept = false;
    std::string url;
    std::vector<platform::net::FormField> form{{"data", {}}, {"data2", {}}};
    std::shared_ptr<platform::net::HttpRequest> last;
};

// What one upload allocates on the frame's thread in the JSON library and the transport's hand-off alone,
// on the day's last upload: its data text written by the library (the text's growth), its reply read into
// the library's tree, and the same form handed to the transport (which, warm, hands out a done request
// again and writes the address and body into a done job's texts). No code of the game can make an upload
// cheaper than this.
void BenchAwait(platform::net::IHttpClient& transport, const platform::net::HttpRequest& request)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!request.isDone() && std::chrono::steady_clock::now() < until) {
        transport.DrainCompletions();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

double UploadFloorAllocations(BenchCountingTransport& transport)
{
    if (!transport.kept || !transport.last) return -1.0;
    BenchAwait(*transport.inner, *transport.last);
    if (!transport.last->isDone()) return -1.0;
    const nlohmann::json request = nlohmann::json::parse(transport.form[0].value, nullptr, false);
    long long before = bench::FrameAllocations();
    const std::string written = request.dump();
    long long made = bench::FrameAllocations() - before;
    before = bench::FrameAllocations();
    const nlohmann::json reply = nlohmann::json::parse(transport.last->response().body, nullptr, false);
    made += bench::FrameAllocations() - before;
    before = bench::FrameAllocations();
    const std::shared_ptr<platform::net::HttpRequest> again = transport.inner->PostForm(transport.url, transport.form);
    made += bench::FrameAllocations() - before;
    BenchAwait(*transport.inner, *again);
    benchmark::DoNotOptimize(written.size() + reply.size());
    return static_cast<double>(made);
}
// The same least for the path the game takes now, on the same upload: its data text written by the
// JSON service into a kept text (as the engine's kept form is), its reply read by the call (the codes
// alone are read without a document), and the same hand-off to the transport.
double UploadPathFloorAllocations(BenchCountingTransport& transport, kernel::IJsonSystem& json)
{
    if (!transport.kept || !transport.last || !transport.last->isDone()) return -1.0;
    server::CallParameters parameters;
    std::string written;
    try {
        json.PopulateObject(transport.form[0].value, parameters);
        json.SerializeObjectInto(parameters, written);
    } catch (const std::exception&) {
        return -1.0;
    }
    long long before = bench::FrameAllocations();
    json.SerializeObjectInto(parameters, written);
    long long made = bench::FrameAllocations() - before;
    server::CallBase call;
    before = bench::FrameAllocations();
    try {
        call.PopulateReply(json, transport.last->response().body);
    } catch (const std::exception&) {
        return -1.0;
    }
    made += bench::FrameAllocations() - before;
    before = bench::FrameAllocations();
    const std::shared_ptr<platform::net::HttpRequest> again = transport.inner->PostForm(transport.url, transport.form);
    made += bench::FrameAllocations() - before;
    BenchAwait(*transport.inner, *again);
    benchmark::DoNotOptimize(written.size() + static_cast<std::size_t>(call.result));
    return static_cast<double>(made);
}

// A game hour lasts 15 real seconds in the game scene's settings: a game day is 360 seconds of frames.
constexpr int kDayFrames = 24 * 15 * 60;

std::shared_ptr<platform::di::Container> GameContainer(platform::engine::Application& app)
{
    platform::engine::Scene scene = app.Scenes().GetSceneByName("Ravi - Vezo");
    if (!scene.IsValid()) return nullptr;
    auto c = platform::di::Contexts::Current().SceneContainer(scene);
    return c && c->IsBuilt() ? c : nullptr;
}

bool Playing(platform::engine::Application& app)
{
    auto c = GameContainer(app);
    auto system = c ? c->TryResolve<game::GameSystem>() : nullptr;
    return system && system->IsPlaying();
}

// District 2 bought, every square of both districts levelled to 10, every vehicle of their stations
// levelled, and the decoration topped up to the counts of the built city.
bool MakeMidGame(platform::engine::Application& app, platform::di::Container& c)
{
    auto districts = c.TryResolve<game::districts::IDistrictsSystem>();
    auto currencies = c.TryResolve<game::currencies::ICurrenciesService>();
    auto generators = c.TryResolve<game::generators::IGeneratorsSystem>();
    if (!districts || !currencies || !generators) return false;
    currencies->Money()->AddAmount(1e30, "BENCH", "BENCH", "");
    auto d2 = districts->FindByNumber(2);
    if (!d2) return false;
    d2->UnlockFree();
    auto load = d2->Scene()->LoadScene();
    for (int i = 0; i < 60 * 30 && !load.IsDone(); ++i) app.Step(kFrame);
    if (!load.IsDone() || !d2->View()) return false;
    for (int n = 1; n <= 2; ++n) {
        auto district = districts->FindByNumber(n);
        for (const auto& square : district->Squares()->Squares()) {
            const int32_t level = square->Progress()->Level();
            if (level < 10) square->Progress()->LevelUpMultiple(10 - level);
        }
    }
    generators->ForEach([](game::generators::IGeneratorController& g) {
        auto model = g.GeneratorBaseModel();
        if (!model) return;
        const std::string& id = model->id;
        const bool vehicle = id.find("_TRUCK_") != std::string::npos || id.find("_HELICOPTER_") != std::string::npos;
        if (vehicle && (id.rfind("D01_", 0) == 0 || id.rfind("D02_", 0) == 0) && g.Level() < 5) g.LevelUpMultiple(5 - g.Level());
    });
    // Let the buildings finish turning to their new states before the decoration counts them.
    app.RunFrames(60 * 10, kFrame);
    for (int n = 1; n <= 2; ++n) districts->FindByNumber(n)->Decoration()->Refresh();
    return true;
}

void PlayADay(benchmark::State& state, bool midGame)
{
    const auto folder = std::filesystem::temp_directory_path() / ("bench_city_headless_" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        // Each repetition plays the same new city: a save left by the last one would start it a day on.
        std::filesystem::remove_all(folder);
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.dataFolder = folder.string();
        options.consoleLog = false;
        options.seed = 11;
        auto app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        auto server = server::StartBuiltinServerIfConfigured(FIRE_CONTENT_DIR, app->Facts().persistentDataPath,
                                                             app->Facts().developmentBuild);
        platform::di::Contexts::Current().EnsureProjectContext();
        app->Scenes().LoadScene("Boot");
        for (int i = 0; i < 60 * 60 && !Playing(*app); ++i) {
            app->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        bool ready = Playing(*app);
        if (ready) {
            if (auto settings = GameContainer(*app)->TryResolve<kernel::KernelSettings>())
                settings->maxInactivityDuration = std::numeric_limits<float>::infinity();
            if (midGame) ready = MakeMidGame(*app, *GameContainer(*app));
        }
        if (!ready) {
            state.SkipWithError("the mid-game city could not be set up");
            state.ResumeTiming();
            break;
        }
        const std::shared_ptr<game::IDangersService> dangers = GameContainer(*app)->TryResolve<game::IDangersService>();
        bench::FrameEvents events;
        events.dangers = dangers.get();
        events.world = &app->GetWorld();
        // The container keeps its people system for the game's life.
        events.people = dynamic_cast<const scene::PeopleSystem*>(GameContainer(*app)->TryResolve<scene::IPeopleSystem>().get());
        if (auto* player = platform::engine::GameObject::Find("MusicPlayer"))
            events.music = player->GetComponent<platform::engine::AudioSource>();
        const auto engine = GameContainer(*app)->TryResolve<server::IWebCallEngine>();
        auto* calls = dynamic_cast<server::WebCallJsonEngine*>(engine.get());
        std::shared_ptr<BenchCountingTransport> transport;
        if (calls && calls->_http) {
            transport = std::make_shared<BenchCountingTransport>(calls->_http);
            calls->_http = transport;
        }
        events.Take();
        long long steady = 0, eventFrames = 0, callFrames = 0, callAllocations = 0;
        const long long allocations = bench::FrameAllocations();
        // With BENCH_TRACE_EVENT_FRAMES set (and not 0), the trace records the event frames instead.
        const char* traceEvents = std::getenv("BENCH_TRACE_EVENT_FRAMES");
        const bool traceEventFrames = traceEvents && *traceEvents && *traceEvents != '0';
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();
        for (int i = 0; i < kDayFrames; ++i) {
            const bench::FrameEvents before = events;
            const long long frameStart = bench::FrameAllocations();
            const bool callBefore = calls && calls->HasPendingCalls();
            bench::TraceBegin();
            app->Step(kFrame);
            const long long made = bench::FrameAllocations() - frameStart;
            const bool call = callBefore || (calls && calls->HasPendingCalls());
            events.Take();
            bench::TraceEnd(traceEventFrames ? events != before : !(events != before));
            if (events != before) {
                ++eventFrames;
            } else {
                steady += made;
                if (call) {
                    ++callFrames;
                    callAllocations += made;
                }
            }
        }
        // Read before anything below: writing a counter takes the heap on this thread too.
        const long long dayAllocations = bench::FrameAllocations() - allocations;
        state.PauseTiming();
        bench::TraceReport("the frames counted above");
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["x_realtime"] = benchmark::Counter(kDayFrames * static_cast<double>(kFrame) / wall);
        state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(dayAllocations) / kDayFrames);
        state.counters["event_frames"] = benchmark::Counter(static_cast<double>(eventFrames));
        const double steadyFrames = static_cast<double>(kDayFrames - eventFrames);
        state.counters["allocs/steady_frame"] =
            benchmark::Counter(steadyFrames > 0 ? static_cast<double>(steady) / steadyFrames : 0.0);
        state.counters["call_frames"] = benchmark::Counter(static_cast<double>(callFrames));
        // Each upload beside its floor: what the call frames allocate, less what as many quiet frames
        // would, per post; and what the JSON library and the transport's hand-off alone make of one.
        if (transport) {
            const double posts = static_cast<double>(transport->posts);
            const double quiet = kDayFrames - eventFrames - callFrames > 0
                                     ? static_cast<double>(steady - callAllocations) /
                                           static_cast<double>(kDayFrames - eventFrames - callFrames)
                                     : 0.0;
            state.counters["uploads"] = benchmark::Counter(posts);
            state.counters["allocs/upload"] = benchmark::Counter(
                posts > 0 ? (static_cast<double>(callAllocations) - quiet * static_cast<double>(callFrames)) / posts : 0.0);
            // The transport's own share, measured in place on every post of the day.
            state.counters["handoff_allocs/upload"] = benchmark::Counter(
                posts > 0 ? static_cast<double>(transport->handOffAllocations) / posts : 0.0);
            state.counters["floor_allocs/upload"] = benchmark::Counter(UploadFloorAllocations(*transport));
            state.counters["path_floor_allocs/upload"] =
                benchmark::Counter(calls->json ? UploadPathFloorAllocations(*transport, *calls->json) : -1.0);
        }
        const double quietFrames = steadyFrames - static_cast<double>(callFrames);
        state.counters["allocs/steady_frame_without_calls"] = benchmark::Counter(
            quietFrames > 0 ? static_cast<double>(steady - callAllocations) / quietFrames : 0.0);
        // What was played: the bound districts, their built buildings and decoration cars at the end.
        double bound = 0, built = 0, cars = 0;
        if (auto districts = GameContainer(*app) ? GameContainer(*app)->TryResolve<game::districts::IDistrictsSystem>() : nullptr) {
            for (const auto& district : districts->Districts()) {
                if (!district->View()) continue;
                ++bound;
                built += district->Buildings()->UnlockedBuildingsCount();
                cars += static_cast<double>(district->Decoration()->VehicleCount());
            }
        }
        state.counters["districts"] = bound;
        state.counters["buildings"] = built;
        state.counters["cars"] = cars;
        app->Quit();
        app.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}

void BM_CityHeadlessDay(benchmark::State& state) { PlayADay(state, true); }
BENCHMARK(BM_CityHeadlessDay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_NewGameHeadlessDay(benchmark::State& state) { PlayADay(state, false); }
BENCHMARK(BM_NewGameHeadlessDay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
