// A core tutorial against the real local server, two players each with a client of its own: finishing it stores
// its completion on the server, and after that player's next login it cannot start again while the other
// player's starts at its first step.
#include "tests/coresystems/players_Support.h"

#include "localserver/UserStore.h"
#include "meta/coretutorials/TutorialActions.h"
#include "meta/coretutorials/TutorialController.h"
#include "platform/engine/GameObject.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"
#include "server/calls/InboxQuestCalls.h"

#include <fstream>

namespace {

using namespace meta::coretutorials;


// The first step, which always asks to resume; "NEXT" moves on.
class FirstStep : public ResumableTutorialStep {
public:
    void OnEnter() override {}
    // The controller starts at a step that asks to resume, so a constant true makes W the place
    // where the tutorial begins.
    bool ShouldResume() override { return true; }
};

// Completion is saved in Done, which then sends FINISHED by itself; the finish action sits alone
// in End.
const char* kGraph = R"({"startState": "W", "states": [
  {"name": "W", "actions": [{"type": "FirstStep", "params": {"tutorialStep": 1}}], "transitions": {"NEXT": "Done"}},
  {"name": "Done", "actions": [{"type": "SetTutorialProgress", "params": {"progressLevel": 100000}}], "transitions": {"FINISHED": "End"}},
  {"name": "End", "actions": [{"type": "FinishTutorial"}]}]})";

TEST(CoreTutorialsOnTheServer, FinishingStoresCompletionAndALaterLoginKeepsItFromStartingAgain)
{
    playerstest::World world(playerstest::kFixture, playerstest::kStart);
    auto a = world.Player("a", "al", 3);
    auto b = world.Player("b", "bo", 3);
    const auto dir = std::filesystem::path(a->folder) / "graphs";
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of the statement, so the graph is complete on disk
    // before a machine reads it.
    std::ofstream(dir / "intro.json") << kGraph;
    auto& runtime = platform::fsm::FsmRuntime::Current();
    runtime.SetGraphFolder(dir.string());
    RegisterTutorialActions();
    // The runtime's registry may already hold the name from an earlier run in the same process,
    // hence the check.
    if (!runtime.Actions().Contains("FirstStep")) runtime.Actions().Register<FirstStep>("FirstStep");
    std::vector<std::shared_ptr<platform::di::Container>> scopes;
    // Makes a tutorial wired to one player's own model and calls. The child container is kept in
    // `scopes`, so it lives until the end of the test.
    auto make = [&](playerstest::Client& player) {
        auto scope = platform::di::Container::Create(player.container, "tutorial calls");
        scope->BindFactory<server::CallProgressSet::Factory>().NonLazy();
        EXPECT_TRUE(scope->Build());
        scopes.push_back(scope);
        auto* object = platform::engine::GameObject::Create("Tutorial");
        auto* machine = object->AddComponent<platform::fsm::StateMachineComponent>();
        // Switched off before it gets its graph, so that the machine does not start on its own;
        // the controller's Enable starts it.
        machine->SetEnabled(false);
        machine->SetGraph("intro");
        auto* controller = object->AddComponent<TutorialController>();
        controller->tutorialId = "intro";
        controller->gameDynamicModel = player.container->Resolve<server::gamedata::IGameDynamicModel>();
        controller->callFactory = player.container->Resolve<server::CallFactory>();
        return controller;
    };

    auto* tutorial = make(*a);
    bool finished = false;
    tutorial->finishCallback = [&] { finished = true; };
    ASSERT_TRUE(tutorial->CanBeEnabled());
    tutorial->Enable();
    // One event runs the whole rest of the graph: W goes to Done, Done saves and goes on to End,
    // and the finish callback is called before SendEvent returns.
    tutorial->Machine()->SendEvent("NEXT");
    EXPECT_TRUE(finished);
    auto aModel = a->container->Resolve<server::gamedata::IGameDynamicModel>();
    // The player's own record rises only when the server has replied, so the application is
    // stepped until it does.
    ASSERT_TRUE(callstest::StepAppUntil(*world.app, [&] { return aModel->GetProgressLevel("tutorial_intro") == 100000; }, 20))
        << "the reply's record";
    // Read directly from the server's store, under the tutorial id with its `tutorial_` prefix, to
    // show that the level is not only held by the client.
    EXPECT_EQ(localserver::UserStore::Progress(world.server->server->Db(), a->Id())["tutorial_intro"]["currentLevel"], 100000);
    platform::engine::Destroy(tutorial->gameObject());

    ASSERT_TRUE(a->LogIn()) << "A logs in again";
    // A new controller has no memory of the first run; what stops it is the record in the player's
    // model after the login.
    auto* again = make(*a);
    EXPECT_FALSE(again->CanBeEnabled());
    // The second player shares the server and the tutorial id, so a completion stored for everyone
    // would block this one too.
    auto* other = make(*b);
    ASSERT_TRUE(other->CanBeEnabled());
    other->Enable();
    EXPECT_EQ(other->Machine()->ActiveStateName(), "W");
    platform::engine::Destroy(again->gameObject());
    platform::engine::Destroy(other->gameObject());
    for (auto& scope : scopes) scope->Dispose();
}

} // namespace
