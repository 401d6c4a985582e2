// A core tutorial against the real local server: finishing it stores its completion on the server, and the
// progress a later login delivers keeps it from starting again while another player's starts at its first step.
#include "tests/server/calls_Support.h"

#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"
#include "meta/coretutorials/TutorialActions.h"
#include "meta/coretutorials/TutorialController.h"
#include "platform/engine/GameObject.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/net/HttpClient.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/calls/RequestSignature.h"
#include "server/gamedata/GameDynamicModel.h"

#include <httplib.h>

#include <fstream>

namespace {

using namespace meta::coretutorials;
using nlohmann::json;

constexpr std::int64_t kStart = 1'700'000'000;

// The first step, which always asks to resume; "NEXT" moves on.
class FirstStep : public ResumableTutorialStep {
public:
    void OnEnter() override {}
    bool ShouldResume() override { return true; }
};

const char* kGraph = R"({"startState": "W", "states": [
  {"name": "W", "actions": [{"type": "FirstStep", "params": {"tutorialStep": 1}}], "transitions": {"NEXT": "Done"}},
  {"name": "Done", "actions": [{"type": "SetTutorialProgress", "params": {"progressLevel": 100000}}], "transitions": {"FINISHED": "End"}},
  {"name": "End", "actions": [{"type": "FinishTutorial"}]}]})";

TEST(CoreTutorialsOnTheServer, FinishingStoresCompletionAndALaterLoginKeepsItFromStartingAgain)
{
    const auto dir = std::filesystem::temp_directory_path() / ("fire-tutorial-server-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    auto server = std::make_unique<localserver::LocalServer>(localserver::LocalServerOptions{
        0, (dir / "fire.sqlite").string(), std::string(FIRE_TEST_DIR) + "/coresystems/fixtures/framework", callstest::kSecret, 5.0f, true});
    server->SetClock([] { return kStart; });
    localserver::RegisterAllRoutes(*server);
    std::string error;
    ASSERT_TRUE(server->Start(error)) << error;
    const std::string a = localserver::UserStore::CreateUser(server->Db(), "index", "dev", kStart);
    const std::string b = localserver::UserStore::CreateUser(server->Db(), "index", "dev", kStart);
    {
        callstest::CallsWorld w(std::make_shared<platform::net::HttpClient>(platform::net::HttpClientSettings{5.0f, 4}));
        w.settings->SetBaseAddress(server::eSelectedServer::local, server->BaseUrl());
        w.settings->setSession(server->Sessions().Issue(a));
        auto model = std::make_shared<server::gamedata::GameDynamicModel>();
        model->SetJsonSystem(std::make_shared<kernel::JsonSystem>(nullptr));
        auto calls = platform::di::Container::Create(w.container, "tutorial calls");
        calls->BindFactory<server::CallProgressSet::Factory>().NonLazy();
        calls->Bind<server::gamedata::IGameDynamicModel>().FromInstance(std::static_pointer_cast<server::gamedata::IGameDynamicModel>(model));
        ASSERT_TRUE(calls->Build());

        std::ofstream(dir / "intro.json") << kGraph;
        auto& runtime = platform::fsm::FsmRuntime::Current();
        runtime.SetGraphFolder(dir.string());
        RegisterTutorialActions();
        if (!runtime.Actions().Contains("FirstStep")) runtime.Actions().Register<FirstStep>("FirstStep");

        auto make = [&](std::shared_ptr<server::gamedata::IGameDynamicModel> progress) {
            auto* object = platform::engine::GameObject::Create("Tutorial");
            auto* machine = object->AddComponent<platform::fsm::StateMachineComponent>();
            machine->SetEnabled(false);
            machine->SetGraph("intro");
            auto* controller = object->AddComponent<TutorialController>();
            controller->tutorialId = "intro";
            controller->gameDynamicModel = std::move(progress);
            controller->callFactory = w.container->Resolve<server::CallFactory>();
            return controller;
        };
        // The progress a login of `user` delivers, read into a model of its own.
        auto loginProgress = [&](const std::string& user) {
            const std::string body = json{{"id_user", user}, {"version", 1.0}}.dump();
            httplib::Client client("127.0.0.1", server->Port());
            auto res = client.Post("/index.php/User/Login",
                                   platform::net::EncodeForm({{"data", body}, {"data2", server::SignRequestData(body, callstest::kSecret)}}),
                                   "application/x-www-form-urlencoded");
            auto delivered = std::make_shared<server::gamedata::GameDynamicModel>();
            if (res) kernel::JsonSystem(nullptr).PopulateObject(json::parse(res->body)["dynamicData"].dump(), *delivered);
            return delivered;
        };

        auto* tutorial = make(model);
        bool finished = false;
        tutorial->finishCallback = [&] { finished = true; };
        ASSERT_TRUE(tutorial->CanBeEnabled());
        tutorial->Enable();
        tutorial->Machine()->SendEvent("NEXT");
        EXPECT_TRUE(finished);
        ASSERT_TRUE(w.StepUntil([&] { return model->GetProgressLevel("tutorial_intro") == 100000; })) << "the reply's record";
        EXPECT_EQ(localserver::UserStore::Progress(server->Db(), a)["tutorial_intro"]["currentLevel"], 100000);
        platform::engine::Destroy(tutorial->gameObject());

        auto* again = make(loginProgress(a));
        EXPECT_FALSE(again->CanBeEnabled());
        auto* other = make(loginProgress(b));
        ASSERT_TRUE(other->CanBeEnabled());
        other->Enable();
        EXPECT_EQ(other->Machine()->ActiveStateName(), "W");
        platform::engine::Destroy(again->gameObject());
        platform::engine::Destroy(other->gameObject());
        calls->Dispose();
    }
    server.reset();
    std::filesystem::remove_all(dir);
}

} // namespace
