#include "scene/units/UnitView.h"

#include <algorithm>

#include "kernel/assertions/Debug.h"
#include "kernel/fsm/IFsm.h"

namespace scene {

void UnitView::OnAnimatorStateExited(platform::engine::Animator&, int)
{
    if (kernel::IFsm* fsm = Fsm()) fsm->SendEvent("ANIMATION_FINISHED");
}

int UnitView::GetNumberOfFlamewards(int tierLevel) const
{
    if (workersPerTierLevel.empty()) {
        // Clamping into an empty list would read before its start: no crew instead.
        kernel::Debug::LogError("Unit view " + Id() + " has no crew sizes per tier level; no crew is made.");
        return 0;
    }
    const int last = static_cast<int>(workersPerTierLevel.size()) - 1;
    return workersPerTierLevel[static_cast<size_t>(std::clamp(tierLevel, 0, last))];
}

} // namespace scene
