/*
 * Registers a capture sink with the logger for the object's lifetime and copies each delivered
 * line into entries_. Lines arrive on whichever thread logs, so the sink and the reading methods
 * share mutex_. Readers hand back copies or counts, so a result stays a snapshot that later lines
 * or Clear do not change.
 */
#include "platform/engine/LogCapture.h"

namespace platform::engine {

LogCapture::LogCapture(bool quietConsole)
{
    if (quietConsole) {
        restoreConsole_ = true;
        consoleWas_ = Log::IsConsoleEnabled();
        Log::SetConsoleEnabled(false);
    }
    sink_ = Log::AddSink(
        [this](const LogEntry& entry) {
            // This runs under the logger's lock and then takes mutex_. Code that holds mutex_ must
            // therefore not log, or two threads could wait for each other.
            std::lock_guard lock(mutex_);
            entries_.push_back(entry);
        },
        true);
}

LogCapture::~LogCapture()
{
    // The sink holds `this`, so it goes first: once RemoveSink has returned (outside a sink), no
    // line can reach the members about to be destroyed.
    Log::RemoveSink(sink_);
    if (restoreConsole_) Log::SetConsoleEnabled(consoleWas_);
}

std::vector<LogEntry> LogCapture::Entries() const
{
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Texts() const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.text);
    return out;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        if (e.level == level) out.push_back(e.text);
    }
    return out;
}

bool LogCapture::Contains(std::string_view part) const
{
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_) {
        if (e.text.find(part) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view part) const
{
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_) {
        if (e.level == level && e.text.find(part) != std::string::npos) return true;
    }
    return false;
}

std::size_t LogCapture::Count() const
{
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::size_t LogCapture::Count(LogLevel level) const
{
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& e : entries_) {
        if (e.level == level) ++n;
    }
    return n;
}

void LogCapture::Clear()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace platform::engine
