/*
 * Runs inventory and item requests on entities rebuilt from the user's stored records. Each
 * handler checks its parameters, builds a ServerItemWorld, lets ItemOperations do the work and, on
 * success, has Answer save the records and send the touched ones back. The world lives for one
 * request, so the stored records are what carries state from one request to the next. The static
 * game data is shared by all the routes.
 */
#include "localserver/ItemRoutes.h"

#include "coresystems/systems/ItemOperations.h"
#include "localserver/LocalServer.h"
#include "localserver/ServerGameData.h"
#include "localserver/UserStore.h"
#include "server/calls/ErrorCodes.h"
#include "server/gamedata/warehouses/InventoryWarehouse.h"
#include "server/gamedata/warehouses/ItemWarehouse.h"

#include <limits>

namespace localserver {

namespace {

using coresystems::ItemOperations;
using coresystems::ItemWorld;
using server::ErrorCodes;

// The entities of one request, made from the user's stored records.
struct ServerItemWorld {
    // Declared first because the entities below are built from its model, and its Save later
    // reports what they changed.
    UserRecords records;
    std::shared_ptr<server::gamedata::ItemWarehouse> items = std::make_shared<server::gamedata::ItemWarehouse>();
    std::shared_ptr<server::gamedata::InventoryWarehouse> inventories = std::make_shared<server::gamedata::InventoryWarehouse>();
    // Empty except during a craft that makes a new item; Craft fills it before the operation asks
    // for an id.
    std::string newItemId;
    std::unique_ptr<ItemOperations> operations;

    // Items are registered before inventories, which receive the item warehouse as a service. An
    // id whose record cannot be fetched is skipped, so lookups for it fail later.
    ServerItemWorld(RouteContext& ctx, ServerGameData& data) : records(ctx.db, ctx.userId)
    {
        auto& model = records.Model();
        auto& gameData = *data.Static();
        for (const auto& id : model.Items())
            if (auto record = model.GetItem(id))
                items->Register(id, std::make_shared<coresystems::Item>(gameData.GetItem(record->templateId), record));
        for (const auto& id : model.Inventories())
            if (auto record = model.GetInventory(id)) {
                auto inventory = std::make_shared<coresystems::Inventory>();
                // Services are set before Init so that the item warehouse and the model are
                // already in place while it runs.
                inventory->SetServices(items, records.ModelPtr());
                inventory->Init(gameData.GetInventory(record->templateId), record);
                inventories->Register(id, inventory);
            }
        // The id callback captures this object and reads newItemId when called, not now. The world
        // must therefore stay where it was built; moving it would leave the callback pointing at
        // the old object.
        ItemWorld world{items, inventories, data.Static(), records.ModelPtr(),
                        std::make_shared<StoredAmounts>(ctx.db, ctx.userId), [this] { return newItemId; }, {}};
        operations = std::make_unique<ItemOperations>(std::move(world));
    }

