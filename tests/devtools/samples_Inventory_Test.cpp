// The sample inventory screen on a small fixture: two grids over the real item system and its
// entities, dragged and tapped through the real hit test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "coresystems/systems/ItemSystem.h"
#include "devtools/samples/inventory/InventoryMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/UiDriver.h"
#include "server/calls/ErrorCodes.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/gamedata/warehouses/InventoryWarehouse.h"
#include "server/gamedata/warehouses/ItemWarehouse.h"

namespace {

using namespace devtools::samples;
using platform::engine::GameObject;
using platform::ui::RectTransform;

// Builds the inventory screen from objects created in code, drives it with simulated pointer input
// and checks both sides of a drop: which slot object holds the item widget, and which item id the
// inventory data holds. The fixture fills the warehouses first, then makes the event system and
// canvas, then the two templates the grids copy, and enables the grids last, when their data and
// drag layer are in place. One application step follows, so a test begins after a full frame. The
// grids start without an item system, and tests whose drops must take effect assign the shared one
// themselves. The resource amounts behind that system are a stub that reads as zero and discards
// additions.
struct NoAmounts : ornavik::buildings::IResourceAmounts {
    int32_t Get(const std::string&) override { return 0; }
    void Add(const std::string&, int32_t) override {}
};

// "BASE" (8 slots, all ALL) holds a sword at 0, 5 potions at 2 and 3 potions at 3 (two stacks of one
// template); "EQUIP" (4 slots: WEAPON, SHIELD, ALL...) is empty.
class InventoryScreenTest : public ::testing::Test {
protected:
    // The order matters: the driver is built on the application, the grids copy the templates and
    // look up their inventories by id, and both grids need the drag layer before they are enabled.
    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        // A fixed seed keeps random choices the same from run to run.
        options.seed = 1;
        app = std::make_unique<platform::engine::Application>(options);
        log = std::make_unique<platform::engine::LogCapture>();
        driver = std::make_unique<platform::ui::UiDriver>(*app);

        // Templates go in before Put looks them up by id, and inventories before Put writes into
        // their slots.
        Template("SWORD", "WEAPON", {"WEAPON"});
        Template("POTION", "ITEM", {"ITEM"});
        Inventory("BASE", 8, {"ALL"});
        Inventory("EQUIP", 4, {"WEAPON", "SHIELD", "ALL"});
        Put("BASE", 0, "sw", "SWORD", 1);
        Put("BASE", 2, "pa", "POTION", 5);
        Put("BASE", 3, "pb", "POTION", 3);
        // New ids come from the `next` counter as new0, new1 and so on, so they cannot clash with
        // sw, pa or pb. The lambda captures the fixture, which must outlive its use.
        coresystems::ItemWorld world{items, inventories, staticModel, model, std::make_shared<NoAmounts>(),
                                     [this] { return "new" + std::to_string(next++); }, {}};
        system->SetServices(world, nullptr, nullptr, [] { return 0; });

        auto* events = GameObject::Create("EventSystem");
        events->AddComponent<platform::ui::EventSystem>();
        events->AddComponent<platform::ui::PointerInputModule>();
        auto* canvasObject = GameObject::Create("Canvas");
        RectTransform::Of(*canvasObject);
        canvasObject->AddComponent<platform::ui::Canvas>();
        canvas = canvasObject->transform();

        // Both templates stay inactive, so they are not part of the screen themselves. A copy
        // starts inactive too and has to be switched on.
        slotTemplate = GameObject::Create("SlotTemplate");
        slotTemplate->SetActive(false);
        RectTransform::Of(*slotTemplate).SetSizeDelta({100, 100});
        slotTemplate->AddComponent<platform::ui::Image>();
        slotTemplate->AddComponent<InventorySlotWidget>();
        itemTemplate = GameObject::Create("ItemTemplate");
        itemTemplate->SetActive(false);
        // An 80-unit item centred in a 100-unit slot leaves a rim of 10 units on each side, where
        // the pointer meets the slot and not the item. The swap test depends on that rim.
        RectTransform::Of(*itemTemplate).SetSizeDelta({80, 80});
        itemTemplate->AddComponent<platform::ui::Image>();
        itemTemplate->AddComponent<platform::ui::CanvasGroup>();
        auto* quantity = GameObject::Create("Quantity", itemTemplate->transform())->AddComponent<platform::ui::Text>();
        itemTemplate->AddComponent<InventoryItemWidget>()->quantityLabel = quantity;

