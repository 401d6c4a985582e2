/*
 * Reads a sheet row by row and converts each cell as its column's prefix asks, storing the
 * finished row under its key. ParseSheet and ParseRow call each other: a "calc-" cell names
 * another sheet, which is read in full and nested in the field. One Context travels through the
 * whole recursion with the feed, the report and the path of sheets now open, and that path is what
 * stops cycles and excessive depth. A bad cell costs at most its own field, not the import.
 */
#include "coresystems/rules/GenericParser.h"

#include <cctype>
#include <ctime>
#include <vector>

namespace ornavik::genericparser {

using platform::json::Value;
using sheets::ImportReport;

namespace {

// Both parts identify a sheet; two sheets of one spreadsheet differ only in number.
struct Sheet {
    std::string id;
    long long number;
};

// Removes each occurrence, not just a leading one: taking "int-" out of "int-a-int-b" leaves
// "a-b". The part must not be empty, since an empty match is found again at the same place and the
// loop would not end.
std::string RemoveAll(std::string text, const std::string& part)
{
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

// Text made only of white space comes back empty. The casts are needed because isspace is
// undefined for negative char values.
std::string Trim(const std::string& text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return text.substr(b, e - b);
}

// Gives one part more than there are separators, so empty text gives one empty part and "a,,b"
// gives three. The separator must not be empty, or the search would never advance.
std::vector<std::string> Split(const std::string& text, const std::string& by)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(by); at != std::string::npos; at = text.find(by, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + by.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// ASCII, and the one accented capital the true words need.
std::string Lower(std::string text)
{
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t at = text.find("\xC3\x8D"); at != std::string::npos; at = text.find("\xC3\x8D", at)) text.replace(at, 2, "\xC3\xAD");
    return text;
}

// Holds references, so the feed and the report must outlive the call. The path lists the sheets
// being read at this moment, outermost first, not all those read so far.
struct Context {
    const sheets::Feed& feed;
    ImportReport& report;
    std::vector<Sheet> path;
};

// Declared ahead because ParseRow calls it for "calc-" columns.
Value ParseSheet(Context& ctx, const std::string& id, long long sheet);

// Keeps one entry per part so positions hold: "1,x,2.5" gives 1, null, 2.5 and one warning.
Value Numbers(const std::string& cell, const std::string& where, ImportReport& report)
{
    Value list = Value::MakeArray();
    for (const auto& part : Split(cell, ",")) {
        auto n = sheets::Number(part);
        if (!n) report.Warning(where + ": \"" + part + "\" is not a number");
        list.Push(n ? sheets::NumberValue(*n) : Value());
    }
    return list;
}

std::optional<long long> LocalDate(const std::string& cell)
{
    // day/month/year hours:minutes:seconds, at fixed positions.
    if (cell.size() < 19 || cell[2] != '/' || cell[5] != '/' || cell[10] != ' ' || cell[13] != ':' || cell[16] != ':')
        return std::nullopt;
    // The length test above covers the last field, which ends at index 18, so no read leaves the
    // text. Characters after that are ignored.
    auto field = [&](std::size_t at, std::size_t n) -> std::optional<int> {
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(cell[i]))) return std::nullopt;
            v = v * 10 + (cell[i] - '0');
        }
        return v;
    };
    auto day = field(0, 2), month = field(3, 2), year = field(6, 4), hour = field(11, 2), minute = field(14, 2),
         second = field(17, 2);
    if (!day || !month || !year || !hour || !minute || !second || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    std::tm tm{};
    tm.tm_mday = *day;
    // tm counts months from 0 and years from 1900: month 3 is stored as 2 and year 2000 as 100.
    tm.tm_mon = *month - 1;
    tm.tm_year = *year - 1900;
    tm.tm_hour = *hour;
    tm.tm_min = *minute;
    tm.tm_sec = *second;
    // A negative value lets mktime work out whether daylight saving applies. The result depends on
    // the time zone of the process.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<long long>(t);
}

// Returns the row's fields and hands its key back through rowKey. A "key-" column decides the key
// wherever it stands; failing that, the first non-empty plain or "date-" cell does. With a plain
// cell "sword" followed by a "key-" cell "7", the key ends as "7". A row that is not an object
// gives an empty object and an empty key.
Value ParseRow(Context& ctx, const Value& row, const std::string& sheetName, std::size_t rowIndex, std::string& rowKey)
{
    Value out = Value::MakeObject();
    rowKey.clear();
    bool keyed = false;
    if (!row.IsObject()) return out;
    for (const auto& member : row.AsObject()) {
        if (member.key.find("gsx") == std::string::npos || member.key.find("ignorefield") != std::string::npos) continue;
        // "gsx_int-level" becomes "int-level" here, and the branch below stores it as "level".
        const std::string name = RemoveAll(member.key, "gsx_");
        std::string cell;
        if (const auto* t = member.value.Find("_t"); t && t->IsString()) cell = t->AsString();
        const std::string where = sheetName + ", row " + std::to_string(rowIndex + 1) + ", column " + name;
        // Matches at position 0 only. The prefixes include their hyphen, so "list-" does not catch
        // "listfloat-" and the order of the branches is free.
        auto starts = [&](const char* prefix) { return name.rfind(prefix, 0) == 0; };
        std::optional<std::string> candidate;
        bool isKey = false;
        if (starts("int-")) {
            // Text without a leading whole number gives null, with no warning, unlike "float-" and
            // "date-".
            auto n = sheets::LeadingWholeNumber(cell);
            out.Set(RemoveAll(name, "int-"), n ? Value(static_cast<std::int64_t>(*n)) : Value());
        } else if (starts("bool-")) {
            const std::string lower = Lower(cell);
            // Any other text, an empty cell included, reads as false.
            out.Set(RemoveAll(name, "bool-"), Value(lower == "true" || lower == "verdadero" || lower == "si" || lower == "s\xC3\xAD"));
        } else if (starts("date-")) {
            auto t = LocalDate(cell);
            if (!t) ctx.report.Warning(where + ": \"" + cell + "\" is not a day/month/year hh:mm:ss date");
            out.Set(RemoveAll(name, "date-"), t ? Value(static_cast<std::int64_t>(*t)) : Value());
            candidate = cell;
        } else if (starts("float-")) {
            auto n = sheets::Number(cell);
            if (!n) ctx.report.Warning(where + ": \"" + cell + "\" is not a number");
            out.Set(RemoveAll(name, "float-"), n ? sheets::NumberValue(*n) : Value());
        } else if (starts("list-")) {
            // An empty cell leaves the field out altogether, where other types would still set it.
            if (!cell.empty()) {
                Value list = Value::MakeArray();
                for (const auto& part : Split(cell, ",")) list.Push(Value(Trim(part)));
                out.Set(RemoveAll(name, "list-"), std::move(list));
            }
        } else if (starts("listfloat-")) {
            out.Set(RemoveAll(name, "listfloat-"), Numbers(cell, where, ctx.report));
        } else if (starts("matrixfloat-")) {
            Value matrix = Value::MakeArray();
            // "[1,2],[3,4]" splits into "[1,2" and "3,4]"; once the brackets are stripped, each
            // part is read as one row of numbers.
            for (const auto& part : Split(cell, "],[")) matrix.Push(Numbers(RemoveAll(RemoveAll(part, "["), "]"), where, ctx.report));
            out.Set(RemoveAll(name, "matrixfloat-"), std::move(matrix));
        } else if (starts("listint-")) {
            // Read exactly as a list of numbers: fractions stay.
            out.Set(RemoveAll(name, "listint-"), Numbers(cell, where, ctx.report));
        } else if (starts("calc-")) {
            const auto parts = Split(cell, ",");
            const std::string id = parts.empty() ? std::string() : Trim(parts[0]);
            // The cell must be exactly "id,number"; any other count of parts leaves the number
            // unset and the field null.
            const auto number = parts.size() == 2 ? sheets::LeadingWholeNumber(parts[1]) : std::nullopt;
            Value nested;
            bool onPath = false;
            // The path already includes the sheet this row belongs to, so a sheet that names
            // itself is caught too.
            for (const auto& s : ctx.path) onPath = onPath || (number && s.id == id && s.number == *number);
            if (!number || !sheets::ValidSpreadsheetId(id) || !sheets::ValidSheetNumber(*number)) {
                ctx.report.Warning(where + ": \"" + cell + "\" does not name a sheet; the field is null");
            } else if (onPath) {
                ctx.report.Warning(where + ": sheet " + cell + " is already being read (a cycle); the field is null");
            } else if (static_cast<int>(ctx.path.size()) >= ctx.feed.settings.maxSheetDepth) {
                ctx.report.Warning(where + ": sheet " + cell + " is deeper than " +
                                   std::to_string(ctx.feed.settings.maxSheetDepth) + " sheets; the field is null");
            } else {
                // With a limit of 3, the third open sheet can no longer open a fourth.
                nested = ParseSheet(ctx, id, *number);
            }
            out.Set(RemoveAll(name, "calc-"), std::move(nested));
        } else if (starts("key-")) {
            out.Set(RemoveAll(name, "key-"), Value(cell));
            isKey = true;
        } else {
            out.Set(name, Value(cell));
            candidate = cell;
        }
        if (isKey) {
            // The keyed flag keeps later plain cells from replacing this key, even when the key
            // cell is empty.
            rowKey = cell;
            keyed = true;
        } else if (!keyed && rowKey.empty() && candidate && !candidate->empty()) {
            rowKey = *candidate;
        }
    }
    return out;
}

// Reading the same sheet from two sibling cells is allowed, since it has left the path by the
// second time; only a sheet still open counts as a cycle.
Value ParseSheet(Context& ctx, const std::string& id, long long sheet)
{
    Value result = Value::MakeObject();
    auto rows = sheets::FetchRows(ctx.feed, id, sheet, true, ctx.report);
    if (!rows) return result;
    // Pushed only after the fetch succeeded, so the early return above needs no pop. Each push
    // must be matched by the pop below, or later cells would see false cycles.
    ctx.path.push_back({id, sheet});
    const std::string sheetName = "sheet " + std::to_string(sheet) + " of " + id;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        std::string key;
        Value row = ParseRow(ctx, (*rows)[i], sheetName, i, key);
        // A row without any key is stored under the empty string.
        result.Set(key, std::move(row));
    }
    ctx.path.pop_back();
    return result;
}

} // namespace

Value GenericParser::ParseSheetToObject(const sheets::Feed& feed, const std::string& spreadsheetID, long long sheetNumber,
                                        ImportReport& report)
{
    // The path starts empty because ParseSheet adds the top sheet itself.
    Context ctx{feed, report, {}};
    return ParseSheet(ctx, spreadsheetID, sheetNumber);
}

std::string GenericParser::ParseSheetToString(const sheets::Feed& feed, const std::string& spreadsheetID,
                                              long long sheetNumber, ImportReport& report)
{
    return ParseSheetToObject(feed, spreadsheetID, sheetNumber, report).Dump();
}

std::string GenericParser::ParseSheetToString(const sheets::Feed& feed, const std::string& spreadsheetID, long long sheetNumber)
{
    ImportReport report;
    return ParseSheetToString(feed, spreadsheetID, sheetNumber, report);
}

} // namespace ornavik::genericparser
