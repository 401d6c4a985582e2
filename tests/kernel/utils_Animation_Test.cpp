/*
 * Checks how animator state changes travel from an informer on each state to the listeners above
 * the animator and to the children that are switched on or off. The fixture writes a two-state
 * controller to a temporary folder, loads it and builds a Grand, Parent, Building chain; a step or
 * a direct call to an informer then makes listeners write into lines, whose order the tests
 * compare. Later tests keep one informer across scene changes and compare it with a new one. The
 * last checks the table lookups alone.
 */
#include <filesystem>
#include <functional>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "kernel/utils/AnimationChildManagement.h"
#include "kernel/utils/AnimationNodesNames.h"
#include "kernel/utils/AnimationStateInformer.h"
#include "kernel/utils/IAnimationStateListener.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/AnimatorStateBehaviour.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

using kernel::AnimationChildManagement;
using kernel::AnimationNodesNames;
using platform::engine::Animator;
using platform::engine::GameObject;
using platform::engine::LogLevel;

namespace {

using Action = AnimationChildManagement::eAction;

// Notes every entry and exit it is told about, as "<name> enter <hash>".
class StateJournal : public platform::engine::Component, public kernel::IAnimationStateListener {
public:
    // Must be set before any state change reaches the listener, since both callbacks write through
    // it. Sharing one vector between listeners records their order as well.
    std::vector<std::string>* lines = nullptr;
    void OnAnimatorStateEntered(Animator&, int hash) override { lines->push_back(fmt::format("{} enter {}", name(), hash)); }
    void OnAnimatorStateExited(Animator&, int hash) override { lines->push_back(fmt::format("{} exit {}", name(), hash)); }
};

int Hash(const char* state) { return Animator::NameToHash(state); }

// A building whose animator goes Idle -> Burning while "Burn" is set, under a parent and a
// grandparent that both listen.
class AnimationUtils : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::filesystem::path root;
    std::unique_ptr<platform::engine::Application> app;
    std::vector<std::string> lines;
    GameObject* building = nullptr;
    GameObject* flames = nullptr;
    GameObject* smoke = nullptr;
    GameObject* sign = nullptr;
    Animator* animator = nullptr;
    AnimationChildManagement* children = nullptr;

    void SetUp() override
    {
        // The test's name in the path gives each test its own folder, so tests run at the same
        // time in separate processes do not share files.
        root = std::filesystem::temp_directory_path() /
               (std::string("kernel_anim_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "resources/anim");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the controller is loaded from it.
        std::ofstream(root / "resources/anim/Fire.json") << R"({
          "type": "AnimatorController",
          "parameters": [{"name": "Burn", "type": "Bool", "default": false}],
          "defaultState": "Idle",
          "states": [
            {"name": "Idle", "length": 1.0, "loop": true, "behaviours": ["AnimationStateInformer"],
             "transitions": [{"to": "Burning", "conditions": [{"parameter": "Burn", "mode": "If"}]}]},
            {"name": "Burning", "length": 1.0, "loop": true, "behaviours": ["AnimationStateInformer"],
             "transitions": [{"to": "Idle", "conditions": [{"parameter": "Burn", "mode": "IfNot"}]}]}
          ]})";
        // The controller names its behaviours by string, so the type has to be registered under
        // that name before the states make their informers.
        platform::engine::AnimatorStateBehaviour::Register<kernel::AnimationStateInformer>("AnimationStateInformer");
        platform::engine::ApplicationOptions options;
        options.contentRoot = root.string();
        options.consoleLog = false;
        options.seed = 1;
        app = std::make_unique<platform::engine::Application>(options);

        GameObject* grand = GameObject::Create("Grand");
        GameObject* parent = GameObject::Create("Parent", &grand->GetTransform());
        building = GameObject::Create("Building", &parent->GetTransform());
        for (GameObject* g : {grand, parent}) g->AddComponent<StateJournal>()->lines = &lines;
        flames = GameObject::Create("Flames", &building->GetTransform());
        // Starts off so that the Enable on entering Burning makes a visible difference.
        flames->SetActive(false);
        smoke = GameObject::Create("Smoke", &building->GetTransform());
        sign = GameObject::Create("Sign", &building->GetTransform());

        auto* names = building->AddComponent<AnimationNodesNames>();
        // State changes arrive as hashes while setups are written with names; this table joins the
        // two.
        names->nodesData = {{Hash("Idle"), "Idle"}, {Hash("Burning"), "Burning"}};
        animator = building->AddComponent<Animator>();
        animator->SetController(app->GetResources().Load<platform::engine::AnimatorController>("anim/Fire"));
        AnimationChildManagement::NodeSetup burning;
        burning.nodeName = "Burning";
        burning.children = {{flames->handle(), Action::Enable, Action::Disable},
                            {sign->handle(), Action::Nothing, Action::Nothing}};
        // A second setup for the same name. If it were used, entering Burning would turn the smoke
        // off.
        AnimationChildManagement::NodeSetup shadow;
        shadow.nodeName = "Burning";
        shadow.children = {{smoke->handle(), Action::Disable, Action::Disable}};
        // Added inactive so its setups are in place when it wakes.
        building->SetActive(false);
        children = building->AddComponent<AnimationChildManagement>();
        children->nodesSetup = {burning, shadow};
        building->SetActive(true);
    }
    void TearDown() override
    {
        // The application goes first, as it has the folder as its content root.
        app.reset();
        std::filesystem::remove_all(root);
    }
};

} // namespace

