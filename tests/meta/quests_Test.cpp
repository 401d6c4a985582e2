// Quests: measuring goals from statistics, building groups from the server's records, claiming through the
// claim call, and the city's active group, descriptions, claim steps and listeners.
#include "meta/quests/FireQuestListeners.h"
#include "meta/quests/QuestsGameInstaller.h"

#include "kernel/save/ISaveService.h"
#include "meta/statistics/StatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/LogCapture.h"
#include "platform/localization/Localization.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/analytics/ResourceEvent.h"
#include "server/calls/CallFactory.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using server::gamedata::QuestDynamicModel;
using server::gamedata::QuestGroupDynamicModel;
using server::gamedata::QuestStaticModel;

// Runs the quest system inside a real dependency container, with in-memory models for definitions
// and records, and test doubles for the claim call, analytics, saving and the listeners. A typical
// test defines quests, adds records and groups, calls Build, then starts the resolved system and
// changes statistics or answers a claim. A claim stays pending until AnswerClaim rewrites the
// group record and runs the stored success callback, which leads the system to read the records
// again. Several doubles write into one trace through this pointer, so the order of steps across
// them can be compared as a single list.
std::vector<std::string>* g_trace = nullptr;
void Note(const std::string& what)
{
    // Without a running fixture the pointer is null and the note is dropped.
    if (g_trace) g_trace->push_back(what);
}

// A claim that answers when the test says so, and records what it was sent.
class ScriptedClaim final : public server::CallQuestsClaim {
public:
    // Keeps both callbacks and runs neither, so the claim stays pending until the test calls ok or
    // fail on the stored object.
    void Call(Callback onOk, Callback onFail) override
    {
        // The session is left out, so the text depends only on what was claimed, for example
        // {"quest_group":"G","quest_id":"LOCAL"}.
        sent.push_back(ParametersWithoutSessionAsJson());
        Note("call " + ParametersWithoutSessionAsJson());
        ok = std::move(onOk);
        fail = std::move(onFail);
        // shared_from_this needs an object already owned by a shared_ptr, which the make_shared in
        // ClaimCreator provides. The static pointer also keeps the call alive until it is
        // answered.
        last = std::static_pointer_cast<ScriptedClaim>(shared_from_this());
    }
    // Static because the call is created through the factory and the test has no other handle on
    // it. Both statics outlive a fixture, so SetUp empties them before each test.
    static inline std::vector<std::string> sent;
    static inline std::shared_ptr<ScriptedClaim> last;
    Callback ok, fail;
};

class ClaimCreator final : public server::ICallCreator {
public:
    // Makes a new object per request, so a later claim cannot overwrite the callbacks of an
    // earlier one.
    std::shared_ptr<server::CallBase> CreateCall() override { return std::make_shared<ScriptedClaim>(); }
};

class QuestAnalytics final : public server::analytics::IAnalyticsProvider {
public:
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    using IAnalyticsProvider::SendEvent;
    // Flattens an event to one line that tests compare literally, such as "design Q Quests
    // Claimed" or "resource Quest Q 25 money". Changing the order of the words here breaks those
    // expectations.
    bool SendEvent(const server::analytics::IEvent& e) override
    {
        if (auto* d = dynamic_cast<const server::analytics::DesignEvent*>(&e)) {
            std::string text = "design " + d->Name();
            // Categories may be absent, so they are checked before being dereferenced; the line
            // then holds just the name.
            if (d->Categories())
                for (const auto& c : *d->Categories()) text += " " + c;
            events.push_back(text);
        } else if (auto* r = dynamic_cast<const server::analytics::ResourceEvent*>(&e)) {
            events.push_back("resource " + r->ItemType() + " " + r->ItemId() + " " + std::to_string(r->ResourceAmount()) + " " +
                             r->ResourceType());
        }
        Note(events.empty() ? "event" : events.back());
        return true;
    }
    std::vector<std::string> events;
};

