/*
 * Turns numbers into text by format string and culture, rounding on decimal digits rather than
 * binary fractions. Format and the integer entry points first try quick paths for a few common
 * formats; where those decline, or with FormatExactly, ParseFormat sorts the format into a Kind.
 * The value becomes a Decimal, rounded where the format asks for it, and Plain, Fixed or Custom
 * writes it, while Hex works on raw bits. Rounding has to come before the sign and digits are
 * written, since it can carry into a new digit or leave zero. Unsupported formats log a warning
 * and give plain text.
 */
#include "platform/engine/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace platform::engine {
namespace {

// A decimal number: value = 0.<digits> x 10^point, digits without leading or trailing zeros
// (none at all for zero).
struct Decimal {
    // The value 12.5 is digits "125" with point 2, and 0.05 is digits "5" with point -1.
    bool negative = false;
    std::string digits;
    int point = 0;
};

void Normalize(Decimal& d)
{
    // Each leading zero dropped moves the point down one: "005" with point 1 becomes "5" with
    // point -1. Trailing zeros carry no value in this form, so dropping them leaves point alone.
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

// Reads fmt's output: [-]digits[.digits][e(+|-)digits].
Decimal Parse(std::string_view s)
{
    Decimal d;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        d.negative = true;
        ++i;
    }
    int intDigits = 0;
    int exponent = 0;
    bool afterPoint = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            d.digits += c;
            if (!afterPoint) ++intDigits;
        } else if (c == '.') {
            afterPoint = true;
        } else if (c == 'e' || c == 'E') {
            // atoi takes the sign as well. For "1.5e-07" the digits are "15", one of them before
            // the mark, so point = 1 - 7 = -6.
            exponent = std::atoi(std::string(s.substr(i + 1)).c_str());
            break;
        }
    }
    d.point = intDigits + exponent;
    Normalize(d);
    return d;
}

// Every digit of the binary value.
Decimal Exact(double v)
{
    Decimal d;
    d.negative = std::signbit(v);
    const double a = std::fabs(v);
    // Zero has no lowest set bit to count from, so it leaves here with empty digits and the sign
    // of -0.0 kept.
    if (a == 0.0) return d;
    int e = 0;
    const double m = std::frexp(a, &e);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
    // Adding the count of trailing zero bits gives the exponent of the lowest set bit. For 0.75
    // the mantissa is 3 * 2^51 and e is 0, so the exponent is 0 - 53 + 51 = -2, and two decimals
    // print the value in full.
    const int binaryExponent = e - 53 + std::countr_zero(mantissa);
    // 2^-k has exactly k decimal places.
    const int places = binaryExponent < 0 ? -binaryExponent : 0;
    d = Parse(fmt::format("{:.{}f}", a, places));
    d.negative = std::signbit(v);
    return d;
}

Decimal Shortest(double v) { return Parse(fmt::format("{}", v)); }
// The float overload keeps fmt from seeing a widened value: 0.1f gives "0.1", where the same value
// as a double would give 0.10000000149011612.
Decimal Shortest(float v) { return Parse(fmt::format("{}", v)); }

Decimal FromMagnitude(std::uint64_t magnitude, bool negative)
{
    Decimal d;
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    d.negative = negative;
    Normalize(d);
    return d;
}

// Keeps the first `count` digits, rounding half away from zero on the digits dropped.
void RoundToCount(Decimal& d, int count)
{
    if (d.digits.empty() || count >= static_cast<int>(d.digits.size())) return;
    // A negative count means the first digit lies at least one place beyond the first one dropped,
    // so the value rounds to zero. 0.0004 at two decimals has point -3 and count -1.
    if (count < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(count));
    if (up) {
        int i = count - 1;
        // The carry runs left through nines. 9.996 at two decimals keeps "999", which turns into
        // "000"; the new leading 1 raises point to 2 and Normalize leaves "1", which is 10.
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    Normalize(d);
}

std::string Group(const std::string& digits, const std::string& separator)
{
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[i];
        const std::size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += separator;
    }
    return out;
}

