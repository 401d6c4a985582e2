/*
 * Runs tutorial actions inside a tiny state machine built from JSON and checks what they call,
 * where the machine ends and what input filter is left. The fakes for the runner, saves, camera
 * and dialogue write to one shared journal, so one comparison covers calls and their order across
 * services. Fixture registers the actions and binds the fakes; its Run builds a graph, injects the
 * actions and starts it, in that order. Dialogue callbacks are stored, so a test decides when a
 * line is dismissed. Two tests layer a second container over the fixture's to add pointers or the
 * game system.
 */
#include "kernel/save/ISaveService.h"
#include "meta/FireTutorialsHelper.h"
#include "meta/tutorials/DefaultTutorialProgressService.h"
#include "meta/tutorials/actions/TutorialFlowActions.h"
#include "meta/tutorials/ITutorialsService.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"
#include "scene/ICameraService.h"
#include "ui/dialog/IDialogService.h"
#include "ui/framework/FilteredInputModule.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Journal = std::vector<std::string>;

// Stands in for the tutorial runner: running and due are answers the test sets beforehand, while
// start, finish and complete calls only leave a journal entry and change neither field.
class ActionsRunner final : public meta::tutorials::Primary::ITutorialsService {
public:
    explicit ActionsRunner(Journal& j) : journal(j) {}
    // A reference to the fixture's journal, not a copy, so entries from the different fakes
    // interleave in call order.
    Journal& journal;
    bool running = false;
    // "Unknown" is the id used when no tutorial is due; the table below expects TryStartTutorial
    // to fail on it.
    std::string due = "Unknown";
    bool IsAnyTutorialRunning() const override { return running; }
    void Initialize() override {}
    std::string FindTutorialToStart() override { return due; }
    void CompleteCompletedTutorials() override { journal.push_back("CompleteCompleted"); }
    void StartTutorial(const std::string& id) override { journal.push_back("Start " + id); }
    void FinishTutorial(const std::string& id) override { journal.push_back("Finish " + id); }
    void OnGameplayEventTriggered(const std::string&) override {}
    void Dispose() override {}
};

