/*
 * Drives one sample from a text script, frame by frame, and reports its state as lines of text.
 * ParseSampleOptions and ParseScript turn the command line and the script into data. Start then
 * locates the content, creates the application and, for samples that need one, a built-in server
 * whose boot it waits for. Run carries out a command through the UiDriver, and Step advances the
 * simulation while AfterFrame keeps the clock that client and server share. Start has to succeed
 * before commands are run, and failures are written to err_ and end in a non-zero code.
 */
#include "devtools/samples/runner/SampleRunner.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <thread>
#include <unordered_map>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "devtools/samples/citybuilding/CityBuildingMenu.h"
#include "devtools/samples/fsmdemo/FSMDemoController.h"
#include "devtools/samples/gacha/ExampleGachaMenu.h"
#include "devtools/samples/inventory/InventoryMenu.h"
#include "coresystems/items/Item.h"
#include "platform/json/JsonException.h"
#include "platform/json/JsonSerializer.h"
#include "platform/json/Value.h"
#include "devtools/samples/template/TemplateGame.h"
#include "kernel/Kernel.h"
#include "platform/di/Contexts.h"
#include "localserver/LocalServer.h"
#include "server/calls/BuiltinServer.h"
#include "server/calls/WebCallJsonEngine.h"
#include "ui/framework/Menu.h"
#include "ui/framework/UISystem.h"
#include "devtools/samples/fsmdemo/Rotate.h"
#include "devtools/samples/traffic/TrafficDemo.h"
#include "devtools/samples/walk/WalkDemoController.h"
#include "devtools/samples/walk/WalkTestUnit.h"
#include "devtools/samples/walk/WalkTestUnitController.h"
#include "game/FireTypes.h"
#include "kernel/fsm/Fsm.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiDump.h"
#include "scene/walk/UnitWalkController.h"
#include "scene/walk/UnitWalkSystem.h"

namespace devtools::samples {

using platform::engine::GameObject;
using platform::engine::KeyCode;

namespace {

const std::unordered_map<std::string, KeyCode>& KeyNames()
{
    // Built once, on first use, and then shared by later calls.
    static const std::unordered_map<std::string, KeyCode> names = [] {
        std::unordered_map<std::string, KeyCode> m = {
            {"None", KeyCode::None},         {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
            {"Return", KeyCode::Return},     {"Escape", KeyCode::Escape},       {"Space", KeyCode::Space},
            {"Delete", KeyCode::Delete},     {"UpArrow", KeyCode::UpArrow},     {"DownArrow", KeyCode::DownArrow},
            {"RightArrow", KeyCode::RightArrow}, {"LeftArrow", KeyCode::LeftArrow},
            {"RightShift", KeyCode::RightShift}, {"LeftShift", KeyCode::LeftShift},
            {"RightControl", KeyCode::RightControl}, {"LeftControl", KeyCode::LeftControl},
            {"RightAlt", KeyCode::RightAlt}, {"LeftAlt", KeyCode::LeftAlt},     {"Mouse0", KeyCode::Mouse0},
            {"Mouse1", KeyCode::Mouse1},     {"Mouse2", KeyCode::Mouse2},
        };
        // Relies on the KeyCode digits being consecutive: "Alpha3" becomes Alpha0 + 3. The letters
        // and function keys below need the same of their ranges.
        for (int i = 0; i < 10; ++i) m["Alpha" + std::to_string(i)] = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i);
        for (int i = 0; i < 26; ++i) m[std::string(1, static_cast<char>('A' + i))] = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i);
        // Names count from 1 but offsets from 0, so "F1" is F1 + 0 and "F12" is F1 + 11.
        for (int i = 0; i < 12; ++i) m["F" + std::to_string(i + 1)] = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i);
        return m;
    }();
    return names;
}

std::optional<platform::ui::UiDriver::Button> ButtonNamed(const std::string& name)
{
    if (name == "left") return platform::ui::UiDriver::Button::Left;
    if (name == "right") return platform::ui::UiDriver::Button::Right;
    if (name == "middle") return platform::ui::UiDriver::Button::Middle;
    // An unknown name is not an error here. The caller reports it with the line number of the
    // script.
    return std::nullopt;
}

bool ParseNumber(const std::string& text, double& value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The whole text has to be used up and the result finite: "2.5" and "1e3" pass, while "12x",
    // "inf" and "nan" fail. On failure value may still have been overwritten, so check the result
    // first.
    return end && *end == '\0' && std::isfinite(value);
}

std::string Vec(const glm::vec3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

// The scene each sample loads on its own (no kernel, no server).
std::string SceneOf(const std::string& sample)
{
    // A name outside these three gives an empty string, so Start asks here only for samples that
    // do not boot against the server.
    if (sample == "walk") return "WalkDemo";
    if (sample == "traffic") return "TrafficDemo";
    if (sample == "fsm") return "FsmDemo";
    return {};
}

} // namespace

