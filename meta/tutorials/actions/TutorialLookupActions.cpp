/*
 * Finds a card, button or unit for a tutorial graph so that later steps can address it. The menu
 * lookups go from controller to menu to card and hand the card's buttons to Rename; the unit
 * lookup writes an id to an output parameter instead. A break anywhere along that path ends in one
 * logged error, and Finish() still runs, so a closed screen doesn't stall the graph. The new names
 * go onto the live objects and nothing here restores the old ones.
 */
#include "meta/tutorials/actions/TutorialLookupActions.h"

#include "game/districts/DistrictController.h"
#include "game/generators/IGeneratorController.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "scene/units/IUnitSystem.h"
#include "ui/buttons/BuyButton.h"
#include "ui/districts/DistrictsMenuController.h"
#include "ui/firestation/FireStationMenuController.h"
#include "ui/laboratory/LaboratoryMenuController.h"

#include <string>

namespace meta::tutorials {

namespace {

using platform::engine::Log;

// Accepts a null button, so callers can pass a card's getters straight in; a missing button is
// passed over without a log. An empty name is how a graph renames one button of a card and leaves
// the other.
void Rename(platform::engine::Component* button, const platform::fsm::StringParam& name)
{
    if (!button || !button->gameObject()) return;
    const std::string& to = name.Get();
    if (!to.empty()) button->gameObject()->SetName(to);
}

// A generator without a model matches no id, not even an empty one.
bool HasId(const game::generators::IGeneratorController& generator, const std::string& id)
{
    const auto& model = generator.GeneratorBaseModel();
    return model && model->id == id;
}

// `what` is set into the middle of a sentence: "card of vehicle X" logs "no card of vehicle X on
// the screen; nothing renamed."
void NotFound(const char* action, const std::string& what)
{
    Log::Error(std::string("#Tutorial# ") + action + ": no " + what + " on the screen; nothing renamed.");
}

} // namespace

void GetDistrictInfoWidgetById::Inject(platform::di::Container& container)
{
    _menuController = container.TryResolve<ui::DistrictsMenuController>();
}

void GetDistrictInfoWidgetById::OnEnter()
{
    // The search lambda borrows this local by reference, which holds because the search hands back
    // its card before OnEnter returns.
    const std::string id = districtId.Get();
    ui::DistrictsMenu* menu = _menuController ? _menuController->GetMenu() : nullptr;
    // The first match wins. The card is a raw pointer used only within this call and not kept, so
    // a menu rebuilt later leaves nothing dangling here.
    ui::DistrictInfoWidget* card = menu ? menu->GetFirstDistrictInfoWidget([&id](const game::districts::DistrictController& d) {
        return d.model && d.model->id == id;
    })
                                        : nullptr;
    // A missing controller, a missing menu and an unmatched id all arrive here as a null card, so
    // the log alone doesn't tell them apart.
    if (!card) NotFound("GetDistrictInfoWidgetById", "card of district " + id);
    else {
        Rename(card->UnlockButton(), newUnlockButtonName);
        Rename(card->UpgradeButton(), newUpgradeButtonName);
    }
    Finish();
}

void GetVehicleInfoWidgetById::Inject(platform::di::Container& container)
{
    _menuController = container.TryResolve<ui::FireStationMenuController>();
}

void GetVehicleInfoWidgetById::OnEnter()
{
    const std::string id = generatorId.Get();
    ui::FireStationMenu* menu = _menuController ? _menuController->GetMenu() : nullptr;
    // Vehicle cards are matched by the id of the generator behind them, through the same HasId as
    // the research cards.
    ui::GeneratorInfoWidget* card =
        menu ? menu->GetFirstVehicleInfoWidget([&id](const auto& generator) { return HasId(generator, id); }) : nullptr;
    if (!card) NotFound("GetVehicleInfoWidgetById", "card of vehicle " + id);
    else {
        Rename(card->UnlockButton(), newUnlockButtonName);
        Rename(card->UpgradeButton(), newUpgradeButtonName);
    }
    Finish();
}

void GetResearchInfoWidgetById::Inject(platform::di::Container& container)
{
    _menuController = container.TryResolve<ui::LaboratoryMenuController>();
}

void GetResearchInfoWidgetById::OnEnter()
{
    const std::string id = generatorId.Get();
    ui::LaboratoryMenu* menu = _menuController ? _menuController->GetMenu() : nullptr;
    // Same search as for vehicles, but through the laboratory's menu, so a vehicle's id is not
    // looked up on the station screen from here.
    ui::GeneratorInfoWidget* card =
        menu ? menu->GetFirstResearchInfoWidget([&id](const auto& generator) { return HasId(generator, id); }) : nullptr;
    if (!card) NotFound("GetResearchInfoWidgetById", "card of research " + id);
    else {
        Rename(card->UnlockButton(), newUnlockButtonName);
        Rename(card->UpgradeButton(), newUpgradeButtonName);
    }
    Finish();
}

void GetStationMainWidget::Inject(platform::di::Container& container)
{
    _menuController = container.TryResolve<ui::FireStationMenuController>();
}

void GetStationMainWidget::OnEnter()
{
    ui::FireStationMenu* menu = _menuController ? _menuController->GetMenu() : nullptr;
    ui::GeneratorInfoWidget* card = menu ? menu->StationMainWidget() : nullptr;
    // A missing card is logged even when no new name is set; with the card present and no name,
    // nothing happens.
    if (!card) NotFound("GetStationMainWidget", "station card");
    else if (newUpgradeButtonName.IsSet()) Rename(card->UpgradeButton(), newUpgradeButtonName);
    Finish();
}

void GetWaterTankWidget::Inject(platform::di::Container& container)
{
    _menuController = container.TryResolve<ui::FireStationMenuController>();
}

void GetWaterTankWidget::OnEnter()
{
    ui::FireStationMenu* menu = _menuController ? _menuController->GetMenu() : nullptr;
    ui::WaterTankWidget* tank = menu ? menu->WaterTank() : nullptr;
    // The tank belongs to the station menu and is fetched without an id, so null means that the
    // menu or its tank is absent.
    if (!tank) NotFound("GetWaterTankWidget", "water tank");
    else {
        Rename(tank->ExpandButton(), newExpandButtonName);
        Rename(tank->UpgradeButton(), newUpgradeButtonName);
    }
    Finish();
}

void GetUnitByGeneratorId::Inject(platform::di::Container& container)
{
    _unitSystem = container.TryResolve<scene::IUnitSystem>();
}

void GetUnitByGeneratorId::OnEnter()
{
    const std::string id = generatorId.Get();
    // Units are compared by the generator they belong to, not by their own id; if several share
    // it, the first one found is used.
    auto unit = _unitSystem ? _unitSystem->FindFirst([&id](const scene::UnitController& u) {
        return u.AssociatedGeneratorId() == id;
    })
                            : nullptr;
    // No event separates the two outcomes: the graph sees the same Finish() whether or not an id
    // was written.
    if (unit) unitIdOutput.Set(unit->model().id());
    else Log::Error("#Tutorial# GetUnitByGeneratorId: no unit of generator " + id + ".");
    Finish();
}

} // namespace meta::tutorials
