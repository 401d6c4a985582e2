#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

// Number marks of one language, from our own table (the machine's locales are never used).
//
//   English, Chinese, Japanese, invariant                   group ","       decimal "."
//   Spanish, Catalan, Basque, German, Italian, Portuguese   group "."       decimal ","
//   French                                                  group U+202F    decimal ","
//   Russian                                                 group U+00A0    decimal ","
//   space-grouped invariant                                 group " "       decimal "."
//
// The current culture is process-wide, like the system language it is matched against; the
// application sets both at start from its settings (`culture`, `systemLanguage`).
struct Culture {
    std::string code;        // two-letter language code; "" for the invariant cultures
    std::string englishName; // "English", "Spanish", ...
    std::string groupSeparator;
    std::string decimalSeparator;
    std::string negativeSign = "-";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";

    // Every culture of the table that lookups can find, in table order.
    static const std::vector<Culture>& All();
    static const Culture& Invariant();
    // The invariant marks with a single blank between groups; never found by lookups.
    static const Culture& SpaceGroupedInvariant();

    // By two-letter code (any case; "es-ES" style names use their language part) or by exact
    // English name; "" is the invariant culture. nullptr when unknown.
    static const Culture* Find(std::string_view codeOrName);
    // Find, falling back to the current culture.
    static const Culture& Get(std::string_view codeOrName);

    static const Culture& Current();
    // False (with a warning, current culture unchanged) when the name is unknown.
    static bool SetCurrent(std::string_view codeOrName);

    // The system language as an English name ("English" until the application sets it).
    static std::string SystemLanguage();
    static void SetSystemLanguage(std::string_view englishName);
    // The first culture whose English name equals the language; the current culture if none does.
    static const Culture& ForSystemLanguage(std::string_view englishName);
    // ForSystemLanguage(SystemLanguage()).
    static const Culture& Device();
};

} // namespace platform::engine
