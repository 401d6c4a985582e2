// firecity [--frames N | --seconds S | --hours H] [--realtime] [--content DIR] [--data DIR]
//          [--dump-ui[=exit|hourly]] [--debug-editor[=PANEL]] [--clock UNIX_SECONDS] [--tutorials tap|wait]
//
// Loads the initial scene named in <content>/application.json and runs frames headless: in real
// time at the target frame rate until SIGINT or SIGTERM, or for N frames / S seconds of frames of
// 1/target rate / H game hours (as fast as possible, or paced with --realtime). Configuration errors
// exit 2. Once the game plays, every game hour prints one report line to standard output (the game
// switches the engine logger off, so the report does not go through it). The end of the run, or
// Ctrl-C, quits the application, which saves the game while it plays. With --dump-ui the text dump
// of the visible interface is printed to standard output when the run ends (before quitting), and
// with --dump-ui=hourly also after every report line. --debug-editor shows the debug overlay (with
// PANEL, that panel open) once its panels are registered, again after every restart.
// --clock pins the run's wall clock (the application's and the built-in server's) at one second, so a
// later run's time away is the difference. --tutorials tap (the default) lets the scripted player tap
// whatever a running tutorial locks the input to; --tutorials wait leaves the tutorials waiting while the
// game plays on beneath them.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devtools/editor/GameEditor.h"
#include "devtools/headless/HeadlessTutorialPlayer.h"
#include "game/GameReport.h"
#include "game/FireTypes.h"
#include "kernel/KernelSettings.h"
#include "kernel/tasks/TaskManager.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/ContentPath.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiDump.h"
#include "server/calls/BuiltinServer.h"
#include "server/calls/WebCallJsonEngine.h"
#include "ui/welcomeback/WelcomeBackMenuController.h"
#include "ui/popups/MessagePopupController.h"

namespace {

using platform::engine::Log;

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop.store(true); }

struct Args {
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<long> hours;
    bool realtime = false;
    enum class DumpUi { None, Exit, Hourly } dumpUi = DumpUi::None;
    std::string content;
    std::string data;
    std::optional<std::optional<std::string>> debugEditor;
    std::optional<std::int64_t> clock;
    bool tapTutorials = true;
};

int ConfigError(const std::string& message)
{
    std::fprintf(stderr, "firecity: %s\n", message.c_str());
    return 2;
}

bool ParseArgs(int argc, char** argv, Args& args, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = fmt::format("{} needs {}", a, what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--frames") {
            const char* v = value("a frame count");
            if (!v) return false;
            char* end = nullptr;
            const long n = std::strtol(v, &end, 10);
            if (!end || *end || n < 0) {
                error = fmt::format("--frames needs a whole number of frames, not \"{}\"", v);
                return false;
            }
            args.frames = n;
        } else if (a == "--seconds") {
            const char* v = value("a number of seconds");
            if (!v) return false;
            char* end = nullptr;
            const double s = std::strtod(v, &end);
            if (!end || *end || !(s >= 0) || !std::isfinite(s)) {
                error = fmt::format("--seconds needs a number of seconds, not \"{}\"", v);
                return false;
            }
            args.seconds = s;
        } else if (a == "--hours") {
            const char* v = value("a number of game hours");
            if (!v) return false;
            char* end = nullptr;
            const long n = std::strtol(v, &end, 10);
            if (!end || *end || n < 0) {
                error = fmt::format("--hours needs a whole number of game hours, not \"{}\"", v);
                return false;
            }
            args.hours = n;
        } else if (a == "--dump-ui" || a == "--dump-ui=exit") {
            args.dumpUi = Args::DumpUi::Exit;
        } else if (a == "--dump-ui=hourly") {
            args.dumpUi = Args::DumpUi::Hourly;
        } else if (a.rfind("--dump-ui=", 0) == 0) {
            error = fmt::format("unknown --dump-ui value \"{}\" (use --dump-ui, --dump-ui=exit or --dump-ui=hourly)",
                                a.substr(10));
            return false;
        } else if (a == "--debug-editor") {
            args.debugEditor = std::optional<std::string>();
        } else if (a.rfind("--debug-editor=", 0) == 0) {
            args.debugEditor = a.substr(15);
        } else if (a == "--clock") {
            const char* v = value("a time in Unix seconds");
            if (!v) return false;
            char* end = nullptr;
            errno = 0;
            const long long n = std::strtoll(v, &end, 10);
            // The save and the server clock hold 32-bit seconds.
            if (!end || *end || errno != 0 || n < 1 || n > std::numeric_limits<std::int32_t>::max()) {
                error = fmt::format("--clock needs Unix seconds from 1 to {}, not \"{}\"",
                                    std::numeric_limits<std::int32_t>::max(), v);
                return false;
            }
            args.clock = n;
        } else if (a == "--tutorials") {
            const char* v = value("tap or wait");
            if (!v) return false;
            const std::string mode = v;
            if (mode != "tap" && mode != "wait") {
                error = fmt::format("--tutorials needs tap or wait, not \"{}\"", mode);
                return false;
            }
            args.tapTutorials = mode == "tap";
        } else if (a == "--realtime") {
            args.realtime = true;
        } else if (a == "--content") {
            const char* v = value("a folder");
            if (!v) return false;
            args.content = v;
        } else if (a == "--data") {
            const char* v = value("a folder");
            if (!v) return false;
            args.data = v;
        } else {
            error = fmt::format("unknown option \"{}\" (usage: firecity [--frames N | --seconds S | --hours H] [--realtime] "
                                "[--content DIR] [--data DIR] [--dump-ui[=exit|hourly]] [--debug-editor[=PANEL]] "
                                "[--clock UNIX_SECONDS] [--tutorials tap|wait])",
                                a);
            return false;
        }
    }
    if ((args.frames ? 1 : 0) + (args.seconds ? 1 : 0) + (args.hours ? 1 : 0) > 1) {
        error = "give only one of --frames, --seconds and --hours";
        return false;
    }
    return true;
}

