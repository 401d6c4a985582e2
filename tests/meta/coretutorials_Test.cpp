// The core tutorial framework over real state machines: the resumable-step scan, progress and step tracking sent
// to the server by the rules of their records, skipping with and without a finish action, the touch filter and
// the two start-up tasks.
#include "tests/server/calls_Support.h"

#include "meta/coretutorials/TutorialActions.h"
#include "meta/coretutorials/TutorialController.h"
#include "meta/coretutorials/TutorialTasks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"
#include "server/UserModel.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/gamedata/GameDynamicModel.h"
#include "ui/framework/FilteredInputModule.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

using namespace meta::coretutorials;
using platform::fsm::StateMachineComponent;

// A step that stays until "NEXT"; whether it resumes and whether it was skipped are kept per step number.
class TestStep : public ResumableTutorialStep {
public:
    // Static, because the machine creates the step objects from the graph and a test has no
    // pointer to them. What a test puts here holds for all steps of all graphs.
    static inline std::set<int> resume;
    static inline std::vector<int> skipped;
    void OnEnter() override {}
    // A step resumes when its number is in the set, so a test chooses the starting state by
    // numbers alone.
    bool ShouldResume() override { return resume.count(tutorialStep.Get()) != 0; }
    void SkipTutorialStep() override { skipped.push_back(tutorialStep.Get()); }
};

// Writes one state holding a single TestStep and a NEXT transition: Step("S1", 1, "S2") is the
// state S1 with step number 1 that leads to S2.
std::string Step(const std::string& name, int step, const std::string& next)
{
    return R"({"name": ")" + name + R"(", "actions": [{"type": "TestStep", "params": {"tutorialStep": )" + std::to_string(step) +
           R"(}}], "transitions": {"NEXT": ")" + next + R"("}})";
}

// Completion is saved, then the tutorial finishes in a state of its own: the enabling scan hands the finish
// callback only to a finish action that opens its state.
const std::string kDone =
    R"({"name": "Done", "actions": [{"type": "SetTutorialProgress", "params": {"progressLevel": 100000}}], "transitions": {"FINISHED": "End"}},
       {"name": "End", "actions": [{"type": "FinishTutorial"}]})";

// Built when the program starts, from `kDone`, which therefore has to stay defined above it. In
// `nofinish` the two steps lead to each other and no finish action exists. The tracking graphs
// begin at a waiting step 0, so that tracking happens on a NEXT the test sends; step 9 then keeps
// the machine in T.
const std::map<std::string, std::string> kGraphs = {
    {"steps", R"({"startState": "S1", "states": [)" + Step("S1", 1, "S2") + "," + Step("S2", 2, "S3") + "," + Step("S3", 3, "Done") +
                  "," + kDone + "]}"},
    {"empty", R"({"startState": "S1", "states": [)" + Step("S1", 1, "Rest") + R"(, {"name": "Rest", "actions": []}]})"},
    {"nofinish", R"({"startState": "S1", "states": [)" + Step("S1", 1, "S2") + "," + Step("S2", 2, "S1") + "]}"},
    {"filter", R"({"startState": "W", "states": [)" + Step("W", 0, "F") + R"(,
        {"name": "F", "actions": [{"type": "FilterInput", "params": {"clickableObject": "Button", "clickableWithoutCallbackObjects": ["A", "B"]}},
                                  {"type": "TestStep", "params": {"tutorialStep": 1}}],
         "transitions": {"OnTouchUnhandled": "U"}},
        {"name": "U", "actions": [{"type": "UnfilterInput"}, {"type": "TestStep", "params": {"tutorialStep": 2}}]}]})"},
    {"track1", R"({"startState": "W", "states": [)" + Step("W", 0, "T") +
                   R"(, {"name": "T", "actions": [{"type": "TrackTutorialStep", "params": {"tutorialStep": 1}}, {"type": "TestStep", "params": {"tutorialStep": 9}}], "transitions": {"NEXT": "W"}}]})"},
    {"track5", R"({"startState": "W", "states": [)" + Step("W", 0, "T") +
                   R"(, {"name": "T", "actions": [{"type": "TrackTutorialStep", "params": {"tutorialStep": 5}}, {"type": "TestStep", "params": {"tutorialStep": 9}}], "transitions": {"NEXT": "W"}}]})"},
};

