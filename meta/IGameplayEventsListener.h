#pragma once

#include <string>

namespace game::districts {
class DistrictController;
}
namespace game::generators {
class IGeneratorController;
}
namespace game::squares {
class SquareController;
}
namespace ui {
class Menu;
}

namespace meta {

// Gameplay moments that tutorials listen for. Listeners that do not care about a moment need not answer it.
class IGameplayEventsListener {
public:
    virtual ~IGameplayEventsListener() = default;
    // A stacked menu finished its show, or its hide.
    virtual void OnMenuOpen(ui::Menu& /*menu*/) {}
    virtual void OnMenuClosed(ui::Menu& /*menu*/) {}
    // A level bought on a generator screen; the generator already holds its new level.
    virtual void OnGeneratorLevelUp(game::generators::IGeneratorController& /*generator*/) {}
    virtual void OnWaterCapacityUpgraded() {}
    virtual void OnWaterGenerationUpgraded(int /*level*/) {}
    virtual void OnMoneyCollected() {}
    // A district level bought on the districts screen.
    virtual void OnDistrictLevelUp(game::districts::DistrictController* /*district*/) {}
    virtual void OnWaterTransferStarted(int /*vehicleId*/, int /*fireId*/) {}
    virtual void OnWaterTransferFinished(int /*vehicleId*/, int /*fireId*/) {}
    virtual void OnFireExtinguised(int /*fireId*/) {}
    virtual void OnFireStationTapped() {}
    virtual void OnSquareLevelUp(game::squares::SquareController* /*square*/, int /*level*/) {}
    virtual void OnFireStationMenuTabSwitch(const std::string& /*tab*/) {}
};

} // namespace meta
