/*
 * Exercises ItemSystem's moves, swaps, removals, improvements and crafting on a small world built
 * from real warehouses and models. Each operation is called with inventory ids and slots or item
 * ids, returns an error code, and is then checked through what it left in the slots, the item
 * quantities and the resource amounts. The Validate methods are tested as the second half of the
 * same path: after the local operation they compare an expected outcome with the stored state.
 * Refused operations are checked for leaving the state as it was, with exceptions pinned where
 * they occur. Since operations change the shared world, independent cases build a new one.
 */
#include "coresystems/systems/ItemSystem.h"
#include "platform/engine/LogCapture.h"
#include "server/calls/ErrorCodes.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/gamedata/warehouses/InventoryWarehouse.h"
#include "server/gamedata/warehouses/ItemWarehouse.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace coresystems;
using server::ErrorCodes;

// Resources exist only once they are in held. Add ignores an unknown name and Get reads it as 0,
// so a test must seed a currency before an operation can change it.
struct OperationAmounts : ornavik::buildings::IResourceAmounts {
    std::map<std::string, int32_t> held;
    int32_t Get(const std::string& r) override { return held.count(r) ? held[r] : 0; }
    void Add(const std::string& r, int32_t a) override
    {
        if (held.count(r)) held[r] += a;
    }
};

// Two 8-slot inventories A (WEAPON, SHIELD, ALL...) and B (all ALL); sword in A:3; wood (5) and iron (2) in
// B:0 and B:1; "gold" 100 held. "axe" is crafted from 2 wood and 1 iron for 10 gold; "sword" improves with the
// same materials; "stone" lists none.
struct Items {
    std::shared_ptr<server::gamedata::ItemWarehouse> items = std::make_shared<server::gamedata::ItemWarehouse>();
    std::shared_ptr<server::gamedata::InventoryWarehouse> inventories = std::make_shared<server::gamedata::InventoryWarehouse>();
    std::shared_ptr<server::gamedata::GameStaticModel> staticModel = std::make_shared<server::gamedata::GameStaticModel>();
    std::shared_ptr<server::gamedata::GameDynamicModel> model = std::make_shared<server::gamedata::GameDynamicModel>();
    std::shared_ptr<OperationAmounts> amounts = std::make_shared<OperationAmounts>();
    std::shared_ptr<ItemSystem> system = std::make_shared<ItemSystem>();
    // Feeds the id generator below, which gives "new0", "new1" and so on. The generator captures
    // this, so an Items object must stay where it was built.
    int next = 0;

