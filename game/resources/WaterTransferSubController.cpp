/*
 * Adds the money reward to a pour, counted on what the base pour reports as taken: at 2 per unit,
 * asking for 10 but taking 4 earns the target 8.
 */
#include "game/resources/WaterTransferSubController.h"

#include "game/resources/IResourceContainerController.h"
#include "game/resources/ResourceContainerBaseModel.h"

namespace game::resources {

float WaterTransferSubController::PourAt(float amount, IResourceContainerController& targetContainer,
                                         ResourceContainerModel& targetModel, float rate)
{
    const float taken = TransferSubController::PourAt(amount, targetContainer, targetModel, rate);
    if (double* earned = targetModel.EarnedMoney()) *earned += CalculateMoneyReward(taken);
    return taken;
}

} // namespace game::resources
