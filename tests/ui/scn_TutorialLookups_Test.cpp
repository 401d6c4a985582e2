// The tutorial graphs' lookups on the booted game's real screens: each gives the buttons of the card it finds
// the names a graph asks for, keeps a name it is not given, and changes nothing when there is no such card.
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"
#include "game/districts/DistrictController.h"
#include "scene/units/IUnitSystem.h"
#include "tests/ui/scn_InterfaceScenario.h"
#include "ui/buttons/BuyButton.h"
#include "ui/districts/DistrictInfoWidget.h"
#include "ui/districts/DistrictsMenuController.h"
#include "ui/firestation/FireStationMenu.h"
#include "ui/laboratory/LaboratoryMenuController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

// Runs the tutorials' lookup actions one at a time against the booted game and checks what they
// rename or write. Act wraps a single action in a two-state machine, injects it from the game
// container and reports the state reached, while ButtonNames takes a snapshot of the button names
// on the cards. The rename test opens the screens first, takes one snapshot as a baseline, then
// compares a new snapshot after each action with the names expected so far. The unit test reads
// the action's output from the machine's variables instead, which is why the fixture keeps the
// last machine.
class TutorialLookups : public scntest::InterfaceScenario {
protected:
    TutorialLookups() : InterfaceScenario("scn_tutorial_lookups") {}

    // Adding 0.5 before the cast rounds to the nearest whole frame, so a product just under an
    // integer does not lose one: 1.2 s gives 72 frames and 0.1 s gives 6.
    void Run(float seconds) { game->app->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }

    // Runs the one action in a machine injected from the game scene, as a tutorial's machine is; answers the
    // state it ends in and keeps the machine for its outputs.
    std::string Act(const std::string& type, nlohmann::json params)
    {
        // Done is reached only through the action's FINISHED event, so an action that never
        // finishes leaves the machine in Act. The unitId variable starts at -1 to give outputs a
        // known value to be compared with.
        nlohmann::json graph = {
            {"startState", "Act"},
            {"variables", {{{"name", "unitId"}, {"type", "int"}, {"value", -1}}}},
            {"states",
             {{{"name", "Act"}, {"actions", {{{"type", type}, {"params", params}}}}, {"transitions", {{"FINISHED", "Done"}}}},
              {{"name", "Done"}}}}};
        auto& runtime = platform::fsm::FsmRuntime::Current();
        machine = runtime.Build(runtime.ParseGraph(graph, type), platform::engine::GameObject::Create("Lookup"));
        if (!machine) return "no machine";
        // Injection has to come before Start, because starting enters Act and runs its action,
        // which needs the game's services by then.
        for (auto& state : machine->States())
            for (auto& action : state->Actions()) action->Inject(*c);
        machine->Start();
        // No frame is stepped between Start and this read, so "Done" also means that the action
        // finished at once.
        return machine->ActiveStateName();
    }

    // The names of every button of the cards on the open screens, by card and button.
    std::map<std::string, std::string> ButtonNames() const
    {
        std::map<std::string, std::string> names;
        // Keys look like "D01_TRUCK_02.unlock". A null button adds no key, so an absent button
        // differs from one with an empty name.
        auto add = [&names](const std::string& card, const char* button, const platform::engine::Component* b) {
            if (b && b->gameObject()) names[card + "." + button] = b->gameObject()->name();
        };
        if (auto menu = c->Resolve<ui::FireStationMenu>()) {
            // Vehicle cards are looked up by fixed ids, and an id without a card is skipped; the
            // laboratory and district cards below are listed in full from their menus.
            for (const char* id : {"D01_TRUCK_01", "D01_TRUCK_02", "D01_HELICOPTER_01"})
                if (auto* card = menu->GetFirstVehicleInfoWidget([id](const auto& g) { return g.GeneratorBaseModel()->id == id; })) {
                    add(id, "unlock", card->UnlockButton());
                    add(id, "upgrade", card->UpgradeButton());
                }
            if (auto* main = menu->StationMainWidget()) add("main", "upgrade", main->UpgradeButton());
            if (auto* tank = menu->WaterTank()) {
                add("tank", "expand", tank->ExpandButton());
                add("tank", "upgrade", tank->UpgradeButton());
            }
        }
        if (auto* lab = c->Resolve<ui::LaboratoryMenuController>()->GetMenu())
            for (auto* card : lab->Widgets()) {
                const std::string id = card->GeneratorController()->GeneratorBaseModel()->id;
                add(id, "unlock", card->UnlockButton());
                add(id, "upgrade", card->UpgradeButton());
            }
        if (auto* districts = c->Resolve<ui::DistrictsMenuController>()->GetMenu())
            for (auto* card : districts->Widgets()) {
                const std::string id = card->DistrictController()->model->id;
                add(id, "unlock", card->UnlockButton());
                add(id, "upgrade", card->UpgradeButton());
            }
        return names;
    }