// Journals each save together with the tutorial steps it would contain, so a test can tell that a
// step was recorded before the save was asked for.
class Saves final : public kernel::ISaveService {
public:
    explicit Saves(Journal& j) : journal(j) {}
    Journal& journal;
    // Must be set before the first Save, which dereferences it without a check; the Fixture
    // constructor does so.
    std::shared_ptr<meta::tutorials::Secondary::ITutorialProgressService> progress;
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    void ForceSaveInRemote(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    std::shared_ptr<kernel::GamePersistentModelBase> PersistentModelBase() const override { return nullptr; }
    // The listener is ignored and never called back, so code that waited for the save's result
    // would not go on under this fake.
    void Save(std::shared_ptr<kernel::ISaveDataEventListener>) override
    {
        // What the save would write at this moment.
        auto data = progress->GeneratePersistentData();
        std::string steps;
        // Entries are joined without a separator, which stays readable because the test that saves
        // records a single step: INTRO at step 2 gives "Save INTRO=2".
        for (const auto& [id, step] : data.tutorialsSteps) steps += id + "=" + std::to_string(step);
        journal.push_back("Save " + steps);
    }
};

// Only Lock and Unlock reach the journal; the camera's movement and ticking are left out because
// the expectations here concern just who holds the lock and when.
class Camera final : public scene::ICameraService {
public:
    explicit Camera(Journal& j) : journal(j) {}
    Journal& journal;
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void TickPhysics(float) override {}
    void FocusOnPoint(const glm::vec3&) override {}
    void RefreshLimits(int) override {}
    void Lock() override { journal.push_back("camera.Lock"); }
    void Unlock() override { journal.push_back("camera.Unlock"); }
};

// Holds back both dialogue callbacks instead of running them, so a test can look at the machine
// between showing a line, its dismissal and the end of hiding.
class Dialogs final : public ui::IDialogService {
public:
    explicit Dialogs(Journal& j) : journal(j) {}
    Journal& journal;
    std::function<void()> dispatched;
    std::function<void()> hidden;
    bool IsVisible() const override { return true; }
    // Journals sheet and key as "show TUTORIAL/TUT_INTRO_1". A second call would replace the
    // stored callback, so only the latest line can be dismissed.
    void ShowDialog(const ui::DialogData& data, std::function<void()> onLineDispatched) override
    {
        journal.push_back("show " + data.sheet + "/" + data.messageKey);
        dispatched = std::move(onLineDispatched);
    }
    // Hiding stays pending until the test calls hidden itself, which is how it checks that the
    // action waits for the end of hiding.
    void HideDialog(std::function<void()> onFinished) override
    {
        journal.push_back("hide");
        hidden = std::move(onFinished);
    }
    void Dispose() override {}
};

// Members are built in declaration order and destroyed in reverse, and this order matters: the
// application comes before the objects created under it, and the journal before the fakes that
// keep a reference to it.
struct Fixture {
    platform::engine::Application app;
    Journal journal;
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    // A plain pointer to a component that belongs to its game object; the fixture reads and writes
    // its filter directly but does not own it.
    ui::FilteredInputModule* input = platform::engine::GameObject::Create("Input")->AddComponent<ui::FilteredInputModule>();
    std::shared_ptr<ActionsRunner> runner = std::make_shared<ActionsRunner>(journal);
    std::shared_ptr<meta::tutorials::DefaultTutorialProgressService> progress =
        std::make_shared<meta::tutorials::DefaultTutorialProgressService>();
    std::shared_ptr<Saves> saves = std::make_shared<Saves>(journal);
    std::shared_ptr<Dialogs> dialogs = std::make_shared<Dialogs>(journal);
    std::shared_ptr<meta::FireTutorialsHelper> helper = std::make_shared<meta::FireTutorialsHelper>();

    Fixture()
    {
        // Has to run before Run parses a graph, because the graph names its action by type and
        // that name is looked up among the registered ones.
        meta::tutorials::RegisterFireTutorialActions();
        saves->progress = progress;
        // The helper gets only the runner here; the dispose test injects it again with the input
        // module as well.
        helper->InjectDependencies(runner);
        auto& c = *container;
        // The empty deleter keeps the shared pointer from deleting a component its game object
        // owns. Binding it with a normal deleter would destroy it twice.
        c.Bind<ui::FilteredInputModule>().FromInstance(std::shared_ptr<ui::FilteredInputModule>(input, [](auto*) {}));
        c.Bind<meta::tutorials::Primary::ITutorialsService>().FromInstance(
            std::static_pointer_cast<meta::tutorials::Primary::ITutorialsService>(runner));
        c.Bind<meta::tutorials::Secondary::ITutorialProgressService>().FromInstance(
            std::static_pointer_cast<meta::tutorials::Secondary::ITutorialProgressService>(progress));
        c.Bind<kernel::ISaveService>().FromInstance(std::static_pointer_cast<kernel::ISaveService>(saves));
        c.Bind<scene::ICameraService>().FromInstance(std::static_pointer_cast<scene::ICameraService>(std::make_shared<Camera>(journal)));
        c.Bind<ui::IDialogService>().FromInstance(std::static_pointer_cast<ui::IDialogService>(dialogs));
        c.Bind<meta::FireTutorialsHelper>().FromInstance(helper);
        // A constructor returns no value, so ASSERT macros cannot be used here; a failed build is
        // reported and the test runs on.
        EXPECT_TRUE(c.Build());
    }

