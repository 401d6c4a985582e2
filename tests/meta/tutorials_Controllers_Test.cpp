/*
 * Checks which variables the tutorial controllers write into their state machine, when they agree
 * to start, and how the installer wires a tutorial scene. The controller tests share one path:
 * Composition builds a container, the factory from it creates a controller for an id and a View,
 * and the controller writes into the RecordingHost inside that View, whose log is then compared.
 * The last test uses no fakes: it builds scene objects, installs them into a container and drives
 * the runner and progress service that come out.
 */
#include "kernel/fsm/IFsm.h"
#include "meta/tutorials/DefaultTutorialEventsListener.h"
#include "meta/tutorials/DefaultTutorialProgressService.h"
#include "meta/tutorials/ITutorialView.h"
#include "meta/tutorials/TutorialController.h"
#include "meta/tutorials/game/FireTutorialControllerFactory.h"
#include "meta/tutorials/game/FireTutorialControllers.h"
#include "meta/tutorials/game/eFireTutorial.h"
#include "platform/di/Container.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace meta::tutorials;

// Records what a controller writes into its machine.
class RecordingHost final : public kernel::IFsm {
public:
    // One entry per recorded write, in call order. Global strings are stored as name=value, for
    // example "SquareId=D01_S01"; the other recorded setters store a kind and the name, without
    // the value.
    std::vector<std::string> written;
    std::string Name() const override { return "host"; }
    std::string FsmEnabled() const override { return "host"; }
    IFsm* Parent() const override { return nullptr; }
    bool IsEnabled() const override { return true; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void Enable() override {}
    void Disable() override {}
    void SetReferences(void*) override {}
    void SendEvent(const std::string&) override {}
    // The kind prefix makes a value sent through the wrong setter visible: an int written as
    // SquareId logs "int SquareId", which matches no expected entry.
    void SetGlobalFloat(const std::string& n, float) override { written.push_back("float " + n); }
    void SetGlobalInt(const std::string& n, int) override { written.push_back("int " + n); }
    void SetGlobalString(const std::string& n, const std::string& v) override { written.push_back(n + "=" + v); }
    void SetGlobalBool(const std::string& n, bool) override { written.push_back("bool " + n); }
    void SetFloat(const std::string&, float) override {}
    void SetInt(const std::string&, int) override {}
    // A string written to the local scope is logged as well, so a controller that picks the local
    // setter instead of the global one fails the comparison.
    void SetString(const std::string& n, const std::string&) override { written.push_back("local " + n); }
    void SetBool(const std::string&, bool) override {}
    void SetVector3(const std::string&, const glm::vec3&) override {}
    void SetQuaternion(const std::string&, const glm::quat&) override {}
    void SetGameObject(const std::string& n, platform::engine::GameObject*) override { written.push_back("object " + n); }
    float GetFloat(const std::string&) override { return 0; }
    int GetInt(const std::string&) override { return 0; }
    std::string GetString(const std::string&) override { return {}; }
    bool GetBool(const std::string&) override { return false; }
};

class View final : public Secondary::ITutorialView {
public:
    explicit View(std::string id) : id_(std::move(id)) {}
    std::string TutorialId() const override { return id_; }
    // Points into this View, so the View has to outlive any controller that keeps the pointer. The
    // tests declare the View before the controller, which destroys the controller first.
    kernel::IFsm* Fsm() override { return &host; }
    void Initialize() override {}
    void Enable() override {}
    void Disable() override {}
    void SendEvent(const std::string&) override {}
    void Dispose() override {}
    RecordingHost host;

private:
    std::string id_;
};

// Builds a container with the default progress service, the default events listener and the
// factory, and nothing from the game itself. WithoutTheCityEveryConditionIsFalse depends on that
// absence, so a city service bound here would change what it tests.
std::shared_ptr<platform::di::Container> Composition()
{
    auto c = platform::di::Container::Create();
    c->Bind<Secondary::ITutorialProgressService>().To<DefaultTutorialProgressService>().AsSingle();
    c->Bind<Secondary::ITutorialEventsListener>().To<DefaultTutorialEventsListener>().AsSingle();
    c->Bind<FireTutorialControllerFactory>().AsSingle();
    // EXPECT rather than ASSERT, because a fatal GoogleTest assertion can only be used in a
    // function that returns void.
    EXPECT_TRUE(c->Build());
    return c;
}

// Compares whole logs, so a missing, extra, repeated or reordered write fails, not just a wrong
// value.
TEST(FireTutorialControllers, EachTutorialWritesExactlyItsVariables)
{
    // The order inside each list is the order in which the controller has to write. An empty list
    // means that the controller exists but writes nothing the host records.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"INTRO",
         {"TruckGeneratorId=D01_TRUCK_01", "DistrictId=DISTRICT_01", "FireStationId=D01_STATION",
          "FireStationButton=MainStationButton", "CloseButton=CloseButton"}},
        {"UPGRADE_SQUARE", {"SquareId=D01_S01", "UpgradeButton=UpgradeButton", "CloseButton=CloseButton"}},
        {"UPGRADE_VEHICLE",
         {"TruckGeneratorId=D01_TRUCK_01", "StationGenerationId=D01_STATION_GENERATION", "StationMainId=D01_STATION",
          "FireStationButton=MainStationButton", "CloseButton=CloseButton"}},
        {"SECOND_VEHICLE",
         {"TruckGeneratorId=D01_TRUCK_02", "FireStationButton=MainStationButton", "CloseButton=CloseButton"}},
        {"FIRST_DISASTER", {}},
        {"TAP_TO_FILL",
         {"StationGenerationId=D01_STATION_GENERATION", "FireStationId=D01_STATION",
          "FireStationButton=MainStationButton", "CloseButton=CloseButton"}},
        {"BUILD_SQUARE", {"SquareId=D01_S02", "UpgradeButton=UpgradeButton", "CloseButton=CloseButton"}},
        {"PRESTIGE", {"PrestigeButton=PrestigeButton"}},
        {"SPEND_TECH", {"LabButton=LabButton", "HelicopterResearchId=RESEARCH_HELICOPTER"}},
        // Its marker is a scene object, written to the machine only, and only when there is one.
        {"NEW_DISTRICT", {}},
    };
    auto c = Composition();
    auto factory = c->Resolve<FireTutorialControllerFactory>();
    for (const auto& [id, variables] : expected) {
        SCOPED_TRACE(id);
        // A new View for each id starts with an empty log, so writes from one tutorial can't leak
        // into the next comparison.
        View view(id);
        auto controller = factory->Create(id, &view);
        // Fatal on purpose, since the lines below dereference the controller.
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->Id(), id);
        controller->SetVariables(&view.host);
        EXPECT_EQ(view.host.written, variables);
    }
}

