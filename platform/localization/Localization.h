#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::localization {

// The language codes texts are kept under.
enum class LanguageCode { ES, EN, DE, PT, RU, IT, FR, ZH, ZH_TW, JA };

const char* ToString(LanguageCode code);
std::optional<LanguageCode> ParseLanguageCode(std::string_view text);

// Device languages by their English names.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};

const char* ToString(SystemLanguage language);
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view englishName);

// Texts by key and sheet. Sheets are `<folder>/<sheet>.json`, each `{"EN": {"KEY": "text"}, "ES": {...}}`;
// a sheet is read once, on first use.
class Localization {
public:
    explicit Localization(std::string folder);

    // Switches the current language. Answers whether any sheet holds texts for it; on a read error
    // `error` gets the reason and the answer is false. The current language is kept on failure.
    bool SetLanguage(LanguageCode code, std::string& error);
    LanguageCode CurrentLanguage() const { return _current; }

    // The sheet an empty sheet name means (the interface's texts).
    static constexpr const char* kDefaultSheet = "UI";

    // The text of key in sheet (empty: the default sheet) for the current language; the key itself
    // when there is none.
    std::string Get(const std::string& key, const std::string& sheet = {});
    // The kept text Get answers with, or null when there is none (nothing is logged); it stays valid
    // while this lives.
    const std::string* Find(const std::string& key, const std::string& sheet = {});
    bool Has(const std::string& key, const std::string& sheet = {});

    // The instance the game's static-style helpers use (set by the application).
    static Localization* Shared();
    static void SetShared(Localization* localization);

private:
    using Texts = std::unordered_map<std::string, std::string>;
    using Sheet = std::map<std::string, Texts>;   // language code -> key -> text
    const Sheet* LoadSheet(const std::string& sheet, std::string* error);

    std::string _folder;
    LanguageCode _current = LanguageCode::EN;
    std::unordered_map<std::string, Sheet> _sheets;
};

} // namespace platform::localization
