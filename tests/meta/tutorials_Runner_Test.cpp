/*
 * Tests the tutorials service with fake views, machines, settings, controllers and a listener that
 * write into one shared journal, so that the order of calls across all of them can be compared as
 * a single list. The Runner fixture connects them: tutorials are added first, initialising the
 * service makes the controllers through the factory, and the test then sets their conditions and
 * calls the service. Start, finish and gameplay events travel from the service to a controller and
 * on to its view, machine or listener. Separate tests cover scene object references, the default
 * progress service and the default installer.
 */
#include "kernel/fsm/IFsm.h"
#include "meta/tutorials/DefaultTutorialGameInstaller.h"
#include "meta/tutorials/DefaultTutorialProgressService.h"
#include "meta/tutorials/ITutorialSetting.h"
#include "meta/tutorials/ITutorialSettingsProvider.h"
#include "meta/tutorials/ITutorialView.h"
#include "meta/tutorials/TutorialController.h"
#include "meta/tutorials/TutorialControllerFactory.h"
#include "meta/tutorials/TutorialsService.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

using namespace meta::tutorials;
using Journal = std::vector<std::string>;

// A machine host that records the events and scene objects it is given.
class RecordingFsm final : public kernel::IFsm {
public:
    // The owner's id goes before each entry, so an event sent to the machine of A reads
    // "A.fsm:UI/OPEN/SHOP".
    explicit RecordingFsm(Journal& journal, std::string owner) : journal_(journal), owner_(std::move(owner)) {}
    // Names the test declares as existing variables. They are kept apart from objects, which holds
    // what was really written, so that a test can tell a declared variable from a filled one.
    std::set<std::string> objectVariables;
    std::map<std::string, platform::engine::GameObject*> objects;

    std::string Name() const override { return owner_; }
    std::string FsmEnabled() const override { return owner_; }
    IFsm* Parent() const override { return nullptr; }
    bool IsEnabled() const override { return true; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void Enable() override {}
    void Disable() override {}
    void SetReferences(void*) override {}
    // Marked ".fsm:", unlike the view's own SendEvent with ".view:", so the journal shows which of
    // the two received an event.
    void SendEvent(const std::string& eventName) override { journal_.push_back(owner_ + ".fsm:" + eventName); }
    void SetGlobalFloat(const std::string&, float) override {}
    void SetGlobalInt(const std::string&, int) override {}
    void SetGlobalString(const std::string&, const std::string&) override {}
    void SetGlobalBool(const std::string&, bool) override {}
    void SetFloat(const std::string&, float) override {}
    void SetInt(const std::string&, int) override {}
    void SetString(const std::string&, const std::string&) override {}
    void SetBool(const std::string&, bool) override {}
    void SetVector3(const std::string&, const glm::vec3&) override {}
    void SetQuaternion(const std::string&, const glm::quat&) override {}
    // Stores any name, declared or not. A write to a missing variable would therefore show up in
    // objects instead of being hidden here.
    void SetGameObject(const std::string& name, platform::engine::GameObject* value) override { objects[name] = value; }
    float GetFloat(const std::string&) override { return 0; }
    int GetInt(const std::string&) override { return 0; }
    std::string GetString(const std::string&) override { return {}; }
    bool GetBool(const std::string&) override { return false; }
    bool HasGameObjectVariable(const std::string& name) const override { return objectVariables.count(name) != 0; }

private:
    Journal& journal_;
    std::string owner_;
};

class FakeView final : public Secondary::ITutorialView {
public:
    // fsm_ is built from the member id_, because the parameter has been moved from by then.
    // Members are initialised in the order of their declaration, so id_ must stay declared ahead
    // of fsm_.
    FakeView(Journal& journal, std::string id, bool withMachine = true)
        : journal_(journal), id_(std::move(id)), fsm_(journal, id_), withMachine_(withMachine)
    {
    }
    std::string TutorialId() const override { return id_; }
    // A null result plays a view that has no machine. Machine() returns the object in either case,
    // so a test can still look into it.
    kernel::IFsm* Fsm() override { return withMachine_ ? &fsm_ : nullptr; }
    void Initialize() override { journal_.push_back(id_ + ".view.Initialize"); }
    void Enable() override { journal_.push_back(id_ + ".view.Enable"); }
    void Disable() override { journal_.push_back(id_ + ".view.Disable"); }
    void SendEvent(const std::string& eventName) override { journal_.push_back(id_ + ".view:" + eventName); }
    void Dispose() override { journal_.push_back(id_ + ".view.Dispose"); }
    RecordingFsm& Machine() { return fsm_; }

private:
    Journal& journal_;
    std::string id_;
    RecordingFsm fsm_;
    bool withMachine_;
};

class FakeSetting final : public Secondary::ITutorialSetting {
public:
    // The view is not owned and may be null, which is how a setting without a scene view is made.
    // In the Runner fixture the views list keeps it alive.
    FakeSetting(std::string id, int steps, Secondary::ITutorialView* view) : id_(std::move(id)), steps_(steps), view_(view) {}
    std::string Id() const override { return id_; }
    int Steps() const override { return steps_; }
    void SetSteps(int steps) override { steps_ = steps; }
    Secondary::ITutorialView* View() const override { return view_; }
    int LastCompletedStep() const override { return last_; }
    void SetLastCompletedStep(int step) override { last_ = step; }

private:
    std::string id_;
    int steps_;
    Secondary::ITutorialView* view_;
    int last_ = 0;
};

class FakeSettings final : public Secondary::ITutorialSettingsProvider {
public:
    std::vector<Secondary::ITutorialSetting*> GetTutorials() override
    {
        std::vector<Secondary::ITutorialSetting*> out;
        for (auto& s : settings) out.push_back(s.get());
        return out;
    }
    std::vector<std::unique_ptr<FakeSetting>> settings;
};

class RecordingListener final : public Secondary::ITutorialEventsListener {
public:
    explicit RecordingListener(Journal& journal) : journal_(journal) {}
    void OnTutorialStepCompleted(const std::string& id, int step) override
    {
        // Has its own wording, "A.stepCompleted 2" for step 2, so a step can't be mistaken for the
        // ".finished" entry of a whole tutorial.
        journal_.push_back(id + ".stepCompleted " + std::to_string(step));
    }
    void OnTutorialFinished(const std::string& id) override { journal_.push_back(id + ".finished"); }

private:
    Journal& journal_;
};

// A tutorial whose conditions the test sets.
class FakeController final : public TutorialController {
public:
    // The base class gets the view, and the journal is kept by reference. The two flags below are
    // the whole answer to whether the tutorial should start or counts as reached, so a test
    // changes a condition by setting a field.
    FakeController(Secondary::ITutorialView* view, Journal& journal) : TutorialController(view), journal_(journal) {}
    bool start = false;
    bool completed = false;
    // Null unless a test sets it, so the cycle tests push their variables without writing any
    // scene object.
    platform::engine::GameObject* reference = nullptr;
    std::string referenceName = "Target";

