/*
 * Declares the parts of the inventory screen: a menu with two grids, the slots of a grid, the
 * items in them and a detail panel. Ownership runs through the scene objects, so widgets refer to
 * each other by handles that can turn null, while items, inventories and services are shared
 * pointers. References from the scene or template are listed in JsonFields, and run-time state is
 * left out of it. A grid needs SetInventory before Enable, and a slot needs SetSlotData before it
 * can accept an item.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "coresystems/inventory/Inventory.h"
#include "coresystems/items/Item.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/HandleFields.h"
#include "platform/engine/TemplateRef.h"
#include "platform/json/FieldList.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/framework/Menu.h"

namespace platform::di {
class Container;
}
namespace coresystems {
class ItemSystem;
}
namespace server::gamedata {
class IGameDynamicModel;
template <class T>
class IWarehouse;
}

namespace devtools::samples {

// Slots, items and grids hold handles to one another, so these names are needed before the classes
// are defined.
class InventoryWidget;
class InventoryItemWidget;

// Dropping an item on an object that carries this removes the item.
class RemoveItemSlotWidget : public platform::engine::Component {};

// The detail panel of a grid: raw identifiers, not localised texts.
class ItemInfoWidget : public platform::engine::Component {
public:
    platform::engine::Handle<platform::ui::Text> nameLabel;
    platform::engine::Handle<platform::ui::Text> typeLabel;
    platform::engine::Handle<platform::ui::Text> categoriesLabel;
    platform::engine::Handle<platform::ui::Text> descriptionLabel;
    std::shared_ptr<coresystems::Item> item;

    // Only stores the item. The labels change at the next Enable.
    void SetItem(const std::shared_ptr<coresystems::Item>& value) { item = value; }
    void Enable();
    void Disable();
    // The next press anywhere closes it.
    void Update() override;

private:
    // The press of the tap that opened it lands in the same frame; it is not the next one.
    int _openedFrame = -1;

public:
    static void JsonFields(platform::json::FieldList<ItemInfoWidget>& f)
    {
        f.Field("nameLabel", &ItemInfoWidget::nameLabel);
        f.Field("typeLabel", &ItemInfoWidget::typeLabel);
        f.Field("categoriesLabel", &ItemInfoWidget::categoriesLabel);
        f.Field("descriptionLabel", &ItemInfoWidget::descriptionLabel);
    }
};

// One slot of a grid and the item widget it holds.
class InventorySlotWidget : public platform::engine::Component {
public:
    // The other half of InventoryItemWidget::slot. Go through SetItem rather than assigning it, so
    // both halves agree and the widget moves into place.
    platform::engine::Handle<InventoryItemWidget> itemWidget;
    platform::engine::Handle<InventoryWidget> inventoryWidget;
    // Position in the grid's inventory and index in its slotWidgets. It is -1 while the slot
    // belongs to no grid.
    int slotId = -1;

    void Enable();
    void Disable();
    void SetSlotData(InventoryWidget* grid, int position);
    void SetItem(InventoryItemWidget* widget);
    // Exchanges widgets only and does not touch the inventory data. TrySwapItems calls it after
    // the item system has accepted the move.
    void SwapItems(InventorySlotWidget& other);
    bool CanStoreItem(const coresystems::Item& item) const;
};

// One item in a slot: its quantity, and the click and drag that move it.
class InventoryItemWidget : public platform::engine::Component,
                            public platform::ui::IPointerClickHandler,
                            public platform::ui::IPointerDownHandler,
                            public platform::ui::IDragHandler,
                            public platform::ui::IEndDragHandler {
public:
    InventoryItemWidget() = default;
    // Takes over only the label from the template. Item, slot, grid and the cached components
    // start empty, so a clone never refers to the slot or item of its original.
    InventoryItemWidget(const InventoryItemWidget& other)
        : Component(other), IPointerClickHandler(), IPointerDownHandler(), IDragHandler(), IEndDragHandler(),
          quantityLabel(other.quantityLabel)
    {
    }

    platform::engine::Handle<platform::ui::Text> quantityLabel;
    // Shared with the inventory it came from, so a changed quantity shows after Refresh.
    std::shared_ptr<coresystems::Item> item;
    // The slot the item returns to when a drag is cancelled. It stays set during the drag,
    // although the widget then hangs under another parent.
    platform::engine::Handle<InventorySlotWidget> slot;

    void Awake() override;
    void OnDisable() override;

    void Enable();
    void Disable();
    void SetItem(const std::shared_ptr<coresystems::Item>& value);
    void Refresh();
    void SetInventoryWidget(InventoryWidget* grid);
    void SetSlot(InventorySlotWidget* value);
    void ResetPosition();
    void TrySwapItems(InventorySlotWidget& target);
    // Asks the item system to remove the full quantity, and destroys the widget only when that
    // succeeds.
    void RemoveItem();
    void Free();

    void OnPointerClick(platform::ui::PointerEventData& eventData) override;
    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    void OnDrag(platform::ui::PointerEventData& eventData) override;
    void OnEndDrag(platform::ui::PointerEventData& eventData) override;

    static void JsonFields(platform::json::FieldList<InventoryItemWidget>& f)
    {
        f.Field("quantityLabel", &InventoryItemWidget::quantityLabel);
    }

private:
    // This and _canvasGroup are looked up in Awake on the widget's own object, so they are not
    // part of JsonFields.
    platform::engine::Handle<platform::ui::RectTransform> _rectTransform;
    platform::engine::Handle<platform::ui::CanvasGroup> _canvasGroup;
    // The grip point in the widget's local space, written at pointer down and read during the
    // drag.
    glm::vec2 _pointerOffset{0.0f};
    platform::engine::Handle<InventoryWidget> _inventoryWidget;
};

// One grid: a slot widget per slot of its inventory and an item widget per occupied slot.
class InventoryWidget : public platform::engine::Component {
public:
    // The layer dragged items are moved to. If it is not set, OnDrag does nothing.
    platform::engine::Handle<platform::ui::RectTransform> draggingItemTransform;
    platform::engine::Handle<platform::engine::Transform> slotsContainer;
    // Cloned when the inventory has more slots than the scene provides. The template must carry an
    // InventorySlotWidget, or RefreshSlots logs an error and stops.
    platform::engine::TemplateRef slotPrefab;
    platform::engine::TemplateRef itemPrefab;
    platform::engine::Handle<ItemInfoWidget> itemInfoWidget;

    // The index equals the slotId of the slot at that place, so entries are added and removed at
    // the end only.
    std::vector<platform::engine::Handle<InventorySlotWidget>> slotWidgets;
    std::shared_ptr<coresystems::Inventory> inventory;
    // Looked up once, at the first Enable. While it is null, moves and removals just return the
    // item to its slot.
    std::shared_ptr<coresystems::ItemSystem> itemSystem;

    void SetInventory(const std::shared_ptr<coresystems::Inventory>& value) { inventory = value; }
    void Enable();
    void Disable();
    void Refresh() { RefreshSlots(); }
    void RefreshSlots();
    // The grid's own copy of a slot's position, for the status line.
    InventorySlotWidget* SlotAt(int position) const;

    static void JsonFields(platform::json::FieldList<InventoryWidget>& f)
    {
        f.Field("draggingItemTransform", &InventoryWidget::draggingItemTransform);
        f.Field("slotsContainer", &InventoryWidget::slotsContainer);
        f.Field("slotPrefab", &InventoryWidget::slotPrefab);
        f.Field("itemPrefab", &InventoryWidget::itemPrefab);
        f.Field("itemInfoWidget", &InventoryWidget::itemInfoWidget);
    }

private:
    // Set at the first Enable, so that slots found in the scene are adopted once.
    bool _built = false;
};

// Binds the two grids to the player's base inventory and equipment.
class InventoryMenu : public ui::Menu {
public:
    InventoryMenu() = default;
    // Copies the two grid references but none of the services, so a copy looks up its own
    // container at its first Initialize.
    InventoryMenu(const InventoryMenu& other)
        : Menu(other), equipmentWidget(other.equipmentWidget), inventoryWidget(other.inventoryWidget)
    {
    }

    platform::engine::Handle<InventoryWidget> equipmentWidget;
    platform::engine::Handle<InventoryWidget> inventoryWidget;

    // Stands beside the base's initialisation: a caller holding the screen as a Menu reaches only that.
    void Initialize();
    // Switches both grids off together with the menu.
    void OnDisable() override;

    static void JsonFields(platform::json::FieldList<InventoryMenu>& f)
    {
        f.Base<ui::Menu>();
        f.Field("equipmentWidget", &InventoryMenu::equipmentWidget);
        f.Field("inventoryWidget", &InventoryMenu::inventoryWidget);
    }

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    // There is no animation: showing and hiding use an empty sequence, and the grids are switched
    // by Bind and OnDisable.
    platform::tween::Sequence ShowInternal() override { return NewSequence(); }
    platform::tween::Sequence HideInternal() override { return NewSequence(); }
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}

private:
    // Connects one grid to the player's inventory of the given template, or switches the grid off
    // when there is none.
    void Bind(InventoryWidget* grid, const std::string& templateId);

    // Also marks whether the lookup is done: Initialize tries again as long as this is null.
    std::shared_ptr<platform::di::Container> _container;
    std::shared_ptr<coresystems::ItemSystem> _itemSystem;
    std::shared_ptr<server::gamedata::IWarehouse<coresystems::Inventory>> _inventoryWarehouse;
    std::shared_ptr<server::gamedata::IGameDynamicModel> _gameDynamicModel;
};

} // namespace devtools::samples