    Items()
    {
        // Templates and inventories come before the Put calls, because Put looks both up by id and
        // dereferences the inventory it finds.
        Template("sword", {"WEAPON"}, {"wood", "iron"}, {2, 1});
        Template("axe", {"WEAPON"}, {"wood", "iron"}, {2, 1}, "gold", 10);
        Template("stone", {"ALL"}, {"NONE"}, {1});
        Template("plain", {"ALL"}, {}, {});
        Template("wood", {"CRAFTING"}, {}, {});
        Template("iron", {"CRAFTING"}, {}, {});
        Inventory("A", {"WEAPON", "SHIELD", "ALL"});
        Inventory("B", {"ALL"});
        Put("A", 3, "sw", "sword", 1);
        Put("B", 0, "wd", "wood", 5);
        Put("B", 1, "ir", "iron", 2);
        amounts->held["gold"] = 100;
        ItemWorld world{items, inventories, staticModel, model, amounts, [this] { return "new" + std::to_string(next++); }, {}};
        system->SetServices(world, nullptr, nullptr, [] { return 0; });
    }
    void Template(const std::string& id, std::vector<std::string> categories, std::vector<std::string> materials,
                  std::vector<int32_t> amountsOf, const std::string& currency = "", int32_t cost = 0)
    {
        auto t = std::make_shared<ItemStaticModel>();
        t->id = id;
        t->categories = std::move(categories);
        t->crafting_materials = std::move(materials);
        t->crafting_amount = std::move(amountsOf);
        t->crafting_currency = currency;
        t->crafting_cost = cost;
        staticModel->SetItem(id, t);
    }
    // Three groups cover eight slots: the last group applies to the remaining ones. The inventory
    // and the model receive the same record.
    void Inventory(const std::string& id, std::vector<std::string> groups)
    {
        auto t = std::make_shared<coresystems::Inventory::StaticModel>();
        t->id = "T" + id;
        t->size = {8};
        t->slot_groups = std::move(groups);
        auto d = std::make_shared<InventoryDynamicModel>();
        d->id = id;
        auto inv = std::make_shared<coresystems::Inventory>();
        inv->SetServices(items, model);
        inv->Init(t, d);
        inventories->Register(id, inv);
        model->SetInventory(id, d);
    }
    // Writes the slot directly, without the placement checks of AddItem, so a test can set up any
    // layout. The item goes into both the warehouse and the model, since the operations and the
    // tests look in both.
    void Put(const std::string& inventory, int32_t slot, const std::string& id, const std::string& templateId, int32_t quantity)
    {
        auto d = std::make_shared<Item::DynamicModel>();
        d->id = id;
        d->templateId = templateId;
        d->quantity = quantity;
        items->Register(id, std::make_shared<Item>(staticModel->GetItem(templateId), d));
        model->SetItem(id, d);
        inventories->Find(inventory)->Data->SetSlot(slot, id);
    }
    // The slot is dereferenced unchecked. An emptied position still yields a slot object, but the
    // inventory id must exist and the position must lie within its size.
    std::string At(const std::string& inventory, int32_t slot)
    {
        return inventories->Find(inventory)->Data->GetSlotByPosition(slot)->itemId;
    }
    // Gives -1 for an item that is no longer in the warehouse, which keeps it apart from an item
    // that is still stored with quantity 0.
    int32_t Quantity(const std::string& id) { return items->Find(id) ? items->Find(id)->Quantity() : -1; }
    std::shared_ptr<coresystems::Inventory> Inv(const std::string& id) { return inventories->Find(id); }
};

TEST(ItemSystemTest, MovesAndSwaps)
{
    Items w;
    EXPECT_EQ(w.system->Move("A", 3, "B", 5), ErrorCodes::ItemsNone);
    EXPECT_EQ(w.At("A", 3), "");
    EXPECT_EQ(w.At("B", 5), "sw");
    // B:0 holds the wood, so this call swaps. The next one targets the empty B:7, where a swap
    // acts as a plain move.
    EXPECT_EQ(w.system->MoveOrSwap("B", 5, "B", 0), ErrorCodes::ItemsNone);
    EXPECT_EQ(w.At("B", 0), "sw");
    EXPECT_EQ(w.At("B", 5), "wd");
    EXPECT_EQ(w.system->Swap("B", 0, 7), ErrorCodes::ItemsNone);
    EXPECT_EQ(w.At("B", 0), "");
    EXPECT_EQ(w.At("B", 7), "sw");

    struct Case {
        std::string from;
        int32_t fromSlot;
        std::string to;
        int32_t toSlot;
        int32_t code;
    };
    // One refusal per row: an unknown target inventory, a slot below 0, a slot just past the last
    // index 7, and an empty source slot. After each one the sword must still be in B:7 and A must
    // still be empty.
    for (const Case& c : {Case{"A", 3, "Z", 0, ErrorCodes::InventoryInvalidInstanceId},
                          Case{"B", 7, "A", -1, ErrorCodes::InventoryInvalidSlot},
                          Case{"B", 7, "A", 8, ErrorCodes::InventoryInvalidSlot},
                          Case{"B", 2, "A", 1, ErrorCodes::InventoryInvalidSlot}}) {
        EXPECT_EQ(w.system->Move(c.from, c.fromSlot, c.to, c.toSlot), c.code) << c.to << c.toSlot;
        EXPECT_EQ(w.At("B", 7), "sw");
        EXPECT_EQ(w.Inv("A")->Data->Count(), 0);
    }
    // The wood was swapped into B:5 earlier. An item with quantity 0 still occupies its slot but
    // cannot be swapped.
    w.items->Find("wd")->SetQuantity(0);
    EXPECT_EQ(w.system->Swap("B", 5, 6), ErrorCodes::ItemsNoQuantity);
}

