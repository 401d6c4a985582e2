/*
 * Fetches the categories sheet and the prizes sheet, then builds one JSON definition from them.
 * Category rows are grouped into lists of prizes by category name, and each prizes row becomes one
 * chest appended to the list of its gacha. The result is dumped to text only after both sheets
 * have been read in full. Cells that can't be read fall back to a default or null and the import
 * goes on, with some of these cases noted in the report that every step shares.
 */
#include "coresystems/rules/GachaParser.h"

namespace ornavik::gachaparser {

using platform::json::Value;
using sheets::ImportReport;

namespace {

// The order of the two members matters: ParseExcelToJsonString reaches them by position,
// categories at 0 and gachas at 1.
Value Empty()
{
    Value result = Value::MakeObject();
    result.Add("categories", Value::MakeObject());
    result.Add("gachas", Value::MakeObject());
    return result;
}

// Finds the list by a linear search and appends an empty one the first time a key is seen, so
// groups keep the order of their first row. The reference points into the map, so use it before
// adding another key.
Value& ListUnder(Value& map, const std::string& key)
{
    for (auto& m : map.AsObject())
        if (m.key == key) return m.value;
    return map.Add(key, Value::MakeArray());
}

// For columns a prize must have once its category cell is there: the gap is reported, and the
// empty text lets the caller's own default apply.
std::string CellOrWarn(const Value& row, const std::string& column, const std::string& where, ImportReport& report)
{
    auto cell = sheets::Cell(row, column);
    if (!cell) {
        report.Warning(where + ", column " + column + ": missing; read as an empty cell");
        return std::string();
    }
    return *cell;
}

} // namespace

std::string GachaParser::ParseExcelToJsonString(const sheets::Feed& feed, const std::string& spreadsheetID,
                                                long long prizesSheetID, long long categorySheetID, ImportReport& report)
{
    // Both sheets are fetched before either is tested, so one run reports the errors of both.
    auto categoryRows = sheets::FetchRows(feed, spreadsheetID, categorySheetID, false, report);
    auto prizeRows = sheets::FetchRows(feed, spreadsheetID, prizesSheetID, false, report);
    // Half a definition is no definition.
    if (!categoryRows || !prizeRows) return Empty().Dump();

    Value result = Empty();
    Value& categories = result.AsObject()[0].value;
    Value& gachas = result.AsObject()[1].value;
    for (const auto& row : *categoryRows) {
        Value prize = Value::MakeObject();
        prize.Add("type", Value(sheets::Cell(row, "type").value_or("")));
        prize.Add("json", Value(sheets::Cell(row, "json").value_or("")));
        ListUnder(categories, sheets::Cell(row, "category").value_or("")).Push(std::move(prize));
    }
    const std::string sheetName = "sheet " + std::to_string(prizesSheetID) + " of " + spreadsheetID;
    for (std::size_t r = 0; r < prizeRows->size(); ++r) {
        const Value& row = (*prizeRows)[r];
        // Rows are counted from 1 in warnings, so index 0 is shown as row 1.
        const std::string where = sheetName + ", row " + std::to_string(r + 1);
        Value chest = Value::MakeObject();
        chest.Add("id", Value(sheets::Cell(row, "name").value_or("")));
        // A weight that is missing or has no leading whole number becomes 0 without a warning;
        // force_total follows the same rule.
        chest.Add("weight", Value(static_cast<std::int64_t>(sheets::LeadingWholeNumber(sheets::Cell(row, "weight").value_or("")).value_or(0))));
        chest.Add("force_total",
                  Value(static_cast<std::int64_t>(sheets::LeadingWholeNumber(sheets::Cell(row, "forcetotal").value_or("")).value_or(0))));
        Value columns = Value::MakeArray();
        const std::string columnsCell = sheets::Cell(row, "forcetotalcolumns").value_or("");
        // Without this test an empty cell would still go through the loop once and push one entry;
        // it has to give an empty list.
        if (!columnsCell.empty()) {
            std::size_t start = 0;
            for (;;) {
                const std::size_t at = columnsCell.find(',', start);
                const std::string part = columnsCell.substr(start, at == std::string::npos ? std::string::npos : at - start);
                auto n = sheets::LeadingWholeNumber(part);
                if (!n) report.Warning(where + ", column forcetotalcolumns: \"" + part + "\" is not a whole number");
                // An unreadable part becomes null instead of being dropped, so later entries keep
                // their position: "2,x,5" gives 2, null, 5 and one warning.
                columns.Push(n ? Value(static_cast<std::int64_t>(*n)) : Value());
                if (at == std::string::npos) break;
                start = at + 1;
            }
        }
        chest.Add("force_total_columns", std::move(columns));
        Value prizes = Value::MakeArray();
        // Prize columns are numbered from 1 and reading ends at the first missing or "empty"
        // category: with prize1 and prize3 but no prize2, only prize1 is kept.
        for (int n = 1;; ++n) {
            const std::string k = std::to_string(n);
            auto category = sheets::Cell(row, "prize" + k);
            if (!category || *category == "empty") break;
            Value prize = Value::MakeObject();
            prize.Add("category", Value(*category));
            prize.Add("qty", Value(static_cast<std::int64_t>(sheets::LeadingWholeNumber(CellOrWarn(row, "qty" + k, where, report)).value_or(0))));
            prize.Add("force_qty", Value(CellOrWarn(row, "forceqty" + k, where, report)));
            // The chance stays 1 when the column is missing, silently, or when its text is not a
            // number, with a warning.
            Value probability(static_cast<std::int64_t>(1));
            if (auto cell = sheets::Cell(row, "probability" + k)) {
                if (auto p = sheets::Number(*cell))
                    probability = sheets::NumberValue(*p);
                else
                    report.Warning(where + ", column probability" + k + ": \"" + *cell + "\" is not a number; read as 1");
            }
            prize.Add("probability", std::move(probability));
            // Only the exact text "Yes" sets the flag. The key is spelt as PrizeChest::JsonFields
            // reads it, so the two must change together.
            prize.Add("hightlight", Value(CellOrWarn(row, "hightlight" + k, where, report) == "Yes"));
            prizes.Push(std::move(prize));
        }
        chest.Add("prizes", std::move(prizes));
        // Rows that share a roulettename end up as chests of one gacha, in sheet order.
        ListUnder(gachas, sheets::Cell(row, "roulettename").value_or("")).Push(std::move(chest));
    }
    return result.Dump();
}

// The report is local and dropped on return, so a caller of this overload can tell a failed import
// only by the empty definition.
std::string GachaParser::ParseExcelToJsonString(const sheets::Feed& feed, const std::string& spreadsheetID,
                                                long long prizesSheetID, long long categorySheetID)
{
    ImportReport report;
    return ParseExcelToJsonString(feed, spreadsheetID, prizesSheetID, categorySheetID, report);
}

// Relies on the default arguments in the header: prizes from sheet 1, categories from sheet 2.
std::string GachaParser::ParseExcelGachasStd(const sheets::Feed& feed, const std::string& spreadsheetID, int firstPage)
{
    (void)firstPage;
    return ParseExcelToJsonString(feed, spreadsheetID);
}

} // namespace ornavik::gachaparser