std::string IntegerDigits(const Decimal& d)
{
    if (d.point <= 0) return {};
    std::string out;
    for (int i = 0; i < d.point; ++i) {
        // Places past the stored digits are zeros that Normalize trimmed: digits "12" with point 4
        // gives "1200".
        out += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
    }
    return out;
}

std::string FractionDigits(const Decimal& d, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        // A negative index is a zero between the mark and the first digit. Digits "5" with point
        // -1 and count 3 reads indexes -1, 0 and 1 and gives "050".
        const int index = d.point + i;
        out += index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
    }
    return out;
}

std::string Sign(const Decimal& d, const Culture& c) { return d.negative && !d.digits.empty() ? c.negativeSign : ""; }

std::string Fixed(Decimal d, int decimals, bool grouped, const Culture& c)
{
    RoundToCount(d, d.point + decimals);
    std::string whole = IntegerDigits(d);
    if (whole.empty()) whole = "0";
    std::string out = Sign(d, c) + (grouped ? Group(whole, c.groupSeparator) : whole);
    if (decimals > 0) out += c.decimalSeparator + FractionDigits(d, decimals);
    return out;
}

// Shortest digits in fixed notation, or scientific outside the exponent window.
std::string Plain(const Decimal& d, int exponentLimit, const Culture& c)
{
    if (d.digits.empty()) return "0";
    // The exponent of the first digit. With a limit of 15, 0.0001 (exponent -4) stays in fixed
    // notation, 0.00001 becomes 1E-05 and 10^15 becomes 1E+15.
    const int exponent = d.point - 1;
    std::string out = Sign(d, c);
    if (exponent < -4 || exponent >= exponentLimit) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += c.decimalSeparator + d.digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return out;
    }
    std::string whole = IntegerDigits(d);
    out += whole.empty() ? "0" : whole;
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.point);
    if (decimals > 0) out += c.decimalSeparator + FractionDigits(d, decimals);
    return out;
}

