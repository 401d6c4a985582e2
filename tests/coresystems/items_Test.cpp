/*
 * Tests items, inventories, characters and the character factory together, using real warehouses
 * and a real dynamic model. An item builds its type, categories and stat modifiers from its
 * template and its instance record. An inventory decides by slot category and template where the
 * item goes or which stack it joins. A character then takes modifiers from the items in
 * inventories that affect their owner and adds them to health read from a curve. Much of the file
 * pins what happens with incomplete or odd data, which is mostly logged and replaced by a fallback
 * value, so many tests check the log as well.
 */
#include "coresystems/characters/Character.h"
#include "coresystems/inventory/Inventory.h"
#include "coresystems/items/Item.h"
#include "kernel/json/JsonSystem.h"
#include "platform/engine/LogCapture.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/warehouses/InventoryWarehouse.h"
#include "server/gamedata/warehouses/ItemWarehouse.h"

#include <gtest/gtest.h>

namespace {

using namespace coresystems;
using platform::engine::LogCapture;
using platform::engine::LogLevel;

// Items and inventories over real warehouses and a real dynamic model.
struct ItemsWorld {
    std::shared_ptr<server::gamedata::ItemWarehouse> items = std::make_shared<server::gamedata::ItemWarehouse>();
    std::shared_ptr<server::gamedata::GameDynamicModel> model = std::make_shared<server::gamedata::GameDynamicModel>();

