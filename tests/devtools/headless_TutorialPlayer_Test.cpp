// The headless run's scripted player against a small fixture: a graph that locks the input to a button
// (two active price buttons bear its name, one under a curtain; they click while held, not on a release) and
// then to a city object, on a 1080 × 1920
// screen with the game's filtered input module, a city camera and a tap handler that hit-tests the city.

#include "devtools/headless/HeadlessTutorialPlayer.h"
#include "meta/tutorials/ITutorialsService.h"
#include "meta/tutorials/actions/TutorialFlowActions.h"
#include "platform/di/Container.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Physics.h"
#include "platform/fsm/FsmRuntime.h"
#include "platform/fsm/StateMachine.h"
#include "platform/gestures/Gestures.h"
#include "scene/ICameraService.h"
#include "ui/dialog/IDialogService.h"
#include "tests/ui/framework_Pointer_Support.h"
#include "ui/framework/ButtonRepeatable.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class Runner final : public meta::tutorials::Primary::ITutorialsService {
public:
    bool running = true;
    bool IsAnyTutorialRunning() const override { return running; }
    void Initialize() override {}
    std::string FindTutorialToStart() override { return "Unknown"; }
    void CompleteCompletedTutorials() override {}
    void StartTutorial(const std::string&) override {}
    void FinishTutorial(const std::string&) override {}
    void OnGameplayEventTriggered(const std::string&) override {}
    void Dispose() override {}
};

