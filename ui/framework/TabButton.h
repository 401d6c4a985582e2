#pragma once

#include "platform/engine/Event.h"
#include "platform/tween/Sequence.h"
#include "ui/framework/ButtonBase.h"

namespace ui {

class TabButton;
using TabButtonEvent = platform::engine::Event<TabButton&>;

// One tab of a TabButtonsGroup. Any release of its press selects it (also after a slide-off or the
// start of a drag); the click sound and onClick still need the finger over it.
class TabButton : public ButtonBase {
public:
    TabButton() = default;
    TabButton(const TabButton& other);

    TabButtonEvent onSelected;
    TabButtonEvent onDeselected;
    platform::engine::Handle<platform::ui::CanvasGroup> _nonSelectedArea;
    platform::engine::Handle<platform::ui::CanvasGroup> _selectedArea;
    platform::engine::Handle<platform::ui::CanvasGroup> _resizableArea;
    float _nonSelectedWidth = 0.0f;
    float _selectedWidth = 0.0f;

    void Select();
    void Deselect();
    bool IsSelected() const { return _isSelected; }
    bool IsTransitioning() const { return _isTransitioning; }

    static void JsonFields(platform::json::FieldList<TabButton>& f)
    {
        f.Base<ButtonBase>();
        f.Field("_nonSelectedArea", &TabButton::_nonSelectedArea);
        f.Field("_selectedArea", &TabButton::_selectedArea);
        f.Field("_resizableArea", &TabButton::_resizableArea);
        f.Field("_nonSelectedWidth", &TabButton::_nonSelectedWidth);
        f.Field("_selectedWidth", &TabButton::_selectedWidth);
    }

protected:
    // Listeners added before initialisation are dropped.
    void InitializeInternal() override;
    void DisposeInternal() override;
    void OnClickDetected() override;

private:
    void ShowSelected();
    void ShowDeselected();
    void Animate(platform::ui::CanvasGroup* shown, platform::ui::CanvasGroup* hidden, float fromWidth, float toWidth);

    platform::tween::Sequence _sequence;
    bool _isSelected = false;
    bool _isTransitioning = false;
};

} // namespace ui
