/*
 * Runs item operations on the client ahead of the server. Each request first applies its effect
 * locally through ItemOperations, and a refused one returns its code with nothing sent. An
 * accepted one is sent as a server call, and the code returned to the caller is that of the local
 * step. When the reply succeeds, the model's records are compared with the predicted outcome, then
 * the model is pointed back at the records the entities hold. A failed call or a mismatch is
 * announced as a sync error event on the message bus.
 */
#include "coresystems/systems/ItemSystem.h"

#include "coresystems/systems/UserAmounts.h"
#include "kernel/messaging/IMessageBus.h"
#include "kernel/utils/RandomIdGenerator.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/SyncErrorEvent.h"
#include "server/calls/CallFactory.h"
#include "server/calls/ErrorCodes.h"
#include "server/calls/ItemCalls.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/gamedata/warehouses/IWarehouse.h"
#include "server/login/ServerTimeController.h"
#include "server/login/UserController.h"

namespace coresystems {

using platform::engine::Log;
using server::ErrorCodes;

// Lists the same types that Inject resolves, so a new dependency belongs in both. All are
// optional: a missing one becomes a null pointer, which the code here tests before use.
platform::di::NeedList ItemSystem::Needs()
{
    using platform::di::Need;
    return {Need::Optional<server::gamedata::IGameStaticModel>(), Need::Optional<server::gamedata::IGameDynamicModel>(),
            Need::Optional<server::gamedata::IWarehouse<Item>>(), Need::Optional<server::gamedata::IWarehouse<Inventory>>(),
            Need::Optional<kernel::IMessageBusGlobalSubscriber>(), Need::Optional<server::ServerTimeController>(),
            Need::Optional<server::CallFactory>(), Need::Optional<ItemFactory>(), Need::Optional<server::UserController>()};
}

void ItemSystem::Inject(platform::di::Container& container)
{
    ItemWorld world;
    world.staticModel = container.TryResolve<server::gamedata::IGameStaticModel>();
    world.dynamicModel = container.TryResolve<server::gamedata::IGameDynamicModel>();
    world.items = container.TryResolve<server::gamedata::IWarehouse<Item>>();
    world.inventories = container.TryResolve<server::gamedata::IWarehouse<Inventory>>();
    _messageBus = container.TryResolve<kernel::IMessageBusGlobalSubscriber>();
    _serverTime = container.TryResolve<server::ServerTimeController>();
    _callFactory = container.TryResolve<server::CallFactory>();
    _userController = container.TryResolve<server::UserController>();
    // UserAmounts is built from the user controller, so that has to be resolved first.
    world.amounts = std::make_shared<UserAmounts>(_userController);
    world.newItemId = [] { return kernel::RandomIdGenerator::GenerateNewId(); };
    if (auto factory = container.TryResolve<ItemFactory>()) {
        // The lambda lives as long as the operations do, so it holds the factory weakly and does
        // not extend its life. Once the factory is gone it returns null, and CreateNewItem falls
        // back to a plain item.
        std::weak_ptr<ItemFactory> weak = factory;
        world.makeItem = [weak](std::shared_ptr<ItemStaticModel> t, std::shared_ptr<Item::DynamicModel> d) {
            auto f = weak.lock();
            return f ? f->Create(std::move(t), std::move(d)) : nullptr;
        };
    }
    // Built last, because the world is moved into the operations and cannot be filled in
    // afterwards through the local variable.
    _operations = std::make_unique<ItemOperations>(std::move(world));
}

void ItemSystem::SetServices(ItemWorld world, std::shared_ptr<server::CallFactory> callFactory,
                             std::shared_ptr<kernel::IMessageBusGlobalSubscriber> messageBus, std::function<int32_t()> clock)
{
    // Without an id source CreateNewItem could make no item, so the random generator is the
    // default here too.
    if (!world.newItemId) world.newItemId = [] { return kernel::RandomIdGenerator::GenerateNewId(); };
    _operations = std::make_unique<ItemOperations>(std::move(world));
    _callFactory = std::move(callFactory);
    _messageBus = std::move(messageBus);
    _clock = std::move(clock);
}

// Before Inject or SetServices this works on an empty world, where lookups find nothing and
// operations return an error code. Both of those replace the object, so do not keep the reference
// across them.
ItemOperations& ItemSystem::Operations()
{
    if (!_operations) _operations = std::make_unique<ItemOperations>(ItemWorld{});
    return *_operations;
}

// A clock given through SetServices takes precedence over the server time; with neither, the time
// is 0.
int32_t ItemSystem::Now()
{
    if (_clock) return _clock();
    return _serverTime ? _serverTime->GetServerTimestamp() : 0;
}

// With no call, which is the case when there is no call factory, neither handler runs. The local
// change stands, and a caller's Done callback is not called.
void ItemSystem::Send(const std::shared_ptr<server::CallBase>& call, std::function<void(server::CallBase&)> onOk,
                      std::function<void(server::CallBase&)> onFail)
{
    if (!call) return;
    // The handlers passed in capture a raw this, so they run only if the system still exists when
    // the reply comes. The system must be owned by a shared_ptr: otherwise this weak pointer is
    // empty and replies are ignored.
    std::weak_ptr<ItemSystem> self = weak_from_this();
    call->Call(
        [self, onOk = std::move(onOk)](server::CallBase& c) {
            if (self.lock()) onOk(c);
        },
        [self, onFail = std::move(onFail)](server::CallBase& c) {
            if (self.lock()) onFail(c);
        });
}

// Both paths end in ItemOperations::Move, so the local effect is the same. They differ in the call
// sent: a swap names a single inventory.
int32_t ItemSystem::MoveOrSwap(const std::string& sourceInventoryId, int32_t sourceSlotId,
                               const std::string& targetInventoryId, int32_t targetSlotId)
{
    if (sourceInventoryId == targetInventoryId) return Swap(sourceInventoryId, sourceSlotId, targetSlotId);
    return Move(sourceInventoryId, sourceSlotId, targetInventoryId, targetSlotId);
}

int32_t ItemSystem::Move(const std::string& sourceInventoryId, int32_t sourceSlotId, const std::string& targetInventoryId,
                         int32_t targetSlotId)
{
    // The local slots have already changed when this returns. A refused move leaves here, before a
    // call is created.
    const ItemMoveOutcome out = Operations().Move(sourceInventoryId, sourceSlotId, targetInventoryId, targetSlotId);
    if (out.code != ErrorCodes::ItemsNone) return out.code;
    std::shared_ptr<server::CallMove> call = _callFactory ? _callFactory->Create<server::CallMove>() : nullptr;
    if (call) {
        call->Time(Now());
        call->SourceInventoryId(sourceInventoryId);
        call->SoruceSlotID(sourceSlotId);
        call->TargetSlotID(targetSlotId);
        call->TargetInventoryId(targetInventoryId);
    }
    // The outcome is captured by value because the reply arrives after this method has returned.
    Send(
        call,
        [this, out](server::CallBase& c) {
            // The comparison must come before PointBackAtEntities, which puts the predicted
            // records back into the model; afterwards it would compare the prediction with itself.
            // The event waits until the model and the entities share records again.
            const bool ok = ValidateMove(out);
            PointBackAtEntities();
            if (!ok) SendSyncErrorEvent(c.errorCode);
        },
        [this](server::CallBase& c) { SendSyncErrorEvent(c.errorCode); });
    return out.code;
}

int32_t ItemSystem::Swap(const std::string& inventoryId, int32_t sourceSlotId, int32_t targetSlotId)
{
    // The swap outcome has the same form as a move's, with one inventory id on both sides.
    const ItemMoveOutcome out = Operations().Swap(inventoryId, sourceSlotId, targetSlotId);
    if (out.code != ErrorCodes::ItemsNone) return out.code;
    std::shared_ptr<server::CallSwap> call = _callFactory ? _callFactory->Create<server::CallSwap>() : nullptr;
    if (call) {
        call->Time(Now());
        call->SourceInventoryId(inventoryId);
        call->SoruceSlotID(sourceSlotId);
        call->TargetSlotID(targetSlotId);
    }
    Send(
        call,
        [this, out](server::CallBase& c) {
            const bool ok = ValidateSwap(out);
            PointBackAtEntities();
            if (!ok) SendSyncErrorEvent(c.errorCode);
        },
        [this](server::CallBase& c) { SendSyncErrorEvent(c.errorCode); });
    return out.code;
}

int32_t ItemSystem::Remove(const std::string& inventoryId, int32_t slotId, int32_t quantity)
{
    const ItemRemoveOutcome out = Operations().Remove(inventoryId, slotId, quantity);
    if (out.code != ErrorCodes::ItemsNone) return out.code;
    std::shared_ptr<server::CallRemove> call = _callFactory ? _callFactory->Create<server::CallRemove>() : nullptr;
    if (call) {
        call->Time(Now());
        call->SourceInventoryId(inventoryId);
        // The id comes from the outcome, because the request names only a slot and that slot may
        // be empty by now.
        call->ItemId(out.itemId);
        call->Quantity(quantity);
    }
    Send(
        call,
        [this, out](server::CallBase& c) {
            const bool ok = ValidateRemove(out);
            PointBackAtEntities();
            if (!ok) SendSyncErrorEvent(c.errorCode);
        },
        [this](server::CallBase& c) { SendSyncErrorEvent(c.errorCode); });
    return out.code;
}

int32_t ItemSystem::ImproveItem(const std::string& itemId, const std::shared_ptr<Inventory>& resourcesInventory, Done callback)
{
    const std::string inventoryId = resourcesInventory ? resourcesInventory->Id() : std::string();
    const ItemImproveOutcome out = Operations().ImproveItem(itemId, inventoryId);
    if (out.code != ErrorCodes::ItemsNone) return out.code;
    std::shared_ptr<server::CallImproveItem> call = _callFactory ? _callFactory->Create<server::CallImproveItem>() : nullptr;
    if (call) {
        call->Time(Now());
        call->DynamicItemId(itemId);
    }
    Send(
        call,
        [this, out, inventoryId, callback](server::CallBase& c) {
            // The new level and the remaining quantities were fixed by the local step, so later
            // local changes do not alter what this reply is compared with.
            const bool ok = ValidateImproveItem(out.itemId, out.newLevel, out.usedMaterials, inventoryId);
            PointBackAtEntities();
            // True means that the server accepted the call. If the records disagree, the callback
            // still gets true and the sync error event follows.
            if (callback) callback(true);
            if (!ok) SendSyncErrorEvent(c.errorCode);
        },
        [this, callback](server::CallBase& c) {
            // On failure the callback runs before the event; crafting does it the other way round.
            if (callback) callback(false);
            SendSyncErrorEvent(c.errorCode);
        });
    return out.code;
}

int32_t ItemSystem::CraftItem(const std::shared_ptr<Item>& item, const std::shared_ptr<Inventory>& resourcesInventory,
                              Done finish, int32_t quantity)
{
    return doCraftItem(item ? item->Id() : std::string(), item ? item->TemplateId() : std::string(), resourcesInventory,
                       std::move(finish), quantity);
}

// Looks for an item of this template in the resources inventory and crafts on that one. If none is
// held the id stays empty, which makes the operation create a new item.
int32_t ItemSystem::CraftItem(const std::string& templateId, const std::shared_ptr<Inventory>& resourcesInventory,
                              Done finish, int32_t quantity)
{
    auto held = resourcesInventory ? resourcesInventory->GetitemByTemplate(templateId) : nullptr;
    return doCraftItem(held ? held->Id() : std::string(), templateId, resourcesInventory, std::move(finish), quantity);
}

// Both CraftItem forms end here. No item is passed on as given, so the operation works from the
// id, or from the template if the id finds nothing.
int32_t ItemSystem::doCraftItem(const std::string& itemId, const std::string& templateId,
                                const std::shared_ptr<Inventory>& resourcesInventory, Done finish, int32_t quantity)
{
    const std::string inventoryId = resourcesInventory ? resourcesInventory->Id() : std::string();
    const ItemCraftOutcome out = Operations().CraftItem(itemId, templateId, nullptr, inventoryId);
    if (out.code != ErrorCodes::ItemsNone) return out.code;
    std::shared_ptr<server::CallCraftItem> call = _callFactory ? _callFactory->Create<server::CallCraftItem>() : nullptr;
    if (call) {
        call->Time(Now());
        call->StaticItemId(templateId);
        // For a newly made item this is the id drawn locally, not the one passed in, so the
        // request names the same item the client registered.
        call->DynamicItemId(out.itemId);
        call->TargetInventory(inventoryId);
        call->Quantity(quantity);
    }
    // Only the values needed for the comparison are copied. Capturing the whole outcome would also
    // keep its item and material pointers alive until the reply.
    UsedMaterials used = out.usedMaterials;
    const int32_t amount = out.newResourceAmount;
    const int32_t slot = out.slotPosition;
    Send(
        call,
        [this, templateId, used, inventoryId, amount, slot, finish](server::CallBase& c) {
            const bool ok = ValidateCraftItem(templateId, used, inventoryId, amount, slot);
            PointBackAtEntities();
            if (finish) finish(true);
            if (!ok) SendSyncErrorEvent(c.errorCode);
        },
        [this, finish](server::CallBase& c) {
            SendSyncErrorEvent(c.errorCode);
            if (finish) finish(false);
        });
    return out.code;
}

namespace {
// Prefers a stack that still has something in it. With stacks of 0 and 4 it returns the one with
// 4; with only an empty stack it returns that, so the caller can compare its 0. Null means that no
// slot holds the template.
std::shared_ptr<Item::DynamicModel> RecordItemByTemplate(server::gamedata::IGameDynamicModel& model,
                                                         const InventoryDynamicModel& inventory, const std::string& templateId)
{
    std::shared_ptr<Item::DynamicModel> empty;
    for (const auto& [position, slot] : inventory.Slots()) {
        auto item = model.GetItem(slot->itemId);
        if (!item || item->templateId != templateId) continue;
        if (item->quantity >= 1) return item;
        empty = item;
    }
    return empty;
}

// Returns a pointer so that an id not in the list differs from a recorded quantity of 0. It points
// into the list and is valid only while the list lives unchanged.
const int32_t* Kept(const UsedMaterials& used, const std::string& id)
{
    for (const auto& [keptId, quantity] : used)
        if (keptId == id) return &quantity;
    return nullptr;
}
} // namespace

// Expects the two items to have changed places. After A moved onto B, the source must hold B and
// the target A; after a move into an empty slot, the source must be empty.
bool ItemSystem::ValidateMove(const ItemMoveOutcome& sent)
{
    auto& model = Operations().World().dynamicModel;
    if (!model) return false;
    auto source = model->GetInventory(sent.sourceInventoryId);
    auto target = model->GetInventory(sent.targetInventoryId);
    if (!source || !target) return false;
    const auto& s = source->GetSlotByPosition(sent.sourceSlot);
    const auto& t = target->GetSlotByPosition(sent.targetSlot);
    // An empty id in the outcome means that nothing was there, so the slot itself is asked whether
    // it is empty instead of comparing ids.
    const bool sourceOk = sent.targetItemId.empty() ? s->IsNullSlot() : s->itemId == sent.targetItemId;
    const bool targetOk = sent.sourceItemId.empty() ? t->IsNullSlot() : t->itemId == sent.sourceItemId;
    return sourceOk && targetOk;
}

bool ItemSystem::ValidateRemove(const ItemRemoveOutcome& sent)
{
    auto& model = Operations().World().dynamicModel;
    if (!model) return false;
    auto inventory = model->GetInventory(sent.inventoryId);
    if (!inventory) return false;
    const auto& slot = inventory->GetSlotByPosition(sent.slot);
    // Nothing left means that the slot was cleared, so no item is looked up. Otherwise the same
    // item must remain with the predicted quantity: removing 2 from 5 requires a record of 3.
    if (sent.quantityLeft == 0) return slot->IsNullSlot();
    if (slot->itemId != sent.itemId) return false;
    auto item = model->GetItem(sent.itemId);
    return item && item->quantity == sent.quantityLeft;
}

// Reads the materials list from the entity, but the level and quantities from the model's records,
// so the prediction is checked against what the model holds now.
bool ItemSystem::ValidateImproveItem(const std::string& itemId, int32_t newLevel, const UsedMaterials& usedMaterials,
                                     const std::string& resourcesInventoryId)
{
    auto& world = Operations().World();
    auto entity = world.items ? world.items->Find(itemId) : nullptr;
    auto record = world.dynamicModel ? world.dynamicModel->GetItem(itemId) : nullptr;
    // The predicted level must be one above the level stored in the record: with 2 in the record,
    // only 3 passes.
    if (!entity || !record || newLevel != record->level + 1) return false;
    auto inventory = world.dynamicModel->GetInventory(resourcesInventoryId);
    if (!inventory) return false;
    const auto materials = entity->CraftingMaterials();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        auto material = RecordItemByTemplate(*world.dynamicModel, *inventory, materials[i]);
        if (!material) {
            // A stack that was used up must then be out of the slots.
            if (i < usedMaterials.size() && usedMaterials[i].second == 0 &&
                inventory->GetSlotByItemId(usedMaterials[i].first)->IsNullSlot())
                continue;
            return false;
        }
        // The record found must be one of the stacks charged, with the quantity predicted for it.
        // From 10 with a cost of 4, only 6 passes.
        const int32_t* kept = Kept(usedMaterials, material->id);
        if (!kept || *kept != material->quantity) return false;
    }
    return true;
}

