#pragma once

#include "platform/json/FieldList.h"
#include "platform/json/OrderedMap.h"

#include <string>

namespace platform::localization {
class Localization;
}

namespace server::gamedata {

// A text of an inbox message: a localisation key ("KEY" or "SHEET/KEY") or translations by language code.
struct TextType {
    bool translate = false;
    std::string key;
    platform::json::OrderedMap<std::string, std::string> translations;

    virtual ~TextType() = default;

    // The text to show, through the shared localisation (none: keys are shown as they are).
    std::string GetText() const;
    std::string GetText(platform::localization::Localization* localization) const;

    static void JsonFields(platform::json::FieldList<TextType>& f)
    {
        f.Field("translate", &TextType::translate);
        f.Field("key", &TextType::key);
        f.Field("translations", &TextType::translations);
    }
};

} // namespace server::gamedata