// An id the factory doesn't know gives a null controller, so callers have to check the result.
TEST(FireTutorialControllers, AnUnknownIdGivesNoController)
{
    auto c = Composition();
    View view("TUTORIAL_X");
    EXPECT_EQ(c->Resolve<FireTutorialControllerFactory>()->Create("TUTORIAL_X", &view), nullptr);
    // The lookup is case sensitive: "INTRO" gives a controller and "intro" doesn't.
    EXPECT_EQ(c->Resolve<FireTutorialControllerFactory>()->Create("intro", &view), nullptr);
}

// With no game services bound, both conditions must still return an answer, and that answer is
// false, so a tutorial neither starts nor completes by accident.
TEST(FireTutorialControllers, WithoutTheCityEveryConditionIsFalse)
{
    auto c = Composition();
    auto factory = c->Resolve<FireTutorialControllerFactory>();
    // Walks the name table rather than a fixed list, so an id added to the table is covered here
    // without editing the test.
    for (const auto& [id, value] : FireTutorialNames()) {
        (void)value;
        SCOPED_TRACE(id);
        View view(id);
        auto controller = factory->Create(id, &view);
        ASSERT_NE(controller, nullptr);
        EXPECT_FALSE(controller->ShouldStart());
        EXPECT_FALSE(controller->ShouldBeCompleted());
    }
}

} // namespace

#include "meta/tutorials/ITutorialsService.h"
#include "meta/tutorials/game/FireTutorialProgressService.h"
#include "meta/tutorials/game/FireTutorialsHelper.h"
#include "meta/tutorials/game/TutorialGameInstaller.h"
#include "meta/tutorials/pointers/IScreenPointerService.h"
#include "meta/tutorials/pointers/IWorldPointerService.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace {

// Assembles the smallest scene the installer accepts here: a settings object with one tutorial, a
// child object holding its view, and the installer itself. The installer must have its settings
// before Install, and the bindings must be in place before Build.
TEST(TutorialGameInstaller, TheSceneTutorialsRunThroughTheGamesOwnServices)
{
    platform::engine::Application app;
    auto* root = platform::engine::GameObject::Create("Tutorials");
    auto* settings = root->AddComponent<TutorialSettings>();
    auto* intro = platform::engine::GameObject::Create("INTRO", root->transform());
    auto* view = intro->AddComponent<FireTutorialView>();
    view->_tutorialId = "INTRO";
    settings->_tutorials.resize(1);
    settings->_tutorials[0]._id = "INTRO";
    settings->_tutorials[0]._steps = 4;
    settings->_tutorials[0].sceneView = view;
    auto* installer = platform::engine::GameObject::Create("GameContext")->AddComponent<TutorialGameInstaller>();
    installer->_tutorialSettings = settings;

    auto c = platform::di::Container::Create();
    c->Install(*installer);
    ASSERT_TRUE(c->Build());
    // The cast succeeds only if the installer bound the game's own progress service; the default
    // one used by Composition would give null.
    EXPECT_NE(std::dynamic_pointer_cast<FireTutorialProgressService>(c->Resolve<Secondary::ITutorialProgressService>()),
              nullptr);
    EXPECT_EQ(c->Resolve<Secondary::ITutorialSettingsProvider>()->GetTutorials().size(), 1u);
    EXPECT_NE(c->Resolve<FireTutorialsHelper>(), nullptr);
    EXPECT_NE(c->Resolve<IScreenPointerService>(), nullptr);
    EXPECT_NE(c->Resolve<IWorldPointerService>(), nullptr);
    // The view has no machine here, so the runner leaves the tutorial out rather than let it block the rest.
    auto runner = c->Resolve<Primary::ITutorialsService>();
    runner->Initialize();
    // Initialize has switched the tutorial's scene object off, although nothing in the test did so
    // directly.
    EXPECT_FALSE(intro->activeSelf());
    // "Unknown" is the answer when no tutorial can start, here because the single one was left
    // out.
    EXPECT_EQ(runner->FindTutorialToStart(), "Unknown");
    // INTRO was given 4 steps, so completing step 4 completes the tutorial as a whole. This holds
    // in the progress service even though the runner skipped the tutorial.
    c->Resolve<Secondary::ITutorialProgressService>()->CompleteStep("INTRO", 4);
    EXPECT_TRUE(c->Resolve<Secondary::ITutorialProgressService>()->IsCompleted("INTRO"));
}

} // namespace
