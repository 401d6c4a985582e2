/*
 * Drives animators through a small in-process app and checks the states, state times, animation
 * events and log lines that result. Controllers come from content such as "sim/Door" or from
 * inline JSON; an animator gets one through SetController and enters no state until its first
 * update, which is an app step or a direct Advance. State behaviours write their entries and exits
 * to one journal shared by the whole process, so a test that reads it has to start from a cleared
 * one. Behaviour types are registered before a controller that names them is read. The later tests
 * compare animators that rest in the animation phase with the times and states that frame-by-frame
 * updates would give.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/AnimatorSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "sim_TestApp.h"

using namespace platform::engine;

namespace {

// Every entry and exit of the states it sits on, as "enter <hash>" / "exit <hash>".
std::vector<std::string>& Journal()
{
    // Created on first use and kept until the process ends, so lines from one test would still be
    // there in the next. The fixture's SetUp and the life counter test clear it for that reason.
    static std::vector<std::string> lines;
    return lines;
}

// Holds no state of its own: the lines go to the shared journal, so the order across states, and
// not just within one, can be compared.
class SimStateRecorder : public AnimatorStateBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override
    {
        Journal().push_back(fmt::format("enter {}", s.shortNameHash));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override
    {
        Journal().push_back(fmt::format("exit {}", s.shortNameHash));
    }
};

// Builds the line the recorder would write for this state. It has to keep the same wording and the
// same hash as SimStateRecorder, because the tests compare whole strings.
std::string Enter(const char* state)
{
    return fmt::format("enter {}", Animator::NameToHash(state));
}
std::string Exit(const char* state)
{
    return fmt::format("exit {}", Animator::NameToHash(state));
}

// Takes the animation events "OnCreak" and "OnRattle".
class DoorSounds : public Component, public IAnimationEventReceiver {
public:
    std::vector<std::string> heard;
    // Returns true only for the two names it takes; any other event leaves the list untouched and
    // reports false.
    bool OnAnimationEvent(const AnimationEvent& e) override
    {
        if (e.functionName == "OnCreak") {
            heard.push_back("creak " + e.stringParameter);
            return true;
        }
        if (e.functionName == "OnRattle") {
            // The float is printed in its shortest form, so an argument of 0.75 is kept as "rattle
            // 0.75", the text the event test expects.
            heard.push_back(fmt::format("rattle {}", e.floatParameter));
            return true;
        }
        return false;
    }
};

// Gives each test a fresh app and one "Door" object carrying an animator and an event receiver.
// The animator has its controller but has not been updated yet, so a test may still call Play
// before any state is entered.
class SimAnimator : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the load: a behaviour name that is not registered is logged as an
        // error and left out of the state, and the journal would then stay empty.
        AnimatorStateBehaviour::Register<SimStateRecorder>("SimStateRecorder");
        Journal().clear();
        controller = app->GetResources().Load<AnimatorController>("sim/Door");
        // A fatal failure here keeps the test body from running, so the tests can use the
        // controller and both component pointers without checking them.
        ASSERT_NE(nullptr, controller);
        GameObject* go = GameObject::Create("Door");
        sounds = go->AddComponent<DoorSounds>();
        animator = go->AddComponent<Animator>();
        animator->SetController(controller);
    }

    // Declared first and therefore destroyed last, after the controller reference below has been
    // released. The two raw pointers own nothing; they point to components of the "Door" object.
    simtest::SimApp app;
    std::shared_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
    DoorSounds* sounds = nullptr;
};

TEST(SimAnimatorHash, NameToHashIsFnv1aReadAsSignedInt)
{
    // The expected values have their top bit set, so they pin the signed reading: 0xe40c292c is
    // 3826002220 unsigned and becomes -468965076 as a 32-bit int.
    EXPECT_EQ(static_cast<int>(2166136261u), Animator::NameToHash(""));
    EXPECT_EQ(static_cast<int>(0xe40c292cu), Animator::NameToHash("a"));
    EXPECT_EQ(static_cast<int>(0xbf9cf968u), Animator::NameToHash("foobar"));
}

TEST_F(SimAnimator, ControllerLoadsFromContent)
{
    // No step has run yet, so the values read below are the defaults that SetController took from
    // the content. Reading "Speed" by name and "Count" by hash covers both ways to address a
    // parameter.
    ASSERT_EQ(4u, controller->parameters().size());
    ASSERT_EQ(4u, controller->states().size());
    EXPECT_EQ(controller->FindState(Animator::NameToHash("Closed")), controller->defaultState());
    EXPECT_FLOAT_EQ(1.5f, animator->GetFloat("Speed"));
    EXPECT_EQ(3, animator->GetInteger(Animator::NameToHash("Count")));
    EXPECT_FALSE(animator->GetBool("IsOpen"));
    // One instance per path.
    EXPECT_EQ(controller, app->GetResources().Load<AnimatorController>("sim/Door"));
}

TEST_F(SimAnimator, EntersTheDefaultStateOnItsFirstUpdate)
{
    // SetController alone enters nothing and calls no behaviour; the step below does both.
    EXPECT_FALSE(animator->hasEnteredState());
    EXPECT_TRUE(Journal().empty());
    app->Step(0.1f);
    EXPECT_EQ(Animator::NameToHash("Closed"), animator->currentStateHash());
    EXPECT_EQ(std::vector<std::string>{Enter("Closed")}, Journal());
    // The update that enters the state also spends its time there: 0.1 s in a state of length 1
    // gives 0.1.
    EXPECT_NEAR(0.1f, animator->normalizedTime(), 1e-6f);
    EXPECT_FLOAT_EQ(1.0f, animator->currentStateLength());
}

TEST_F(SimAnimator, BoolTransitionReportsExitThenEntry)
{
    app->Step(0.1f);
    // Only stores the value. The transition is looked for in the next update, which reports the
    // exit before the entry.
    animator->SetBool("IsOpen", true);
    app->Step(0.1f);
    EXPECT_EQ(Animator::NameToHash("Opening"), animator->currentStateHash());
    EXPECT_EQ((std::vector<std::string>{Enter("Closed"), Exit("Closed"), Enter("Opening")}), Journal());
}

TEST_F(SimAnimator, ExitTimeStateLeavesAfterItsLengthInScaledTime)
{
    // Called before the first update, so the default state is never entered and the journal starts
    // with "Opening", not "Closed".
    animator->Play("Opening");
    app->GetTime().SetTimeScale(0.5f);
    // The steps are binary fractions, so 0.25 + 0.1875 + 0.0625 adds up to exactly 0.5 at half
    // speed. With steps like 0.1 the state might leave one update early or late.
    app->Step(0.5f);   // 0.25 s scaled
    app->Step(0.375f); // 0.4375 s
    EXPECT_EQ(Animator::NameToHash("Opening"), animator->currentStateHash());
    app->Step(0.125f); // 0.5 s
    EXPECT_EQ(Animator::NameToHash("Open"), animator->currentStateHash());
    EXPECT_EQ((std::vector<std::string>{Enter("Opening"), Exit("Opening"), Enter("Open")}), Journal());
}

TEST_F(SimAnimator, UnscaledAnimatorIgnoresTheTimeScale)
{
    animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    animator->Play("Opening");
    // At scale 0 an animator on scaled time would get a delta of 0 and stay in "Opening". Here two
    // steps of 0.25 s still reach its 0.5 s length.
    app->GetTime().SetTimeScale(0.0f);
    app->Step(0.25f);
    app->Step(0.25f);
    EXPECT_EQ(Animator::NameToHash("Open"), animator->currentStateHash());
}

TEST_F(SimAnimator, ATriggerIsConsumedByTheTransitionItFires)
{
    app->Step(0.1f);
    animator->SetTrigger("Knock");
    // A trigger reads as a bool: true while it is pending, false once a transition has used it.
    EXPECT_TRUE(animator->GetBool("Knock"));
    app->Step(0.1f);
    EXPECT_EQ(Animator::NameToHash("Shaking"), animator->currentStateHash());
    EXPECT_FALSE(animator->GetBool("Knock"));
    app->Step(0.4f); // back to Closed by exit time
    app->Step(0.1f);
    EXPECT_EQ(Animator::NameToHash("Closed"), animator->currentStateHash());
    // Without a new trigger it stays closed.
    app->Step(0.1f);
    EXPECT_EQ(Animator::NameToHash("Closed"), animator->currentStateHash());

    // Setting and resetting between two updates leaves no trace, because the transitions only see
    // the value held when the update runs.
    animator->SetTrigger("Knock");
    animator->ResetTrigger("Knock");
    app->Step(0.1f);
    EXPECT_EQ(Animator::NameToHash("Closed"), animator->currentStateHash());
}

TEST_F(SimAnimator, FirstMatchingTransitionWins)
{
    app->Step(0.1f);
    // Makes two transitions out of "Closed" possible in the same update, so that only their order
    // can decide between them.
    animator->SetBool("IsOpen", true);
    animator->SetTrigger("Knock");
    app->Step(0.1f);
    EXPECT_EQ(Animator::NameToHash("Opening"), animator->currentStateHash());
    // The trigger belonged to a transition that did not fire: still set.
    EXPECT_TRUE(animator->GetBool("Knock"));
}

TEST_F(SimAnimator, UnknownParameterOrStateWarnsAndChangesNothing)
{
    app->Step(0.1f);
    animator->SetBool("IsClosed", true);
    EXPECT_TRUE(app.log.Contains(LogLevel::Warning, "IsClosed"));
    // "IsOpen" exists but is a bool. The kind is checked as well as the name, and no value is
    // converted.
    animator->SetFloat("IsOpen", 1.0f); // wrong kind
    EXPECT_FALSE(animator->GetBool("IsOpen"));
    animator->Play("Ajar");
    EXPECT_TRUE(app.log.Contains(LogLevel::Warning, "Ajar"));
    // A hash that belongs to no state must be ignored just as an unknown name is.
    animator->Play(12345);
    app->Step(0.1f);
    EXPECT_EQ(Animator::NameToHash("Closed"), animator->currentStateHash());
    // A single entry shows that the refused calls did not restart "Closed" either; the state hash
    // alone could not tell.
    EXPECT_EQ(std::vector<std::string>{Enter("Closed")}, Journal());
}

TEST_F(SimAnimator, ParameterWarningsReachCaptureWhileTheLoggerIsOff)
{
    app->Step(0.1f);
    // A switch for the whole process. It is turned on again before any expectation runs, so a
    // failing check cannot leave later tests without a log.
    Log::SetEnabled(false);
    animator->SetBool("IsMissing", true);
    animator->SetFloat("IsOpen", 1.0f); // wrong kind
    Log::SetEnabled(true);
    bool missing = false, wrongKind = false;
    for (const LogEntry& e : app.log.Entries()) {
        // Counts only warnings marked as suppressed, that is, those raised while the logger was
        // off. An ordinary warning with the same text would not satisfy the test.
        if (e.level != LogLevel::Warning || !e.suppressed) continue;
        missing = missing || e.text.find("parameter 'IsMissing' does not exist") != std::string::npos;
        wrongKind = wrongKind || e.text.find("cannot set parameter 'IsOpen'") != std::string::npos;
    }
    EXPECT_TRUE(missing);
    EXPECT_TRUE(wrongKind);
}

TEST_F(SimAnimator, EventsCallTheirHandlerWithTheArgument)
{
    animator->Play(Animator::NameToHash("Opening"));
    // The creak lies between 0.2 s and 0.3 s of "Opening": this step stops short of it and the
    // next one passes it.
    app->Step(0.2f);
    EXPECT_TRUE(sounds->heard.empty());
    app->Step(0.1f);
    EXPECT_EQ(std::vector<std::string>{"creak hinge"}, sounds->heard);

    // Takes effect within the next step, which also spends its 0.2 s in "Shaking" and so passes
    // the rattle. The list is not cleared, so the creak still stands first.
    animator->Play("Shaking");
    app->Step(0.2f);
    EXPECT_EQ((std::vector<std::string>{"creak hinge", "rattle 0.75"}), sounds->heard);
}

TEST_F(SimAnimator, EventWithoutReceiverWarns)
{
    Destroy(sounds);
    // Destruction takes effect at the end of a frame, so an empty frame is run to complete it.
    // From here on `sounds` must not be used.
    app->Step(0.0f);
    animator->Play("Opening");
    app->Step(0.3f);
    EXPECT_TRUE(app.log.Contains(LogLevel::Warning, "OnCreak"));
}

TEST_F(SimAnimator, PlayByHashSwitchesAtTheNextUpdate)
{
    app->Step(0.1f);
    // Would send "Closed" to "Opening" at the next update. The journal below has no "Opening",
    // which shows that a pending Play goes ahead of the transitions.
    animator->SetBool("IsOpen", true);
    animator->Play(Animator::NameToHash("Open"), 0.5f);
    EXPECT_EQ(Animator::NameToHash("Closed"), animator->currentStateHash());
    // A step of zero length is still an update: it carries out the switch and adds no time, so the
    // start position of 0.5 can be read back unchanged.
    app->Step(0.0f);
    EXPECT_EQ(Animator::NameToHash("Open"), animator->currentStateHash());
    EXPECT_FLOAT_EQ(0.5f, animator->normalizedTime());
    EXPECT_FLOAT_EQ(2.0f, animator->currentStateLength());
    EXPECT_EQ((std::vector<std::string>{Enter("Closed"), Exit("Closed"), Enter("Open")}), Journal());
}

TEST_F(SimAnimator, SpeedScalesStateTime)
{
    animator->SetSpeed(2.0f);
    animator->Play("Opening");
    // 0.25 s at speed 2 is 0.5 s of state time, the full length of "Opening".
    app->Step(0.25f);
    EXPECT_EQ(Animator::NameToHash("Open"), animator->currentStateHash());
}

TEST_F(SimAnimator, InactiveAnimatorDoesNotAdvance)
{
    // Switched off before its first update, so even the entry into the default state has to wait
    // until the object is active again.
    animator->gameObject()->SetActive(false);
    app->Step(0.1f);
    EXPECT_FALSE(animator->hasEnteredState());
    animator->gameObject()->SetActive(true);
    app->Step(0.1f);
    EXPECT_TRUE(animator->hasEnteredState());
}

// On the door's creak (an animation event, so inside the animation phase) runs what the case asks.
class SimCreakSwitch : public Component, public IAnimationEventReceiver {
public:
    std::function<void()> onCreak;
    bool OnAnimationEvent(const AnimationEvent& e) override
    {
        // Names other than the creak are reported as not taken, and the callback is not run for
        // them.
        if (e.functionName != "OnCreak") return false;
        // The callback may be unset: the first step of the phase test runs before one is assigned,
        // and calling an empty std::function throws.
        if (onCreak) onCreak();
        return true;
    }
};

// Keeps where its object's animator stood when the object was destroyed.
class SimLastTimeOnDestroy : public Component {
public:
    // Has to point to a live float before the object is destroyed, because OnDestroy writes
    // through it without a check.
    float* out = nullptr;
    void OnDestroy() override
    {
        // Runs while the animator can still be found on the object. This is the last chance to
        // read its time, since the test's pointer is no longer usable afterwards.
        if (auto* a = GetComponent<Animator>()) *out = a->normalizedTime();
    }
};

// One way to switch the subject during a frame, with the state times it must show after that frame
// and after the next. A skipped frame is lost, not made up: 0.0 then 0.3, against 0.3 then 0.6 for
// an untouched animator.
struct SimMidFrameCase {
    const char* name;
    // Applied to the subject animator mid-frame, before its turn; `undo` between frames.
    std::function<void(Animator&)> apply;
    std::function<void(Animator&)> undo;
    float subjectTimeAfterThatFrame; // read at its destruction when it is destroyed
    float subjectTimeAfterTheNext;   // < 0: the subject is gone
};

TEST(SimAnimatorPhase, AnimatorsSwitchedMidFrameAreSkippedOrKeptExactly)
{
    const std::vector<SimMidFrameCase> cases = {
        {"untouched", [](Animator&) {}, [](Animator&) {}, 0.3f, 0.6f},
        {"parent deactivated, then reactivated",
         [](Animator& a) { a.transform()->parent()->gameObject()->SetActive(false); },
         [](Animator& a) { a.transform()->parent()->gameObject()->SetActive(true); }, 0.0f, 0.3f},
        {"disabled, then enabled again", [](Animator& a) { a.SetEnabled(false); },
         [](Animator& a) { a.SetEnabled(true); }, 0.0f, 0.3f},
        {"own object deactivated, then reactivated", [](Animator& a) { a.gameObject()->SetActive(false); },
         [](Animator& a) { a.gameObject()->SetActive(true); }, 0.0f, 0.3f},
        // Destruction takes effect at the frame's end: the frame it was asked in still runs it, and
        // the animators after it in the list keep running.
        {"destroyed", [](Animator& a) { Destroy(a.gameObject()); }, [](Animator&) {}, 0.3f, -1.0f},
    };
    for (const SimMidFrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        simtest::SimApp app;
        AnimatorStateBehaviour::Register<SimStateRecorder>("SimStateRecorder");
        auto controller = app->GetResources().Load<AnimatorController>("sim/Door");
        ASSERT_NE(nullptr, controller);
        // Woken in this order, so the door's event comes before the subject's and the tail's turns.
        GameObject* doorObject = GameObject::Create("Door");
        auto* creak = doorObject->AddComponent<SimCreakSwitch>();
        auto* door = doorObject->AddComponent<Animator>();
        // The subject gets a parent so that a case can switch it off from above without touching
        // its own object.
        GameObject* holder = GameObject::Create("Holder");
        GameObject* subjectObject = GameObject::Create("Subject", holder->transform());
        auto* subject = subjectObject->AddComponent<Animator>();
        float timeAtDestruction = -1.0f;
        subjectObject->AddComponent<SimLastTimeOnDestroy>()->out = &timeAtDestruction;
        auto* tail = GameObject::Create("Tail")->AddComponent<Animator>();
        for (Animator* a : {door, subject, tail}) a->SetController(controller);
        // Enters the default state everywhere without spending time, so all three state times
        // start from 0.
        app->Step(0.0f);
        // Becomes null once the animator is destroyed. The raw pointer does not, so every later
        // use of `subject` asks the handle first.
        const Handle<Animator> subjectHandle = Handle<Animator>::From(subject);
        // Captures by reference, which holds because the case and the subject pointer both outlive
        // the two steps below.
        creak->onCreak = [&] { c.apply(*subject); };

        // The 0.3 s step passes the creak in "Opening", so the callback runs inside the door's
        // turn, with the subject and the tail still to come.
        door->Play("Opening");
        app->Step(0.3f);
        const float subjectTime = subjectHandle.get() ? subject->normalizedTime() : timeAtDestruction;
        EXPECT_NEAR(c.subjectTimeAfterThatFrame, subjectTime, 1e-5f);
        // The tail comes after the subject, so its full 0.3 shows that switching or destroying the
        // subject made the phase neither skip nor repeat the next animator.
        EXPECT_NEAR(0.3f, tail->normalizedTime(), 1e-5f);

        if (subjectHandle.get()) c.undo(*subject);
        // The door is already past its creak, so the callback does not run a second time and this
        // frame shows only the effect of `undo`.
        app->Step(0.3f);
        if (c.subjectTimeAfterTheNext < 0.0f) {
            EXPECT_EQ(nullptr, subjectHandle.get());
        } else {
            ASSERT_TRUE(subjectHandle.get());
            EXPECT_NEAR(c.subjectTimeAfterTheNext, subject->normalizedTime(), 1e-5f);
        }
        EXPECT_NEAR(0.6f, tail->normalizedTime(), 1e-5f);
    }
}

// A pair of calls that switch the subject off and on again. The holder is passed too, because some
// cases act only on the parent.
struct SimLongOffCase {
    const char* name;
    std::function<void(Animator&, GameObject& holder)> switchOff;
    std::function<void(Animator&, GameObject& holder)> switchOn;
};

// The phase passes over an animator found switched off without a visit while nothing is switched
// anywhere; every way back on must still have it advance on the next frame.
TEST(SimAnimatorPhase, AnAnimatorOffForManyFramesAdvancesOnTheFrameAfterItComesBack)
{
    const std::vector<SimLongOffCase> cases = {
        {"own object", [](Animator& a, GameObject&) { a.gameObject()->SetActive(false); },
         [](Animator& a, GameObject&) { a.gameObject()->SetActive(true); }},
        {"parent", [](Animator&, GameObject& h) { h.SetActive(false); },
         [](Animator&, GameObject& h) { h.SetActive(true); }},
        {"enabled flag", [](Animator& a, GameObject&) { a.SetEnabled(false); },
         [](Animator& a, GameObject&) { a.SetEnabled(true); }},
        {"enabled flag while the object is off, then the object",
         [](Animator& a, GameObject&) {
             // Both the flag and the object are off, so bringing back one of them alone would not
             // be enough.
             a.SetEnabled(false);
             a.gameObject()->SetActive(false);
         },
         [](Animator& a, GameObject&) {
             a.SetEnabled(true);
             a.gameObject()->SetActive(true);
         }},
        {"moved out of an inactive parent", [](Animator&, GameObject& h) { h.SetActive(false); },
         [](Animator& a, GameObject&) { a.transform()->SetParent(nullptr); }},
    };
    for (const SimLongOffCase& c : cases) {
        SCOPED_TRACE(c.name);
        simtest::SimApp app;
        AnimatorStateBehaviour::Register<SimStateRecorder>("SimStateRecorder");
        auto controller = app->GetResources().Load<AnimatorController>("sim/Door");
        ASSERT_NE(nullptr, controller);
        GameObject* holder = GameObject::Create("Holder");
        auto* subject = GameObject::Create("Subject", holder->transform())->AddComponent<Animator>();
        auto* other = GameObject::Create("Other")->AddComponent<Animator>();
        for (Animator* a : {subject, other}) a->SetController(controller);
        // Both sit in the looping "Closed" (length 1), waiting quietly between frames.
        app->Step(0.0f);
        app->Step(0.1f);
        c.switchOff(*subject, *holder);
        // While the subject is off these five frames add 0.5 to `other` alone. In the end it
        // stands at 0.1 + 0.5 + 0.1 = 0.7.
        for (int i = 0; i < 5; ++i) app->Step(0.1f);
        EXPECT_NEAR(0.1f, subject->normalizedTime(), 1e-5f);
        c.switchOn(*subject, *holder);
        app->Step(0.1f);
        // Only the frame after the return counts: 0.1 + 0.1. An animator that made up for its
        // absence would stand at 0.7.
        EXPECT_NEAR(0.2f, subject->normalizedTime(), 1e-5f);
        EXPECT_NEAR(0.7f, other->normalizedTime(), 1e-5f);
    }
}

TEST(SimAnimatorContent, BrokenPartsAreLoggedAndLeftOut)
{
    simtest::SimApp app;
    auto c = app->GetResources().Load<AnimatorController>("sim/Broken");
    ASSERT_NE(nullptr, c);
    // Fatal, as is the next size check, because the lines below index into the first state.
    ASSERT_EQ(2u, c->states().size());
    // Only the last transition of Idle is sound.
    ASSERT_EQ(1u, c->states()[0].transitions.size());
    // An unregistered behaviour is dropped from the list rather than kept as an empty entry, and
    // the state itself stays usable.
    EXPECT_TRUE(c->states()[0].behaviours.empty());
    EXPECT_TRUE(app.log.Contains(LogLevel::Error, "NoSuchBehaviour"));
    EXPECT_TRUE(app.log.Contains(LogLevel::Error, "Nowhere"));
    EXPECT_TRUE(app.log.Contains(LogLevel::Error, "Missing"));
    EXPECT_TRUE(app.log.Contains(LogLevel::Error, "neither conditions nor an exit time"));
}

TEST(SimAnimatorContent, AnyStateTransitionsComeFirst)
{
    simtest::SimApp app;
    auto c = std::make_shared<AnimatorController>();
    nlohmann::json doc = nlohmann::json::parse(R"({
        "parameters": [ { "name": "Burn", "type": "Trigger" }, { "name": "Go", "type": "Bool" } ],
        "states": [
            { "name": "Idle", "length": 1, "transitions": [ { "to": "Walk", "conditions": [ { "parameter": "Go" } ] } ] },
            { "name": "Walk", "length": 1 },
            { "name": "Fire", "length": 1 }
        ],
        "anyState": [ { "to": "Fire", "conditions": [ { "parameter": "Burn" } ] } ]
    })");
    // Read fills a controller the test made itself, without going through the resources, and
    // reports through its result whether the document could be used.
    ASSERT_TRUE(AnimatorController::Read(*c, doc, "inline"));
    Animator* a = GameObject::Create("Unit")->AddComponent<Animator>();
    a->SetController(c);
    app->Step(0.1f);
    a->SetBool("Go", true);
    // Both ways out of "Idle" are now open in the same update. Ending in "Fire" shows that the
    // any-state list is tried before the state's own.
    a->SetTrigger("Burn");
    app->Step(0.1f);
    EXPECT_EQ(Animator::NameToHash("Fire"), a->currentStateHash());
    // Not again into itself.
    a->SetTrigger("Burn");
    app->Step(0.1f);
    EXPECT_EQ(Animator::NameToHash("Fire"), a->currentStateHash());
    // Still set, because no transition fired to consume it. This tells staying in "Fire" apart
    // from leaving it and entering it again.
    EXPECT_TRUE(a->GetBool("Burn"));
}

TEST(SimAnimatorContent, LoopingStateDeliversItsEventsEveryCycle)
{
    simtest::SimApp app;
    auto c = std::make_shared<AnimatorController>();
    nlohmann::json doc = nlohmann::json::parse(R"({
        "states": [ { "name": "Flicker", "length": 1, "loop": true,
                      "events": [ { "time": 0, "function": "OnCreak", "string": "start" },
                                  { "time": 0.5, "function": "OnCreak", "string": "mid" } ] } ]
    })");
    ASSERT_TRUE(AnimatorController::Read(*c, doc, "inline"));
    GameObject* go = GameObject::Create("Lamp");
    DoorSounds* sounds = go->AddComponent<DoorSounds>();
    Animator* a = go->AddComponent<Animator>();
    a->SetController(c);
    for (int i = 0; i < 8; ++i)
        app->Step(0.25f); // two cycles; the third begins at exactly 2 s
    // Events lie at 0, 0.5, 1, 1.5 and 2 s. The one at 0 comes with the entry, and the one at
    // exactly 2 s belongs to the update that reaches it.
    EXPECT_EQ((std::vector<std::string>{"creak start", "creak mid", "creak start", "creak mid", "creak start"}),
              sounds->heard);
    // The time of a looping state keeps counting its cycles and does not wrap back to 0.
    EXPECT_FLOAT_EQ(2.0f, a->normalizedTime());
    sounds->heard.clear();
    app->Step(3.0f);
    // One update from 2 s to 5 s passes 2.5, 3, 3.5, 4, 4.5 and 5. The event at 2 s was already
    // delivered and is not repeated.
    EXPECT_EQ(6u, sounds->heard.size());
}

} // namespace

// A waiting state looks at its transitions again whenever a parameter changes or its time reaches an
// exit time, whatever it found on the updates before.
TEST(SimAnimatorContent, WaitingTransitionsFireOnTheUpdateTheyCan)
{
    struct Case {
        const char* name;
        float setGoAt;   // seconds into "Wait" (negative: never)
        float clearGoAt; // seconds into "Wait" (negative: never)
        float rushAt;    // seconds into "Wait" (negative: never)
        const char* state;
        float enteredAt; // seconds at which the animator left "Wait" (negative: never)
    };
    // "Wait" does not loop, so an exit time once passed stays passed: with "Go" set at 0.75 the
    // transition due from 0.5 fires at once. If "Go" is cleared just before the update that
    // reaches 0.5, it never fires.
    const Case cases[] = {
        {"exit time after the condition", 0.25f, -1.0f, -1.0f, "Late", 0.5f},
        {"condition after the exit time", 0.75f, -1.0f, -1.0f, "Late", 0.75f},
        {"condition gone at the exit time", 0.25f, 0.5f, -1.0f, "Wait", -1.0f},
        {"trigger after quiet updates", -1.0f, -1.0f, 1.5f, "Now", 1.5f},
        {"never", -1.0f, -1.0f, -1.0f, "Wait", -1.0f},
    };
    for (const Case& c : cases) {
        simtest::SimApp app;
        auto controller = std::make_shared<AnimatorController>();
        ASSERT_TRUE(AnimatorController::Read(*controller, nlohmann::json::parse(R"({
            "parameters": [ { "name": "Go", "type": "Bool" }, { "name": "Rush", "type": "Trigger" } ],
            "states": [
                { "name": "Wait", "length": 1, "transitions": [
                    { "to": "Late", "exitTime": 0.5, "conditions": [ { "parameter": "Go" } ] },
                    { "to": "Now", "conditions": [ { "parameter": "Rush" } ] } ] },
                { "name": "Late", "length": 1 },
                { "name": "Now", "length": 1 }
            ]
        })"), "inline"));
        Animator* a = GameObject::Create("Unit")->AddComponent<Animator>();
        a->SetController(controller);
        // Enters "Wait" without spending time, so `t` below is exactly the time spent in that
        // state. The app is never stepped here; Advance alone moves the animator.
        a->Advance(0.0f);
        float left = -1.0f;
        // Quarter-second updates, exact in floats; a parameter changes just before the update that
        // reaches its time.
        for (int quarter = 1; quarter <= 12 && left < 0.0f; ++quarter) {
            const float t = static_cast<float>(quarter) / 4.0f;
            // Comparing floats with == is sound here because quarters are exact. The negative
            // "never" values cannot match, as `t` starts at 0.25.
            if (t == c.setGoAt) a->SetBool("Go", true);
            if (t == c.clearGoAt) a->SetBool("Go", false);
            if (t == c.rushAt) a->SetTrigger("Rush");
            a->Advance(0.25f);
            // Setting `left` also ends the loop, so only the first departure is recorded. Without
            // one the loop stops after 12 quarters, or 3 s.
            if (a->currentStateHash() != Animator::NameToHash("Wait")) left = t;
        }
        EXPECT_EQ(Animator::NameToHash(c.state), a->currentStateHash()) << c.name;
        EXPECT_EQ(c.enteredAt, left) << c.name;
    }
}

namespace {

// Waits in "Wait" (no events) until its exit time at 1.5 s, unless a parameter, a play or the
// controller sends it on.
std::shared_ptr<AnimatorController> SimWaitingController()
{
    // Exit times count in lengths of the state, not in seconds: 0.75 of 0.5 s is 0.375 s, and 3 is
    // 1.5 s. The last transition has no condition, so every wait ends at some point.
    auto controller = std::make_shared<AnimatorController>();
    const bool read = AnimatorController::Read(*controller, nlohmann::json::parse(R"({
        "parameters": [ { "name": "Go", "type": "Bool" }, { "name": "Rush", "type": "Trigger" },
                        { "name": "Level", "type": "Int" }, { "name": "Pace", "type": "Float" } ],
        "states": [
            { "name": "Wait", "length": 0.5, "transitions": [
                { "to": "Late", "exitTime": 0.75, "conditions": [ { "parameter": "Go" } ] },
                { "to": "Now", "conditions": [ { "parameter": "Rush" } ] },
                { "to": "Far", "conditions": [ { "parameter": "Level", "mode": "Greater", "threshold": 2 } ] },
                { "to": "Fast", "conditions": [ { "parameter": "Pace", "mode": "Greater", "threshold": 0.5 } ] },
                { "to": "Done", "exitTime": 3 } ] },
            { "name": "Late", "length": 1 }, { "name": "Now", "length": 1 }, { "name": "Far", "length": 1 },
            { "name": "Fast", "length": 1 }, { "name": "Done", "length": 1 }
        ]
    })"), "inline");
    // A document that cannot be read gives null, which the tests check before they attach the
    // controller.
    return read ? controller : nullptr;
}

} // namespace

// An animator that waits is advanced by the animation phase without being visited; whatever ends the
// wait must find the same state and the same state time, to the bit, as an animator updated every
// frame. The reference sits on an inactive object, so only direct updates move it.
TEST(SimAnimatorPhase, WaitingAnimatorsWakeExactlyAsIfUpdatedEveryFrame)
{
    struct Case {
        const char* name;
        std::function<void(Animator&)> apply; // before frame 30
        std::function<void(Animator&)> undo;  // before frame 40 (may be empty)
        bool pausesTheSubject;                // between the two, the subject is not updated
        const char* finalState;
    };
    // Same content but another object, so setting it counts as a change of controller and the wait
    // starts over.
    const auto other = SimWaitingController();
    const std::vector<Case> cases = {
        {"nothing: the exit time ends the wait", [](Animator&) {}, {}, false, "Done"},
        {"bool, then the exit time", [](Animator& a) { a.SetBool("Go", true); }, {}, false, "Late"},
        {"trigger", [](Animator& a) { a.SetTrigger("Rush"); }, {}, false, "Now"},
        {"integer", [](Animator& a) { a.SetInteger("Level", 3); }, {}, false, "Far"},
        {"float", [](Animator& a) { a.SetFloat("Pace", 1.0f); }, {}, false, "Fast"},
        {"parameter set and reset", [](Animator& a) { a.SetFloat("Pace", 1.0f); },
         [](Animator& a) { a.SetFloat("Pace", 0.0f); }, false, "Fast"},
        {"play another state", [](Animator& a) { a.Play("Now"); }, {}, false, "Now"},
        {"play the same state further on", [](Animator& a) { a.Play("Wait", 0.5f); }, {}, false, "Done"},
        {"speed", [](Animator& a) { a.SetSpeed(3.0f); }, {}, false, "Done"},
        {"unscaled time", [](Animator& a) { a.SetUpdateMode(Animator::UpdateMode::UnscaledTime); }, {}, false,
         "Done"},
        {"controller", [&](Animator& a) { a.SetController(other); }, {}, false, "Done"},
        {"disabled for ten frames", [](Animator& a) { a.SetEnabled(false); },
         [](Animator& a) { a.SetEnabled(true); }, true, "Done"},
        {"parent inactive for ten frames",
         [](Animator& a) { a.transform()->parent()->gameObject()->SetActive(false); },
         [](Animator& a) { a.transform()->parent()->gameObject()->SetActive(true); }, true, "Done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        simtest::SimApp app;
        // Makes the two clocks differ, 1/120 s scaled against 1/60 s unscaled per frame; at scale
        // 1 the unscaled case would prove nothing.
        app->GetTime().SetTimeScale(0.5f);
        const auto controller = SimWaitingController();
        ASSERT_NE(nullptr, controller);
        GameObject* holder = GameObject::Create("Holder");
        Animator* subject = GameObject::Create("Subject", holder->transform())->AddComponent<Animator>();
        GameObject* referenceObject = GameObject::Create("Reference");
        Animator* reference = referenceObject->AddComponent<Animator>();
        // Keeps the phase from moving the reference, which would otherwise advance twice per
        // frame, and keeps it out of the waiting count.
        referenceObject->SetActive(false);
        subject->SetController(controller);
        reference->SetController(controller);
        const AnimatorSystem& system = AnimatorSystem::Of(*app.app);

        int firstMismatch = -1;
        bool waitedBeforeTheEvent = false;
        bool subjectRuns = true;
        // 240 frames are 2 s of scaled time. Even the controller case, which starts its 1.5 s wait
        // again at frame 30, needs 180 more frames and is done by about frame 210.
        for (int frame = 0; frame < 240 && firstMismatch < 0; ++frame) {
            // Confirms that the subject, the only active animator, really rests just before the
            // event. Otherwise the comparison would only set two ordinary updates side by side.
            if (frame == 29) waitedBeforeTheEvent = system.waitingAnimatorCount() == 1;
            if (frame == 30) {
                c.apply(*subject);
                // A pause is only mirrored: the reference is never updated by the phase anyway.
                if (!c.pausesTheSubject) c.apply(*reference);
                subjectRuns = !c.pausesTheSubject;
            }
            if (frame == 40 && c.undo) {
                c.undo(*subject);
                if (!c.pausesTheSubject) c.undo(*reference);
                subjectRuns = true;
            }
            // The step comes first, so the reference is then advanced by the deltas of the very
            // frame the subject has just been through.
            app->Step(1.0f / 60.0f);
            if (subjectRuns) {
                const Time& t = app->GetTime();
                // The reference picks its clock by its own mode, so it follows the unscaled case
                // from the same frame as the subject.
                reference->Advance(reference->updateMode() == Animator::UpdateMode::UnscaledTime
                                       ? t.unscaledDeltaTime()
                                       : t.deltaTime());
            }
            // Compared without tolerance: rest time added up in another way could differ in the
            // last bit and move an exit by a frame. The first differing frame ends the loop and
            // appears in the failure message.
            if (subject->currentStateHash() != reference->currentStateHash() ||
                subject->normalizedTime() != reference->normalizedTime())
                firstMismatch = frame;
        }
        EXPECT_TRUE(waitedBeforeTheEvent);
        EXPECT_EQ(-1, firstMismatch);
        EXPECT_EQ(Animator::NameToHash(c.finalState), subject->currentStateHash());
    }
}

// Destroying a waiting animator moves the records of those after it: they must go on, and wake, as
// their own.
TEST(SimAnimatorPhase, WaitingAnimatorsAfterADestroyedOneKeepTheirOwnTime)
{
    simtest::SimApp app;
    const auto controller = SimWaitingController();
    ASSERT_NE(nullptr, controller);
    std::vector<Animator*> animators;
    for (int i = 0; i < 4; ++i) {
        animators.push_back(GameObject::Create(fmt::format("Unit{}", i))->AddComponent<Animator>());
        animators.back()->SetController(controller);
    }
    const AnimatorSystem& system = AnimatorSystem::Of(*app.app);
    // Staggered speeds, so that each record's time is its own.
    for (int i = 0; i < 4; ++i) animators[static_cast<size_t>(i)]->SetSpeed(0.25f * static_cast<float>(i + 1));
    // The first step enters "Wait" without spending time and the second leaves all four resting,
    // which the count below requires before anything is destroyed.
    app->Step(0.0f);
    app->Step(0.1f);
    ASSERT_EQ(4, system.waitingAnimatorCount());
    Destroy(animators[1]->gameObject());
    // The destroyed unit goes at the end of this frame. The next step is the first one run on the
    // records that were moved, and `animators[1]` must not be used any more.
    app->Step(0.1f);
    app->Step(0.1f);
    EXPECT_EQ(3, system.animatorCount());
    EXPECT_EQ(3, system.waitingAnimatorCount());
    // 0.3 s at 0.25 x speed index, in a 0.5 s state.
    EXPECT_NEAR(0.15f, animators[0]->normalizedTime(), 1e-5f);
    // Speed 0.75 for 0.3 s gives 0.225 s, which is 0.45 of the 0.5 s state.
    EXPECT_NEAR(0.45f, animators[2]->normalizedTime(), 1e-5f);
    EXPECT_NEAR(0.6f, animators[3]->normalizedTime(), 1e-5f);
    // Waking the last one takes back its own time, not the record it had before the move.
    animators[3]->SetBool("Go", true);
    // No step lies between the wake and this read, so the time must be unchanged. Picking up the
    // record of unit 2 would show 0.45 instead.
    EXPECT_NEAR(0.6f, animators[3]->normalizedTime(), 1e-5f);
    app->Step(0.1f); // 0.8 of the state: past the bool transition's exit time
    EXPECT_EQ(Animator::NameToHash("Late"), animators[3]->currentStateHash());
    EXPECT_EQ(Animator::NameToHash("Wait"), animators[2]->currentStateHash());
    // Its neighbour's wake must not disturb it: 0.4 s at speed 0.75 is 0.3 s, or 0.6 of the state.
    EXPECT_NEAR(0.6f, animators[2]->normalizedTime(), 1e-5f);
}

namespace {

// Numbers the entries of its own life and counts the instances made; the second kind can start over.
class SimLifeCounter : public AnimatorStateBehaviour {
public:
    // Shared by both counter classes and never reset, so only the difference between two readings
    // means anything.
    static inline int made = 0;
    SimLifeCounter() { ++made; }
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override
    {
        // Counts before writing, so a new or restarted instance begins with "entry 1 of its life".
        Journal().push_back(fmt::format("entry {} of its life", ++entries));
    }

protected:
    int entries = 0;
};
class SimRestartingLifeCounter final : public SimLifeCounter {
public:
    // Returning true promises that the instance is as good as new, so every field that carries
    // over has to be reset here. The base counter does not override this and is therefore
    // replaced.
    bool Restart() override
    {
        entries = 0;
        return true;
    }
};

// Takes the inside of a JSON array, so each name brings its own quotes and several are separated
// by commas. The types have to be registered before this is called.
std::shared_ptr<AnimatorController> SimLifeController(const char* behaviours)
{
    auto c = std::make_shared<AnimatorController>();
    // The doubled braces are fmt's way to write a single one; only the pair inside the square
    // brackets is replaced by the argument.
    const nlohmann::json doc = nlohmann::json::parse(
        fmt::format(R"({{"states": [{{"name": "Idle", "length": 1, "loop": true, "behaviours": [{}]}}]}})", behaviours));
    return AnimatorController::Read(*c, doc, "inline") ? c : nullptr;
}

} // namespace

// A controller set again starts its states' behaviours as new ones: those that can start over are
// kept (none made), any other, or any on another controller, is made afresh. Each hears its first
// entry as the first of its life either way.
TEST(SimAnimatorContent, ControllerSetAgainKeepsOnlyBehavioursThatStartOverAsNew)
{
    // In the third case both instances are made again although one could start over: a single
    // behaviour that cannot makes the whole set new. `count` is the number of behaviours, and so
    // of journal lines per entry.
    const struct {
        const char* name;
        const char* behaviours;
        size_t count;
        bool sameController;
        int madeAgain;
    } cases[] = {
        {"one that starts over, same controller", R"("SimRestartingLifeCounter")", 1, true, 0},
        {"one that cannot, same controller", R"("SimLifeCounter")", 1, true, 1},
        {"one that starts over beside one that cannot", R"("SimRestartingLifeCounter", "SimLifeCounter")", 2, true, 2},
        {"one that starts over, another controller", R"("SimRestartingLifeCounter")", 1, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        simtest::SimApp app;
        AnimatorStateBehaviour::Register<SimLifeCounter>("SimLifeCounter");
        AnimatorStateBehaviour::Register<SimRestartingLifeCounter>("SimRestartingLifeCounter");
        Journal().clear();
        const auto first = SimLifeController(c.behaviours);
        const auto second = SimLifeController(c.behaviours);
        ASSERT_TRUE(first && second);
        Animator* a = GameObject::Create("Visual")->AddComponent<Animator>();
        a->SetController(first);
        app->Step(0.1f);
        // Playing the state it is already in enters it again, which brings the counters to 2. A
        // kept instance that failed to start over would later report entry 3.
        a->Play("Idle");
        app->Step(0.1f);
        // Each entry reaches all behaviours before the next entry comes, so with two of them the
        // journal holds two lines for entry 1, then two for entry 2.
        std::vector<std::string> firstLife(c.count, "entry 1 of its life");
        firstLife.insert(firstLife.end(), c.count, "entry 2 of its life");
        EXPECT_EQ(firstLife, Journal());

        // Read after both controllers are built, so only instances made by the SetController call
        // below are counted.
        const int madeBefore = SimLifeCounter::made;
        a->SetController(c.sameController ? first : second);
        EXPECT_EQ(c.madeAgain, SimLifeCounter::made - madeBefore);
        // Drops the lines of the first life, so that the step below shows only the first entry
        // after the controller was set again.
        Journal().clear();
        app->Step(0.1f);
        EXPECT_EQ(std::vector<std::string>(c.count, "entry 1 of its life"), Journal());
    }
}