// The number handed to Kernel::EnterScene once the boot is complete. Samples that load their scene
// directly have none and give 0.
int SampleRunner::SceneIdOf(const std::string& sample)
{
    if (sample == "template") return 1;
    if (sample == "buildings") return 3;
    if (sample == "inventory") return 4;
    if (sample == "gacha") return 5;
    return 0;
}

const std::vector<std::string>& SampleRunner::Samples()
{
    // The names accepted on the command line. A new sample also needs a scene in SceneIdOf or
    // SceneOf, a branch in StatusLine and its name in the two messages of ParseSampleOptions.
    static const std::vector<std::string> samples = {"walk", "traffic", "fsm", "template", "buildings", "inventory", "gacha"};
    return samples;
}

// Gives complete options or nothing. On nullopt, error holds the text to print, and options read
// so far are dropped.
std::optional<SampleOptions> ParseSampleOptions(const std::vector<std::string>& args, std::string& error)
{
    SampleOptions o;
    const auto& known = SampleRunner::Samples();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value of the current one and moves i past it, so the loop
        // does not read it as an option. A value may begin with a dash: "--clock -5" is read as
        // -5.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = "fire-samples: " + a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--script") {
            if (!value(o.scriptFile)) return std::nullopt;
        } else if (a == "--do") {
            if (!value(o.inlineScript)) return std::nullopt;
            // Kept apart from the text so that an empty inline script still counts as given.
            o.hasInlineScript = true;
        } else if (a == "--seed" || a == "--clock") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            const long long n = std::strtoll(v.c_str(), &end, 10);
            // Text after the digits is refused, so "12x" fails. A negative seed is refused because
            // the cast to uint64_t would turn it into a huge number, while a negative clock is a
            // time before 1970.
            if (v.empty() || !end || *end != '\0' || (a == "--seed" && n < 0)) {
                error = "fire-samples: " + a + " takes a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            if (a == "--seed") o.seed = static_cast<uint64_t>(n);
            else o.clock = n;
        } else if (a == "--data") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--content") {
            if (!value(o.contentDir)) return std::nullopt;
        } else if (a == "--realtime") {
            o.realtime = true;
        } else if (!a.empty() && a[0] == '-') {
            error = "fire-samples: unknown option " + a;
            return std::nullopt;
        } else if (o.sample.empty()) {
            if (std::find(known.begin(), known.end(), a) == known.end()) {
                error = "fire-samples: unknown sample \"" + a + "\" (walk, traffic, fsm, template, buildings, inventory, gacha)";
                return std::nullopt;
            }
            o.sample = a;
        } else {
            error = "fire-samples: unexpected argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Checked after the loop, so the sample may stand before or after the options.
    if (o.sample.empty()) {
        error = "usage: fire-samples <walk|traffic|fsm|template|buildings|inventory|gacha> [--script FILE | --do \"cmd; cmd\"] "
                "[--seed N] [--clock UNIX_SECONDS] [--data DIR] [--content DIR] [--realtime]";
        return std::nullopt;
    }
    return o;
}

std::vector<ScriptCommand> ParseScript(std::string_view text, bool semicolons)
{
    std::vector<ScriptCommand> out;
    int line = 1;
    ScriptCommand current;
    current.line = 1;
    std::string word;
    bool inWord = false, quoted = false, comment = false;
    auto endWord = [&] {
        // Tests inWord rather than the text, so a pair of quotes with nothing between them still
        // gives an empty word.
        if (inWord) current.words.push_back(word);
        word.clear();
        inWord = false;
    };
    auto endCommand = [&](int nextLine) {
        endWord();
        // Blank lines and lines with only a comment produce no command, so each command returned
        // has at least one word. Run relies on this when it reads w[0].
        if (!current.words.empty()) out.push_back(current);
        current = ScriptCommand{};
        current.line = nextLine;
        comment = false;
    };
    for (size_t i = 0; i <= text.size(); ++i) {
        // The loop runs one step past the end and sees a newline there, which closes a last
        // command that has none of its own.
        const char c = i < text.size() ? text[i] : '\n';
        if (c == '\n') {
            // A quote left open ends with its line and does not swallow the commands after it.
            quoted = false;
            ++line;
            // Inline scripts are numbered by semicolons, so a newline inside one ends the command
            // without raising the number.
            endCommand(semicolons ? current.line : line);
            continue;
        }
        // A comment runs to the end of the line, so a semicolon inside it starts no new command.
        if (comment) continue;
        if (quoted) {
            if (c == '"') quoted = false;
            else word += c;
            continue;
        }
        if (c == '"') {
            // Quotes may begin inside a word and do not split it: ab"c d" is the single word "abc
            // d".
            quoted = inWord = true;
        } else if (c == '#') {
            // A word directly before the sign is kept: "abc#def" gives "abc".
            endWord();
            comment = true;
        } else if (semicolons && c == ';') {
            endCommand(current.line + 1);
        } else if (c == ' ' || c == '\t' || c == '\r') {
            endWord();
        } else {
            word += c;
            inWord = true;
        }
    }
    return out;
}

