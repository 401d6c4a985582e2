#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

namespace platform::engine {

// Collects every logged line for the lifetime of the object through a capture sink, so it sees
// lines logged while the logger switch is off too (marked suppressed). Thread-safe. By default it
// also quiets the console while it lives and restores the console setting afterwards.
class LogCapture {
public:
    explicit LogCapture(bool quietConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Texts() const;
    // Lines of one level, in order.
    std::vector<std::string> Texts(LogLevel level) const;
    // Whether some line contains `part`.
    bool Contains(std::string_view part) const;
    bool Contains(LogLevel level, std::string_view part) const;
    std::size_t Count() const;
    std::size_t Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    Log::SinkId sink_ = 0;
    bool restoreConsole_ = false;
    bool consoleWas_ = true;
};

} // namespace platform::engine
