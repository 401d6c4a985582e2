#include "coresystems/gacha/GachaType.h"

#include <array>
#include <utility>

namespace coresystems {
namespace {

constexpr std::array<std::pair<std::string_view, GachaType>, 5> kMembers = {{
    {"NONE", GachaType::NONE},
    {"RESOURCES", GachaType::RESOURCES},
    {"ITEMS", GachaType::ITEMS},
    {"CHARACTERS", GachaType::CHARACTERS},
    {"SKINS", GachaType::SKINS},
}};

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string GachaTypeName(GachaType type)
{
    for (const auto& [name, member] : kMembers)
        if (member == type)
            return std::string(name);
    return "NONE";
}

GachaType ParseGachaType(std::string_view text)
{
    // Every member name is in capitals, so trying the text as written, upper-cased and lower-cased
    // comes down to comparing it upper-cased.
    std::string upper(text);
    for (char& c : upper)
        c = Upper(c);
    for (const auto& [name, member] : kMembers)
        if (upper == name)
            return member;
    return GachaType::NONE;
}

} // namespace coresystems