TEST(ItemSystemTest, MoveReplyCheckReadsTheDeliveredRecords)
{
    Items w;
    // Describes the move as a reply would: the code, the source slot, the target slot and the
    // moved item.
    ItemMoveOutcome sent{ErrorCodes::ItemsNone, "A", 3, "B", 5, "sw", ""};
    ASSERT_EQ(w.system->Move("A", 3, "B", 5), ErrorCodes::ItemsNone);
    EXPECT_TRUE(w.system->ValidateMove(sent));
    // A reply whose B shows slot 5 empty.
    auto delivered = std::make_shared<InventoryDynamicModel>();
    delivered->id = "B";
    // Only the model's entry for B is replaced, so the changed answer comes from that record.
    w.model->SetInventory("B", delivered);
    EXPECT_FALSE(w.system->ValidateMove(sent));
}

TEST(ItemSystemTest, RemovalsTable)
{
    struct Case {
        int32_t quantity;
        int32_t code;
        int32_t left;
        bool slotKept;
    };
    // The wood starts at 5. Taking 2 leaves 3; taking all 5 deletes the item, its slot and its
    // model record. Taking 6, 0 or -3 is refused and changes nothing, so a negative amount cannot
    // add to the stack.
    for (Case c : {Case{2, ErrorCodes::ItemsNone, 3, true}, Case{5, ErrorCodes::ItemsNone, -1, false},
                   Case{6, ErrorCodes::ItemsNoQuantity, 5, true}, Case{-3, ErrorCodes::ItemsNoQuantity, 5, true},
                   Case{0, ErrorCodes::ItemsNoQuantity, 5, true}}) {
        Items w;
        EXPECT_EQ(w.system->Remove("B", 0, c.quantity), c.code) << c.quantity;
        EXPECT_EQ(w.Quantity("wd"), c.left) << c.quantity;
        EXPECT_EQ(w.At("B", 0), c.slotKept ? "wd" : "") << c.quantity;
        EXPECT_EQ(w.model->GetItem("wd") != nullptr, c.slotKept) << c.quantity;
    }
    Items w;
    EXPECT_EQ(w.system->Remove("B", 4, 1), ErrorCodes::InventoryInvalidSlot);
    EXPECT_EQ(w.system->Remove("Q", 0, 1), ErrorCodes::InventoryInvalidInstanceId);
    // The last field is the quantity left, not the quantity removed: 5 - 2 = 3.
    ItemRemoveOutcome sent{ErrorCodes::ItemsNone, "B", 0, "wd", 3};
    ASSERT_EQ(w.system->Remove("B", 0, 2), ErrorCodes::ItemsNone);
    EXPECT_TRUE(w.system->ValidateRemove(sent));
    sent.quantityLeft = 4;
    EXPECT_FALSE(w.system->ValidateRemove(sent));
}

TEST(ItemSystemTest, Improving)
{
    {
        Items w;
        EXPECT_EQ(w.system->ImproveItem("sw", w.Inv("B"), {}), ErrorCodes::ItemsNone);
        // The stored level counts from 0 and went from 0 to 1, while ValidateImproveItem below
        // takes the level counted from 1, hence 2. The materials fell by the template's amounts:
        // wood 5 - 2 = 3, iron 2 - 1 = 1.
        EXPECT_EQ(w.items->Find("sw")->Data->level, 1);
        EXPECT_EQ(w.Quantity("wd"), 3);
        EXPECT_EQ(w.Quantity("ir"), 1);
        EXPECT_TRUE(w.system->ValidateImproveItem("sw", 2, {{"wd", 3}, {"ir", 1}}, "B"));
        // The list must name every material used: leaving out the iron fails the check although
        // the wood is right.
        EXPECT_FALSE(w.system->ValidateImproveItem("sw", 2, {{"wd", 3}}, "B"));
        EXPECT_FALSE(w.system->ValidateImproveItem("sw", 3, {{"wd", 3}, {"ir", 1}}, "B"));
    }
    {
        Items w;
        // Wood comes first in the material list and there is enough of it, yet it stays at 5. All
        // materials are therefore checked before any is taken.
        w.items->Find("ir")->SetQuantity(0);
        EXPECT_EQ(w.system->ImproveItem("sw", w.Inv("B"), {}), ErrorCodes::ItemsCraftingInsufficientItems);
        EXPECT_EQ(w.Quantity("wd"), 5);
        EXPECT_EQ(w.items->Find("sw")->Data->level, 0);
    }
    Items w;
    w.Put("A", 4, "st", "stone", 1);
    w.Put("A", 5, "pl", "plain", 1);
    platform::engine::LogCapture log;
    // A material list holding only "NONE" and an empty list are refused alike, while an unknown
    // item id has its own code.
    EXPECT_EQ(w.system->ImproveItem("st", w.Inv("B"), {}), ErrorCodes::ItemsInvalidOperation);
    EXPECT_EQ(w.system->ImproveItem("pl", w.Inv("B"), {}), ErrorCodes::ItemsInvalidOperation);
    EXPECT_EQ(w.system->ImproveItem("nope", w.Inv("B"), {}), ErrorCodes::ItemsInvalidInstanceId);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Warning, "#ItemSystem# plain lists no crafting materials"));
}

