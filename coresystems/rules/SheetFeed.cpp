/*
 * Fetches spreadsheet sheets as JSON through a caller-supplied port and turns their cells into
 * typed values. FetchRows checks the ids, builds the address, fetches, rewrites the raw text,
 * parses it and hands back the row list; callers then read a row with Cell and convert the text
 * with LeadingWholeNumber or Number. Failures on the way go into the caller's ImportReport, which
 * also logs them.
 */
#include "coresystems/rules/SheetFeed.h"

#include "coresystems/rules/RuleLog.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace ornavik::sheets {

void ImportReport::Error(std::string line)
{
    // One error marks the whole import incomplete; warnings leave the flag alone and are not
    // logged.
    complete = false;
    RuleLogError(line);
    errors.push_back(std::move(line));
}

void ImportReport::Warning(std::string line) { warnings.push_back(std::move(line)); }

bool ValidSpreadsheetId(const std::string& id)
{
    if (id.empty() || id.size() > 128) return false;
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

bool ValidSheetNumber(long long sheet) { return sheet >= 1 && sheet <= 9999; }

namespace {
// Escapes byte by byte, so a two-byte UTF-8 character becomes two escapes: "ç" gives %C3%A7.
std::string Encode(const std::string& text)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // cannot loop for ever. The searched text must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
} // namespace

std::string SheetUrl(const std::string& baseUrl, const std::string& spreadsheetId, long long sheet)
{
    std::string base = baseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/feeds/list/" + Encode(spreadsheetId) + "/" + Encode(std::to_string(sheet)) + "/public/values?alt=json";
}

std::optional<std::vector<platform::json::Value>> FetchRows(const Feed& feed, const std::string& spreadsheetId,
                                                            long long sheet, bool replaceCedilla, ImportReport& report)
{
    const std::string name = "sheet " + std::to_string(sheet) + " of " + spreadsheetId;
    if (!ValidSpreadsheetId(spreadsheetId) || !ValidSheetNumber(sheet)) {
        report.Error("Refused " + name + ": ids are 1-128 of [A-Za-z0-9_-] and sheets 1-9999");
        return std::nullopt;
    }
    if (feed.settings.baseUrl.empty() || !feed.fetch) {
        report.Error("No feed address for " + name);
        return std::nullopt;
    }
    FetchResult fetched = feed.fetch(SheetUrl(feed.settings.baseUrl, spreadsheetId, sheet));
    if (!fetched.ok) {
        report.Error("Could not fetch " + name + ": " + fetched.error);
        return std::nullopt;
    }
    // Done on the raw text before parsing, so keys and cell contents change alike: "gsx$name"
    // becomes "gsx_name" and "$t" becomes "_t", the forms Cell looks up.
    ReplaceAll(fetched.text, "$", "_");
    if (replaceCedilla) ReplaceAll(fetched.text, "\xC3\xA7", "_");
    platform::json::Value reply;
    try {
        reply = platform::json::Value::Parse(fetched.text);
    } catch (const std::exception& e) {
        report.Error("The reply for " + name + " is not JSON: " + e.what());
        return std::nullopt;
    }
    // Points into the local reply, so the rows are returned as a vector of their own.
    const platform::json::Value* entries = nullptr;
    if (const auto* f = reply.Find("feed"); f && f->IsObject()) entries = f->Find("entry");
    if (!entries || !entries->IsArray()) {
        report.Error("The reply for " + name + " has no feed entries");
        return std::nullopt;
    }
    return entries->AsArray();
}

std::optional<std::string> Cell(const platform::json::Value& row, const std::string& column)
{
    const platform::json::Value* cell = row.Find("gsx_" + column);
    if (!cell) return std::nullopt;
    if (const auto* t = cell->Find("_t"); t && t->IsString()) return t->AsString();
    // A column that is present but has no text reads as an empty string, which callers can tell
    // from a missing column.
    return std::string();
}

// Text after the digits is ignored: " -12abc" gives -12, while "abc" and "-" give none.
std::optional<long long> LeadingWholeNumber(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t digits = i;
    long long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        // Checked before multiplying, so value * 10 + 9 always fits. The largest number accepted
        // is 9223372036854775799, and negating it cannot overflow either.
        if (value > (std::numeric_limits<long long>::max() - 9) / 10) return std::nullopt;
        value = value * 10 + (text[i++] - '0');
    }
    if (i == digits) return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> Number(const std::string& text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return std::nullopt;
    // The character check comes before strtod because strtod would also accept "inf", "nan" and
    // hexadecimal.
    const std::string part = text.substr(b, e - b);
    // Invariant text only: digits, sign, point and exponent.
    for (char c : part)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(part.c_str(), &end);
    // Leftover characters, as in "1.2.3", and overflow to infinity, as in "1e999", both give none.
    if (end != part.c_str() + part.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

platform::json::Value NumberValue(double number)
{
    // Below 9.0e15 a double still holds each whole number exactly, so the cast loses nothing: 3.0
    // becomes the integer 3, and 2.5 stays a double.
    if (std::floor(number) == number && std::fabs(number) < 9.0e15) return platform::json::Value(static_cast<std::int64_t>(number));
    return platform::json::Value(number);
}

} // namespace ornavik::sheets
