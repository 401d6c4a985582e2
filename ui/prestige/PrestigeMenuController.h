#pragma once

#include "game/prestige/PrestigeLevelUpData.h"
#include "ui/MenuController.h"
#include "ui/prestige/IPrestigeMenuEventsListener.h"
#include "ui/prestige/PrestigeMenu.h"

#include <memory>

namespace platform::di {
class Container;
}

namespace ui {

// The prestige screen's controller: it starts the prestige from the screen's button, handing the
// figures to the loading screen that counts them up while the city is rebuilt. The statistics
// listener refreshes it while it is up.
class PrestigeMenuController : public MenuController<PrestigeMenu>, public IPrestigeMenuEventsListener {
public:
    // The services are looked up when they are needed: the prestige service itself reaches this screen
    // through the interface root.
    void Inject(platform::di::Container& container) override;

    virtual void Refresh();
    // Only a prestige that can go through: the progress reached, the price affordable, a level left.
    // Then, in this order: the figures, the loading screen's data, the level-up, the screen's refresh.
    void OnPrestigeButtonClick() override;

    int refreshes = 0;
    // The figures of the last prestige started, taken before its level-up.
    game::PrestigeLevelUpData levelUpData;

protected:
    void InitializeInternal() override;

private:
    static bool CanStartPrestige(platform::di::Container& container);

    std::weak_ptr<platform::di::Container> _container;
};

} // namespace ui