// Checks in turn that the crafted item is in a slot, that the currency matches, and that each
// material matches. The first mismatch is logged and ends the check. The slot position is not
// compared.
bool ItemSystem::ValidateCraftItem(const std::string& templateId, const UsedMaterials& usedMaterials,
                                   const std::string& resourcesInventoryId, int32_t newResourceAmount, int32_t slotPosition)
{
    (void)slotPosition;
    auto& world = Operations().World();
    auto inventory = world.dynamicModel ? world.dynamicModel->GetInventory(resourcesInventoryId) : nullptr;
    auto crafted = inventory ? RecordItemByTemplate(*world.dynamicModel, *inventory, templateId) : nullptr;
    if (!crafted) {
        Log::Warning("#ItemSystem#  null item " + templateId);
        return false;
    }
    auto definition = world.staticModel ? world.staticModel->GetItem(templateId) : nullptr;
    const std::string currency = definition ? definition->crafting_currency : std::string();
    // The amount is read now, at the time of the reply, and must equal the one recorded right
    // after the local charge: 100 with a cost of 30 has to show 70.
    if ((world.amounts ? world.amounts->Get(currency) : 0) != newResourceAmount) {
        Log::Warning("#ItemSystem#  resource amount not match -->" + currency);
        return false;
    }
    const auto materials = definition ? definition->CraftingMaterials() : std::vector<std::string>{};
    for (std::size_t i = 0; i < materials.size(); ++i) {
        auto material = RecordItemByTemplate(*world.dynamicModel, *inventory, materials[i]);
        // A material passes in one of two ways: its stack was predicted to reach 0 and is out of
        // the slots, or its record has the predicted quantity. The index into usedMaterials relies
        // on both lists having the same order.
        bool ok = false;
        if (!material)
            ok = i < usedMaterials.size() && usedMaterials[i].second == 0 &&
                 inventory->GetSlotByItemId(usedMaterials[i].first)->IsNullSlot();
        else if (const int32_t* kept = Kept(usedMaterials, material->id))
            ok = *kept == material->quantity;
        if (!ok) {
            Log::Warning("#ItemSystem#  item quantity not match -> " + materials[i]);
            return false;
        }
    }
    return true;
}