    void SetVariables(kernel::IFsm* machine) override
    {
        // Noted before the reference is attempted, so the journal shows each push, including those
        // that write nothing.
        journal_.push_back(Id() + ".SetVariables");
        SetSceneObjectReference(machine, referenceName, reference);
    }
    bool ShouldStart() override { return start; }
    bool ShouldBeCompleted() override { return completed; }

protected:
    // Subscribing and unsubscribing are only noted, which lets a test check that they come in
    // pairs and in the right order.
    void SubscribeToEventsInternal() override { journal_.push_back(Id() + ".Subscribe"); }
    void UnSubscribeToEventsInternal() override { journal_.push_back(Id() + ".UnSubscribe"); }

private:
    Journal& journal_;
};

// Makes a controller for each id in known. The fixture must set progress and listener before the
// service is initialised, because Create passes on whatever they hold at that moment.
class Factory final : public TutorialControllerFactory {
public:
    explicit Factory(Journal& journal) : journal_(journal) {}
    std::set<std::string> known;
    std::map<std::string, std::shared_ptr<FakeController>> made;
    std::shared_ptr<Secondary::ITutorialProgressService> progress;
    std::shared_ptr<Secondary::ITutorialEventsListener> listener;

    std::shared_ptr<TutorialController> Create(const std::string& id, Secondary::ITutorialView* view) override
    {
        // An unknown id gives null, which the service has to log and skip.
        if (!known.count(id)) return nullptr;
        auto controller = std::make_shared<FakeController>(view, journal_);
        controller->InjectDependencies(progress, listener);
        // Keeps the first controller made for an id. When an id is listed twice, the test can
        // compare this one with the controller the service holds. A later one is still returned
        // but not noted.
        if (!made.count(id)) made[id] = controller;
        return controller;
    }

private:
    Journal& journal_;
};

// The journal comes first because the views, factory, controllers and listener all hold references
// to it: it must exist before them and outlast them. The service comes last, so it is destroyed
// while the views its controllers point to are still alive.
struct Runner {
    Journal journal;
    std::vector<std::unique_ptr<FakeView>> views;
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    std::shared_ptr<DefaultTutorialProgressService> progress = std::make_shared<DefaultTutorialProgressService>();
    std::shared_ptr<Factory> factory = std::make_shared<Factory>(journal);
    Primary::TutorialsService service;

