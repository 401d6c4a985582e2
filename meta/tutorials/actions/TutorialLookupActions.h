/*
 * Declares graph actions that turn a game id, or a fixed place on a menu, into something later
 * steps can use: a renamed button or a unit id. Inject must run before OnEnter, as it supplies the
 * controller or system that is searched. Parameters are read on entry, so values set by earlier
 * steps count.
 */
#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"

#include <memory>

namespace scene {
class IUnitSystem;
}
namespace ui {
class DistrictsMenuController;
class FireStationMenuController;
class LaboratoryMenuController;
}

namespace meta::tutorials {

// The lookups give buttons of the open screen names that the graph's locks and pointers address. A name
// left empty keeps that button's name; a card that is not there changes nothing. Each finishes at once.

class GetDistrictInfoWidgetById final : public platform::fsm::FsmAction {
public:
    // Must equal the id in the district's model exactly.
    platform::fsm::StringParam districtId{this, "districtId"};
    platform::fsm::StringParam newUnlockButtonName{this, "newUnlockButtonName", platform::fsm::kOptional};
    platform::fsm::StringParam newUpgradeButtonName{this, "newUpgradeButtonName", platform::fsm::kOptional};
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    // Null when the container has none; OnEnter then reports the card as not found.
    std::shared_ptr<ui::DistrictsMenuController> _menuController;
};

class GetVehicleInfoWidgetById final : public platform::fsm::FsmAction {
public:
    // The id in the generator's model; vehicles are looked up as generators.
    platform::fsm::StringParam generatorId{this, "generatorId"};
    platform::fsm::StringParam newUnlockButtonName{this, "newUnlockButtonName", platform::fsm::kOptional};
    platform::fsm::StringParam newUpgradeButtonName{this, "newUpgradeButtonName", platform::fsm::kOptional};
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    // The controller is kept and not its menu, because the menu may be absent and is asked for
    // afresh on every entry.
    std::shared_ptr<ui::FireStationMenuController> _menuController;
};

class GetResearchInfoWidgetById final : public platform::fsm::FsmAction {
public:
    // Also a generator's model id, but searched among the laboratory's research cards.
    platform::fsm::StringParam generatorId{this, "generatorId"};
    platform::fsm::StringParam newUnlockButtonName{this, "newUnlockButtonName", platform::fsm::kOptional};
    platform::fsm::StringParam newUpgradeButtonName{this, "newUpgradeButtonName", platform::fsm::kOptional};
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    // Asked for its current menu on entry; a null menu is treated like a missing card.
    std::shared_ptr<ui::LaboratoryMenuController> _menuController;
};

class GetStationMainWidget final : public platform::fsm::FsmAction {
public:
    // There is no id parameter because the menu hands out its station card directly, and only the
    // upgrade button can be renamed.
    platform::fsm::StringParam newUpgradeButtonName{this, "newUpgradeButtonName", platform::fsm::kOptional};
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<ui::FireStationMenuController> _menuController;
};

class GetWaterTankWidget final : public platform::fsm::FsmAction {
public:
    // Independent of the upgrade name: either one may be left empty while the other is applied.
    platform::fsm::StringParam newExpandButtonName{this, "newExpandButtonName", platform::fsm::kOptional};
    platform::fsm::StringParam newUpgradeButtonName{this, "newUpgradeButtonName", platform::fsm::kOptional};
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<ui::FireStationMenuController> _menuController;
};

// Writes the id of the first unit of that generator; with none the output keeps its value.
class GetUnitByGeneratorId final : public platform::fsm::FsmAction {
public:
    // Compared with the generator id a unit is associated with, not with the unit's own id.
    platform::fsm::StringParam generatorId{this, "generatorId"};
    // Written by the action and not read by it; it receives the id from the unit's model.
    platform::fsm::IntParam unitIdOutput{this, "unitIdOutput", platform::fsm::kOutput};
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<scene::IUnitSystem> _unitSystem;
};

} // namespace meta::tutorials