TEST(ItemSystemTest, Crafting)
{
    {
        Items w;
        // One less than the axe costs. The count of 4 below is the sword, the wood, the iron and
        // the new axe, which is created before the payment is checked.
        w.amounts->held["gold"] = 9;
        EXPECT_EQ(w.system->CraftItem("axe", w.Inv("B"), {}, 1), ErrorCodes::ItemsCraftingNotEnoughResources);
        // The new crafted-into item stays stored.
        EXPECT_EQ(w.model->Items().size(), 4u);
    }
    {
        Items w;
        // Clears only the slot; the iron stays in the warehouse. Materials are thus searched for
        // in the given inventory, and a missing one stops the craft before any gold is taken.
        w.Inv("B")->Data->RemoveSlot(1);
        EXPECT_EQ(w.system->CraftItem("axe", w.Inv("B"), {}, 1), ErrorCodes::ItemsSourceItemNotFound);
        EXPECT_EQ(w.amounts->held["gold"], 100);
    }
    Items w;
    // Exactly the one iron the axe needs, so crafting uses it up and frees its slot.
    w.items->Find("ir")->SetQuantity(1);
    w.Put("A", 0, "new0", "wood", 1); // the first drawn id is taken
    ASSERT_EQ(w.system->CraftItem("axe", w.Inv("B"), {}, 3), ErrorCodes::ItemsNone);
    EXPECT_EQ(w.amounts->held["gold"], 90);
    EXPECT_EQ(w.Quantity("wd"), 3);
    EXPECT_EQ(w.At("B", 1), "new1");  // the used-up iron left its slot, the axe took the free one
    // A used-up material loses its slot but stays in the warehouse with quantity 0, which is why
    // the check below can list "ir" as 0.
    EXPECT_NE(w.items->Find("ir"), nullptr);
    EXPECT_EQ(w.Quantity("new1"), 1);
    EXPECT_TRUE(w.system->ValidateCraftItem("axe", {{"wd", 3}, {"ir", 0}}, "B", 90, 1));
    platform::engine::LogCapture log;
    // Each failing call differs from the good one in a single point: the gold left, the wood left,
    // or the crafted template. The log names the material by its template "wood", though the call
    // names the item "wd".
    EXPECT_FALSE(w.system->ValidateCraftItem("axe", {{"wd", 3}, {"ir", 0}}, "B", 80, 1));
    EXPECT_FALSE(w.system->ValidateCraftItem("axe", {{"wd", 2}, {"ir", 0}}, "B", 90, 1));
    EXPECT_FALSE(w.system->ValidateCraftItem("sword", {}, "B", 90, 1));
    EXPECT_TRUE(log.Contains("#ItemSystem#  resource amount not match -->gold"));
    EXPECT_TRUE(log.Contains("#ItemSystem#  item quantity not match -> wood"));
    EXPECT_TRUE(log.Contains("#ItemSystem#  null item sword"));

    // Crafting an item the inventory holds leaves its quantity unchanged locally.
    w.items->Find("ir")->SetQuantity(1);
    w.Inv("B")->Data->SetSlot(2, "ir");
    ASSERT_EQ(w.system->CraftItem("axe", w.Inv("B"), {}, 1), ErrorCodes::ItemsNone);
    EXPECT_EQ(w.Quantity("new1"), 1);
}

} // namespace
