#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Culture.h"

namespace platform::engine {

// Numbers as people read them, with the marks of a culture (the current one by default).
//
// Formats:
//   ""  "G"  "R"   plain text: ints in full; floats and doubles with the shortest digits that
//                  read back to the same value, in fixed notation unless the decimal exponent is
//                  below -4 or at least 7 (15 for doubles), then as "1.5E+08" / "1E-05"
//   "N<d>"         grouped, exactly d decimals ("N" alone: 2)
//   "F<d>"         ungrouped, exactly d decimals ("F" alone: 2)
//   "D<d>"         ints: at least d digits, zero-padded
//   "X<d>" "x<d>"  ints: hexadecimal, at least d digits (negative ints as their 32/64-bit pattern)
//   custom         "0" digit or zero, "#" digit if any, "." decimal mark, "," between digit
//                  places groups (right before the "." or the end it divides by 1000 instead),
//                  "%" multiplies by 100; '\' escapes and quoted text are copied, as is any
//                  other character: "0.##", "00", "0.000", "#.0######", "#,##0"
//
// Rounding: halves go away from zero, judged on the exact binary value (2.5 "N0" is "3", 0.0625
// "N3" is "0.063"). Custom patterns first take doubles to 15 and floats to 7 significant digits,
// so 1.005 "0.##" reads "1.01" rather than exposing its binary tail. A result that rounds to
// zero carries no minus sign. Unknown standard formats log a warning and give plain text.
class NumberFormat {
public:
    static std::string Format(double value, std::string_view format = {}, const Culture& culture = Culture::Current());
    static std::string Format(float value, std::string_view format = {}, const Culture& culture = Culture::Current());

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    static std::string Format(T value, std::string_view format = {}, const Culture& culture = Culture::Current())
    {
        if constexpr (std::is_signed_v<T>) {
            return FormatInteger(static_cast<std::int64_t>(value), sizeof(T), format, culture);
        } else {
            return FormatUnsigned(static_cast<std::uint64_t>(value), sizeof(T), format, culture);
        }
    }

    // The same texts without the quick paths for the common formats ("N0".."N3", "F0".."F3", "0.##",
    // plain and grouped whole numbers): every digit of the binary value is written out and rounded.
    // Kept for tests that check the quick paths against it.
    static std::string FormatExactly(double value, std::string_view format, const Culture& culture = Culture::Current());
    static std::string FormatExactly(float value, std::string_view format, const Culture& culture = Culture::Current());

private:
    static std::string FormatInteger(std::int64_t value, std::size_t width, std::string_view format,
                                     const Culture& culture);
    static std::string FormatUnsigned(std::uint64_t value, std::size_t width, std::string_view format,
                                      const Culture& culture);
};

} // namespace platform::engine
