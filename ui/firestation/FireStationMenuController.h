#pragma once

#include "ui/MenuController.h"
#include "ui/firestation/FireStationMenu.h"
#include "ui/firestation/IFireStationMenuEventsListener.h"
#include "ui/generators/IGeneratorInfoWidgetEventsListener.h"

#include <memory>

namespace game::stations {
class FireStationController;
class IFireStationsSystem;
}
namespace meta {
class IGameplayEventsListener;
}
namespace scene {
class ICameraService;
}
namespace game::currencies {
class ICurrenciesService;
}

namespace ui {

// Fills the station screen with the station nearest the camera and answers what its widgets ask.
class FireStationMenuController : public MenuController<FireStationMenu>,
                                  public IGeneratorInfoWidgetEventsListener,
                                  public IFireStationMenuEventsListener {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The tab the screen opens on; the flow sets it before the show.
    void Setup(FireStationMenu::eTabGroup tab);
    FireStationMenu::eTabGroup Tab() const { return _tab; }
    // Null when no station has a view with a WorldUI point: there is nothing to show.
    game::stations::FireStationController* FindClosestFireStation() const;
    game::stations::FireStationController* FireStation() const { return _fireStation; }

    void OnGeneratorLevelUp(game::generators::IGeneratorController& generator) override;
    void OnWaterCapacityUpgraded() override;
    void OnWaterGenerationUpgraded() override;
    // Paid from the money when it covers the price; otherwise nothing happens.
    void OnUnlockCaptainButtonClick() override;

    std::shared_ptr<game::stations::IFireStationsSystem> _fireStationsSystem;
    std::shared_ptr<meta::IGameplayEventsListener> _gameplayEventsListener;
    std::shared_ptr<scene::ICameraService> _cameraService;
    std::shared_ptr<game::currencies::ICurrenciesService> _currenciesService;

protected:
    void PostHide() override { _fireStation = nullptr; }

private:
    void RefreshMenu();

    FireStationMenu::eTabGroup _tab = FireStationMenu::eTabGroup::VEHICLES;
    game::stations::FireStationController* _fireStation = nullptr;
};

} // namespace ui