// Checks what the start needs before the engine comes up, so a bad setup gives one clear message.
bool CheckContent(const std::string& root, std::string& initialScene, std::string& error)
{
    const std::filesystem::path settings = std::filesystem::path(root) / "application.json";
    std::string text;
    if (!platform::engine::ReadTextFile(settings, text)) {
        error = fmt::format("{}: the settings file is missing or cannot be read", settings.string());
        return false;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = fmt::format("{}: malformed JSON at {}", settings.string(),
                            platform::engine::LineColumn(text, e.byte > 0 ? e.byte - 1 : 0));
        return false;
    }
    if (!doc.is_object() || !doc.contains("initialScene") || !doc["initialScene"].is_string() ||
        doc["initialScene"].get<std::string>().empty()) {
        error = fmt::format("{}: \"initialScene\" must name a scene", settings.string());
        return false;
    }
    initialScene = doc["initialScene"].get<std::string>();
    auto scene = platform::engine::ContentFile(std::filesystem::path(root) / "scenes", initialScene, "scene", false);
    std::error_code ec;
    if (!scene || !std::filesystem::is_regular_file(*scene, ec)) {
        error = fmt::format("{}: the initial scene \"{}\" does not exist (no {})", settings.string(), initialScene,
                            scene ? scene->string() : std::string("file for that name"));
        return false;
    }
    return true;
}

// How long `--hours` waits for the game to play: "startupLimitSeconds" of content/config/RunSettings.json,
// counted in seconds of frames (120 when the file or the value is missing or not a positive number).
double StartupLimitSeconds(const std::string& root)
{
    constexpr double kDefault = 120.0;
    std::string text;
    if (!platform::engine::ReadTextFile(std::filesystem::path(root) / "config" / "RunSettings.json", text)) return kDefault;
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("startupLimitSeconds") || !doc["startupLimitSeconds"].is_number()) return kDefault;
    const double value = doc["startupLimitSeconds"].get<double>();
    return value > 0 && std::isfinite(value) ? value : kDefault;
}

// The boot steps running now: tasks of an unfinished task graph whose dependencies have completed but
// which have not completed themselves, in scene load order.
std::string RunningBootSteps()
{
    std::string steps;
    for (auto* manager : platform::engine::FindObjectsOfType<kernel::TaskManager>()) {
        if (!manager->IsRunning() || manager->bootCompleted()) continue;
        for (const auto& handle : manager->tasks) {
            kernel::Task* task = handle.get();
            if (!task || task->IsCompleted() || task->FirstIncompleteDependency()) continue;
            steps += (steps.empty() ? "\"" : ", \"") + task->ToString() + "\"";
        }
    }
    return steps.empty() ? std::string("no running step") : steps;
}

