/*
 * Turns a tab's onSelected into a group index and keeps the other tabs from being pressed while
 * the change plays. Select only forwards to the tab; clicks and Select calls alike come back
 * through OnTabButtonSelected, which stores the index, tells the listeners and then builds the
 * lock-out.
 */
#include "ui/framework/TabButtonsGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace ui {

using platform::engine::Handle;

// Handles that no longer resolve are dropped, so a position here can differ from the index Select
// takes: with the second of three tabs gone, the third is at 1 here and still 2 there.
std::vector<TabButton*> TabButtonsGroup::Buttons() const
{
    std::vector<TabButton*> out;
    for (const auto& h : _buttons)
        if (auto* b = h.get()) out.push_back(b);
    return out;
}

void TabButtonsGroup::Initialize()
{
    _buttons.clear();
    for (TabButton* button : gameObject()->GetComponentsInChildren<TabButton>(true))
        _buttons.push_back(Handle<TabButton>::From(button));
    onTabSelected.Clear();
    const Handle<TabButtonsGroup> self = Handle<TabButtonsGroup>::From(this);
    for (const auto& h : _buttons) {
        TabButton* button = h.get();
        button->Initialize();
        // Added after Initialize, because a tab's initialisation clears its listeners.
        button->onSelected.Add([self](TabButton& selected) {
            if (auto* group = self.get()) group->OnTabButtonSelected(selected);
        });
    }
    // onTabSelected was cleared above, so this first selection reaches no listener of it;
    // SelectedTabButtonIndex gives the result.
    Select(0);
}

void TabButtonsGroup::Dispose()
{
    for (const auto& h : _buttons)
        if (auto* b = h.get()) b->Dispose();
}

void TabButtonsGroup::Select(int index)
{
    if (index < 0 || index >= static_cast<int>(_buttons.size())) return;
    if (auto* button = _buttons[static_cast<std::size_t>(index)].get()) button->Select();
}

void TabButtonsGroup::OnTabButtonSelected(TabButton& button)
{
    _selectedTabButtonIndex = -1;
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (_buttons[i].get() == &button) {
            _selectedTabButtonIndex = static_cast<int>(i);
            break;
        }
    }
    // Listeners run before the previous tab is deselected: that is left to the lock-out's first
    // callback.
    if (_selectedTabButtonIndex >= 0) onTabSelected.Invoke(_selectedTabButtonIndex);

    const Handle<TabButtonsGroup> self = Handle<TabButtonsGroup>::From(this);
    const Handle<TabButton> chosen = Handle<TabButton>::From(&button);
    _lockOut = platform::tween::TweenManager::Current().NewSequence();
    _lockOut.AppendCallback([self, chosen] {
        auto* group = self.get();
        if (!group) return;
        for (TabButton* other : group->Buttons()) {
            if (other == chosen.get()) continue;
            other->SetInteractable(false);
            if (other->IsSelected()) other->Deselect();
        }
    });
    _lockOut.AppendInterval(kLockOutSeconds);
    _lockOut.AppendCallback([self, chosen] {
        auto* group = self.get();
        if (!group) return;
        for (TabButton* other : group->Buttons())
            if (other != chosen.get()) other->SetInteractable(true);
    });
}

} // namespace ui
