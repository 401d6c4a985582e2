#pragma once

#include "meta/IGameplayEventsListener.h"
#include "platform/di/Container.h"
#include "ui/MenuController.h"
#include "ui/generators/IGeneratorInfoWidgetEventsListener.h"

#include <memory>

namespace ui {

// Hears a screen of generator cards (the laboratory's researches, the workshop's upgrades): a level
// bought is told to the tutorials, then the whole screen is refreshed, since one purchase can unlock
// other cards.
template <class TMenu>
class GeneratorCardsMenuController : public MenuController<TMenu>, public IGeneratorInfoWidgetEventsListener {
public:
    static platform::di::NeedList Needs()
    {
        platform::di::NeedList needs = MenuController<TMenu>::Needs();
        needs.push_back(platform::di::Need::Optional<meta::IGameplayEventsListener>());
        return needs;
    }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override
    {
        MenuController<TMenu>::Inject(container);
        _gameplayEventsListener = container.TryResolve<meta::IGameplayEventsListener>();
    }

    void OnGeneratorLevelUp(game::generators::IGeneratorController& generator) override
    {
        if (_gameplayEventsListener) _gameplayEventsListener->OnGeneratorLevelUp(generator);
        if (auto* screen = this->GetMenu()) screen->Refresh();
    }

    std::shared_ptr<meta::IGameplayEventsListener> _gameplayEventsListener;

protected:
    // The menu's cards report here whichever container made the menu.
    void InitializeInternal() override
    {
        if (auto* screen = this->GetMenu()) screen->SetListener(this);
    }
    void DisposeInternal() override
    {
        if (auto* screen = this->GetMenu()) screen->SetListener(nullptr);
    }
};

} // namespace ui
