#pragma once

#include "platform/engine/Component.h"

namespace ui {

// Base of every reusable piece of a screen that is not a menu: one life cycle of initialise (which
// also subscribes), subscribe, tick and dispose. The owner decides when to tick; there is no
// visibility test here.
class BaseWidget : public platform::engine::Component {
public:
    void Initialize();
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void Tick(float deltaTime)
    {
        _timeElapsed += deltaTime;
        TickInternal(deltaTime);
    }
    virtual void Dispose();

    float TimeElapsed() const { return _timeElapsed; }
    bool IsSubscribedToEvents() const { return _isSubscribedToEvents; }

protected:
    virtual void InitializeInternal() = 0;
    virtual void DisposeInternal() = 0;
    virtual void SubscribeToEventsInternal() = 0;
    virtual void UnSubscribeToEventsInternal() = 0;
    virtual void TickInternal(float /*deltaTime*/) {}

private:
    bool _isSubscribedToEvents = false;
    float _timeElapsed = 0.0f;
};

} // namespace ui
