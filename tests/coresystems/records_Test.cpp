/*
 * Checks the data records of inventories, characters and items without a server or frames: records
 * are filled from JSON or by hand, then read back through their own methods or through the entity
 * built on them. Two further tests cover the inventory factory bound by its installer and the
 * price method that a building system may override.
 */
#include "coresystems/characters/Character.h"
#include "coresystems/characters/CharacterStaticModel.h"
#include "coresystems/inventory/InventoryDynamicModel.h"
#include "coresystems/items/Item.h"
#include "kernel/json/JsonSystem.h"

#include <gtest/gtest.h>

namespace {

// Built afresh for each call and without a converter, so no state passes from one read to the
// next.
std::shared_ptr<kernel::IJsonSystem> Json() { return std::make_shared<kernel::JsonSystem>(nullptr); }

TEST(InventoryRecordTest, SlotsKeepTheOrderTheyWereReadIn)
{
    coresystems::InventoryDynamicModel inv;
    Json()->PopulateObject(R"({"id":"i1","slots":[{"position":2,"itemId":"a"},{"position":0,"itemId":"b"}]})", inv);
    auto slots = inv.GetSlots();
    ASSERT_EQ(slots.size(), 2u);
    // Position 2 comes first because it was read first; slots are not sorted by position.
    EXPECT_EQ(slots[0]->itemId, "a");
    EXPECT_EQ(slots[1]->itemId, "b");
    EXPECT_EQ(inv.GetSlotByItemId("b")->position, 0);
    // An unused position yields a null slot object rather than a null pointer, so the result can
    // be dereferenced.
    EXPECT_TRUE(inv.GetSlotByPosition(5)->IsNullSlot());
    // Fields absent from the input are written with their defaults, here an empty templateId and
    // level 0.
    EXPECT_EQ(Json()->SerializeObject(inv),
              R"({"id":"i1","templateId":"","level":0,"slots":[{"position":2,"itemId":"a"},{"position":0,"itemId":"b"}]})");
    // A later reply replaces the slots as a whole.
    Json()->PopulateObject(R"({"slots":[{"position":1,"itemId":"c"}]})", inv);
    EXPECT_EQ(inv.Count(), 1);
}

TEST(InventoryRecordTest, SetOrRemoveSlot)
{
    coresystems::InventoryDynamicModel inv;
    inv.SetOrRemoveSlot(3, "x");
    inv.SetOrRemoveSlot(1, "y");
    // Replaces "x" in place, so position 3 stays at the front, ahead of position 1, which was
    // added later.
    inv.SetSlot(3, "z");
    EXPECT_EQ(inv.GetSlotByPosition(3)->itemId, "z");
    EXPECT_EQ(inv.GetSlots().front()->position, 3);
    // An empty item id removes the slot, and removing the unused position 9 changes nothing: of
    // two slots one is left.
    inv.SetOrRemoveSlot(3, "");
    inv.RemoveSlot(9);
    EXPECT_EQ(inv.Count(), 1);
}

TEST(CharacterRecordTest, AbsentEvolutionResourcesAreTenEmptyEntries)
{
    coresystems::CharacterStaticModel t;
    Json()->PopulateObject(R"({"id":"knight"})", t);
    EXPECT_EQ(t.EvolutionResources(), std::vector<std::string>(10));
    Json()->PopulateObject(R"({"evolution_resources":["gold"]})", t);
    // A list that is present replaces the ten defaults entirely and is not padded back to ten.
    EXPECT_EQ(t.EvolutionResources(), std::vector<std::string>{"gold"});
}

TEST(CharacterRecordTest, ToStringAndLevel)
{
    auto t = std::make_shared<coresystems::CharacterStaticModel>();
    t->id = "t1";
    auto d = std::make_shared<coresystems::CharacterDynamicModel>();
    d->id = "c1";
    coresystems::Character c(t, d);
    EXPECT_EQ(c.ToString(), "c1[t1]");
    c.SetLevel(4);
    // The character writes through to the shared record, so the record shows the new level at
    // once.
    EXPECT_EQ(d->level(), 4);
}

TEST(ItemRecordTest, LevelReadsOneMoreThanStoredAndListsAreCopies)
{
    auto t = std::make_shared<coresystems::ItemStaticModel>();
    t->crafting_materials = {"wood"};
    coresystems::Item item(t, std::make_shared<server::gamedata::ItemDynamicModel>());
    // The stored level is 0 and reads as 1; storing 5 below reads as 6, so SetLevel takes the
    // stored value, not the displayed one.
    EXPECT_EQ(item.Level(), 1);
    item.SetLevel(5);
    EXPECT_EQ(item.Level(), 6);
    auto materials = t->CraftingMaterials();
    materials.push_back("stone");
    EXPECT_EQ(t->CraftingMaterials().size(), 1u);
    EXPECT_EQ(t->SellPrice(), 0);
    EXPECT_TRUE(t->FindInLevels().empty());
}

} // namespace

#include "coresystems/inventory/DIInventoryServiceInstaller.h"
#include "coresystems/inventory/Inventory.h"
#include "coresystems/systems/BuildingSystem.h"
#include "coresystems/buildings/BuildingsEventsDispatcher.h"
#include "platform/di/Container.h"

namespace {

TEST(InventoryInstallerTest, BindsAFactoryThatMakesReadyInventories)
{
    auto container = platform::di::Container::Create();
    coresystems::DIInventoryServiceInstaller installer;
    container->Install(installer);
    ASSERT_TRUE(container->Build());
    auto factory = container->Resolve<coresystems::InventoryFactory>();
    auto t = std::make_shared<server::gamedata::InventoryStaticModel>();
    t->id = "bag";
    auto d = std::make_shared<coresystems::InventoryDynamicModel>();
    d->id = "i1";
    // The entity takes its own id from the dynamic record and its template id from the static one.
    auto inventory = factory->Create(t, d);
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->Id(), "i1");
    EXPECT_EQ(inventory->TemplateId(), "bag");
}

TEST(BuildingSystemShellTest, PremiumPriceCanBeOverridden)
{
    struct Priced : coresystems::BuildingSystem {
        int32_t GetPremiumForResource(const std::string&, int32_t amount) override { return amount * 2; }
    };
    Priced priced;
    // Calling through a base reference proves that the override is reached by virtual dispatch: 5
    // * 2 = 10, where the base class gives 0.
    coresystems::BuildingSystem& system = priced;
    EXPECT_EQ(system.GetPremiumForResource("gold", 5), 10);
    EXPECT_EQ(coresystems::BuildingSystem().GetPremiumForResource("gold", 5), 0);
}

} // namespace