// The welcome-back screen's controller of the game scene, once its container is built.
std::shared_ptr<ui::WelcomeBackMenuController> WelcomeBack(platform::engine::Application& app)
{
    platform::engine::Scene scene = app.Scenes().GetSceneByName("Ravi - Vezo");
    if (!scene.IsValid()) return nullptr;
    auto container = platform::di::Contexts::Current().SceneContainer(scene);
    if (!container || !container->IsBuilt() || container->IsDisposed()) return nullptr;
    return container->TryResolve<ui::WelcomeBackMenuController>();
}

// The one-off note of the game scene (after an old save was converted), once its container is built.
ui::MessagePopup* MessageNote(platform::engine::Application& app)
{
    platform::engine::Scene scene = app.Scenes().GetSceneByName("Ravi - Vezo");
    if (!scene.IsValid()) return nullptr;
    auto container = platform::di::Contexts::Current().SceneContainer(scene);
    if (!container || !container->IsBuilt() || container->IsDisposed()) return nullptr;
    auto controller = container->TryResolve<ui::MessagePopupController>();
    return controller ? controller->GetMenu() : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    Args args;
    std::string error;
    if (!ParseArgs(argc, argv, args, error)) return ConfigError(error);
    if (args.debugEditor) devtools::GameEditor::RequestShownAtStart(*args.debugEditor);

    std::string content = args.content;
    if (content.empty())
        if (const char* env = std::getenv("FIRECITY_CONTENT_DIR"); env && *env) content = env;
    if (content.empty()) content = FIRE_CONTENT_DIR;

    std::string initialScene;
    if (!CheckContent(content, initialScene, error)) return ConfigError(error);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    platform::engine::ApplicationOptions options;
    options.contentRoot = content;
    options.dataFolder = args.data;
    platform::engine::Application app(options);
    fire::RegisterAllTypes(app.Types());
    // A pinned clock stands still for the whole run on both sides, so the save's timestamp and the
    // server's login time are that second exactly.
    std::function<std::int64_t()> serverClock;
    if (args.clock) {
        const std::int64_t pinned = *args.clock;
        app.GetTime().SetFixedClock(std::chrono::system_clock::time_point(std::chrono::seconds(pinned)));
        serverClock = [pinned] { return pinned; };
    }
    // The built-in game server starts before the boot, so the first calls find it listening.
    auto builtinServer = server::StartBuiltinServerIfConfigured(content, app.Facts().persistentDataPath,
                                                                app.Facts().developmentBuild, serverClock);
    if (!builtinServer.ok) return 1;
    platform::di::Contexts::Current().EnsureProjectContext();

    platform::engine::Scene scene = app.Scenes().LoadScene(initialScene);
    if (!scene.IsValid()) return ConfigError(fmt::format("the initial scene \"{}\" could not be loaded", initialScene));
    Log::Info(fmt::format("#App# Loaded scene \"{}\"", scene.name()));

    platform::engine::Time& time = app.GetTime();
    const int fps = time.targetFrameRate() > 0 ? time.targetFrameRate() : 60;
    const float dt = 1.0f / static_cast<float>(fps);

    // A headless run has no pointer, so a minute without a touch says nothing about the player; left on,
    // the inactivity graph would restart the game into the login every minute of game time. A restart
    // builds the first scene anew, so its settings are looked at again after every frame.
    auto keepInactivityWatchOff = [&app, &initialScene]() {
        platform::engine::Scene first = app.Scenes().GetSceneByName(initialScene);
        if (!first.IsValid()) return;
        auto container = platform::di::Contexts::Current().SceneContainer(first);
        if (!container || !container->IsBuilt()) return;
        if (auto settings = container->TryResolve<kernel::KernelSettings>())
            settings->maxInactivityDuration = std::numeric_limits<float>::infinity();
    };

    // With --hours the run ends even when the game never plays (no server, say): after this many frames
    // without play it stops with one message naming what the boot waits on. Frames run far faster than
    // real time, so frames during which a server call waits for its reply are not counted: waiting for
    // the network is not a boot that cannot go on (a call that never answers times out in real time).
    const long startupFrames = std::lround(StartupLimitSeconds(content) * fps);
    long startupFramesCounted = 0;
    bool startupTimedOut = false;
    auto serverCallInFlight = [] {
        for (auto* engine : platform::engine::FindObjectsOfType<server::WebCallJsonEngine>())
            if (engine->HasRequestInFlight()) return true;
        return false;
    };

    // The dump is written directly, like the report line, while the game has the logger off.
    std::string dump;
    auto printDump = [&dump]() {
        platform::ui::DumpVisibleTree(dump);
        std::fputs(dump.c_str(), stdout);
        std::fflush(stdout);
    };
    game::GameReport report;
    // Nobody plays a headless run either: with tap, what a running tutorial locks the input to is tapped.
    std::optional<devtools::HeadlessTutorialPlayer> tutorialPlayer;
    if (args.tapTutorials) tutorialPlayer.emplace(app);
    bool startPrinted = false;
    bool noteTapped = false;
    auto print = [](const std::string& line) {
        std::fputs((line + "\n").c_str(), stdout);
        std::fflush(stdout);
    };
    auto afterFrame = [&]() {
        keepInactivityWatchOff();
        auto line = report.Poll();
        // The first frame of play: where this run's city starts from.
        if (!startPrinted && report.SeenPlaying()) {
            startPrinted = true;
            print("start " + report.Line());
        }
        // A headless run has no player: once the welcome-back screen has finished showing, its Continue
        // is tapped through the hit test, as a finger would (no multiplier).
        if (auto welcome = startPrinted ? WelcomeBack(app) : nullptr; welcome && welcome->IsShown()) {
            if (args.dumpUi != Args::DumpUi::None) printDump();
            const std::int32_t away = welcome->TimeAway();
            const std::int32_t limit = welcome->TimeAwayLimit();
            const double income = welcome->Income();
            const std::int32_t fires = welcome->FiresPutOut();
            try {
                platform::ui::UiDriver(app, dt).Tap("WelcomeBackMenu/ContinueButton");
            } catch (const platform::ui::UiDriverError& e) {
                Log::Error(fmt::format("#App# The welcome-back screen cannot be continued by a tap: {}", e.what()));
            }
            // Never left up: a screen the tap did not reach is continued directly.
            if (welcome->IsShown()) welcome->Continue();
            print(fmt::format("welcome back | away {} s | counted {} s | limit {} s | money +{:.2f} | fires put out {}", away,
                              std::min(away, limit), limit, income, fires));
        }
        // Nor is there anyone to close the note after an old save was converted, which holds the start-up:
        // its OK button is tapped through the hit test, as a finger would, on the frame after it took the focus.
        if (ui::MessagePopup* note = MessageNote(app); note && note->HasFocus()) {
            if (!noteTapped) {
                noteTapped = true;
                try {
                    platform::ui::UiDriver(app, dt).Tap("MessageOkButton");
                } catch (const platform::ui::UiDriverError& e) {
                    Log::Error(fmt::format("#App# The note cannot be closed: {}", e.what()));
                }
            }
        } else {
            noteTapped = false;
        }
        if (tutorialPlayer) tutorialPlayer->AfterFrame();
        if (line) {
            std::fputs((*line + "\n").c_str(), stdout);
            std::fflush(stdout);
            if (args.dumpUi == Args::DumpUi::Hourly) printDump();
        }
    };
    if (args.frames || args.seconds || args.hours) {
        const long frames = args.frames ? *args.frames : args.seconds ? std::lround(*args.seconds * fps) : -1;
        auto next = std::chrono::steady_clock::now();
        for (long i = 0; (frames < 0 || i < frames) && !g_stop.load() && !app.HasQuit(); ++i) {
            app.Step(dt);
            afterFrame();
            if (args.hours && report.HoursReported() >= *args.hours) break;
            if (args.hours && !report.SeenPlaying() && !serverCallInFlight() && ++startupFramesCounted >= startupFrames) {
                std::fprintf(stderr, "firecity: the game is not playing after %g s of start-up frames; the boot waits on %s\n",
                             static_cast<double>(startupFrames) / fps, RunningBootSteps().c_str());
                startupTimedOut = true;
                break;
            }
            if (args.realtime) {
                next += std::chrono::nanoseconds(static_cast<long long>(1e9 / fps));
                std::this_thread::sleep_until(next);
            }
        }
    } else {
        app.RunRealtime([&] {
            afterFrame();
            return !g_stop.load();
        });
    }

    if (args.dumpUi != Args::DumpUi::None && !app.HasQuit()) printDump();
    // The game switched the engine logger off while it played; the run's end is reported again.
    Log::SetEnabled(true);
    Log::Info(fmt::format("#App# Quit after {} frames", time.frameCount()));
    app.Quit();
    return startupTimedOut ? 3 : 0;
}
