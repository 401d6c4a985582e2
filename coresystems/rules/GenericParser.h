#pragma once

#include "coresystems/rules/SheetFeed.h"

#include <string>

namespace ornavik::genericparser {

// Turns any sheet into an object of rows keyed by a row key; a prefix of a column's name ("int-", "bool-",
// "date-", "float-", "list-", "listfloat-", "matrixfloat-", "listint-", "calc-", "key-") chooses its type.
class GenericParser {
public:
    // {} with an error in the report when the sheet cannot be fetched or read.
    static platform::json::Value ParseSheetToObject(const sheets::Feed& feed, const std::string& spreadsheetID,
                                                    long long sheetNumber, sheets::ImportReport& report);
    static std::string ParseSheetToString(const sheets::Feed& feed, const std::string& spreadsheetID,
                                          long long sheetNumber, sheets::ImportReport& report);
    static std::string ParseSheetToString(const sheets::Feed& feed, const std::string& spreadsheetID, long long sheetNumber);
};

} // namespace ornavik::genericparser