    // One action in a state that goes to "Done" when the action finishes, or to the state an event names.
    std::unique_ptr<platform::fsm::StateMachine> Run(const std::string& type, nlohmann::json params,
                                                     bool finishedMovesOn = true)
    {
        // The three event transitions are in each graph, so an action that sends the wrong event
        // lands in a wrong, named state instead of staying in "Act" unnoticed.
        nlohmann::json transitions = {{"YES", "Yes"}, {"NO", "No"}, {"NEXT", "Next"}};
        // Without this entry the end of the action does not leave "Act", and only a sent event
        // can. The dialogue test needs that, as its action finishes at once.
        if (finishedMovesOn) transitions["FINISHED"] = "Done";
        nlohmann::json graph = {
            {"startState", "Act"},
            {"states",
             {{{"name", "Act"},
               {"actions", {{{"type", type}, {"params", params}}}},
               {"transitions", transitions}},
              {{"name", "Done"}},
              {{"name", "Yes"}},
              {{"name", "No"}},
              {{"name", "Next"}}}}};
        // The runtime is reached through a static accessor, so it is not a fixture member; the
        // application member has to be alive by now.
        auto& runtime = platform::fsm::FsmRuntime::Current();
        auto machine = runtime.Build(runtime.ParseGraph(graph, type), platform::engine::GameObject::Create("Tutorial"));
        EXPECT_TRUE(machine) << type;
        // Returns null after the failed expectation, so callers assert on the machine before they
        // use it.
        if (!machine) return machine;
        // Injection comes before Start because starting enters "Act" and runs its action, which
        // then already needs its services.
        for (auto& state : machine->States())
            for (auto& action : state->Actions()) action->Inject(*container);
        machine->Start();
        return machine;
    }
};

// Each row gives the runner's answers, then the exact journal and final state. With INTRO due and
// nothing running, TryStartAnyTutorial must journal "Start INTRO" and reach "Yes"; with
// FIRST_DISASTER due it must journal nothing and reach "No", since that one is started only by
// name.
TEST(TutorialActions, FlowActionsCallTheRunnerAndSendTheirEvents)
{
    struct Case {
        const char* type;
        nlohmann::json params;
        bool running;
        std::string due;
        Journal journal;
        std::string state;
    };
    // The same parameters serve several rows, so only the runner's answers decide between "Yes"
    // and "No".
    const nlohmann::json yesNo = {{"yesEvent", "YES"}, {"noEvent", "NO"}};
    const nlohmann::json successFail = {{"successEvent", "YES"}, {"failEvent", "NO"}};
    nlohmann::json tryIntro = successFail;
    tryIntro["tutorial"] = "INTRO";
    nlohmann::json tryDisaster = successFail;
    tryDisaster["tutorial"] = "FIRST_DISASTER";
    const std::vector<Case> cases = {
        {"StartTutorial", {{"tutorial", "UPGRADE_SQUARE"}}, false, "Unknown", {"Start UPGRADE_SQUARE"}, "Done"},
        {"FinishFireTutorial", {{"tutorial", "NEW_DISTRICT"}}, true, "Unknown", {"Finish NEW_DISTRICT"}, "Done"},
        {"CompleteCompletedTutorials", nlohmann::json::object(), false, "Unknown", {"CompleteCompleted"}, "Done"},
        {"IsTutorialRunning", yesNo, true, "Unknown", {}, "Yes"},
        {"IsTutorialRunning", yesNo, false, "Unknown", {}, "No"},
        {"TryStartAnyTutorial", successFail, false, "INTRO", {"Start INTRO"}, "Yes"},
        {"TryStartAnyTutorial", successFail, false, "FIRST_DISASTER", {}, "No"},
        {"TryStartAnyTutorial", successFail, true, "INTRO", {}, "No"},
        {"TryStartTutorial", tryDisaster, false, "FIRST_DISASTER", {"Start FIRST_DISASTER"}, "Yes"},
        {"TryStartTutorial", tryIntro, false, "UPGRADE_SQUARE", {}, "No"},
        {"TryStartTutorial", tryIntro, false, "Unknown", {}, "No"},
        {"CompleteTutorialStep", {{"tutorial", "INTRO"}, {"step", 2}}, true, "Unknown", {"Save INTRO=2"}, "Done"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.params.dump());
        // A new fixture for each row keeps journal entries and runner settings from leaking into
        // the next one.
        Fixture f;
        f.runner->running = c.running;
        f.runner->due = c.due;
        auto machine = f.Run(c.type, c.params);
        ASSERT_TRUE(machine);
        // The whole journal is compared, so a row with an empty list also proves that nothing was
        // started, finished or saved.
        EXPECT_EQ(f.journal, c.journal);
        EXPECT_EQ(machine->ActiveStateName(), c.state);
    }
}

// LockInput writes the module's marker, LockInputToElement the element's name, and UnlockInput
// clears the optional.
TEST(TutorialActions, InputActionsWriteTheFilter)
{
    struct Case {
        const char* type;
        nlohmann::json params;
        std::optional<std::string> filter;
    };
    const std::vector<Case> cases = {
        {"LockInput", nlohmann::json::object(), std::string(ui::FilteredInputModule::kLockMarker)},
        {"LockInputToElement", {{"elementName", "MainStationButton"}}, std::string("MainStationButton")},
        {"UnlockInput", nlohmann::json::object(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Fixture f;
        // Starts from a value no row expects, so an action that wrote nothing would fail each row,
        // the unlocking one included.
        f.input->clickableObject = "Before";
        auto machine = f.Run(c.type, c.params);
        ASSERT_TRUE(machine);
        EXPECT_EQ(f.input->clickableObject, c.filter);
        EXPECT_EQ(machine->ActiveStateName(), "Done");
    }
}

// Follows one line through its life: the filter moves to the dialogue background, the dismissal
// optionally hides the dialogue, and only then are filter and camera settled and NEXT sent. The
// rows vary the filter found beforehand and the three exit flags.
TEST(TutorialActions, ADialogueLineFiltersToItsBackgroundAndRestoresOnDismissal)
{
    struct Case {
        const char* name;
        std::optional<std::string> before;
        bool hideOnExit;
        bool unlockInput;
        bool unlockCamera;
        std::optional<std::string> after;
        Journal journal;
    };
    // As an earlier filter the marker is treated apart from an element name: "MainStationButton"
    // is put back after the line, the marker becomes no filter at all.
    const std::string marker = ui::FilteredInputModule::kLockMarker;
    const std::vector<Case> cases = {
        {"hides first, then moves on", std::string("MainStationButton"), true, true, true, std::nullopt,
         {"camera.Lock", "show TUTORIAL/TUT_INTRO_1", "hide", "hidden", "camera.Unlock"}},
        {"puts the previous element back", std::string("MainStationButton"), false, false, false,
         std::string("MainStationButton"), {"camera.Lock", "show TUTORIAL/TUT_INTRO_1"}},
        {"a line shown during a menu's move does not write the stack's marker back", marker, false, false, false,
         std::nullopt, {"camera.Lock", "show TUTORIAL/TUT_INTRO_1"}},
        {"nothing filtered before stays unfiltered", std::nullopt, false, false, true, std::nullopt,
         {"camera.Lock", "show TUTORIAL/TUT_INTRO_1", "camera.Unlock"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.input->clickableObject = c.before;
        auto machine = f.Run("ShowTutorialDialog", {{"MessageKey", "TUT_INTRO_1"},
                                                    {"MessageSheet", "TUTORIAL"},
                                                    {"HideOnExit", c.hideOnExit},
                                                    {"UnlockInputOnExit", c.unlockInput},
                                                    {"UnlockCameraOnExit", c.unlockCamera},
                                                    {"Expression", "SURPRISED"},
                                                    {"FinishEvent", "NEXT"}},
                             false);
        ASSERT_TRUE(machine);
        // Finished at once, but the state waits for the line's event.
        EXPECT_EQ(machine->ActiveStateName(), "Act");
        EXPECT_EQ(f.input->clickableObject, std::optional<std::string>("DialogBackgroundButton"));
        ASSERT_TRUE(f.dialogs->dispatched);
        // Plays the player's tap that dismisses the line. Without HideOnExit the machine reaches
        // "Next" within this call.
        f.dialogs->dispatched();
        if (c.hideOnExit) {
            // Still on the line until the dialogue has hidden.
            EXPECT_EQ(machine->ActiveStateName(), "Act");
            ASSERT_TRUE(f.dialogs->hidden);
            // Written by the test itself to mark the moment hiding ends; "camera.Unlock" must come
            // after it in the journal, which shows that the exit work waits for the callback.
            f.journal.push_back("hidden");
            f.dialogs->hidden();
        }
        EXPECT_EQ(machine->ActiveStateName(), "Next");
        EXPECT_EQ(f.input->clickableObject, c.after);
        EXPECT_EQ(f.journal, c.journal);
    }
}

// The dialogue can outlive the machine that showed the line and still hold its callback. The
// callback must then neither touch the destroyed action nor change the filter.
TEST(TutorialActions, ADismissalAfterTheMachineIsGoneDoesNothing)
{
    Fixture f;
    auto machine = f.Run("ShowTutorialDialog", {{"MessageKey", "K"}, {"MessageSheet", "TUTORIAL"}, {"FinishEvent", "NEXT"}});
    ASSERT_TRUE(machine && f.dialogs->dispatched);
    // Destroys the machine, its states and its actions while the fake dialogue still keeps the
    // callback.
    machine.reset();
    f.dialogs->dispatched();
    // The filter still names the background: the late dismissal restored nothing.
    EXPECT_EQ(f.input->clickableObject, std::optional<std::string>("DialogBackgroundButton"));
}

TEST(TutorialActions, TheHelperUnlocksTheInputAtDisposeOnlyWhenATutorialPlays)
{
    for (bool running : {true, false}) {
        SCOPED_TRACE(running);
        Fixture f;
        // Injected again, now with the input module, again under an empty deleter because the game
        // object owns it.
        f.helper->InjectDependencies(f.runner, std::shared_ptr<ui::FilteredInputModule>(f.input, [](auto*) {}));
        f.runner->running = running;
        f.input->clickableObject = "MainStationButton";
        f.helper->Dispose();
        // With a tutorial running the filter is cleared, so has_value is false; with none running
        // "MainStationButton" must survive.
        EXPECT_EQ(f.input->clickableObject.has_value(), !running);
    }
}

// Graphs refer to actions by these strings, so a renamed or forgotten registration would show up
// only when a graph is loaded. The list is kept by hand and needs a line for each new action.
TEST(TutorialActions, EveryActionIsRegisteredUnderItsName)
{
    Fixture f;
    EXPECT_TRUE(meta::tutorials::RefusedFireTutorialActions().empty());
    auto& actions = platform::fsm::FsmRuntime::Current().Actions();
    for (const char* name : {"StartTutorial", "TryStartAnyTutorial", "TryStartTutorial", "CompleteTutorialStep",
                             "FinishFireTutorial", "CompleteCompletedTutorials", "IsTutorialRunning", "PauseGame",
                             "ResumeGame", "ShowTutorialDialog", "HideTutorialDialog", "LockInput", "LockInputToElement",
                             "UnlockInput", "AddEnoughMoneyToAffordGeneratorUnlock",
                             "AddEnoughMoneyToAffordGeneratorUpgrade", "AddEnoughMoneyToAffordGeneratorUpgradeRelative",
                             "ShowScreenPointerOverElement", "HideScreenPointer", "ShowWorldPointerOverBuilding",
                             "ShowWorldPointerOverElement", "HideWorldPointer", "GetDistrictInfoWidgetById",
                             "GetVehicleInfoWidgetById", "GetResearchInfoWidgetById", "GetStationMainWidget",
                             "GetWaterTankWidget", "GetUnitByGeneratorId"})
        EXPECT_TRUE(actions.Contains(name)) << name;
}

} // namespace

#include "meta/tutorials/pointers/IScreenPointerService.h"
#include "meta/tutorials/pointers/IWorldPointerService.h"
#include "platform/engine/LogCapture.h"

namespace {

// One object serves both pointer interfaces, so screen and world calls end up in a single list in
// call order.
class Pointers final : public meta::tutorials::IScreenPointerService, public meta::tutorials::IWorldPointerService {
public:
    std::vector<std::string> calls;
    std::function<void()> shown;
    void ShowScreenPointer(platform::engine::GameObject& element, const glm::vec2&) override
    {
        calls.push_back("screen " + element.name());
    }
    void HideScreenPointer() override { calls.push_back("screen hide"); }
    // The coordinate is cut to a whole number, so 3.9 is listed as "world 3". The callback is kept
    // and not called here.
    void ShowWorldPointer(const glm::vec3& point, std::function<void()> onFinished) override
    {
        calls.push_back("world " + std::to_string(static_cast<int>(point.x)));
        shown = std::move(onFinished);
    }
    void HideWorldPointer(std::function<void()>) override { calls.push_back("world hide"); }
};

// A missing target must not stall a tutorial: the action logs an error, shows no pointer and still
// finishes, so the state reaches "Done".
TEST(TutorialActions, PointerTargetsThatAreMissingAreLoggedAndTheGraphGoesOn)
{
    Fixture f;
    auto pointers = std::make_shared<Pointers>();
    // The fixture's container is already built, so the pointer services go into a second one
    // created from it, which then takes its place for Run to inject from.
    auto c = platform::di::Container::Create(f.container);
    c->Bind<meta::tutorials::IScreenPointerService>().FromInstance(
        std::static_pointer_cast<meta::tutorials::IScreenPointerService>(pointers));
    c->Bind<meta::tutorials::IWorldPointerService>().FromInstance(
        std::static_pointer_cast<meta::tutorials::IWorldPointerService>(pointers));
    ASSERT_TRUE(c->Build());
    f.container = c;
    // Created before the runs, so that the errors they log are captured.
    platform::engine::LogCapture log;

    auto missing = f.Run("ShowScreenPointerOverElement", {{"ElementName", "NoSuchButton"}});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->ActiveStateName(), "Done");
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "Unable to find object with name NoSuchButton"));

    // An empty scene-object variable: nothing to point at, so the state moves on at once.
    auto empty = f.Run("ShowWorldPointerOverElement", nlohmann::json::object());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->ActiveStateName(), "Done");
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "SceneElement"));
    // Checked before the successful case below, which adds the first entry.
    EXPECT_TRUE(pointers->calls.empty());

    // The target is looked up by name, so creating an object with that name is enough for the same
    // action to succeed.
    platform::engine::GameObject::Create("MainStationButton");
    auto found = f.Run("ShowScreenPointerOverElement", {{"ElementName", "MainStationButton"}});
    EXPECT_EQ(found->ActiveStateName(), "Done");
    EXPECT_EQ(pointers->calls, std::vector<std::string>{"screen MainStationButton"});
}

} // namespace

#include "game/GameSystem.h"

namespace {

// Both actions run against one game system, one after the other, so the resume starts from the
// paused state the first run left.
TEST(TutorialActions, PauseAndResumeSwitchTheGamesPlayingFlag)
{
    Fixture f;
    auto* system = platform::engine::GameObject::Create("Game")->AddComponent<game::GameSystem>();
    auto c = platform::di::Container::Create(f.container);
    c->Bind<game::GameSystem>().FromInstance(system);
    ASSERT_TRUE(c->Build());
    f.container = c;
    // Set to true first; otherwise the pause check could pass without the action having done
    // anything.
    system->SetIsPlaying(true);
    auto pause = f.Run("PauseGame", nlohmann::json::object());
    EXPECT_EQ(pause->ActiveStateName(), "Done");
    EXPECT_FALSE(system->IsPlaying());
    auto resume = f.Run("ResumeGame", nlohmann::json::object());
    EXPECT_EQ(resume->ActiveStateName(), "Done");
    EXPECT_TRUE(system->IsPlaying());
}

} // namespace
