#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/OwnerTicket.h"
#include "platform/fsm/FsmAction.h"

#include <functional>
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
    void BeginEntry()
    {
        _entry.Renew();
        _inEntry = true;
    }
    // Ends the current entry early (its state was left).
    void EndEntry()
    {
        _entry.Renew();
        _inEntry = false;
    }
    // A callback that runs `step(UIBaseAction&)` on this action, unless the action is gone or the entry it
    // was made for is over by the time it is called: tweens and popups outlive both. It holds only the
    // entry's ref and `step`, so a step that captures at most eight bytes keeps it in std::function's
    // inline room.
    template <class Step>
    std::function<void()> ForThisEntry(Step step)
    {
        return EntryCall<Step>{_inEntry ? _entry.ref(this) : platform::engine::OwnerTicket::Ref(), std::move(step)};
    }

    platform::engine::Handle<FireUISystem> uiSystem; // a scene component: goes with its scene

private:
    template <class Step>
    struct EntryCall {
        platform::engine::OwnerTicket::Ref entry;
        [[no_unique_address]] Step step;
        void operator()()
        {
            if (auto* self = entry.get<UIBaseAction>()) step(*self);
        }
    };

    platform::engine::OwnerTicket _entry;
    bool _inEntry = false;
};

} // namespace ui
