/*
 * Turns amounts, durations and dates into short display text, and converts between DateTime and
 * 32-bit Unix time. The floating-point time overloads floor their value and call the integer one,
 * which splits it over kTimeUnits and fetches each suffix through Localized. ToShortUnit scales
 * large amounts down by thousands and hands the suffix back separately, and ToShortUnitWithUnits
 * joins the two. Conversions to 32 bits clamp at the type's limits instead of wrapping.
 */
#include "kernel/utils/ExtensionsUtil.h"

#include "platform/engine/Culture.h"
#include "platform/engine/NumberFormat.h"
#include "platform/localization/Localization.h"

#include <array>
#include <cctype>
#include <cmath>
#include <limits>

namespace kernel {

namespace {

// The position of each text is the numeric value of its UNIT, so moving an entry changes the
// suffix of amounts of that size.
constexpr std::array<std::string_view, 40> kUnitShortNames{
    "M",  "B",  "T",  "q",  "Q",  "s",  "S",  "o",  "N",  "d",  "U",  "D",  "Td", "qd",
    "Qd", "sd", "Sd", "Od", "Nd", "V",  "Uv", "Dv", "Tv", "qv", "Qv", "sv", "Sv", "Ov",
    "Nv", "Tg", "Ut", "Dt", "Tt", "qt", "Qt", "st", "St", "Ot", "Nt", "[X]"};

// Indexed by TIME_UNIT. ToShortReadableTime walks it from the highest unit down and needs the
// lengths to rise with the index.
constexpr std::array<TimeUnitInfo, 4> kTimeUnits{{{1, "CM_SECOND_SHORT"},
                                                   {60, "CM_MINUTE_SHORT"},
                                                   {3600, "CM_HOUR_SHORT"},
                                                   {86400, "CM_DAY_SHORT"}}};

const std::string kCommonSheet = "COMMON";

std::int32_t FloorToInt(double seconds)
{
    const double floored = std::floor(seconds);
    // The negated comparison also catches NaN, which fails every comparison and so ends at the
    // minimum. Casting NaN or an out-of-range double to an integer would be undefined.
    if (!(floored >= std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (floored > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(floored);
}

} // namespace

const TimeUnitInfo& TimeUnitInfo::Of(TIME_UNIT unit)
{
    // A negative unit wraps to a huge index, so the single test below covers both ends and falls
    // back to seconds.
    const auto index = static_cast<std::size_t>(unit);
    return kTimeUnits.at(index < kTimeUnits.size() ? index : 0);
}

std::string_view ExtensionsUtil::UnitShortName(UNIT unit)
{
    const auto index = static_cast<std::int32_t>(unit);
    if (index < 0 || index >= static_cast<std::int32_t>(kUnitShortNames.size())) return {};
    return kUnitShortNames[static_cast<std::size_t>(index)];
}

std::string ExtensionsUtil::ToShortReadableTime(std::int32_t seconds, std::int32_t maxTimeUnits, TIME_UNIT lowest,
                                                TIME_UNIT highest)
{
    const int lo = static_cast<int>(lowest);
    const int hi = static_cast<int>(highest);
    // Units past DAY have no length; they are left out rather than read outside the table.
    if (lo < 0 || lo > hi || hi >= static_cast<int>(kTimeUnits.size())) return {};
    std::int64_t rest = seconds;
    std::string text;
    int written = 0;
    // 3725 seconds from DAY down to SECOND: 0 days are left out, 1 hour leaves 125, 2 minutes
    // leave 5, then 5 seconds. With maxTimeUnits 2 it stops after the minutes, and the 5 seconds
    // are dropped, not rounded.
    for (int u = hi; u >= lo; --u) {
        const TimeUnitInfo& unit = kTimeUnits[static_cast<std::size_t>(u)];
        const std::int64_t n = rest / unit.seconds;
        // A zero count is left out unless the lowest unit is reached with nothing written, so 0
        // seconds still gives a 0 with its suffix.
        if (n > 0 || (u == lo && written == 0)) {
            if (!text.empty()) text += ' ';
            text += std::to_string(n);
            text += Localized(unit.shortNameKey, kCommonSheet);
            ++written;
            rest -= n * unit.seconds;
            // A negative maxTimeUnits means no limit; 0 acts like 1, because the test comes after
            // a unit is written.
            if (maxTimeUnits >= 0 && written >= maxTimeUnits) break;
            continue;
        }
        rest -= n * unit.seconds;
    }
    return text;
}

std::string ExtensionsUtil::ToShortReadableTime(double seconds, std::int32_t maxTimeUnits, TIME_UNIT lowest,
                                                TIME_UNIT highest)
{
    return ToShortReadableTime(FloorToInt(seconds), maxTimeUnits, lowest, highest);
}

std::string ExtensionsUtil::ToShortReadableTime(float seconds, std::int32_t maxTimeUnits, TIME_UNIT lowest,
                                                TIME_UNIT highest)
{
    return ToShortReadableTime(FloorToInt(static_cast<double>(seconds)), maxTimeUnits, lowest, highest);
}

std::string ExtensionsUtil::ToShortUnit(double value, std::string& unit)
{
    using platform::engine::Culture;
    using platform::engine::NumberFormat;
    unit.clear();
    // Smaller amounts, negative ones included, are written in full and leave unit empty.
    if (value < 100000000.0) return NumberFormat::Format(value, "N0", Culture::Device());
    double scaled = value / 1000000.0;
    int index = static_cast<int>(UNIT::MILLION);
    // 2,500,000,000 starts as 2500 and becomes 2.5 one unit higher. The bound lies slightly under
    // 1000, so a quotient that rounding left just short of it moves up too.
    while (scaled >= 999.99999999 && index < static_cast<int>(UNIT::A_LOT)) {
        scaled /= 1000.0;
        ++index;
    }
    // At A_LOT the number is dropped: the localized text is the whole answer and unit stays empty.
    if (index == static_cast<int>(UNIT::A_LOT)) return Localized("CM_A_LOT", kCommonSheet);
    unit = std::string(UnitShortName(static_cast<UNIT>(index)));
    return NumberFormat::Format(static_cast<float>(scaled), "N3", Culture::Current());
}

std::string ExtensionsUtil::ToShortUnitWithUnits(double value)
{
    std::string unit;
    std::string text = ToShortUnit(value, unit);
    return text + unit;
}

std::string ExtensionsUtil::ToDotSeparated(double value, std::string_view format)
{
    return platform::engine::NumberFormat::Format(value, format, platform::engine::Culture::Device());
}

std::string ExtensionsUtil::ToDotSeparated(float value, std::string_view format)
{
    // The culture differs from the double overload's, so the argument's type can change the
    // separators in the text.
    return platform::engine::NumberFormat::Format(value, format, platform::engine::Culture::Current());
}

std::int32_t ExtensionsUtil::ToTimestamp(DateTime date)
{
    // duration_cast truncates toward zero, as the conversion asks for fractions before 1970 too.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
    // Dates past January 2038 no longer fit in 32 bits and all give the maximum.
    if (seconds > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (seconds < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(seconds);
}

DateTime ExtensionsUtil::StartOfWeek(DateTime date, std::chrono::weekday startOfWeek)
{
    // Drops the time of day, so the result is midnight; floor also rounds down for dates before
    // 1970.
    const auto day = std::chrono::floor<std::chrono::days>(date);
    int diff = static_cast<int>(std::chrono::weekday(day).c_encoding()) - static_cast<int>(startOfWeek.c_encoding());
    // Sunday encodes as 0, so a Sunday in a week starting on Monday gives 0 - 1 = -1, which
    // becomes 6 days back.
    if (diff < 0) diff += 7;
    return DateTime(day - std::chrono::days(diff));
}

DateTime ExtensionsUtil::ToDate(std::int32_t timestamp)
{
    return DateTime(std::chrono::seconds(timestamp));
}

std::string ExtensionsUtil::ToUpperAscii(std::string_view text)
{
    std::string out(text);
    // Touches ASCII letters only, so the bytes of multi-byte UTF-8 characters stay as they are.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string ExtensionsUtil::Upper(std::string_view text) { return ToUpperAscii(text); }

std::string ExtensionsUtil::Lower(std::string_view text)
{
    std::string out(text);
    // Follows the C locale, unlike ToUpperAscii. The cast to unsigned char is needed because
    // tolower is undefined for most negative values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool ExtensionsUtil::EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string ExtensionsUtil::Localized(const std::string& key, const std::string& sheet)
{
    platform::localization::Localization* texts = platform::localization::Localization::Shared();
    // With no shared Localization the key itself becomes the text.
    return texts != nullptr ? texts->Get(key, sheet) : key;
}

} // namespace kernel
