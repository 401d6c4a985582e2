// fire-import: turns online spreadsheet sheets into game-data JSON.
//   fire-import gacha <spreadsheetId> [prizesSheet] [categoriesSheet]
//   fire-import sheet <spreadsheetId> <sheetNumber>
#include "devtools/importers/FireImport.h"
#include "platform/engine/Log.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    platform::engine::Log::SetConsoleEnabled(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    const char* env = std::getenv("FIRECITY_CONTENT_DIR");
    return devtools::RunFireImport(args, env ? env : FIRE_CONTENT_DIR, std::cout, std::cerr);
}
