#pragma once

namespace game::resources {
class FireContainer;
}

namespace game::dangers {

// Told when a fire starts burning and when it has been put out.
class IFireEventsListener {
public:
    virtual ~IFireEventsListener() = default;
    virtual void OnFireStarted(resources::FireContainer& fire) = 0;
    virtual void OnFireExtinguised(resources::FireContainer& fire) = 0;
};

} // namespace game::dangers
