/*
 * Declares the widget that shows one tier of cards under a coloured heading. Its loaded references
 * give the heading parts, the card template and the parent for the cards, while services arrive
 * through Inject and the pool exists only between initialisation and disposal. A caller injects,
 * initialises, sets listener and tier, and then calls Refresh, which may be repeated.
 */
#pragma once

#include "kernel/pools/InternalPool.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/cards/CardCollectionWidget.h"
#include "ui/framework/BaseWidget.h"

#include <memory>
#include <vector>

namespace game {
class FireStaticModel;
}
namespace kernel {
class IColorLibrary;
}

namespace ui {

class ICardsCollectionMenuEventsListener;

// The cards of one tier, in the balance's order with the owned ones first.
class CardsGridTab : public BaseWidget, public platform::di::IInjectable {
public:
    CardsGridTab() = default;
    // Copies the loaded references alone; services, listener, tier and pool are left at their
    // defaults, so a copy has to be injected and set up for itself.
    CardsGridTab(const CardsGridTab& other)
        : BaseWidget(other), IInjectable(other), _container(other._container), _title(other._title),
          _titleTabImage(other._titleTabImage), _cardWidgetTemplate(other._cardWidgetTemplate)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Reaches only the cards spawned by a later Refresh; those already shown keep the listener
    // they were given.
    void SetListener(ICardsCollectionMenuEventsListener* listener) { _listener = listener; }
    void SetData(int tier);
    void Refresh();
    void DisposeWidgets();
    int Tier() const { return _tier; }
    // The live cards in display order.
    std::vector<CardCollectionWidget*> Cards() const;

    platform::engine::Handle<platform::engine::Transform> _container;
    platform::engine::Handle<platform::ui::Text> _title;
    platform::engine::Handle<platform::ui::Image> _titleTabImage;
    platform::engine::Handle<CardCollectionWidget> _cardWidgetTemplate;

    // Keep this list and the copy constructor in step when a reference is added.
    static void JsonFields(platform::json::FieldList<CardsGridTab>& f)
    {
        f.Field("_container", &CardsGridTab::_container);
        f.Field("_title", &CardsGridTab::_title);
        f.Field("_titleTabImage", &CardsGridTab::_titleTabImage);
        f.Field("_cardWidgetTemplate", &CardsGridTab::_cardWidgetTemplate);
    }

    // Weak, so the tab does not prolong the container's life; it is locked when the card pool is
    // made.
    std::weak_ptr<platform::di::Container> _injectionContainer;
    std::shared_ptr<game::FireStaticModel> _staticModel;
    std::shared_ptr<kernel::IColorLibrary> _colorLibrary;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    // Nothing to attach here: the listener is passed straight to each card in Refresh.
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

private:
    std::unique_ptr<kernel::InternalPool<CardCollectionWidget>> _cardsPool;
    // Handles in spawn order; Cards() sorts them for display and leaves out dead ones.
    std::vector<platform::engine::Handle<CardCollectionWidget>> _cards;
    ICardsCollectionMenuEventsListener* _listener = nullptr;
    // Until SetData is called, Refresh lists tier 0.
    int _tier = 0;
};

} // namespace ui
