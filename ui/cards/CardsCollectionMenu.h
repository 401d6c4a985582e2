/*
 * Declares the card collection screen, which combines references loaded from JSON with state built
 * at run time. The references name the scroll area, shop button, tab template, tab parent and
 * detail panel; the pool, tab handles, listener and subscription belong to one live instance and
 * are neither loaded nor copied. Outside code sets the listener and may ask for a refresh or the
 * panel, while the overridden lifecycle hooks decide when tabs are made, filled and released.
 */
#pragma once

#include "kernel/pools/InternalPool.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/ui/ScrollRect.h"
#include "ui/FireMenu.h"
#include "ui/cards/CardCollectionInfoWidget.h"
#include "ui/cards/CardsGridTab.h"
#include "ui/framework/ButtonBase.h"

#include <memory>
#include <vector>

namespace meta {
struct CardStaticModel;
}

namespace ui {

class ICardsCollectionMenuEventsListener;

// Every card of the game in one grid per tier; a tap opens the card panel, whose close comes first.
class CardsCollectionMenu : public FireMenu {
public:
    // Tiers run from 0 to 3, and each number is also passed to its tab as the tier to show.
    static constexpr int NUM_TIERS = 4;

    CardsCollectionMenu() = default;
    // Written by hand because the unique_ptr pool rules out a default copy. Only the loaded
    // references are taken; a copy starts with no tabs, listener or container and needs its own
    // Inject and SetListener.
    CardsCollectionMenu(const CardsCollectionMenu& other)
        : FireMenu(other), _scrollRect(other._scrollRect), _headhunterButton(other._headhunterButton),
          _container(other._container), _cardsGridTabTemplate(other._cardsGridTabTemplate),
          _cardCollectionInfoWidget(other._cardCollectionInfoWidget)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetListener(ICardsCollectionMenuEventsListener* listener);
    void ShowCardInfoWidget(const meta::CardStaticModel& card);
    void RefreshTabs();
    // Empty until the first successful refresh, and again after disposal.
    const std::vector<platform::engine::Handle<CardsGridTab>>& Tabs() const { return _tabs; }
    CardCollectionInfoWidget* Panel() const { return _cardCollectionInfoWidget.get(); }

    platform::engine::Handle<platform::ui::ScrollRect> _scrollRect;
    platform::engine::Handle<ButtonBase> _headhunterButton;
    platform::engine::Handle<platform::engine::Transform> _container;
    platform::engine::Handle<CardsGridTab> _cardsGridTabTemplate;
    platform::engine::Handle<CardCollectionInfoWidget> _cardCollectionInfoWidget;

    // A new reference has to be added both here and in the copy constructor, or it will be missing
    // from loaded or copied menus.
    static void JsonFields(platform::json::FieldList<CardsCollectionMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_scrollRect", &CardsCollectionMenu::_scrollRect);
        f.Field("_headhunterButton", &CardsCollectionMenu::_headhunterButton);
        f.Field("_container", &CardsCollectionMenu::_container);
        f.Field("_cardsGridTabTemplate", &CardsCollectionMenu::_cardsGridTabTemplate);
        f.Field("_cardCollectionInfoWidget", &CardsCollectionMenu::_cardCollectionInfoWidget);
    }

    std::weak_ptr<platform::di::Container> _diContainer;

protected:
    void OnCloseButtonClicked() override;
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void PostHide() override;
    void GainFocusInternal() override;

private:
    // Returns false when the template or container is missing; true means the pool exists, not
    // that every tier got a tab.
    bool EnsureTabs();

    std::unique_ptr<kernel::InternalPool<CardsGridTab>> _tabsPool;
    std::vector<platform::engine::Handle<CardsGridTab>> _tabs;
    // Not owned: whoever sets it must keep it alive or set null before it goes.
    ICardsCollectionMenuEventsListener* _listener = nullptr;
    // Meaningful only while _listeningShop is true; the flag, not the id's value, tells whether
    // there is a handler to remove.
    platform::engine::Event<>::Id _shopListener = 0;
    bool _listeningShop = false;
};

} // namespace ui
