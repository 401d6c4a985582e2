#include "ui/framework/TextLocalize.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"
#include "ui/framework/LocalizedText.h"

namespace ui {

using platform::engine::Log;
using platform::localization::Localization;

void TextLocalize::Localize()
{
    auto* label = GetComponent<platform::ui::Text>();
    if (!label) return;
    if (key.empty()) label->text.clear();
    else label->text = LocalizedText(key, sheet.empty() ? std::string(kDefaultSheet) : sheet);
}

void TextLocalize::SwitchLanguage(const std::string& languageCode)
{
    const auto code = platform::localization::ParseLanguageCode(languageCode);
    Localization* texts = Localization::Shared();
    if (!code || !texts) {
        Log::Warning("#UI# Unknown language code \"" + languageCode + "\"; the language stays as it is.");
        return;
    }
    std::string error;
    if (!texts->SetLanguage(*code, error) && !error.empty()) Log::Warning("#UI# " + error);
    Localize();
}

} // namespace ui
