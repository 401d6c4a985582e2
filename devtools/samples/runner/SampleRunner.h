#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class Application;
class LogCapture;
}
namespace platform::ui {
class UiDriver;
}
namespace server {
struct BuiltinServer;
}
namespace localserver {
class LocalServer;
}

namespace devtools::samples {

struct SampleOptions {
    std::string sample;
    std::string scriptFile;
    std::string inlineScript;
    bool hasInlineScript = false;
    uint64_t seed = 1;
    std::optional<int64_t> clock;
    std::string dataDir;
    std::string contentDir;
    bool realtime = false;
};

// "fire-samples <sample> [options]": the options, or nothing with the reason in `error`.
std::optional<SampleOptions> ParseSampleOptions(const std::vector<std::string>& args, std::string& error);

// One command of a script: its words (quotes hold spaces) and its line number.
struct ScriptCommand {
    int line = 0;
    std::vector<std::string> words;
};
// Lines (a file) or ";"-separated commands (--do); "#" starts a comment, blank commands are skipped.
std::vector<ScriptCommand> ParseScript(std::string_view text, bool semicolons);

// Runs one sample headless on its content root: loads its scene, steps frames of 1/60 s and runs
// script commands, printing a status line after each. The app wraps it; tests drive it command by
// command.
class SampleRunner {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static const std::vector<std::string>& Samples();

    SampleRunner(SampleOptions options, std::ostream& out, std::ostream& err);
    ~SampleRunner();
    SampleRunner(const SampleRunner&) = delete;
    SampleRunner& operator=(const SampleRunner&) = delete;

    // Makes the application and loads the sample's scene: 0, or 2 after one message on a
    // configuration error.
    int Start();
    // One command; false after printing "fire-samples: line N: ..." on a script error.
    bool Run(const ScriptCommand& command);
    // The commands in order, then a last status line: 0, or 1 at the first script error.
    int RunScript(const std::vector<ScriptCommand>& commands);
    // The script the options name (file, inline, or the sample's default); false when unreadable.
    bool LoadScript(std::vector<ScriptCommand>& commands);

    std::string StatusLine() const;
    void Step(int frames);
    // How many times the boot graph completed and the sample's scene was entered.
    int BootsEntered() const { return bootsEntered_; }

    platform::engine::Application& app() { return *app_; }
    // The built-in server of the samples that boot against it, else null.
    localserver::LocalServer* Server() const;
    const SampleOptions& options() const { return options_; }

private:
    bool Fail(int line, const std::string& message);
    std::string WalkLine() const;
    std::string TrafficLine() const;
    std::string FsmLine() const;
    std::string TemplateLine() const;
    std::string BuildingsLine() const;
    std::string GachaLine() const;
    std::string InventoryLine() const;
    bool Prizes(const ScriptCommand& command);
    int Frame() const;
    // The samples that boot against the built-in server, and the scene each enters (0 for the others).
    static int SceneIdOf(const std::string& sample);
    bool BootsAgainstServer() const { return SceneIdOf(options_.sample) != 0; }
    // After every frame: the simulated wall clock moves on, and a boot graph that has just completed
    // (a restart's included) takes the runner into the sample's scene.
    void AfterFrame();
    bool BootCompleted() const;
    static bool ServerCallInFlight();
    // Before the simulated clock moves on: frames are stepped with the clock held while a server call
    // is on its way (at most kSettleSeconds of wall time), so the server stamps what it does with the
    // moment the call was made, not a later one the script's frames raced to meanwhile.
    void SettleServerCalls();
    static constexpr int kSettleSeconds = 15;
    bool ShowOrHide(const ScriptCommand& command);

    SampleOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::filesystem::path content_;
    std::filesystem::path tempData_;
    std::unique_ptr<platform::engine::Application> app_;
    std::unique_ptr<server::BuiltinServer> server_;
    std::unique_ptr<platform::ui::UiDriver> driver_;
    // Unix seconds at frame 0 and the frames stepped since, which both clocks read.
    int64_t clockStart_ = 0;
    long long framesStepped_ = 0;
    bool clockHeld_ = false;
    std::shared_ptr<std::atomic<int64_t>> serverNow_;
    bool bootWasComplete_ = false;
    int bootsEntered_ = 0;
};

} // namespace devtools::samples