// Custom patterns of digit places, marks and literal text.
std::string Custom(Decimal d, std::string_view pattern, const Culture& c)
{
    // First pass: the shape of the pattern.
    int intPlaces = 0, firstZeroInt = -1, fracPlaces = 0, lastZeroFrac = 0, percents = 0;
    bool seenPoint = false;
    std::vector<int> commaAt; // integer places seen before each integer-part comma
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char ch = pattern[i];
        // Both passes must skip escaped and quoted text alike, or the places counted here would
        // not match those filled later. An unclosed quote runs to the end of the pattern.
        if (ch == '\\') {
            ++i;
        } else if (ch == '\'' || ch == '"') {
            const auto close = pattern.find(ch, i + 1);
            i = close == std::string_view::npos ? pattern.size() : close;
        } else if (ch == '0' || ch == '#') {
            if (seenPoint) {
                ++fracPlaces;
                if (ch == '0') lastZeroFrac = fracPlaces;
            } else {
                if (ch == '0' && firstZeroInt < 0) firstZeroInt = intPlaces;
                ++intPlaces;
            }
        } else if (ch == '.') {
            seenPoint = true;
        } else if (ch == ',' && !seenPoint) {
            commaAt.push_back(intPlaces);
        } else if (ch == '%') {
            ++percents;
        }
    }
    bool grouped = false;
    int scale = 0;
    for (int at : commaAt) {
        // In "#,##0," the commas come after 1 and 4 of 4 places, so the first groups and the
        // second scales: 1234567 becomes 1234.567 and prints as 1235 with a group mark after the
        // 1. A comma before the first place does nothing.
        if (at == 0) continue;
        if (at < intPlaces) grouped = true;
        else ++scale; // right before the decimal mark or the end: divides by 1000
    }
    // Moving the point multiplies by 100 per percent mark and divides by 1000 per scaling comma
    // without touching a digit. It precedes the rounding, so the places kept are those of the
    // number shown.
    if (!d.digits.empty()) d.point += 2 * percents - 3 * scale;
    RoundToCount(d, d.point + fracPlaces);

    std::string whole = IntegerDigits(d);
    // Places from the first 0 onwards must show a digit, whichever mark they use. "0##" has three
    // such places, so 5 prints as 005.
    const int minInt = firstZeroInt < 0 ? 0 : intPlaces - firstZeroInt;
    if (static_cast<int>(whole.size()) < minInt) whole.insert(0, static_cast<std::size_t>(minInt) - whole.size(), '0');
    // Trailing zeros are trimmed back no further than the last 0 place: 1.5 in "0.0##" has
    // fraction "500" and keeps "5".
    std::string fraction = FractionDigits(d, fracPlaces);
    while (static_cast<int>(fraction.size()) > lastZeroFrac && fraction.back() == '0') fraction.pop_back();

    const int n = static_cast<int>(whole.size());
    // offset maps places to digits. With more digits than places the first place writes the
    // surplus as well: 1234 in "00" has offset 2, so the first place writes 123 and the second 4.
    // With fewer digits, a negative j leaves the place empty.
    const int offset = n - intPlaces;
    auto emitWholeDigit = [&](std::string& out, int j) {
        out += whole[static_cast<std::size_t>(j)];
        const int left = n - 1 - j;
        if (grouped && left > 0 && left % 3 == 0) out += c.groupSeparator;
    };

    // Second pass: fill the places.
    std::string out = Sign(d, c);
    int intIndex = 0, fracIndex = 0;
    seenPoint = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char ch = pattern[i];
        if (ch == '\\') {
            if (i + 1 < pattern.size()) out += pattern[++i];
        } else if (ch == '\'' || ch == '"') {
            const auto close = pattern.find(ch, i + 1);
            const auto end = close == std::string_view::npos ? pattern.size() : close;
            out += pattern.substr(i + 1, end - i - 1);
            i = end;
        } else if (ch == '0' || ch == '#') {
            if (seenPoint) {
                if (fracIndex < static_cast<int>(fraction.size())) out += fraction[static_cast<std::size_t>(fracIndex)];
                ++fracIndex;
            } else {
                const int j = intIndex + offset;
                if (intIndex == 0 && offset > 0) {
                    for (int k = 0; k <= j; ++k) emitWholeDigit(out, k);
                } else if (j >= 0) {
                    emitWholeDigit(out, j);
                }
                ++intIndex;
            }
        } else if (ch == '.') {
            if (!seenPoint && !fraction.empty()) out += c.decimalSeparator;
            seenPoint = true;
        } else if (ch == ',') {
            // grouping or scaling mark; never printed
        } else {
            out += ch;
        }
    }
    // A pattern with a decimal mark but no integer places (".##") still shows the whole part; one
    // without any digit place shows only its text.
    if (intPlaces == 0 && seenPoint && n > 0) {
        std::string digits;
        for (int j = 0; j < n; ++j) digits += whole[static_cast<std::size_t>(j)];
        out.insert(Sign(d, c).size(), digits);
    }
    return out;
}

// ---- quick paths ----
// The formats every screen uses, written from integers on the stack. Each is taken only where it is
// exact: the value scaled by a power of ten is computed in long double (64-bit mantissa), which holds a
// double times 10^3 or a float times 10^10 without rounding, so the half-away-from-zero rounding on the
// exact binary value comes out as the digit-by-digit path would give it.

// Appends `digits` (most significant first) grouped by thousands with the culture's mark.
void AppendGrouped(std::string& out, const char* digits, int count, bool grouped, const Culture& c)
{
    for (int i = 0; i < count; ++i) {
        out += digits[i];
        const int left = count - 1 - i;
        if (grouped && left > 0 && left % 3 == 0) out += c.groupSeparator;
    }
}

// The decimal digits of `v` into `buffer` (most significant first); their count.
int Digits(std::uint64_t v, char (&buffer)[24])
{
    // 24 characters hold the 20 digits of the largest 64-bit value. The do loop writes one digit
    // even for 0.
    char reversed[24];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    for (int i = 0; i < n; ++i) buffer[i] = reversed[n - 1 - i];
    return n;
}

constexpr std::uint64_t kPow10[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
                                    100000000ull, 1000000000ull, 10000000000ull};

