#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace platform::engine {

enum class LogLevel { Info, Warning, Error };

// One logged line as a sink sees it. `suppressed` is true when the logger switch was off,
// so only capture sinks received it.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
    bool suppressed = false;
};

// The engine logger. Thread-safe: lines from several threads never interleave.
// Texts pass through verbatim (tags such as "#Kernel# " included).
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(const std::exception& e);
    static void Write(LogLevel level, std::string_view text);

    // The switch the game scene turns off. Ordinary sinks see nothing while it is off.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    using SinkId = int;
    using Sink = std::function<void(const LogEntry&)>;
    // A capture sink sees every line, whatever the switch says (tests read lines through it).
    static SinkId AddSink(Sink sink, bool capture);
    static void RemoveSink(SinkId id);

    // The console sink writes to stderr; tests may turn it off to keep output short.
    static void SetConsoleEnabled(bool enabled);
};

const char* LevelMark(LogLevel level);

} // namespace platform::engine
