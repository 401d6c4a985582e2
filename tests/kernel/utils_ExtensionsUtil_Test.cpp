// Texts of durations and large numbers, Unix-time conversions, enumeration names and joined lists.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "kernel/utils/DateTimeExtensions.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "kernel/utils/TIME_UNIT.h"
#include "platform/engine/Culture.h"
#include "platform/localization/Localization.h"
#include "platform/loc_EnglishTexts.h"

namespace kernel {
namespace {

using namespace std::chrono;
using platform::engine::Culture;
using platform::localization::Localization;

// English texts from the game's "COMMON" sheet, English cultures; the previous state comes back.
using EnglishTexts = testsupport::EnglishTexts;

// One row of the duration table. maxUnits caps how many units are written, with -1 for no cap;
// lowest and highest bound the units that may appear.
struct TimeCase {
    const char* name;
    int seconds;
    int maxUnits;
    TIME_UNIT lowest;
    TIME_UNIT highest;
    const char* expected;
};

class ShortReadableTime : public EnglishTexts, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(ShortReadableTime, WritesTheUnitsFromHighestToLowest)
{
    const TimeCase& c = GetParam();
    EXPECT_EQ(ExtensionsUtil::ToShortReadableTime(c.seconds, c.maxUnits, c.lowest, c.highest), c.expected);
}

// 3725 s is 1h 2m 5s, and the cap of two drops the seconds. 360000 s stays 100h because days lie
// above the highest unit, while 90061 is 86400 + 3600 + 60 + 1 and fills four units. A range whose
// lowest unit is above its highest gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortReadableTime,
    ::testing::Values(TimeCase{"TwoUnitsAtMost", 3725, 2, TIME_UNIT::SECOND, TIME_UNIT::HOUR, "1h 2m"},
                      TimeCase{"ZeroPartsSkipped", 3600, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY, "1h"},
                      TimeCase{"NothingShowsTheLowestUnit", 0, -1, TIME_UNIT::MINUTE, TIME_UNIT::HOUR, "0m"},
                      TimeCase{"MoreThanTheHighestStaysInIt", 360000, -1, TIME_UNIT::SECOND, TIME_UNIT::HOUR, "100h"},
                      TimeCase{"AllUnits", 90061, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY, "1d 1h 1m 1s"},
                      TimeCase{"LowestAboveHighest", 3600, -1, TIME_UNIT::HOUR, TIME_UNIT::MINUTE, ""}),
    [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST_F(EnglishTexts, AFractionalDurationCountsItsWholeSeconds)
{
    // The fraction is dropped, not rounded: rounding 59.9 would give 60 seconds, a full minute.
    // Both the double and the float argument are covered.
    EXPECT_EQ(ExtensionsUtil::ToShortReadableTime(59.9, -1, TIME_UNIT::SECOND, TIME_UNIT::HOUR),
              ExtensionsUtil::ToShortReadableTime(59, -1, TIME_UNIT::SECOND, TIME_UNIT::HOUR));
    EXPECT_EQ(ExtensionsUtil::ToShortReadableTime(59.9f, -1, TIME_UNIT::SECOND, TIME_UNIT::HOUR), "59s");
}

// One row of the large-number table; number and unit are apart because ToShortUnit returns the
// first and writes the second through its reference argument.
struct UnitCase {
    const char* name;
    double value;
    const char* number;
    const char* unit;
};

class ShortUnit : public EnglishTexts, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(ShortUnit, ShortensLargeNumbersToTheirUnit)
{
    const UnitCase& c = GetParam();
    // Starts non-empty, so the rows without a unit prove that the argument is cleared and not just
    // left alone.
    std::string unit = "stale";
    EXPECT_EQ(ExtensionsUtil::ToShortUnit(c.value, unit), c.number);
    EXPECT_EQ(unit, c.unit);
    EXPECT_EQ(ExtensionsUtil::ToShortUnitWithUnits(c.value), std::string(c.number) + c.unit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortUnit,
    ::testing::Values(UnitCase{"BelowOneHundredMillion", 99999999.0, "99,999,999", ""},
                      UnitCase{"OneHundredMillion", 1e8, "100.000", "M"},
                      UnitCase{"RoundsToThreeDecimals", 123456789.0, "123.457", "M"},
                      UnitCase{"JustBelowTheThreshold", 999990000000.0, "999.990", "B"},
                      UnitCase{"AboveTheThresholdGoesUp", 999999999999.0, "1.000", "T"},
                      UnitCase{"RoundsUpInTheLowerUnit", 999999990000.0, "1,000.000", "B"},
                      UnitCase{"LastNamedUnit", 1e122, "100.000", "Nt"},
                      UnitCase{"BeyondTheLastUnit", 1e123, "A lot", ""}),
    [](const ::testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

TEST_F(EnglishTexts, DotSeparatedUsesTheDeviceCultureForDoublesAndTheCurrentOneForFloats)
{
    // Changes the device's language while the current culture stays English. The f suffix alone
    // then picks the other overload and its separators, so changing an argument's type changes the
    // visible text.
    Culture::SetSystemLanguage("Spanish");
    EXPECT_EQ(ExtensionsUtil::ToDotSeparated(1234.5, "N1"), "1.234,5");
    EXPECT_EQ(ExtensionsUtil::ToDotSeparated(1234.5f, "N1"), "1,234.5");
}

TEST(DateConversions, TimestampsTruncateTowardZeroAndDatesComeBack)
{
    EXPECT_EQ(ExtensionsUtil::ToTimestamp(DateTime(milliseconds(1900))), 1);
    // Rounding down would give -2 here; truncation toward zero gives -1.
    EXPECT_EQ(ExtensionsUtil::ToTimestamp(DateTime(milliseconds(-1900))), -1);
    EXPECT_EQ(ExtensionsUtil::ToDate(1), DateTime(seconds(1)));
    EXPECT_EQ(DateTimeExtensions::ToTimestamp(sys_seconds(seconds(1700000000))), 1700000000);
}

TEST(DateConversions, StartOfWeekIsMidnightOfTheLatestStartDay)
{
    // 21 December 2026 is a Monday and the 27th the Sunday after it. With weeks starting on
    // Monday, that Sunday goes back six days to the 21st; with weeks starting on Sunday, the
    // Monday goes back one day to the 20th. A date already on the start day loses just its time.
    const DateTime monday = sys_days(2026y / December / 21) + hours(15) + minutes(30);
    const DateTime sunday = sys_days(2026y / December / 27) + hours(8);
    EXPECT_EQ(ExtensionsUtil::StartOfWeek(monday, Monday), DateTime(sys_days(2026y / December / 21)));
    EXPECT_EQ(ExtensionsUtil::StartOfWeek(sunday, Monday), DateTime(sys_days(2026y / December / 21)));
    EXPECT_EQ(ExtensionsUtil::StartOfWeek(monday, Sunday), DateTime(sys_days(2026y / December / 20)));
}

TEST(TextHelpers, ReadableStringJoinsWithTheSeparator)
{
    // The separator stands between elements, with none at the end, and elements that are not
    // strings are turned into text first.
    EXPECT_EQ(ExtensionsUtil::ToReadableString(std::vector<std::string>{"a", "b"}, "/"), "a/b");
    EXPECT_EQ(ExtensionsUtil::ToReadableString(std::vector<std::string>{}, "/"), "");
    EXPECT_EQ(ExtensionsUtil::ToReadableString(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
}

TEST(TextHelpers, ToEnumTriesTheTextThenItsUpperAndLowerForms)
{
    // The text as given does not match, but its upper-case form SECOND does.
    EXPECT_EQ(ExtensionsUtil::ToEnum<TIME_UNIT>("second", TIME_UNIT::DAY), TIME_UNIT::SECOND);
    EXPECT_EQ(ExtensionsUtil::ToEnum<TIME_UNIT>("HOUR", TIME_UNIT::DAY), TIME_UNIT::HOUR);
    EXPECT_EQ(ExtensionsUtil::ToEnum<TIME_UNIT>("xx", TIME_UNIT::DAY), TIME_UNIT::DAY);
    // Spaces are not trimmed, so the trailing one makes all three forms miss and the default comes
    // back.
    EXPECT_EQ(ExtensionsUtil::ToEnum<TIME_UNIT>("Minute ", TIME_UNIT::DAY), TIME_UNIT::DAY);
}

TEST(TextHelpers, AsciiUpperCaseRaisesOnlyTheLettersAToZ)
{
    struct Case {
        std::string in, out;
    };
    // In the last row a hex escape ends at the first character that is not a hex digit. The letter
    // t is none, but a letter from a to f in its place would be read as part of the escape.
    for (const Case& c : std::vector<Case>{{"Max", "MAX"},
                                           {"not obtained", "NOT OBTAINED"},
                                           {"x2 {0}%", "X2 {0}%"},
                                           {"", ""},
                                           // Bytes of other scripts are kept as they are, never half-changed.
                                           {"\xc3\xa9t\xc3\xa9", "\xc3\xa9T\xc3\xa9"}})
        EXPECT_EQ(ExtensionsUtil::ToUpperAscii(c.in), c.out) << c.in;
}

} // namespace
} // namespace kernel
