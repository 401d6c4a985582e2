#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "ui/framework/TabButton.h"

#include <vector>

namespace ui {

// The tabs below it, one selected at a time. For 0.2 s after a selection the other tabs take no press.
class TabButtonsGroup : public platform::engine::Component {
public:
    static constexpr float kLockOutSeconds = 0.2f;

    TabButtonsGroup() = default;
    // A copy starts without buttons or listeners.
    TabButtonsGroup(const TabButtonsGroup& other) : Component(other) {}

    platform::engine::Event<int> onTabSelected;

    // Collects the tabs below (inactive ones too) in hierarchy order, initialises them, selects the first.
    void Initialize();
    void Dispose();
    // Out of range: nothing.
    void Select(int index);

    int SelectedTabButtonIndex() const { return _selectedTabButtonIndex; }
    std::vector<TabButton*> Buttons() const;

    static void JsonFields(platform::json::FieldList<TabButtonsGroup>&) {}

private:
    void OnTabButtonSelected(TabButton& button);

    std::vector<platform::engine::Handle<TabButton>> _buttons;
    int _selectedTabButtonIndex = -1;
    platform::tween::Sequence _lockOut;
};

} // namespace ui