TEST_F(AnimationUtils, WakingTakesTheAnimatorAndTableFromItsObject)
{
    EXPECT_EQ(animator, children->animator.get());
    EXPECT_EQ(building->GetComponent<AnimationNodesNames>(), children->nodesNames.get());
    // The setups were given no animator; waking filled it in.
    for (const auto& setup : children->nodesSetup) EXPECT_EQ(animator, setup.animator.get());
}

TEST_F(AnimationUtils, StatesSwitchTheirChildrenAndReachEveryListenerAbove)
{
    app->Step(0.1f); // enters Idle, which has no setup
    // Idle is in the name table but has no setup, so its entry is logged with a warning and
    // switches nothing.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, fmt::format("No setup for node {} found.", Hash("Idle"))));
    EXPECT_TRUE(log.Contains(fmt::format("Node {} entered", Hash("Idle"))));

    animator->SetBool("Burn", true);
    app->Step(0.1f);
    EXPECT_TRUE(flames->activeSelf());
    EXPECT_TRUE(smoke->activeSelf()) << "only the first setup of a name acts";
    EXPECT_TRUE(sign->activeSelf());

    animator->SetBool("Burn", false);
    app->Step(0.1f);
    EXPECT_FALSE(flames->activeSelf());
    EXPECT_TRUE(smoke->activeSelf());
    EXPECT_TRUE(sign->activeSelf()) << "Nothing leaves it as it is";
    EXPECT_TRUE(log.Contains(fmt::format("Node {} exited", Hash("Burning"))));

    // Five state changes reach two listeners each, so ten lines: Parent before Grand for every
    // change, and the exit of the old state before the entry of the new one.
    std::vector<std::string> expected;
    for (auto [what, state] : {std::pair{"enter", "Idle"}, {"exit", "Idle"}, {"enter", "Burning"},
                               {"exit", "Burning"}, {"enter", "Idle"}})
        for (const char* who : {"Parent", "Grand"}) expected.push_back(fmt::format("{} {} {}", who, what, Hash(state)));
    EXPECT_EQ(expected, lines);
}

TEST_F(AnimationUtils, InformerReachesInactiveListenersToo)
{
    GameObject* grand = building->GetTransform().parent()->parent()->gameObject();
    grand->SetActive(false);
    kernel::AnimationStateInformer informer;
    platform::engine::AnimatorStateInfo info;
    info.shortNameHash = 42;
    informer.OnStateEnter(*animator, info);
    EXPECT_EQ((std::vector<std::string>{"Parent enter 42", "Grand enter 42"}), lines);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No setup for node 42 found.")) << "an unknown hash reads as \"\"";
}

