/*
 * Keeps a row of tabs exclusive. A tap and Select both end in the tab's SetAsSelected, whose event
 * reaches OnTabSelected. That builds a sequence which locks and deselects the other tabs, waits,
 * then unlocks them, while onTabSelected is raised without waiting for the end.
 */
#include "ui/buttons/FireTabButtonsGroup.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"

namespace ui {

using platform::engine::Handle;

void FireTabButtonsGroup::Initialize()
{
    // Subscribers must be added after Initialize and so miss the selection of the first tab made
    // at its end; SelectedTabButtonIndex tells them about it.
    onTabSelected.Clear();
    Dispose();
    const Handle<FireTabButtonsGroup> self = Handle<FireTabButtonsGroup>::From(this);
    // Ids sit at the same positions as their tabs, so _buttons must not be reordered between
    // Initialize and Dispose.
    _listeners.assign(_buttons.size(), 0);
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        FireTabButton* tab = _buttons[i].get();
        if (!tab) continue;
        // Must come before the Add below, because the tab's Initialize clears its onSelected.
        tab->Initialize();
        _listeners[i] = tab->onSelected.Add([self](FireTabButton& selected) {
            if (auto* group = self.get()) group->OnTabSelected(selected);
        });
    }
    Select(0);
}

void FireTabButtonsGroup::Dispose()
{
    // The second bound makes this do nothing before the first Initialize, when _listeners is still
    // empty.
    for (std::size_t i = 0; i < _buttons.size() && i < _listeners.size(); ++i) {
        FireTabButton* tab = _buttons[i].get();
        if (!tab) continue;
        tab->onSelected.Remove(_listeners[i]);
        tab->Dispose();
    }
    _listeners.clear();
}

void FireTabButtonsGroup::Select(int index)
{
    if (index < 0 || index >= static_cast<int>(_buttons.size())) return;
    if (auto* tab = _buttons[static_cast<std::size_t>(index)].get()) tab->SetAsSelected();
}

void FireTabButtonsGroup::OnTabSelected(FireTabButton& selected)
{
    const Handle<FireTabButtonsGroup> self = Handle<FireTabButtonsGroup>::From(this);
    const Handle<FireTabButton> chosen = Handle<FireTabButton>::From(&selected);
    _lock = platform::tween::TweenManager::Current().NewSequence();
    _lock.AppendCallback([self, chosen] {
        auto* group = self.get();
        if (!group) return;
        for (const auto& handle : group->_buttons) {
            FireTabButton* other = handle.get();
            if (!other || other == chosen.get()) continue;
            other->SetInteractable(false);
            // Tabs already deselected are passed over, so they start no fade.
            if (other->IsSelected()) other->SetAsDeselected();
        }
    });
    _lock.AppendInterval(LOCK_SECONDS);
    _lock.AppendCallback([self, chosen] {
        auto* group = self.get();
        if (!group) return;
        for (const auto& handle : group->_buttons) {
            FireTabButton* other = handle.get();
            if (other && other != chosen.get()) other->SetInteractable(true);
        }
        // Drawn last among its siblings, the selected tab sits over its neighbours.
        if (auto* tab = chosen.get()) tab->transform()->SetAsLastSibling();
    });

    // Stays -1 if the tab is not in the row, and then nobody is told. In a row of A, B, C,
    // selecting B reports 1.
    _selectedTabButtonIndex = -1;
    for (std::size_t i = 0; i < _buttons.size(); ++i)
        if (_buttons[i].get() == &selected) {
            _selectedTabButtonIndex = static_cast<int>(i);
            break;
        }
    if (_selectedTabButtonIndex != -1) onTabSelected.Invoke(_selectedTabButtonIndex);
}

} // namespace ui
