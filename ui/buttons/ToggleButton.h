#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "ui/framework/ButtonBase.h"

#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace ui {

// An on/off switch whose knob slides between two marks and takes the colour of its state.
class ToggleButton : public ButtonBase {
public:
    ToggleButton() = default;
    // A copy keeps the settings and the state; listeners belong to the original.
    ToggleButton(const ToggleButton& other);

    platform::engine::Handle<platform::ui::Image> _switch;
    platform::engine::Handle<platform::engine::Transform> _switchOnTransform;
    platform::engine::Handle<platform::engine::Transform> _switchOffTransform;
    float _animationDuration = 0.2f;
    glm::vec4 _onColor{0.3f, 0.8f, 0.3f, 1.0f};
    glm::vec4 _offColor{0.6f, 0.6f, 0.6f, 1.0f};
    bool _isOn = true;
    platform::engine::Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    // The knob goes to the mark of `isOn`: at once, or sliding over the animation time.
    void UpdateSwitch(bool isOn, bool immediateSwitch);
    // Puts the knob where the state says, without animation.
    void Refresh();
    // Flips the state with the animation and tells the listeners the new value.
    void Toggle();
    // The button's own tag, then toggle(on) or toggle(off).
    void AppendDumpTags(std::vector<std::string>& tags) const override
    {
        ButtonBase::AppendDumpTags(tags);
        tags.emplace_back(_isOn ? "toggle(on)" : "toggle(off)");
    }

    static void JsonFields(platform::json::FieldList<ToggleButton>& f)
    {
        f.Base<ButtonBase>();
        f.Field("_switch", &ToggleButton::_switch);
        f.Field("_switchOnTransform", &ToggleButton::_switchOnTransform);
        f.Field("_switchOffTransform", &ToggleButton::_switchOffTransform);
        f.Field("_animationDuration", &ToggleButton::_animationDuration);
        f.Field("_onColor", &ToggleButton::_onColor);
        f.Field("_offColor", &ToggleButton::_offColor);
        f.Field("_isOn", &ToggleButton::_isOn);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;

private:
    void OnToggleClicked();

    platform::engine::Event<>::Id _clickListener = 0;
};

} // namespace ui
