#pragma once

#include <span>
#include <string_view>

namespace kernel {

// One member of an enumeration by its code name.
template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

// The members of an enumeration that may be named in text (ToEnum). Specialise with
//   static std::span<const EnumName<E>> All();
template <class E>
struct EnumNames;

} // namespace kernel
