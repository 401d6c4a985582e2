#pragma once

#include "kernel/json/DateTime.h"
#include "kernel/utils/EnumNames.h"
#include "kernel/utils/TIME_UNIT.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace kernel {

// Texts of numbers, durations and sequences for the interface, Unix-time conversions and parsing
// of names into enumerations. Numbers use the engine's cultures; unit names come from the
// localisation sheet "COMMON".
class ExtensionsUtil {
public:
    // Large-number units; MILLION..NOVENTRIGINTILLION stand for 10^(6 + 3k).
    enum class UNIT : std::int32_t {
        NONE = -1,
        MILLION = 0, BILLION, TRILLION, QUADRILLION, QUINTILLION, SEXTILLION, SEPTILLION, OCTILLION, NONILLION,
        DECILLION, UNDECILLION, DUODECILLION, TREDECILLION, QUATTORDECILLION, QUINDECILLION, SEXDECILLION,
        SEPTENDECILLION, OCTODECILLION, NOVEMDECILLION, VIGINTILLION, UNVIGINTILLION, DUOVIGINTILLION,
        TRESVIGINTILLION, QUATTUORVIGINTILLION, QUINQUAVIGINTILLION, SESVIGINTILLION, SEPTEMVIGINTILLION,
        OCTOVIGINTILLION, NOVEMVIGINTILLION, TRIGINTILLION, UNTRIGINTILLION, DUOTRIGINTILLION, TRESTRIGINTILLION,
        QUATTUORTRIGINTILLION, QUINQUATRIGINTILLION, SESTRIGINTILLION, SEPTENTRIGINTILLION, OCTOTRIGINTILLION,
        NOVENTRIGINTILLION,
        A_LOT = 39,
        MAX_UNIT = 40
    };

    // The plain short name of a unit ("M", "B", ... "[X]"); "" for NONE and MAX_UNIT.
    static std::string_view UnitShortName(UNIT unit);

    // A short duration such as "1h 2m": from the highest unit down to the lowest, at most
    // maxTimeUnits parts (negative: no limit), zero parts skipped; "" when lowest > highest.
    static std::string ToShortReadableTime(std::int32_t seconds, std::int32_t maxTimeUnits = -1,
                                           TIME_UNIT lowest = TIME_UNIT::SECOND, TIME_UNIT highest = TIME_UNIT::DAY);
    // The same for the largest whole number of seconds not above the value.
    static std::string ToShortReadableTime(double seconds, std::int32_t maxTimeUnits = -1,
                                           TIME_UNIT lowest = TIME_UNIT::SECOND, TIME_UNIT highest = TIME_UNIT::DAY);
    static std::string ToShortReadableTime(float seconds, std::int32_t maxTimeUnits = -1,
                                           TIME_UNIT lowest = TIME_UNIT::SECOND, TIME_UNIT highest = TIME_UNIT::DAY);

    // Below 1e8 the whole number grouped (device culture) and no unit; above, three decimals of
    // the largest unit (current culture) and that unit's short name; past the last unit the
    // "CM_A_LOT" text alone.
    static std::string ToShortUnit(double value, std::string& unit);
    static std::string ToShortUnitWithUnits(double value);

    // The value in the given number format, with the device language's culture (double) or the
    // current culture (float).
    static std::string ToDotSeparated(double value, std::string_view format);
    static std::string ToDotSeparated(float value, std::string_view format);

    // Whole seconds since 1970-01-01 00:00:00, fractions truncated toward zero; values beyond
    // 32 bits saturate.
    static std::int32_t ToTimestamp(DateTime date);
    // Midnight of the latest day on or before the date that falls on the given weekday.
    static DateTime StartOfWeek(DateTime date, std::chrono::weekday startOfWeek);
    // 1970-01-01 00:00:00 plus the seconds.
    static DateTime ToDate(std::int32_t timestamp);

    // The member named by the text as it is, else by its upper-case, else by its lower-case form;
    // otherwise the default. The enumeration needs an EnumNames specialisation.
    template <class E>
    static E ToEnum(std::string_view text, E defaultValue = E{})
    {
        const std::string forms[] = {std::string(text), Upper(text), Lower(text)};
        for (const std::string& form : forms) {
            bool defined = false;
            for (const EnumName<E>& member : EnumNames<E>::All()) defined = defined || member.name == form;
            if (!defined) continue;
            for (const EnumName<E>& member : EnumNames<E>::All())
                if (EqualsIgnoreCase(member.name, form)) return member.value;
        }
        return defaultValue;
    }

    // The items' texts ({} of each) joined by the separator; "" for an empty sequence.
    template <class Range>
    static std::string ToReadableString(const Range& items, std::string_view separator)
    {
        std::string text;
        for (const auto& item : items) {
            text += fmt::format("{}", item);
            text += separator;
        }
        if (separator.empty()) return text;
        const std::size_t last = text.rfind(separator);
        if (last != std::string::npos) text.erase(last);
        return text;
    }

    template <class T>
    static bool IsNull(const T* object)
    {
        return object == nullptr;
    }

    // Letters a-z raised to A-Z and every other byte kept, whatever the machine's locale: texts shown
    // upper case (and enumeration names) must not change with the language the player's device uses.
    static std::string ToUpperAscii(std::string_view text);
    static std::string Upper(std::string_view text);
    static std::string Lower(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    // A text of the localisation sheet in the current language (the key itself without one).
    static std::string Localized(const std::string& key, const std::string& sheet);
};

} // namespace kernel
