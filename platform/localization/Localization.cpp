/*
 * Answers text lookups from JSON sheets in one folder, for one current language. Lookups go
 * through LoadSheet, which parses a sheet on first request and afterwards answers from _sheets.
 * SetLanguage takes the same path over the folder's sheets before it commits a new language, so a
 * successful switch leaves them loaded. A sheet that fails to load is not kept, so the next
 * request for it reads the disk again.
 */
#include "platform/localization/Localization.h"

#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>

namespace platform::localization {
namespace {

// Indexed by the value of LanguageCode, so the order must match the enum: ZH_TW is 8 and gives
// "ZH_TW". The same strings are looked up as the top-level keys of a sheet.
constexpr std::array<const char*, 10> kCodes = {"ES", "EN", "DE", "PT", "RU", "IT", "FR", "ZH", "ZH_TW", "JA"};

// Must keep the order of SystemLanguage, since both conversions cast between index and enum value.
constexpr std::array<const char*, 43> kLanguages = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
    "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew",
    "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian",
    "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian",
    "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown"};

// Not owned: SetShared only stores the pointer, and Shared answers null until it is set.
Localization* g_shared = nullptr;

// The name becomes part of a path, so it must stay a single file name inside the folder: "a/b" and
// ".." are refused, "a.b" passes.
bool SafeSheetName(const std::string& sheet)
{
    return !sheet.empty() && sheet.find('/') == std::string::npos && sheet.find('\\') == std::string::npos &&
           sheet.find('\0') == std::string::npos && sheet != "." && sheet != "..";
}

} // namespace

const char* ToString(LanguageCode code) { return kCodes[static_cast<std::size_t>(code)]; }

// The match is exact, case included: "EN" gives a code, "en" gives nullopt.
std::optional<LanguageCode> ParseLanguageCode(std::string_view text)
{
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (text == kCodes[i]) return static_cast<LanguageCode>(i);
    return std::nullopt;
}

const char* ToString(SystemLanguage language) { return kLanguages[static_cast<std::size_t>(language)]; }

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view englishName)
{
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (englishName == kLanguages[i]) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

Localization::Localization(std::string folder) : _folder(std::move(folder)) {}

Localization* Localization::Shared() { return g_shared; }
void Localization::SetShared(Localization* localization) { g_shared = localization; }

// The answered pointer stays valid as more sheets load, because unordered_map does not move its
// elements on a rehash and nothing here erases one.
const Localization::Sheet* Localization::LoadSheet(const std::string& sheet, std::string* error)
{
    if (auto it = _sheets.find(sheet); it != _sheets.end()) return &it->second;
    if (!SafeSheetName(sheet)) {
        if (error) *error = "invalid sheet name";
        return nullptr;
    }
    std::string path = _folder + "/" + sheet + ".json";
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "no sheet " + path;
        return nullptr;
    }
    // The false turns off parse exceptions, so bad syntax comes back as a discarded value.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        if (error) *error = "malformed sheet " + path;
        platform::engine::Log::Error("#Localization# malformed sheet " + path);
        return nullptr;
    }
    Sheet parsed;
    for (auto& [language, texts] : json.items()) {
        if (!texts.is_object()) continue;
        // Creates the language's entry even if no string follows, which is why SetLanguage also
        // checks that it is not empty.
        Texts& target = parsed[language];
        for (auto& [key, text] : texts.items())
            if (text.is_string()) target[key] = text.get<std::string>();
    }
    return &_sheets.emplace(sheet, std::move(parsed)).first->second;
}

bool Localization::SetLanguage(LanguageCode code, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(_folder, ec)) {
        error = "no localisation folder " + _folder;
        return false;
    }
    bool found = false;
    for (const auto& entry : fs::directory_iterator(_folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::string sheetError;
        // One unreadable sheet fails the whole switch, even if an earlier one had texts for the
        // language.
        const Sheet* sheet = LoadSheet(entry.path().stem().string(), &sheetError);
        if (!sheet) {
            error = sheetError;
            return false;
        }
        if (auto it = sheet->find(ToString(code)); it != sheet->end() && !it->second.empty()) found = true;
    }
    if (found) _current = code;
    else error = std::string("no texts for ") + ToString(code);
    return found;
}

const std::string* Localization::Find(const std::string& key, const std::string& sheet)
{
    const Sheet* s = LoadSheet(sheet.empty() ? std::string(kDefaultSheet) : sheet, nullptr);
    if (!s) return nullptr;
    auto lang = s->find(ToString(_current));
    if (lang == s->end()) return nullptr;
    auto text = lang->second.find(key);
    return text != lang->second.end() ? &text->second : nullptr;
}

// A text that is present but empty is answered as it is; only a null from Find falls back to the
// key.
std::string Localization::Get(const std::string& key, const std::string& sheet)
{
    if (const std::string* text = Find(key, sheet)) return *text;
    platform::engine::Log::Warning("#Localization# no text for " + key + " in " + sheet);
    return key;
}

bool Localization::Has(const std::string& key, const std::string& sheet)
{
    const Sheet* s = LoadSheet(sheet.empty() ? std::string(kDefaultSheet) : sheet, nullptr);
    if (!s) return false;
    auto lang = s->find(ToString(_current));
    return lang != s->end() && lang->second.count(key) != 0;
}

} // namespace platform::localization
