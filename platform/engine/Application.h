#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Event.h"
#include "platform/engine/IObjectInjector.h"

#ifndef FIRE_DEVELOPMENT_BUILD
#define FIRE_DEVELOPMENT_BUILD 0
#endif

namespace platform::engine {

class Time;
class Input;
class SceneManager;
class Resources;
class TypeRegistry;
class RoutineScheduler;
class Physics;
class Preferences;
class Random;
class JobSystem;
class ShaderGlobals;
class World;

struct ApplicationOptions {
    // Empty: the source tree's content folder. `<contentRoot>/application.json` is read if present.
    std::string contentRoot;
    // Where prefs.json lives. Empty: --data / FIRECITY_DATA_DIR / XDG data / ~/.local/share/firecity.
    std::string dataFolder;
    // Seed of the shared random generator; none: seeded from the clock (or application.json "seed").
    std::optional<uint64_t> seed;
    bool sequentialJobs = false;
    int workers = -1;  // -1: from application.json
    bool developmentBuild = FIRE_DEVELOPMENT_BUILD;
    bool consoleLog = true;
};

// Facts about the running application that game code reads.
struct AppFacts {
    bool developmentBuild = false;
    bool isEditor = false;  // "screen"."editor" of application.json (Screen::isEditor follows run-time changes)
    std::string systemLanguage = "English";
    std::string version;
    std::string dataPath;     // the content root
    std::string contentRoot;
    std::string persistentDataPath;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 420;
    std::string initialScene;
    std::string culture = "en";
};

// Frame phases in which later layers plug in (see Application::Step for the full order).
enum class FramePhase {
    Input,      // after the input latch and the queued focus/pause events (interface event system)
    FixedStep,  // once per fixed step, after that step's FixedUpdate callbacks (physics)
    PreUpdate,  // after pending starts, before component updates (DI tickables)
    Update,     // after component updates
    Async,      // after the engine's asynchronous operations (worker-result queues)
    Routines,   // routine resumption
    Tween,
    Animation,  // animators, particles, audio
    LateUpdate, // after component late updates
    Gui,
    EndOfFrame, // end-of-frame waiters
    Destroy,    // after deferred destruction
    Count
};

using HookId = uint64_t;

// One application at a time owns all engine state; the static accessors (Time::Current(),
// Input::Current(), ...) reach it. Everything runs on the main thread except the logger and jobs.
class Application {
public:
    explicit Application(ApplicationOptions options = {});
    // Quits if not yet.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static Application* TryCurrent();

    // One frame of `dt` seconds (negative or NaN: 0 with a warning). Never clamped. A frame runs:
    //  1 clocks; 2 input latch, queued focus/pause, Input hooks; 3 per fixed step: FixedUpdate then
    //  FixedStep hooks; 4 pending starts, PreUpdate hooks, Update, Update hooks; 5 scene/resource
    //  operations, posted worker results, Async hooks; 6 routines, Routines hooks; 7 Tween hooks;
    //  8 Animation hooks; 9 LateUpdate, LateUpdate hooks; 10 Gui hooks; 11 end-of-frame waiters,
    //  EndOfFrame hooks; 12 deferred destruction, Destroy hooks; 13 changed preferences written.
    void Step(float dt);
    void RunFrames(int n, float dt);
    void RunFor(float seconds, float dt);
    // One real-time frame: measures the wall time since the last one (clamped to maximumDeltaTime).
    void StepRealtime();
    // Runs real-time frames paced to the target frame rate until `keepRunning` answers false or Quit.
    void RunRealtime(const std::function<bool()>& keepRunning);

    // Runs the quit callbacks, ends the loop, unloads the scenes, saves preferences and joins the workers.
    void Quit();
    bool IsQuitting() const { return quitting_; }
    bool HasQuit() const { return quit_; }

    // Focus false then pause true; Restore: pause false then focus true. Delivered at once between
    // frames; raised inside a frame they wait for the next input phase.
    void Minimise();
    void Restore();
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    bool isFocused() const { return focused_; }
    bool isPaused() const { return paused_; }

