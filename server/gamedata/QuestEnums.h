#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace server::gamedata {

// Reads a record's enumeration text: a member whose name equals the text ignoring letter case
// (so "local", "Local" and "LOCAL" all name LOCAL); `fallback` when none does.
template <class E>
E ParseRecordEnum(std::string_view text, std::initializer_list<std::pair<const char*, E>> members, E fallback)
{
    auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
    for (const auto& [name, value] : members) {
        std::string_view n(name);
        if (n.size() != text.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < n.size() && same; ++i) same = lower(n[i]) == lower(text[i]);
        if (same) return value;
    }
    return fallback;
}

enum class EContext : int32_t { NONE = 0, GLOBAL = 1, LOCAL = 2 };

inline EContext ParseContext(std::string_view text)
{
    return ParseRecordEnum<EContext>(
        text, {{"NONE", EContext::NONE}, {"GLOBAL", EContext::GLOBAL}, {"LOCAL", EContext::LOCAL}}, EContext::NONE);
}

} // namespace server::gamedata