// `scaled` = the whole number of units of 10^-decimals (already rounded), written with `decimals`
// fraction digits (trailing zeros dropped when `trimZeros`), grouped or not.
std::string FromScaled(bool negative, std::uint64_t scaled, int decimals, bool grouped, bool trimZeros, const Culture& c)
{
    // For scaled 1205 and two decimals, whole is 12 and fraction 5; the last loop divides by 10
    // and then by 1, so the zero in 05 is kept. For 1250 with trimZeros, fraction 50 becomes 5
    // with one digit shown.
    const std::uint64_t unit = kPow10[decimals];
    const std::uint64_t whole = scaled / unit;
    std::uint64_t fraction = scaled % unit;
    std::string out;
    if (negative && scaled != 0) out += c.negativeSign;
    char digits[24];
    AppendGrouped(out, digits, Digits(whole, digits), grouped, c);
    int shown = decimals;
    if (trimZeros)
        while (shown > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --shown;
        }
    if (shown > 0) {
        out += c.decimalSeparator;
        for (int i = shown - 1; i >= 0; --i) out += static_cast<char>('0' + (fraction / kPow10[i]) % 10);
    }
    return out;
}

// Rounds a non-negative exact long double half away from zero; false past 2^62.
bool RoundHalfAway(long double x, std::uint64_t& out)
{
    // The negated test also refuses NaN, and the limit keeps the conversion to an integer in
    // range.
    if (!(x < 4.6e18L)) return false;
    const long double whole = std::floor(x);
    out = static_cast<std::uint64_t>(whole) + (x - whole >= 0.5L ? 1u : 0u);
    return true;
}

// "N<d>" / "F<d>" with d <= 3 for a value whose scaled magnitude fits.
bool QuickFixed(double value, int decimals, bool grouped, const Culture& c, std::string& out)
{
    if (decimals < 0 || decimals > 3) return false;
    std::uint64_t scaled = 0;
    if (!RoundHalfAway(std::fabs(static_cast<long double>(value)) * static_cast<long double>(kPow10[decimals]), scaled))
        return false;
    out = FromScaled(std::signbit(value), scaled, decimals, grouped, false, c);
    return true;
}

// "0.##" for a float: first its 7 significant digits (as the custom patterns take floats), then two
// decimals, each rounded half away from zero, trailing zeros dropped.
bool QuickTwoDecimals(float value, const Culture& c, std::string& out)
{
    const long double x = std::fabs(static_cast<long double>(value));
    std::uint64_t hundredths = 0;
    if (x == 0.0L) {
        hundredths = 0;
    } else {
        if (!(x >= 1e-4L && x < 1e5L)) return false;
        // The decimal exponent E of the leading digit: 10^E <= x < 10^(E+1), compared exactly on x * 10^4.
        const long double x4 = x * 1e4L;
        int e = -4;
        while (e < 4 && x4 >= static_cast<long double>(kPow10[e + 5])) ++e;
        // 1.005f is really 1.00499999...: e = 0 and k = 6 give 1005000, drop is 10000, and 100
        // with a remainder of 5000 rounds up to 101, so 1.01 is written. Rounding straight to two
        // decimals would give 1.
        const int k = 6 - e; // 10^k scales to 7 significant digits; 2 <= k <= 10
        std::uint64_t sevenDigits = 0;
        if (!RoundHalfAway(x * static_cast<long double>(kPow10[k]), sevenDigits)) return false;
        const std::uint64_t drop = kPow10[k - 2];
        hundredths = sevenDigits / drop + ((sevenDigits % drop) * 2 >= drop && drop > 1 ? 1u : 0u);
    }
    out = FromScaled(std::signbit(value), hundredths, 2, false, true, c);
    return true;
}

// Whole numbers: plain, "N<d>"/"F<d>" (any d, the decimals all zero) and "0.##".
bool QuickWhole(bool negative, std::uint64_t magnitude, std::string_view format, const Culture& c, std::string& out)
{
    if (format.empty() || format == "0.##") {
        out = FromScaled(negative, magnitude, 0, false, false, c);
        return true;
    }
    if (format.size() == 2 && (format[0] == 'N' || format[0] == 'F') && format[1] >= '0' && format[1] <= '3') {
        const int decimals = format[1] - '0';
        // Keeps the multiplication below from overflowing; larger values go on to FormatWhole, as
        // do precisions above 3.
        if (magnitude > 4000000000000000000ull / kPow10[decimals]) return false;
        out = FromScaled(negative, magnitude * kPow10[decimals], decimals, format[0] == 'N', false, c);
        return true;
    }
    return false;
}