class Saves final : public kernel::ISaveService {
public:
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    void Save(std::shared_ptr<kernel::ISaveDataEventListener> listener) override
    {
        // The two texts tell apart a save with a listener from one without; the claim test expects
        // the plain "save".
        Note(listener ? "save with listener" : "save");
        ++saves;
    }
    void ForceSaveInRemote(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    std::shared_ptr<kernel::GamePersistentModelBase> PersistentModelBase() const override { return nullptr; }
    int saves = 0;
};

class SystemEvents final : public meta::IFireQuestSystemEventsListener {
public:
    void OnQuestGroupRefresh(const std::shared_ptr<meta::QuestGroupController>& group) override
    {
        // A null group is a normal report: it means that no active group is left, and it is noted
        // as "refresh none".
        Note("refresh " + (group ? group->Id() : std::string("none")));
        ++refreshes;
    }
    void OnClaimQuestSuccess(meta::QuestController& quest) override { Note("success " + quest.GetDynamicModel()->id); }
    void OnClaimQuestError() override
    {
        Note("error");
        ++errors;
    }
    int refreshes = 0;
    int errors = 0;
};

// Appends on each report instead of setting a flag, so a completion reported twice shows up as a
// repeated id and fails the list comparisons.
class QuestEvents final : public meta::IQuestEventListener {
public:
    void OnQuestComplete(meta::QuestController& quest) override { completed.push_back(quest.GetDynamicModel()->id); }
    void OnQuestGoalCompleted(meta::QuestController& quest, int goal) override
    {
        // The goal index counts from zero: "Q:1" is the second goal of quest Q.
        goals.push_back(quest.GetDynamicModel()->id + ":" + std::to_string(goal));
    }
    std::vector<std::string> completed;
    std::vector<std::string> goals;
};

struct Goal {
    std::string stat;
    int value;
    // The default lets a test write {"S", 10} and get a goal in the GLOBAL context.
    std::string context = "GLOBAL";
};

class Quests : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_trace = &trace;
        ScriptedClaim::sent.clear();
        ScriptedClaim::last.reset();
        // Registered before Build binds the factory, so the system's claims reach the scripted
        // call from the start.
        factory->Add<server::CallQuestsClaim>(std::make_shared<ClaimCreator>(), true);
    }
    void TearDown() override
    {
        // Disposal runs while the trace pointer is still set, so notes made during it land in a
        // living vector. The pointer is cleared last because that vector belongs to this fixture
        // and dies with it. The null check covers tests that never call Build.
        if (container) container->Dispose();
        ScriptedClaim::last.reset();
        g_trace = nullptr;
    }

    // Spreads the goals over four parallel arrays, where entry i of each describes goal i, so they
    // have equal lengths here. Rewards and amounts are taken as given and may differ in length,
    // which the claim-order test uses.
    void Define(const std::string& id, std::vector<Goal> goals, bool atServer = false,
                std::vector<std::string> rewards = {"money"}, std::vector<int> amounts = {10}, std::string description = "QD")
    {
        auto d = std::make_shared<QuestStaticModel>();
        d->id = id;
        d->resolved_at_server = atServer;
        d->description = std::move(description);
        d->reward_resource = std::move(rewards);
        d->reward_amount = std::move(amounts);
        for (const auto& g : goals) {
            d->goal_check.push_back("CHECK_STATISTIC");
            d->goal_context.push_back(g.context);
            d->goal_parameter.push_back(g.stat);
            d->goal_value.push_back(g.value);
        }
        statics->SetQuest(id, d);
    }
    // Returns the same object that was handed to the model, so a test can still set start amounts
    // or completion on it. An empty template id means that the definition has the record's own id.
    // Calling it again for an id stores a fresh record.
    std::shared_ptr<QuestDynamicModel> Record(const std::string& id, const std::string& templateId = {})
    {
        auto q = std::make_shared<QuestDynamicModel>();
        q->id = id;
        q->template_id = templateId.empty() ? id : templateId;
        dynamics->SetQuest(id, q);
        return q;
    }
    // The quest ids are not checked against records or definitions, so a test can list ids that
    // lead nowhere. A second call for the same id hands the model a new list, which is how a
    // server reply is imitated.
    void Group(const std::string& id, std::vector<std::string> quests)
    {
        auto g = std::make_shared<QuestGroupDynamicModel>();
        g->id = id;
        g->template_id = id;
        g->quests = std::move(quests);
        dynamics->SetQuestsGroup(id, g);
    }

    // The game's composition, with the given quest listener in place of the game's (or the game's).
    void Build(bool gameListener = false)
    {
        container = platform::di::Container::Create(nullptr, "quests");
        auto& c = *container;
        c.Bind<server::gamedata::IGameStaticModel>().FromInstance(std::static_pointer_cast<server::gamedata::IGameStaticModel>(statics));
        c.Bind<server::gamedata::IGameDynamicModel>().FromInstance(std::static_pointer_cast<server::gamedata::IGameDynamicModel>(dynamics));
        c.Bind<meta::statistics::Primary::IStatisticsSystem>().FromInstance(
            std::static_pointer_cast<meta::statistics::Primary::IStatisticsSystem>(stats));
        c.Bind<server::CallFactory>().FromInstance(factory);
        c.Bind<server::analytics::IAnalyticsProvider>().FromInstance(std::static_pointer_cast<server::analytics::IAnalyticsProvider>(analytics));
        c.Bind<kernel::ISaveService>().FromInstance(std::static_pointer_cast<kernel::ISaveService>(saves));
        meta::QuestsInstaller module(false);
        c.Install(module);
        // Binds both names to one single instance, so resolving the base type gives the same
        // system as the derived one.
        c.Bind<meta::FireQuestSystem, meta::QuestSystem>().To<meta::FireQuestSystem>().AsSingle();
        c.Bind<meta::IQuestPersistentService>().To<meta::FireQuestPersistentService>().AsSingle();
        // With true, the game's own listener reacts to completions and the lists in questEvents
        // stay empty. The default records completions for the test to compare.
        if (gameListener)
            c.Bind<meta::IQuestEventListener>().To<meta::FireQuestEventListener>().AsSingle();
        else
            c.Bind<meta::IQuestEventListener>().FromInstance(std::static_pointer_cast<meta::IQuestEventListener>(questEvents));
        c.Bind<meta::IFireQuestSystemEventsListener>().FromInstance(
            std::static_pointer_cast<meta::IFireQuestSystemEventsListener>(systemEvents));
        // ASSERT_TRUE works only in a function returning void, so the system is left in a fixture
        // field and not returned.
        ASSERT_TRUE(c.Build());
        // The system is resolved but not started; tests call Initialize themselves, which lets
        // them look at its state before the start.
        system = c.Resolve<meta::FireQuestSystem>();
    }
    // The server's reply to a claim: the group no longer lists the quest.
    void AnswerClaim(const std::string& group, std::vector<std::string> remaining)
    {
        ASSERT_TRUE(ScriptedClaim::last);
        // The record must change before the callback runs: the success path reads the records
        // again, and with the old list it would still find the claimed quest in the group.
        Group(group, std::move(remaining));
        // The local copy keeps the call alive while its own callback runs, even if that callback
        // starts another claim and replaces the static pointer.
        auto call = ScriptedClaim::last;
        call->ok(*call);
    }

    std::vector<std::string> trace;
    // Captures from the fixture's creation, so log lines written during Build and Initialize can
    // be checked too.
    platform::engine::LogCapture log;
    // The models, statistics and doubles exist before Build and are bound as these same instances.
    // A test can therefore fill them beforehand and go on changing them while the system runs.
    std::shared_ptr<server::gamedata::GameStaticModel> statics = std::make_shared<server::gamedata::GameStaticModel>();
    std::shared_ptr<server::gamedata::GameDynamicModel> dynamics = std::make_shared<server::gamedata::GameDynamicModel>();
    std::shared_ptr<meta::statistics::Primary::StatisticsSystem> stats = std::make_shared<meta::statistics::Primary::StatisticsSystem>();
    std::shared_ptr<server::CallFactory> factory = std::make_shared<server::CallFactory>();
    std::shared_ptr<QuestAnalytics> analytics = std::make_shared<QuestAnalytics>();
    std::shared_ptr<Saves> saves = std::make_shared<Saves>();
    std::shared_ptr<SystemEvents> systemEvents = std::make_shared<SystemEvents>();
    std::shared_ptr<QuestEvents> questEvents = std::make_shared<QuestEvents>();
    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<meta::FireQuestSystem> system;
};

