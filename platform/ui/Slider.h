#pragma once

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

#include <algorithm>

namespace platform::ui {

// A bar between minValue and maxValue; its value is kept inside them.
class Slider : public platform::engine::Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;

    float value() const { return _value; }
    void SetValue(float v) { _value = std::clamp(v, minValue, maxValue); }

    static void JsonFields(platform::json::FieldList<Slider>& f)
    {
        f.Field("minValue", &Slider::minValue);
        f.Field("maxValue", &Slider::maxValue);
        f.Field("value", &Slider::_value);
    }

private:
    float _value = 0.0f;
};

} // namespace platform::ui
