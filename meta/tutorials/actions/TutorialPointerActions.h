#pragma once

#include "meta/tutorials/actions/TutorialAction.h"
#include "platform/fsm/FsmParam.h"

#include <memory>

namespace game::buildings {
class IBuildingsSystem;
}

namespace meta::tutorials {

// Finds the first active object of that name across the loaded scenes and puts the arrow over it.
class ShowScreenPointerOverElement final : public PointerAction {
public:
    platform::fsm::StringParam ElementName{this, "ElementName"};
    platform::fsm::Vector2Param Offset{this, "Offset", platform::fsm::kOptional};
    void OnEnter() override;
};

class HideScreenPointerAction final : public PointerAction {
public:
    void OnEnter() override;
};

// Over the building's camera point, or its view when it has none; finishes once the marker has shown.
class ShowWorldPointerOverBuilding final : public PointerAction {
public:
    platform::fsm::StringParam buildingId{this, "buildingId"};
    platform::fsm::Vector3Param offset{this, "offset", platform::fsm::kOptional};
    ~ShowWorldPointerOverBuilding() override;
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<game::buildings::IBuildingsSystem> _buildingsSystem;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class ShowWorldPointerOverElement final : public PointerAction {
public:
    platform::fsm::ObjectParam SceneElement{this, "SceneElement", platform::fsm::kOptional};
    platform::fsm::Vector3Param Offset{this, "Offset", platform::fsm::kOptional};
    ~ShowWorldPointerOverElement() override;
    void OnEnter() override;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class HideWorldPointerAction final : public PointerAction {
public:
    void OnEnter() override;
};

} // namespace meta::tutorials