SampleRunner::SampleRunner(SampleOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err)
{
}

SampleRunner::~SampleRunner()
{
    // The driver refers to the application, so it is released first.
    driver_.reset();
    if (app_) app_->Quit();
    // The server goes after the application's quit (its last calls answered), before the engine.
    server_.reset();
    app_.reset();
    std::error_code ec;
    // tempData_ is set only for a folder Start made itself, so a folder given with --data stays.
    // The error code form keeps a failed removal from throwing in the destructor.
    if (!tempData_.empty()) std::filesystem::remove_all(tempData_, ec);
}

// Returns 0 when the sample is ready for commands, 1 when the boot did not complete and 2 when
// content, scene or server could not be set up.
int SampleRunner::Start()
{
    // The option wins over the environment variable, and that over the folder fixed at build time.
    // A variable that is set but empty is ignored.
    content_ = options_.contentDir;
    if (content_.empty())
        if (const char* env = std::getenv("FIRE_SAMPLES_CONTENT_DIR"); env && *env) content_ = env;
    if (content_.empty()) content_ = std::filesystem::path(FIRE_CONTENT_DIR) / "samples";
    std::error_code ec;
    if (!std::filesystem::is_directory(content_, ec)) {
        err_ << "fire-samples: no content root at " << content_.string() << "\n";
        return 2;
    }
    const std::string scene = BootsAgainstServer() ? std::string("SamplesBoot") : SceneOf(options_.sample);
    // Checked before the application exists, so a wrong content root ends with a clear message and
    // nothing to tear down.
    if (!std::filesystem::exists(content_ / "scenes" / (scene + ".json"), ec)) {
        err_ << "fire-samples: no scene \"" << scene << "\" under " << content_.string() << "\n";
        return 2;
    }
    std::filesystem::path data = options_.dataDir;
    if (data.empty()) {
        // A new player on every run.
        data = std::filesystem::temp_directory_path() / fmt::format("fire-samples-{}", platform::engine::Random::ClockSeed());
        std::filesystem::create_directories(data, ec);
        tempData_ = data;
    }
    platform::engine::ApplicationOptions o;
    o.contentRoot = content_.string();
    o.dataFolder = data.string();
    o.seed = options_.seed;
    o.consoleLog = true;
    app_ = std::make_unique<platform::engine::Application>(o);
    // Comes before either LoadScene, so the types are registered by the time a scene is read.
    fire::RegisterAllTypes(app_->Types());
    driver_ = std::make_unique<platform::ui::UiDriver>(*app_, kFrame);
    if (!BootsAgainstServer()) {
        // Samples without a server are done after one frame. They use no simulated wall clock, and
        // AfterFrame returns early for them.
        app_->Scenes().LoadScene(scene, platform::engine::LoadSceneMode::Single);
        Step(1);
        return 0;
    }
    // Both sides read the same simulated wall clock, so timed work completes in fast runs and client
    // and server agree on when.
    clockStart_ = options_.clock ? *options_.clock
                                 : std::chrono::duration_cast<std::chrono::seconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count();
    // Atomic because the server may read it from another thread while AfterFrame writes it. It is
    // shared through a pointer so the server's clock function can hold it without referring to the
    // runner.
    serverNow_ = std::make_shared<std::atomic<int64_t>>(clockStart_);
    app_->GetTime().SetFixedClock(std::chrono::system_clock::time_point(std::chrono::seconds(clockStart_)));
    auto now = serverNow_;
    server_ = std::make_unique<server::BuiltinServer>(server::StartBuiltinServerIfConfigured(
        content_.string(), app_->Facts().persistentDataPath, app_->Facts().developmentBuild, [now] { return now->load(); }));
    if (!server_->ok) {
        err_ << "fire-samples: the built-in server did not start\n";
        return 2;
    }
    platform::di::Contexts::Current().EnsureProjectContext();
    app_->Scenes().LoadScene(scene, platform::engine::LoadSceneMode::Single);
    // Frames spent waiting for a server reply are not the boot failing (a call that never answers
    // times out in real time), so they are not counted, and they yield the core meanwhile.
    constexpr int kBootFrames = 1800;
    // Nor do they move the simulated clock: the player's server time is set from the login reply, and
    // a clock that ran on while the reply was on its way would put the client behind the server by
    // however long the machine took.
    for (int i = 0; i < kBootFrames && bootsEntered_ == 0;) {
        const bool waiting = ServerCallInFlight();
        // Holding the clock also keeps Step from settling calls by itself, so this loop sees each
        // waiting frame.
        clockHeld_ = waiting;
        Step(1);
        clockHeld_ = false;
        // The login is prepared off the main thread before its call is on the wire; a boot frame
        // yields the core so that work is not raced by frames that take microseconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!waiting) ++i;
    }
    if (bootsEntered_ == 0) {
        err_ << "fire-samples: the boot did not complete\n";
        return 1;
    }
    // The scene loads as a routine; the sample starts once it is in and its enter graph ran.
    for (int i = 0; i < kBootFrames; ++i) {
        // Enters the script with the scene change finished, so that commands find the objects of
        // the sample and not those of the boot scene.
        auto* kernel = platform::engine::FindObjectOfType<kernel::Kernel>();
        if (kernel && !kernel->changingMainScene()) break;
        Step(1);
    }
    return 0;
}

