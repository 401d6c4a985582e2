// The demos driven command by command through the samples runner on their content root.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "devtools/samples/runner/SampleRunner.h"
#include "devtools/samples/template/TemplateGame.h"
#include "devtools/samples/walk/WalkDemoController.h"
#include "devtools/samples/walk/WalkTestUnit.h"
#include "devtools/samples/walk/WalkTestUnitController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "scene/walk/UnitWalkController.h"
#include "scene/walk/UnitWalkSystem.h"

namespace {

using namespace devtools::samples;

class RunnerTest : public ::testing::Test {
protected:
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
    void TearDown() override
    {
        log.reset();
        runner.reset();
    }
    // Runs the commands; each must succeed.
    void Do(const std::string& commands)
    {
        for (const ScriptCommand& c : ParseScript(commands, true)) ASSERT_TRUE(runner->Run(c)) << err.str();
    }
    std::string LastLine() const
    {
        const std::string s = out.str();
        const size_t end = s.find_last_not_of('\n');
        const size_t start = s.rfind('\n', end);
        return s.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
    }

    std::ostringstream out;
    std::ostringstream err;
    std::unique_ptr<SampleRunner> runner;
    std::unique_ptr<platform::engine::LogCapture> log;
};

TEST_F(RunnerTest, TheWalkDemoSpawnsPausesSpeedsAndDespawnsOnTheRealWalkSystem)
{
    Start("walk", 7);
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
    const glm::vec3 held = latest->unit.get()->Position();
    Do("frames 60");
    EXPECT_EQ(latest->unit.get()->Position(), held);
    EXPECT_EQ(demo->walkSystem().ActiveUnitCount(), 2) << "the paused unit left the active set";

    Do("key Alpha3; key Space; frames 30");
    EXPECT_NE(LastLine().find("speed 5.00 paused no"), std::string::npos) << LastLine();
    EXPECT_NE(latest->unit.get()->Position(), held);

    Do("key D");
    EXPECT_NE(LastLine().find("units 2 | walking 2 | latest none"), std::string::npos) << LastLine();
    Do("key Space; key Alpha1; frames 600");
    EXPECT_NE(LastLine().find("units 2 | walking 2 | latest none"), std::string::npos) << LastLine();
    EXPECT_FALSE(log->Contains("Navigation error -> "));
}

TEST_F(RunnerTest, TheStateMachineDemoFollowsTheClicks)
{
    Start("fsm", 1);
    Do("mouse left; frames 1");
    EXPECT_NE(LastLine().find("active FsmRoot:Spin"), std::string::npos) << LastLine();
    EXPECT_EQ(LastLine().find("color (1.00, 1.00, 1.00)"), std::string::npos) << "recoloured: " << LastLine();
    Do("mouse right");
    EXPECT_NE(LastLine().find("active FsmChild:Tilt"), std::string::npos) << LastLine();
    Do("mouse right; frames 1");
    EXPECT_NE(LastLine().find("active FsmRoot:Spin"), std::string::npos) << LastLine();
    EXPECT_NE(LastLine().find("example Waiting"), std::string::npos) << LastLine();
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
    const int made = list->MadeCells();
    int previousFirst = list->FirstVisible();
    for (int i = 0; i < 4; ++i) {
        Do("drag LevelList LevelList 0 1000");
        EXPECT_GT(list->FirstVisible(), previousFirst) << "the list moved on";
        previousFirst = list->FirstVisible();
    }
    EXPECT_EQ(list->MadeCells(), made) << "the cells on show were recycled, not remade";
    for (int d = list->FirstVisible(); d <= list->LastVisible(); ++d) {
        auto* cell = dynamic_cast<LevelCellView*>(list->ActiveCell(d));
        ASSERT_NE(cell, nullptr) << d;
        EXPECT_EQ(cell->gameObject()->name(), "LevelCell " + std::to_string(d));
        EXPECT_EQ(cell->text.get()->text, "Level " + std::to_string(d));
    }

    ASSERT_LE(list->FirstVisible(), 52);
    ASSERT_GE(list->LastVisible(), 52);
    Do("tap \"LevelCell 52\"; seconds 0.5");
    EXPECT_NE(LastLine().find("scene TemplateLevel"), std::string::npos) << LastLine();
}

TEST_F(RunnerTest, TheTemplateVideoButtonAsksForAVideo)
{
    Start("template", 1);
    Do("show MainMenu; seconds 0.5; tap VideoButton");
    EXPECT_TRUE(log->Contains("#Video# Trying to show video"));
}

TEST_F(RunnerTest, ScriptsSplitOnLinesOrSemicolonsAndKeepQuotedNames)
{
    const auto lines = ParseScript("tap \"Level Cell 5\" right # a comment\n\nframes 3\n", false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].words, (std::vector<std::string>{"tap", "Level Cell 5", "right"}));
    EXPECT_EQ(lines[1].line, 3);
    const auto inline_ = ParseScript("key A; frames 2;  ; print", true);
    ASSERT_EQ(inline_.size(), 3u);
    EXPECT_EQ(inline_[2].line, 4);
}

} // namespace
