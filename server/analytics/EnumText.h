#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace server::analytics {

// The member name of an enumeration value whose members are numbered 0..N-1, or its decimal digits
// when the value is none of them.
template <class E, std::size_t N>
std::string EnumText(E value, const std::array<const char*, N>& names)
{
    const auto raw = static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
    if (raw >= 0 && raw < static_cast<std::int64_t>(N)) return names[static_cast<std::size_t>(raw)];
    return std::to_string(raw);
}

} // namespace server::analytics
