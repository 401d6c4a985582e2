// The demos driven command by command through the samples runner on their content root.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <sstream>

#include <nlohmann/json.hpp>
#include <string>

#include "devtools/samples/runner/SampleRunner.h"
#include "devtools/samples/template/TemplateGame.h"
#include "devtools/samples/walk/WalkDemoController.h"
#include "devtools/samples/walk/WalkTestUnit.h"
#include "devtools/samples/walk/WalkTestUnitController.h"
#include "localserver/FrameworkStore.h"
#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"
#include "platform/engine/GameObject.h"
#include "server/login/UserController.h"
#include "server/UserModel.h"
#include "platform/engine/LogCapture.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "scene/walk/UnitWalkController.h"
#include "scene/walk/UnitWalkSystem.h"

namespace {

using namespace devtools::samples;

// Plays the sample demos through script commands, as a user would, and reads most results from the
// last line the runner prints. A test calls Start once with a sample and a seed, then Do with
// commands that run in order, and looks for fragments in LastLine. Where the built-in server takes
// part, UntilServer steps frames until the stored records match, and Stored or StoredSlot reads
// them from its database. The runner writes to streams the fixture owns, and the log capture spans
// the whole run, so a test can end by checking that no errors were logged.
class RunnerTest : public ::testing::Test {
protected:
    // The log capture is made before the runner, so messages from the demo's boot are caught too.
    // A non-zero result from the runner fails the assertion, with the runner's error text as the
    // message.
    void Start(const std::string& sample, uint64_t seed)
    {
        SampleOptions o;
        o.sample = sample;
        o.seed = seed;
        o.contentDir = std::string(FIRE_TEST_DIR) + "/../content/samples";
        log = std::make_unique<platform::engine::LogCapture>();
        runner = std::make_unique<SampleRunner>(o, out, err);
        ASSERT_EQ(runner->Start(), 0) << err.str();
    }
    // Capture ends before the runner is destroyed, so messages logged while the demo shuts down
    // are not recorded. For a test that never called Start both pointers are empty, and reset does
    // nothing.
    void TearDown() override
    {
        log.reset();
        runner.reset();
    }
    // Runs the commands; each must succeed.
    void Do(const std::string& commands)
    {
        // Passing true makes the parser split at semicolons, so one string can hold several
        // commands. A failed command ends the loop and the ones after it are not run.
        for (const ScriptCommand& c : ParseScript(commands, true)) ASSERT_TRUE(runner->Run(c)) << err.str();
    }
    // Skips trailing newlines and returns the last line with text: "a\nbc\n\n" gives end 3 and
    // start 1, so two characters from index 2, "bc". With no output `end` is npos, and adding 1
    // wraps the length to 0, which gives "".
    std::string LastLine() const
    {
        const std::string s = out.str();
        const size_t end = s.find_last_not_of('\n');
        const size_t start = s.rfind('\n', end);
        return s.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
    }