    std::shared_ptr<ItemStaticModel> Template(const std::string& id, std::vector<std::string> categories)
    {
        auto t = std::make_shared<ItemStaticModel>();
        t->id = id;
        t->type = "ITEM";
        t->categories = std::move(categories);
        return t;
    }
    // A registered item goes into both the warehouse and the model. Inventories hold only item ids
    // and find the objects through the warehouse, so an unregistered item could not be looked up
    // from a slot.
    std::shared_ptr<Item> MakeItem(const std::string& id, const std::shared_ptr<ItemStaticModel>& t, int quantity = 1,
                                   bool registered = true)
    {
        auto d = std::make_shared<Item::DynamicModel>();
        d->id = id;
        d->templateId = t->id;
        d->quantity = quantity;
        auto item = std::make_shared<Item>(t, d);
        if (registered) {
            items->Register(id, item);
            model->SetItem(id, d);
        }
        return item;
    }
    // Each entry of size and upgrade_cost belongs to one inventory level. Every inventory made
    // here has the id "inv1" and the template id "EQUIPMENT" and is not registered anywhere, so a
    // test that needs two must tell them apart itself.
    std::shared_ptr<Inventory> MakeInventory(std::vector<int32_t> size, std::vector<std::string> groups, bool affect = false)
    {
        auto t = std::make_shared<Inventory::StaticModel>();
        t->id = "EQUIPMENT";
        t->size = std::move(size);
        t->slot_groups = std::move(groups);
        t->upgrade_cost = {10, 20};
        t->affect_owner = affect;
        auto d = std::make_shared<InventoryDynamicModel>();
        d->id = "inv1";
        d->templateId = t->id;
        auto inventory = std::make_shared<Inventory>();
        inventory->SetServices(items, model);
        inventory->Init(t, d);
        return inventory;
    }
};

TEST(ItemTest, LevelTypeCategoriesAndCopies)
{
    ItemsWorld w;
    auto t = w.Template("sword", {"WEAPON", "nonsense"});
    // Must be set before the item is made, because the type is checked on the finished item
    // without a Refresh.
    t->type = "CHEST";
    LogCapture log;
    auto item = w.MakeItem("i1", t);
    // Types and categories are shared objects, so they are compared by address.
    EXPECT_EQ(item->Type, &ItemType::CHEST());
    ASSERT_EQ(item->Categories.size(), 2u);
    EXPECT_EQ(item->Categories[0], &ItemCategory::WEAPON());
    // An unknown category keeps its place in the list as NONE and is logged as an error; it is not
    // dropped.
    EXPECT_EQ(item->Categories[1], &ItemCategory::NONE());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NONSENSE is not defined") || log.Contains(LogLevel::Error, "nonsense is not defined"));
    // Level() counts from 1 while the record counts from 0, so a stored 5 reads as 6.
    EXPECT_EQ(item->Level(), 1);
    item->SetLevel(5);
    EXPECT_EQ(item->Level(), 6);
    EXPECT_EQ(t->SellPrice(), 0);
    EXPECT_TRUE(t->FindInLevels().empty());
    t->crafting_materials = {"wood"};
    // The accessor returns a copy: adding to it leaves the template, which other items may share,
    // with its one material.
    item->CraftingMaterials().push_back("x");
    EXPECT_EQ(t->crafting_materials.size(), 1u);
}

TEST(ItemTest, ModifiersComeFromTheInstanceRecord)
{
    ItemsWorld w;
    auto t = w.Template("sword", {"WEAPON"});
    t->stats_modified = {"MAX_HP"};
    t->stats_modified_values = {"50"};
    auto d = std::make_shared<Item::DynamicModel>();
    // Types and values are paired by index. The first two entries give no modifier, so three of
    // the five remain: HP with "%10", MAX_HP with "abc", and MAX_HP with no value at all. The
    // template's own MAX_HP of 50 is not among them.
    d->stats_modified = {"", "BOGUS", "HP", "MAX_HP", "MAX_HP"};
    d->stats_modified_values = {"1", "2", "%10", "abc"};
    LogCapture log;
    Item item(t, d);
    ASSERT_EQ(item.Modifiers().size(), 3u);
    EXPECT_EQ(item.Modifiers()[0]->Kind(), StatModifierKind::Percentage);
    EXPECT_EQ(item.Modifiers()[0]->type, &StatType::HP());
    EXPECT_EQ(item.Modifiers()[0]->GetValue(), 10);
    // A value that does not parse, and a missing one, both give the null modifier.
    EXPECT_EQ(item.Modifiers()[1], StatModifier::NullModifier());
    EXPECT_EQ(item.Modifiers()[2], StatModifier::NullModifier());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BOGUS"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "#Item# "));
    auto before = item.Modifiers()[0];
    // Refresh builds new modifier objects even when the data is unchanged. Code that holds the old
    // ones, as a character's stats do, no longer matches them.
    item.Refresh();
    EXPECT_NE(item.Modifiers()[0], before);
}

TEST(InventoryTest, SlotTableAndPlacement)
{
    ItemsWorld w;
    auto inv = w.MakeInventory({4, 6, 8}, {"WEAPON", "SHIELD", "ALL"});
    // The table is built for the largest size, 8, while Size() gives the 4 of the current level.
    // The last group, ALL, is repeated from slot 2 to the end.
    ASSERT_EQ(inv->CategoriesAllowed().size(), 8u);
    EXPECT_EQ(inv->CategoriesAllowed()[0], &ItemCategory::WEAPON());
    EXPECT_EQ(inv->CategoriesAllowed()[1], &ItemCategory::SHIELD());
    for (std::size_t i = 2; i < 8; ++i) EXPECT_EQ(inv->CategoriesAllowed()[i], &ItemCategory::ALL());
    EXPECT_EQ(inv->Size(), 4);
    EXPECT_EQ(inv->UpgradeCost(), 10);

    auto shieldT = w.Template("shield", {"SHIELD"});
    EXPECT_TRUE(inv->AddItem(w.MakeItem("s1", shieldT)));
    // Slot 0 is free but takes only weapons, so the shield goes into slot 1, the first slot that
    // accepts it.
    EXPECT_EQ(inv->GetSlotPostion("s1"), 1);
    EXPECT_FALSE(inv->AddItemAtSlot(0, w.MakeItem("s2", w.Template("shield2", {"SHIELD"}))));

    ItemsWorld full;
    auto inv2 = full.MakeInventory({4, 6, 8}, {"WEAPON", "SHIELD", "ALL"});
    // Fills every slot but 0, which accepts no shield. All templates differ, so the shield cannot
    // join a stack either.
    for (int p = 1; p < 8; ++p)
        inv2->Data->SetSlot(p, full.MakeItem("o" + std::to_string(p), full.Template("other" + std::to_string(p), {"ALL"}))->Id());
    auto shield = full.MakeItem("s", full.Template("shield", {"SHIELD"}));
    EXPECT_FALSE(inv2->AddItem(shield));
    inv2->Data->RemoveSlot(1);
    // Slot 1 is the dedicated shield slot; filling it again with another item shows that a
    // matching category is not enough when the slot is taken.
    inv2->Data->SetSlot(1, "o2x");
    full.MakeItem("o2x", full.Template("held", {"ALL"}));
    EXPECT_FALSE(inv2->CanStoreItem(*shield));
    inv2->Data->RemoveSlot(2);
    EXPECT_EQ(inv2->FindFreeValidSlotForItem(*shield), 2);
}

TEST(InventoryTest, StackingByTemplate)
{
    ItemsWorld w;
    auto inv = w.MakeInventory({4}, {"ALL"});
    auto gemT = w.Template("gem", {"CRAFTING"});
    auto held = w.MakeItem("g1", gemT, 3);
    ASSERT_TRUE(inv->AddItem(held));
    // An item with quantity 0 still adds one to the stack: 3 becomes 4, and adding it again gives
    // 5. The item joins by template and gets no slot of its own, hence the -1.
    auto extra = w.MakeItem("g2", gemT, 0);
    EXPECT_TRUE(inv->AddItem(extra));
    EXPECT_EQ(held->Quantity(), 4);
    EXPECT_EQ(inv->GetSlotPostion("g2"), -1);
    EXPECT_TRUE(inv->AddItem(extra));
    EXPECT_EQ(held->Quantity(), 5);
    // The held item cannot be stacked onto itself; it is refused and its quantity stays as it was.
    EXPECT_FALSE(inv->AddItem(held));

    // An empty stack keeps its slot and is still found by template, so the next gem refills it: 0
    // + 2 = 2.
    held->SetQuantity(0);
    EXPECT_EQ(inv->GetitemByTemplate("gem"), held);
    EXPECT_TRUE(inv->AddItem(w.MakeItem("g3", gemT, 2)));
    EXPECT_EQ(held->Quantity(), 2);
}

TEST(InventoryTest, RemovalsAndLookups)
{
    ItemsWorld w;
    auto inv = w.MakeInventory({4}, {"ALL"});
    auto a = w.MakeItem("a", w.Template("ta", {}));
    auto b = w.MakeItem("b", w.Template("tb", {}));
    // The slots are listed out of order on purpose of the check below: GetItems follows the list,
    // so "a" at position 2 comes before "b" at position 0.
    inv->Data->SetSlots({std::make_shared<server::gamedata::Slot>(2, "a"), std::make_shared<server::gamedata::Slot>(0, "b")});
    auto items = inv->GetItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], a);
    EXPECT_EQ(inv->GetItemBySlotPosition(0), b);
    EXPECT_EQ(inv->GetItemById("a"), a);
    EXPECT_EQ(inv->GetSlotPostion("zzz"), -1);

    {
        LogCapture log;
        // Position 3 is empty, so nothing may change in the slots or in the model.
        inv->RemoveSlot(3);
        EXPECT_EQ(inv->Data->Count(), 2);
        EXPECT_EQ(w.model->Items().size(), 2u);
    }
    // Remove only takes the item out of its slot. RemoveSlot, called on the inventory below, also
    // deletes the item from the warehouse and the model, so the two are not interchangeable.
    inv->Remove(*a);
    EXPECT_FALSE(inv->Contains("a"));
    EXPECT_NE(w.items->Find("a"), nullptr);
    inv->RemoveSlot(0);
    EXPECT_EQ(w.items->Find("b"), nullptr);
    EXPECT_EQ(w.model->GetItem("b"), nullptr);
}

