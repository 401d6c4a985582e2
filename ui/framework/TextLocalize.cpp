/*
 * Writes a key's localised text into the text component on the same object. Localize tries the
 * string kept in the tables first and falls back to LocalizedText; MakeRoom uses the same lookup
 * to size the label ahead of that copy. SwitchLanguage changes the shared language, then runs
 * Localize for this label.
 */
#include "ui/framework/TextLocalize.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"
#include "ui/framework/LocalizedText.h"

#include <string_view>

namespace ui {

using platform::engine::Log;
using platform::localization::Localization;

namespace {

// The localised text of `key` as the tables keep it, or null when there is none.
const std::string* KeptLocalizedText(const std::string& key, const std::string& sheet)
{
    // An empty sheet goes to Find as it is, while Localize names the default to LocalizedText;
    // different defaults would send the two lookups to different sheets.
    static_assert(std::string_view(TextLocalize::kDefaultSheet) == Localization::kDefaultSheet,
                  "an empty sheet names the same default sheet on both sides");
    Localization* texts = Localization::Shared();
    return texts ? texts->Find(key, sheet) : nullptr;
}

} // namespace

void TextLocalize::Localize()
{
    auto* label = GetComponent<platform::ui::Text>();
    if (!label) return;
    if (key.empty()) label->text.clear();
    // Copied into the label's own room: a label made ready by MakeRoom takes no new storage.
    else if (const std::string* text = KeptLocalizedText(key, sheet)) label->text = *text;
    else label->text = LocalizedText(key, sheet.empty() ? std::string(kDefaultSheet) : sheet);
}

void TextLocalize::MakeRoom()
{
    auto* label = GetComponent<platform::ui::Text>();
    if (!label || key.empty()) return;
    // Only the capacity changes, not the text; a longer text, say after a language switch, can
    // still allocate.
    if (const std::string* text = KeptLocalizedText(key, sheet)) label->text.reserve(text->size());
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
    // Runs even when SetLanguage answered false.
    Localize();
}

} // namespace ui