    Runner()
    {
        factory->progress = progress;
        factory->listener = std::make_shared<RecordingListener>(journal);
        service.InjectDependencies(settings, factory);
    }
    // Adds a tutorial of three steps, to be called before Init. The flags each take one thing
    // away: known leaves it out of the factory, withView gives the setting a null view, and
    // withMachine gives a view whose Fsm() is null. The result is null when there is no view.
    FakeView* Add(const std::string& id, bool known = true, bool withView = true, bool withMachine = true)
    {
        FakeView* view = nullptr;
        if (withView) {
            views.push_back(std::make_unique<FakeView>(journal, id, withMachine));
            view = views.back().get();
        }
        settings->settings.push_back(std::make_unique<FakeSetting>(id, 3, view));
        if (known) factory->known.insert(id);
        return view;
    }
    // Usable after Init, when the controllers have been made. An id without a controller makes
    // at() throw, which fails the test at once.
    FakeController& Of(const std::string& id) { return *factory->made.at(id); }
    void Init()
    {
        service.Initialize();
        // Drops the entries of initialisation, so expected journals begin with the first action of
        // the test.
        journal.clear();
    }
};

TEST(TutorialsRunner, EdgeCases)
{
    // act does the setup and the calls, including checks of its own. The other fields are what
    // must hold afterwards: the tutorial found, whether one is running, and the journal.
    struct Case {
        const char* name;
        std::function<void(Runner&)> act;
        std::string found;
        bool running;
        Journal journal;
    };
    const std::vector<Case> cases = {
        {"no settings", [](Runner&) {}, "Unknown", false, {}},
        {"two due: the first listed",
         [](Runner& r) {
             r.Add("A");
             r.Add("B");
             r.Init();
             // Both are ready, and the answer is A because it was added first. Finding it starts
             // nothing, so the journal stays empty.
             r.Of("A").start = r.Of("B").start = true;
         },
         "A", false, {}},
        {"a goal already reached is never found and finishes without playing",
         [](Runner& r) {
             r.Add("A");
             r.Add("B");
             r.Init();
             // A is ready to start and already at its goal. The goal wins: A is not offered, and
             // the walk over completed tutorials finishes it. There is no unsubscribe entry, since
             // it was never started.
             r.Of("A").start = r.Of("A").completed = true;
             EXPECT_EQ(r.service.FindTutorialToStart(), "Unknown");
             r.service.CompleteCompletedTutorials();
             EXPECT_TRUE(r.progress->IsCompleted("A"));
             EXPECT_FALSE(r.progress->IsCompleted("B"));
         },
         "Unknown", false, {"A.view.Disable", "A.finished"}},
        {"finishing another tutorial clears the current one",
         [](Runner& r) {
             r.Add("A");
             r.Add("B");
             r.Init();
             r.service.StartTutorial("A");
             EXPECT_TRUE(r.service.IsAnyTutorialRunning());
             r.journal.clear();
             // B was never started, yet finishing it empties the current id. The service then
             // reports none running although the controller of A is still playing.
             r.service.FinishTutorial("B");
             EXPECT_TRUE(r.Of("A").IsPlaying());
             EXPECT_EQ(r.service.CurrentTutorialId(), "");
         },
         "Unknown", false, {"B.view.Disable", "B.finished"}},
        {"an event after a walk finished the current tutorial still reaches its machine",
         [](Runner& r) {
             r.Add("A");
             r.Init();
             r.service.StartTutorial("A");
             r.Of("A").completed = true;
             // Unlike FinishTutorial, this walk leaves the current id in place. That is why
             // nothing counts as running afterwards while the event still finds its way to A's
             // machine.
             r.service.CompleteCompletedTutorials();
             r.journal.clear();
             r.service.OnGameplayEventTriggered("UI/OPEN/SHOP");
             EXPECT_EQ(r.service.CurrentTutorialId(), "A");
         },
         "Unknown", false, {"A.fsm:UI/OPEN/SHOP"}},
        {"starting a playing tutorial resubscribes once, re-enables and pushes again",
         [](Runner& r) {
             r.Add("A");
             r.Init();
             r.service.StartTutorial("A");
             r.journal.clear();
             // The second start unsubscribes before it subscribes, so one subscription remains
             // instead of two. It then enables the view and pushes the variables as a first start
             // does.
             r.service.StartTutorial("A");
         },
         "Unknown", true, {"A.UnSubscribe", "A.Subscribe", "A.view.Enable", "A.SetVariables"}},
        {"unknown ids start and finish nothing and keep the current one",
         [](Runner& r) {
             r.Add("A");
             r.Init();
             r.service.StartTutorial("A");
             r.journal.clear();
             // Neither call reaches a controller, so the journal stays empty and A goes on as the
             // current tutorial.
             r.service.StartTutorial("NOPE");
             r.service.FinishTutorial("NOPE");
             EXPECT_EQ(r.service.CurrentTutorialId(), "A");
         },
         "Unknown", true, {}},
        {"no event without a current tutorial",
         [](Runner& r) {
             r.Add("A");
             r.Init();
             // With no current id there is no machine to receive the event, and it is dropped
             // without an entry.
             r.service.OnGameplayEventTriggered("MONEY_COLLECTED");
         },
         "Unknown", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runner r;
        c.act(r);
        // Compared before the two queries below, so nothing they might do can add to the journal
        // under test.
        EXPECT_EQ(r.journal, c.journal);
        EXPECT_EQ(r.service.FindTutorialToStart(), c.found);
        EXPECT_EQ(r.service.IsAnyTutorialRunning(), c.running);
    }
}

// Follows one tutorial from start to finish to disposal, with the full journal of each stretch.
TEST(TutorialsRunner, StartThenFinishRunsTheWholeCycle)
{
    Runner r;
    r.Add("A");
    r.Init();
    r.service.StartTutorial("A");
    EXPECT_TRUE(r.service.IsAnyTutorialRunning());
    r.service.FinishTutorial("A");
    EXPECT_FALSE(r.service.IsAnyTutorialRunning());
    EXPECT_TRUE(r.Of("A").IsCompleted());
    // The order matters: subscribing comes before the view is enabled and the variables are
    // pushed. On finishing, the view is disabled and the listener told before the controller
    // unsubscribes.
    EXPECT_EQ(r.journal, (Journal{"A.Subscribe", "A.view.Enable", "A.SetVariables", "A.view.Disable", "A.finished",
                                  "A.UnSubscribe"}));
    r.journal.clear();
    r.service.Dispose();
    // The tutorial had already ended, so disposal adds no second unsubscribe, just the view's own
    // Dispose. The lookup below then finds nothing, since the controllers are gone.
    EXPECT_EQ(r.journal, (Journal{"A.view.Dispose"}));
    EXPECT_EQ(r.service.FindController("A"), nullptr);
}

// Puts one setting of each unusable kind beside a good one. Each must be reported in the log, and
// GOOD, listed last, shows that none of them stops the initialisation of those after it.
TEST(TutorialsRunner, SettingsThatCannotRunAreLoggedAndSkipped)
{
    // Created before the runner and the call to Initialize, so the messages of initialisation are
    // captured.
    platform::engine::LogCapture log;
    Runner r;
    r.Add("NOVIEW", true, false);
    r.Add("STRANGER", false);
    r.Add("TWICE");
    r.Add("TWICE");
    r.Add("NOMACHINE", true, true, false);
    r.Add("GOOD");
    r.service.Initialize();
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "Missing scene view for tutorial NOVIEW in settings."));
    EXPECT_TRUE(log.Contains("#Tutorial# No controller for tutorial STRANGER; skipped."));
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "TWICE"));
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "NOMACHINE"));
    for (const char* id : {"NOVIEW", "STRANGER", "NOMACHINE"}) EXPECT_EQ(r.service.FindController(id), nullptr) << id;
    // The first of the repeated settings stays.
    EXPECT_EQ(r.service.FindController("TWICE"), r.factory->made.at("TWICE").get());
    // Found although four unusable entries come before it, counting the repeated TWICE.
    EXPECT_NE(r.service.FindController("GOOD"), nullptr);
    // A tutorial that was skipped cannot be started and so cannot block the others.
    r.service.StartTutorial("NOMACHINE");
    EXPECT_FALSE(r.service.IsAnyTutorialRunning());
}

