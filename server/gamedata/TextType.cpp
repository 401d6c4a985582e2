/*
 * Picks the text to show for a message. With translate set, the key is split into sheet and entry
 * and looked up; otherwise the text comes from the translations map by language code.
 */
#include "server/gamedata/TextType.h"

#include "platform/engine/Log.h"
#include "platform/localization/Localization.h"

namespace server::gamedata {

std::string TextType::GetText() const { return GetText(platform::localization::Localization::Shared()); }

std::string TextType::GetText(platform::localization::Localization* localization) const
{
    if (translate) {
        if (key.empty()) {
            platform::engine::Log::Warning(
                "#InBox# The translation key of the title is empty or null, but the 'translate' field is set to true.");
            return {};
        }
        std::string sheet = "MESSAGES";
        std::string entry = key;
        // Without a slash the sheet stays MESSAGES. Parts after a second slash are dropped:
        // "SHOP/TITLE/2" has slashes at 4 and 10, so the entry is the 5 characters from 5,
        // "TITLE".
        const auto slash = key.find('/');
        if (slash != std::string::npos) {
            sheet = key.substr(0, slash);
            const auto next = key.find('/', slash + 1);
            entry = key.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
        }
        return localization ? localization->Get(entry, sheet) : entry;
    }
    const std::string language =
        platform::localization::ToString(localization ? localization->CurrentLanguage() : platform::localization::LanguageCode::EN);
    // The current language wins, then English, and with neither the text is empty.
    if (auto it = translations.find(language); it != translations.end()) return it->second;
    if (auto it = translations.find("EN"); it != translations.end()) return it->second;
    return {};
}

} // namespace server::gamedata
