#pragma once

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

    platform::engine::Application& app() { return *app_; }
    const SampleOptions& options() const { return options_; }

private:
    bool Fail(int line, const std::string& message);
    std::string WalkLine() const;
    std::string TrafficLine() const;
    std::string FsmLine() const;
    int Frame() const;

    SampleOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::filesystem::path content_;
    std::filesystem::path tempData_;
    std::unique_ptr<platform::engine::Application> app_;
    std::unique_ptr<platform::ui::UiDriver> driver_;
};

} // namespace devtools::samples
