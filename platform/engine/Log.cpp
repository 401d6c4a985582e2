#include "platform/engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace platform::engine {
namespace {

struct SinkEntry {
    Log::SinkId id;
    Log::Sink sink;
    bool capture;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    Log::SinkId nextId = 1;
    std::atomic<bool> enabled{true};
    std::atomic<bool> console{true};
};

LogState& State()
{
    static LogState state;
    return state;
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

void Log::Write(LogLevel level, std::string_view text)
{
    auto& s = State();
    LogEntry entry{level, std::string(text), !s.enabled.load()};
    std::lock_guard lock(s.mutex);
    if (!entry.suppressed && s.console.load()) {
        std::fprintf(stderr, "%s %s\n", LevelMark(level), entry.text.c_str());
    }
    for (auto& sink : s.sinks) {
        if (sink.capture || !entry.suppressed) sink.sink(entry);
    }
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }
void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }

Log::SinkId Log::AddSink(Sink sink, bool capture)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    SinkId id = s.nextId++;
    s.sinks.push_back({id, std::move(sink), capture});
    return id;
}

void Log::RemoveSink(SinkId id)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

} // namespace platform::engine