// Operations edit the records held by the entities, while the checks read the model. Both must
// therefore refer to the same objects, or the model would miss the next local change.
void ItemSystem::PointBackAtEntities()
{
    auto& world = Operations().World();
    if (!world.dynamicModel) return;
    if (world.inventories)
        for (const auto& [id, inventory] : *world.inventories)
            if (inventory && inventory->Data) {
                auto record = world.dynamicModel->GetInventory(id);
                // The entity's record replaces a different one stored under the same id, so the
                // entity's values win. An id the model does not have is left out and not added
                // again.
                if (record && record != inventory->Data) world.dynamicModel->SetInventory(id, inventory->Data);
            }
    if (world.items)
        for (const auto& [id, item] : *world.items)
            if (item && item->Data) {
                auto record = world.dynamicModel->GetItem(id);
                // Items follow the same rule as inventories: only an existing record that is a
                // different object is replaced.
                if (record && record != item->Data) world.dynamicModel->SetItem(id, item->Data);
            }
}

// Without a message bus the error is dropped silently. After a mismatch the code comes from a call
// that itself succeeded, so it does not tell which record differed.
void ItemSystem::SendSyncErrorEvent(int32_t errorCode)
{
    if (_messageBus) _messageBus->Notify(server::SyncErrorEvent(errorCode));
}

} // namespace coresystems
