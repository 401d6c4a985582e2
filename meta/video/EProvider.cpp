/*
 * Converts ad networks to text and back through one table, so each listed name parses to the
 * member that prints it.
 */
#include "meta/video/EProvider.h"

#include <array>
#include <utility>

namespace meta::video {

namespace {
constexpr std::array<std::pair<EProvider, std::string_view>, 8> kProviderNames{{
    {EProvider::None, "None"},
    {EProvider::NetworkA, "NetworkA"},
    {EProvider::NetworkB, "NetworkB"},
    {EProvider::NetworkC, "NetworkC"},
    {EProvider::NetworkD, "NetworkD"},
    {EProvider::NetworkE, "NetworkE"},
    {EProvider::LocalAdNetwork, "LocalAdNetwork"},
    {EProvider::MaxServiceId, "MaxServiceId"},
}};
} // namespace

std::string ToString(EProvider provider)
{
    for (const auto& [member, name] : kProviderNames)
        if (member == provider) return std::string(name);
    return std::to_string(static_cast<int>(provider));
}

// The match is case-sensitive, and the digits ToString gives for an unlisted value do not parse
// back.
std::optional<EProvider> ParseEProvider(std::string_view name)
{
    for (const auto& [member, text] : kProviderNames)
        if (text == name) return member;
    return std::nullopt;
}

} // namespace meta::video
