/*
 * Shows inventories as grids of slots and lets the player move, swap, inspect and remove items by
 * pointer. InventoryMenu finds each inventory and hands it to an InventoryWidget, whose
 * RefreshSlots matches slot and item widgets to the data. A drag starts in OnPointerDown, follows
 * the pointer in OnDrag and is settled in OnEndDrag, which asks the ItemSystem to change the data
 * and only then moves widgets. ResetPosition is the common way back when a move is refused. Slots
 * and item widgets point at each other, and InventorySlotWidget::SetItem sets both sides of that
 * link.
 */
#include "devtools/samples/inventory/InventoryMenu.h"

#include <fmt/format.h>

#include "coresystems/systems/ItemSystem.h"
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransformUtility.h"
#include "server/calls/ErrorCodes.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/warehouses/IWarehouse.h"

namespace devtools::samples {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::ui::PointerEventData;

namespace {

GameObject* Make(const platform::engine::TemplateRef& ref, platform::engine::Transform* parent)
{
    // Load runs on a local copy, so the caller's const reference stays as it was. A root that is
    // already there is used without loading.
    platform::engine::TemplateRef copy = ref;
    GameObject* original = copy.root ? copy.root : copy.Load();
    if (!original) return nullptr;
    GameObject* made = platform::engine::Instantiate(*original, parent);
    // A clone of an inactive template would stay invisible, so it is switched on here.
    if (made && !made->activeSelf()) made->SetActive(true);
    return made;
}

// The container the item system lives in: the project's when it binds one, else the boot scene's.
std::shared_ptr<platform::di::Container> ProjectWideContainer()
{
    auto* contexts = platform::di::Contexts::TryCurrent();
    if (!contexts) return nullptr;
    // Having a project container is not enough: one without an ItemSystem binding falls through to
    // the first scene's container, which may itself be null.
    if (auto project = contexts->ProjectContainer(); project && project->HasBinding<coresystems::ItemSystem>())
        return project;
    return contexts->FirstSceneContainer();
}

} // namespace

// ---- detail panel ----

void ItemInfoWidget::Enable()
{
    gameObject()->SetActive(true);
    // Recorded before the check for an item, so a panel opened with nothing to show also survives
    // the press that opened it. Without an item the labels keep their former texts.
    _openedFrame = platform::engine::Time::Current().frameCount();
    if (!item) return;
    if (auto* l = nameLabel.get()) l->text = item->Id();
    if (auto* l = typeLabel.get()) l->text = item->Type ? item->Type->Name : std::string();
    std::string categories;
    for (const auto* c : item->Categories) {
        // Null entries are skipped before the separator is added: "Tool", null, "Metal" gives
        // "Tool, Metal".
        if (!c) continue;
        if (!categories.empty()) categories += ", ";
        categories += c->Name;
    }
    if (auto* l = categoriesLabel.get()) l->text = categories;
    if (auto* l = descriptionLabel.get()) l->text = item->DescriptionKey();
}

void ItemInfoWidget::Disable() { gameObject()->SetActive(false); }

void ItemInfoWidget::Update()
{
    // A panel opened in frame 50 ignores a press seen in frame 50 and closes on one in frame 51.
    if (platform::engine::Input::Current().GetMouseButtonDown(0) &&
        platform::engine::Time::Current().frameCount() != _openedFrame)
        Disable();
}

// ---- slots ----

void InventorySlotWidget::Enable() { gameObject()->SetActive(true); }

void InventorySlotWidget::Disable()
{
    gameObject()->SetActive(false);
    // This must come before SetItem(nullptr): SetSlotData passes the null grid on to the item
    // widget, which it can reach only while itemWidget is still set.
    SetSlotData(nullptr, -1);
    SetItem(nullptr);
}

void InventorySlotWidget::SetSlotData(InventoryWidget* grid, int position)
{
    inventoryWidget = Handle<InventoryWidget>::From(grid);
    slotId = position;
    // An item widget keeps its own handle to the grid, so a slot that changes grid has to pass the
    // change on.
    if (auto* w = itemWidget.get()) w->SetInventoryWidget(grid);
}

// Null only empties the slot. The widget that was there is neither destroyed nor told, so the
// caller has to place it elsewhere or destroy it.
void InventorySlotWidget::SetItem(InventoryItemWidget* widget)
{
    itemWidget = Handle<InventoryItemWidget>::From(widget);
    if (!widget) return;
    widget->SetInventoryWidget(inventoryWidget.get());
    // SetSlot also reparents and centres the widget, so filling a slot moves the item on screen as
    // well.
    widget->SetSlot(this);
}

void InventorySlotWidget::SwapItems(InventorySlotWidget& other)
{
    // Both pointers are read before the first SetItem, because that call overwrites itemWidget and
    // this slot's own widget would be lost. Either may be null, which leaves the other slot empty.
    InventoryItemWidget* mine = itemWidget.get();
    InventoryItemWidget* theirs = other.itemWidget.get();
    SetItem(theirs);
    other.SetItem(mine);
}

bool InventorySlotWidget::CanStoreItem(const coresystems::Item& item) const
{
    InventoryWidget* grid = inventoryWidget.get();
    // A slot without a grid or inventory accepts nothing. After Disable the grid is null, so the
    // slotId of -1 never reaches IsValidSlot.
    return grid && grid->inventory && grid->inventory->IsValidSlot(slotId, item);
}

// ---- items ----

void InventoryItemWidget::Awake()
{
    // Either component may be absent, so later uses test the handle first.
    _rectTransform = Handle<platform::ui::RectTransform>::From(GetComponent<platform::ui::RectTransform>());
    _canvasGroup = Handle<platform::ui::CanvasGroup>::From(GetComponent<platform::ui::CanvasGroup>());
}

// Lets go of the item when the widget is switched off. A grid that is enabled again hands the item
// and the grid back through RefreshSlots.
void InventoryItemWidget::OnDisable()
{
    _inventoryWidget.Reset();
    item.reset();
}

void InventoryItemWidget::Enable() { gameObject()->SetActive(true); }

void InventoryItemWidget::Disable()
{
    item.reset();
    gameObject()->SetActive(false);
}

void InventoryItemWidget::SetItem(const std::shared_ptr<coresystems::Item>& value)
{
    item = value;
    Refresh();
}

void InventoryItemWidget::Refresh()
{
    // A widget without an item shows 0.
    if (auto* label = quantityLabel.get()) label->text = std::to_string(item ? item->Quantity() : 0);
}

void InventoryItemWidget::SetInventoryWidget(InventoryWidget* grid) { _inventoryWidget = Handle<InventoryWidget>::From(grid); }

void InventoryItemWidget::SetSlot(InventorySlotWidget* value)
{
    slot = Handle<InventorySlotWidget>::From(value);
    ResetPosition();
}

// Places the widget in the middle of its slot. It also undoes a drag, since OnDrag moves the
// widget under the dragging layer. Without a slot the widget stays where it is.
void InventoryItemWidget::ResetPosition()
{
    InventorySlotWidget* s = slot.get();
    if (!s) return;
    // With false the world position is not kept, and the lines below then set scale, position and
    // anchor to their resting values.
    transform()->SetParent(s->transform(), false);
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (auto* rect = _rectTransform.get()) rect->SetAnchoredPosition({0.0f, 0.0f});
}

// Changes the data first and the widgets second, so a refused move leaves both slots holding what
// they held. Each path ends with the item in a slot: ResetPosition on refusal, SetItem on success.
void InventoryItemWidget::TrySwapItems(InventorySlotWidget& target)
{
    InventorySlotWidget* source = slot.get();
    InventoryWidget* sourceGrid = source ? source->inventoryWidget.get() : nullptr;
    InventoryWidget* targetGrid = target.inventoryWidget.get();
    if (!source || !sourceGrid || !targetGrid || !sourceGrid->itemSystem || !sourceGrid->inventory || !targetGrid->inventory) {
        ResetPosition();
        return;
    }
    InventoryItemWidget* occupant = target.itemWidget.get();
    // Covers a drop on the item's own slot, where the occupant is this very widget and nothing
    // needs to move.
    if (occupant && occupant->item == item) {
        ResetPosition();
        return;
    }
    // The grids may differ, so both inventory ids are passed, which lets one call move an item
    // from the base inventory to the equipment.
    const int code = sourceGrid->itemSystem->MoveOrSwap(sourceGrid->inventory->Id(), source->slotId,
                                                        targetGrid->inventory->Id(), target.slotId);
    if (code != server::ErrorCodes::ItemsNone) {
        ResetPosition();
        return;
    }
    if (occupant) {
        source->SwapItems(target);
    } else {
        // Without this the source would keep its handle, and two slots would claim the same
        // widget.
        source->SetItem(nullptr);
        target.SetItem(this);
    }
}

void InventoryItemWidget::RemoveItem()
{
    InventorySlotWidget* source = slot.get();
    InventoryWidget* grid = source ? source->inventoryWidget.get() : nullptr;
    if (!source || !grid || !grid->itemSystem || !grid->inventory || !item) {
        ResetPosition();
        return;
    }
    // Removes the whole stack: an item with quantity 5 is removed with a count of 5.
    const int code = grid->itemSystem->Remove(grid->inventory->Id(), source->slotId, item->Quantity());
    // A refused removal keeps the item where it is: it is still held.
    if (code != server::ErrorCodes::ItemsNone) {
        ResetPosition();
        return;
    }
    // The slot is emptied before the widget is destroyed, so it holds no handle to a dying object.
    source->SetItem(nullptr);
    Free();
}

void InventoryItemWidget::Free() { platform::engine::Destroy(gameObject()); }

void InventoryItemWidget::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InventoryWidget* grid = _inventoryWidget.get();
    ItemInfoWidget* info = grid ? grid->itemInfoWidget.get() : nullptr;
    if (!info) return;
    // The item goes in first, because Enable copies its texts into the labels.
    info->SetItem(item);
    info->Enable();
}

