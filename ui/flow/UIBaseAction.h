#pragma once

#include "platform/engine/Handle.h"
#include "platform/fsm/FsmAction.h"

#include <functional>
#include <memory>
#include <string_view>

namespace ui {

class FireUISystem;

// An action of the interface graphs: it reaches the game's interface root (none outside a game).
class UIBaseAction : public platform::fsm::FsmAction {
public:
    void Inject(platform::di::Container& container) override;

protected:
    // Logs, naming the action, that what it works on is missing. The caller then finishes at once, so
    // its state never waits for a screen that cannot come.
    void LogMissing(std::string_view what) const;

    // Starts a new entry of the state: callbacks made for an earlier entry do nothing from now on.
    void BeginEntry() { _entry = std::make_shared<bool>(true); }
    // Ends the current entry early (its state was left).
    void EndEntry() { _entry.reset(); }
    // A callback that runs `step` on this action, unless the action is gone or the entry it was made
    // for is over by the time it is called: tweens and popups outlive both.
    std::function<void()> ForThisEntry(std::function<void(UIBaseAction&)> step);

    platform::engine::Handle<FireUISystem> uiSystem; // a scene component: goes with its scene

private:
    std::shared_ptr<bool> _entry;
};

} // namespace ui
