#include "platform/engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::engine {
namespace {

struct SinkEntry {
    Log::SinkId id = 0;
    Log::Sink sink;
    bool capture = false;
    bool removed = false; // only touched under the dispatch lock
};

struct LogState {
    // One lock serialises delivery and guards the sink list; the thread holding it may still
    // log and edit sinks (see `insideDispatch`).
    std::mutex mutex;
    std::vector<std::shared_ptr<SinkEntry>> sinks;
    Log::SinkId nextId = 1;
    std::atomic<bool> enabled{true};
    std::atomic<bool> console{true};
    std::atomic<int> captureCount{0};
};

LogState& State()
{
    // Never destroyed: threads and static destructors may still log during shutdown.
    static LogState* state = new LogState();
    return *state;
}

// True while this thread delivers a line (and so holds the lock).
thread_local bool insideDispatch = false;
// Lines logged by sinks during delivery, delivered after the current one.
thread_local std::deque<LogEntry> nestedLines;
// Open LogSilence scopes on this thread, and the lines they swallowed.
thread_local int silences = 0;
thread_local long long silencedLines = 0;

void WriteConsole(const LogEntry& entry)
{
    std::string line;
    line.reserve(entry.text.size() + 5);
    line += LevelMark(entry.level);
    line += ' ';
    line += entry.text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Deliver(LogState& s, const LogEntry& entry)
{
    if (!entry.suppressed && s.console.load(std::memory_order_relaxed)) WriteConsole(entry);
    // A copy, so sinks may add or remove sinks while we walk it.
    auto sinks = s.sinks;
    for (auto& sink : sinks) {
        if (sink->removed) continue;
        if (!sink->capture && entry.suppressed) continue;
        try {
            sink->sink(entry);
        } catch (...) {
            // A broken sink must not take the caller down or starve the other sinks.
        }
    }
}

// Runs `fn` holding the logger lock, unless this thread already holds it.
template <class Fn>
void WithLock(LogState& s, Fn&& fn)
{
    if (insideDispatch) {
        fn();
        return;
    }
    std::lock_guard lock(s.mutex);
    fn();
}

} // namespace

const char* LevelMark(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "[I]";
    case LogLevel::Warning: return "[W]";
    case LogLevel::Error: return "[E]";
    }
    return "[?]";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::Exception(const std::exception& e) { Write(LogLevel::Error, e.what()); }

void Log::Exception(std::exception_ptr e)
{
    if (!e) return;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Exception(ex);
    } catch (...) {
        Error("Unknown exception (not derived from std::exception)");
    }
}

namespace {

void Dispatch(LogState& s, LogEntry entry)
{
    if (insideDispatch) {
        nestedLines.push_back(std::move(entry));
        return;
    }
    // Sinks that log on every line they see would otherwise keep this loop going for ever.
    constexpr int kMaxNestedLines = 1000;
    std::lock_guard lock(s.mutex);
    insideDispatch = true;
    Deliver(s, entry);
    int nestedCount = 0;
    while (!nestedLines.empty()) {
        if (++nestedCount > kMaxNestedLines) {
            const std::size_t dropped = nestedLines.size();
            nestedLines.clear();
            Deliver(s, LogEntry{LogLevel::Error,
                                "Log sinks kept logging while handling lines; " + std::to_string(dropped) +
                                    " lines dropped",
                                !s.enabled.load(std::memory_order_relaxed), false});
            nestedLines.clear();
            break;
        }
        LogEntry nested = std::move(nestedLines.front());
        nestedLines.pop_front();
        Deliver(s, nested);
    }
    insideDispatch = false;
}

} // namespace

LogSilence::LogSilence() : start_(silencedLines) { ++silences; }
LogSilence::~LogSilence() { --silences; }
int LogSilence::silenced() const { return static_cast<int>(silencedLines - start_); }

void Log::Write(LogLevel level, std::string_view text)
{
    if (silences > 0) {
        ++silencedLines;
        return;
    }
    auto& s = State();
    const bool suppressed = !s.enabled.load(std::memory_order_relaxed);
    // Cheap path for the common "logging off, nobody capturing" case.
    if (suppressed && s.captureCount.load(std::memory_order_relaxed) == 0) return;
    Dispatch(s, LogEntry{level, std::string(text), suppressed, false});
}

void Log::WriteCaptureOnly(LogLevel level, std::string_view text)
{
    if (silences > 0) {
        ++silencedLines;
        return;
    }
    auto& s = State();
    if (s.captureCount.load(std::memory_order_relaxed) == 0) return;
    Dispatch(s, LogEntry{level, std::string(text), true, true});
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }
bool Log::IsCaptured() { return State().captureCount.load(std::memory_order_relaxed) > 0; }
void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }
bool Log::IsConsoleEnabled() { return State().console; }

Log::SinkId Log::AddSink(Sink sink, bool capture)
{
    auto& s = State();
    SinkId id = 0;
    WithLock(s, [&] {
        id = s.nextId++;
        auto entry = std::make_shared<SinkEntry>();
        entry->id = id;
        entry->sink = std::move(sink);
        entry->capture = capture;
        s.sinks.push_back(std::move(entry));
        if (capture) s.captureCount.fetch_add(1);
    });
    return id;
}

void Log::RemoveSink(SinkId id)
{
    auto& s = State();
    WithLock(s, [&] {
        for (auto& sink : s.sinks) {
            if (sink->id == id && !sink->removed) {
                sink->removed = true;
                if (sink->capture) s.captureCount.fetch_sub(1);
            }
        }
        std::erase_if(s.sinks, [](const std::shared_ptr<SinkEntry>& e) { return e->removed; });
    });
}

} // namespace platform::engine
