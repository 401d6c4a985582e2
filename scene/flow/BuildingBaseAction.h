#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"

#include <memory>

namespace game::buildings {
class IBuildingController;
class IBuildingsSystem;
} // namespace game::buildings

namespace scene::flow {

// A game-flow action on one building, found by id when its state is entered. A building that is not
// there is an authoring fault of the graph: it is logged and the action stays unfinished, so the graph
// visibly stops instead of going on as if the action had run.
class BuildingBaseAction : public platform::fsm::FsmAction {
public:
    platform::fsm::StringParam buildingId{this, "buildingId"};

    void Inject(platform::di::Container& container) override;
    void OnEnter() final;

protected:
    virtual void OnBuildingEnter() = 0;

    std::shared_ptr<game::buildings::IBuildingsSystem> _buildingSystem;
    std::shared_ptr<game::buildings::IBuildingController> Building;
};

} // namespace scene::flow
