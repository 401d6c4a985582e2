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

// Gameplay moments that tutorials listen for.
class IGameplayEventsListener {
public:
    virtual ~IGameplayEventsListener() = default;
    virtual void OnMoneyCollected() = 0;
    virtual void OnFireStationTapped() = 0;
    virtual void OnFireExtinguised(int fireId) = 0;
    virtual void OnSquareLevelUp(game::squares::SquareController* square, int level) = 0;
    virtual void OnWaterTransferStarted(int vehicleId, int fireId) = 0;
    virtual void OnWaterTransferFinished(int vehicleId, int fireId) = 0;
    // A stacked menu finished its show, or its hide.
    virtual void OnMenuOpen(ui::Menu& menu) = 0;
    virtual void OnMenuClosed(ui::Menu& menu) = 0;
    // The generator screens: a level bought, the two water upgrades, a tab the player chose.
    // Listeners that do not care need not answer them.
    virtual void OnGeneratorLevelUp(game::generators::IGeneratorController& /*generator*/) {}
    // A district level bought on the districts screen.
    virtual void OnDistrictLevelUp(game::districts::DistrictController* /*district*/) {}
    virtual void OnWaterCapacityUpgraded() {}
    virtual void OnWaterGenerationUpgraded(int /*level*/) {}
    virtual void OnFireStationMenuTabSwitch(const std::string& /*tab*/) {}
    // A district level bought on the districts screen.
    virtual void OnDistrictLevelUp(game::districts::DistrictController* /*district*/) {}
};

// No tutorial runs, so nothing listens.
class NoGameplayEventsListener final : public IGameplayEventsListener {
public:
    void OnMoneyCollected() override {}
    void OnFireStationTapped() override {}
    void OnFireExtinguised(int) override {}
    void OnSquareLevelUp(game::squares::SquareController*, int) override {}
    void OnWaterTransferStarted(int, int) override {}
    void OnWaterTransferFinished(int, int) override {}
    void OnMenuOpen(ui::Menu&) override {}
    void OnMenuClosed(ui::Menu&) override {}
};

} // namespace meta