TEST_F(AnimationUtils, InformerTellsManyListenersNearestFirstAndLogsAnyHash)
{
    // More listeners than the informer gathers without the heap, on the building and above it.
    GameObject* grand = building->GetTransform().parent()->parent()->gameObject();
    for (int i = 0; i < 5; ++i) building->AddComponent<StateJournal>()->lines = &lines;
    for (int i = 0; i < 6; ++i) grand->AddComponent<StateJournal>()->lines = &lines;
    kernel::AnimationStateInformer informer;
    platform::engine::AnimatorStateInfo info;
    // The extremes show that a sign and the longest numbers come through unchanged, both to the
    // listeners and in the log text.
    for (const int hash : {std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()}) {
        lines.clear();
        info.shortNameHash = hash;
        informer.OnStateExit(*animator, info);
        // The Building's 5, then Parent's 1, then Grand's 7, being the 6 added here and the one
        // from SetUp: 13 lines, nearest object first.
        std::vector<std::string> expected(5, fmt::format("Building exit {}", hash));
        expected.push_back(fmt::format("Parent exit {}", hash));
        expected.insert(expected.end(), 7, fmt::format("Grand exit {}", hash));
        EXPECT_EQ(expected, lines) << hash;
        EXPECT_TRUE(log.Contains(fmt::format("Node {} exited", hash))) << hash;
    }
}

// Objects destroyed elsewhere leave the listeners found before; a listener replaced on the chain (one
// destroyed, another added: as many components as before) is found again.
TEST_F(AnimationUtils, InformerFollowsItsListenersAcrossDestructions)
{
    // One informer is used throughout, so anything it remembers of its listeners from one call is
    // put to the test in the next.
    kernel::AnimationStateInformer informer;
    platform::engine::AnimatorStateInfo info;
    info.shortNameHash = 7;
    std::vector<std::string> others;
    const auto tell = [&] {
        lines.clear();
        others.clear();
        informer.OnStateEnter(*animator, info);
    };
    const std::vector<std::string> both{"Parent enter 7", "Grand enter 7"};
    tell();
    EXPECT_EQ(both, lines);

    platform::engine::Destroy(GameObject::Create("Elsewhere"));
    app->Step(0.0f);
    tell();
    EXPECT_EQ(both, lines);

    GameObject* parent = building->GetTransform().parent()->gameObject();
    // Taken to show that the count is the same after the swap, so comparing counts alone would not
    // reveal that the listener is another one.
    const std::size_t components = parent->Components().size();
    platform::engine::Destroy(parent->GetComponent<StateJournal>());
    app->Step(0.0f);
    // The new listener writes to others, so its line can't be mistaken for one from the old
    // listener.
    parent->AddComponent<StateJournal>()->lines = &others;
    ASSERT_EQ(components, parent->Components().size());
    tell();
    EXPECT_EQ(std::vector<std::string>{"Grand enter 7"}, lines);
    EXPECT_EQ(std::vector<std::string>{"Parent enter 7"}, others);
}