enum class Kind { Plain, General, Number, FixedPoint, Decimal, Hex, HexLower, Custom, Unknown };

struct FormatSpec {
    Kind kind = Kind::Plain;
    int precision = -1;
};

FormatSpec ParseFormat(std::string_view format)
{
    if (format.empty()) return {Kind::Plain, -1};
    const char letter = format[0];
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    const auto rest = format.substr(1);
    const bool digitsOnly = rest.size() <= 3 && std::all_of(rest.begin(), rest.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    // A letter followed by at most three digits is a standard format; the rest, such as "0.00", is
    // a custom pattern. A precision of -1 means none was given.
    if (!isLetter || !digitsOnly) return {Kind::Custom, -1};
    const int precision = rest.empty() ? -1 : std::atoi(std::string(rest).c_str());
    switch (letter) {
    case 'G': case 'g': case 'R': case 'r': return {Kind::General, precision};
    case 'N': case 'n': return {Kind::Number, precision < 0 ? 2 : precision};
    case 'F': case 'f': return {Kind::FixedPoint, precision < 0 ? 2 : precision};
    case 'D': case 'd': return {Kind::Decimal, precision};
    case 'X': return {Kind::Hex, precision};
    case 'x': return {Kind::HexLower, precision};
    default: return {Kind::Unknown, precision};
    }
}

void WarnFormat(std::string_view format, std::string_view what)
{
    Log::Warning(fmt::format("Number format \"{}\" is not supported for {}; using plain text", format, what));
}

template <class F>
std::string FormatFloating(F value, std::string_view format, const Culture& c, int exponentLimit, int customDigits)
{
    // NaN and the infinities have no decimal digits, so they leave before the format is looked at;
    // even an unsupported format gives the symbol without a warning.
    if (std::isnan(value)) return c.nanSymbol;
    if (std::isinf(value)) return value > 0 ? c.positiveInfinitySymbol : c.negativeInfinitySymbol;
    const FormatSpec parsed = ParseFormat(format);
    switch (parsed.kind) {
    case Kind::Plain: return Plain(Shortest(value), exponentLimit, c);
    case Kind::General:
        if (parsed.precision > 0) {
            // The precision is also the exponent limit: 1234.5 as "G3" keeps 123, and its exponent
            // 3 reaches the limit, so it prints as 1.23E+03. "G0" counts as no precision.
            Decimal d = Exact(static_cast<double>(value));
            RoundToCount(d, parsed.precision);
            return Plain(d, parsed.precision, c);
        }
        return Plain(Shortest(value), exponentLimit, c);
    case Kind::Number: return Fixed(Exact(static_cast<double>(value)), parsed.precision, true, c);
    case Kind::FixedPoint: return Fixed(Exact(static_cast<double>(value)), parsed.precision, false, c);
    case Kind::Custom: {
        // Cutting to customDigits (15 for double, 7 for float) hides binary noise: 0.1f is
        // 0.10000000149... and enters the pattern as 0.1.
        Decimal d = Exact(static_cast<double>(value));
        RoundToCount(d, customDigits);
        return Custom(std::move(d), format, c);
    }
    default: WarnFormat(format, "fractional numbers"); return Plain(Shortest(value), exponentLimit, c);
    }
}

std::string Hex(std::uint64_t bits, int precision, bool lower)
{
    std::string out = lower ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
    if (precision > static_cast<int>(out.size())) out.insert(0, static_cast<std::size_t>(precision) - out.size(), '0');
    return out;
}

std::string FormatWhole(const Decimal& d, std::uint64_t bits, std::string_view format, const Culture& c)
{
    const FormatSpec parsed = ParseFormat(format);
    switch (parsed.kind) {
    // A 64-bit value has at most 20 digits, so a limit of 1000 keeps it out of scientific
    // notation.
    case Kind::Plain: return Plain(d, 1000, c);
    case Kind::General:
        if (parsed.precision > 0) {
            Decimal r = d;
            RoundToCount(r, parsed.precision);
            return Plain(r, parsed.precision, c);
        }
        return Plain(d, 1000, c);
    case Kind::Number: return Fixed(d, parsed.precision, true, c);
    case Kind::FixedPoint: return Fixed(d, parsed.precision, false, c);
    case Kind::Decimal: {
        std::string digits = IntegerDigits(d);
        if (digits.empty()) digits = "0";
        // Padding counts digits without the sign: -42 as "D5" is -00042.
        if (parsed.precision > static_cast<int>(digits.size())) {
            digits.insert(0, static_cast<std::size_t>(parsed.precision) - digits.size(), '0');
        }
        return Sign(d, c) + digits;
    }
    case Kind::Hex: return Hex(bits, parsed.precision, false);
    case Kind::HexLower: return Hex(bits, parsed.precision, true);
    case Kind::Custom: return Custom(d, format, c);
    default: WarnFormat(format, "whole numbers"); return Plain(d, 1000, c);
    }
}

} // namespace

