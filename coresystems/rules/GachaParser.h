#pragma once

#include "coresystems/rules/SheetFeed.h"

#include <string>

namespace ornavik::gachaparser {

// Builds the gacha definition (categories, then gachas of chests with their prize rows) from a categories
// sheet and a prizes sheet. It answers only once both sheets are read; a sheet that fails gives the empty
// definition with an error naming it.
class GachaParser {
public:
    static std::string ParseExcelToJsonString(const sheets::Feed& feed, const std::string& spreadsheetID,
                                              long long prizesSheetID, long long categorySheetID,
                                              sheets::ImportReport& report);
    static std::string ParseExcelToJsonString(const sheets::Feed& feed, const std::string& spreadsheetID,
                                              long long prizesSheetID = 1, long long categorySheetID = 2);
    // The default sheets, whatever `firstPage` says.
    static std::string ParseExcelGachasStd(const sheets::Feed& feed, const std::string& spreadsheetID, int firstPage);
};

} // namespace ornavik::gachaparser