    // The logged-in player's id, as the client knows it.
    static std::string UserId()
    {
        auto* user = platform::engine::FindObjectOfType<server::UserController>(true);
        // Gives "" until a controller with a model exists.
        return user && user->Model() ? user->Model()->id_user : std::string();
    }
    // A record the server stores for the player, as JSON.
    nlohmann::json Stored(const std::string& map, const std::string& id) const
    {
        // A missing record becomes a null JSON value, so callers can test for removal with
        // is_null, and contains simply returns false on it.
        auto record = localserver::FrameworkStore::Get(runner->Server()->Db(), UserId(), map, id);
        return record ? nlohmann::json::parse(*record) : nlohmann::json();
    }
    // Steps frames until the server's side of a check holds, for at most 10 s: its calls answer in
    // real time, which a machine busy with other tests stretches far past a fixed count of frames.
    // The check itself is asserted afterwards.
    void UntilServer(const std::function<bool()>& agrees)
    {
        // The check runs before the first step, so nothing is spent when it holds already. The
        // short sleep lets real time pass for the server, and the steady clock keeps the deadline
        // independent of changes to the system time. Reaching the deadline is not reported here.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!agrees() && std::chrono::steady_clock::now() < deadline) {
            runner->Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // One stored building record per line, used as detail in a failure message.
    std::string Buildings() const
    {
        std::string out;
        for (const auto& [id, record] : localserver::FrameworkStore::List(runner->Server()->Db(), UserId(), "buildings"))
            out += record + "\n";
        return out;
    }
    // The item id the server keeps at a slot of a stored inventory, or "-".
    std::string StoredSlot(const std::string& inventory, int position) const
    {
        // The "-" covers three cases: no stored slots, no entry for the position, and an entry
        // without an itemId. An itemId stored as an empty string would come back as "".
        const nlohmann::json stored = Stored("inventories", inventory);
        if (!stored.contains("slots")) return "-";
        for (const auto& slot : stored["slots"])
            if (slot.value("position", -1) == position) return slot.value("itemId", std::string("-"));
        return "-";
    }

    // Both streams are declared before the runner that writes to them, so they are destroyed after
    // it.
    std::ostringstream out;
    std::ostringstream err;
    std::unique_ptr<SampleRunner> runner;
    std::unique_ptr<platform::engine::LogCapture> log;
};

TEST_F(RunnerTest, TheWalkDemoSpawnsPausesSpeedsAndDespawnsOnTheRealWalkSystem)
{
    Start("walk", 7);
    // Three presses of A spawn three units, and 300 frames give them time to leave the origin.
    Do("key A; key A; key A; frames 300");
    auto* demo = platform::engine::FindObjectOfType<WalkDemoController>();
    ASSERT_NE(demo, nullptr);
    EXPECT_NE(LastLine().find("units 3"), std::string::npos) << LastLine();
    for (const auto& h : demo->unitsInScene()) {
        ASSERT_NE(h.get(), nullptr);
        EXPECT_NE(h.get()->unit.get()->Position(), glm::vec3(0.0f)) << "every unit left the origin along its roads";
    }

    Do("key Space");
    EXPECT_NE(LastLine().find("paused yes"), std::string::npos) << LastLine();
    WalkTestUnitController* latest = demo->latest();
    // The position is copied, so it can be compared exactly: a paused unit must not drift at all.
    const glm::vec3 held = latest->unit.get()->Position();
    Do("frames 60");
    EXPECT_EQ(latest->unit.get()->Position(), held);
    // Space pauses only the latest unit, so 2 of the 3 stay active.
    EXPECT_EQ(demo->walkSystem().ActiveUnitCount(), 2) << "the paused unit left the active set";

    // The speed is chosen while the unit is still paused and must hold once Space resumes it.
    Do("key Alpha3; key Space; frames 30");
    EXPECT_NE(LastLine().find("speed 5.00 paused no"), std::string::npos) << LastLine();
    EXPECT_NE(latest->unit.get()->Position(), held);

    // D removes the latest unit, so `latest` must not be used from here on.
    Do("key D");
    EXPECT_NE(LastLine().find("units 2 | walking 2 | latest none"), std::string::npos) << LastLine();
    // With no latest unit the pause and speed keys have nothing to act on, and the state line must
    // read as before after 600 more frames.
    Do("key Space; key Alpha1; frames 600");
    EXPECT_NE(LastLine().find("units 2 | walking 2 | latest none"), std::string::npos) << LastLine();
    EXPECT_FALSE(log->Contains("Navigation error -> "));
}

TEST_F(RunnerTest, TheStateMachineDemoFollowsTheClicks)
{
    Start("fsm", 1);
    Do("mouse left; frames 1");
    EXPECT_NE(LastLine().find("active FsmRoot:Spin"), std::string::npos) << LastLine();
    // Here npos is the wanted result: the colour only has to differ from white, so the test does
    // not pin the exact one.
    EXPECT_EQ(LastLine().find("color (1.00, 1.00, 1.00)"), std::string::npos) << "recoloured: " << LastLine();
    Do("mouse right");
    EXPECT_NE(LastLine().find("active FsmChild:Tilt"), std::string::npos) << LastLine();
    // The second right click returns from the child machine's Tilt to the root's Spin, which the
    // first one had left.
    Do("mouse right; frames 1");
    EXPECT_NE(LastLine().find("active FsmRoot:Spin"), std::string::npos) << LastLine();
    EXPECT_NE(LastLine().find("example Waiting"), std::string::npos) << LastLine();
    // The example must still be waiting just before this and be started within the second that
    // passes here.
    Do("seconds 1");
    EXPECT_NE(LastLine().find("example Started"), std::string::npos) << LastLine();
}

// Against the built-in server: the boot, a recycling list of 1,000 rows and a cell that enters the
// level scene, all through the real hit test.
TEST_F(RunnerTest, TheTemplateGameBootsListsItsLevelsAndEntersOne)
{
    Start("template", 1);
    EXPECT_EQ(runner->BootsEntered(), 1);
    Do("seconds 0.2");
    EXPECT_NE(LastLine().find("scene TemplateGame | initialized yes | playing yes"), std::string::npos) << LastLine();
    EXPECT_NE(LastLine().find("ExampleMainMenu=visible"), std::string::npos) << LastLine();

    Do("show LevelMenu");
    EXPECT_NE(LastLine().find("LevelMenu=visible"), std::string::npos) << LastLine();
    auto* list = platform::engine::FindObjectOfType<platform::ui::ListView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->FirstVisible(), 0);
    EXPECT_EQ(list->LastVisible(), 15);
    ASSERT_NE(platform::engine::GameObject::Find("LevelCell 0"), nullptr);

