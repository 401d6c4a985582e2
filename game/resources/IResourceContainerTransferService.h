#pragma once

#include <cstdint>
#include <memory>

namespace game::resources {

class IResourceContainerController;

// The game's rule for transfers between containers.
class IResourceContainerTransferService {
public:
    virtual ~IResourceContainerTransferService() = default;
    // Units the target gains per unit taken from the source (negative: units the target loses).
    virtual float CalculateTransferRate(const IResourceContainerController& source,
                                        const IResourceContainerController& target) = 0;
    // Units taken from the source per second.
    virtual float CalculateTransferSpeed(const IResourceContainerController& source,
                                         const IResourceContainerController& target) = 0;

    struct Transfer {
        float rate;
        float speed;
    };
    // Both at once, for a tick; a rule may answer it faster than the two questions apart.
    virtual Transfer CalculateTransfer(const IResourceContainerController& source,
                                       const IResourceContainerController& target)
    {
        return {CalculateTransferRate(source, target), CalculateTransferSpeed(source, target)};
    }

    // What the rule keeps of a pair when its transfer starts (the containers' kinds and district never
    // change), so that every tick of the transfer asks only what can change. None: ask as above.
    virtual std::shared_ptr<const void> PrepareTransfer(const IResourceContainerController&,
                                                        const IResourceContainerController&)
    {
        return nullptr;
    }
    // Makes ready what the first transfers of the district's containers would prepare, when the
    // district binds its scene, so that its first fires in play find it done. Nothing by default.
    virtual void PrepareDistrict(int32_t district) { (void)district; }
    virtual Transfer CalculateTransfer(const IResourceContainerController& source,
                                       const IResourceContainerController& target, const void* prepared)
    {
        (void)prepared;
        return CalculateTransfer(source, target);
    }
};

} // namespace game::resources
