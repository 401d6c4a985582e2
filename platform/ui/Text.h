#pragma once

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

#include <string>

namespace platform::ui {

// A text label. Headless, the text is what a person would read on it.
class Text : public platform::engine::Component {
public:
    std::string text;

    static void JsonFields(platform::json::FieldList<Text>& f) { f.Field("text", &Text::text); }
};

} // namespace platform::ui