void InventoryItemWidget::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Stores where in the widget it was gripped, in the widget's own coordinates. OnDrag uses this
    // to keep that point under the pointer.
    if (auto* rect = _rectTransform.get())
        platform::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position,
                                                                               eventData.pressEventCamera, _pointerOffset);
}

void InventoryItemWidget::OnDrag(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    auto* rect = _rectTransform.get();
    InventoryWidget* grid = _inventoryWidget.get();
    if (!rect || !grid) return;
    auto* layer = grid->draggingItemTransform.get();
    // Without a rect, a grid or a dragging layer the item cannot be dragged and stays in its slot.
    if (!layer) return;
    transform()->SetAsLastSibling();
    // The widget changes parent once per drag. Passing true keeps its world position, so it does
    // not jump when it leaves the slot.
    if (transform()->parent() != layer->transform()) transform()->SetParent(layer->transform(), true);
    // The dragged item lies under the pointer and would catch the raycast itself, hiding the slot
    // it is dropped on. OnEndDrag turns this on again.
    if (auto* group = _canvasGroup.get()) group->blocksRaycasts = false;
    glm::vec2 local{};
    if (platform::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*layer, eventData.position,
                                                                              eventData.pressEventCamera, local)) {
        // The item keeps the grip point under the pointer: its pivot goes to the point less the grip.
        const glm::vec3 world = layer->transform()->TransformPoint(glm::vec3(local, 0.0f));
        // Both points are taken to world space before subtracting: a pointer at (300, 200) and a
        // grip of (10, -5) put the item at (290, 205).
        const glm::vec3 grip = transform()->TransformVector(glm::vec3(_pointerOffset, 0.0f));
        transform()->SetPosition(world - grip);
    }
}

