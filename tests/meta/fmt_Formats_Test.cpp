// The number texts every screen shows.
#include "meta/formats/Formats.h"

#include "kernel/utils/ExtensionsUtil.h"

#include "platform/engine/Culture.h"
#include "platform/localization/Localization.h"
#include "platform/loc_EnglishTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using meta::Formats;
using platform::engine::Culture;
using platform::localization::Localization;

// The game's English texts and cultures; the previous state comes back.
using FormatsTest = testsupport::EnglishTexts;

// Each row pairs one formatting call with the exact text it must give. The argument's C++ type is
// part of the case: 12345678.0, 2.9f and int32_t{1000} pass a double, a float and an int, so
// dropping a suffix or a cast changes what the row exercises.
TEST_F(FormatsTest, EveryOperationGivesItsText)
{
    struct Case {
        const char* name;
        // The call is wrapped in a function so that it runs inside the loop below, where a
        // mismatch is printed with the row's name.
        std::function<std::string()> format;
        const char* expected;
    };
    // Some rows sit where flooring and rounding part ways. 99999999.9 stays in full as 99,999,999
    // because it is floored, while 999999999999.0 rounds up to 1.000T and not to 1000.000B.
    // Flooring goes towards minus infinity, so -2.5 reads -3 and -123456789.5 reads -123,456,790,
    // written in full although its size is past 10^8. The float delta 0.5 still carries a plus in
    // front of its floored 0.
    const Case cases[] = {
        {"in full below 10^8", [] { return Formats::ToNumberFormat(12345678.0); }, "12,345,678"},
        {"floor before the limit", [] { return Formats::ToNumberFormat(99999999.9); }, "99,999,999"},
        {"10^8 takes the M", [] { return Formats::ToNumberFormat(100000000.0); }, "100.000M"},
        {"three decimals", [] { return Formats::ToNumberFormat(123456789.0); }, "123.457M"},
        {"billions", [] { return Formats::ToNumberFormat(1500000000.0); }, "1.500B"},
        {"divided twice at the edge", [] { return Formats::ToNumberFormat(999999999999.0); }, "1.000T"},
        {"floor of a float", [] { return Formats::ToNumberFormat(2.9f); }, "2"},
        {"int", [] { return Formats::ToNumberFormat(int32_t{1000}); }, "1,000"},
        {"negative in full", [] { return Formats::ToNumberFormat(-123456789.5); }, "-123,456,790"},
        {"past the last unit", [] { return Formats::ToNumberFormat(1e130); }, "A lot"},
        {"delta of 0 has no sign", [] { return Formats::ToNumberDeltaFormat(0.0); }, "0"},
        {"delta of 5", [] { return Formats::ToNumberDeltaFormat(int32_t{5}); }, "+5"},
        {"delta floors before it signs", [] { return Formats::ToNumberDeltaFormat(0.5f); }, "+0"},
        {"negative delta keeps its sign", [] { return Formats::ToNumberDeltaFormat(-2.5); }, "-3"},
        {"multiplier 1.5", [] { return Formats::ToMultiplierFormat(1.5f); }, "x1.5"},
        {"multiplier 2", [] { return Formats::ToMultiplierFormat(2.0f); }, "x2"},
        {"multiplier rounds to two decimals", [] { return Formats::ToMultiplierFormat(1.256f); }, "x1.26"},
        {"int multiplier", [] { return Formats::ToMultiplierFormat(int32_t{3}); }, "x3"},
        {"int bonus above 0", [] { return Formats::ToBonusFormat(int32_t{3}); }, "+3"},
        {"int bonus 0", [] { return Formats::ToBonusFormat(int32_t{0}); }, "0"},
        {"int bonus below 0", [] { return Formats::ToBonusFormat(int32_t{-4}); }, "-4"},
        {"float bonus with sign", [] { return Formats::ToBonusFormat(1.25f, true); }, "+1.25"},
        {"float bonus without sign", [] { return Formats::ToBonusFormat(1.25f, false); }, "1.25"},
        {"negative float bonus", [] { return Formats::ToBonusFormat(-0.5f, true); }, "-0.5"},
        {"percentage", [] { return Formats::ToBonusPercentageFormat(0.25f, false); }, "+25%"},
        {"percentage 0", [] { return Formats::ToBonusPercentageFormat(0.0f, false); }, "0%"},
        {"negative superscript percentage", [] { return Formats::ToBonusPercentageFormat(-0.1f, true); },
         "-10<sup>%</sup>"},
        {"percentage with decimals", [] { return Formats::ToBonusPercentageFormat(0.125f, true); },
         "+12.5<sup>%</sup>"},
        // The short readable time the screens show beside these numbers (seconds to days, no limit).
        {"time of parts", [] { return kernel::ExtensionsUtil::ToShortReadableTime(3725.0f); }, "1h 2m 5s"},
        {"a whole day", [] { return kernel::ExtensionsUtil::ToShortReadableTime(86400.0f); }, "1d"},
        {"floored seconds", [] { return kernel::ExtensionsUtil::ToShortReadableTime(59.9f); }, "59s"},
        {"nothing from minutes", [] {
             // With MINUTE as the third argument, a time of zero reads 0m, so the smallest unit
             // shown is the minute.
             return kernel::ExtensionsUtil::ToShortReadableTime(0.0f, -1, kernel::TIME_UNIT::MINUTE);
         }, "0m"},
    };
    // The left side is a std::string, so the comparison with the char pointer is by content and
    // not by address.
    for (const Case& c : cases) EXPECT_EQ(c.format(), c.expected) << c.name;
}