// The target caps the measure: a statistic of 20 against a target of 10 gives the text "10/10" and
// a progress of 1.0, not more. The quest and its goal 0 are each reported exactly once.
TEST_F(Quests, AGoalIsMeasuredFromItsStartAmountAndLimitedToItsTarget)
{
    Define("Q", {{"S", 10}});
    Record("Q")->goal_start_amount = {4};
    Group("G", {"Q"});
    stats->SetInt("S", 20);
    Build();
    system->Initialize();
    auto quest = system->GetQuestGroup("G")->GetQuests().at("Q");
    EXPECT_EQ(quest->GetDynamicModel()->visual_progress, std::vector<std::string>{"10/10"});
    EXPECT_EQ(quest->GetDynamicModel()->progress, std::vector<float>{1.0f});
    EXPECT_TRUE(quest->IsCompleted());
    EXPECT_EQ(questEvents->completed, std::vector<std::string>{"Q"});
    EXPECT_EQ(questEvents->goals, std::vector<std::string>{"Q:0"});
}

// Completion of a local quest is not final. At 4 of 4 it is completed; once the statistic drops to
// 1, the refresh gives 1 / 4 = 0.25 and withdraws the completion.
TEST_F(Quests, TheTextIsTheShortestFormAndAFallingMeasureLosesTheCompletion)
{
    Define("Q", {{"S", 4}});
    Record("Q");
    Group("G", {"Q"});
    stats->SetInt("S", 4);
    Build();
    system->Initialize();
    // The model is fetched once and read again after the refresh, so the refresh has to update
    // this same object.
    auto model = system->GetQuestGroup("G")->GetQuests().at("Q")->GetDynamicModel();
    ASSERT_TRUE(model->is_completed());
    stats->SetInt("S", 1);
    system->RefreshAllGroups();
    EXPECT_EQ(model->visual_progress[0], "1/4");
    EXPECT_FLOAT_EQ(model->progress[0], 0.25f);
    EXPECT_FALSE(model->is_completed());
}

