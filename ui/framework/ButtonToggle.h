/*
 * Holds a normal and an expanded look as serialized settings, next to a runtime link to the toggle
 * that decides between them. Initialize or Start makes the link, after which value changes reach
 * the overridable OnSelected and OnDeselected. The widget handles are optional: an empty one just
 * drops its part of the animation.
 */
#pragma once

#include "platform/engine/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace ui {

// The toolkit's toggle with an expanding selected look: switched on it grows to `_expandedSize` and
// takes the expanded colours and sprite, and its name group fades in; switched off it returns to the
// normal look. Both events carry true.
class ButtonToggle : public platform::engine::Component {
public:
    // Length of the animations that a value change starts; direct callers of the Show methods pass
    // their own.
    static constexpr float kAnimationSeconds = 0.2f;
    static constexpr const char* kSequenceId = "UI";

    // Has to be spelled out, because declaring the copy constructor suppresses the implicit
    // default one.
    ButtonToggle() = default;
    ButtonToggle(const ButtonToggle& other);

    platform::engine::Event<bool> onSelected;
    platform::engine::Event<bool> onDeselected;
    platform::engine::Handle<platform::ui::LayoutElement> _element;
    platform::engine::Handle<platform::ui::Text> _label;
    platform::engine::Handle<platform::ui::Image> _icon;
    platform::engine::Handle<platform::ui::Image> _background;
    platform::engine::Handle<platform::ui::CanvasGroup> _nameGroup;
    glm::vec2 _normalSize{0.0f};
    std::string _normalBackground;
    glm::vec4 _normalBackgroundColor{1.0f};
    // Tints the icon as well as the label, as does the expanded label colour.
    glm::vec4 _normalLabelColor{1.0f};
    glm::vec2 _expandedSize{0.0f};
    std::string _expandedBackground;
    glm::vec4 _expandedBackgroundColor{1.0f};
    glm::vec4 _expandedLabelColor{1.0f};
    // Plays on switching off as well as on; without a source the change is silent.
    platform::engine::Handle<platform::engine::AudioSource> _audioSource;

    void Initialize() { SubscribeToEvents(); }
    void Start() override { SubscribeToEvents(); }
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void Select();
    void Deselect();
    // False without a toggle, just as for one that is switched off for input.
    bool interactable() const;
    void SetInteractable(bool value);
    bool IsSelected() const;
    void SetIsSelected(bool value);
    // Not const because it caches what it finds; may return null.
    platform::ui::Toggle* Toggle();
    bool IsSubscribedToEvents() const { return _isSubscribedToEvents; }

    // Builds the look change alone, with no sound, event or change of the toggle's value, and
    // returns the sequence to the caller.
    platform::tween::Sequence ShowSelectedAnimation(float duration);
    platform::tween::Sequence ShowDeselectedAnimation(float duration);

    // The strings are the keys of the stored data, so renaming one cuts off values saved under the
    // old key. The events and the toggle link are left out as running state.
    static void JsonFields(platform::json::FieldList<ButtonToggle>& f)
    {
        f.Field("_element", &ButtonToggle::_element);
        f.Field("_label", &ButtonToggle::_label);
        f.Field("_icon", &ButtonToggle::_icon);
        f.Field("_background", &ButtonToggle::_background);
        f.Field("_nameGroup", &ButtonToggle::_nameGroup);
        f.Field("_normalSize", &ButtonToggle::_normalSize);
        f.Field("_normalBackground", &ButtonToggle::_normalBackground);
        f.Field("_normalBackgroundColor", &ButtonToggle::_normalBackgroundColor);
        f.Field("_normalLabelColor", &ButtonToggle::_normalLabelColor);
        f.Field("_expandedSize", &ButtonToggle::_expandedSize);
        f.Field("_expandedBackground", &ButtonToggle::_expandedBackground);
        f.Field("_expandedBackgroundColor", &ButtonToggle::_expandedBackgroundColor);
        f.Field("_expandedLabelColor", &ButtonToggle::_expandedLabelColor);
        f.Field("_audioSource", &ButtonToggle::_audioSource);
    }

protected:
    // An override replaces the animation, the sound and the event together unless it calls this
    // version.
    virtual void OnSelected();
    virtual void OnDeselected();

private:
    void OnValueChanged(bool isOn);
    void PlaySound();

    platform::engine::Handle<platform::ui::Toggle> _toggle;
    // Meaningful only while _isSubscribedToEvents is true; the flag, not the id's value, tells
    // whether there is a listener to remove.
    platform::engine::Event<bool>::Id _listener = 0;
    bool _isSubscribedToEvents = false;
};

} // namespace ui
