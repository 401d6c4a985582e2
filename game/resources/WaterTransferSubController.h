#pragma once

#include "game/resources/TransferSubController.h"

namespace game::resources {

// The transfers of a water container. Water poured from a tank into a fire earns the fire
// RewardPerFire for every unit taken from the tank; the fire pays it out when it is put out.
class WaterTransferSubController : public TransferSubController {
public:
    explicit WaterTransferSubController(IResourceContainerController* container) : TransferSubController(container)
    {
        // Every pour adds CalculateMoneyReward(taken) to the fire it pours into.
        _rewardPerTaken = &_reward;
    }
    WaterTransferSubController(const WaterTransferSubController&) = delete;
    WaterTransferSubController& operator=(const WaterTransferSubController&) = delete;

    // Kept by the sub-controller beside what its tick reads.
    double& RewardPerFire = _reward;
    void SetRewardPerFire(double rewardPerFire) { RewardPerFire = rewardPerFire; }
    double CalculateMoneyReward(double fireExtinguised) const { return RewardPerFire * fireExtinguised; }
};

} // namespace game::resources
