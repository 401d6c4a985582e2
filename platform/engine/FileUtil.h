#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::engine {

// Small file helpers that answer an error text instead of throwing.
class FileUtil {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The steps of ReplaceAtomically, named so a test can make one of them fail.
    enum class Step { CreateTemp, Write, Sync, Rename };

    static bool Exists(const std::string& path);
    // False with `error` set when the file cannot be opened or read.
    static bool ReadAllBytes(const std::string& path, Bytes& out, std::string& error);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateFolders(const std::string& folder, std::string& error);
    // rename(2): replaces `to` when it exists.
    static bool Rename(const std::string& from, const std::string& to, std::string& error);
    // Everything before the last "/", or "" when there is none.
    static std::string FolderOf(const std::string& path);

    // Writes `<path>.tmp` in the same folder, flushes and syncs it, renames it over `path` and syncs
    // the folder. On failure the target is untouched, the temporary file is removed and `error` says why.
    static bool ReplaceAtomically(const std::string& path, const Bytes& bytes, std::string& error);

    // Test seam: the next ReplaceAtomically calls fail at `step` (none: no failure).
    static void SetFailingStep(std::optional<Step> step);
};

} // namespace platform::engine
