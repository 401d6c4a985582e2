/*
 * Checks number formatting in several ways: a table of expected texts, special symbols, reading
 * text back, and comparing two routes to one result. A table row keeps its number in a variant so
 * that FormatValue passes it on with its own C++ type, and looks its culture up by code. Tests
 * that change the current culture or the system language share a fixture that puts both back. The
 * last test runs thousands of values through Format and FormatExactly and expects identical text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <variant>
#include <cmath>
#include <random>
#include <vector>

#include "platform/engine/Culture.h"
#include "platform/engine/NumberFormat.h"

using platform::engine::Culture;
using platform::engine::NumberFormat;

namespace {

using Value = std::variant<int, std::int64_t, float, double>;

// The variant keeps the four number types apart because the type changes the result: 0.1f is
// expected as 0.1, while the same value widened to double would need 0.10000000149011612 to read
// back.
struct FormatCase {
    Value value;
    const char* format;
    const char* culture;
    const char* expected;
};

std::string FormatValue(const Value& v, const char* format, const Culture& culture)
{
    // The generic lambda is instantiated for each alternative, so overload resolution sees the
    // type actually held. std::visit needs the same return type from all of them.
    return std::visit([&](auto x) { return NumberFormat::Format(x, format, culture); }, v);
}

// Readable, stable test names: "N0_en_7".
std::string CaseName(std::size_t index, const std::string& format, const std::string& culture)
{
    std::string name;
    for (char ch : format + "_" + culture) {
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
        name += plain ? ch : 'x';
    }
    // The index keeps names unique where different marks collapse to x: the first two 0.## rows,
    // at 6 and 7, become 0xxx_en_6 and 0xxx_en_7. Googletest refuses duplicate names.
    return name + "_" + std::to_string(index);
}

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << "\"" << c.format << "\" " << c.culture << " -> \"" << c.expected << "\"";
}

class NumberFormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTable, FormatsWithCultureMarks)
{
    const auto& c = GetParam();
    const Culture* culture = Culture::Find(c.culture);
    ASSERT_NE(culture, nullptr) << c.culture;
    EXPECT_EQ(FormatValue(c.value, c.format, *culture), c.expected) << "format " << c.format;
}

// Some rows guard one rule each. 999.9996 with N3 carries into a new group, and -0.0004 loses its
// sign because its rounded digits are all zero. The lowest 64-bit integer is written as a
// subtraction, since its magnitude fits no signed 64-bit literal. In 0,, each comma divides by a
// thousand, so 1500000 becomes 1.5 and rounds to 2. The double 1.005 lies just below its half, yet
// 0.## must give 1.01, while F2 turns 2.675 into 2.67.
INSTANTIATE_TEST_SUITE_P(
    Formats, NumberFormatTable,
    ::testing::Values(
        FormatCase{1234567, "N0", "en", "1,234,567"},
        FormatCase{1234567, "N0", "es", "1.234.567"},
        FormatCase{123.456789f, "N3", "en", "123.457"},
        FormatCase{2.5, "N0", "en", "3"},
        FormatCase{0.0625, "N3", "en", "0.063"},
        FormatCase{-1234.5, "N0", "en", "-1,235"},
        FormatCase{1.5, "0.##", "en", "1.5"},
        FormatCase{2, "0.##", "en", "2"},
        FormatCase{7, "00", "en", "07"},
        // halves away from zero on the exact value; 2.675 is just below its half
        FormatCase{-2.5, "N0", "en", "-3"},
        FormatCase{2.675, "F2", "en", "2.67"},
        FormatCase{0.5, "F0", "en", "1"},
        FormatCase{999.9996, "N3", "en", "1,000.000"},
        FormatCase{-0.0004, "N3", "en", "0.000"},
        FormatCase{1234.5, "N2", "de", "1.234,50"},
        FormatCase{1234567.891, "N2", "fr", "1\u202F234\u202F567,89"},
        FormatCase{1234567, "N0", "ru", "1\u00A0234\u00A0567"},
        FormatCase{1234567.0, "F1", "en", "1234567.0"},
        FormatCase{1234.5, "N", "en", "1,234.50"},
        FormatCase{std::int64_t{-9223372036854775807LL - 1}, "N0", "en", "-9,223,372,036,854,775,808"},
        FormatCase{42, "D5", "en", "00042"},
        FormatCase{255, "X4", "en", "00FF"},
        // plain text: shortest round-trip digits, exponent switch
        FormatCase{0.1f, "", "en", "0.1"},
        FormatCase{1.5f, "", "es", "1,5"},
        FormatCase{1e7f, "", "en", "1E+07"},
        FormatCase{1234567.0f, "", "en", "1234567"},
        FormatCase{0.0001f, "", "en", "0.0001"},
        FormatCase{0.00001f, "", "en", "1E-05"},
        FormatCase{1.5e8, "", "en", "150000000"},
        FormatCase{123456789012345.0, "", "en", "123456789012345"},
        FormatCase{1e15, "", "en", "1E+15"},
        FormatCase{1.25e-7, "", "en", "1.25E-07"},
        FormatCase{0.30000000000000004, "", "en", "0.30000000000000004"},
        FormatCase{-12, "", "en", "-12"},
        FormatCase{1234567, "", "en", "1234567"},
        // custom patterns
        FormatCase{0.5, "#.0######", "en", ".5"},
        FormatCase{3.14159, "0.000", "en", "3.142"},
        FormatCase{1234567, "#,##0", "en", "1,234,567"},
        FormatCase{1234567, "#,##0", "es", "1.234.567"},
        FormatCase{1.005, "0.##", "en", "1.01"},
        FormatCase{1.005f, "0.##", "en", "1.01"},
        FormatCase{0.25, "0%", "en", "25%"},
        FormatCase{1500000, "0,,", "en", "2"},
        FormatCase{-0.001, "0.##", "en", "0"},
        FormatCase{12345, "00", "en", "12345"},
        FormatCase{5, "'No.' 0", "en", "No. 5"},
        FormatCase{0, "#", "en", ""},
        FormatCase{1.5, ".##", "en", "1.5"},
        FormatCase{5, "'none'", "en", "none"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return CaseName(info.index, info.param.format, info.param.culture); });

TEST(NumberFormat, SpecialValuesUseCultureSymbols)
{
    const auto& en = *Culture::Find("en");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::quiet_NaN(), "N2", en), "NaN");
    EXPECT_EQ(NumberFormat::Format(-std::numeric_limits<float>::infinity(), "", en), "-Infinity");
}

TEST(NumberFormat, SpaceGroupedInvariantGroupsWithABlank)
{
    EXPECT_EQ(NumberFormat::Format(1234567.25, "N2", Culture::SpaceGroupedInvariant()), "1 234 567.25");
}

TEST(NumberFormat, PlainTextReadsBackToTheSameValue)
{
    const auto& en = *Culture::Find("en");
    // The comparison is exact, so one digit too few fails. 9007199254740993 is 2^53 + 1 and is
    // stored as 9007199254740992; 5e-324 is the smallest positive double. The en culture matters
    // because strtod expects a dot in the default C locale.
    for (double v : {0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e10, 123.456, 9007199254740993.0, 5e-324}) {
        EXPECT_EQ(std::strtod(NumberFormat::Format(v, "", en).c_str(), nullptr), v);
    }
    for (float v : {0.1f, 1.0f / 3.0f, 16777217.0f, 3.4e38f, 1e-45f}) {
        // Float text has to be read with strtof: 0.1 read as a double does not equal 0.1f.
        // 16777217 is 2^24 + 1 and is stored as 16777216.
        EXPECT_EQ(std::strtof(NumberFormat::Format(v, "", en).c_str(), nullptr), v);
    }
}

struct LookupCase {
    const char* query;
    const char* code;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << "\"" << c.query << "\" -> " << c.code; }

class CultureLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(CultureLookup, ByCodeOrEnglishName)
{
    const Culture* c = Culture::Find(GetParam().query);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->code, GetParam().code);
}

// Lookup ignores case for ES, accepts the English name, and reduces the regional pt-BR to pt.
INSTANTIATE_TEST_SUITE_P(Names, CultureLookup,
                         ::testing::Values(LookupCase{"es", "es"}, LookupCase{"Spanish", "es"},
                                           LookupCase{"ES", "es"}, LookupCase{"pt-BR", "pt"},
                                           LookupCase{"Basque", "eu"}, LookupCase{"French", "fr"},
                                           LookupCase{"", ""}),
                         [](const ::testing::TestParamInfo<LookupCase>& info) {
                             return CaseName(info.index, info.param.query, info.param.code);
                         });

TEST(Culture, UnknownNamesAreNotFound)
{
    EXPECT_EQ(Culture::Find("Klingon"), nullptr);
    EXPECT_EQ(Culture::Find("xx"), nullptr);
}

// The current culture and the system language are static state that outlives a test. TearDown runs
// even after a fatal assertion, so later tests start from English again.
class CultureState : public ::testing::Test {
protected:
    void TearDown() override
    {
        Culture::SetCurrent("en");
        Culture::SetSystemLanguage("English");
    }
};

TEST_F(CultureState, SystemLanguageMatchesByEnglishNameElseCurrent)
{
    // With German current, the fallback can be told apart from the en that TearDown sets: an
    // unknown language must give de.
    ASSERT_TRUE(Culture::SetCurrent("de"));
    EXPECT_EQ(Culture::ForSystemLanguage("Spanish").code, "es");
    EXPECT_EQ(Culture::ForSystemLanguage("Klingon").code, "de");
    Culture::SetSystemLanguage("Russian");
    EXPECT_EQ(Culture::Device().code, "ru");
}

TEST_F(CultureState, CurrentCultureIsTheDefaultForFormats)
{
    EXPECT_EQ(Culture::Current().code, "en");
    ASSERT_TRUE(Culture::SetCurrent("Italian"));
    EXPECT_EQ(NumberFormat::Format(1234.5, "N1"), "1.234,5");
    // A refused name leaves the current culture as it was, so Italian is still expected below.
    EXPECT_FALSE(Culture::SetCurrent("nowhere"));
    EXPECT_EQ(Culture::Current().code, "it");
}

} // namespace

namespace {

// The quick paths of the common formats give what writing out every digit gives, over many values of
// every size, sign and culture mark, ties and values next to them included.
TEST(NumberFormatQuickPaths, MatchTheDigitByDigitTexts)
{
    std::mt19937_64 random(20261229);
    std::vector<double> values{0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.0625, 1.005, 2.675, 0.125, 999.9995, 1048576.5,
                               12345678.0, 99999999.9, 123456789.0, 1.5e9, 999999.999999, 4.5e15, 9.2e15, 1e19};
    // Each turn adds two values. The first has an exponent drawn evenly from -6 to 16, so small
    // and large sizes are equally likely. The second is an odd number over 2, 4, 8 or 16, which is
    // a tie at zero, one, two or three decimals: (2 + 0.5) / 4 is 0.625, halfway between 0.62 and
    // 0.63.
    for (int i = 0; i < 4000; ++i) {
        const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-6.0, 16.0)(random));
        const double sign = (random() & 1) ? -1.0 : 1.0;
        values.push_back(sign * magnitude);
        // Exact halves at a few decimals.
        values.push_back(sign * (static_cast<double>(random() % 100000) + 0.5) / static_cast<double>(1u << (random() % 4)));
    }
    const char* formats[] = {"N0", "N1", "N2", "N3", "F0", "F2", "F3", "0.##"};
    for (const char* code : {"en", "es", "fr"}) {
        const Culture& culture = *Culture::Find(code);
        for (double v : values) {
            // Narrowing can move the random magnitudes but keeps the added halves exact: their odd
            // numerators stay below 200000, within the 24 significant bits of a float.
            const float f = static_cast<float>(v);
            for (const char* format : formats) {
                ASSERT_EQ(NumberFormat::Format(v, format, culture), NumberFormat::FormatExactly(v, format, culture))
                    << format << " " << code << " double " << v;
                ASSERT_EQ(NumberFormat::Format(f, format, culture), NumberFormat::FormatExactly(f, format, culture))
                    << format << " " << code << " float " << f;
            }
            if (std::fabs(v) < 1e15) { // whole numbers a double holds exactly, within its 15 digits
                // The cast drops the fraction, so -2.5 becomes -2. It would be undefined for 1e19,
                // which does not fit a signed 64-bit integer, so the size check has to come first.
                const auto whole = static_cast<std::int64_t>(v);
                ASSERT_EQ(NumberFormat::Format(whole, "", culture), std::to_string(whole));
                for (const char* format : {"N0", "N2", "0.##"}) {
                    ASSERT_EQ(NumberFormat::Format(whole, format, culture),
                              NumberFormat::FormatExactly(static_cast<double>(whole), format, culture))
                        << format << " " << code << " int " << whole;
                }
            }
        }
    }
}

} // namespace