// The first row has all four conditions and is written; each of the others takes away exactly one.
// A write in such a row would point to the check that is lacking.
TEST(TutorialsRunner, SceneObjectReferenceNeedsMachineNameObjectAndVariable)
{
    struct Case {
        const char* name;
        bool machine;
        std::string variable;
        bool object;
        bool declared;
        bool written;
    };
    const std::vector<Case> cases = {
        {"all there", true, "Target", true, true, true},
        {"no machine", false, "Target", true, true, false},
        {"no name", true, "", true, true, false},
        {"no object", true, "Target", false, true, false},
        {"no such variable", true, "Target", true, false, false},
    };
    platform::engine::Application app;
    platform::engine::GameObject* object = platform::engine::GameObject::Create("Button");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runner r;
        FakeView* view = r.Add("A", true, true, c.machine);
        // Goes straight to the machine object, which exists even in the row where the view reports
        // none.
        if (c.declared) view->Machine().objectVariables.insert("Target");
        // A view without a machine is skipped at Initialize, so this controller is made by hand.
        FakeController controller(view, r.journal);
        controller.reference = c.object ? object : nullptr;
        controller.referenceName = c.variable;
        // Leads to SetVariables, where the reference is written. The controller has no progress
        // service or listener here, and starting it does not need them.
        controller.Start();
        const auto& objects = view->Machine().objects;
        // Looked up under the name used by the row, so the row without a name also checks that
        // nothing was stored under an empty one.
        EXPECT_EQ(objects.count(c.variable) != 0, c.written);
        if (c.written) {
            EXPECT_EQ(objects.at("Target"), object);
        }
    }
}

