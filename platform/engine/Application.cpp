/*
 * Builds the engine's parts from options and application.json, runs them through a fixed sequence
 * of phases each frame, and tears them down again. Step, RunFrames and RunFor feed a given delta
 * and StepRealtime and RunRealtime a measured one; both ways end in Frame, the one place where
 * callbacks, hooks and deferred work are ordered. Work from outside joins at set points: posted
 * callbacks in the Async phase, focus and pause changes made during a frame at the start of the
 * next. Quit only announces the end while a frame runs, and Shutdown then follows as that frame's
 * last act. The settings must be loaded before the parts that read them, and the world must go
 * before the routine scheduler it reports to.
 */
#include "platform/engine/Application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "platform/engine/Culture.h"
#include "platform/engine/DebugLines.h"
#include "platform/engine/Input.h"
#include "platform/engine/JobSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ShaderGlobals.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Version.h"
#include "platform/engine/World.h"
#if __has_include("platform/engine/Physics.h")
#include "platform/engine/Physics.h"
// Set only where the physics header exists; without it the application is built with no physics
// object and GetPhysics throws.
#define FIRE_ENGINE_HAS_PHYSICS 1
#endif

namespace platform::engine {

namespace {
// The one live application, set by the constructor and cleared by the destructor, so a new one can
// be made after the old one is gone.
Application* g_app = nullptr;

// Steady clock, so a change of the system time cannot make a frame delta jump or go negative. Only
// differences between two readings mean anything.
int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

// ------------------------------------------------------------------ construction

Application::Application(ApplicationOptions options) : options_(std::move(options))
{
    // Thrown before g_app is touched, so a refused second application leaves the running one in
    // place.
    if (g_app) throw std::logic_error("Only one Application can exist at a time.");
    g_app = this;
    if (options_.contentRoot.empty()) options_.contentRoot = FIRE_CONTENT_DIR;
    Log::SetConsoleEnabled(options_.consoleLog);

    // The two posted-callback lists trade places at each drain, so each would grow on its first use in play.
    posted_.reserve(16);
    draining_.reserve(16);
    // LoadSettings writes the time steps straight into time_, so the clock has to exist before it
    // is called.
    time_ = std::make_unique<Time>();
    input_ = std::make_unique<Input>();
    types_ = std::make_unique<TypeRegistry>();
    LoadSettings();

    world_ = std::make_unique<World>(*this);
    scenes_ = std::make_unique<SceneManager>(*world_);
    resources_ = std::make_unique<Resources>(*world_, *types_,
                                             std::filesystem::path(options_.contentRoot) / "resources");
    routines_ = std::make_shared<RoutineScheduler>(std::make_unique<TimeRoutineClock>(*time_));
    // Both callbacks go through routines_ when they fire, so the scheduler has to outlive the
    // world; the destructor resets them in that order.
    world_->onHostDestroyed = [this](Component* c) { routines_->OnHostDestroyed(c); };
    world_->onHostDeactivated = [this](Component* c) { routines_->OnHostDeactivated(c); };

    shaders_ = std::make_shared<ShaderGlobals>();
#ifdef FIRE_ENGINE_HAS_PHYSICS
    physics_ = std::make_shared<Physics>();
    // Gravity is applied only from a list of exactly three numbers; with anything else Physics
    // keeps its own default, and nothing is logged.
    if (settings_.contains("gravity") && settings_["gravity"].is_array() && settings_["gravity"].size() == 3) {
        const auto& g = settings_["gravity"];
        if (g[0].is_number() && g[1].is_number() && g[2].is_number())
            physics_->SetGravity(glm::vec3(g[0].get<float>(), g[1].get<float>(), g[2].get<float>()));
    }
#endif

    Culture::SetSystemLanguage(facts_.systemLanguage);
    Culture::SetCurrent(facts_.culture);
    // A seed in the options wins over the one in the settings, and without either Random seeds
    // itself. Only a non-negative whole number counts in the file: 42 is taken, -1 and 1.5 are
    // passed over.
    std::optional<uint64_t> seed = options_.seed;
    if (!seed && settings_.contains("seed") && settings_["seed"].is_number_unsigned())
        seed = settings_["seed"].get<uint64_t>();
    random_ = seed ? std::make_shared<Random>(*seed) : std::make_shared<Random>();
    // The shared generator is a raw pointer to an object owned here, which is why the destructor
    // sets it back to null.
    Random::SetShared(random_.get());
    prefs_ = std::make_shared<Preferences>(Preferences::ResolveDataFolder(options_.dataFolder));
    facts_.persistentDataPath = prefs_->DataFolder();

    // Sequential jobs asked for in the options cannot be turned off by the settings; the file
    // decides only when the options leave them off.
    bool sequential = options_.sequentialJobs;
    int workers = options_.workers;
    if (settings_.contains("jobs") && settings_["jobs"].is_object()) {
        const auto& j = settings_["jobs"];
        if (!options_.sequentialJobs && j.contains("sequential") && j["sequential"].is_boolean())
            sequential = j["sequential"].get<bool>();
        // A negative worker count means "not chosen". Options -1 with 4 in the file gives 4,
        // options 2 with 4 in the file stays 2, and when both are negative or absent 0 is passed
        // to the job system.
        if (workers < 0 && j.contains("workers") && j["workers"].is_number_integer()) workers = j["workers"].get<int>();
    }
    jobs_ = JobSystem::Create(sequential, workers < 0 ? 0 : workers);
    DebugLines::Clear();
}

Application::~Application()
{
    // Quit comes first so that quit handlers still find a whole world. An exception from one is
    // logged here, as it must not leave a destructor.
    if (!quit_) {
        try {
            Quit();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    // Reached when Quit threw before its Shutdown, or returned at once because quitting had
    // already begun.
    if (!quit_) Shutdown();
    resources_.reset();
    world_.reset();
    routines_.reset();
    // Normally a repeat of what Shutdown did; it matters when an exception cut Shutdown short
    // after quit_ was set.
    if (jobs_) jobs_->Shutdown();
    jobs_.reset();
    services_.clear();
    Random::SetShared(nullptr);
    if (g_app == this) g_app = nullptr;
}

// Reads application.json into settings_, then copies what the clock, facts and layers need. A
// missing file is no error and logs nothing: each lookup falls back to its default. A file that
// does not parse, or is not an object, is logged and replaced by an empty object, so the lookups
// below work the same way.
void Application::LoadSettings()
{
    const std::filesystem::path file = std::filesystem::path(options_.contentRoot) / "application.json";
    std::ifstream in(file);
    if (in) {
        try {
            settings_ = nlohmann::json::parse(in);
            if (!settings_.is_object()) {
                Log::Error(fmt::format("{}: the settings must be a JSON object; using defaults.", file.string()));
                settings_ = nlohmann::json::object();
            }
        } catch (const std::exception& e) {
            Log::Error(fmt::format("{}: {}; using defaults.", file.string(), e.what()));
            settings_ = nlohmann::json::object();
        }
    }
    // A value of the wrong type counts as absent: "fixedDeltaTime": "0.01" is text, so 0.02 is
    // used.
    auto num = [&](const char* key, double fallback) {
        auto it = settings_.find(key);
        return it != settings_.end() && it->is_number() ? it->get<double>() : fallback;
    };
    auto text = [&](const char* key, const std::string& fallback) {
        auto it = settings_.find(key);
        return it != settings_.end() && it->is_string() ? it->get<std::string>() : fallback;
    };
    time_->SetFixedDeltaTime(static_cast<float>(num("fixedDeltaTime", 0.02)));
    time_->SetMaximumDeltaTime(static_cast<float>(num("maximumDeltaTime", 1.0 / 3.0)));
    // The clock's own rate stays unless the key is present. A present value that is not a number
    // becomes -1, which RunRealtime treats as no limit.
    if (settings_.contains("targetFrameRate")) time_->SetTargetFrameRate(static_cast<int>(num("targetFrameRate", -1)));

    facts_.developmentBuild = options_.developmentBuild;
    facts_.isEditor = false;
    facts_.version = kVersionString;
    facts_.contentRoot = options_.contentRoot;
    facts_.dataPath = options_.contentRoot;
    facts_.systemLanguage = text("systemLanguage", "English");
    // A non-empty environment variable overrides the file's language; an empty one is ignored.
    if (const char* env = std::getenv("FIRECITY_SYSTEM_LANGUAGE"); env && *env) facts_.systemLanguage = env;
    facts_.culture = text("culture", "en");
    facts_.initialScene = text("initialScene", "");
    if (auto it = settings_.find("screen"); it != settings_.end() && it->is_object()) {
        auto get = [&](const char* k, double d) {
            auto f = it->find(k);
            return f != it->end() && f->is_number() ? f->get<double>() : d;
        };
        // The present facts serve as fallbacks, so a "screen" object may give just one of the
        // three values.
        facts_.screenWidth = static_cast<int>(get("width", facts_.screenWidth));
        facts_.screenHeight = static_cast<int>(get("height", facts_.screenHeight));
        facts_.dpi = static_cast<float>(get("dpi", facts_.dpi));
    }
    ReadScreenAndSortingLayers();
    layers_.clear();
    // Entered before the file's layers, so "Default" exists even without a "layers" object; an
    // entry of that name in the file can give it another number.
    layers_["Default"] = 0;
    if (auto it = settings_.find("layers"); it != settings_.end() && it->is_object()) {
        for (auto& [name, v] : it->items()) {
            if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() <= 31) layers_[name] = v.get<int>();
            else Log::Error(fmt::format("application.json: layer \"{}\" must be a number from 0 to 31.", name));
        }
    }
}

void Application::ReadScreenAndSortingLayers()
{
    // Stays empty when the area is absent or malformed, and Screen::Reset then gets a null pointer
    // in place of a rectangle.
    std::optional<glm::vec4> safeArea;
    bool editor = false;
    if (auto it = settings_.find("screen"); it != settings_.end() && it->is_object()) {
        if (auto a = it->find("safeArea"); a != it->end()) {
            if (a->is_array() && a->size() == 4 && std::all_of(a->begin(), a->end(), [](const auto& v) { return v.is_number(); }))
                safeArea = glm::vec4((*a)[0].get<float>(), (*a)[1].get<float>(), (*a)[2].get<float>(), (*a)[3].get<float>());
            else
                Log::Error("application.json: \"screen\".\"safeArea\" must be [x, y, width, height]; using the full screen.");
        }
        if (auto e = it->find("editor"); e != it->end() && e->is_boolean()) editor = e->get<bool>();
    }
    // Replaces the false set earlier in LoadSettings, so this is the value that stands.
    facts_.isEditor = editor;
    Screen::Reset(facts_.screenWidth, facts_.screenHeight, facts_.dpi, safeArea ? &*safeArea : nullptr, editor);

    // A layer's position in this list is its index. A list lacking "Default" gets it in front:
    // ["Back", "Front"] becomes Default 0, Back 1, Front 2. A list that has it keeps its order, so
    // ["Back", "Default"] leaves Back at 0. An empty list ends up as just "Default".
    sortingLayers_.assign(1, "Default");
    if (auto it = settings_.find("sortingLayers"); it != settings_.end()) {
        if (it->is_array()) {
            sortingLayers_.clear();
            for (const auto& v : *it)
                if (v.is_string()) sortingLayers_.push_back(v.get<std::string>());
            if (std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default") == sortingLayers_.end())
                sortingLayers_.insert(sortingLayers_.begin(), "Default");
        } else {
            Log::Error("application.json: \"sortingLayers\" must be a list of names; using [\"Default\"].");
        }
    }
}

// Returns -1 for an unknown name; of two equal names the first one's index is given.
int Application::SortingLayerIndex(std::string_view name) const
{
    for (size_t i = 0; i < sortingLayers_.size(); ++i)
        if (sortingLayers_[i] == name) return static_cast<int>(i);
    return -1;
}

// Throws when there is no application; code that may run without one should ask TryCurrent, which
// returns null instead.
Application& Application::Current()
{
    if (!g_app) throw std::logic_error("No application is running.");
    return *g_app;
}

Application* Application::TryCurrent() { return g_app; }

Time& Application::GetTime() { return *time_; }
Input& Application::GetInput() { return *input_; }
SceneManager& Application::Scenes() { return *scenes_; }
Resources& Application::GetResources() { return *resources_; }
TypeRegistry& Application::Types() { return *types_; }
RoutineScheduler& Application::Routines() { return *routines_; }
Preferences& Application::Prefs() { return *prefs_; }
Random& Application::GetRandom() { return *random_; }
JobSystem& Application::Jobs() { return *jobs_; }
ShaderGlobals& Application::Shaders() { return *shaders_; }
Physics& Application::GetPhysics()
{
#ifdef FIRE_ENGINE_HAS_PHYSICS
    return *physics_;
#else
    throw std::logic_error("Physics is not part of this build.");
#endif
}

int Application::NameToLayer(std::string_view name) const
{
    auto it = layers_.find(std::string(name));
    return it == layers_.end() ? -1 : it->second;
}

std::string Application::LayerToName(int layer) const
{
    // Several names may share a number; the first found in the map's order is returned, and an
    // unused number gives an empty string.
    for (auto& [name, index] : layers_)
        if (index == layer) return name;
    return {};
}

// ------------------------------------------------------------------ hooks

namespace {

// Removed hooks are only marked while any runs; the lists are pruned once none does, and the phases
// left without hooks are no longer tested for them.
template <class HookList, size_t N>
[[gnu::noinline, gnu::cold]] void AppPruneHooks(HookList (&all)[N], bool& dirty, uint32_t& phases)
{
    // Rebuilt from nothing, with bit p set when phase p still has a hook. Erasing moves the
    // elements, which is why this must not run while a list is being walked.
    phases = 0;
    for (size_t p = 0; p < N; ++p) {
        std::erase_if(all[p], [](const auto& h) { return !h.alive; });
        if (!all[p].empty()) phases |= 1u << p;
    }
    dirty = false;
}

} // namespace

// A hook added during a frame for a phase still to come runs in that same frame; one for the phase
// now running waits for its next run.
HookId Application::AddHook(FramePhase phase, std::function<void()> fn)
{
    const HookId id = ++lastHook_;
    // The function sits behind a shared pointer, so it stays where it is in memory when the vector
    // grows, even while that very function is running.
    hooks_[static_cast<int>(phase)].push_back(Hook{id, true, std::make_shared<std::function<void()>>(std::move(fn))});
    hookPhases_ |= 1u << static_cast<int>(phase);
    return id;
}

void Application::RemoveHook(HookId id)
{
    for (auto& list : hooks_)
        for (auto& h : list)
            if (h.id == id && h.alive) {
                // Takes effect at once: a walk in progress tests this flag before each call, so a
                // hook removed by an earlier one in the list is not run. Unknown ids change
                // nothing.
                h.alive = false;
                hooksDirty_ = true;
            }
    if (hookDepth_ == 0 && hooksDirty_) AppPruneHooks(hooks_, hooksDirty_, hookPhases_);
}

namespace {

[[gnu::noinline, gnu::cold]] void AppHookThrew(const char* what)
{
    if (what) Log::Error(fmt::format("A frame hook threw: {}", what));
    else Log::Error("A frame hook threw an unknown exception.");
}

template <class Hook>
inline void AppCallHook(const Hook& h)
{
    // Exceptions stop here, so one failing hook does not keep the others from running, and the
    // depth count in AppRunHookList comes back down.
    try {
        (*h.fn)();
    } catch (const std::exception& e) {
        AppHookThrew(e.what());
    } catch (...) {
        AppHookThrew(nullptr);
    }
}

// Out of line, so a phase without hooks costs the frame a test and no call. Most phases that have
// hooks have one (a frame's few runtimes each hook one phase), run without the walk.
template <class HookList, size_t N>
[[gnu::noinline]] void AppRunHookList(HookList& list, HookList (&all)[N], int& depth, bool& dirty, uint32_t& phases)
{
    // Counts nested walks: a hook may set off another one, and only the outermost may prune.
    ++depth;
    if (list.size() == 1) {
        if (list.front().alive) AppCallHook(list.front());
    } else {
        // Hooks added while running start next frame; the element is re-read each time because
        // adding may move the vector.
        const size_t n = list.size();
        for (size_t i = 0; i < n; ++i)
            if (list[i].alive) AppCallHook(list[i]);
    }
    // A hook that removes itself is only marked, and the lists are pruned once no hook runs, so the
    // function outlives its call without taking a reference (an atomic count per hook per frame).
    if (--depth == 0 && dirty) [[unlikely]]
        AppPruneHooks(all, dirty, phases);
}

} // namespace

inline void Application::RunHooks(FramePhase phase)
{
    // Set even when the phase has no hooks; for Tween, Animation and Gui, Frame relies on this
    // line alone to move phase_ on.
    phase_ = phase;
    if (hookPhases_ & (1u << static_cast<int>(phase)))
        AppRunHookList(hooks_[static_cast<int>(phase)], hooks_, hookDepth_, hooksDirty_, hookPhases_);
}

void Application::Post(std::function<void()> fn)
{
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
    // Raised under the lock, as DrainPosted lowers it, so a post landing just after the swap
    // raises it again and is not lost.
    hasPosted_.store(true, std::memory_order_release);
}

void Application::DrainPosted()
{
    // Spares the frame a lock when nothing was posted.
    if (!hasPosted_.load(std::memory_order_acquire)) return;
    {
        std::lock_guard lock(postMutex_);
        // The callbacks run after the lock is released, so they may call Post themselves; what
        // they add goes to the other list and runs at the next drain.
        draining_.swap(posted_);
        hasPosted_.store(false, std::memory_order_release);
    }
    for (auto& fn : draining_) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(fmt::format("A posted main-thread callback threw: {}", e.what()));
        }
    }
    draining_.clear();
}

// ------------------------------------------------------------------ the frame

void Application::Step(float dt)
{
    if (quit_) return;
    // Written as a negated test so that NaN, which fails every comparison, is caught along with
    // negative deltas.
    if (!(dt >= 0.0f) || !std::isfinite(dt)) {
        Log::Warning(fmt::format("Frame delta {} is not allowed; using 0.", dt));
        dt = 0.0f;
    }
    // The given delta also stands in for real time, so stepped frames do not depend on how long
    // they take to compute.
    Frame(dt, dt);
}

void Application::RunFrames(int n, float dt)
{
    for (int i = 0; i < n && !quit_; ++i) Step(dt);
}

void Application::RunFor(float seconds, float dt)
{
    // The negated test refuses NaN as well as zero and negative deltas, which would give no usable
    // frame count.
    if (!(dt > 0.0f)) {
        Log::Error("RunFor needs a frame delta above 0.");
        return;
    }
    // Count frames up front so float sums cannot add or lose a frame.
    const int frames = static_cast<int>(std::ceil(static_cast<double>(seconds) / dt - 1e-6));
    // A part frame is rounded up: 1 second at 0.25 gives 4 frames, 1.1 seconds gives 5. Zero or
    // negative seconds run none.
    RunFrames(frames, dt);
}

void Application::StepRealtime()
{
    if (quit_) return;
    const int64_t now = NowNs();
    // The first call has nothing to measure from, so its frame gets a delta of 0.
    if (lastRealtimeNs_ == 0) lastRealtimeNs_ = now;
    const double real = static_cast<double>(now - lastRealtimeNs_) / 1e9;
    lastRealtimeNs_ = now;
    float dt = static_cast<float>(real);
    // Only the game's delta is capped. After a 2 second stall with a maximum of 1/3, dt is about
    // 0.333 while the real delta passed to Frame is still 2.
    if (dt > time_->maximumDeltaTime()) dt = time_->maximumDeltaTime();
    Frame(dt, real);
}

void Application::RunRealtime(const std::function<bool()>& keepRunning)
{
    // Starts measuring here, so time spent before the loop, such as loading, does not count
    // towards the first frame.
    lastRealtimeNs_ = NowNs();
    while (!quit_ && (!keepRunning || keepRunning())) {
        const int64_t start = NowNs();
        StepRealtime();
        const int fps = time_->targetFrameRate();
        if (fps > 0) {
            // At 60 frames per second this is 16,666,666 ns, so a frame that took 5 ms is followed
            // by a sleep of about 11.67 ms. A frame that ran over gets no sleep, and its overrun
            // is not made up later.
            const int64_t frameNs = 1000000000LL / fps;
            const int64_t spent = NowNs() - start;
            if (spent < frameNs) std::this_thread::sleep_for(std::chrono::nanoseconds(frameNs - spent));
        }
    }
}

// The frame, in this fixed order:
//  1. clocks advance;
//  2. input latch, then the queued focus and pause events, then Input hooks;
//  3. each fixed step scaled time asks for: FixedUpdate callbacks, then FixedStep hooks (physics);
//  4. pending starts, PreUpdate hooks, Update callbacks (scene load order, then hierarchy order),
//     then Update hooks;
//  5. the engine's asynchronous operations (scene loads and unloads, resource requests), then the
//     worker-result queue (Post) and Async hooks;
//  6. routines resume, then Routines hooks;
//  7. Tween hooks;
//  8. Animation hooks (animators, particles, audio);
//  9. LateUpdate callbacks, then LateUpdate hooks;
// 10. Gui hooks;
// 11. end-of-frame waiters, then EndOfFrame hooks;
// 12. deferred destruction, then Destroy hooks;
// 13. changed preferences are written.
void Application::Frame(float dt, double realDelta)
{
    // While this is set, SetFocus and SetPaused queue their change and Quit leaves the shutdown to
    // the end of the frame.
    inFrame_ = true;
    // 1
    const int fixedSteps = time_->BeginFrame(dt, realDelta);
    // 2
    phase_ = FramePhase::Input;
    input_->Latch();
    if (!queuedAppEvents_.empty()) FlushQueuedAppEvents();
    RunHooks(FramePhase::Input);
    // 3
    for (int i = 0; i < fixedSteps && !quit_; ++i) {
        time_->BeginFixedStep();
        phase_ = FramePhase::FixedStep;
        world_->RunFixedUpdate();
        RunHooks(FramePhase::FixedStep);
    }
    time_->EndFixedSteps();
    // 4
    phase_ = FramePhase::PreUpdate;
    world_->RunStarts();
    RunHooks(FramePhase::PreUpdate);
    phase_ = FramePhase::Update;
    world_->RunUpdate();
    RunHooks(FramePhase::Update);
    // 5
    phase_ = FramePhase::Async;
    scenes_->ProcessAsync();
    resources_->ProcessAsync();
    // Runs after the scene and resource steps, so posted callbacks see loads that finished in this
    // frame.
    DrainPosted();
    RunHooks(FramePhase::Async);
    // 6
    phase_ = FramePhase::Routines;
    routines_->RunRoutinePhase();
    RunHooks(FramePhase::Routines);
    // 7, 8
    RunHooks(FramePhase::Tween);
    RunHooks(FramePhase::Animation);
    // 9
    phase_ = FramePhase::LateUpdate;
    world_->RunLateUpdate();
    RunHooks(FramePhase::LateUpdate);
    // 10
    RunHooks(FramePhase::Gui);
    // 11
    phase_ = FramePhase::EndOfFrame;
    routines_->RunEndOfFramePhase();
    RunHooks(FramePhase::EndOfFrame);
    // 12
    phase_ = FramePhase::Destroy;
    world_->FlushDestroy();
    RunHooks(FramePhase::Destroy);
    // 13
    prefs_->FlushIfChanged();
    phase_ = FramePhase::Count;
    // Cleared before the shutdown below, so focus or pause changes made from its handlers are
    // delivered directly; no later frame would empty the queue.
    inFrame_ = false;
    if (quitting_ && !quit_) Shutdown();
}

// ------------------------------------------------------------------ focus, pause, quit

void Application::DeliverAppEvent(AppEvent kind, bool value)
{
    if (kind == AppEvent::Focus) {
        // The stored state changes before anyone is told, so handlers that read it see the new
        // value. Components hear first, then the event's subscribers.
        focused_ = value;
        world_->DeliverFocus(value);
        onFocus.Invoke(value);
    } else {
        paused_ = value;
        world_->DeliverPause(value);
        onPause.Invoke(value);
    }
}

void Application::FlushQueuedAppEvents()
{
    if (queuedAppEvents_.empty()) return;
    std::vector<QueuedAppEvent> events;
    // Emptied by a swap, so a handler that changes focus or pause again adds to a fresh queue,
    // delivered next frame, and does not disturb this loop.
    events.swap(queuedAppEvents_);
    for (auto& e : events) DeliverAppEvent(e.kind, e.value);
}

void Application::SetFocus(bool focused)
{
    if (inFrame_) queuedAppEvents_.push_back({AppEvent::Focus, focused});
    else DeliverAppEvent(AppEvent::Focus, focused);
}

void Application::SetPaused(bool paused)
{
    if (inFrame_) queuedAppEvents_.push_back({AppEvent::Pause, paused});
    else DeliverAppEvent(AppEvent::Pause, paused);
}

void Application::Minimise()
{
    // Focus goes before the pause begins, and Restore undoes the two in reverse order.
    SetFocus(false);
    SetPaused(true);
}

void Application::Restore()
{
    SetPaused(false);
    SetFocus(true);
}

void Application::Quit()
{
    if (quitting_) return;
    // Set before the handlers run, so one that calls Quit again returns at once and they are told
    // only once.
    quitting_ = true;
    world_->DeliverQuit();
    onQuit.Invoke();
    // Inside a frame the loop ends after it; the rest of the quit path runs then.
    if (!inFrame_) Shutdown();
}

void Application::Shutdown()
{
    if (quit_) return;
    // Set first, so a call to Shutdown from a handler below does nothing, and the frame loops
    // stop.
    quit_ = true;
    // Templates belong to the resource cache; drop them before the scenes go.
    if (resources_) resources_->Clear();
    // Pending scene work is cancelled before the world is emptied.
    scenes_->CancelPending();
    world_->DestroyEverything();
    // Subscribers run when the scenes are gone but before preferences are written, so what they
    // store there is still saved.
    onShutdown.Invoke();
    // Only changes are written, so a quit never creates a data folder for nothing.
    if (prefs_) prefs_->FlushIfChanged();
    if (jobs_) jobs_->Shutdown();
}

} // namespace platform::engine