TEST(InventoryTest, UnguardedTablesAreRead)
{
    ItemsWorld w;
    LogCapture log;
    // Without sizes the inventory has no slots. Without groups the slots exist but have the
    // category NONE.
    auto noSize = w.MakeInventory({}, {"ALL"});
    EXPECT_TRUE(noSize->CategoriesAllowed().empty());
    EXPECT_EQ(noSize->Size(), 0);
    auto noGroups = w.MakeInventory({2}, {});
    ASSERT_EQ(noGroups->CategoriesAllowed().size(), 2u);
    EXPECT_EQ(noGroups->CategoriesAllowed()[1], &ItemCategory::NONE());
    auto high = w.MakeInventory({4, 6}, {"ALL"});
    // Level 5 lies beyond both tables, so the last entry of each applies: size 6 and cost 20.
    high->Data->level = 5;
    EXPECT_EQ(high->Size(), 6);
    EXPECT_EQ(high->UpgradeCost(), 20);
    EXPECT_GE(log.Count(LogLevel::Warning), 3u);

    log.Clear();
    // Two slots claim position 1: the later one wins and the count stays at 1.
    high->Data->SetSlots({std::make_shared<server::gamedata::Slot>(1, "x"), std::make_shared<server::gamedata::Slot>(1, "y")});
    EXPECT_EQ(high->Data->GetSlotByPosition(1)->itemId, "y");
    EXPECT_EQ(high->Data->Count(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "lists two slots at position 1"));
}