// Each goal is measured by itself: A gives "3/10", and B, at 5 against a target of 2, is capped to
// "2/2". Goal 1 is reported as done although the quest stays open, since completion needs both
// goals.
TEST_F(Quests, TwoGoalsWithOnlyTheSecondDoneUpdateBothAndLeaveTheQuestOpen)
{
    Define("Q", {{"A", 10}, {"B", 2}});
    Record("Q");
    Group("G", {"Q"});
    stats->SetInt("A", 3);
    stats->SetInt("B", 5);
    Build();
    system->Initialize();
    auto model = system->GetQuestGroup("G")->GetQuests().at("Q")->GetDynamicModel();
    EXPECT_EQ(model->visual_progress, (std::vector<std::string>{"3/10", "2/2"}));
    EXPECT_FALSE(model->is_completed());
    EXPECT_EQ(questEvents->goals, std::vector<std::string>{"Q:1"});
}

// The first non-zero value wins, in the order int, float, double, so zero counts as not set.
// Fractions are cut toward zero: 2.9 becomes 2 and -1.5 becomes -1, not -2. A double too large for
// an int, such as 1e12, is held at 2147483647.
TEST_F(Quests, TheCheckerReadsIntThenFloatThenDoubleTruncated)
{
    struct Case {
        int i;
        float f;
        double d;
        int expected;
    } cases[] = {{0, 2.9f, 7.0, 2}, {5, 2.9f, 7.0, 5}, {0, 0.0f, 7.8, 7}, {0, -1.5f, 0.0, -1}, {0, 0.0f, 1e12, 2147483647}};
    for (const auto& c : cases) {
        // A new system per case, so that no value of "S" carries over from the case before.
        auto s = std::make_shared<meta::statistics::Primary::StatisticsSystem>();
        s->SetInt("S", c.i);
        s->SetFloat("S", c.f);
        s->SetDouble("S", c.d);
        meta::GoalStatisticChecker checker;
        checker.SetStatistics(s);
        EXPECT_EQ(checker.GetActualValue("S"), c.expected) << c.i << " " << c.f << " " << c.d;
    }
}

// All three statistics are 6, so only the context makes the difference. QUEST starts from the
// present value, giving 6 - 6 = 0. GLOBAL resets the start to 0, giving 6. Any other context keeps
// the recorded start of 3, giving 6 - 3 = 3.
TEST_F(Quests, QuestContextTakesTheStartAmountFromTheCheckerAndGlobalFromZero)
{
    Define("Q", {{"A", 10, "QUEST"}, {"B", 10, "GLOBAL"}, {"C", 10, "OTHER"}});
    Record("Q")->goal_start_amount = {1, 2, 3};
    Group("G", {"Q"});
    stats->SetInt("A", 6);
    stats->SetInt("B", 6);
    stats->SetInt("C", 6);
    Build();
    system->Initialize();
    auto model = system->GetQuestGroup("G")->GetQuests().at("Q")->GetDynamicModel();
    EXPECT_EQ(model->goal_start_amount, (std::vector<int32_t>{6, 0, 3}));
    EXPECT_EQ(model->visual_progress, (std::vector<std::string>{"0/10", "6/10", "3/10"}));
}

