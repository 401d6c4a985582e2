/*
 * Answers taps on the city and supplies the camera used for selecting. Taps on buildings and
 * stations first go through PassesFilter; both building kinds then share OnSelected, which takes
 * the first outcome that applies, while a fire station tap gets its amount from
 * CalculateWaterFillPerTap. Services resolved as optional may be null and are tested before use;
 * the others are used unchecked, so Inject has to come before the first tap. SelectCameraService
 * stands apart and shares no state with the listener.
 */
#include "game/select/SelectEventsListener.h"

#include "game/buildings/BuildingController.h"
#include "game/buildings/BuildingSubControllers.h"
#include "game/buildings/IBuildingController.h"
#include "game/currencies/ICurrenciesCollectService.h"
#include "game/globals/GlobalKeys.h"
#include "game/globals/IGlobalsService.h"
#include "game/models/StatisticConstants.h"
#include "game/resources/WaterContainer.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "game/stations/FireStationController.h"
#include "kernel/audio/ISoundService.h"
#include "kernel/fsm/IFsm.h"
#include "meta/IGameplayEventsListener.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "scene/ICameraService.h"
#include "scene/points/IPointView.h"
#include "scene/points/PointsSubController.h"
#include "scene/squares/SquareView.h"
#include "ui/FireUISystem.h"
#include "ui/squares/SquareMenuController.h"
#include "ui/framework/FilteredInputModule.h"

