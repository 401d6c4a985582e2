/*
 * Drives the collection screen: it builds one grid tab per tier on the first show, passes
 * refreshes on to them and lets a detail panel open above them. PreShow and GainFocusInternal both
 * end in RefreshTabs, which makes the tabs if needed and then has each rebuild its cards; PostHide
 * drops the cards but keeps the tabs. The listener is handed to the tabs and also receives the
 * headhunter button's click. Inject has to run before the first show, because the tab pool is
 * built from the container it stores.
 */
#include "ui/cards/CardsCollectionMenu.h"

#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "ui/cards/ICardsCollectionMenuEventsListener.h"

namespace ui {

using platform::di::Need;
using platform::engine::Handle;

platform::di::NeedList CardsCollectionMenu::Needs()
{
    platform::di::NeedList needs = FireMenu::Needs();
    needs.push_back(Need::Optional<platform::di::Container>());
    return needs;
}

void CardsCollectionMenu::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    // Held weakly, so the menu does not keep the container alive; EnsureTabs has to lock it before
    // use.
    _diContainer = container.weak_from_this();
}

void CardsCollectionMenu::SetListener(ICardsCollectionMenuEventsListener* listener)
{
    // Stored as well as forwarded, because tabs made later by EnsureTabs take their listener from
    // this field.
    _listener = listener;
    for (const auto& handle : _tabs)
        if (auto* tab = handle.get()) tab->SetListener(listener);
}

void CardsCollectionMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    if (auto* button = _headhunterButton.get()) button->Initialize();
    _tabs.clear();
}

bool CardsCollectionMenu::EnsureTabs()
{
    // The pool doubles as the "already built" flag, so later shows reuse the same tabs.
    if (_tabsPool) return true;
    // Made at the first show rather than with the menu: a scene on its way out initialises nothing it shows.
    auto container = _diContainer.lock();
    // Checked before the pool exists, so a failure leaves it null and the next refresh tries
    // again.
    if (!container || !_cardsGridTabTemplate.get()) {
        kernel::Debug::LogError("#UI# Cards screen has no grid template or injection container");
        return false;
    }
    _tabsPool = std::make_unique<kernel::InternalPool<CardsGridTab>>(_cardsGridTabTemplate.get(), _container.get(), 3,
                                                                      *container);
    for (int tier = 0; tier < NUM_TIERS; ++tier) {
        CardsGridTab* tab = _tabsPool->Spawn();
        // A failed spawn is skipped, so _tabs can be shorter than NUM_TIERS and an index into it
        // need not equal the tier; ask the tab's Tier() instead.
        if (!tab) continue;
        // Initialize creates the tab's own card pool, without which its Refresh shows nothing.
        tab->Initialize();
        tab->SetListener(_listener);
        tab->SetData(tier);
        tab->gameObject()->SetName("CardsGrid_" + std::to_string(tier));
        // Moving each tab to the end as it is made leaves them in tier order, CardsGrid_0 to
        // CardsGrid_3, whatever place a pooled object had before.
        tab->transform()->SetAsLastSibling();
        _tabs.push_back(Handle<CardsGridTab>::From(tab));
    }
    return true;
}

void CardsCollectionMenu::DisposeInternal()
{
    // Tabs go back while the pool still exists; only then is the pool itself disposed and reset,
    // which also lets EnsureTabs build afresh after a new initialisation.
    for (const auto& handle : _tabs) {
        auto* tab = handle.get();
        if (!tab) continue;
        tab->Dispose();
        if (_tabsPool) _tabsPool->Despawn(tab);
    }
    _tabs.clear();
    if (_tabsPool) _tabsPool->Dispose();
    _tabsPool.reset();
    if (auto* button = _headhunterButton.get()) button->Dispose();
    FireMenu::DisposeInternal();
}

void CardsCollectionMenu::SubscribeToEventsInternal()
{
    FireMenu::SubscribeToEventsInternal();
    // The flag keeps a repeated subscribe from adding a second handler, which would report one
    // click twice.
    if (auto* button = _headhunterButton.get(); button && !_listeningShop) {
        // The handler holds a handle rather than this, and looks up the listener at click time, so
        // a listener set after subscribing is still used.
        const Handle<CardsCollectionMenu> self = Handle<CardsCollectionMenu>::From(this);
        _shopListener = button->onClick.Add([self] {
            if (auto* menu = self.get(); menu && menu->_listener) menu->_listener->OnHeadhunterClick();
        });
        _listeningShop = true;
    }
    if (auto* panel = _cardCollectionInfoWidget.get()) panel->SubscribeToEvents();
}

void CardsCollectionMenu::UnSubscribeToEventsInternal()
{
    if (auto* panel = _cardCollectionInfoWidget.get()) panel->UnSubscribeToEvents();
    if (auto* button = _headhunterButton.get(); button && _listeningShop) button->onClick.Remove(_shopListener);
    // Cleared even when the button is gone, so that the next subscribe can attach again.
    _listeningShop = false;
    FireMenu::UnSubscribeToEventsInternal();
}

void CardsCollectionMenu::RefreshTabs()
{
    if (!EnsureTabs()) return;
    for (const auto& handle : _tabs)
        if (auto* tab = handle.get()) tab->Refresh();
}

void CardsCollectionMenu::PreShow()
{
    FireMenu::PreShow();
    RefreshTabs();
    // Only a new show resets the scroll; regaining focus refreshes the cards and leaves the
    // position alone.
    if (auto* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void CardsCollectionMenu::GainFocusInternal()
{
    FireMenu::GainFocusInternal();
    RefreshTabs();
}

void CardsCollectionMenu::PostHide()
{
    FireMenu::PostHide();
    // The next PreShow spawns the cards again through RefreshTabs, so a hidden screen holds none.
    for (const auto& handle : _tabs)
        if (auto* tab = handle.get()) tab->DisposeWidgets();
}

void CardsCollectionMenu::ShowCardInfoWidget(const meta::CardStaticModel& card)
{
    auto* panel = _cardCollectionInfoWidget.get();
    // A tap during the panel's opening or closing is dropped, so its data is not swapped in
    // mid-transition.
    if (!panel || panel->IsTransitioning()) return;
    panel->SetData(card);
    panel->Show();
}

void CardsCollectionMenu::OnCloseButtonClicked()
{
    if (auto* panel = _cardCollectionInfoWidget.get()) {
        // The press is swallowed while the panel moves; falling through would close the whole menu
        // under it. With the panel open, the first press hides the panel and a later one closes
        // the menu.
        if (panel->IsTransitioning()) return;
        if (panel->IsVisible()) {
            panel->Hide();
            return;
        }
    }
    FireMenu::OnCloseButtonClicked();
}

} // namespace ui
