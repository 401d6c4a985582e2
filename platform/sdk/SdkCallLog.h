#pragma once

#include "platform/sdk/KeptLines.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk {

// The ordered record of what one outside-service client was asked. Tests read Calls(); a person reads
// the same lines in <data folder>/sdk/<client>.log (written while an application runs, or into the
// folder given with SetFolder). Secrets never reach a line: callers pass them through Mask().
// The record keeps the last KeptLines::kLines lines (the file keeps them all).
class SdkCallLog {
public:
    explicit SdkCallLog(std::string clientName);

    void Add(std::string line);
    // The same with the line written by `fill(std::string&)` straight into the kept record's room: a
    // client called on every server call's answer puts its line together without the heap.
    template<class Fill>
    void AddWith(Fill&& fill)
    {
        std::lock_guard lock(_mutex);
        WriteToFile(_calls.AddWith(fill));
    }
    std::vector<std::string> Calls() const;
    // True when some recorded line starts with `prefix`.
    bool Has(std::string_view prefix) const;
    void Clear();
    const std::string& ClientName() const { return _clientName; }
    // The file the lines go to; empty when no folder is known.
    std::string FilePath() const;

    // Overrides the folder the logs are written under (the "sdk" folder is added); empty restores the default.
    static void SetFolder(std::string folder);
    // The first two characters and the length, never the rest: "ab***(12)". Empty stays "(empty)".
    static std::string Mask(std::string_view secret);

private:
    // The folder the file was last worked out for, and that file: one line is one append to it.
    const std::string& CurrentFile();
    // Appends the line to the file, when there is one. Called under _mutex.
    void WriteToFile(std::string_view line);

    std::string _clientName;
    mutable std::mutex _mutex;
    KeptLines _calls;
    std::string _fileFolder;
    std::string _file;
};

} // namespace platform::sdk