namespace game {

using platform::di::Need;

platform::di::NeedList SelectEventsListener::Needs()
{
    return {Need::Optional<ui::FireUISystem>(),
            Need::Of<currencies::ICurrenciesCollectService>(),
            Need::Optional<ui::FilteredInputModule>(),
            Need::Optional<meta::IGameplayEventsListener>(),
            Need::Of<scene::ICameraService>(),
            Need::Of<IGlobalsService>(),
            Need::Optional<kernel::ISoundService>(),
            Need::Of<meta::statistics::Primary::IStatisticsSystem>(),
            Need::Of<squares::ISquaresSystem>(),
            Need::Optional<ui::SquareMenuController>()};
}

void SelectEventsListener::Inject(platform::di::Container& container)
{
    _uiSystem = container.TryResolve<ui::FireUISystem>();
    _collectService = container.Resolve<currencies::ICurrenciesCollectService>();
    _inputModule = container.TryResolve<ui::FilteredInputModule>();
    _gameplayEventsListener = container.TryResolve<meta::IGameplayEventsListener>();
    _cameraService = container.Resolve<scene::ICameraService>();
    _globals = container.Resolve<IGlobalsService>();
    _soundService = container.TryResolve<kernel::ISoundService>();
    _statisticsSystem = container.Resolve<meta::statistics::Primary::IStatisticsSystem>();
    _squaresSystem = container.Resolve<squares::ISquaresSystem>();
    _squareMenuController = container.TryResolve<ui::SquareMenuController>();
}

bool SelectEventsListener::PassesFilter(const std::string& id) const
{
    // No input module, or no clickableObject set, means nothing restricts taps.
    if (!_inputModule || !_inputModule->clickableObject) return true;
    const std::string& only = *_inputModule->clickableObject;
    // While a menu opens or closes world taps are blocked; during a tutorial step only its object counts.
    if (only == ui::FilteredInputModule::kLockMarker) return false;
    // Past the lock, an empty value admits any id, and a non-empty one admits only the object with
    // exactly that id.
    return only.empty() || only == id;
}

void SelectEventsListener::OnBuildingSelected(buildings::IBuildingController& building) { OnSelected(building, false); }

void SelectEventsListener::OnSpecialBuildingSelected(buildings::SpecialBuildingController& specialBuilding)
{
    OnSelected(specialBuilding, true);
}

void SelectEventsListener::OnSelected(buildings::IBuildingController& building, bool special)
{
    if (!PassesFilter(building.Id())) return;
    // Money and Parts may be null; a missing one counts as 0 and falls through to the next
    // outcome.
    const double money = building.Money() ? building.Money()->Amount() : 0.0;
    const double parts = building.Parts() ? building.Parts()->Amount() : 0.0;

    // Without a WorldUI point the screen point below is that of the world origin.
    glm::vec3 origin(0.0f);
    if (auto* points = building.Points())
        if (auto* point = points->FindFirstOfType(scene::ePointType::WorldUI)) origin = point->View()->Position();
    const glm::vec2 screenPoint = _cameraService->CalculateScreenPoint(origin);
    const std::string itemId = special ? "SPECIAL_BUILDING" : "REGULAR_BUILDING";

    // Money goes first: a building holding both gives its parts on the next tap.
    if (money > 0) {
        // A building with 120 money and 3 parts gives 120 on the first tap and 3 on the second; if
        // nothing has built up since, a third tap reaches the menu code.
        building.Money()->RemoveMoney(money);
        _collectService->CollectMoney(screenPoint, money, "BUILDING", itemId, "");
        if (_gameplayEventsListener) _gameplayEventsListener->OnMoneyCollected();
        return;
    }
    if (parts > 0) {
        building.Parts()->RemoveParts(parts);
        _collectService->CollectParts(screenPoint, parts, "BUILDING", itemId, "");
        if (_gameplayEventsListener) _gameplayEventsListener->OnMoneyCollected();
        return;
    }
    // Nothing to collect: the building's square menu, when it sits in an unlocked square.
    auto* view = dynamic_cast<platform::engine::Component*>(building.BaseView());
    // A null BaseView, or one that is not a Component, gives a null view here, and the tap then
    // ends without a menu.
    auto* squareView = view ? view->gameObject()->GetComponentInParent<scene::SquareView>(true) : nullptr;
    if (!squareView) return;
    // The district comes from the building, but the square's number comes from the SquareView
    // above it in the scene; the lookup needs both.
    auto square = _squaresSystem->Find(building.DistrictNumber(), squareView->Number());
    if (!square || !square->Progress() || !square->Progress()->IsUnlocked()) return;
    // Set before the event is sent, so the menu controller has been given its square when the flow
    // reacts.
    if (_squareMenuController) _squareMenuController->SetUp(square);
    if (kernel::IFsm* flow = _uiSystem ? _uiSystem->UiFlow() : nullptr) flow->SendEvent("SHOW_SQUARE_MENU");
}

float SelectEventsListener::CalculateWaterFillPerTap() const
{
    // Asks the globals on each call, so no copy here has to be refreshed when the value changes.
    return static_cast<float>(_globals->GetFloat(std::string(GlobalKeys::TapBaseFill)));
}

void SelectEventsListener::OnFireStationSelected(stations::FireStationController& fireStation)
{
    if (!PassesFilter(fireStation.Id())) return;
    const float amount = CalculateWaterFillPerTap();
    // The container stops at its capacity; a full tank still answers the tap.
    if (auto* deposit = fireStation.Deposit())
        if (auto* water = deposit->Water()) water->Add(amount);
    // From here on the tap counts whether or not water was added: the listener, view and sound are
    // optional, the statistic is not.
    if (_gameplayEventsListener) _gameplayEventsListener->OnFireStationTapped();
    if (auto* view = fireStation.StationView()) view->ShowTapFeedback();
    if (_soundService) _soundService->PlaySound("fire_station_tapped");
    _statisticsSystem->AddInt(StatisticConstants::TapOnFirestation, 1);
}

platform::di::NeedList SelectCameraService::Needs() { return {Need::Of<scene::ICameraService>()}; }

void SelectCameraService::Inject(platform::di::Container& container)
{
    _cameraService = container.Resolve<scene::ICameraService>();
}

// Passes the request on each time instead of keeping the pointer, so the caller gets whatever
// camera the service returns now.
platform::engine::Camera* SelectCameraService::FindWorldCamera() const { return _cameraService->WorldCamera(); }

} // namespace game
