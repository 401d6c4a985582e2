#pragma once

#include "game/resources/TransferSubController.h"

namespace game::resources {

// The transfers of a water container, with the money a unit of put-out fire earns its tank.
class WaterTransferSubController : public TransferSubController {
public:
    using TransferSubController::TransferSubController;

    double RewardPerFire = 0.0;
    void SetRewardPerFire(double rewardPerFire) { RewardPerFire = rewardPerFire; }
    double CalculateMoneyReward(double fireExtinguised) const { return RewardPerFire * fireExtinguised; }
};

} // namespace game::resources
