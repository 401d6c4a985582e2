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
    // Written with WriteCaptureOnly: meant for capture sinks alone.
    bool captureOnly = false;
};

// The engine logger.
//
// Thread-safe: any thread may log, and every sink sees whole lines one at a time, in one
// global order, so lines from several threads never interleave. Texts pass through verbatim
// (tags such as "#Kernel# " included).
//
// Sinks run under the logger's lock. A sink may itself log, add or remove sinks: a line it logs
// is delivered to every sink right after the line being delivered (never recursively, never
// lost), so a logging sink cannot deadlock or recurse; past 1000 such lines in a row the rest are
// dropped with one error line, so sinks answering each other cannot loop. A sink must not wait for
// another thread that is logging. An exception thrown by a sink is swallowed.
//
// After RemoveSink returns (called outside a sink), that sink is never called again, so a sink
// may capture locals of a scope that removes it on exit.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // An exception is logged as an error with its text.
    static void Exception(const std::exception& e);
    // The same for a caught exception of any kind (non-standard ones log a fixed text).
    static void Exception(std::exception_ptr e);
    static void Write(LogLevel level, std::string_view text);
    // A line for capture sinks only (never the console or ordinary sinks), whatever the switch
    // says: for facades whose lines exist only for tests to read. Marked suppressed and captureOnly.
    static void WriteCaptureOnly(LogLevel level, std::string_view text);

    // The switch the game scene turns off. Ordinary sinks and the console see nothing while it
    // is off; capture sinks still see every line, marked suppressed.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Whether a capture sink listens, so that callers writing capture-only lines on hot paths can
    // skip building them.
    static bool IsCaptured();

    using SinkId = int;
    using Sink = std::function<void(const LogEntry&)>;
    // A capture sink sees every line, whatever the switch says (tests read lines through it).
    static SinkId AddSink(Sink sink, bool capture);
    static void RemoveSink(SinkId id);

    // The console sink writes "<mark> <text>" lines to stderr; tests may turn it off to keep
    // output short.
    static void SetConsoleEnabled(bool enabled);
    static bool IsConsoleEnabled();
};

// While one lives, what its thread logs goes nowhere, not even to capture sinks: for work done ahead
// of need whose failures are reported when the work is asked for (a resource read at load for a
// later first use). Nests.
class LogSilence {
public:
    LogSilence();
    ~LogSilence();
    // Lines this thread logged since the scope opened.
    int silenced() const;
    LogSilence(const LogSilence&) = delete;
    LogSilence& operator=(const LogSilence&) = delete;

private:
    long long start_;
};

// "[I]", "[W]" or "[E]".
const char* LevelMark(LogLevel level);

} // namespace platform::engine
