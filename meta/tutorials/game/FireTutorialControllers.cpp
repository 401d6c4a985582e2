/*
 * Decides when ten tutorials may start and when they count as done, and hands their state machines
 * the ids and button names they work with. Inject fills the service pointers, any of which may
 * stay null; until it has run, the conditions of all ten answer false. The small readers in the
 * base class turn a missing service or object into a plain value, and the conditions compare those
 * values with fixed thresholds. The conditions change nothing in the city, so they can be asked
 * repeatedly. SetVariables is the part that writes, and it writes to the machine alone.
 */
#include "meta/tutorials/game/FireTutorialControllers.h"

#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingView.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/dangers/DangersSystems.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictView.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/globals/IGlobalsService.h"
#include "game/prestige/IPrestigeService.h"
#include "game/resources/FireContainer.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "kernel/fsm/IFsm.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "ui/FireUISystem.h"
#include "ui/dialog/IDialogService.h"

#include <algorithm>
#include <cmath>

namespace meta::tutorials {

using platform::engine::Log;

namespace {

// Passing one of these to a string parameter builds a temporary on each call. TRUCK_01 has twelve
// characters, which the common standard libraries store inside the string object, so testing it
// needs no allocation.
constexpr const char* TRUCK_01 = "D01_TRUCK_01";
constexpr const char* TRUCK_02 = "D01_TRUCK_02";
constexpr const char* SQUARE_01 = "D01_S01";
constexpr const char* SECOND_SQUARE_ID = "D01_S02";
constexpr const char* STATION = "D01_STATION";
constexpr const char* STATION_GENERATION = "D01_STATION_GENERATION";
constexpr const char* HELICOPTER_RESEARCH = "RESEARCH_HELICOPTER";
// Conditions are tested every second: the ids too long for a string's own buffer are made once.
const std::string& HelicopterResearchId()
{
    static const std::string id = HELICOPTER_RESEARCH;
    return id;
}
const std::string& FireLevelForTutorialKey()
{
    static const std::string key = "FIRE_LEVEL_FOR_TUTORIAL";
    return key;
}
// Button names are passed to the state machine as text, so they have to match the names used by
// the interface.
constexpr const char* STATION_BUTTON = "MainStationButton";
constexpr const char* UPGRADE_BUTTON = "UpgradeButton";
constexpr const char* CLOSE_BUTTON = "CloseButton";

} // namespace

platform::di::NeedList FireTutorialController::Needs()
{
    using platform::di::Need;
    // Starts from the base list so that the base class's own needs are kept; the entries below
    // must stay in step with the TryResolve calls in Inject.
    auto needs = TutorialController::Needs();
    // Optional, because a service that is absent is handled where it is read and does not prevent
    // the controller from being built.
    needs.push_back(Need::Optional<game::buildings::IBuildingsSystem>());
    needs.push_back(Need::Optional<game::generators::IGeneratorsSystem>());
    needs.push_back(Need::Optional<game::currencies::ICurrenciesService>());
    needs.push_back(Need::Optional<game::districts::IDistrictsSystem>());
    needs.push_back(Need::Optional<game::squares::ISquaresSystem>());
    needs.push_back(Need::Optional<game::IPrestigeService>());
    needs.push_back(Need::Optional<game::stations::IFireStationsSystem>());
    needs.push_back(Need::Optional<game::IGlobalsService>());
    needs.push_back(Need::Optional<ui::FireUISystem>());
    needs.push_back(Need::Optional<ui::IDialogService>());
    needs.push_back(Need::Optional<game::districts::IDistrictsUnlockViewService>());
    return needs;
}

void FireTutorialController::Inject(platform::di::Container& container)
{
    // The base class takes its own services from the same container, so this call has to stay when
    // the override changes.
    TutorialController::Inject(container);
    _buildings = container.TryResolve<game::buildings::IBuildingsSystem>();
    _generators = container.TryResolve<game::generators::IGeneratorsSystem>();
    _currencies = container.TryResolve<game::currencies::ICurrenciesService>();
    _districts = container.TryResolve<game::districts::IDistrictsSystem>();
    _squares = container.TryResolve<game::squares::ISquaresSystem>();
    _prestige = container.TryResolve<game::IPrestigeService>();
    _fireStations = container.TryResolve<game::stations::IFireStationsSystem>();
    _globals = container.TryResolve<game::IGlobalsService>();
    _uiSystem = container.TryResolve<ui::FireUISystem>().get();
    _dialogService = container.TryResolve<ui::IDialogService>();
    _unlockViews = container.TryResolve<game::districts::IDistrictsUnlockViewService>();
}

bool FireTutorialController::SetStringReference(kernel::IFsm* machine, const std::string& name, const std::string& value)
{
    // An empty value is refused as well as an empty name, so a variable keeps what it held before
    // instead of being blanked.
    if (!machine || name.empty() || value.empty()) return false;
    machine->SetGlobalString(name, value);
    Log::Info("#Tutorial# " + name + " = " + value);
    return true;
}

bool FireTutorialController::SetBoolReference(kernel::IFsm* machine, const std::string& name, bool value)
{
    // Only the machine and the name are checked here and in the two number setters below: false
    // and 0 are proper values and get written.
    if (!machine || name.empty()) return false;
    machine->SetGlobalBool(name, value);
    return true;
}

bool FireTutorialController::SetIntReference(kernel::IFsm* machine, const std::string& name, int value)
{
    if (!machine || name.empty()) return false;
    machine->SetGlobalInt(name, value);
    return true;
}

bool FireTutorialController::SetFloatReference(kernel::IFsm* machine, const std::string& name, float value)
{
    if (!machine || name.empty()) return false;
    machine->SetGlobalFloat(name, value);
    return true;
}

bool FireTutorialController::SetBuildingViewObjectReference(kernel::IFsm* machine, const std::string& variableName,
                                                            const std::string& id)
{
    auto building = _buildings ? _buildings->Find(id) : nullptr;
    // The view is reached through its interface, so the cast crosses over to the engine component
    // that knows the scene object. A missing building, a missing view and a view that is no
    // component all end up as null here.
    auto* view = building ? dynamic_cast<platform::engine::Component*>(building->BaseView()) : nullptr;
    if (!view) {
        Log::Error("#Tutorial# No building view for " + id);
        return false;
    }
    // An empty variable name falls back to the building id: with "" and "D01_S01" the object is
    // stored under "D01_S01".
    SetSceneObjectReference(machine, variableName.empty() ? id : variableName, view->gameObject());
    return true;
}

bool FireTutorialController::IsOnMainMenu() const
{
    // Without the UI system the answer is no, which holds back the tutorials that need the main
    // menu. A missing dialogue service merely counts as no dialogue showing.
    if (!_uiSystem || !_uiSystem->MenusStackList().empty()) return false;
    return !(_dialogService && _dialogService->IsVisible());
}

int FireTutorialController::GeneratorLevel(const std::string& id) const
{
    auto generator = _generators ? _generators->Find(id) : nullptr;
    // Level 0 means the generator exists but has not been bought up yet, while -1 means it was not
    // found. Callers rely on the difference, so the two must not be merged.
    return generator ? generator->Level() : -1;
}

int FireTutorialController::SquareLevel(const std::string& id) const
{
    auto square = _squares ? _squares->FindById(id) : nullptr;
    // A square that exists without progress data also reads as -1, the same as one that is
    // missing.
    return square && square->Progress() ? square->Progress()->Level() : -1;
}

// Unlike the level readers above, a missing service reads as 0 here, the same as a player who has
// not prestiged.
int FireTutorialController::PrestigeLevel() const { return _prestige ? _prestige->Level() : 0; }

double FireTutorialController::Money() const
{
    auto money = _currencies ? _currencies->Money() : nullptr;
    // With no money controller the balance reads as 0, so a price above zero is never met.
    return money ? money->GetAmount() : 0.0;
}

// ---- the ten ----

void Intro_TutorialController::SetVariables(kernel::IFsm* machine)
{
    SetStringReference(machine, "TruckGeneratorId", TRUCK_01);
    SetStringReference(machine, "DistrictId", "DISTRICT_01");
    SetStringReference(machine, "FireStationId", STATION);
    SetStringReference(machine, "FireStationButton", STATION_BUTTON);
    SetStringReference(machine, "CloseButton", CLOSE_BUTTON);
}
// Comparing with exactly 0 also shuts out the -1 of a missing generator.
bool Intro_TutorialController::ShouldStart() { return IsOnMainMenu() && GeneratorLevel(TRUCK_01) == 0; }
bool Intro_TutorialController::ShouldBeCompleted()
{
    const int truck = GeneratorLevel(TRUCK_01);
    // The test for a found truck comes first, or any prestige would complete the tutorial with no
    // truck loaded. Truck 0 at prestige 1 is done, truck 0 at prestige 0 is not, and truck -1 is
    // not done at any prestige.
    return truck >= 0 && (PrestigeLevel() > 0 || truck > 0);
}

void UpgradeSquare_TutorialController::SetVariables(kernel::IFsm* machine)
{
    SetStringReference(machine, "SquareId", SQUARE_01);
    SetStringReference(machine, "UpgradeButton", UPGRADE_BUTTON);
    SetStringReference(machine, "CloseButton", CLOSE_BUTTON);
}
// Exactly level 1: a square at 0 is not ready for an upgrade, and one at 2 has already had it.
bool UpgradeSquare_TutorialController::ShouldStart() { return IsOnMainMenu() && SquareLevel(SQUARE_01) == 1; }
bool UpgradeSquare_TutorialController::ShouldBeCompleted()
{
    const int square = SquareLevel(SQUARE_01);
    // Same pattern as the intro, one level higher: at prestige 0 a square at level 1 is still open
    // and level 2 completes it, while any prestige completes it for a square that was found.
    return square >= 0 && (PrestigeLevel() > 0 || square > 1);
}

void UpgradeVehicle_TutorialController::SetVariables(kernel::IFsm* machine)
{
    SetStringReference(machine, "TruckGeneratorId", TRUCK_01);
    SetStringReference(machine, "StationGenerationId", STATION_GENERATION);
    SetStringReference(machine, "StationMainId", STATION);
    SetStringReference(machine, "FireStationButton", STATION_BUTTON);
    SetStringReference(machine, "CloseButton", CLOSE_BUTTON);
}
bool UpgradeVehicle_TutorialController::ShouldStart()
{
    const int truck = GeneratorLevel(TRUCK_01);
    // Starts at truck level 0 or 1, whereas completion needs level 5. Levels 2 to 4 therefore
    // neither start the tutorial nor count as done.
    if (!IsOnMainMenu() || truck < 0 || truck > 1) return false;
    auto district = _districts ? _districts->FindByNumber(1) : nullptr;
    if (!district || !_globals) return false;
    // The fire size that triggers the tutorial is read from the globals at each test, so a changed
    // setting takes effect without touching this code.
    const double level = _globals->GetFloat(FireLevelForTutorialKey());
    if (auto* disasters = district->Disasters()) {
        // A disaster may be running without a fire of its own, hence the separate check before its
        // capacity is read. A capacity equal to the threshold is enough.
        const auto& disaster = disasters->ActiveDisaster();
        if (disaster && disaster->Fire && disaster->Fire->Capacity() >= level) return true;
    }
    // Ordinary fires are the second source; one that is large enough will do, and empty slots in
    // the list are skipped.
    if (auto* fires = district->Fires())
        for (const auto& fire : fires->ActiveFires())
            if (fire && fire->Capacity() >= level) return true;
    return false;
}
// Prestige plays no part here, and a missing truck reads as -1, which fails the test without a
// separate check.
bool UpgradeVehicle_TutorialController::ShouldBeCompleted() { return GeneratorLevel(TRUCK_01) > 4; }

void SecondVehicle_TutorialController::SetVariables(kernel::IFsm* machine)
{
    SetStringReference(machine, "TruckGeneratorId", TRUCK_02);
    SetStringReference(machine, "FireStationButton", STATION_BUTTON);
    SetStringReference(machine, "CloseButton", CLOSE_BUTTON);
}
bool SecondVehicle_TutorialController::ShouldStart()
{
    // The generator itself is fetched instead of its level, because the price comes from its
    // calculator.
    auto truck = _generators ? _generators->Find(TRUCK_02) : nullptr;
    if (!IsOnMainMenu() || !truck || truck->Level() != 0 || !truck->GeneratorCalculator()) return false;
    // Having the exact price is enough: 250 money against a cost of 250 starts the tutorial.
    return Money() >= truck->GeneratorCalculator()->GetCost(1);
}
bool SecondVehicle_TutorialController::ShouldBeCompleted() { return GeneratorLevel(TRUCK_02) > 0; }

// This tutorial hands no variables to its machine.
void FirstDisaster_TutorialController::SetVariables(kernel::IFsm*) {}
// The main menu is not required here, unlike in the other nine: a running disaster in district 1
// is the whole condition.
bool FirstDisaster_TutorialController::ShouldStart()
{
    auto district = _districts ? _districts->FindByNumber(1) : nullptr;
    return district && district->Disasters() && district->Disasters()->ActiveDisaster() != nullptr;
}
// No state of the city completes this one through its condition; the same holds for TapToFill
// below.
bool FirstDisaster_TutorialController::ShouldBeCompleted() { return false; }

void TapToFill_TutorialController::SetVariables(kernel::IFsm* machine)
{
    SetStringReference(machine, "StationGenerationId", STATION_GENERATION);
    SetStringReference(machine, "FireStationId", STATION);
    SetStringReference(machine, "FireStationButton", STATION_BUTTON);
    SetStringReference(machine, "CloseButton", CLOSE_BUTTON);
}
bool TapToFill_TutorialController::ShouldStart()
{
    if (!IsOnMainMenu()) return false;
    auto station = _fireStations ? _fireStations->FindByDistrict(1) : nullptr;
    auto* deposit = station ? station->Deposit() : nullptr;
    if (!deposit) return false;
    // Single precision, as the share is shown: 5 of 100 and 6.25 of 125 both count as 5 %.
    const float capacity = deposit->ContainerCapacity();
    // Written as a negated comparison so that a capacity that is not a number is turned away
    // together with zero and negative ones, before the division.
    if (!(capacity > 0.0f)) return false;
    // An empty deposit gives 0 and qualifies; 6 of 100 gives 0.06 and does not.
    return deposit->Amount() / capacity <= 0.05f;
}
bool TapToFill_TutorialController::ShouldBeCompleted() { return false; }

void BuildSquare_TutorialController::SetVariables(kernel::IFsm* machine)
{
    // The base version is empty, so this adds no variables of its own but would pick up any the
    // base came to share.
    FireTutorialController::SetVariables(machine);
    SetStringReference(machine, "SquareId", SECOND_SQUARE_ID);
    SetStringReference(machine, "UpgradeButton", UPGRADE_BUTTON);
    SetStringReference(machine, "CloseButton", CLOSE_BUTTON);
}
bool BuildSquare_TutorialController::ShouldStart()
{
    auto square = _squares ? _squares->FindById(SECOND_SQUARE_ID) : nullptr;
    if (!square || !square->Progress()) return false;
    // The level is not looked at here: whether the square is already built is answered by
    // ShouldBeCompleted.
    return square->Progress()->UnlockCost() <= Money() && IsOnMainMenu();
}
bool BuildSquare_TutorialController::ShouldBeCompleted()
{
    const int square = SquareLevel(SECOND_SQUARE_ID);
    // Level 0 is a square not yet built, so at prestige 0 the first level completes the tutorial.
    return square >= 0 && (PrestigeLevel() > 0 || square > 0);
}

void Prestige_TutorialController::SetVariables(kernel::IFsm* machine)
{
    SetStringReference(machine, "PrestigeButton", "PrestigeButton");
}
bool Prestige_TutorialController::ShouldStart()
{
    if (!IsOnMainMenu() || !_prestige) return false;
    // The requirement asked for is that of the next level: at prestige 0 it is the one for level
    // 1.
    const float required = static_cast<float>(_prestige->GetProgressMinimunValueRequired(_prestige->Level() + 1));
    // A requirement that is no positive number means no progress rather than a division by it.
    if (!(required > 0.0f) || !std::isfinite(required)) return false;
    const float progress = std::clamp(static_cast<float>(_prestige->GetProgressValue()) / required, 0.0f, 1.0f);
    // Half of the way is enough: 40 of 80 gives 0.5 and starts, 39 of 80 gives 0.4875 and does
    // not.
    return progress >= 0.5f;
}
// Level 2 is the first that completes this; at level 1 the answer is still false.
bool Prestige_TutorialController::ShouldBeCompleted() { return PrestigeLevel() > 1; }

void SpendTech_TutorialController::SetVariables(kernel::IFsm* machine)
{
    SetStringReference(machine, "LabButton", "LabButton");
    SetStringReference(machine, "HelicopterResearchId", HELICOPTER_RESEARCH);
}
bool SpendTech_TutorialController::ShouldStart()
{
    auto tech = _currencies ? _currencies->Tech() : nullptr;
    // Tests the lifetime amount, not the current balance. Prestige must be exactly 1, since a
    // higher level already counts as completion below.
    return IsOnMainMenu() && tech && tech->GetLifeTimeAmount() > 0.0 && PrestigeLevel() == 1;
}
bool SpendTech_TutorialController::ShouldBeCompleted()
{
    // The research is looked up among the generators, so -1 again means it was not found, and then
    // even prestige 2 does not complete the tutorial.
    const int research = GeneratorLevel(HelicopterResearchId());
    return research >= 0 && (research > 0 || PrestigeLevel() > 1);
}

void NewDistrict_TutorialController::SetVariables(kernel::IFsm* machine)
{
    // The view service hands out an interface, so the scene object is reached by a cross cast that
    // gives null when there is no view.
    auto* view = _unlockViews ? dynamic_cast<platform::engine::Component*>(_unlockViews->View()) : nullptr;
    // Without a marker the variable stays empty; the graph's pointer then logs it and goes on.
    SetSceneObjectReference(machine, "UnlockView", view ? view->gameObject() : nullptr);
}
bool NewDistrict_TutorialController::ShouldStart()
{
    auto district = _districts ? _districts->FindByNumber(2) : nullptr;
    // The model is checked before the last line reads the cost from it, and an unlocked district
    // has nothing left to teach.
    if (!district || !district->model || district->IsUnlocked() || !IsOnMainMenu()) return false;
    // Strictly more than half the price: for a cost of 1000, 500 is not enough and 501 is, so the
    // tutorial can start well before the district is affordable.
    return Money() > 0.5 * district->model->GetUnlockCost();
}
bool NewDistrict_TutorialController::ShouldBeCompleted()
{
    auto district = _districts ? _districts->FindByNumber(2) : nullptr;
    // A district that cannot be found counts as not completed, not as unlocked.
    return district && district->IsUnlocked();
}

} // namespace meta::tutorials