// Null for samples that run without a server.
localserver::LocalServer* SampleRunner::Server() const { return server_ ? server_->server.get() : nullptr; }

// True as soon as one engine has an open request. The engines are looked up afresh each time, as
// they belong to the scene.
bool SampleRunner::ServerCallInFlight()
{
    for (auto* engine : platform::engine::FindObjectsOfType<server::WebCallJsonEngine>())
        if (engine->HasRequestInFlight()) return true;
    return false;
}

bool SampleRunner::BootCompleted() const
{
    // Reads as not completed while the kernel or its task manager does not exist yet, which is the
    // case early in the boot.
    auto* kernel = platform::engine::FindObjectOfType<kernel::Kernel>();
    kernel::TaskManager* graph = kernel ? kernel->tasks.get() : nullptr;
    return graph && graph->bootCompleted();
}

void SampleRunner::AfterFrame()
{
    // Held frames run the application but do not count, so waiting for a reply costs no simulated
    // time.
    if (!clockHeld_) ++framesStepped_;
    if (!BootsAgainstServer()) return;
    // Worked out from the total number of frames instead of adding to the last time, so rounding
    // errors do not pile up over a long script.
    const auto elapsed = std::chrono::duration<double>(static_cast<double>(framesStepped_) * static_cast<double>(kFrame));
    const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(clockStart_)) +
                     std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
    app_->GetTime().SetFixedClock(now);
    // The server gets whole seconds, cut down: a start of 1000 with 2.7 seconds elapsed stores
    // 1002.
    serverNow_->store(std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
    const bool complete = BootCompleted();
    // Acts only on the change from incomplete to complete. Without the remembered value the scene
    // would be entered again in each later frame, while a restart that boots anew still enters it
    // once more.
    if (complete && !bootWasComplete_) {
        if (auto* kernel = platform::engine::FindObjectOfType<kernel::Kernel>()) {
            kernel->EnterScene(SceneIdOf(options_.sample), nullptr);
            ++bootsEntered_;
        }
    }
    bootWasComplete_ = complete;
}

// The normal way to advance time. Open server calls are answered first, so each counted frame
// begins with replies in place and a script gives the same result on slow and fast machines.
void SampleRunner::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        if (!clockHeld_) SettleServerCalls();
        app_->Step(kFrame);
        AfterFrame();
    }
}

