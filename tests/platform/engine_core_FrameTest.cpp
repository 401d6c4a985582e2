/*
 * Steps a whole application frame by frame and checks callback order, clock arithmetic,
 * destruction, error logging, focus, quitting and start-up settings. Components, hooks and
 * routines write into one journal through Note, and a test compares that list as a whole or looks
 * up positions in it. Tests that care about order clear the journal after set-up, so that only the
 * frames under test are compared. A new component wakes at once but starts in the next step, which
 * is why many tests spend a first step before measuring. The last tests build an Application
 * themselves instead of using the fixture.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine_core_Support.h"
#include "platform/engine/Await.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace enginetest {
namespace {

using FrameTest = EngineTest;

// Notes its teardown callbacks and nothing else, so the victim adds exactly two entries to the
// journal and none from waking or updating.
class Dying : public Component {
public:
    void OnDisable() override { Note(name() + ".OnDisable"); }
    void OnDestroy() override { Note(name() + ".OnDestroy"); }
};

// Counts fixed steps as they reach a component, which lets the tests check how many steps a frame
// of a given length produced.
class FixedCounter : public Component {
public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

TEST_F(FrameTest, OneFrameRunsCallbacksHooksRoutinesAndDestructionInTheDocumentedOrder)
{
    Recorder* r = GameObject::Create("R")->AddComponent<Recorder>();
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<Dying>();
    // The position in this array is the phase's numeric value. It must follow the order of
    // FramePhase and hold a name for each value below Count, because the loop indexes it with the
    // same number.
    const char* names[] = {"Input", "FixedStep", "PreUpdate", "Update", "Async", "Routines", "Tween",
                           "Animation", "LateUpdate", "Gui", "EndOfFrame", "Destroy"};
    for (int p = 0; p < static_cast<int>(FramePhase::Count); ++p)
        app().AddHook(static_cast<FramePhase>(p), [n = std::string(names[p])] { Note("hook." + n); });
    // The step is as long as the fixed delta of 0.02, so this warm-up leaves no remainder that
    // could add a second fixed step to the measured frame.
    app().Step(0.02f);  // R starts

    Recorder* late = GameObject::Create("S")->AddComponent<Recorder>();  // wakes now, starts next frame
    // Neither routine notes anything before its first wait, so each entry marks where that wait
    // ends: NextFrame within the routines phase, WaitForEndOfFrame after the Gui hook.
    r->StartRoutine([]() -> Routine {
        co_await NextFrame{};
        Note("routine");
    });
    r->StartRoutine([]() -> Routine {
        co_await WaitForEndOfFrame{};
        Note("endOfFrame");
    });
    // Asked for before the journal is cleared. If teardown ran inside this call, both Victim
    // entries would be wiped and the comparison below would fail.
    Destroy(victim);
    ASSERT_NE(late, nullptr);
    Journal().clear();

    app().Step(0.02f);  // exactly one fixed step

    // A hook runs after the engine's own work of its phase, so R.FixedUpdate comes before
    // hook.FixedStep. S has no FixedUpdate here because its Start comes only after the fixed
    // steps, just ahead of the PreUpdate hook.
    const std::vector<std::string> expected = {
        "hook.Input", "R.FixedUpdate", "hook.FixedStep", "S.Start", "hook.PreUpdate", "R.Update", "S.Update",
        "hook.Update", "hook.Async", "routine", "hook.Routines", "hook.Tween", "hook.Animation", "R.LateUpdate",
        "S.LateUpdate", "hook.LateUpdate", "hook.Gui", "endOfFrame", "hook.EndOfFrame", "Victim.OnDisable",
        "Victim.OnDestroy", "hook.Destroy"};
    EXPECT_EQ(Journal(), expected);
}

TEST_F(FrameTest, ScaledTimeFollowsTheTimeScaleWhileUnscaledAndRealTimeDoNot)
{
    app().GetTime().SetTimeScale(0.5f);
    // Ten frames of 0.1 add up to 1.0 unscaled and, at scale 0.5, to 0.5 scaled. The comparisons
    // allow a tolerance because 0.1 has no exact binary value and the error grows with each
    // addition.
    app().RunFrames(10, 0.1f);
    const Time& t = app().GetTime();
    EXPECT_NEAR(t.time(), 0.5, 1e-5);
    EXPECT_NEAR(t.unscaledTime(), 1.0, 1e-5);
    // Real time here is the sum of the step lengths handed in, not the time the test took to run,
    // so the result does not depend on the machine.
    EXPECT_NEAR(t.realtimeSinceStartup(), 1.0, 1e-5);
    EXPECT_EQ(t.frameCount(), 10);
    EXPECT_NEAR(t.deltaTime(), 0.05, 1e-6);
    EXPECT_NEAR(t.unscaledDeltaTime(), 0.1, 1e-6);
}

TEST_F(FrameTest, FixedStepsCarryTheRemainderToLaterFrames)
{
    auto* c = GameObject::Create("Fixed")->AddComponent<FixedCounter>();
    app().Step(0.0f);  // start it
    // 0.05 holds two fixed steps of 0.02 and leaves 0.01. The next frame adds 0.03 to make 0.04,
    // which gives two more. If the remainder were dropped, 0.03 alone would give one step and the
    // count would end at 3.
    app().Step(0.05f);
    EXPECT_EQ(c->fixed, 2);
    app().Step(0.03f);
    EXPECT_EQ(c->fixed, 4);
}

TEST_F(FrameTest, AtTimeScaleZeroNoFixedStepRunsAndOnlyRealWaitsEnd)
{
    auto* c = GameObject::Create("Fixed")->AddComponent<FixedCounter>();
    app().Step(0.0f);
    app().GetTime().SetTimeScale(0.0f);
    bool scaledDone = false, realDone = false;
    c->StartRoutine([&scaledDone]() -> Routine {
        co_await WaitForSeconds(0.1);
        scaledDone = true;
    });
    c->StartRoutine([&realDone]() -> Routine {
        co_await WaitForSecondsRealtime(0.1);
        realDone = true;
    });
    // Twenty frames of 0.1 pass 2 seconds of real time, far beyond the 0.1 wait, while scaled time
    // gains exactly zero per frame. The scaled wait therefore never ends, and the clock can be
    // compared with 0 without a tolerance.
    app().RunFrames(20, 0.1f);
    EXPECT_EQ(c->fixed, 0);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(app().GetTime().time(), 0.0f);
}

// One bad step length. The name becomes part of the test's name, so GoogleTest needs it to be
// unique and free of spaces and punctuation.
struct BadDelta {
    const char* name;
    float dt;
};

class BadDeltaTest : public EngineTest, public ::testing::WithParamInterface<BadDelta> {};

TEST_P(BadDeltaTest, CountsAsZeroWithAWarning)
{
    // A good frame first puts the clock at 0.1, so the bad one has something to spoil: -0.5 would
    // take it to -0.4, and NaN would stay in the sum for good. The bad frame still counts, hence a
    // frame count of 2.
    app().Step(0.1f);
    app().Step(GetParam().dt);
    EXPECT_NEAR(app().GetTime().time(), 0.1, 1e-6);
    EXPECT_EQ(app().GetTime().deltaTime(), 0.0f);
    EXPECT_EQ(app().GetTime().frameCount(), 2);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "not allowed; using 0"));
}

INSTANTIATE_TEST_SUITE_P(Deltas, BadDeltaTest,
                         ::testing::Values(BadDelta{"Negative", -0.5f},
                                           BadDelta{"NaN", std::numeric_limits<float>::quiet_NaN()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTest, NegativeTimeScaleIsZeroAndNonPositiveFixedDeltaIsRefused)
{
    Time& t = app().GetTime();
    // The two setters treat bad values differently. A negative scale is accepted as 0 with a
    // warning, while a fixed delta of zero or less is refused with an error, returns false and
    // leaves the old 0.02 in place.
    t.SetTimeScale(-2.0f);
    EXPECT_EQ(t.timeScale(), 0.0f);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Time scale -2"));
    EXPECT_FALSE(t.SetFixedDeltaTime(0.0f));
    EXPECT_FALSE(t.SetFixedDeltaTime(-1.0f));
    EXPECT_FLOAT_EQ(t.fixedDeltaTime(), 0.02f);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Fixed delta time 0 refused"));
}

TEST_F(FrameTest, ApplicationClockCanBeSetByTests)
{
    const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
    // Once set, this clock moves only through AdvanceFixedClock. The exact comparisons below rely
    // on that, since a running clock would already have moved on between the two calls.
    app().GetTime().SetFixedClock(at);
    EXPECT_EQ(app().GetTime().UtcNow(), at);
    app().GetTime().AdvanceFixedClock(std::chrono::seconds(5));
    EXPECT_EQ(app().GetTime().UtcNow(), at + std::chrono::seconds(5));
}

// Creates one child during its first update. The two notes bracket the creation, so Awake and
// OnEnable landing between them proves that they run inside AddComponent and not later in the
// frame.
class Spawner : public Component {
public:
    bool spawned = false;
    void Update() override
    {
        Note("Spawner.Update");
        if (spawned) return;
        spawned = true;
        GameObject::Create("Child")->AddComponent<Recorder>();
        Note("Spawner.spawned");
    }
};

TEST_F(FrameTest, AComponentMadeDuringAnUpdateWakesAtOnceAndStartsNextFrame)
{
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    app().Step(0.01f);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Spawner.Update", "Child.Awake", "Child.OnEnable", "Spawner.spawned"}))
        << "a component that has not started gets no late update either";
    Journal().clear();
    app().Step(0.01f);
    // Child.Start comes ahead of Spawner.Update because pending starts are run before the update
    // phase begins, not just before the component's own first update.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Child.Start", "Spawner.Update", "Child.Update", "Child.LateUpdate"}));
}

TEST_F(FrameTest, InALoadedSceneEverythingWakesBeforeAnythingStartsAndASelfDestroySparesTheRest)
{
    ASSERT_TRUE(scenes().LoadScene("SelfDestroy").IsValid());
    // Waking goes component by component, with Awake followed directly by OnEnable. Doomed gets no
    // OnEnable, as it is already marked for destruction by then, and Last after it still wakes
    // normally.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"First.Awake", "First.OnEnable", "Doomed.Awake", "Last.Awake",
                                                   "Last.OnEnable"}));
    EXPECT_NE(GameObject::Find("Doomed"), nullptr) << "alive until the destruction phase";
    Journal().clear();
    app().Step(0.01f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"First.Start", "Last.Start", "First.Update", "Last.Update",
                                                   "First.LateUpdate", "Last.LateUpdate"}));
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    EXPECT_NE(GameObject::Find("Last"), nullptr);
}

TEST_F(FrameTest, DisableAndDestroyRunParentsFirst)
{
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<Recorder>();
    GameObject::Create("Kid", parent->transform())->AddComponent<Recorder>();
    app().Step(0.01f);
    Journal().clear();
    // Switching an object off calls OnDisable within the call itself, so no step is needed before
    // the check.
    parent->SetActive(false);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Parent.OnDisable", "Kid.OnDisable"}));
    // Brings both objects back to the enabled state, because the destruction below is expected to
    // deliver OnDisable to them again. The entries from waking up are cleared away.
    parent->SetActive(true);
    Journal().clear();
    Destroy(parent);
    EXPECT_EQ(GameObject::Find("Parent/Kid"), parent->transform()->GetChild(0)->gameObject())
        << "findable until the destruction phase";
    // Teardown makes two passes over the tree: parent and child are both disabled before either
    // gets OnDestroy.
    app().Step(0.01f);
    // Once destruction is asked for, the object gets no more updates; it goes at the frame's end.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Parent.OnDisable", "Kid.OnDisable", "Parent.OnDestroy",
                                                   "Kid.OnDestroy"}));
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(FrameTest, AThrowingCallbackIsLoggedWithTypeAndPathAndTheFrameGoesOn)
{
    GameObject* root = GameObject::Create("Root");
    GameObject::Create("Bad", root->transform())->AddComponent<Thrower>();
    GameObject::Create("Good")->AddComponent<Recorder>();
    // The first step gets Start out of the way. Both steps together make 0.01, below the fixed
    // delta of 0.02, so no FixedUpdate entry turns up in the list.
    app().Step(0.005f);
    Journal().clear();
    app().Step(0.005f);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Update of Thrower on \"Root/Bad\" threw: boom"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Good.Update", "Good.LateUpdate"}));
}

TEST_F(FrameTest, DereferencingAHandleToADestroyedObjectThrowsAndCallbackEdgesLogIt)
{
    struct Holder : Component {
        Handle<GameObject> other;
        void Update() override { other->SetName("never"); }
    };
    GameObject* other = GameObject::Create("Other");
    auto* h = GameObject::Create("Holder")->AddComponent<Holder>();
    h->other = other->handle();
    Destroy(other);
    // The handle still works during this update because Destroy only marks the object until the
    // destruction phase.
    app().Step(0.01f);  // Holder starts and updates; Other goes at the end of the frame
    EXPECT_FALSE(log_.Contains(LogLevel::Error, "has been destroyed"));
    app().Step(0.01f);
    // get() answers null for a destroyed object, while * and -> throw. The same exception thrown
    // inside Holder's Update is caught by the frame and logged, so the step above returned
    // normally.
    EXPECT_EQ(h->other.get(), nullptr);
    EXPECT_THROW(*h->other, MissingObjectError);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "has been destroyed but you are still trying to access it"));
}

TEST_F(FrameTest, MinimiseRestoreAndQuitFollowTheDocumentedOrder)
{
    GameObject::Create("R")->AddComponent<Recorder>();
    app().onFocus.Add([](bool f) { Note(f ? "app.focus(true)" : "app.focus(false)"); });
    app().onPause.Add([](bool p) { Note(p ? "app.pause(true)" : "app.pause(false)"); });
    app().onQuit.Add([] { Note("app.quit"); });
    app().Step(0.01f);
    Journal().clear();

    // Outside a frame both calls deliver at once. Focus is lost before the pause and regained
    // after it ends, and components hear of each change before the application's own event fires.
    app().Minimise();
    app().Restore();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"R.Focus(false)", "app.focus(false)", "R.Pause(true)",
                                                   "app.pause(true)", "R.Pause(false)", "app.pause(false)",
                                                   "R.Focus(true)", "app.focus(true)"}));

    Journal().clear();
    app().Prefs().SetInt("answer", 42);
    // Outside a frame this shuts down within the call: quit callbacks first, then the event, then
    // teardown of the remaining objects.
    app().Quit();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"R.Quit", "app.quit", "R.OnDisable", "R.OnDestroy"}));
    EXPECT_TRUE(app().HasQuit());
    EXPECT_TRUE(std::filesystem::exists(dataDir_ / "prefs.json")) << "quit saves the preferences";
    Journal().clear();
    app().Step(0.01f);
    EXPECT_TRUE(Journal().empty()) << "no frames after quit";
}

TEST_F(FrameTest, FocusRaisedInsideAFrameWaitsForTheNextInputPhase)
{
    struct Minimiser : Component {
        bool done = false;
        void Update() override
        {
            if (done) return;
            done = true;
            Application::Current().Minimise();
            Note("minimised");
        }
    };
    GameObject::Create("M")->AddComponent<Minimiser>();
    GameObject::Create("R")->AddComponent<Recorder>();
    app().AddHook(FramePhase::Input, [] { Note("hook.Input"); });
    app().Step(0.01f);
    app().Step(0.01f);
    const auto& j = Journal();
    // Gives the index of the first match, or the journal's size when there is none. A missing
    // entry would thus pass a greater-than check, which is why the presence of R.Focus(false) is
    // asserted first.
    auto at = [&](const std::string& s) { return std::find(j.begin(), j.end(), s) - j.begin(); };
    ASSERT_LT(at("R.Focus(false)"), static_cast<long>(j.size()));
    EXPECT_GT(at("R.Focus(false)"), at("minimised"));
    EXPECT_LT(at("R.Focus(false)"), at("R.Pause(true)"));
    // Delivered in the second frame's input phase, before its input hooks.
    const long secondInput = std::find(j.begin() + at("hook.Input") + 1, j.end(), "hook.Input") - j.begin();
    EXPECT_LT(at("R.Pause(true)"), secondInput);
    // R.LateUpdate is from the first frame, so that frame ran on undisturbed after Minimise was
    // called in its update phase.
    EXPECT_GT(at("R.Focus(false)"), at("R.LateUpdate"));
}

TEST_F(FrameTest, QuitInsideAFrameFinishesTheFrameThenShutsDown)
{
    struct Quitter : Component {
        void Update() override { Application::Current().Quit(); }
    };
    GameObject::Create("Q")->AddComponent<Quitter>();
    GameObject::Create("R")->AddComponent<Recorder>();
    // Five frames are asked for but only the first one counts. Quitter notes nothing itself, so
    // R's teardown must be the journal's last entry.
    app().RunFrames(5, 0.01f);
    EXPECT_TRUE(app().HasQuit());
    EXPECT_EQ(app().GetTime().frameCount(), 1);
    const auto& j = Journal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "R.Quit"), 1);
    EXPECT_EQ(j.back(), "R.OnDestroy");
}

TEST_F(FrameTest, AnIdleFrameCallsOnlyComponentsThatHaveTheCallback)
{
    struct OnlyLate : Component {
        int late = 0;
        void LateUpdate() override { ++late; }
    };
    auto* c = GameObject::Create("Late")->AddComponent<OnlyLate>();
    // The mask is known as soon as the component is added. Comparing for equality, not testing one
    // bit, also shows that callbacks the type does not override leave no bit set.
    EXPECT_EQ(c->callbackMask(), static_cast<uint32_t>(kCbLateUpdate));
    EXPECT_EQ(GameObject::Create("Plain")->AddComponent<Plain>()->callbackMask(), 0u);
    app().RunFrames(3, 0.01f);
    EXPECT_EQ(c->late, 3);
}

} // namespace
} // namespace enginetest

namespace enginetest {
namespace {

class FactsTest : public EngineTest {
protected:
    ApplicationOptions Options() override
    {
        // Starts from the fixture's options so that its folders stay in force, and changes a
        // single flag.
        ApplicationOptions o = EngineTest::Options();
        o.developmentBuild = true;
        return o;
    }
};

TEST_F(FactsTest, FactsComeFromTheOptionsTheSettingsAndTheBuild)
{
    const AppFacts& f = app().Facts();
    EXPECT_TRUE(f.developmentBuild);
    EXPECT_FALSE(f.isEditor);
    // dataPath is the content folder, whereas persistentDataPath further down is the data folder,
    // where quitting writes prefs.json.
    EXPECT_EQ(f.dataPath, FixtureRoot());
    EXPECT_EQ(f.systemLanguage, "English");
    EXPECT_EQ(f.screenWidth, 1080);
    EXPECT_EQ(f.screenHeight, 1920);
    EXPECT_FLOAT_EQ(f.dpi, 420.0f);
    EXPECT_EQ(f.version, FIRE_VERSION_STRING);
    EXPECT_EQ(f.persistentDataPath, dataDir_.string());
    EXPECT_EQ(app().GetTime().targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(app().GetTime().fixedDeltaTime(), 0.02f);
}

TEST(ApplicationSettings, AMalformedSettingsFileIsNamedInAnErrorAndDefaultsApply)
{
    LogCapture log;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("engine_core_settings_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The text breaks off after the colon, so it is not valid JSON. The unnamed stream closes at
    // the end of this statement, which puts the file on disk before the application reads it.
    std::ofstream(dir / "application.json") << "{ \"fixedDeltaTime\": ";
    {
        // The inner block ends the application before its folder is removed.
        ApplicationOptions o;
        o.contentRoot = dir.string();
        o.dataFolder = (dir / "data").string();
        o.consoleLog = false;
        Application app(o);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "application.json"));
        EXPECT_FLOAT_EQ(app.GetTime().fixedDeltaTime(), 0.02f);
        EXPECT_EQ(app.Scenes().GetActiveScene().name(), "Untitled");
    }
    std::filesystem::remove_all(dir);
}

TEST(ApplicationSettings, OnlyOneApplicationAtATime)
{
    LogCapture log;
    ApplicationOptions o;
    o.contentRoot = FixtureRoot();
    o.dataFolder = (std::filesystem::temp_directory_path() / "engine_core_one_app").string();
    o.consoleLog = false;
    Application app(o);
    // The failed construction must also leave the first application registered, which the next
    // check confirms.
    EXPECT_THROW(Application second(o), std::logic_error);
    EXPECT_EQ(&Application::Current(), &app);
}

} // namespace
} // namespace enginetest
