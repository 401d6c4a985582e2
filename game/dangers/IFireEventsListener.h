#pragma once

namespace game::dangers {

// The dangers module's fire events (the fires come with their own issue).
class IFireEventsListener {
public:
    virtual ~IFireEventsListener() = default;
    virtual void OnFireStarted() = 0;
    virtual void OnFireExtinguised() = 0;
};

} // namespace game::dangers