// The character of the edge cases: hp [100, 500], an 11-point curve, max level 10.
std::shared_ptr<Character> MakeCharacter(int level, std::vector<float> curve, int maxLevel = 10, Character::Inventories inventories = {})
{
    auto t = std::make_shared<CharacterStaticModel>();
    t->id = "t1";
    t->hp = {100, 500};
    // Names the curve to look up in the Curves map given to the constructor below, so the two keys
    // must match.
    t->hp_curve = "hp";
    t->max_level = maxLevel;
    auto d = std::make_shared<CharacterDynamicModel>();
    d->id = "c1";
    d->set_level(level);
    return std::make_shared<Character>(t, d, Character::Curves{{"hp", std::move(curve)}}, std::move(inventories));
}

std::vector<float> Linear()
{
    std::vector<float> curve;
    // Gives 0.0, 0.1 and so on up to 1.0, one point for each level from 0 to 10.
    for (int i = 0; i <= 10; ++i) curve.push_back(static_cast<float>(i) / 10.0f);
    return curve;
}

TEST(CharacterTest, MaximumHealthTable)
{
    struct Case {
        int level;
        int maxLevel;
        float hp;
    };
    // Health is 100 + (500 - 100) * the curve value at level / maxLevel. Level 3 of 10 gives 100 +
    // 400 * 0.3 = 220. Level 20 is held at the end of the curve, 500, and a maximum level of 0
    // uses the first point instead of dividing by zero.
    for (Case c : {Case{0, 10, 100}, Case{5, 10, 300}, Case{10, 10, 500}, Case{20, 10, 500}, Case{3, 10, 220}, Case{7, 0, 100}}) {
        auto ch = MakeCharacter(c.level, Linear(), c.maxLevel);
        EXPECT_EQ(ch->GetStatValue(StatType::MAX_HP()), c.hp) << c.level;
        EXPECT_EQ(ch->GetStatValue(StatType::HP()), c.hp) << c.level;
    }
    // With a single point of 0.25 the result is 100 + 400 * 0.25 = 200.
    EXPECT_EQ(MakeCharacter(0, {0.25f}, 0)->GetStatValue(StatType::MAX_HP()), 200);
    EXPECT_EQ(MakeCharacter(1, {}, 10)->GetStatValue(StatType::NONE()), 0);
    EXPECT_EQ(MakeCharacter(1, Linear())->ToString(), "c1[t1]");
}

