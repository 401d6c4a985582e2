#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "ui/buttons/FireTabButton.h"

#include <vector>

namespace ui {

// A row of tabs with one selected. For 0.2 s after a selection the other tabs take no tap, and then the
// selected one is drawn over its neighbours.
class FireTabButtonsGroup : public platform::engine::Component {
public:
    static constexpr float LOCK_SECONDS = 0.2f;

    FireTabButtonsGroup() = default;
    // A copy keeps the tabs' references; listeners belong to the original.
    FireTabButtonsGroup(const FireTabButtonsGroup& other) : Component(other), _buttons(other._buttons) {}

    platform::engine::Event<int> onTabSelected;
    std::vector<platform::engine::Handle<FireTabButton>> _buttons;

    // Initialises every tab, listens to them and selects the first.
    void Initialize();
    void Dispose();
    // Out of range: nothing.
    void Select(int index);

    int SelectedTabButtonIndex() const { return _selectedTabButtonIndex; }

    static void JsonFields(platform::json::FieldList<FireTabButtonsGroup>& f)
    {
        f.Field("_buttons", &FireTabButtonsGroup::_buttons);
    }

private:
    void OnTabSelected(FireTabButton& tab);

    std::vector<platform::engine::Event<FireTabButton&>::Id> _listeners;
    platform::tween::Sequence _lock;
    int _selectedTabButtonIndex = -1;
};

} // namespace ui