struct Progress {
    std::string chapter;
    int level;
    // Lets whole vectors of sent progress be compared in one expectation.
    bool operator==(const Progress&) const = default;
};

class TutorialWorld : public callstest::CallsWorld {
public:
    // Prepares the calls, writes every graph to disk and resets the static state of TestStep. A
    // test must set `resume` after making its world, as this constructor empties it.
    TutorialWorld()
    {
        settings->setSession("S");
        calls = platform::di::Container::Create(container, "tutorials");
        calls->BindFactory<server::CallProgressSet::Factory>().NonLazy();
        EXPECT_TRUE(calls->Build());
        // The folder carries the test's name, so different tests do not write into one another's
        // graphs.
        folder = std::filesystem::temp_directory_path() /
                 ("core_tutorials_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
        for (const auto& [name, text] : kGraphs) std::ofstream(folder / (name + ".json")) << text;
        auto& runtime = platform::fsm::FsmRuntime::Current();
        runtime.SetGraphFolder(folder.string());
        RegisterTutorialActions();
        // The runtime outlives a single world, and several tests make many of them, so the type is
        // registered only the first time.
        if (!runtime.Actions().Contains("TestStep")) runtime.Actions().Register<TestStep>("TestStep");
        TestStep::resume.clear();
        TestStep::skipped.clear();
    }
    // The objects go first, while the calls and the graph folder they were given are still there.
    ~TutorialWorld()
    {
        for (auto* o : objects) platform::engine::Destroy(o);
        calls->Dispose();
        std::filesystem::remove_all(folder);
    }
    // Builds a tutorial that is ready but not running. An empty graph name leaves the machine
    // without a graph, which gives a tutorial that cannot be enabled.
    TutorialController* Tutorial(const std::string& graph, const std::string& id = "intro")
    {
        auto* object = platform::engine::GameObject::Create("Tutorial " + id);
        objects.push_back(object);
        auto* machine = object->AddComponent<StateMachineComponent>();
        // Off until the controller enables it; the tests check that Enable turns it on and that
        // finishing turns it off again.
        machine->SetEnabled(false);
        if (!graph.empty()) machine->SetGraph(graph);
        auto* controller = object->AddComponent<TutorialController>();
        controller->tutorialId = id;
        controller->userModel = user;
        controller->inputModule = input;
        controller->analyticsProvider = analytics;
        controller->gameDynamicModel = model;
        controller->callFactory = container->Resolve<server::CallFactory>();
        return controller;
    }
    // Puts a level into the model without any call, as a server's reply would; an existing record
    // for the id is replaced.
    void SetLevel(const std::string& id, int level)
    {
        auto record = std::make_shared<server::gamedata::ProgressDynamicModel>();
        record->id = id;
        record->currentLevel = level;
        model->progressMap().MutableEntries().insert_or_assign(id, record);
    }
    // The progress the calls sent, in order.
    std::vector<Progress> Sent()
    {
        // Lets calls made just before reach the fake server's list of requests before that list is
        // read.
        Frames(2);
        std::vector<Progress> sent;
        for (const auto& request : fake->requests())
            for (const auto& field : request.fields)
                if (field.name == "data" && request.url.find("Progress/Set") != std::string::npos) {
                    const auto data = nlohmann::json::parse(field.value);
                    // A missing level becomes -9, which no test expects, so a malformed request
                    // shows up as a mismatch.
                    sent.push_back({data.value("chapter", ""), data.value("current_level", -9)});
                }
        return sent;
    }
    // Counts the analytics entries in the trace that stand for a completion; each match adds one.
    int Completions() const
    {
        int n = 0;
        for (const auto& t : trace) n += t == "analytics:?";
        return n;
    }
    // Picks the tracking events out of the shared trace by their prefix and keeps their order.
    std::vector<std::string> Designs() const
    {
        std::vector<std::string> d;
        for (const auto& t : trace)
            if (t.rfind("design:", 0) == 0) d.push_back(t);
        return d;
    }

    std::shared_ptr<platform::di::Container> calls;
    std::filesystem::path folder;
    // Destroyed by the destructor, so an object a test creates by itself is added here as well.
    std::vector<platform::engine::GameObject*> objects;
    std::shared_ptr<server::UserModel> user = std::make_shared<server::UserModel>();
    std::shared_ptr<ui::FilteredInputModule> input = std::make_shared<ui::FilteredInputModule>();
    std::shared_ptr<server::gamedata::GameDynamicModel> model = std::make_shared<server::gamedata::GameDynamicModel>();
};

TEST(CoreTutorials, EnablingResumesAtTheLowestStepThatAsksToOrRecordsCompletionWhenNoneDoes)
{
    // `resume` holds the step numbers that ask to resume, and `start` the state the tutorial must
    // begin in.
    struct Case {
        const char* what;
        const char* graph;
        std::set<int> resume;
        std::string start;   // empty: nothing to resume
    };
    const Case cases[] = {
        {"steps 2 and 3 resume", "steps", {2, 3}, "S2"},
        {"every step resumes", "steps", {1, 2, 3}, "S1"},
        {"only the last", "steps", {3}, "S3"},
        {"none resumes", "steps", {}, ""},
        {"a state without actions", "empty", {}, "Rest"},
    };
    // Each case has a world of its own, since stored levels, sent requests and the trace would
    // otherwise run from one case into the next.
    for (const auto& c : cases) {
        TutorialWorld w;
        TestStep::resume = c.resume;
        auto* tutorial = w.Tutorial(c.graph);
        bool finished = false;
        tutorial->finishCallback = [&] { finished = true; };
        ASSERT_TRUE(tutorial->CanBeEnabled()) << c.what;
        tutorial->Enable();
        // With nothing to resume, Enable sends completion and calls the finish callback itself,
        // without ever running the machine.
        if (c.start.empty()) {
            EXPECT_FALSE(tutorial->isRunning) << c.what;
            EXPECT_TRUE(finished) << c.what;
            EXPECT_EQ(w.Sent(), (std::vector<Progress>{{"tutorial_intro", 100000}})) << c.what;
            EXPECT_EQ(w.Completions(), 1) << c.what;
            continue;
        }
        EXPECT_TRUE(tutorial->isRunning) << c.what;
        EXPECT_TRUE(w.user->isTutorialRunning) << c.what;
        EXPECT_EQ(w.user->currentTutorialId, "intro") << c.what;
        // With steps 2 and 3 asking, the lower one wins and S2 is active. In the `empty` graph S1
        // declines, and a state without actions counts as a place to start, so Rest is chosen.
        EXPECT_EQ(tutorial->Machine()->ActiveStateName(), c.start) << c.what;
        EXPECT_TRUE(tutorial->MachineComponent()->enabled()) << c.what;
        EXPECT_FALSE(finished) << c.what;
    }
}

TEST(CoreTutorials, PlayingThroughRecordsCompletionAndACompletedTutorialCannotStartAgain)
{
    TutorialWorld w;
    TestStep::resume = {1, 2, 3};
    auto* tutorial = w.Tutorial("steps");
    bool finished = false;
    tutorial->finishCallback = [&] { finished = true; };
    tutorial->Enable();
    // Three events are enough: S1, S2, S3, Done, and from there the graph reaches End by itself.
    for (int i = 0; i < 3; ++i) tutorial->Machine()->SendEvent("NEXT");
    EXPECT_TRUE(finished);
    EXPECT_FALSE(tutorial->isRunning);
    EXPECT_FALSE(tutorial->Machine()->IsRunning());
    EXPECT_FALSE(w.user->isTutorialRunning);
    // Passing the steps sends nothing; the one request comes from the action in Done.
    EXPECT_EQ(w.Sent(), (std::vector<Progress>{{"tutorial_intro", 100000}}));
    EXPECT_EQ(w.Completions(), 1);
    EXPECT_FALSE(tutorial->MachineComponent()->enabled());

    // The server's reply raised the record: the tutorial is done, and no level is sent any more.
    w.SetLevel("tutorial_intro", 100000);
    EXPECT_FALSE(tutorial->CanBeEnabled());
    // With completion stored, both a lower level and completion itself are turned down, so
    // repeated calls cost no request.
    EXPECT_FALSE(tutorial->SetProgress(3));
    EXPECT_FALSE(tutorial->SetProgress(100000));
    // A tutorial without a machine cannot start either.
    EXPECT_FALSE(w.Tutorial("", "bare")->CanBeEnabled());
}

// The first half covers stored progress, which may only rise; the second covers step tracking,
// which fills in the steps passed over since the last one recorded.
TEST(CoreTutorials, ProgressAndStepTrackingAreSentByTheRulesOfTheirRecords)
{
    struct Case {
        const char* what;
        int stored;    // -1: no record
        int level;
        bool sent;
    };
    const Case cases[] = {
        {"no record, any level", -1, 3, true},
        {"lower than stored", 7, 5, false},
        {"equal to stored", 7, 7, false},
        {"higher than stored", 7, 8, true},
        {"completion over a lower level", 7, 100000, true},
        {"anything over completion", 100000, 100000, false},
    };
    for (const auto& c : cases) {
        TutorialWorld w;
        auto* tutorial = w.Tutorial("steps");
        // Without a record any level may be sent, so -1 leaves the model empty and does not store
        // a level.
        if (c.stored >= 0) w.SetLevel("tutorial_intro", c.stored);
        EXPECT_EQ(tutorial->SetProgress(c.level), c.sent) << c.what;
        EXPECT_EQ(w.Sent().size(), c.sent ? 1u : 0u) << c.what;
    }

    // With 2 recorded and step 5 reached, events go out for 3, 4 and 5. Without a record counting
    // starts at 0, so step 1 gives 0 and 1. Reaching a step already recorded gives none.
    struct Track {
        int tracked;   // -1: no record
        int step;
        std::vector<std::string> designs;
    };
    const Track tracks[] = {
        {2, 5, {"design:3|Tutorial|intro", "design:4|Tutorial|intro", "design:5|Tutorial|intro"}},
        {-1, 1, {"design:0|Tutorial|intro", "design:1|Tutorial|intro"}},
        {5, 5, {}},
    };
    for (const auto& t : tracks) {
        TutorialWorld w;
        // Starts the machine at W, step 0, so the tracking action in T runs only after the
        // recorded level is in place.
        TestStep::resume = {0};
        auto* tutorial = w.Tutorial(t.step == 1 ? "track1" : "track5");
        if (t.tracked >= 0) w.SetLevel("tutorial_track_intro", t.tracked);
        tutorial->Enable();
        tutorial->Machine()->SendEvent("NEXT");
        ASSERT_EQ(tutorial->Machine()->ActiveStateName(), "T");
        EXPECT_EQ(w.Designs(), t.designs) << t.tracked << "->" << t.step;
        const auto sent = w.Sent();
        // However many steps are filled in, a single request stores the last of them; without
        // events there is no request either.
        ASSERT_EQ(sent.size(), t.designs.empty() ? 0u : 1u);
        if (!sent.empty()) {
            EXPECT_EQ(sent[0], (Progress{"tutorial_track_intro", t.step}));
        }
    }
}

TEST(CoreTutorials, SkippingSkipsFromTheLowestResumableStepAndFinishesWhereTheGraphCan)
{
    {
        TutorialWorld w;
        // Step 1 does not ask to resume, so skipping starts from 2 and leaves 1 out of the list.
        TestStep::resume = {2, 3};
        auto* tutorial = w.Tutorial("steps");
        tutorial->Enable();
        // Each remaining step is told that it was skipped, and then the finish action at the end
        // of the graph records the completion.
        tutorial->SkipTutorial();
        EXPECT_EQ(TestStep::skipped, (std::vector<int>{2, 3}));
        EXPECT_EQ(w.Completions(), 1);
        EXPECT_FALSE(w.user->isTutorialRunning);
        EXPECT_TRUE(w.Sent().empty()) << "finishing writes no progress";
    }
    {
        TutorialWorld w;
        TestStep::resume = {1};
        // S2 leads back to S1, so the walk must stop at a state it has already been through; each
        // step is skipped once.
        auto* tutorial = w.Tutorial("nofinish");
        tutorial->Enable();
        ASSERT_TRUE(tutorial->isRunning);
        // Opened after Enable, so that the count below covers only the warning given by skipping.
        platform::engine::LogCapture log;
        tutorial->SkipTutorial();
        EXPECT_EQ(TestStep::skipped, (std::vector<int>{1, 2}));
        EXPECT_EQ(w.Completions(), 0) << "no completion is recorded";
        EXPECT_FALSE(tutorial->isRunning);
        EXPECT_FALSE(tutorial->Machine()->IsRunning());
        EXPECT_EQ(log.Count(platform::engine::LogLevel::Warning), 1u);
    }
}

TEST(CoreTutorials, TheFilterSetsAndClearsAllFourMembersAndAnUnhandledTouchReachesTheMachine)
{
    TutorialWorld w;
    TestStep::resume = {0};
    auto* tutorial = w.Tutorial("filter");
    tutorial->Enable();
    // Leaves the waiting step W; entering F runs FilterInput, which fills the input module from
    // the graph's parameters.
    tutorial->Machine()->SendEvent("NEXT");
    ASSERT_EQ(tutorial->Machine()->ActiveStateName(), "F");
    EXPECT_EQ(w.input->clickableObject, "Button");
    EXPECT_EQ(w.input->clickableWithoutCallbackObjects, (std::vector<std::string>{"A", "B"}));
    ASSERT_TRUE(w.input->onTouchUnhandled);
    ASSERT_TRUE(w.input->onTouchHandled);
    // Stands in for a touch outside the allowed objects. The handler sends the machine to U, whose
    // UnfilterInput empties this same handler member while the call is still running.
    w.input->onTouchUnhandled();
    EXPECT_EQ(tutorial->Machine()->ActiveStateName(), "U");
    // The cleared name is an absent value, not an empty string, and the two lists of expectations
    // around it show that names and callbacks are cleared together.
    EXPECT_FALSE(w.input->clickableObject.has_value());
    EXPECT_TRUE(w.input->clickableWithoutCallbackObjects.empty());
    EXPECT_FALSE(w.input->onTouchUnhandled);
    EXPECT_FALSE(w.input->onTouchHandled);
}

// The start-up task completes only when its tutorial ends or cannot begin; the stop task completes
// as soon as it has stopped what runs.
TEST(CoreTutorials, TheInitTaskWaitsForItsTutorialAndTheStopTaskStopsThemAll)
{
    TutorialWorld w;
    TestStep::resume = {1};
    auto* tutorial = w.Tutorial("steps");
    auto* tasks = platform::engine::GameObject::Create("Tasks");
    w.objects.push_back(tasks);
    auto* init = tasks->AddComponent<TaskInitTutorial>();
    init->tutorial = platform::engine::Handle<TutorialController>::From(tutorial);
    init->DoStart();
    EXPECT_TRUE(tutorial->isRunning);
    EXPECT_FALSE(init->IsCompleted()) << "it waits for the tutorial's end";

    auto* stop = tasks->AddComponent<TaskStopAllTutorials>();
    // Stopping needs no reference to the tutorial: the task is given none, yet the controller, its
    // machine and the user's running flag all end up off.
    stop->DoStart();
    EXPECT_TRUE(stop->IsCompleted());
    EXPECT_FALSE(tutorial->isRunning);
    EXPECT_FALSE(tutorial->Machine()->IsRunning());
    EXPECT_FALSE(w.user->isTutorialRunning);

    // One that cannot be enabled completes its task at once.
    auto* blocked = tasks->AddComponent<TaskInitTutorial>();
    // Without a graph CanBeEnabled is false, so waiting for an end would hold up start-up forever;
    // the task is complete right after DoStart.
    blocked->tutorial = platform::engine::Handle<TutorialController>::From(w.Tutorial("", "bare"));
    blocked->DoStart();
    EXPECT_TRUE(blocked->IsCompleted());
}

} // namespace