TEST_F(Quests, MendsATargetOfZeroIsDoneAndShortArraysAndMissingCheckersMeasureNothing)
{
    // A target of 0 counts as reached at once with progress 1.0, so no division by zero takes
    // place. The statistic of 9 is capped to the target, hence the text "0/0".
    Define("ZERO", {{"S", 0}});
    Record("ZERO");
    // Built by hand because Define keeps the goal arrays equally long. Here two checks face one
    // context, one parameter and one value, so the second goal has nothing to measure.
    auto shortOne = std::make_shared<QuestStaticModel>();
    shortOne->id = "SHORT";
    shortOne->goal_check = {"CHECK_STATISTIC", "CHECK_STATISTIC"};
    shortOne->goal_context = {"GLOBAL"};
    shortOne->goal_parameter = {"S"};
    shortOne->goal_value = {5};
    statics->SetQuest("SHORT", shortOne);
    Record("SHORT");
    Define("NOCHECK", {{"S", 3}});
    // Changes the stored definition through the returned pointer, before the system reads it. The
    // checker name is one that the container cannot resolve.
    statics->GetQuest("NOCHECK")->goal_check = {"CHECK_NOTHING"};
    Record("NOCHECK");
    Group("G", {"ZERO", "SHORT", "NOCHECK"});
    stats->SetInt("S", 9);
    Build();
    system->Initialize();
    const auto& quests = system->GetQuestGroup("G")->GetQuests();
    auto zero = quests.at("ZERO")->GetDynamicModel();
    EXPECT_TRUE(zero->is_completed());
    EXPECT_EQ(zero->progress, std::vector<float>{1.0f});
    EXPECT_EQ(zero->visual_progress, std::vector<std::string>{"0/0"});
    auto shortModel = quests.at("SHORT")->GetDynamicModel();
    // The number of checks sets the number of goals: the result arrays have two entries even
    // though the other definition arrays have one.
    EXPECT_EQ(shortModel->progress.size(), 2u);
    EXPECT_EQ(shortModel->goal_start_amount.size(), 2u);
    EXPECT_EQ(shortModel->goal_completed.size(), 2u);
    EXPECT_EQ(shortModel->visual_progress[0], "5/5");
    EXPECT_TRUE(log.Contains("#Quests# quest SHORT lists fewer goal contexts"));
    auto noCheck = quests.at("NOCHECK")->GetDynamicModel();
    // Without a checker the measure stays 0, although the statistic of 9 is well past the target
    // of 3.
    EXPECT_EQ(noCheck->visual_progress[0], "0/3");
    EXPECT_FALSE(noCheck->is_completed());
    EXPECT_TRUE(log.Contains("QuestController GoalChecker CHECK_NOTHING can't be initialized (not found?), in quest NOCHECK Exception "));
}

// Covers two ways for a listed quest to drop out: GONE has no record at all, while ORPHAN has a
// record whose template is not defined. Each has its own log text, and Q after them in the list is
// still created, so the total is 1.
TEST_F(Quests, MissingRecordsAreLoggedWithTheirTextsAndSkipped)
{
    Define("Q", {{"S", 1}});
    Record("Q");
    Record("ORPHAN", "NO_DEFINITION");
    Group("G", {"GONE", "ORPHAN", "Q"});
    auto list = std::make_shared<QuestGroupDynamicModel>();
    Build();
    system->Initialize();
    // A group the list names but whose record is gone: the operator keeps it, empty.
    system->GetQuestGroup("G")->Initialize("MISSING");
    EXPECT_TRUE(log.Contains("Unable to find MISSING in server data. Ignoring."));
    // Starts again after the group was pointed at an id without a record; G is then found under
    // its own id with Q in it.
    system->Initialize();
    EXPECT_TRUE(log.Contains("Unable to find quest GONE defined in quest group G. Ignoring"));
    EXPECT_TRUE(log.Contains("Unable to create quest ORPHAN. No static model with id NO_DEFINITION found."));
    EXPECT_EQ(system->GetQuestGroup("G")->TotalQuests(), 1);
}