// The text counts the containers begun and the fill is the share of the last one. 2.3 has begun a
// third container and filled 0.3 of it; 2.0 is two containers with the second full, not a third
// one at zero.
TEST_F(FormatsTest, AFillableContainerSplitsIntoContainersStartedAndTheLastFill)
{
    struct Case {
        float amount;
        const char* text;
        float fill;
    };
    // Zero, negative and NaN amounts all read as one empty container. Fractions close to a whole
    // number snap: 0.0005 fills nothing, and 1.0004 counts a second container but shows it full.
    // The first fill is written as 2.3f - 2.0f so that it carries the rounding of the float 2.3.
    const Case cases[] = {
        {2.3f, "3", 2.3f - 2.0f}, {2.0f, "2", 1.0f},    {0.0f, "1", 0.0f},       {0.0005f, "1", 0.0f},
        {1.0004f, "2", 1.0f},     {0.5f, "1", 0.5f},    {1234.0f, "1,234", 1.0f}, {-3.0f, "1", 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), "1", 0.0f},
    };
    for (const Case& c : cases) {
        std::string text;
        // The start value of -1 lies outside every expected fill, so an output left unwritten
        // fails the check.
        float fill = -1.0f;
        Formats::ToFillableContainerFormat(c.amount, text, fill);
        EXPECT_EQ(text, c.text) << c.amount;
        EXPECT_FLOAT_EQ(fill, c.fill) << c.amount;
    }
}

// Two cultures are in play. Numbers written in full follow the system language, while shortened
// numbers, multipliers and percentages follow the current culture, so the test changes one at a
// time.
TEST_F(FormatsTest, TheShortUnitUsesTheDeviceCultureInFullAndTheCurrentOneElsewhere)
{
    Culture::SetSystemLanguage("Spanish");
    EXPECT_EQ(Formats::ToNumberFormat(12345678.0), "12.345.678");
    EXPECT_EQ(Formats::ToNumberFormat(123456789.0), "123.457M");
    EXPECT_EQ(Formats::ToMultiplierFormat(1.5f), "x1.5");
    // From here the decimals turn to commas too: the same 123456789.0 that read 123.457M now reads
    // 123,457M.
    Culture::SetCurrent("es");
    EXPECT_EQ(Formats::ToNumberFormat(123456789.0), "123,457M");
    EXPECT_EQ(Formats::ToMultiplierFormat(1.5f), "x1,5");
    EXPECT_EQ(Formats::ToBonusPercentageFormat(0.125f, false), "+12,5%");
    std::string text;
    float fill = 0;
    // 1234.5 has begun its 1235th container, and that count is a number in full, hence the Spanish
    // dot in 1.235.
    Formats::ToFillableContainerFormat(1234.5f, text, fill);
    EXPECT_EQ(text, "1.235");
}

} // namespace