// An informer started over (as its animator does when its controller is set again) tells what a new
// one tells, whatever changed above the animator since it last told anyone.
TEST_F(AnimationUtils, ARestartedInformerTellsWhatANewOneTells)
{
    GameObject* parent = building->GetTransform().parent()->gameObject();
    std::vector<std::string> others;
    // The changes add up: each case starts from the scene the one before left. By the fourth the
    // building has left Parent and Grand behind, and after the fifth only the listener on Other
    // remains.
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"nothing", [] {}},
        {"a listener added on the building", [&] { building->AddComponent<StateJournal>()->lines = &lines; }},
        {"the parent's listener replaced by another",
         [&] {
             platform::engine::Destroy(parent->GetComponent<StateJournal>());
             app->Step(0.0f);
             parent->AddComponent<StateJournal>()->lines = &others;
         }},
        {"the building moved under another listening parent",
         [&] {
             GameObject* other = GameObject::Create("Other");
             other->AddComponent<StateJournal>()->lines = &lines;
             building->GetTransform().SetParent(&other->GetTransform(), false);
         }},
        {"the building's listeners gone", [&] {
             for (auto* journal : building->GetComponents<StateJournal>()) platform::engine::Destroy(journal);
             app->Step(0.0f);
         }},
    };
    kernel::AnimationStateInformer reused;
    platform::engine::AnimatorStateInfo info;
    info.shortNameHash = 9;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // This call lets the informer find its listeners in the scene as it was before the change.
        // After Restart, nothing kept from it may make the informer differ from a new one.
        reused.OnStateEnter(*animator, info);
        ASSERT_TRUE(reused.Restart());
        c.apply();
        // Returns a copy of what one exit call makes the listeners write, first lines and then
        // others, so the two informers can be compared although the vectors are cleared in
        // between.
        const auto heard = [&](kernel::AnimationStateInformer& informer) {
            lines.clear();
            others.clear();
            informer.OnStateExit(*animator, info);
            std::vector<std::string> all = lines;
            all.insert(all.end(), others.begin(), others.end());
            return all;
        };
        kernel::AnimationStateInformer fresh;
        const std::vector<std::string> want = heard(fresh);
        // Without this, two informers that tell nobody would pass as equal.
        EXPECT_FALSE(want.empty());
        EXPECT_EQ(want, heard(reused));
    }
}

// The building's controller set again keeps its informers; they tell the next states as new ones would.
TEST_F(AnimationUtils, AControllerSetAgainKeepsItsInformers)
{
    // Static, so the factory needs no capture and the counter still exists if the factory is
    // called after this test has ended. It is set to 0 separately because a static keeps its value
    // when the test is repeated in one process.
    static int made;
    made = 0;
    platform::engine::AnimatorStateBehaviour::Register("AnimationStateInformer", [] {
        ++made;
        return std::unique_ptr<platform::engine::AnimatorStateBehaviour>(std::make_unique<kernel::AnimationStateInformer>());
    });
    // Read again, so that its states make their informers through the factory above.
    auto controller = std::make_shared<platform::engine::AnimatorController>();
    ASSERT_TRUE(platform::engine::AnimatorController::Read(
        *controller, nlohmann::json::parse(std::ifstream(root / "resources/anim/Fire.json")), "Fire"));
    animator->SetController(controller);
    ASSERT_EQ(2, made) << "one for each state of a controller met anew";
    // One step enters Idle; with Burn set, the next exits Idle and enters Burning. The same lines
    // the second time mean that setting the controller again starts over from Idle.
    const auto play = [&] {
        lines.clear();
        app->Step(0.1f);
        animator->SetBool("Burn", true);
        app->Step(0.1f);
        return lines;
    };
    const std::vector<std::string> firstLife = play();
    animator->SetController(controller);
    // Still 2: the factory was not called for a controller the animator already had.
    EXPECT_EQ(2, made);
    EXPECT_EQ(firstLife, play());
}

TEST(AnimationNodes, LookupsTakeTheFirstMatchAndHaveDefaults)
{
    AnimationNodesNames names;
    // Hash 2 and the name Burn each occur twice, and the earlier entry wins both ways: 2 gives
    // Burn, and Burn gives 2, not 3. An unknown hash gives an empty name and an unknown name gives
    // 0; case matters, so "idle" is not found.
    names.nodesData = {{1, "Idle"}, {2, "Burn"}, {2, "Other"}, {3, "Burn"}};
    struct Case {
        int hash;
        const char* name;
    };
    for (const Case c : {Case{1, "Idle"}, Case{2, "Burn"}, Case{4, ""}}) EXPECT_EQ(c.name, names.FindNodeNameByHash(c.hash));
    for (const Case c : {Case{2, "Burn"}, Case{1, "Idle"}, Case{0, "Missing"}, Case{0, "idle"}})
        EXPECT_EQ(c.hash, names.FindNodeHashByName(c.name)) << c.name;
}
