#pragma once

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

namespace platform::ui {

// Clips ray casts and the dump of everything beneath to its rect (scroll viewports).
class RectMask : public platform::engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void JsonFields(platform::json::FieldList<RectMask>&) {}
};

} // namespace platform::ui
