/*
 * Checks how the fire tutorials' progress is stored and reported, and when the helper may start a
 * tutorial. In the progress tests a completed step goes from the progress service through the
 * analytics service to a recorder, which turns it into a line of text. The helper tests put a
 * recording runner in place of the real one and compare the answer of each call with the ids that
 * were started. Each test builds its own objects, so no progress carries over from one to another.
 */
#include "meta/tutorials/ITutorialSetting.h"
#include "meta/tutorials/ITutorialSettingsProvider.h"
#include "meta/tutorials/ITutorialsService.h"
#include "meta/tutorials/game/FireTutorialAnalyticsService.h"
#include "meta/tutorials/game/FireTutorialProgressService.h"
#include "meta/tutorials/game/FireTutorialsHelper.h"
#include "platform/engine/LogCapture.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace meta::tutorials;

class RecordingAnalytics final : public server::analytics::IAnalyticsProvider {
public:
    std::vector<std::string> sent;
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const server::analytics::IEvent& e) override
    {
        // Events of other kinds leave no record but are still answered with true, so the sender
        // sees every event as accepted.
        if (auto* design = dynamic_cast<const server::analytics::DesignEvent*>(&e)) {
            std::string text = design->Name();
            // The categories may be absent, in which case the name stands alone. Otherwise each is
            // added after a space, so a name "Start" with the categories "Tutorial" and "INTRO"
            // becomes "Start Tutorial INTRO".
            if (design->Categories())
                for (const auto& c : *design->Categories()) text += " " + c;
            sent.push_back(text);
        }
        return true;
    }
};

class Setting final : public Secondary::ITutorialSetting {
public:
    Setting(std::string id, int steps) : id_(std::move(id)), steps_(steps) {}
    std::string Id() const override { return id_; }
    int Steps() const override { return steps_; }
    void SetSteps(int steps) override { steps_ = steps; }
    Secondary::ITutorialView* View() const override { return nullptr; }
    // Changes only through SetLastCompletedStep, so a value still at 0 proves that the service
    // never wrote another step here.
    int LastCompletedStep() const override { return last_; }
    void SetLastCompletedStep(int step) override { last_ = step; }

private:
    std::string id_;
    int steps_;
    int last_ = 0;
};

class Settings final : public Secondary::ITutorialSettingsProvider {
public:
    // Owns the settings. GetTutorials hands out raw pointers, which stay valid when the vector
    // grows because each setting lives in its own allocation.
    std::vector<std::unique_ptr<Setting>> list;
    std::vector<Secondary::ITutorialSetting*> GetTutorials() override
    {
        std::vector<Secondary::ITutorialSetting*> out;
        for (auto& s : list) out.push_back(s.get());
        return out;
    }
};

// Wires the chain from progress service to recorder. INTRO with four steps is the ordinary case,
// and SHORT with one step is the case where the first step is also the last. Both are listed
// before the service is given the settings.
struct Progress {
    std::shared_ptr<RecordingAnalytics> provider = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FireTutorialAnalyticsService> analytics = std::make_shared<FireTutorialAnalyticsService>();
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    FireTutorialProgressService service;
    Progress()
    {
        analytics->InjectDependencies(provider);
        settings->list.push_back(std::make_unique<Setting>("INTRO", 4));
        settings->list.push_back(std::make_unique<Setting>("SHORT", 1));
        service.InjectDependencies(settings, analytics);
    }
};

