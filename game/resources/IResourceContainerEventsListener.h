#pragma once

namespace game::resources {

class IResourceContainerController;

// What a container tells about itself. The two transfer notices are part of the contract but the
// container module never raises them.
class IResourceContainerEventsListener {
public:
    virtual ~IResourceContainerEventsListener() = default;
    virtual void OnCapacityChanged(IResourceContainerController& container, float delta) = 0;
    virtual void OnResourceAdded(IResourceContainerController& container, float amount) = 0;
    // `amount` is the removed amount as a negative number.
    virtual void OnResourceSubstracted(IResourceContainerController& container, float amount) = 0;
    virtual void OnDeltaPerSecondChanged(IResourceContainerController& container, float delta) = 0;
    virtual void OnTransferOvertimeStarted(IResourceContainerController& source, IResourceContainerController& target) = 0;
    virtual void OnTransferOvertimeFinished(IResourceContainerController& source, IResourceContainerController& target) = 0;
    virtual void OnContainerBecomesFull(IResourceContainerController& source) = 0;
    virtual void OnContainerNoLongerFull(IResourceContainerController& source) = 0;
    virtual void OnContainerBecomesEmpty(IResourceContainerController& source) = 0;
    virtual void OnContainerNoLongerEmpty(IResourceContainerController& source) = 0;
};

} // namespace game::resources
