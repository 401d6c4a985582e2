#pragma once

#include "coresystems/rules/SheetFeed.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace devtools {

// content/config/ImporterSettings.json. The feed's address is configuration and never built in.
struct ImporterSettings {
    std::string feedBaseUrl;
    double timeoutSeconds = 30.0;
    int maxSheetDepth = 4;
};

// The settings file of the content root; a missing or malformed file gives the defaults (logged).
ImporterSettings LoadImporterSettings(const std::string& contentRoot);

// GETs a url and waits for it, draining completions every 100 ms (a tool has no frame loop): a network
// failure, a status other than 200 or no reply within the time-out is a failure.
ornavik::sheets::FetchPort HttpFetchPort(double timeoutSeconds);

// fire-import gacha <spreadsheetId> [prizesSheet] [categoriesSheet]
// fire-import sheet <spreadsheetId> <sheetNumber>
// Options: --base-url URL, --timeout SECONDS, --content DIR. Prints the JSON on `out`; answers 0, 1 when a
// sheet failed (the error on `err`), 2 on bad arguments or without a feed address. `port` replaces the
// HTTP fetch (tests).
int RunFireImport(const std::vector<std::string>& args, const std::string& defaultContentRoot, std::ostream& out,
                  std::ostream& err, ornavik::sheets::FetchPort port = {});

} // namespace devtools
