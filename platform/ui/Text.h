#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform::ui {

// A text label. Headless, the text is what a person would read on it; markup such as
// <sprite name="x"> or <sup>%</sup> is kept verbatim (and counts towards maxVisibleCharacters).
// Not a ray-cast target unless asked. A label marked redactInDump never shows its text in the dump
// (it may carry the player id, which serves as the login credential).
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    // -1 shows everything.
    int maxVisibleCharacters = -1;
    bool redactInDump = false;

    static void JsonFields(platform::json::FieldList<Text>& f)
    {
        f.Base<Graphic>();
        f.Field("text", &Text::text);
        f.Field("maxVisibleCharacters", &Text::maxVisibleCharacters);
        f.Field("redactInDump", &Text::redactInDump);
    }
};

} // namespace platform::ui
