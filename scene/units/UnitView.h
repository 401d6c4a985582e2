#pragma once

#include <vector>

#include "kernel/utils/IAnimationStateListener.h"
#include "scene/vehicles/VehicleView.h"

namespace scene {

// A fire unit's view: a vehicle view that knows its crew size per tier and tells its machine when
// an animation state of its visual ends.
class UnitView : public VehicleView, public kernel::IAnimationStateListener {
public:
    std::vector<int> workersPerTierLevel;

    UnitView() = default;
    UnitView(const UnitView& other) : VehicleView(other), workersPerTierLevel(other.workersPerTierLevel) {}

    static void JsonFields(platform::json::FieldList<UnitView>& f)
    {
        f.Base<VehicleView>();
        f.Field("workersPerTierLevel", &UnitView::workersPerTierLevel);
    }

    void OnAnimatorStateEntered(platform::engine::Animator&, int) override {}
    void OnAnimatorStateExited(platform::engine::Animator&, int) override;

    // The crew size of a tier (clamped into the list); 0, logged, for an empty list.
    int GetNumberOfFlamewards(int tierLevel) const;
};

} // namespace scene
