/*
 * Looks up number marks by language in a fixed table and holds two process-wide settings, the
 * current culture and the system language. The current culture is an atomic pointer into the
 * table, while the system language is a string behind a mutex. Setting the system language leaves
 * the current culture alone; Device matches the language against the table on each call.
 */
#include "platform/engine/Culture.h"

#include <atomic>
#include <cctype>
#include <mutex>

#include "platform/engine/Log.h"

namespace platform::engine {
namespace {

Culture Make(std::string code, std::string name, std::string group, std::string decimal)
{
    Culture c;
    c.code = std::move(code);
    c.englishName = std::move(name);
    c.groupSeparator = std::move(group);
    c.decimalSeparator = std::move(decimal);
    return c;
}

const std::vector<Culture>& Table()
{
    // Positions matter: Current falls back to entry 0 and Invariant returns entry 3, so reordering
    // rows changes both. The table is const and lives in a static, so pointers to its entries stay
    // valid while the program runs.
    static const std::vector<Culture> table = {
        Make("en", "English", ",", "."),
        Make("zh", "Chinese", ",", "."),
        Make("ja", "Japanese", ",", "."),
        Make("", "Invariant Language (Invariant Country)", ",", "."),
        Make("es", "Spanish", ".", ","),
        Make("ca", "Catalan", ".", ","),
        Make("eu", "Basque", ".", ","),
        Make("de", "German", ".", ","),
        Make("it", "Italian", ".", ","),
        Make("pt", "Portuguese", ".", ","),
        Make("fr", "French", "\u202F", ","),
        Make("ru", "Russian", "\u00A0", ","),
    };
    return table;
}

// Null until SetCurrent first succeeds; Current then answers with English.
std::atomic<const Culture*> current{nullptr};

struct LanguageState {
    std::mutex mutex;
    std::string language = "English";
};

LanguageState& Language()
{
    static LanguageState state;
    return state;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts keep bytes above 127 from reaching tolower as negative values, which is
        // undefined behavior.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

const Culture* FindByCode(std::string_view code)
{
    for (const auto& c : Table()) {
        if (EqualsIgnoreCase(c.code, code)) return &c;
    }
    return nullptr;
}

} // namespace

const std::vector<Culture>& Culture::All() { return Table(); }

const Culture& Culture::Invariant() { return Table()[3]; }

const Culture& Culture::SpaceGroupedInvariant()
{
    // Shares its code and English name with the table's invariant entry, so neither field tells
    // the two apart.
    static const Culture culture = Make("", "Invariant Language (Invariant Country)", " ", ".");
    return culture;
}

const Culture* Culture::Find(std::string_view codeOrName)
{
    if (codeOrName.empty()) return &Invariant();
    for (const auto& c : Table()) {
        if (c.englishName == codeOrName) return &c;
    }
    if (const Culture* c = FindByCode(codeOrName)) return c;
    // "es-ES", "pt_BR": the language part decides.
    if (codeOrName.size() > 2 && (codeOrName[2] == '-' || codeOrName[2] == '_')) {
        // "pt_BR" is cut to "pt" and finds Portuguese; an unlisted language part still gives
        // nullptr.
        return FindByCode(codeOrName.substr(0, 2));
    }
    return nullptr;
}

const Culture& Culture::Get(std::string_view codeOrName)
{
    const Culture* c = Find(codeOrName);
    return c ? *c : Current();
}

const Culture& Culture::Current()
{
    // Pairs with the release store in SetCurrent.
    const Culture* c = current.load(std::memory_order_acquire);
    return c ? *c : Table()[0];
}

bool Culture::SetCurrent(std::string_view codeOrName)
{
    const Culture* c = Find(codeOrName);
    if (!c) {
        Log::Warning("Unknown culture \"" + std::string(codeOrName) + "\"; keeping \"" + Current().code + "\"");
        return false;
    }
    current.store(c, std::memory_order_release);
    return true;
}

std::string Culture::SystemLanguage()
{
    auto& s = Language();
    // The string is copied out under the lock, so a later SetSystemLanguage cannot change what the
    // caller holds.
    std::lock_guard lock(s.mutex);
    return s.language;
}

void Culture::SetSystemLanguage(std::string_view englishName)
{
    auto& s = Language();
    std::lock_guard lock(s.mutex);
    s.language = std::string(englishName);
}

const Culture& Culture::ForSystemLanguage(std::string_view englishName)
{
    for (const auto& c : Table()) {
        // The empty-code test keeps the invariant entry out. The match is case-sensitive: "french"
        // falls back to the current culture.
        if (!c.code.empty() && c.englishName == englishName) return c;
    }
    return Current();
}

const Culture& Culture::Device() { return ForSystemLanguage(SystemLanguage()); }

} // namespace platform::engine