class CityCamera final : public scene::ICameraService {
public:
    platform::engine::Camera* camera = nullptr;
    platform::engine::Camera* WorldCamera() const override { return camera; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void TickPhysics(float) override {}
    void FocusOnPoint(const glm::vec3&) override {}
    void RefreshLimits(int) override {}
    glm::vec2 CalculateScreenPoint(const glm::vec3& world) const override
    {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

class Dialogue final : public ui::IDialogService {
public:
    bool visible = false;
    bool IsVisible() const override { return visible; }
    void ShowDialog(const ui::DialogData&, std::function<void()>) override {}
    void HideDialog(std::function<void()>) override {}
    void Dispose() override {}
};

// Frames of an exact binary fraction, so game times add up without rounding.
constexpr float kFrame = 0.125f;

class PlayerTest : public frameworktest::PointerFixture {
protected:
    void SetUp() override
    {
        PointerFixture::SetUp();
        meta::tutorials::RegisterFireTutorialActions();
        // Two active buttons of one name: the left one lies under a curtain drawn after it.
        for (const char* side : {"left", "right"}) {
            auto* object = Box("OkButton", {side[0] == 'l' ? -300.0f : 300.0f, 0}, {300, 150});
            auto* button = object->AddComponent<ui::ButtonRepeatable>();
            button->_inputModule = moduleComponent;
            button->Initialize();
            button->onClick.Add([this, s = std::string(side)] {
                taps.push_back("OkButton " + s);
                if (machine) machine->SendEvent("CLICKED");
            });
        }
        Box("Curtain", {-300, 0}, {400, 300});
        auto* background = Box("DialogBackgroundButton", {0, -600}, {1080, 400})->AddComponent<ui::ButtonBase>();
        background->Initialize();
        background->onClick.Add([this] { taps.push_back("DialogBackgroundButton"); });

        auto* cameraObject = platform::engine::GameObject::Create("CityCamera");
        cameraObject->transform()->SetPosition({0, 0, -20});
        camera->camera = cameraObject->AddComponent<platform::engine::Camera>();
        auto* building = platform::engine::GameObject::Create("d1_s01_b1");
        building->transform()->SetPosition({3, -2, 0});
        building->AddComponent<platform::engine::BoxCollider>()->SetSize({2, 2, 2});
        // The city's tap selection in small: the first collider under a quick tap, when the filter lets it by.
        platform::gestures::Gestures::Current().onSimpleTap.Add([this](glm::vec2 at) {
            platform::engine::RaycastHit hit;
            if (!platform::engine::Physics::Current().Raycast(camera->camera->ScreenPointToRay(at), hit)) return;
            const std::string& name = hit.collider->gameObject()->name();
            if (module->clickableObject && *module->clickableObject != name) return;
            taps.push_back(name);
            if (machine) machine->SendEvent("TAPPED");
        });

        container->Bind<ui::FilteredInputModule>().FromInstance(module);
        container->Bind<meta::tutorials::Primary::ITutorialsService>().FromInstance(
            std::static_pointer_cast<meta::tutorials::Primary::ITutorialsService>(runner));
        container->Bind<scene::ICameraService>().FromInstance(std::static_pointer_cast<scene::ICameraService>(camera));
        container->Bind<ui::IDialogService>().FromInstance(std::static_pointer_cast<ui::IDialogService>(dialogue));
        ASSERT_TRUE(container->Build());
        player.emplace(*app, [this] { return container; });
    }
    void TearDown() override
    {
        player.reset();
        machine.reset();
        PointerFixture::TearDown();
    }

    // The tutorial: the button, then the building, then the input is free again.
    void StartGraph()
    {
        const nlohmann::json graph = {
            {"startState", "Button"},
            {"states",
             {{{"name", "Button"},
               {"actions", {{{"type", "LockInputToElement"}, {"params", {{"elementName", "OkButton"}}}}}},
               {"transitions", {{"CLICKED", "City"}}}},
              {{"name", "City"},
               {"actions", {{{"type", "LockInputToElement"}, {"params", {{"elementName", "d1_s01_b1"}}}}}},
               {"transitions", {{"TAPPED", "End"}}}},
              {{"name", "End"}, {"actions", {{{"type", "UnlockInput"}, {"params", nlohmann::json::object()}}}}}}}};
        auto& runtime = platform::fsm::FsmRuntime::Current();
        machine = runtime.Build(runtime.ParseGraph(graph, "player_fixture"), platform::engine::GameObject::Create("Tutorial"));
        ASSERT_TRUE(machine);
        for (auto& state : machine->States())
            for (auto& action : state->Actions()) action->Inject(*container);
        machine->Start();
    }
    // One frame, then the player, as firecity runs them.
    void Step()
    {
        app->Step(kFrame);
        player->AfterFrame();
    }

    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<Runner> runner = std::make_shared<Runner>();
    std::shared_ptr<CityCamera> camera = std::make_shared<CityCamera>();
    std::shared_ptr<Dialogue> dialogue = std::make_shared<Dialogue>();
    std::unique_ptr<platform::fsm::StateMachine> machine;
    std::optional<devtools::HeadlessTutorialPlayer> player;
    std::vector<std::string> taps;
};

TEST_F(PlayerTest, TapsTheLockedButtonOnTopThenTheLockedCityObjectHalfASecondLater)
{
    StartGraph();
    ASSERT_EQ(module->clickableObject, std::optional<std::string>("OkButton"));
    Step();  // t 0.125: the button's press is queued
    ASSERT_EQ(player->TapCount(), 1);
    EXPECT_TRUE(player->LastTap().interface);
    // The right button's centre: the left one's is covered by the curtain.
    EXPECT_EQ(player->LastTap().screenPoint, glm::vec2(840, 960));
    Step();  // t 0.25: held down on the uncovered button for this frame, which clicks it; the release is queued
    EXPECT_EQ(taps, std::vector<std::string>{"OkButton right"});
    EXPECT_EQ(machine->ActiveStateName(), "City");
    EXPECT_EQ(module->clickableObject, std::optional<std::string>("d1_s01_b1"));
    Step();  // t 0.375: released
    EXPECT_EQ(taps.size(), 1u);

    // Nothing more until half a second has passed since the last tap.
    Step();  // t 0.5
    EXPECT_EQ(player->TapCount(), 1);
    Step();  // t 0.625: a quick tap in the city
    ASSERT_EQ(player->TapCount(), 2);
    EXPECT_FALSE(player->LastTap().interface);
    EXPECT_EQ(player->LastTap().name, "d1_s01_b1");
    EXPECT_EQ(player->LastTap().screenPoint, camera->CalculateScreenPoint({3, -2, 0}));
    Step();
    EXPECT_EQ(taps, (std::vector<std::string>{"OkButton right", "d1_s01_b1"}));
    EXPECT_EQ(machine->ActiveStateName(), "End");
    EXPECT_FALSE(module->clickableObject.has_value());

    // The input is free and the tutorial over: no more taps.
    runner->running = false;
    for (int i = 0; i < 16; ++i) Step();
    EXPECT_EQ(player->TapCount(), 2);
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(PlayerTest, TapsNothingWithoutAFilterThroughTheMarkerOrWithoutARunningTutorial)
{
    struct Case {
        const char* what;
        std::optional<std::string> filter;
        bool running;
        bool dialogueUp;
        std::vector<std::string> taps;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> ok(4, "OkButton right");
    const std::vector<Case> cases = {
        {"no filter", std::nullopt, true, false, none},
        {"the menu stack's marker", std::string(ui::FilteredInputModule::kLockMarker), true, true, none},
        {"an empty name", std::string(), true, false, none},
        {"a name no active object bears", std::string("NoSuchButton"), true, false, none},
        {"no tutorial running", std::string("OkButton"), false, false, none},
        // The controls: a lock with a tutorial running is tapped every half second, 4 times in 2 s; so is the
        // dialogue's background when a menu's transition has cleared its lock while the line is up.
        {"a running tutorial's lock", std::string("OkButton"), true, false, ok},
        {"no filter with the dialogue up", std::nullopt, true, true, std::vector<std::string>(4, "DialogBackgroundButton")},
        {"no filter and no tutorial with the dialogue up", std::nullopt, false, true, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player.emplace(*app, [this] { return container; });
        taps.clear();
        module->clickableObject = c.filter;
        runner->running = c.running;
        dialogue->visible = c.dialogueUp;
        for (int i = 0; i < 16; ++i) Step();
        EXPECT_EQ(player->TapCount(), static_cast<long>(c.taps.size()));
        EXPECT_EQ(taps, c.taps);
    }
}

} // namespace