// A claim's reply also refreshes the other quests of the group. REMOTE is resolved at the server,
// so its completion comes from its record and not from the statistic, which is never set here.
TEST_F(Quests, AServerQuestCompletedOnTheResyncAfterAnotherClaimIsReportedOnce)
{
    Define("LOCAL", {{"S", 1}});
    Define("REMOTE", {{"S", 1}}, true);
    Record("LOCAL");
    Record("REMOTE");
    Group("G", {"LOCAL", "REMOTE"});
    Build();
    system->Initialize();
    EXPECT_TRUE(questEvents->completed.empty());
    auto group = system->GetQuestGroup("G");
    std::shared_ptr<meta::QuestController> claimed;
    bool called = false;
    group->Claim("LOCAL", [&](std::shared_ptr<meta::QuestController> q) {
        called = true;
        claimed = q;
    });
    // Stores a fresh record for REMOTE, as server data arriving with the reply would. It has to be
    // in place before AnswerClaim runs the callback that reads it.
    auto done = Record("REMOTE");
    done->set_is_completed(true);
    AnswerClaim("G", {"REMOTE"});
    ASSERT_TRUE(called);
    ASSERT_TRUE(claimed);
    // The callback still receives the controller of the claimed quest, although the group's list
    // no longer contains it.
    EXPECT_EQ(claimed->GetDynamicModel()->id, "LOCAL");
    EXPECT_EQ(questEvents->completed, std::vector<std::string>{"REMOTE"});
    // A second sync sees the same completed record and must not report it again, so the list stays
    // at one entry.
    group->SyncWithServer();
    EXPECT_EQ(questEvents->completed, std::vector<std::string>{"REMOTE"});
    EXPECT_EQ(ScriptedClaim::sent, std::vector<std::string>{R"({"quest_group":"G","quest_id":"LOCAL"})"});
}