TEST(CharacterTest, UnusableRangesGiveZeroLogged)
{
    LogCapture log;
    // An empty curve gives 0, not the lower bound of 100. The second character has only one health
    // value and a curve name that is not in its map, and also gives 0.
    EXPECT_EQ(MakeCharacter(5, {})->GetStatValue(StatType::MAX_HP()), 0);
    auto t = std::make_shared<CharacterStaticModel>();
    t->hp = {100};
    t->hp_curve = "missing";
    Character c(t, std::make_shared<CharacterDynamicModel>());
    EXPECT_EQ(c.GetStatValue(StatType::MAX_HP()), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

TEST(CharacterTest, EquippingAppliesItemModifiers)
{
    ItemsWorld w;
    auto equipment = w.MakeInventory({4}, {"ALL"}, true);
    auto bag = w.MakeInventory({4}, {"ALL"}, false);
    // MakeInventory gave both inventories the same template id, and the character looks them up by
    // it.
    bag->Template->id = "PLAYERBASE";
    auto t = w.Template("sword", {"WEAPON"});
    auto sword = w.MakeItem("sw", t);
    sword->Data->stats_modified = {"HP"};
    sword->Data->stats_modified_values = {"%10"};
    // The modifiers were built when the item was made, so a later change to the record takes
    // effect only through Refresh.
    sword->Refresh();
    equipment->AddItem(sword);
    auto axe = w.MakeItem("axe", w.Template("axe", {}));
    axe->Data->stats_modified = {"HP"};
    axe->Data->stats_modified_values = {"5"};
    axe->Refresh();
    bag->AddItem(axe);
    Character::Inventories inventories;
    inventories.insert_or_assign("EQUIPMENT", equipment);
    inventories.insert_or_assign("PLAYERBASE", bag);
    // The items must already be in the inventories, because the character equips them as it is
    // created. Only the sword counts, 100 * 1.1 = 110: the axe lies in a bag that does not affect
    // its owner.
    auto ch = MakeCharacter(0, Linear(), 10, inventories);
    EXPECT_EQ(ch->GetStatValue(StatType::HP()), 110);
    EXPECT_EQ(ch->EquippedItems().size(), 1u);
    EXPECT_EQ(ch->GetInventoryByTemplate("PLAYERBASE"), bag);
    EXPECT_EQ(ch->GetInventoryByTemplate("NONE"), nullptr);

    // Equipping the same item twice applies its modifier twice.
    ch->EquipItem(axe);
    ch->EquipItem(axe);
    // The percentage reads the equipped layer: (100 + 5 + 5) * 1.1.
    EXPECT_EQ(ch->GetStatValue(StatType::HP()), 121);
    // Takes off one of the two axes, leaving (100 + 5) * 1.1 = 115.5, with the sword and the other
    // axe still equipped.
    ch->UnEquipitem(axe);
    EXPECT_EQ(ch->GetStatValue(StatType::HP()), 115.5f);
    EXPECT_EQ(ch->EquippedItems().size(), 2u);

    LogCapture log;
    auto stray = w.MakeItem("stray", w.Template("stray", {}));
    ch->UnEquipitem(stray);
    ch->EquipItem(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "#Item# trying to delete unequiped item"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "#Item# trying to add null item"));
    EXPECT_EQ(ch->GetStatValue(StatType::HP()), 115.5f);

    // Refreshed modifiers are new objects: the stat keeps the old ones, and un-equipping removes nothing.
    sword->Refresh();
    ch->UnEquipitem(sword);
    EXPECT_EQ(ch->GetStatValue(StatType::HP()), 115.5f);

    // Starts again from the inventories, so the axe equipped by hand is dropped and only the sword
    // remains.
    ch->EquipAllItems();
    EXPECT_EQ(ch->EquippedItems().size(), 1u);
}

TEST(CharacterFactoryTest, InventoriesFromTheWarehouseAndUnknownIdsSkipped)
{
    ItemsWorld w;
    auto inventories = std::make_shared<server::gamedata::InventoryWarehouse>();
    auto equipment = w.MakeInventory({4}, {"ALL"}, true);
    inventories->Register("inv1", equipment);
    CharacterFactory factory;
    factory.SetServices(inventories, nullptr);
    auto t = std::make_shared<CharacterStaticModel>();
    auto d = std::make_shared<CharacterDynamicModel>();
    // The id "ghost" is not in the warehouse: it is left out, and no empty entry is stored for it.
    d->inventories = {"inv1", "ghost"};
    auto ch = factory.Create(t, d);
    EXPECT_EQ(ch->InventoriesByTemplate().size(), 1u);
    // The map is keyed by the inventory's template id, "EQUIPMENT", not by the instance id "inv1"
    // listed in the character's record.
    EXPECT_EQ(ch->GetInventoryByTemplate("EQUIPMENT"), equipment);
}

} // namespace
