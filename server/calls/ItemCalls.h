/*
 * Builds the inventory and item requests in two families that differ in what their replies fill.
 * Calls on InventoryCall read the reply onto the shared dynamic model; calls on ItemCallBase read
 * it onto the shared user model as well. In both, setters put request values under fixed keys, and
 * TakeModels must have set the model pointers before the reply is read, or the reply does not
 * reach the shared instances.
 */
#pragma once

#include "server/UserModel.h"
#include "server/calls/CatalogueCall.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"

#include <cstdint>
#include <string>

namespace server {

// Base of the inventory calls: the inventory acted on and the rule time.
class InventoryCall : public CatalogueCall {
public:
    // For CallMove this is the inventory the item leaves, with TargetInventoryId naming the other;
    // for CallSwap it holds both slots.
    void SourceInventoryId(std::string id) { AddParameter("dynamicInventoryId", std::move(id)); }
    // Sent as text under a lower-case key: 90 goes as "90" in time. The item calls use the key
    // Time, so the two setters are not interchangeable.
    void Time(std::int32_t time) { AddParameter("time", std::to_string(time)); }

    static void JsonFields(platform::json::FieldList<InventoryCall>& f)
    {
        f.Base<CatalogueCall>();
        f.Field("dynamicData", &InventoryCall::dynamicData);
        f.Field("message", &InventoryCall::message);
        f.Field("inventoryId", &InventoryCall::inventoryId);
    }

    ReplyModel<gamedata::IGameDynamicModel> dynamicData;
    std::string message;
    // Comes from the reply; SourceInventoryId writes only the request parameter and leaves this
    // field alone.
    std::string inventoryId;

protected:
    void TakeModels(platform::di::Container& container) override { dynamicData.model = SharedDynamicModel(container); }
};

// Moves an item from a slot to a slot of another inventory. Slots go as decimal texts.
class CallMove : public RoutedCall<CallMove, InventoryCall> {
public:
    class Factory : public CallCreator<CallMove> {};
    static constexpr const char* kRoute = "/InventoryService/Move";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    // The key is sourceSlotId whatever the method's spelling, and slot 12 goes as the text "12".
    void SoruceSlotID(std::int32_t slot) { AddParameter("sourceSlotId", std::to_string(slot)); }
    void TargetInventoryId(std::string id) { AddParameter("targetInventoryId", std::move(id)); }
    void TargetSlotID(std::int32_t slot) { AddParameter("targetSlotId", std::to_string(slot)); }
    static void JsonFields(platform::json::FieldList<CallMove>& f) { f.Base<InventoryCall>(); }
};

// Swaps two slots of one inventory.
class CallSwap : public RoutedCall<CallSwap, InventoryCall> {
public:
    class Factory : public CallCreator<CallSwap> {};
    static constexpr const char* kRoute = "/InventoryService/Swap";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    void SoruceSlotID(std::int32_t slot) { AddParameter("sourceSlotId", std::to_string(slot)); }
    void TargetSlotID(std::int32_t slot) { AddParameter("targetSlotId", std::to_string(slot)); }
    static void JsonFields(platform::json::FieldList<CallSwap>& f) { f.Base<InventoryCall>(); }
};

// Removes a quantity of an item; the quantity goes as decimal text.
class CallRemove : public RoutedCall<CallRemove, InventoryCall> {
public:
    class Factory : public CallCreator<CallRemove> {};
    static constexpr const char* kRoute = "/InventoryService/Remove";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    // The id of an item travels under a different key in each kind of call: dynamicItemId here, Id
    // in CallImproveItem and dynamic_id in CallCraftItem.
    void ItemId(std::string id) { AddParameter("dynamicItemId", std::move(id)); }
    void Quantity(std::int32_t quantity) { AddParameter("quantity", std::to_string(quantity)); }
    static void JsonFields(platform::json::FieldList<CallRemove>& f) { f.Base<InventoryCall>(); }
};

// Shared reply of the item calls.
class ItemCallBase : public CatalogueCall {
public:
    static void JsonFields(platform::json::FieldList<ItemCallBase>& f)
    {
        f.Base<CatalogueCall>();
        f.Field("message", &ItemCallBase::message);
        f.Field("model", &ItemCallBase::model);
        f.Field("dynamicData", &ItemCallBase::dynamicData);
    }

    std::string message;
    // The same shared user model that PlayerProgressCall fills from "player", but here the reply's
    // key is "model".
    ReplyModel<UserModel> model;
    ReplyModel<gamedata::IGameDynamicModel> dynamicData;

protected:
    void TakeModels(platform::di::Container& container) override
    {
        model.model = SharedUserModel(container);
        dynamicData.model = SharedDynamicModel(container);
    }
};

class CallImproveItem : public RoutedCall<CallImproveItem, ItemCallBase> {
public:
    class Factory : public CallCreator<CallImproveItem> {};
    static constexpr const char* kRoute = "/ItemService/ImproveItem";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    void Time(std::int32_t time) { AddParameter("Time", std::to_string(time)); }
    void DynamicItemId(std::string id) { AddParameter("Id", std::move(id)); }
    static void JsonFields(platform::json::FieldList<CallImproveItem>& f) { f.Base<ItemCallBase>(); }
};

// Crafts items; unlike a removal, the quantity goes as a number.
class CallCraftItem : public RoutedCall<CallCraftItem, ItemCallBase> {
public:
    class Factory : public CallCreator<CallCraftItem> {};
    static constexpr const char* kRoute = "Item/Craft";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    void Time(std::int32_t time) { AddParameter("Time", std::to_string(time)); }
    void DynamicItemId(std::string id) { AddParameter("dynamic_id", std::move(id)); }
    // A separate parameter from DynamicItemId: setting one does not fill the other, and neither
    // setter checks that the other was called.
    void StaticItemId(std::string id) { AddParameter("item", std::move(id)); }
    // The integer itself is added, so 5 stays a number, where CallRemove would send the text "5"
    // under the same key.
    void Quantity(std::int32_t quantity) { AddParameter("quantity", quantity); }
    void TargetInventory(std::string id) { AddParameter("craft_inventory", std::move(id)); }
    static void JsonFields(platform::json::FieldList<CallCraftItem>& f) { f.Base<ItemCallBase>(); }
};

} // namespace server
