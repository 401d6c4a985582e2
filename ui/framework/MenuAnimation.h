#pragma once

#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace ui {

// What a game menu animates with instead of its default fade. Show and Hide answer the sequence that
// plays it; nothing of it runs inside the call.
class MenuAnimation : public platform::engine::Component {
public:
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual platform::tween::Sequence Show() = 0;
    virtual platform::tween::Sequence Hide() = 0;
};

} // namespace ui