        info = Element("BaseInfo", {0, 800}, {400, 200}, false)->AddComponent<ItemInfoWidget>();
        // These names are the keys for the four lookups below, so a rename has to be made in both
        // places.
        for (const char* n : {"Name", "Type", "Categories", "Description"})
            GameObject::Create(n, info->transform())->AddComponent<platform::ui::Text>();
        info->nameLabel = info->transform()->Find("Name")->gameObject()->GetComponent<platform::ui::Text>();
        info->typeLabel = info->transform()->Find("Type")->gameObject()->GetComponent<platform::ui::Text>();
        info->categoriesLabel = info->transform()->Find("Categories")->gameObject()->GetComponent<platform::ui::Text>();
        info->descriptionLabel = info->transform()->Find("Description")->gameObject()->GetComponent<platform::ui::Text>();
        // Only part of the slots is placed by hand: 4 of the 8 in BASE and 2 of the 4 in EQUIP.
        // The widgets have to make the others from slotPrefab.
        base = Grid("BaseGrid", {0, 300}, 4, "BASE");
        equip = Grid("EquipmentGrid", {0, -300}, 2, "EQUIP");
        Element("RemoveZone", {0, -700}, {300, 150})->AddComponent<RemoveItemSlotWidget>();
        // Anchored to opposite corners with a zero size delta, the layer covers the whole canvas.
        // Both grids share it for the item being dragged.
        auto* drag = GameObject::Create("DragLayer", canvas);
        auto& dragRect = RectTransform::Of(*drag);
        dragRect.SetAnchorMin({0, 0});
        dragRect.SetAnchorMax({1, 1});
        dragRect.SetSizeDelta({0, 0});
        base->draggingItemTransform = &dragRect;
        equip->draggingItemTransform = &dragRect;
        base->Enable();
        equip->Enable();
        // Gives the layout a frame to run before a test asks for the centre of a slot.
        app->Step(1.0f / 60.0f);
    }
    // Releases in the reverse order of SetUp: the driver and the log capture go while the
    // application still exists, and Quit runs before the application is destroyed.
    void TearDown() override
    {
        driver.reset();
        log.reset();
        app->Quit();
        app.reset();
    }

