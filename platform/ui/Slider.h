#pragma once

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/json/FieldList.h"

namespace platform::ui {

// A bar between minValue and maxValue; its value is kept inside them. Display only: it takes no
// pointer input. onValueChanged is raised on a change only.
class Slider : public platform::engine::Component {
public:
    Slider() = default;
    Slider(const Slider& other)
        : Component(other), minValue(other.minValue), maxValue(other.maxValue), interactable(other.interactable),
          _value(other._value)
    {
    }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool interactable = true;
    platform::engine::Event<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float v)
    {
        const float clamped = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
        if (clamped == _value) return;
        _value = clamped;
        onValueChanged.Invoke(_value);
    }
    void SetValueWithoutNotify(float v) { _value = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue)); }
    // The value as a fraction of the range.
    float normalizedValue() const { return maxValue == minValue ? 0.0f : (_value - minValue) / (maxValue - minValue); }

    static void JsonFields(platform::json::FieldList<Slider>& f)
    {
        f.Field("minValue", &Slider::minValue);
        f.Field("maxValue", &Slider::maxValue);
        f.Field("interactable", &Slider::interactable);
        f.Field("value", &Slider::_value);
    }

private:
    float _value = 0.0f;
};

} // namespace platform::ui