void SampleRunner::SettleServerCalls()
{
    if (!server_ || !ServerCallInFlight()) return;
    // Measured in real time, as the simulated clock stands still here. When it runs out the frames
    // go on with the call still open.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kSettleSeconds);
    clockHeld_ = true;
    while (ServerCallInFlight() && std::chrono::steady_clock::now() < deadline) {
        // Steps the application directly: going through Step would settle calls from within
        // settling. Frames must run here, since the reply is taken in by the application's own
        // update.
        app_->Step(kFrame);
        AfterFrame();
        // Gives the server time to work while the loop waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    clockHeld_ = false;
}

int SampleRunner::Frame() const { return app_->GetTime().frameCount(); }

// Always returns false, so a caller can report and leave in one statement.
bool SampleRunner::Fail(int line, const std::string& message)
{
    err_ << "fire-samples: line " << line << ": " << message << "\n";
    return false;
}

// Carries out one command and returns false after reporting a failure. The commands frames,
// seconds, print and dump return on their own. The others end at the common tail, which runs one
// frame for the input to take effect and then prints the status.
bool SampleRunner::Run(const ScriptCommand& c)
{
    const auto& w = c.words;
    const std::string& name = w[0];
    auto arity = [&](size_t lo, size_t hi) {
        // Counts arguments without the command name: arity(1, 2) accepts two or three words in
        // all.
        return w.size() >= lo + 1 && w.size() <= hi + 1;
    };
    try {
        if (name == "frames" || name == "seconds") {
            double n = 0;
            if (!arity(1, 1) || !ParseNumber(w[1], n) || n < 0) return Fail(c.line, "bad number in \"" + name + "\"");
            // Seconds are rounded to the nearest frame, while frames must be whole: "frames 2.5"
            // is cut to 2 here but refused on the next line, before a step is taken.
            const int frames = name == "frames" ? static_cast<int>(n) : static_cast<int>(std::lround(n / kFrame));
            if (name == "frames" && n != std::floor(n)) return Fail(c.line, "bad number in \"frames\"");
            Step(frames);
            out_ << StatusLine() << "\n";
            return true;
        }
        if (name == "print") {
            out_ << StatusLine() << "\n";
            return true;
        }
        if (name == "dump") {
            out_ << platform::ui::DumpVisibleTree();
            return true;
        }
        if (name == "key") {
            if (!arity(1, 1)) return Fail(c.line, "key takes one KeyCode name");
            auto it = KeyNames().find(w[1]);
            if (it == KeyNames().end()) return Fail(c.line, "unknown key \"" + w[1] + "\"");
            driver_->KeyDown(it->second);
        } else if (name == "mouse") {
            if (!arity(1, 1) || !ButtonNamed(w[1])) return Fail(c.line, "mouse takes left, middle or right");
            const int button = static_cast<int>(*ButtonNamed(w[1]));
            // Press and release are queued together and handled by the frame at the end of Run.
            app_->GetInput().QueueMouseButton(button, true);
            app_->GetInput().QueueMouseButton(button, false);
        } else if (name == "tap") {
            if (!arity(1, 2)) return Fail(c.line, "tap takes a name and an optional button");
            // With the button left out the left one is used. A word that names no button gives an
            // empty optional, reported below.
            auto button = w.size() > 2 ? ButtonNamed(w[2]) : platform::ui::UiDriver::Button::Left;
            if (!button) return Fail(c.line, "unknown button \"" + w[2] + "\"");
            driver_->Tap(w[1], *button);
        } else if (name == "drag") {
            if (!arity(2, 5)) return Fail(c.line, "drag takes a name, a target, an optional offset and button");
            glm::vec2 offset(0.0f);
            // Index of the word where the button may stand: 3 without an offset, 5 with one.
            size_t next = 3;
            if (w.size() >= 5) {
                double dx = 0, dy = 0;
                // The offset counts only if both words are numbers. In "drag A B 10 5 right" the
                // button is word 5, and in "drag A B right" it is word 3.
                if (ParseNumber(w[3], dx) && ParseNumber(w[4], dy)) {
                    offset = {static_cast<float>(dx), static_cast<float>(dy)};
                    next = 5;
                }
            }
            auto button = w.size() > next ? ButtonNamed(w[next]) : platform::ui::UiDriver::Button::Left;
            // Also catches a broken offset: in "drag A B 10 x" the word "10" is then tried as a
            // button and fails.
            if (!button || w.size() > next + 1) return Fail(c.line, "bad drag arguments");
            glm::vec2 to;
            // A target with @ is a screen point, otherwise the name of an object. "@120,40" has
            // its comma at index 4, so substr(1, 3) gives 120 and the rest gives 40.
            if (!w[2].empty() && w[2][0] == '@') {
                const auto comma = w[2].find(',');
                double x = 0, y = 0;
                if (comma == std::string::npos || !ParseNumber(w[2].substr(1, comma - 1), x) ||
                    !ParseNumber(w[2].substr(comma + 1), y))
                    return Fail(c.line, "bad screen point \"" + w[2] + "\"");
                to = {static_cast<float>(x), static_cast<float>(y)};
            } else {
                to = driver_->CenterOf(w[2]);
            }
            // The offset applies to both kinds of target.
            to += offset;
            // Read before the press, while the object is at rest, because the drag may carry it
            // along.
            const glm::vec2 from = driver_->CenterOf(w[1]);
            driver_->Press(w[1], *button);
            // The press gets a frame of its own before the pointer moves, so it is seen as a press
            // and not merged with the drag.
            Step(1);
            for (int i = 0; i < 10; ++i) {
                // Ten equal moves with a frame after each: from (0, 0) to (100, 50) the pointer
                // goes (10, 5) at a time. The release is handled by the frame at the end of Run.
                driver_->MoveBy((to - from) / 10.0f);
                Step(1);
            }
            driver_->Release();
        } else if (name == "call") {
            if (!arity(2, 2)) return Fail(c.line, "call takes an object and a method");
            GameObject& target = driver_->Find(w[1]);
            // Only methods registered for the object's components can be called. A null method
            // means none of that name was found.
            auto [component, method] = platform::ui::Button::FindMethod(target, w[2]);
            if (!method) return Fail(c.line, "no registered method \"" + w[2] + "\" on \"" + w[1] + "\"");
            method->call(*component);
        } else if (name == "prizes") {
            if (options_.sample != "gacha") return Fail(c.line, "prizes is for the gacha sample only");
            if (!arity(1, 1)) return Fail(c.line, "prizes takes a file");
            if (!Prizes(c)) return false;
        } else if (name == "show" || name == "hide") {
            if (!ShowOrHide(c)) return false;
        } else {
            return Fail(c.line, "unknown command \"" + name + "\"");
        }
    } catch (const platform::ui::UiDriverError& e) {
        return Fail(c.line, e.what());
    }
    Step(1);
    out_ << StatusLine() << "\n";
    return true;
}

int SampleRunner::RunScript(const std::vector<ScriptCommand>& commands)
{
    // Stops at the first command that fails, as later ones build on the state it should have left.
    for (const ScriptCommand& c : commands)
        if (!Run(c)) return 1;
    out_ << StatusLine() << "\n";
    return 0;
}

bool SampleRunner::LoadScript(std::vector<ScriptCommand>& commands)
{
    // An inline script wins over a file, even when it is empty.
    if (options_.hasInlineScript) {
        commands = ParseScript(options_.inlineScript, true);
        return true;
    }
    std::filesystem::path file = options_.scriptFile;
    // The default script lies under content_, which Start fills in, so Start has to run before
    // this.
    if (file.empty()) file = content_ / "scripts" / (options_.sample + ".txt");
    std::ifstream in(file);
    if (!in) {
        err_ << "fire-samples: cannot read the script " << file.string() << "\n";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    commands = ParseScript(text.str(), false);
    return true;
}

std::string SampleRunner::WalkLine() const
{
    auto* demo = platform::engine::FindObjectOfType<WalkDemoController>();
    if (!demo) return fmt::format("walk frame {} | no demo", Frame());
    std::string line = fmt::format("walk frame {} | units {} | walking {}", Frame(), demo->unitsInScene().size(),
                                   demo->walkSystem().ActiveUnitCount());
    WalkTestUnitController* latest = demo->latest();
    // The newest unit may be missing or gone already, in which case the line ends with "latest
    // none".
    WalkTestUnit* unit = latest ? latest->unit.get() : nullptr;
    if (!unit) return line + " | latest none";
    // A unit without a walk controller is shown as not paused.
    const bool paused = latest->walkController() && latest->walkController()->IsPaused();
    return line + fmt::format(" | latest #{} speed {:.2f} paused {} at {}", demo->spawned(), unit->Speed(),
                              paused ? "yes" : "no", Vec(unit->Position()));
}

std::string SampleRunner::TrafficLine() const
{
    std::string line = fmt::format("traffic frame {}", Frame());
    // Prints each unit in the order the search returns them. A unit without an animator shows
    // "Speed -" instead of a number.
    for (ExampleTrafficUnit* unit : platform::engine::FindObjectsOfType<ExampleTrafficUnit>()) {
        line += fmt::format(" | {} at {} {}", unit->name(), Vec(unit->Position()), unit->moving() ? "moving" : "still");
        if (auto* animator = unit->animator.get()) line += fmt::format(" Speed {:.2f}", animator->GetFloat("Speed"));
        else line += " Speed -";
    }
    return line;
}

std::string SampleRunner::FsmLine() const
{
    std::string line = fmt::format("fsm frame {}", Frame());
    // The active machine: down the first enabled host at each level.
    std::string active = "none";
    if (auto* controller = platform::engine::FindObjectOfType<FSMDemoController>()) {
        auto* host = controller->_fsmObject.get() ? controller->_fsmObject.get()->GetComponent<kernel::Fsm>() : nullptr;
        // Goes down from the root machine to the innermost enabled one. If A has the enabled child
        // B, and B the enabled child C, the line names C. The search stops at a host with no
        // enabled machine among its direct children.
        while (host) {
            kernel::Fsm* next = nullptr;
            for (auto* t : host->transform()->children())
                if (auto* child = t->gameObject()->GetComponent<kernel::Fsm>(); child && child->IsEnabled()) {
                    next = child;
                    break;
                }
            if (!next) break;
            host = next;
        }
        if (host) {
            auto* m = host->GetComponent<platform::fsm::StateMachineComponent>();
            // Gives the host and its state as "name:state", with "-" in place of the state when
            // there is no machine yet.
            active = host->name() + ":" + (m && m->Machine() ? m->Machine()->ActiveStateName() : std::string("-"));
        }
    }
    line += " | active " + active;
    if (GameObject* cube = GameObject::Find("Cube")) {
        const glm::vec3 e = glm::degrees(glm::eulerAngles(cube->transform()->localRotation()));
        glm::vec4 color(1.0f);
        // A cube without a renderer is reported as white.
        if (auto* r = cube->GetComponent<platform::engine::MeshRenderer>()) color = r->material().color;
        line += fmt::format(" | cube {} color ({:.2f}, {:.2f}, {:.2f})", Vec(e), color.r, color.g, color.b);
    }
    if (GameObject* example = GameObject::Find("ExampleMachine")) {
        auto* m = example->GetComponent<platform::fsm::StateMachineComponent>();
        line += " | example " + (m && m->Machine() ? m->Machine()->ActiveStateName() : std::string("-"));
    }
    if (GameObject* spinner = GameObject::Find("Spinner")) {
        float y = glm::degrees(glm::eulerAngles(spinner->transform()->rotation())).y;
        // Euler angles fold y into [-90, 90]; the heading about the up axis reads in full.
        const glm::vec3 f = spinner->transform()->rotation() * glm::vec3(0, 0, 1);
        y = glm::degrees(std::atan2(f.x, f.z));
        // atan2 gives -180 to 180 degrees, shifted here to 0 up to 360: a forward vector of (-1,
        // 0, 0) gives -90 and so prints 270.
        if (y < 0) y += 360.0f;
        line += fmt::format(" | spinner {:.2f}", y);
    }
    return line;
}

// Reads the whole file before it touches the menu, so one bad record leaves the prizes on show as
// they were.
bool SampleRunner::Prizes(const ScriptCommand& c)
{
    // Relative names are the content root's, as the default scripts write them.
    std::filesystem::path file = c.words[1];
    if (file.is_relative()) file = content_ / file;
    std::ifstream in(file);
    if (!in) return Fail(c.line, "cannot read the prize file " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    std::vector<coresystems::GachaPrizesModel> prizes;
    try {
        const platform::json::Value root = platform::json::Value::Parse(text.str());
        if (!root.IsArray()) return Fail(c.line, "the prize file " + file.string() + " is not an array of prizes");
        const platform::json::JsonSerializer serializer;
        for (const platform::json::Value& record : root.AsArray()) {
            // Each record fills a fresh prize, so fields missing in one record keep their defaults
            // and take nothing over from the record before.
            coresystems::GachaPrizesModel prize;
            serializer.PopulateFrom(record, prize);
            prizes.push_back(std::move(prize));
        }
    } catch (const platform::json::JsonException& e) {
        return Fail(c.line, "the prize file " + file.string() + ": " + e.what());
    }
    // The menu may be hidden when the prizes arrive, so the search includes inactive objects.
    auto* menu = platform::engine::FindObjectOfType<ExampleGachaMenu>(true);
    if (!menu) return Fail(c.line, "no gacha menu in the scene");
    menu->AssociatePrizes(prizes);
    return true;
}

std::string SampleRunner::InventoryLine() const
{
    std::string line = fmt::format("inventory frame {}", Frame());
    auto* menu = platform::engine::FindObjectOfType<InventoryMenu>(true);
    if (!menu) return line + " | no menu";
    ItemInfoWidget* shown = nullptr;
    // Adds one grid to the line and notes its detail panel if that is open. When both grids have
    // an open panel, the one of the second grid is printed.
    auto grid = [&](InventoryWidget* widget, const char* name) {
        line += std::string(" | ") + name;
        if (!widget || !widget->inventory || !widget->gameObject()->activeInHierarchy() || widget->slotWidgets.empty()) {
            line += " disabled";
            return;
        }
        for (int i = 0; i < static_cast<int>(widget->slotWidgets.size()); ++i) {
            InventorySlotWidget* slot = widget->SlotAt(i);
            InventoryItemWidget* item = slot ? slot->itemWidget.get() : nullptr;
            // Slot 2 with five items of template WOOD prints as "2:WOODx5", and an empty slot 3 as
            // "3:-".
            if (item && item->item) line += fmt::format(" {}:{}x{}", i, item->item->TemplateId(), item->item->Quantity());
            else line += fmt::format(" {}:-", i);
        }
        if (ItemInfoWidget* info = widget->itemInfoWidget.get(); info && info->gameObject()->activeInHierarchy()) shown = info;
    };
    grid(menu->inventoryWidget.get(), "PLAYERBASE");
    grid(menu->equipmentWidget.get(), "EQUIPMENT");
    if (!shown) return line + " | info hidden";
    // A missing label prints as an empty text, so the line keeps its four quoted parts.
    auto text = [](const platform::engine::Handle<platform::ui::Text>& label) {
        return label.get() ? label.get()->text : std::string();
    };
    return line + fmt::format(" | info \"{}\" \"{}\" \"{}\" \"{}\"", text(shown->nameLabel), text(shown->typeLabel),
                              text(shown->categoriesLabel), text(shown->descriptionLabel));
}

std::string SampleRunner::GachaLine() const
{
    std::string line = fmt::format("gacha frame {}", Frame());
    auto* menu = platform::engine::FindObjectOfType<ExampleGachaMenu>(true);
    if (!menu) return line + " | no menu";
    // During a transition the visible flag still holds the old state, so a visible menu in
    // transition is hiding and an invisible one is showing.
    const char* state = menu->IsTransitioning() ? (menu->IsVisible() ? "hiding" : "showing") : (menu->IsVisible() ? "visible" : "hidden");
    const auto* camera = menu->_previewCamera.get();
    line += fmt::format(" | menu {} | camera {} | icons [", state,
                        camera && camera->gameObject()->activeInHierarchy() ? "on" : "off");
    bool first = true;
    for (const auto& h : menu->iconsCreated()) {
        auto* view = h.get() ? h.get()->GetComponent<IconGachaView>() : nullptr;
        // Icons destroyed since, or without a view, are left out. The flag first changes only
        // after something is printed, so no stray comma appears.
        if (!view) continue;
        // A highlighted prize of 50 Gold prints as "50:Gold*", with " noicon" added if its picture
        // was not found.
        line += fmt::format("{}{}:{}{}{}", first ? "" : ", ", view->model.value, view->model.json, view->model.highlight ? "*" : "",
                            view->icon.empty() ? " noicon" : "");
        first = false;
    }
    line += "] | characters [";
    first = true;
    for (const auto& h : menu->charactersCreated()) {
        auto* view = h.get() ? h.get()->GetComponent<CharacterGachaView>() : nullptr;
        if (!view) continue;
        line += (first ? "" : ", ") + view->model.json;
        first = false;
    }
    return line + "]";
}

bool SampleRunner::ShowOrHide(const ScriptCommand& c)
{
    if (!BootsAgainstServer()) return Fail(c.line, c.words[0] + " needs a sample with menus");
    if (c.words.size() != 2) return Fail(c.line, c.words[0] + " takes a menu name");
    ui::UISystem* system = nullptr;
    for (auto* s : platform::engine::FindObjectsOfType<ui::UISystem>(true))
        if (!s->gameObject()->scene().IsValid() || s->gameObject()->scene().name() != "SamplesBoot") system = s;
    ui::Menu* menu = nullptr;
    int found = 0;
    for (auto* m : platform::engine::FindObjectsOfType<ui::Menu>(true))
        if (m->name() == c.words[1]) {
            menu = m;
            ++found;
        }
    if (!system) return Fail(c.line, "no interface system in the scene");
    if (found != 1) return Fail(c.line, fmt::format("{} menus named \"{}\"", found, c.words[1]));
    const bool show = c.words[0] == "show";
    // The system has separate calls for its main menu, so that one does not go through ShowMenu
    // and HideMenu.
    if (menu == system->_mainMenu.get()) {
        if (show) system->ShowMainMenu(nullptr);
        else system->HideMainMenu(nullptr);
        return true;
    }
    // A menu that has never been opened is initialised here before the system shows or hides it.
    if (!menu->IsInitialized()) menu->Initialize();
    if (show) system->ShowMenu(menu);
    else system->HideMenu(menu);
    return true;
}

std::string SampleRunner::TemplateLine() const
{
    std::string line = fmt::format("{} frame {}", options_.sample, Frame());
    auto* kernel = platform::engine::FindObjectOfType<kernel::Kernel>();
    // Without a kernel, or before it has entered a scene, the scene is printed as "none".
    const auto& current = kernel ? kernel->currentScene() : nullptr;
    line += " | scene " + (current ? current->sceneName : std::string("none"));
    auto* gameplay = platform::engine::FindObjectOfType<ExampleGameplaySystem>();
    line += fmt::format(" | initialized {} | playing {} | menus", gameplay && gameplay->IsInitialized() ? "yes" : "no",
                        gameplay && gameplay->IsPlaying() ? "yes" : "no");
    // Includes inactive menus, so hidden ones are listed with their state too.
    for (auto* m : platform::engine::FindObjectsOfType<ui::Menu>(true)) {
        const char* state = m->IsTransitioning() ? (m->IsVisible() ? "hiding" : "showing") : (m->IsVisible() ? "visible" : "hidden");
        line += fmt::format(" {}={}", m->name(), state);
    }
    return line;
}

std::string SampleRunner::BuildingsLine() const
{
    std::string line = fmt::format("buildings frame {}", Frame());
    auto* menu = platform::engine::FindObjectOfType<CityBuildingMenu>();
    if (!menu) return line + " | no menu";
    auto text = [](const platform::engine::Handle<platform::ui::Text>& label) {
        return label.get() ? label.get()->text : std::string();
    };
    // Without a list the number of cells is printed as 0.
    const platform::ui::ListView* list = menu->buildingsScroller.get();
    return line + fmt::format(" | result \"{}\" | stats \"{}\" | time \"{}\" | resources \"{}\" | cells {}", text(menu->resultLabel),
                              text(menu->statsLabel), text(menu->timeLeftLabel), text(menu->resourcesLabel),
                              list ? list->NumberOfCells() : 0);
}

std::string SampleRunner::StatusLine() const
{
    // Lets the line be asked for before Start has created the application, as the branches below
    // all read the frame number from it.
    if (!app_) return "no application";
    if (options_.sample == "walk") return WalkLine();
    if (options_.sample == "traffic") return TrafficLine();
    if (options_.sample == "fsm") return FsmLine();
    if (options_.sample == "template") return TemplateLine();
    if (options_.sample == "buildings") return BuildingsLine();
    if (options_.sample == "gacha") return GachaLine();
    if (options_.sample == "inventory") return InventoryLine();
    return fmt::format("{} frame {}", options_.sample, Frame());
}

} // namespace devtools::samples
