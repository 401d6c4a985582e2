#pragma once

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

#include <string>

namespace ui {

// Fills the text beside it from the localisation tables when it starts and when the language changes.
class TextLocalize : public platform::engine::Component {
public:
    // The sheet read when `sheet` is empty.
    static constexpr const char* kDefaultSheet = "UI";

    std::string key;
    std::string sheet;

    void Start() override { Localize(); }
    // An empty key writes an empty text; without a text component nothing is written.
    void Localize();
    // Gives the text beside it room for its localised text, so that a label first started in play (one
    // of a menu shown later) is filled without taking the heap. Called as its interface loads.
    void MakeRoom();
    // Switches the shared language to `languageCode` ("EN", "ES", ...) and localises again; an unknown
    // code is logged and changes nothing.
    void SwitchLanguage(const std::string& languageCode);

    static void JsonFields(platform::json::FieldList<TextLocalize>& f)
    {
        f.Field("key", &TextLocalize::key);
        f.Field("sheet", &TextLocalize::sheet);
    }
};

} // namespace ui
