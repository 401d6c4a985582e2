#pragma once

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

#include <string>

namespace platform::ui {

// The root of a widget tree drawn on its sorting layer at its order.
class Canvas : public platform::engine::Component {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool overrideSorting = false;

    static void JsonFields(platform::json::FieldList<Canvas>& f)
    {
        f.Field("sortingOrder", &Canvas::sortingOrder);
        f.Field("sortingLayerName", &Canvas::sortingLayerName);
        f.Field("overrideSorting", &Canvas::overrideSorting);
    }
};

} // namespace platform::ui
