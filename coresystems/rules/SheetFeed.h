#pragma once

#include "platform/json/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ornavik::sheets {

// One fetched sheet: the reply text, or a failure with its reason.
struct FetchResult {
    bool ok = false;
    std::string text;
    std::string error;
};

// Blocking url -> text or failure, with its own time-out (a network failure, a status other than 200 or
// a time-out is a failure).
using FetchPort = std::function<FetchResult(const std::string& url)>;

struct FeedSettings {
    std::string baseUrl;    // configuration; never built in
    int maxSheetDepth = 4;  // how deep "calc-" sheets may nest
};

// What one import met: whether every sheet was fetched and read, the errors and the warnings.
struct ImportReport {
    bool complete = true;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    void Error(std::string line);
    void Warning(std::string line);
};

struct Feed {
    FetchPort fetch;
    FeedSettings settings;
};

// 1 to 128 characters of [A-Za-z0-9_-].
bool ValidSpreadsheetId(const std::string& id);
bool ValidSheetNumber(long long sheet);
// base + "/feeds/list/" + id + "/" + sheet + "/public/values?alt=json", each part URL-encoded.
std::string SheetUrl(const std::string& baseUrl, const std::string& spreadsheetId, long long sheet);

// Fetches one sheet and answers its rows ("feed" / "entry"), after replacing every "$" (and, when asked,
// every "ç") by "_" in the whole reply. None, with an error naming the sheet, when anything fails; an id or
// sheet number out of form is refused before any request.
std::optional<std::vector<platform::json::Value>> FetchRows(const Feed& feed, const std::string& spreadsheetId,
                                                            long long sheet, bool replaceCedilla, ImportReport& report);

// The text of a row's column ("gsx_" + name), under "_t"; none when the row lacks the column.
std::optional<std::string> Cell(const platform::json::Value& row, const std::string& column);
// Optional blanks, an optional sign, digits; none otherwise.
std::optional<long long> LeadingWholeNumber(const std::string& text);
// The whole text as a number (blanks around it allowed); none otherwise.
std::optional<double> Number(const std::string& text);
// A whole number as an integer value, any other as a double.
platform::json::Value NumberValue(double number);

} // namespace ornavik::sheets