    // Called only after an operation succeeded, since it is the step that saves. ItemsNone is the
    // success code here, the same value the handlers compare against.
    RouteReply Answer(RouteContext& ctx, bool withUser)
    {
        // Save comes first because the ids it returns choose which records are sent. Just
        // inventories and items are picked from them; a map with no touched ids gives an empty
        // set.
        auto touched = records.Save();
        RouteReply reply;
        reply.errorCode = ErrorCodes::ItemsNone;
        std::map<std::string, std::set<std::string>> delivered{{"inventories", touched["inventories"]}, {"items", touched["items"]}};
        reply.fields["dynamicData"] = records.Records(delivered);
        // Read after the operation, so amounts it spent already show in the player.
        if (withUser) reply.fields["model"] = UserStore::PlayerJson(ctx.db, ctx.userId);
        return reply;
    }
};

// Also used for quantities. The range is checked before the cast: 3000000000 is above 2147483647
// and gives no value instead of wrapping to another slot. Negative numbers within range pass and
// are left to the operation.
std::optional<int32_t> Slot(const nlohmann::json& data, const char* key)
{
    auto value = IntegerParameter(data, key);
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

// Applied to ids the client proposes for new items: 1 to 64 characters, letters, digits, '-' or
// '_'. The cast to unsigned char is needed because isalnum is undefined for negative char values.
bool WellFormedId(const std::string& id)
{
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

// Serves both move and swap. A swap stays inside one inventory, so the source is reused as target
// and targetInventoryId is not read.
RouteReply Move(RouteContext& ctx, ServerGameData& data, bool swap)
{
    auto source = IdParameter(ctx.data, "dynamicInventoryId");
    auto sourceSlot = Slot(ctx.data, "sourceSlotId");
    auto targetSlot = Slot(ctx.data, "targetSlotId");
    auto target = swap ? source : IdParameter(ctx.data, "targetInventoryId");
    if (!source || !sourceSlot || !targetSlot || !target) return RouteReply::Error(ErrorCodes::BadParameters);
    ServerItemWorld world(ctx, data);
    const auto out = world.operations->Move(*source, *sourceSlot, *target, *targetSlot);
    // Returning here skips Answer, so changes made to the entities in memory are dropped with the
    // world.
    if (out.code != ErrorCodes::ItemsNone) return RouteReply::Error(out.code);
    return world.Answer(ctx, false);
}

RouteReply Remove(RouteContext& ctx, ServerGameData& data)
{
    auto inventoryId = IdParameter(ctx.data, "dynamicInventoryId");
    auto itemId = IdParameter(ctx.data, "dynamicItemId");
    auto quantity = Slot(ctx.data, "quantity");
    if (!inventoryId || !itemId || !quantity) return RouteReply::Error(ErrorCodes::BadParameters);
    ServerItemWorld world(ctx, data);
    auto inventory = world.inventories->Find(*inventoryId);
    if (!inventory) return RouteReply::Error(ErrorCodes::InventoryInvalidInstanceId);
    // The client names an item while the operation works on slots, so the item's slot is looked up
    // first; that is why the inventory must exist before this call. Whatever the lookup gives for
    // an item it does not hold is passed on, and the operation's code decides the reply.
    const auto out = world.operations->Remove(*inventoryId, inventory->GetSlotPostion(*itemId), *quantity);
    if (out.code != ErrorCodes::ItemsNone) return RouteReply::Error(out.code);
    return world.Answer(ctx, false);
}

RouteReply Improve(RouteContext& ctx, ServerGameData& data)
{
    auto itemId = IdParameter(ctx.data, "Id");
    if (!itemId) return RouteReply::Error(ErrorCodes::BadParameters);
    ServerItemWorld world(ctx, data);
    if (!world.items->Find(*itemId)) return RouteReply::Error(ErrorCodes::ItemsInvalidInstanceId);
    // The request names no inventory: the materials come from the first of the user's inventories that
    // holds them all.
    int32_t code = ErrorCodes::InventoryInvalidInstanceId;
    // Other failures move on to the next inventory, and the last code is the one reported. If the
    // first lacks materials and the second has them, the second pays. A user without inventories
    // gets the code set above.
    for (const auto& [id, inventory] : *world.inventories) {
        code = world.operations->ImproveItem(*itemId, id).code;
        if (code == ErrorCodes::ItemsNone) return world.Answer(ctx, true);
        // This code ends the search at once; the remaining inventories are not tried.
        if (code == ErrorCodes::ItemsInvalidOperation) break;
    }
    return RouteReply::Error(code);
}

RouteReply Craft(RouteContext& ctx, ServerGameData& data)
{
    auto templateId = IdParameter(ctx.data, "item");
    auto inventoryId = IdParameter(ctx.data, "craft_inventory");
    // Left out of the parameter check below: when missing it becomes an empty id, which cannot
    // name a new item.
    auto dynamicId = IdParameter(ctx.data, "dynamic_id");
    auto quantity = Slot(ctx.data, "quantity");
    if (!templateId || !inventoryId || !quantity) return RouteReply::Error(ErrorCodes::BadParameters);
    ServerItemWorld world(ctx, data);
    // The crafted item is the user's item of that id, or a new one under the client's id when it is free.
    std::string itemId = dynamicId ? *dynamicId : std::string();
    if (!world.items->Find(itemId)) {
        // The model is asked too, because a record there may have no registered entity, and its id
        // is then not free.
        if (!WellFormedId(itemId) || world.records.Model().GetItem(itemId))
            return RouteReply::Error(ErrorCodes::ItemsInvalidInstanceId);
        // Must be set before CraftItem, which gets the new item's id through the world's callback.
        world.newItemId = itemId;
    }
    const auto out = world.operations->CraftItem(itemId, *templateId, nullptr, *inventoryId);
    if (out.code != ErrorCodes::ItemsNone) {
        // A new crafted-into item stays stored, as it does on the client.
        world.records.Save();
        return RouteReply::Error(out.code);
    }
    return world.Answer(ctx, true);
}

} // namespace

// Each lambda holds its own shared pointer, so the game data lives as long as any of these routes.
void RegisterItemRoutes(LocalServer& server, std::shared_ptr<ServerGameData> data)
{
    server.AddRoute({"InventoryService/Move", true, {}, [data](RouteContext& ctx) { return Move(ctx, *data, false); }});
    server.AddRoute({"InventoryService/Swap", true, {}, [data](RouteContext& ctx) { return Move(ctx, *data, true); }});
    server.AddRoute({"InventoryService/Remove", true, {}, [data](RouteContext& ctx) { return Remove(ctx, *data); }});
    server.AddRoute({"ItemService/ImproveItem", true, {}, [data](RouteContext& ctx) { return Improve(ctx, *data); }});
    server.AddRoute({"Item/Craft", true, {}, [data](RouteContext& ctx) { return Craft(ctx, *data); }});
}

} // namespace localserver