// Walks through all four steps in order. Step 1 gives a step line and a start line, steps 2 and 3
// one line each, and step 4 a step line and a finish line, which makes the six lines expected.
TEST(FireTutorialProgress, StepsStartCompleteAndFinish)
{
    Progress p;
    std::vector<bool> completedAfter;
    for (int step = 1; step <= 4; ++step) {
        p.service.CompleteStep("INTRO", step);
        // Read after each step, not just at the end, so that completion is shown to come with step
        // 4 and no sooner.
        completedAfter.push_back(p.service.IsCompleted("INTRO"));
    }
    EXPECT_EQ(completedAfter, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(p.provider->sent, (std::vector<std::string>{"01 Tutorial INTRO Steps", "Start Tutorial INTRO",
                                                           "02 Tutorial INTRO Steps", "03 Tutorial INTRO Steps",
                                                           "04 Tutorial INTRO Steps", "Finish Tutorial INTRO"}));
    // The graph's own finish afterwards tells of the finish once more.
    p.provider->sent.clear();
    // Completing again repeats the finish event, yet the saved list still holds INTRO once.
    p.service.Complete("INTRO");
    EXPECT_EQ(p.provider->sent, (std::vector<std::string>{"Finish Tutorial INTRO"}));
    EXPECT_EQ(p.service.GeneratePersistentData().completedTutorials, (std::vector<std::string>{"INTRO"}));
}

TEST(FireTutorialProgress, AFirstStepNeverCompletesAndUnconfiguredIdsAreNotCompleted)
{
    Progress p;
    // Step 1 equals the step count of SHORT, but it is handled as a start: no finish line is sent
    // and the saved list stays empty.
    p.service.CompleteStep("SHORT", 1);
    EXPECT_EQ(p.provider->sent, (std::vector<std::string>{"01 Tutorial SHORT Steps", "Start Tutorial SHORT"}));
    EXPECT_TRUE(p.service.GeneratePersistentData().completedTutorials.empty());

    TutorialsPersistentData saved;
    // GONE has no setting. IsCompleted therefore answers false for it even though the loaded list
    // names it.
    saved.completedTutorials = {"GONE"};
    // INTRO is missing from the loaded list, so its completion comes from the stored step: 12 is
    // past its 4 steps and is kept as 12, not cut down to 4.
    saved.tutorialsSteps.insert_or_assign("INTRO", 12);
    p.service.LoadPersistentData(saved);
    EXPECT_FALSE(p.service.IsCompleted("GONE"));
    EXPECT_TRUE(p.service.IsCompleted("INTRO"));
    EXPECT_EQ(p.service.StoredStep("INTRO"), 12);
    // A replay writes a lower step over the stored one.
    p.service.CompleteStep("INTRO", 2);
    EXPECT_EQ(p.service.StoredStep("INTRO"), 2);
    // With its step back at 2, INTRO no longer counts as completed. GONE is written out again, so
    // saving keeps an id that the settings don't know.
    EXPECT_EQ(p.service.GeneratePersistentData().completedTutorials, (std::vector<std::string>{"GONE"}));
    // This service keeps steps to itself: neither the load of 12 nor the replay of step 2 reached
    // the setting.
    EXPECT_EQ(p.settings->list[0]->LastCompletedStep(), 0);
}

class ProgressRunner final : public Primary::ITutorialsService {
public:
    bool running = false;
    // "Unknown" is the answer that stands for no tutorial being due.
    std::string due = "Unknown";
    std::vector<std::string> started;
    bool IsAnyTutorialRunning() const override { return running; }
    void Initialize() override {}
    std::string FindTutorialToStart() override { return due; }
    void CompleteCompletedTutorials() override {}
    // Notes the id without setting running, so the flag stays as the case chose it.
    void StartTutorial(const std::string& id) override { started.push_back(id); }
    void FinishTutorial(const std::string&) override {}
    void OnGameplayEventTriggered(const std::string&) override {}
    void Dispose() override {}
};

// Each row sets what the runner reports and names the call to make. A start by name succeeds only
// when that tutorial is the one due, which is why asking for UPGRADE_SQUARE while INTRO is due is
// refused.
TEST(FireTutorialsHelper, OnlyTheFirstDueTutorialIsConsidered)
{
    struct Case {
        const char* name;
        bool running;
        std::string due;
        std::function<bool(FireTutorialsHelper&)> call;
        bool result;
    };
    const std::vector<Case> cases = {
        {"any, INTRO due", false, "INTRO", [](auto& h) { return h.TryStartAnyTutorial(); }, true},
        {"refused while one runs", true, "INTRO", [](auto& h) { return h.TryStartAnyTutorial(); }, false},
        {"none due", false, "Unknown", [](auto& h) { return h.TryStartAnyTutorial(); }, false},
        {"the disaster is not on the game-flow list", false, "FIRST_DISASTER",
         [](auto& h) { return h.TryStartAnyTutorial(); }, false},
        {"the disaster by its own call", false, "FIRST_DISASTER",
         [](auto& h) { return h.TryStartTutorial(eFireTutorial::FIRST_DISASTER); }, true},
        {"INTRO due first holds back UPGRADE_SQUARE", false, "INTRO",
         [](auto& h) { return h.TryStartTutorial(eFireTutorial::UPGRADE_SQUARE); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Capture, runner and helper are made anew for each row, so a message or a start from one
        // row can't satisfy the next.
        platform::engine::LogCapture log;
        auto runner = std::make_shared<ProgressRunner>();
        runner->running = c.running;
        runner->due = c.due;
        FireTutorialsHelper helper;
        helper.InjectDependencies(runner);
        EXPECT_EQ(c.call(helper), c.result);
        // A successful call must have started exactly the due id, and a refused one nothing at
        // all.
        EXPECT_EQ(runner->started, c.result ? std::vector<std::string>{c.due} : std::vector<std::string>{});
        // The message is tied to the running flag, not to the refusal: rows refused for another
        // reason must not log it.
        EXPECT_EQ(log.Contains("NOPE, a tutorial is running."), c.running);
    }
}

TEST(FireTutorialsHelper, TheGameFlowListIsEveryTutorialButTheDisaster)
{
    // No runner is injected, since the list is already filled on construction. The comparison
    // fixes the order of the nine ids as well as their presence.
    FireTutorialsHelper helper;
    EXPECT_EQ(helper.tutorialsToStartOnGameFlow,
              (std::vector<std::string>{"INTRO", "UPGRADE_SQUARE", "UPGRADE_VEHICLE", "SECOND_VEHICLE", "TAP_TO_FILL",
                                        "BUILD_SQUARE", "PRESTIGE", "SPEND_TECH", "NEW_DISTRICT"}));
}

} // namespace
