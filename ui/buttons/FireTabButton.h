#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string>

#include <glm/vec4.hpp>

namespace kernel {
class ISoundService;
}

namespace ui {

// A tab whose background colour tells whether it is selected; a change of state fades the colour over
// 0.2 s, and the tab takes no tap while it fades. It works on the stock button of its own object.
class FireTabButton : public platform::engine::Component, public platform::di::IInjectable {
public:
    static constexpr float TRANSITION_SECONDS = 0.2f;

    FireTabButton() = default;
    // A copy keeps the settings; listeners and state belong to the original.
    FireTabButton(const FireTabButton& other);

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::shared_ptr<kernel::ISoundService> _soundService;
    platform::engine::Handle<platform::ui::Image> _background;
    glm::vec4 _selectedColor{1.0f};
    glm::vec4 _nonSelectedColor{0.6f, 0.6f, 0.6f, 1.0f};
    std::string _clickSound;
    std::string _noClickSound;
    platform::engine::Event<FireTabButton&> onSelected;

    void Initialize();
    void Dispose();
    void SetAsSelected();
    void SetAsDeselected();
    platform::tween::Sequence ShowSelected();
    platform::tween::Sequence ShowDeselected();

    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected) { _isSelected = selected; }
    bool IsTransitioning() const { return _isTransitioning; }
    bool Interactable() const;
    void SetInteractable(bool interactable);

    static void JsonFields(platform::json::FieldList<FireTabButton>& f)
    {
        f.Field("_background", &FireTabButton::_background);
        f.Field("_selectedColor", &FireTabButton::_selectedColor);
        f.Field("_nonSelectedColor", &FireTabButton::_nonSelectedColor);
        f.Field("_clickSound", &FireTabButton::_clickSound);
        f.Field("_noClickSound", &FireTabButton::_noClickSound);
    }

private:
    void OnClick();
    void PlaySound(const std::string& name) const;
    platform::tween::Sequence Transition(const glm::vec4& color);

    platform::engine::Handle<platform::ui::Button> _button;
    platform::ui::Button::ListenerId _clickListener = 0;
    platform::tween::Sequence _sequence;
    bool _isSelected = false;
    bool _isTransitioning = false;
};

} // namespace ui