// The callback runs even when the id is not in the group, and does so before Claim returns, with a
// null controller. Callers must therefore check the pointer they are given.
TEST_F(Quests, ClaimingAnIdTheGroupLacksAnswersNoneWithoutACall)
{
    Define("Q", {{"S", 1}});
    Record("Q");
    Group("G", {"Q"});
    Build();
    system->Initialize();
    bool called = false;
    std::shared_ptr<meta::QuestController> got;
    system->GetQuestGroup("G")->Claim("OTHER", [&](std::shared_ptr<meta::QuestController> q) {
        called = true;
        got = q;
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(got);
    EXPECT_TRUE(ScriptedClaim::sent.empty());
}

// After disposal, lookups give null, while saving and refreshing leave just a log line. The three
// texts share their beginning and end and differ in the words of the loop.
TEST_F(Quests, AfterDisposeNothingIsFoundAndChangesOnlyLog)
{
    Define("Q", {{"S", 1}});
    Record("Q");
    Group("G", {"Q"});
    Build();
    system->Initialize();
    ASSERT_TRUE(system->GetQuestGroup("G"));
    system->Dispose();
    EXPECT_FALSE(system->GetQuestGroup("G"));
    EXPECT_FALSE(system->ActiveQuestGroup);
    system->Save();
    system->RefreshAllGroups();
    system->RefreshById("G");
    for (const char* what : {"save", "refresh all groups on", "refresh one group on"})
        EXPECT_TRUE(log.Contains(std::string("#Quests# Not an error really, but...trying to ") + what +
                                 " a disposed QuestSystem. Nothing happens."))
            << what;
}

// Controllers and checkers must not be shared, since each controller keeps the state of one quest
// or group. In each comparison both pointers live until the expression ends, so a reused address
// cannot pass for the same object.
TEST_F(Quests, TheInstallerMakesANewControllerAndCheckerPerRequest)
{
    Build();
    EXPECT_NE(container->Resolve<meta::QuestController>("LOCAL"), container->Resolve<meta::QuestController>("LOCAL"));
    EXPECT_TRUE(std::dynamic_pointer_cast<meta::QuestControllerServer>(container->Resolve<meta::QuestController>("SERVER")));
    EXPECT_NE(container->Resolve<meta::IGoalChecker>("CHECK_STATISTIC"), container->Resolve<meta::IGoalChecker>("CHECK_STATISTIC"));
    EXPECT_NE(container->Resolve<meta::QuestGroupController>(), container->Resolve<meta::QuestGroupController>());
    EXPECT_EQ(container->Resolve<meta::QuestSystem>().get(), static_cast<meta::QuestSystem*>(system.get()));
}

// ---- the city's side ----

TEST_F(Quests, TheActiveGroupIsTheFirstHoldingAQuestThenTheNextThenNone)
{
    Define("Q1", {{"S", 5}});
    Define("Q2", {{"S", 5}});
    Define("Q3", {{"S", 5}});
    Record("Q1");
    Record("Q2");
    Record("Q3");
    // Group A comes first but is empty, so it is passed over and B becomes the active group.
    Group("A", {});
    Group("B", {"Q1", "Q2"});
    Group("C", {"Q3"});
    Build();
    system->Initialize();
    ASSERT_TRUE(system->ActiveQuestGroup);
    EXPECT_EQ(system->ActiveQuestGroup->Id(), "B");
    EXPECT_EQ(system->RecommendedQuest()->GetDynamicModel()->id, "Q1");
    // A value of 5 meets the goals of Q1 and Q2 alike; despite its name, IsAnyQuestCompleted
    // returns a quest, here the first completed one.
    stats->SetInt("S", 5);
    system->RefreshActiveQuestGroup();
    EXPECT_EQ(system->IsAnyQuestCompleted()->GetDynamicModel()->id, "Q1");

    // Each row holds the quest to claim, the group whose record changes and the ids left in it.
    // Clearing B with Q2 makes C active, and only then is Q3 in the active group and open to a
    // claim.
    for (const auto& [id, group, remaining] : std::vector<std::tuple<std::string, std::string, std::vector<std::string>>>{
             {"Q1", "B", {"Q2"}}, {"Q2", "B", {}}, {"Q3", "C", {}}}) {
        system->ClaimQuest(id);
        AnswerClaim(group, remaining);
    }
    EXPECT_FALSE(system->ActiveQuestGroup);
    EXPECT_EQ(trace.back(), "success Q3");
}

TEST_F(Quests, TheClaimRunsItsSevenStepsInOrder)
{
    // Two rewards with a single amount: money is reported with 25, and gems, having no amount,
    // produces no resource event.
    Define("Q", {{"S", 1}}, false, {"money", "gems"}, {25});
    Record("Q");
    Group("G", {"Q"});
    Build();
    system->Initialize();
    // Kept before the claim, because the group lets go of the quest once the reply is handled.
    auto quest = system->ActiveQuestGroup->GetQuests().at("Q");
    system->ClaimQuest("Q");
    // Drops the lines of the start and of the call itself, so the comparison covers what the reply
    // causes.
    trace.clear();
    AnswerClaim("G", {});
    // The claimed mark leaves no line in the trace, so it is checked on the model, apart from the
    // six lines expected below.
    EXPECT_TRUE(quest->GetDynamicModel()->is_claimed());
    // Both refreshes say "none" because Q was the last quest. The save comes before the success
    // report, so a listener told of the success finds the save already requested.
    const std::vector<std::string> expected{"design Q Quests Claimed", "resource Quest Q 25 money", "refresh none", "refresh none",
                                            "save", "success Q"};
    EXPECT_EQ(trace, expected);
}

TEST_F(Quests, AFailedClaimAndAnUnknownIdEachReportAnErrorAndKeepTheQuest)
{
    Define("Q", {{"S", 1}});
    Record("Q");
    Group("G", {"Q"});
    Build();
    system->Initialize();
    system->ClaimQuest("Q");
    ASSERT_TRUE(ScriptedClaim::last);
    auto call = ScriptedClaim::last;
    // A failure leaves the quest held and unclaimed, and nothing is saved, so the player can claim
    // it again.
    call->fail(*call);
    EXPECT_EQ(systemEvents->errors, 1);
    EXPECT_TRUE(system->ActiveQuestGroup->Holds("Q"));
    EXPECT_FALSE(system->ActiveQuestGroup->GetQuests().at("Q")->GetDynamicModel()->is_claimed());

    // Emptied so that the check below speaks for the second claim alone: an id that is not held
    // gives an error without any call.
    ScriptedClaim::sent.clear();
    system->ClaimQuest("NOT_HELD");
    EXPECT_EQ(systemEvents->errors, 2);
    EXPECT_TRUE(ScriptedClaim::sent.empty());
    EXPECT_EQ(saves->saves, 0);
}

TEST_F(Quests, TheSingleTextIsUsedOnlyWhenTheSheetHasIt)
{
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const auto dir = std::filesystem::temp_directory_path() / ("fire-quests-texts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Localization reads it.
    std::ofstream(dir / "QUESTS.json") << R"({"EN": {"WITH": "Put out {0} fires", "WITH_SINGLE": "Put out a fire",
                                              "WITHOUT": "Own {0} trucks"}})";
    platform::localization::Localization texts(dir.string());
    // The shared pointer applies to the whole process and texts is a local object. The former
    // value must be put back before this function ends, or later code would use a destroyed
    // object.
    auto* before = platform::localization::Localization::Shared();
    platform::localization::Localization::SetShared(&texts);
    // The description is a text key. For a target of 1 the key with _SINGLE added is tried first;
    // without such a text the plain one is used with the number filled in, hence "Own 1 trucks".
    // An unknown quest gives an empty string.
    Define("ONE_WITH", {{"S", 1}}, false, {}, {}, "WITH");
    Define("MANY_WITH", {{"S", 3}}, false, {}, {}, "WITH");
    Define("ONE_WITHOUT", {{"S", 1}}, false, {}, {}, "WITHOUT");
    Build();
    EXPECT_EQ(system->GetQuestDescription("ONE_WITH"), "Put out a fire");
    EXPECT_EQ(system->GetQuestDescription("MANY_WITH"), "Put out 3 fires");
    EXPECT_EQ(system->GetQuestDescription("ONE_WITHOUT"), "Own 1 trucks");
    EXPECT_EQ(system->GetQuestDescription("NONE"), "");
    platform::localization::Localization::SetShared(before);
    std::filesystem::remove_all(dir);
}