void InventoryItemWidget::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Comes before the early returns below, as an item left with raycasts off could not be picked
    // up again.
    if (auto* group = _canvasGroup.get()) group->blocksRaycasts = true;
    GameObject* under = eventData.pointerCurrentRaycast.gameObject;
    if (!under || !item) {
        ResetPosition();
        return;
    }
    // A slot that refuses the item does not end the matter: the object is still tested for a
    // removal slot, and failing that the item goes back.
    if (auto* target = under->GetComponent<InventorySlotWidget>(); target && target->CanStoreItem(*item)) {
        TrySwapItems(*target);
    } else if (under->GetComponent<RemoveItemSlotWidget>()) {
        RemoveItem();
    } else {
        ResetPosition();
    }
}

// ---- grids ----

InventorySlotWidget* InventoryWidget::SlotAt(int position) const
{
    // Gives null for a position outside the grid, and also when the slot at a valid position no
    // longer exists.
    if (position < 0 || position >= static_cast<int>(slotWidgets.size())) return nullptr;
    return slotWidgets[static_cast<size_t>(position)].get();
}

void InventoryWidget::Enable()
{
    gameObject()->SetActive(true);
    // The first call adopts slots already placed under the container. Doing it again would list
    // the same slots twice.
    if (!_built) {
        _built = true;
        if (auto container = ProjectWideContainer()) itemSystem = container->TryResolve<coresystems::ItemSystem>();
        if (auto* container = slotsContainer.get()) {
            int i = 0;
            const auto children = container->children();
            for (auto* child : children) {
                auto* s = child->gameObject()->GetComponent<InventorySlotWidget>();
                // A child without a slot component takes no number: slot, decoration, slot become
                // positions 0 and 1.
                if (!s) continue;
                child->gameObject()->SetName(fmt::format("{} Slot {}", name(), i));
                s->SetSlotData(this, i);
                slotWidgets.push_back(Handle<InventorySlotWidget>::From(s));
                ++i;
            }
        }
    }
    // Closes a detail panel left open earlier, as the item it describes may be gone after the
    // refresh.
    if (auto* info = itemInfoWidget.get()) info->Disable();
    RefreshSlots();
}

void InventoryWidget::Disable() { gameObject()->SetActive(false); }

