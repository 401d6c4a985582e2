#pragma once

#include "platform/di/Need.h"
#include "platform/di/PlaceholderFactory.h"

#include <memory>
#include <vector>

namespace game::resources {

class IResourceContainerController;
class IResourceContainerTransferService;
class ResourceContainerTansferService;
class ResourceContainerModel;
class ViewsSubController;

// The timed transfers of a container into others. A transfer runs from StartTransferOvertime until its
// target is full (positive rate) or empty (negative rate), the source is empty, it is stopped, or the
// source is disposed. Nobody is told that a transfer ended: starters poll IsTransferingTo.
class TransferSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<TransferSubController, IResourceContainerController*>;

    explicit TransferSubController(IResourceContainerController* container) : resourceContainer(container) {}
    ~TransferSubController() override = default;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    // False when a transfer to the target already runs (or the target is none or this container).
    bool StartTransferOvertime(const std::shared_ptr<IResourceContainerController>& targetContainer);
    // False when no transfer to the target runs.
    bool StopTransferOvertime(const IResourceContainerController* targetContainer);
    bool IsTransferingTo(const IResourceContainerController* targetContainer) const;
    bool IsReceivingTransferFrom(const IResourceContainerController* sourceContainer) const;
    // Pours up to `amount` of this container into the target by the rule's rate; answers what was taken.
    float TransferTo(float amount, IResourceContainerController& targetContainer);

    void Initialize() {}
    void Tick(float deltaTime);
    // Stops every outgoing transfer, the most recently started first; incoming ones are their sources'.
    void Dispose();
    // Stops every source pouring into this container, the most recent first: what is about to be
    // disposed must not go on taking water that would be lost with it.
    void StopIncomingTransfers();

    size_t TransferCount() const { return _transferingTo.size(); }
    IResourceContainerController* Container() const { return resourceContainer; }

protected:
    // TransferTo once the rate is known (a tick asks the rule for rate and speed together), `earned`
    // being where the target keeps the money its pours earn (ResourceContainerModel::EarnedMoney).
    // `targetViews` is the target's PlainViewsSlot: with one the target is changed without a call.
    float PourAt(ResourceContainerModel& source, const std::shared_ptr<ViewsSubController>* ownViews,
                 const double* reward, float amount, IResourceContainerController& targetContainer,
                 ResourceContainerModel& targetModel, const std::shared_ptr<ViewsSubController>* targetViews,
                 double* earned, float rate);

    // What a tick reads of the sub-controller comes first, together: the list, the container, its model
    // and the rule; the lists a tick rarely touches follow.

    // The money a target earns per unit taken from this container, where the sub-controller keeps it
    // (a water container's RewardPerFire); none: pours earn nothing.
    const double* _rewardPerTaken = nullptr;

    // The running transfers in the order they started, each with what a tick reads of it, taken when
    // it starts, side by side so a tick walks one list: the target (the source keeps it alive while it
    // pours), its model (a container keeps its model for its whole life), where it keeps its earned
    // money, and what the rule prepared for the pair; with its PlainViewsSlot, where it keeps its views.
    struct Running {
        std::shared_ptr<IResourceContainerController> target;
        ResourceContainerModel* model = nullptr;
        double* earned = nullptr;
        std::shared_ptr<const void> prepared;
        const std::shared_ptr<ViewsSubController>* views = nullptr;
    };
    std::vector<Running> _transferingTo;
    IResourceContainerController* resourceContainer = nullptr;
    // This container's model and PlainViewsSlot, kept as the targets' are, taken on first use.
    ResourceContainerModel* _model = nullptr;
    const std::shared_ptr<ViewsSubController>* _ownViews = nullptr;
    ResourceContainerModel& Model();
    std::shared_ptr<IResourceContainerTransferService> _transferService;
    // The service when it is the game's rule, whose answers for the records it prepared a tick works
    // out in line; none: the tick asks the service.
    ResourceContainerTansferService* _gameRule = nullptr;
    // Sources pouring into this container; each removes itself when its transfer stops.
    std::vector<IResourceContainerController*> _transferingFrom;
    // The transfers a tick ends, reused by every tick, so a steady tick allocates nothing.
    std::vector<IResourceContainerController*> _transferingContainersFinished;
};

} // namespace game::resources