    // Owned here so that a test can read the variables after Act has returned; the next Act
    // replaces it.
    std::unique_ptr<platform::fsm::StateMachine> machine;
};

TEST_F(TutorialLookups, EachRenamesTheButtonsOfTheCardItFindsAndOnlyThose)
{
    Run(1.2f); // the splash has gone
    // With the first truck bought the second one's card shows too.
    ASSERT_TRUE(c->Resolve<game::generators::IGeneratorsSystem>()->Find("D01_TRUCK_01")->LevelUp());
    driver->Tap("MainStationButton");
    Run(0.6f);
    // The laboratory is filled without being shown. That is enough here, since ButtonNames reads
    // the widgets and not the visible dump.
    c->Resolve<ui::LaboratoryMenuController>()->GetMenu()->SetData();
    // The districts screen over it spawns its cards as it shows.
    c->Resolve<ui::DistrictsMenuController>()->ShowMenu();
    Run(0.6f);
    // The baseline has to be taken once the cards of all the screens exist and before the first
    // action renames anything.
    const std::map<std::string, std::string> before = ButtonNames();
    ASSERT_TRUE(before.contains("D01_TRUCK_02.unlock")) << platform::ui::DumpVisibleTree();
    ASSERT_TRUE(before.contains("RESEARCH_HELICOPTER.unlock"));

    struct Case {
        const char* type;
        nlohmann::json params;
        std::map<std::string, std::string> renamed; // card.button -> new name; every other name stays
    };
    // Cases with an empty map expect no change at all. One of them passes D01_TRUCK_02 to the
    // research lookup: the id exists, but as a vehicle, so no laboratory card may match it.
    const std::vector<Case> cases = {
        {"GetVehicleInfoWidgetById",
         {{"generatorId", "D01_TRUCK_02"}, {"newUnlockButtonName", "T2_Unlock"}, {"newUpgradeButtonName", "T2_Upgrade"}},
         {{"D01_TRUCK_02.unlock", "T2_Unlock"}, {"D01_TRUCK_02.upgrade", "T2_Upgrade"}}},
        // An empty name keeps the button's name; so does a field left out.
        {"GetVehicleInfoWidgetById", {{"generatorId", "D01_HELICOPTER_01"}, {"newUnlockButtonName", "H_Unlock"},
                                      {"newUpgradeButtonName", ""}}, {{"D01_HELICOPTER_01.unlock", "H_Unlock"}}},
        {"GetVehicleInfoWidgetById", {{"generatorId", "D01_TRUCK_01"}, {"newUpgradeButtonName", "T1_Upgrade"}},
         {{"D01_TRUCK_01.upgrade", "T1_Upgrade"}}},
        {"GetVehicleInfoWidgetById", {{"generatorId", "NO_SUCH_TRUCK"}, {"newUnlockButtonName", "X"}}, {}},
        {"GetWaterTankWidget", {{"newExpandButtonName", "Tank_Expand"}, {"newUpgradeButtonName", "Tank_Upgrade"}},
         {{"tank.expand", "Tank_Expand"}, {"tank.upgrade", "Tank_Upgrade"}}},
        {"GetWaterTankWidget", {{"newUpgradeButtonName", ""}}, {}},
        {"GetStationMainWidget", {{"newUpgradeButtonName", "Main_Upgrade"}}, {{"main.upgrade", "Main_Upgrade"}}},
        {"GetStationMainWidget", nlohmann::json::object(), {}},
        {"GetResearchInfoWidgetById",
         {{"generatorId", "RESEARCH_HELICOPTER"}, {"newUnlockButtonName", "R_Unlock"}, {"newUpgradeButtonName", "R_Upgrade"}},
         {{"RESEARCH_HELICOPTER.unlock", "R_Unlock"}, {"RESEARCH_HELICOPTER.upgrade", "R_Upgrade"}}},
        {"GetResearchInfoWidgetById", {{"generatorId", "D01_TRUCK_02"}, {"newUnlockButtonName", "Y"}}, {}},
        {"GetDistrictInfoWidgetById", {{"districtId", "DISTRICT_02"}, {"newUnlockButtonName", "D2_Unlock"}},
         {{"DISTRICT_02.unlock", "D2_Unlock"}}},
        {"GetDistrictInfoWidgetById", {{"districtId", "DISTRICT_09"}, {"newUpgradeButtonName", "Z"}}, {}},
    };
    // Renames add up, as nothing restores the names between cases. After the third case the map
    // holds T2_Unlock, T2_Upgrade, H_Unlock and T1_Upgrade beside the untouched names, so
    // reordering cases that share a button would change what is expected.
    std::map<std::string, std::string> expected = before;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.type) + " " + k.params.dump());
        // Lookups that find no card must finish too; otherwise a graph waiting on FINISHED would
        // stay in that state.
        EXPECT_EQ(Act(k.type, k.params), "Done");
        for (const auto& [button, name] : k.renamed) {
            // Checked first because operator[] would quietly insert a mistyped key.
            ASSERT_TRUE(expected.contains(button)) << button;
            expected[button] = name;
        }
        // Comparing the whole map also catches a rename that landed on another card's button.
        EXPECT_EQ(ButtonNames(), expected);
    }
    // The renamed button is what a lock and a pointer then find.
    EXPECT_EQ(platform::engine::GameObject::Find("T2_Unlock"),
              c->Resolve<ui::FireStationMenu>()
                  ->GetFirstVehicleInfoWidget([](const auto& g) { return g.GeneratorBaseModel()->id == "D01_TRUCK_02"; })
                  ->UnlockButton()
                  ->gameObject());
}

