/*
 * Checks content names, builds JSON paths from them, and reads text files. ContentFile passes a
 * name through IsSafeContentName before joining it to the folder, so a rejected name yields no
 * path. ReadTextFile and LineColumn work independently of that check.
 */
#include "platform/engine/ContentPath.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace platform::engine {

bool IsSafeContentName(std::string_view name)
{
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // drive letters
    size_t start = 0;
    // The "<=" admits an empty last segment: "a/" gives "a" and "". Only a whole ".." segment is
    // refused, so "a/../b" fails while "a..b" passes.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view seg = name.substr(start, end - start);
        if (seg == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> ContentFile(const std::filesystem::path& folder, std::string_view name,
                                                 const char* what, bool logUnsafe)
{
    if (!IsSafeContentName(name)) {
        if (logUnsafe) {
            std::string shown;
            for (char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
            Log::Error(fmt::format("The {} name \"{}\" is not allowed: names must stay inside the {} folder.", what,
                                   shown, what));
        }
        return std::nullopt;
    }
    return folder / (std::string(name) + ".json");
}

bool ReadTextFile(const std::filesystem::path& file, std::string& out)
{
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing; directories
    // are refused here too.
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

std::string LineColumn(std::string_view text, size_t offset)
{
    size_t line = 1, col = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return fmt::format("line {}, column {}", line, col);
}

} // namespace platform::engine