    Do("drag LevelList LevelList 0 1000");
    // Counted after the first scroll, so cells made for that scroll are included. The four scrolls
    // that follow must not raise the number.
    const int made = list->MadeCells();
    int previousFirst = list->FirstVisible();
    for (int i = 0; i < 4; ++i) {
        Do("drag LevelList LevelList 0 1000");
        EXPECT_GT(list->FirstVisible(), previousFirst) << "the list moved on";
        previousFirst = list->FirstVisible();
    }
    EXPECT_EQ(list->MadeCells(), made) << "the cells on show were recycled, not remade";
    // A recycled cell that kept its old row's name or text would show up here, as both are
    // compared with the row it now stands for.
    for (int d = list->FirstVisible(); d <= list->LastVisible(); ++d) {
        auto* cell = dynamic_cast<LevelCellView*>(list->ActiveCell(d));
        ASSERT_NE(cell, nullptr) << d;
        EXPECT_EQ(cell->gameObject()->name(), "LevelCell " + std::to_string(d));
        EXPECT_EQ(cell->text.get()->text, "Level " + std::to_string(d));
    }

    // Only rows on show have a cell that can be tapped by name, so row 52 must be in view after
    // the five drags. A change to the row height or drag length fails here first, and not in the
    // tap.
    ASSERT_LE(list->FirstVisible(), 52);
    ASSERT_GE(list->LastVisible(), 52);
    // The quotes keep the name, which contains a space, together as one word.
    Do("tap \"LevelCell 52\"; seconds 0.5");
    EXPECT_NE(LastLine().find("scene TemplateLevel"), std::string::npos) << LastLine();
}

TEST_F(RunnerTest, TheTemplateVideoButtonAsksForAVideo)
{
    Start("template", 1);
    Do("show MainMenu; seconds 0.5; tap VideoButton");
    // Only the attempt is checked, through its log message.
    EXPECT_TRUE(log->Contains("#Video# Trying to show video"));
}

// The city-building screen on the built-in server's routes with the simulated clock: every read-out
// as the player sees it, step by step.
TEST_F(RunnerTest, TheCityBuildingScreenRunsTheBuildingRulesAgainstTheServer)
{
    Start("buildings", 1);
    // The commands for one Do call, and the fragments that must all appear in the last line
    // afterwards, in any order.
    struct Step {
        const char* commands;
        std::vector<const char*> shows;
    };
    // The steps share one city, so their order and amounts depend on each other. The mill shows
    // level -1 with 10 s left, and 11 s later it is built at level 0. Collecting 60 wood brings
    // 500 to 560. A refused creation leaves the cell count unchanged, and so does cancelling the
    // gold mine, which clears the selection.
    const Step steps[] = {
        {"tap TemplateIdDropdown; tap \"TemplateIdDropdown Option 0\"; tap CreateButton", {"result \"SUCCESS\"", "cells 1"}},
        {"tap CreateButton", {"result \"ERROR: 215\"", "cells 1"}},
        {"tap TemplateIdDropdown; tap \"TemplateIdDropdown Option 1\"; tap CreateButton", {"gold: 150,", "cells 2"}},
        {"tap \"Cell 1\"", {"template: LUMBER_MILL, level: -1", "time \"BUILD TIME LEFT: 10s, BOOST TIME LEFT: 0s\""}},
        {"seconds 11", {"template: LUMBER_MILL, level: 0\"", "BUILD TIME LEFT: 0s"}},
        {"seconds 600; tap CollectButton", {"result \"SUCCESS, resources collected: 60, resource id: wood\"", "wood: 560,"}},
        {"tap BoostButton", {"result \"SUCCESS\"", "gems: 45,", "BOOST TIME LEFT: 60s"}},
        {"tap BuildButton; tap CancelButton", {"template: LUMBER_MILL, level: 0\"", "gold: 150,"}},
        {"tap TemplateIdDropdown; tap \"TemplateIdDropdown Option 2\"; tap CreateButton; tap \"Cell 2\"",
         {"template: GOLD_MINE, level: -1", "cells 3"}},
        {"tap CancelButton", {"stats \"NO BUILDING SELECTED\"", "wood: 560,", "cells 3"}},
        {"tap BuildButton", {"result \"ERROR: NO BUILDING SELECTED\""}},
        {"tap TemplateIdDropdown; tap \"TemplateIdDropdown Option 3\"; tap CreateButton", {"result \"SUCCESS\"", "gold: 50,", "cells 4"}},
        {"tap CreateButton", {"result \"ERROR: 201\"", "cells 4"}},
    };
    for (const Step& step : steps) {
        Do(step.commands);
        for (const char* part : step.shows) EXPECT_NE(LastLine().find(part), std::string::npos) << step.commands << "\n" << LastLine();
    }
    EXPECT_FALSE(log->Contains("Sync")) << "no sync error";
    auto* user = platform::engine::FindObjectOfType<server::UserController>(true);
    ASSERT_NE(user, nullptr);
    // Simulated seconds pass faster than real ones, so the server may still be answering when the
    // last step is done.
    UntilServer([&] {
        for (const char* resource : {"wood", "gold", "gems"})
            if (localserver::UserStore::ResourceAmount(runner->Server()->Db(), UserId(), resource).value_or(-1) !=
                user->GetResourceAmount(resource))
                return false;
        return true;
    });
    // Repeats the comparison as assertions, so a failure names the resource. The -1 keeps a
    // resource the server does not hold from passing as an amount of 0.
    for (const char* resource : {"wood", "gold", "gems"}) {
        EXPECT_EQ(localserver::UserStore::ResourceAmount(runner->Server()->Db(), UserId(), resource).value_or(-1),
                  user->GetResourceAmount(resource))
            << resource << ": the server agrees\n" << Buildings();
    }
    EXPECT_EQ(log->Count(platform::engine::LogLevel::Error), 0u);
}

// The inventory screen over the starter records and the item routes: drops that move, swap, remove or
// return, each checked against what the server stores.
TEST_F(RunnerTest, TheInventoryScreenMovesItemsThroughTheRealHitTestAndTheServerAgrees)
{
    Start("inventory", 1);
    Do("tap LoadButton");
    EXPECT_NE(LastLine().find("PLAYERBASE 0:SWORDx1 1:SHIELDx1 2:POTIONx5 3:POTIONx3 4:WOOD_PLANKx20 5:- 6:- 7:- | EQUIPMENT 0:- 1:- 2:- 3:-"),
              std::string::npos)
        << LastLine();
    // `shows` is a fragment of the screen's state line. The two lists pair a slot position with
    // the item id the server must hold there, with "-" for an empty slot, and name only slots the
    // drop concerns.
    struct Case {
        const char* drag;
        const char* shows;
        std::vector<std::pair<int, const char*>> base;
        std::vector<std::pair<int, const char*>> equipment;
    };
    // The rows run in order on one screen, each starting where the last one ended: ITEM_POTION_A
    // stays at 2, moves to 6, is refused by the equipment slot, then swaps with ITEM_POTION_B and
    // ends at 3.
    const Case cases[] = {
        {"drag \"Item ITEM_POTION_A\" \"BaseGrid Slot 2\"", "2:POTIONx5 3:POTIONx3", {{2, "ITEM_POTION_A"}}, {}},
        {"drag \"Item ITEM_POTION_A\" \"BaseGrid Slot 6\"", "2:- 3:POTIONx3 4:WOOD_PLANKx20 5:- 6:POTIONx5", {{2, "-"}, {6, "ITEM_POTION_A"}}, {}},
        {"drag \"Item ITEM_POTION_A\" \"EquipmentGrid Slot 0\"", "6:POTIONx5 7:- | EQUIPMENT 0:-", {{6, "ITEM_POTION_A"}}, {{0, "-"}}},
        {"drag \"Item ITEM_SWORD\" \"EquipmentGrid Slot 0\"", "PLAYERBASE 0:- 1:SHIELDx1", {{0, "-"}}, {{0, "ITEM_SWORD"}}},
        // Near the slot's corner the drop lands on the slot's own object, beside the smaller item.
        {"drag \"Item ITEM_POTION_A\" \"BaseGrid Slot 3\" 45 45", "3:POTIONx5 4:WOOD_PLANKx20 5:- 6:POTIONx3",
         {{3, "ITEM_POTION_A"}, {6, "ITEM_POTION_B"}}, {}},
        {"drag \"Item ITEM_POTION_A\" \"Item ITEM_POTION_B\"", "3:POTIONx5 4:WOOD_PLANKx20 5:- 6:POTIONx3", {{3, "ITEM_POTION_A"}}, {}},
        {"drag \"Item ITEM_PLANK\" RemoveZone", "3:POTIONx5 4:- 5:-", {{4, "-"}}, {}},
        {"drag \"Item ITEM_SHIELD\" @5,5", "0:- 1:SHIELDx1 2:-", {{1, "ITEM_SHIELD"}}, {}},
        {"drag \"Item ITEM_SHIELD\" \"BaseGrid Slot 7\" right", "1:SHIELDx1 2:- 3:POTIONx5 4:- 5:- 6:POTIONx3 7:-", {{1, "ITEM_SHIELD"}, {7, "-"}}, {}},
    };
    for (const Case& c : cases) {
        Do(std::string(c.drag) + "; frames 5");
        EXPECT_NE(LastLine().find(c.shows), std::string::npos) << c.drag << "\n" << LastLine();
        // The screen was compared above without waiting for the server. For a drop that changes
        // nothing the stored slots match already, so this returns at once.
        UntilServer([&] {
            for (const auto& [position, id] : c.base)
                if (StoredSlot("INV_BASE", position) != id) return false;
            for (const auto& [position, id] : c.equipment)
                if (StoredSlot("INV_EQUIP", position) != id) return false;
            return true;
        });
        for (const auto& [position, id] : c.base)
            EXPECT_EQ(StoredSlot("INV_BASE", position), id) << c.drag << " base " << position << " " << Stored("inventories", "INV_BASE").dump();
        for (const auto& [position, id] : c.equipment) EXPECT_EQ(StoredSlot("INV_EQUIP", position), id) << c.drag << " equipment " << position;
    }
    // The item's own record is separate from the slot that held it, so an emptied slot does not
    // yet prove the record is gone.
    UntilServer([&] { return Stored("items", "ITEM_PLANK").is_null(); });
    EXPECT_TRUE(Stored("items", "ITEM_PLANK").is_null()) << "the removed plank is gone on the server too";

    Do("tap \"Item ITEM_SHIELD\"");
    EXPECT_NE(LastLine().find("info \"ITEM_SHIELD\" \"ITEM\" \"SHIELD\" \"shield_desc\""), std::string::npos) << LastLine();
    // The button serves as a press away from the item, which hides the details.
    Do("tap LoadButton");
    EXPECT_NE(LastLine().find("info hidden"), std::string::npos) << LastLine();
    // Covers the whole run, so the refused and returned drops must not log an error either.
    EXPECT_EQ(log->Count(platform::engine::LogLevel::Error), 0u);
}

// The gacha menu's views from a prize file: the icons and characters made, the missing and refused
// icon names logged as missing, and a hide that leaves nothing behind.
TEST_F(RunnerTest, TheGachaMenuBuildsAndClearsItsPrizeViews)
{
    Start("gacha", 1);
    Do("seconds 0.25; prizes gacha/Prizes.json");
    // A prize whose icon cannot be loaded still gets its entry, marked noicon.
    EXPECT_NE(LastLine().find("menu visible | camera on | icons [250:gold*, 10:gems, 40:wood noicon, 1:../config/CoreServerSettings noicon] | "
                              "characters [Knight, Mage]"),
              std::string::npos)
        << LastLine();
    const auto errors = log->Texts(platform::engine::LogLevel::Error);
    // The icon is looked up under the prize's name with "Icon" added, so wood becomes woodIcon.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Unable to load woodIcon from resources"), 1);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Unable to load ../config/CoreServerSettingsIcon from resources"), 1)
        << "the refused name reads as missing";
    const auto warnings = log->Texts(platform::engine::LogLevel::Warning);
    // A prize of a type without a view is skipped with a warning, not an error, and the other
    // prizes are still shown.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "ExampleGachaMenu: no view for a prize of type ITEMS"), 1);

    Do("hide ExampleGachaMenu; seconds 0.25");
    // The empty lists show that hiding removes the prize views themselves and does not just make
    // them invisible.
    EXPECT_NE(LastLine().find("menu hidden | camera off | icons [] | characters []"), std::string::npos) << LastLine();
    Do("show ExampleGachaMenu; seconds 0.25");
    EXPECT_NE(LastLine().find("menu visible | camera on"), std::string::npos) << LastLine();
}

// Works on the parser alone, so no runner is started.
TEST_F(RunnerTest, ScriptsSplitOnLinesOrSemicolonsAndKeepQuotedNames)
{
    const auto lines = ParseScript("tap \"Level Cell 5\" right # a comment\n\nframes 3\n", false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].words, (std::vector<std::string>{"tap", "Level Cell 5", "right"}));
    EXPECT_EQ(lines[1].line, 3);
    const auto inline_ = ParseScript("key A; frames 2;  ; print", true);
    ASSERT_EQ(inline_.size(), 3u);
    // Split at semicolons, `line` is the position of the piece: the blank third piece gives no
    // command but is counted, so print is number 4.
    EXPECT_EQ(inline_[2].line, 4);
}

} // namespace