    Time& GetTime();
    Input& GetInput();
    SceneManager& Scenes();
    Resources& GetResources();
    TypeRegistry& Types();
    RoutineScheduler& Routines();
    Physics& GetPhysics();
    Preferences& Prefs();
    Random& GetRandom();
    JobSystem& Jobs();
    ShaderGlobals& Shaders();
    const AppFacts& Facts() const { return facts_; }
    World& GetWorld() { return *world_; }

    // The parsed application.json (an empty object when absent).
    const nlohmann::json& Settings() const { return settings_; }
    const ApplicationOptions& Options() const { return options_; }

    // Layers 0..31 named in application.json ("layers"); -1 / empty for unknown.
    int NameToLayer(std::string_view name) const;
    std::string LayerToName(int layer) const;

    // Sorting layers of the interface, bottom first ("sortingLayers"; "Default" is always one).
    const std::vector<std::string>& SortingLayers() const { return sortingLayers_; }
    // Index in SortingLayers(), -1 for an unknown name.
    int SortingLayerIndex(std::string_view name) const;

    // Frame hooks; hooks of one phase run in the order added. Removing during a frame is safe.
    HookId AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(HookId id);

    // Thread-safe: runs `fn` on the main thread in the next asynchronous phase (worker results).
    void Post(std::function<void()> fn);

    // One service per application for later layers, by type.
    template <class T>
    T* GetService() const
    {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    void SetService(std::shared_ptr<T> service)
    {
        services_[std::type_index(typeid(T))] = std::static_pointer_cast<void>(std::move(service));
    }

    // Run by Instantiate before a copy wakes (dependency injection).
    void SetObjectInjector(IObjectInjector* injector) { injector_ = injector; }
    IObjectInjector* ObjectInjector() const { return injector_; }

    Event<bool> onFocus;
    Event<bool> onPause;
    Event<> onQuit;
    // At quit, once every scene object was disabled and destroyed: what the objects used (service
    // containers) is torn down here, so an OnDestroy still finds it alive.
    Event<> onShutdown;

    bool inFrame() const { return inFrame_; }
    FramePhase currentPhase() const { return phase_; }

private:
    struct Hook {
        HookId id;
        bool alive;
        std::shared_ptr<std::function<void()>> fn;
    };
    enum class AppEvent : uint8_t { Focus, Pause };
    struct QueuedAppEvent {
        AppEvent kind;
        bool value;
    };

    void LoadSettings();
    void ReadScreenAndSortingLayers();
    void RunHooks(FramePhase phase);
    void DeliverAppEvent(AppEvent kind, bool value);
    void FlushQueuedAppEvents();
    void DrainPosted();
    void Frame(float dt, double realDelta);
    void Shutdown();

    ApplicationOptions options_;
    nlohmann::json settings_ = nlohmann::json::object();
    AppFacts facts_;
    std::unordered_map<std::string, int> layers_;
    std::vector<std::string> sortingLayers_{"Default"};

    std::unique_ptr<Time> time_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<TypeRegistry> types_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Resources> resources_;
    std::shared_ptr<RoutineScheduler> routines_;
    std::shared_ptr<Physics> physics_;
    std::shared_ptr<Preferences> prefs_;
    std::shared_ptr<Random> random_;
    std::shared_ptr<JobSystem> jobs_;
    std::shared_ptr<ShaderGlobals> shaders_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    IObjectInjector* injector_ = nullptr;

    std::vector<Hook> hooks_[static_cast<int>(FramePhase::Count)];
    HookId lastHook_ = 0;
    // A bit for each phase with hooks, so the frame tests a phase without any in one instruction.
    uint32_t hookPhases_ = 0;
    bool hooksDirty_ = false;
    int hookDepth_ = 0;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> draining_;
    std::atomic<bool> hasPosted_{false};

    std::vector<QueuedAppEvent> queuedAppEvents_;
    bool focused_ = true;
    bool paused_ = false;
    bool inFrame_ = false;
    bool quitting_ = false;
    bool quit_ = false;
    FramePhase phase_ = FramePhase::Count;
    int64_t lastRealtimeNs_ = 0;
};

} // namespace platform::engine