// Brings the widgets in line with the inventory in three passes: drop surplus slots, add missing
// ones, then fill each. Existing widgets are reused, so it can be called repeatedly. Without an
// inventory the size counts as 0 and all slots go.
void InventoryWidget::RefreshSlots()
{
    const int n = inventory ? inventory->Size() : 0;
    // Trims from the end so the remaining indexes still match slotId: with 6 widgets and a size of
    // 4, positions 5 and 4 are removed.
    while (static_cast<int>(slotWidgets.size()) > n) {
        InventorySlotWidget* s = slotWidgets.back().get();
        if (s) {
            // The item widget is read and destroyed before Disable clears the slot's handle to it.
            // During a drag it hangs under the dragging layer, so destroying the slot alone would
            // leave it behind.
            if (auto* w = s->itemWidget.get()) platform::engine::Destroy(w->gameObject());
            s->Disable();
            platform::engine::Destroy(s->gameObject());
        }
        slotWidgets.pop_back();
    }
    while (static_cast<int>(slotWidgets.size()) < n) {
        const int index = static_cast<int>(slotWidgets.size());
        GameObject* made = Make(slotPrefab, slotsContainer.get());
        auto* s = made ? made->GetComponent<InventorySlotWidget>() : nullptr;
        if (!s) {
            // A clone without a slot component is discarded and the refresh ends, since each
            // further try would fail alike and the loop would never reach n.
            if (made) platform::engine::Destroy(made);
            platform::engine::Log::Error(fmt::format("InventoryWidget {}: the slot template \"{}\" has no slot", Path(),
                                                     slotPrefab.path));
            return;
        }
        made->SetName(fmt::format("{} Slot {}", name(), index));
        made->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        s->SetSlotData(this, index);
        slotWidgets.push_back(Handle<InventorySlotWidget>::From(s));
    }
    for (int p = 0; p < n; ++p) {
        InventorySlotWidget* s = slotWidgets[static_cast<size_t>(p)].get();
        if (!s) continue;
        std::shared_ptr<coresystems::Item> item = inventory->GetItemBySlotPosition(p);
        InventoryItemWidget* widget = s->itemWidget.get();
        if (item) {
            if (!widget) {
                GameObject* made = Make(itemPrefab, s->transform());
                widget = made ? made->GetComponent<InventoryItemWidget>() : nullptr;
            }
            if (widget) {
                widget->gameObject()->SetName("Item " + item->Id());
                widget->SetItem(item);
            }
        } else {
            // The slot has become empty in the data, so its old widget goes.
            if (widget) platform::engine::Destroy(widget->gameObject());
            widget = nullptr;
        }
        // Runs for unchanged widgets too, which snaps them back into their slots. With null it
        // clears the handle to a widget destroyed just above.
        s->SetItem(widget);
        s->Enable();
    }
}

// ---- the screen ----

void InventoryMenu::Initialize()
{
    // Services are looked up until a container is found, then kept. The two Bind calls run each
    // time, so a repeated Initialize picks up inventories that have changed.
    if (!_container) {
        auto* contexts = platform::di::Contexts::TryCurrent();
        if (contexts) _container = contexts->SceneContainer(gameObject()->scene());
        // Falls back to the first scene's container when the menu's own scene has none.
        if (!_container && contexts) _container = contexts->FirstSceneContainer();
        if (_container) {
            _itemSystem = _container->TryResolve<coresystems::ItemSystem>();
            _inventoryWarehouse = _container->TryResolve<server::gamedata::IWarehouse<coresystems::Inventory>>();
            _gameDynamicModel = _container->TryResolve<server::gamedata::IGameDynamicModel>();
        }
    }
    Bind(inventoryWidget.get(), "PLAYERBASE");
    Bind(equipmentWidget.get(), "EQUIPMENT");
}

// Finds the inventory in two steps: the dynamic model gives the player's record for the template,
// and the record's id finds the inventory in the warehouse. A missing service, record or inventory
// ends in the same way.
void InventoryMenu::Bind(InventoryWidget* grid, const std::string& templateId)
{
    if (!grid) return;
    std::shared_ptr<coresystems::Inventory> inventory;
    if (_gameDynamicModel && _inventoryWarehouse)
        if (auto record = _gameDynamicModel->GetInventoryByTemplateId(templateId))
            inventory = _inventoryWarehouse->Find(record->id);
    if (!inventory) {
        // The player holds no such inventory: that grid stays off.
        platform::engine::Log::Error("InventoryMenu: the player has no inventory of template " + templateId);
        grid->Disable();
        return;
    }
    // Must precede Enable, which builds the slots from the inventory set here.
    grid->SetInventory(inventory);
    grid->Enable();
}

void InventoryMenu::OnDisable()
{
    if (auto* grid = equipmentWidget.get()) grid->Disable();
    if (auto* grid = inventoryWidget.get()) grid->Disable();
}

} // namespace devtools::samples