    // Makes a direct child of the canvas, with `at` as its anchored position. RemoveZone keeps the
    // default Image, so it has a graphic for the pointer to land on; the grids and the info panel
    // pass false.
    GameObject* Element(const std::string& name, glm::vec2 at, glm::vec2 size, bool image = true)
    {
        auto* g = GameObject::Create(name, canvas);
        auto& r = RectTransform::Of(*g);
        r.SetAnchoredPosition(at);
        r.SetSizeDelta(size);
        if (image) g->AddComponent<platform::ui::Image>();
        return g;
    }
    // A grid whose slots hang in a 4-column layout; `placed` slots are there from the start.
    InventoryWidget* Grid(const std::string& name, glm::vec2 at, int placed, const std::string& inventory)
    {
        // Four slots of 100 with three gaps of 10 take 430 of the 440 units, and two rows with one
        // gap take 210 of the 220, so the 8 slots of BASE fit.
        auto* g = Element(name, at, {440, 220}, false);
        auto* slots = GameObject::Create("Slots", g->transform());
        auto& r = RectTransform::Of(*slots);
        r.SetAnchorMin({0, 0});
        r.SetAnchorMax({1, 1});
        r.SetSizeDelta({0, 0});
        auto* layout = slots->AddComponent<platform::ui::GridLayoutGroup>();
        layout->constraint = platform::ui::GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = 4;
        layout->spacing = {10, 10};
        // The copies take over the template's inactive state, hence the explicit SetActive(true).
        for (int i = 0; i < placed; ++i) platform::engine::Instantiate(*slotTemplate, slots->transform())->SetActive(true);
        auto* w = g->AddComponent<InventoryWidget>();
        w->slotsContainer = slots->transform();
        w->slotPrefab.path = "Samples/InventorySlot";
        w->slotPrefab.root = slotTemplate;
        w->itemPrefab.path = "Samples/InventoryItem";
        w->itemPrefab.root = itemTemplate;
        w->itemInfoWidget = info;
        // The inventory has to be registered under this id already, so Inventory must run before
        // Grid.
        w->SetInventory(inventories->Find(inventory));
        return w;
    }
    void Template(const std::string& id, const std::string& type, std::vector<std::string> categories)
    {
        auto t = std::make_shared<coresystems::ItemStaticModel>();
        t->id = id;
        t->type = type;
        t->categories = std::move(categories);
        staticModel->SetItem(id, t);
    }
    // Registers an inventory with its template and its dynamic record. The template id is the
    // inventory id with a T in front, so "BASE" is made from "TBASE"; the menu test relies on
    // neither matching a player template. The same dynamic record goes to the inventory and to the
    // player's model.
    void Inventory(const std::string& id, int size, std::vector<std::string> groups)
    {
        auto t = std::make_shared<coresystems::Inventory::StaticModel>();
        t->id = "T" + id;
        t->size = {size};
        // A list shorter than the slot count has its last group cover the remaining slots: with 4
        // slots, EQUIP gets WEAPON at 0, SHIELD at 1, and ALL at 2 and 3.
        t->slot_groups = std::move(groups);
        auto d = std::make_shared<coresystems::InventoryDynamicModel>();
        d->id = id;
        auto inv = std::make_shared<coresystems::Inventory>();
        inv->SetServices(items, model);
        inv->Init(t, d);
        inventories->Register(id, inv);
        model->SetInventory(id, d);
    }
    // Records the item in three places that must agree: the item warehouse, the player's model and
    // the inventory slot. The slot is written straight into the data, without asking the item
    // system, so the caller chooses a slot that suits the item. The template must be registered
    // first.
    void Put(const std::string& inventory, int32_t slot, const std::string& id, const std::string& templateId, int32_t quantity)
    {
        auto d = std::make_shared<coresystems::Item::DynamicModel>();
        d->id = id;
        d->templateId = templateId;
        d->quantity = quantity;
        items->Register(id, std::make_shared<coresystems::Item>(staticModel->GetItem(templateId), d));
        model->SetItem(id, d);
        inventories->Find(inventory)->Data->SetSlot(slot, id);
    }
    // Reads the data and not the screen, so a test can tell a moved widget from a moved item. An
    // empty slot gives "". The inventory and the position must exist, since both results are
    // dereferenced directly.
    std::string At(const std::string& inventory, int32_t slot)
    {
        return inventories->Find(inventory)->Data->GetSlotByPosition(slot)->itemId;
    }
    // The item widget's slot object, or "" when it is gone.
    std::string SlotOf(const std::string& itemName)
    {
        GameObject* found = nullptr;
        // The callback returns false once a match is found, which ends the search at the first
        // object of that name.
        platform::engine::ForEachLoadedObject(false, [&](GameObject& g) {
            if (g.name() == itemName) found = &g;
            return found == nullptr;
        });
        // A widget parented anywhere else gives that parent's name, so an item left outside the
        // slots fails a comparison with a slot name.
        return found && found->ParentObject() ? found->ParentObject()->name() : std::string();
    }
    // A drag of the item to a point, 10 frames of moves.
    void DragTo(const std::string& itemName, glm::vec2 to,
                platform::ui::UiDriver::Button button = platform::ui::UiDriver::Button::Left)
    {
        // The driver wants an offset, so the target point is measured from the item's present
        // centre. The pointer ends on `to` wherever earlier drags left the item.
        driver->Drag(itemName, to - driver->CenterOf(itemName), 10, button);
    }

    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<platform::engine::LogCapture> log;
    std::unique_ptr<platform::ui::UiDriver> driver;
    std::shared_ptr<server::gamedata::ItemWarehouse> items = std::make_shared<server::gamedata::ItemWarehouse>();
    std::shared_ptr<server::gamedata::InventoryWarehouse> inventories = std::make_shared<server::gamedata::InventoryWarehouse>();
    std::shared_ptr<server::gamedata::GameStaticModel> staticModel = std::make_shared<server::gamedata::GameStaticModel>();
    std::shared_ptr<server::gamedata::GameDynamicModel> model = std::make_shared<server::gamedata::GameDynamicModel>();
    // Gets its services in SetUp but is attached to no grid there.
    std::shared_ptr<coresystems::ItemSystem> system = std::make_shared<coresystems::ItemSystem>();
    int next = 0;
    // The raw pointers from here on refer to objects the fixture does not delete; they must not be
    // used after TearDown.
    platform::engine::Transform* canvas = nullptr;
    GameObject* slotTemplate = nullptr;
    GameObject* itemTemplate = nullptr;
    ItemInfoWidget* info = nullptr;
    InventoryWidget* base = nullptr;
    InventoryWidget* equip = nullptr;
};

