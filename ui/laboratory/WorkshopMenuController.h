#pragma once

#include "ui/MenuController.h"
#include "ui/generators/IGeneratorInfoWidgetEventsListener.h"
#include "ui/laboratory/WorkshopMenu.h"

#include <memory>

namespace meta {
class IGameplayEventsListener;
}

namespace ui {

// Hears the workshop's cards: an upgrade bought is told to the tutorials, then every tab is refreshed.
class WorkshopMenuController : public MenuController<WorkshopMenu>, public IGeneratorInfoWidgetEventsListener {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void OnGeneratorLevelUp(game::generators::IGeneratorController& generator) override;

    std::shared_ptr<meta::IGameplayEventsListener> _gameplayEventsListener;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
};

} // namespace ui