// Only the first truck is levelled up, so the two calls cover a generator that has a unit and one
// that has none.
TEST_F(TutorialLookups, TheUnitLookupWritesTheFirstUnitOfTheGeneratorAndNothingWithoutOne)
{
    ASSERT_TRUE(c->Resolve<game::generators::IGeneratorsSystem>()->Find("D01_TRUCK_01")->LevelUp()) << "the first truck";
    // Six frames pass between the purchase and the search for the truck's unit.
    Run(0.1f);
    auto unit = c->Resolve<scene::IUnitSystem>()->FindById("D01_TRUCK_01");
    ASSERT_TRUE(unit);
    EXPECT_EQ(Act("GetUnitByGeneratorId", {{"generatorId", "D01_TRUCK_01"}, {"unitIdOutput", {{"var", "unitId"}}}}), "Done");
    EXPECT_EQ(machine->Variables().Find<int>("unitId")->value, unit->model().id());
    // Act builds a new machine with unitId back at -1, so the id found by the first call cannot
    // carry over into this check.
    EXPECT_EQ(Act("GetUnitByGeneratorId", {{"generatorId", "D01_TRUCK_02"}, {"unitIdOutput", {{"var", "unitId"}}}}), "Done");
    EXPECT_EQ(machine->Variables().Find<int>("unitId")->value, -1);
}

} // namespace