// Covers recording, loading and saving. The settings have no views, as the progress service is
// tested without a runner.
TEST(TutorialsRunner, DefaultProgressService)
{
    auto settings = std::make_shared<FakeSettings>();
    settings->settings.push_back(std::make_unique<FakeSetting>("DONE", 4, nullptr));
    settings->settings.push_back(std::make_unique<FakeSetting>("HALF", 5, nullptr));
    DefaultTutorialProgressService progress;
    progress.InjectDependencies(settings);

    // Leaves nothing in the saved steps for X, an id that has no setting. Completing it does
    // count, and the second Complete adds no second entry.
    progress.CompleteStep("X", 2);
    progress.Complete("X");
    progress.Complete("X");
    auto data = progress.GeneratePersistentData();
    EXPECT_EQ(data.completedTutorials, (std::vector<std::string>{"X"}));
    EXPECT_TRUE(data.tutorialsSteps.empty());

    TutorialsPersistentData saved;
    // Each list has one id with a setting and one without: DONE and GONE as completed, HALF and
    // LOST with a step.
    saved.completedTutorials = {"DONE", "GONE"};
    saved.tutorialsSteps.insert_or_assign("HALF", 2);
    saved.tutorialsSteps.insert_or_assign("LOST", 7);
    progress.LoadPersistentData(saved);
    // Loading also fills in the settings. DONE is completed and gets its full count of 4, while
    // HALF gets the stored 2.
    EXPECT_EQ(settings->settings[0]->LastCompletedStep(), 4);
    EXPECT_EQ(settings->settings[1]->LastCompletedStep(), 2);
    // Loading replaces the earlier progress instead of adding to it, so X is gone. GONE counts as
    // completed here even without a setting.
    EXPECT_FALSE(progress.IsCompleted("X"));
    EXPECT_TRUE(progress.IsCompleted("GONE"));

    auto copy = progress.GeneratePersistentData();
    // What was loaded comes out unchanged, including GONE and LOST, so ids without a setting
    // survive a load followed by a save.
    EXPECT_EQ(copy.completedTutorials, saved.completedTutorials);
    EXPECT_EQ(copy.tutorialsSteps, saved.tutorialsSteps);
    // The record is a copy: the service's own progress does not move with it.
    copy.completedTutorials.push_back("HALF");
    EXPECT_FALSE(progress.IsCompleted("HALF"));
}

// The test binds just the settings provider and the controller factory; the runner, progress
// service and listener must come from the installer.
TEST(TutorialsRunner, DefaultInstallerBindsTheRunnerAndItsDefaults)
{
    auto c = platform::di::Container::Create();
    c->Bind<Secondary::ITutorialSettingsProvider>().To<FakeSettings>().AsSingle();
    c->Bind<TutorialControllerFactory>().AsSingle();
    DefaultTutorialGameInstaller installer;
    c->Install(installer);
    // Stops the test if the container can't be built, since the resolves below rely on it. The
    // same goes for the null check before service is used.
    ASSERT_TRUE(c->Build());
    auto service = c->Resolve<Primary::ITutorialsService>();
    ASSERT_NE(service, nullptr);
    service->Initialize();
    // The settings provider made by the container has an empty list, so there is nothing to start.
    EXPECT_EQ(service->FindTutorialToStart(), "Unknown");
    EXPECT_NE(c->Resolve<Secondary::ITutorialProgressService>(), nullptr);
    EXPECT_NE(c->Resolve<Secondary::ITutorialEventsListener>(), nullptr);
}

} // namespace
