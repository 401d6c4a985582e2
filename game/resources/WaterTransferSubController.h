#pragma once

#include "game/resources/TransferSubController.h"

namespace game::resources {

// The transfers of a water container. Water poured from a tank into a fire earns the fire
// RewardPerFire for every unit taken from the tank; the fire pays it out when it is put out.
class WaterTransferSubController : public TransferSubController {
public:
    using TransferSubController::TransferSubController;

    double RewardPerFire = 0.0;
    void SetRewardPerFire(double rewardPerFire) { RewardPerFire = rewardPerFire; }
    double CalculateMoneyReward(double fireExtinguised) const { return RewardPerFire * fireExtinguised; }

protected:
    float PourAt(float amount, IResourceContainerController& targetContainer, ResourceContainerModel& targetModel,
                 float rate) override;
};

} // namespace game::resources