TEST_F(Quests, CompletionOutsideTheActiveGroupChangesNothing)
{
    Define("ACTIVE", {{"A", 5}});
    Define("LATER", {{"B", 5}});
    Record("ACTIVE");
    Record("LATER");
    Group("G1", {"ACTIVE"});
    Group("G2", {"LATER"});
    Build(true);
    system->Initialize();
    // The start already reports refreshes, so the test compares against this baseline and not
    // against zero.
    const int refreshes = systemEvents->refreshes;
    // Completes LATER, which sits in G2 while G1 is active: the game's listener must cause no
    // refresh and no change of group.
    stats->SetInt("B", 5);
    system->RefreshAllGroups();
    EXPECT_EQ(systemEvents->refreshes, refreshes);
    EXPECT_EQ(system->ActiveQuestGroup->Id(), "G1");
    stats->SetInt("A", 5);
    system->RefreshAllGroups();
    EXPECT_EQ(systemEvents->refreshes, refreshes + 1) << "the active group's completion refreshes it";
}

// What the main screen sizes its quest notices by: the quests held, less those already announced,
// and the quests the game data defines (counted as the system starts).
TEST_F(Quests, HeldQuestsAreCountedBesidesTheListedOnesAndTheDefinedOnesAtTheStart)
{
    // Q4 is defined but has neither a record nor a group, which makes the two counts differ: 4
    // defined against 3 held.
    for (const char* id : {"Q1", "Q2", "Q3", "Q4"}) Define(id, {{"S", 5}});
    Record("Q1");
    Record("Q2");
    Record("Q3");
    Group("B", {"Q1", "Q2"});
    Group("C", {"Q3"});
    Build();
    EXPECT_EQ(system->DefinedQuestsCount(), 0u) << "counted as the system starts";
    system->Initialize();
    EXPECT_EQ(system->DefinedQuestsCount(), 4u);
    EXPECT_EQ(system->HeldQuestsCount(), 3u);
    struct Case {
        std::vector<std::string> besides;
        size_t held;
    };
    // A listed id lowers the count only if it is held: of "X" and "Q2" just Q2 counts, so 3 - 1 =
    // 2. The order of the ids does not matter.
    for (const Case& c : std::vector<Case>{{{}, 3}, {{"Q1"}, 2}, {{"Q3", "Q1"}, 1}, {{"X", "Q2"}, 2}, {{"Q1", "Q2", "Q3"}, 0}})
        EXPECT_EQ(system->HeldQuestsCount(c.besides), c.held) << c.besides.size() << " listed";
    system->Dispose();
    EXPECT_EQ(system->HeldQuestsCount(std::vector<std::string>{}), 0u) << "a disposed system holds none";
}

} // namespace