TEST_F(InventoryScreenTest, GridsFitTheirInventoriesAndShowTheirItems)
{
    EXPECT_EQ(base->slotWidgets.size(), 8u) << "4 placed, 4 grown";
    EXPECT_EQ(equip->slotWidgets.size(), 4u);
    // The widgets name their objects from the grid name and position, and from the item id. The
    // other tests find slots and items by these names.
    EXPECT_EQ(SlotOf("Item sw"), "BaseGrid Slot 0");
    EXPECT_EQ(SlotOf("Item pb"), "BaseGrid Slot 3");
    EXPECT_NE(GameObject::Find("BaseGrid Slot 7"), nullptr);
}

// The drops form one chain, each starting from the state the last one left: pa is refused at the
// weapon slot and stays at 2, moves to 6, then swaps with pb and ends at 3.
TEST_F(InventoryScreenTest, DropsMoveSwapOrReturnByTheSlotUnderThePointer)
{
    base->itemSystem = system;
    equip->itemSystem = system;
    // The centres can be read once and reused, because drops move items between slots and leave
    // the slots where they are.
    const glm::vec2 slot6 = driver->CenterOf("BaseGrid Slot 6");
    const glm::vec2 equip0 = driver->CenterOf("EquipmentGrid Slot 0");
    // The potion cannot go where only weapons go; the sword can, across inventories.
    DragTo("Item pa", equip0);
    EXPECT_EQ(SlotOf("Item pa"), "BaseGrid Slot 2");
    DragTo("Item pa", slot6);
    EXPECT_EQ(SlotOf("Item pa"), "BaseGrid Slot 6");
    EXPECT_EQ(At("BASE", 6), "pa");
    EXPECT_EQ(At("BASE", 2), "");
    DragTo("Item sw", equip0);
    EXPECT_EQ(SlotOf("Item sw"), "EquipmentGrid Slot 0");
    EXPECT_EQ(At("EQUIP", 0), "sw");

    // Onto its own slot: nothing changes. Onto the corner of the slot holding the other potions: swapped.
    DragTo("Item pb", driver->CenterOf("BaseGrid Slot 3"));
    EXPECT_EQ(SlotOf("Item pb"), "BaseGrid Slot 3");
    // An offset of 46 lies beyond the item's half size of 40 but within the slot's 50, so the drop
    // hits the slot's own object beside pb, and that swaps the two.
    DragTo("Item pa", driver->CenterOf("BaseGrid Slot 3") + glm::vec2(-46, 46));
    EXPECT_EQ(SlotOf("Item pa"), "BaseGrid Slot 3");
    EXPECT_EQ(SlotOf("Item pb"), "BaseGrid Slot 6");
    EXPECT_EQ(At("BASE", 3), "pa");
    // Onto the other item's own object: back.
    DragTo("Item pa", driver->CenterOf("Item pb"));
    // The target was pb's widget in slot 6, not the slot around it, so there is no swap this time.
    EXPECT_EQ(SlotOf("Item pa"), "BaseGrid Slot 3");
    // Over nothing, or with the right button: back, and nothing sent.
    DragTo("Item pa", {5, 5});
    EXPECT_EQ(SlotOf("Item pa"), "BaseGrid Slot 3");
    // One row is a slot of 100 plus a gap of 10, so 110 puts the target a whole row away from slot
    // 6, which holds pb by now.
    DragTo("Item pa", slot6 + glm::vec2(0, -110), platform::ui::UiDriver::Button::Right);
    EXPECT_EQ(SlotOf("Item pa"), "BaseGrid Slot 3");
    EXPECT_EQ(At("BASE", 3), "pa");
}

