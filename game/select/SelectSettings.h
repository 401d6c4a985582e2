#pragma once

#include "game/select/ISelectSettings.h"
#include "platform/json/FieldList.h"

namespace game {

class SelectSettings : public ISelectSettings {
public:
    // Bit i set: layer i answers taps.
    int layerMask = -1;
    int GetSelectLayerMask() const override { return layerMask; }
    static void JsonFields(platform::json::FieldList<SelectSettings>& f) { f.Field("layerMask", &SelectSettings::layerMask); }
};

} // namespace game
