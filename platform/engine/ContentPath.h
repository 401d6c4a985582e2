#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::engine {

// Names of scenes and resources can come from data. A name that is empty, absolute, has a ".."
// segment, or holds a backslash or NUL is unsafe: it counts as missing.
bool IsSafeContentName(std::string_view name);

// `<folder>/<name>.json` when the name is safe, else nothing (with a logged error naming `what`).
// Missing files are not checked here.
std::optional<std::filesystem::path> ContentFile(const std::filesystem::path& folder, std::string_view name,
                                                 const char* what, bool logUnsafe = true);

// Reads a whole file; false when it cannot be read.
bool ReadTextFile(const std::filesystem::path& file, std::string& out);

// "line L, column C" of a byte offset in a text.
std::string LineColumn(std::string_view text, size_t offset);

} // namespace platform::engine