TEST_F(InventoryScreenTest, TheRemovalZoneTakesTheStackUnlessTheSystemRefuses)
{
    base->itemSystem = system;
    const glm::vec2 zone = driver->CenterOf("RemoveZone");
    // The quantity is changed behind the screen's back, after the widgets were made. A stack of 0
    // is what makes the system refuse the removal.
    items->Find("pb")->Data->quantity = 0;
    DragTo("Item pb", zone);
    EXPECT_EQ(SlotOf("Item pb"), "BaseGrid Slot 3") << "a refused removal leaves the item in its slot";
    EXPECT_EQ(At("BASE", 3), "pb");
    DragTo("Item pa", zone);
    // The removed widget may last until the end of the frame, so one more step passes before the
    // search for it.
    app->Step(1.0f / 60.0f);
    EXPECT_EQ(SlotOf("Item pa"), "");
    EXPECT_EQ(At("BASE", 2), "");
}

TEST_F(InventoryScreenTest, ATapShowsTheItemAndTheNextPressHidesIt)
{
    // No item system is assigned here: showing an item's details does not need one.
    driver->Tap("Item sw");
    app->Step(1.0f / 60.0f);
    ASSERT_TRUE(info->gameObject()->activeSelf());
    EXPECT_EQ(info->nameLabel.get()->text, "sw");
    EXPECT_EQ(info->categoriesLabel.get()->text, "WEAPON");
    EXPECT_EQ(info->descriptionLabel.get()->text, items->Find("sw")->DescriptionKey());
    // RemoveZone serves as a place to press that is not an item.
    driver->Tap("RemoveZone");
    app->Step(1.0f / 60.0f);
    EXPECT_FALSE(info->gameObject()->activeSelf());
}

// The fixture's inventories come from TBASE and TEQUIP, so the menu's search for PLAYERBASE and
// EQUIPMENT finds neither. SetUp enabled both grids, so their being off afterwards is the menu's
// doing.
TEST_F(InventoryScreenTest, AScreenWithoutThePlayersInventoriesLeavesBothGridsOff)
{
    auto* object = GameObject::Create("InventoryMenu", canvas);
    auto* menu = object->AddComponent<InventoryMenu>();
    menu->inventoryWidget = base;
    menu->equipmentWidget = equip;
    // Called by hand once both widget fields are set, since it acts on them.
    menu->Initialize();
    EXPECT_FALSE(base->gameObject()->activeSelf());
    EXPECT_FALSE(equip->gameObject()->activeSelf());
    const auto errors = log->Texts(platform::engine::LogLevel::Error);
    // The count of exactly 1 also catches a message that is logged repeatedly.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "InventoryMenu: the player has no inventory of template PLAYERBASE"), 1);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "InventoryMenu: the player has no inventory of template EQUIPMENT"), 1);
}

} // namespace