namespace {
// "N3" and the like: a letter N or F and one digit.
bool IsShortFixed(std::string_view format, int& decimals, bool& grouped)
{
    if (format.size() != 2 || (format[0] != 'N' && format[0] != 'F') || format[1] < '0' || format[1] > '9') return false;
    decimals = format[1] - '0';
    grouped = format[0] == 'N';
    return true;
}
} // namespace

std::string NumberFormat::Format(double value, std::string_view format, const Culture& culture)
{
    int decimals = 0;
    bool grouped = false;
    std::string out;
    // isfinite comes first so that NaN and the infinities reach FormatFloating, which writes their
    // symbols.
    if (std::isfinite(value) && IsShortFixed(format, decimals, grouped) && QuickFixed(value, decimals, grouped, culture, out))
        return out;
    return FormatFloating(value, format, culture, 15, 15);
}

std::string NumberFormat::Format(float value, std::string_view format, const Culture& culture)
{
    int decimals = 0;
    bool grouped = false;
    std::string out;
    if (std::isfinite(value)) {
        if (IsShortFixed(format, decimals, grouped) && QuickFixed(value, decimals, grouped, culture, out)) return out;
        if (format == "0.##" && QuickTwoDecimals(value, culture, out)) return out;
    }
    return FormatFloating(value, format, culture, 7, 7);
}

std::string NumberFormat::FormatExactly(double value, std::string_view format, const Culture& culture)
{
    // Skips the quick paths, and so gives the digit-by-digit text even for the formats they cover.
    return FormatFloating(value, format, culture, 15, 15);
}

std::string NumberFormat::FormatExactly(float value, std::string_view format, const Culture& culture)
{
    return FormatFloating(value, format, culture, 7, 7);
}

std::string NumberFormat::FormatInteger(std::int64_t value, std::size_t width, std::string_view format,
                                        const Culture& culture)
{
    const bool negative = value < 0;
    // Negating in unsigned arithmetic covers the smallest value too, whose magnitude 2^63 does not
    // fit a signed 64-bit integer.
    const std::uint64_t magnitude = negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    std::uint64_t bits = static_cast<std::uint64_t>(value);
    // Hex shows the two's complement bits of the original width in bytes: -1 with width 1 leaves
    // 0xFF. Shifting by 64 is undefined, so width 8 skips the mask.
    if (width < 8) bits &= (std::uint64_t{1} << (width * 8)) - 1;
    std::string out;
    if (QuickWhole(negative, magnitude, format, culture, out)) return out;
    return FormatWhole(FromMagnitude(magnitude, negative), bits, format, culture);
}

// The width is not used: an unsigned value has no sign bits above its own width to mask off.
std::string NumberFormat::FormatUnsigned(std::uint64_t value, std::size_t, std::string_view format,
                                         const Culture& culture)
{
    std::string out;
    if (QuickWhole(false, value, format, culture, out)) return out;
    return FormatWhole(FromMagnitude(value, false), value, format, culture);
}

} // namespace platform::engine
