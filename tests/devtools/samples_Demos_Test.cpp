// The framework's demos on small fixtures made in code: the state-machine demo and its actions,
// the rotating body, the example script, the walk demo's keys and mends, the template menus and
// the gacha menu's views.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "devtools/samples/citybuilding/CityBuildingMenu.h"
#include "devtools/samples/fsmdemo/ExampleScript.h"
#include "devtools/samples/fsmdemo/FSMDemoController.h"
#include "devtools/samples/fsmdemo/Rotate.h"
#include "devtools/samples/gacha/ExampleGachaMenu.h"
#include "devtools/samples/template/TemplateGame.h"
#include "devtools/samples/traffic/TrafficDemo.h"
#include "devtools/samples/walk/WalkDemoController.h"
#include "devtools/samples/walk/WalkTestUnit.h"
#include "devtools/samples/walk/WalkTestUnitController.h"
#include "game/FireTypes.h"
#include "kernel/fsm/Fsm.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/pathfinding/PathRequester.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "scene/walk/UnitWalkController.h"
#include "scene/walk/UnitWalkSystem.h"

namespace {

using namespace devtools::samples;
using platform::engine::GameObject;
using platform::engine::KeyCode;
using platform::engine::LogLevel;

// A quiet application on the samples' content root, with every type registered.
class SamplesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        // A fixed seed, so that whatever draws on the application's random numbers repeats from
        // run to run.
        options.seed = 7;
        options.contentRoot = std::string(FIRE_TEST_DIR) + "/../content/samples";
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        log = std::make_unique<platform::engine::LogCapture>();
    }
    // Undoes SetUp in reverse: the log capture goes while the application still exists, and Quit
    // comes before the application is destroyed.
    void TearDown() override
    {
        log.reset();
        app->Quit();
        app.reset();
    }
    void Frame(float dt = 1.0f / 60.0f) { app->Step(dt); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Counts messages, not occurrences: an error that holds the text twice counts once, and an
    // empty text would match each error.
    size_t ErrorsContaining(const std::string& part) const
    {
        size_t n = 0;
        for (const auto& t : log->Texts(LogLevel::Error))
            if (t.find(part) != std::string::npos) ++n;
        return n;
    }

    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<platform::engine::LogCapture> log;
};

// ---- state-machine demo ----

class FsmDemoTest : public SamplesTest {
protected:
    void SetUp() override
    {
        SamplesTest::SetUp();
        // Every object first, as a scene file has them, so the graphs' object paths resolve.
        auto* demo = GameObject::Create("Demo");
        root = GameObject::Create("FsmRoot", demo->transform());
        child = GameObject::Create("FsmChild", root->transform());
        cube = GameObject::Create("Cube", demo->transform());
        renderer = cube->AddComponent<platform::engine::MeshRenderer>();
        auto* rootMachine = root->AddComponent<platform::fsm::StateMachineComponent>();
        rootMachine->manualUpdate = true;
        auto* childMachine = child->AddComponent<platform::fsm::StateMachineComponent>();
        childMachine->manualUpdate = true;
        rootMachine->SetGraph("samples/FsmDemoRoot");
        childMachine->SetGraph("samples/FsmDemoChild");
        root->AddComponent<kernel::Fsm>();
        child->AddComponent<kernel::Fsm>();
        auto* controllerObject = GameObject::Create("Controller", demo->transform());
        auto* controller = controllerObject->AddComponent<FSMDemoController>();
        controller->_fsmObject = root->handle();
        // The tests start after this frame and expect the root to be in Spin already, so a turn
        // measured in a test belongs to a machine that is running.
        Frame();
    }
    // Names the object that has control: the child while its Fsm is enabled, otherwise the root.
    // "FsmRoot:Spin" therefore also tells that the child's Fsm is disabled. A host without a built
    // machine reads as "-" instead of being dereferenced.
    std::string Active() const
    {
        auto* childHost = child->GetComponent<kernel::Fsm>();
        GameObject* at = childHost->IsEnabled() ? child : root;
        auto* machine = at->GetComponent<platform::fsm::StateMachineComponent>()->Machine();
        return at->name() + ":" + (machine ? machine->ActiveStateName() : "-");
    }
    // Press and release are queued together, so the whole click falls into the first frame.
    // Callers see only the state after both frames; one that is entered and left in between goes
    // unnoticed.
    void Release(int button)
    {
        app->GetInput().QueueMouseButton(button, true);
        app->GetInput().QueueMouseButton(button, false);
        Frame();
        // A finished action's transition is taken by the next update.
        Frame();
    }
    glm::vec3 CubeEuler() const { return glm::degrees(glm::eulerAngles(cube->transform()->localRotation())); }

    GameObject* root = nullptr;
    GameObject* child = nullptr;
    GameObject* cube = nullptr;
    platform::engine::MeshRenderer* renderer = nullptr;
};

TEST_F(FsmDemoTest, ClicksMoveControlDownToTheChildAndBack)
{
    EXPECT_EQ(Active(), "FsmRoot:Spin");
    // Read after the fixture's own frame, so exactly one frame lies between this rotation and the
    // one it is compared with.
    const glm::quat before = cube->transform()->localRotation();
    Frame();
    EXPECT_NEAR(platform::engine::MathUtil::Angle(before, cube->transform()->localRotation()), 5.0f, 1e-3f)
        << "5 degrees per tick, from the demo's Speed";

    const glm::vec4 white = renderer->material().color;
    // The recolour may change red, green and blue but has to leave alpha at 1, and control must be
    // back in Spin by the end of the second frame.
    Release(0);
    EXPECT_NE(renderer->material().color, white);
    EXPECT_EQ(renderer->material().color.a, 1.0f);
    EXPECT_EQ(Active(), "FsmRoot:Spin") << "the recolour finished and went back";

    Release(1);
    EXPECT_EQ(Active(), "FsmChild:Tilt");
    const glm::vec3 pitchBefore = CubeEuler();
    const glm::quat tiltFrom = cube->transform()->localRotation();
    Frame();
    // The inverse of the old rotation stands on the left, which gives the turn in the cube's own
    // axes. The other order would give it in the parent's axes, where the earlier spin tilts the
    // result. The absolute value below accepts a turn in either direction, as the axis changes
    // sign with it.
    const glm::vec3 axis = glm::axis(glm::inverse(tiltFrom) * cube->transform()->localRotation());
    EXPECT_NEAR(std::abs(axis.x), 1.0f, 1e-3f) << "the child turns the cube about its own right axis";
    (void)pitchBefore;

    const glm::vec4 first = renderer->material().color;
    // The same button as before, but the child now has control, so its own recolour must run and
    // lead back to Tilt rather than to the root's Spin.
    Release(0);
    EXPECT_NE(renderer->material().color, first) << "the child recolours";
    EXPECT_EQ(Active(), "FsmChild:Tilt");

    Release(1);
    EXPECT_EQ(Active(), "FsmRoot:Spin");

    // With the root in control, a click of button 2 must not hand control to the child: Spin is
    // still active after both frames.
    Release(2);
    EXPECT_EQ(Active(), "FsmRoot:Spin");
}

TEST_F(SamplesTest, RotateTurnsItsBodyAShareOfTheSpeedEachFixedStep)
{
    auto* object = GameObject::Create("Spinner");
    auto* body = object->AddComponent<platform::engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* rotate = object->AddComponent<Rotate>();
    rotate->RotationSpeed = 90.0f;
    rotate->Axis = {0, 1, 0};
    const float step = app->GetTime().fixedDeltaTime();
    ASSERT_GT(step, 0.0f);
    // Rounded rather than cut off, so that a quotient just under a whole number does not lose a
    // step. A turn of 1.8 degrees per step at 90 per second means steps of 0.02 s, thus 50 of
    // them.
    const int steps = static_cast<int>(std::lround(1.0f / step));
    for (int i = 0; i < steps; ++i) Frame(step);
    const glm::quat q = object->transform()->rotation();
    const float angle = platform::engine::MathUtil::Angle(glm::quat(1, 0, 0, 0), q);
    // The steps a second of frames holds (the clock's sums may leave the last for the next frame).
    EXPECT_NEAR(std::remainder(angle, 1.8f), 0.0f, 1e-3f) << "1.8 degrees per step";
    // 49 steps make 88.2 degrees and 50 make 90, so the bounds allow for one step still
    // outstanding and no more.
    EXPECT_GE(angle, 88.2f - 1e-3f);
    EXPECT_LE(angle, 90.0f + 1e-3f);
    const glm::vec3 axis = glm::axis(q);
    EXPECT_NEAR(std::abs(axis.y), 1.0f, 1e-3f);
}

TEST_F(SamplesTest, ExampleScriptStartsItsMachineOneSecondAfterInitialisation)
{
    auto* object = GameObject::Create("ExampleMachine");
    auto* machine = object->AddComponent<platform::fsm::StateMachineComponent>();
    machine->SetGraph("samples/ExampleScript");
    // The script is a plain local here, not a component added to an object, so the test itself has
    // to call Initialize and Dispose.
    ExampleScript script;
    script.stateMachine = machine;
    script.Initialize();
    // The sequence joins at the next tween update and counts from there; then frames below the
    // clock's largest step, so tween time follows them exactly.
    Frame(0.0f);
    for (int i = 0; i < 3; ++i) Frame(0.25f);
    // Brings the time to 3 × 0.25 + 0.23 = 0.98 s, just short of the second, so the machine must
    // already exist but still be waiting.
    Frame(0.23f);
    ASSERT_NE(machine->Machine(), nullptr);
    EXPECT_EQ(machine->Machine()->ActiveStateName(), "Waiting");
    // 1.01 s in all, just past the second. The frame of zero length that follows gives the machine
    // one more update without adding time.
    Frame(0.03f);
    Frame(0.0f);
    EXPECT_EQ(machine->Machine()->ActiveStateName(), "Started");
    script.Dispose();
    // Dispose has to switch the machine's component off as well, not only end the script's own
    // sequence.
    EXPECT_FALSE(machine->enabled());
}

// ---- walk demo ----

class WalkDemoTest : public SamplesTest {
protected:
    void SetUp() override
    {
        SamplesTest::SetUp();
        prefab = GameObject::Create("WalkTestUnit");
        // Switched off before it gets its components, so that it serves as a template and does not
        // act as a unit itself.
        prefab->SetActive(false);
        prefab->AddComponent<platform::pathfinding::PathRequester>();
        auto* mesh = prefab->AddComponent<platform::engine::MeshRenderer>();
        auto* unit = prefab->AddComponent<WalkTestUnit>();
        unit->_meshRenderer = mesh;
        auto* controller = prefab->AddComponent<WalkTestUnitController>();
        controller->unit = unit;
        auto* units = GameObject::Create("Units");
        auto* demoObject = GameObject::Create("Demo");
        demo = demoObject->AddComponent<WalkDemoController>();
        demo->unitPrefab.path = "Samples/WalkTestUnit";
        // The reference points at the object built above, so a value changed on prefab reaches the
        // units spawned after the change. The zero-rectangle test depends on this.
        demo->unitPrefab.root = prefab;
        demo->unitsContainer = units->transform();
        Frame();
    }
    // Only queues the key; nothing happens until the next Frame. Calls without a Frame between
    // them land in the same frame, which the tests use to check how keys combine.
    void Key(KeyCode key)
    {
        app->GetInput().QueueKeyDown(key);
        app->GetInput().QueueKeyUp(key);
    }
    int Units() const { return static_cast<int>(demo->unitsInScene().size()); }

    GameObject* prefab = nullptr;
    WalkDemoController* demo = nullptr;
};

TEST_F(WalkDemoTest, KeysActOnTheLatestUnitOnly)
{
    struct Case {
        const char* what;
        std::vector<KeyCode> keys;
        int units;
        bool latest;
    };
    // Without a unit, Space, 1 to 3 and D do nothing; A and D in one frame only spawn.
    Key(KeyCode::Space);
    Key(KeyCode::Alpha1);
    Key(KeyCode::D);
    Frame();
    EXPECT_EQ(Units(), 0);
    Key(KeyCode::A);
    Key(KeyCode::D);
    Frame();
    EXPECT_EQ(Units(), 1);
    ASSERT_NE(demo->latest(), nullptr);

    // 1 and 3 in one frame: the keys are taken in order, so 5 stands.
    Key(KeyCode::Alpha1);
    Key(KeyCode::Alpha3);
    Frame();
    EXPECT_FLOAT_EQ(demo->latest()->unit.get()->Speed(), 5.0f);

    // Space toggles: the first press pauses the latest unit's walker and the second lets it go on.
    Key(KeyCode::Space);
    Frame();
    EXPECT_TRUE(demo->latest()->walkController()->IsPaused());
    Key(KeyCode::Space);
    Frame();
    EXPECT_FALSE(demo->latest()->walkController()->IsPaused());

    // A second unit turns the first into the older one. The front of the list is read as that
    // first unit, which relies on new units being added at the end.
    Key(KeyCode::A);
    Frame();
    WalkTestUnitController* older = demo->unitsInScene().front().get();
    Key(KeyCode::D);
    Frame();
    Frame();
    EXPECT_EQ(Units(), 1);
    // One unit is still in the scene, but latest must not fall back to it. Otherwise the Space and
    // 2 pressed next would act on the older unit.
    EXPECT_EQ(demo->latest(), nullptr) << "the despawned latest unit counts as absent";
    Key(KeyCode::Space);
    Key(KeyCode::Alpha2);
    Frame();
    // Space would have paused this walker had the key reached it, so an unpaused walker shows that
    // it was passed over.
    EXPECT_FALSE(older->walkController()->IsPaused()) << "keys reach no older unit";
}

TEST_F(WalkDemoTest, DespawnDisposesTheWalkerFirst)
{
    Key(KeyCode::A);
    Frame();
    auto* unit = demo->latest();
    ASSERT_NE(unit, nullptr);
    // The walker and the seeker are fetched only to prove that both exist before the despawn;
    // without them the later checks would pass for a unit that never walked. Neither pointer is
    // used after D.
    scene::UnitWalkController* walker = unit->walkController();
    ASSERT_NE(walker, nullptr);
    auto* seeker = unit->unit.get()->PathfindingSeeker();
    ASSERT_NE(seeker, nullptr);
    Key(KeyCode::D);
    Frame();
    EXPECT_EQ(demo->walkSystem().ActiveUnitCount(), 0) << "walking drops at once";
    // Half a second of further frames, 30 at 1/60 s, gives a walker or path request that still
    // refers to the destroyed unit time to log an error.
    Frames(30);
    EXPECT_EQ(ErrorsContaining("destroyed"), 0u);
}

TEST_F(WalkDemoTest, ATargetOfAZeroRectangleIsTheOrigin)
{
    // Set on the prefab before the spawn, because the new unit takes its values from there. With
    // both sides zero the rectangle holds a single point, which makes the chosen target
    // predictable.
    prefab->GetComponent<WalkTestUnitController>()->widthMovement = 0.0f;
    prefab->GetComponent<WalkTestUnitController>()->heightMovement = 0.0f;
    Key(KeyCode::A);
    Frame();
    ASSERT_NE(demo->latest(), nullptr);
    EXPECT_EQ(demo->latest()->target(), glm::vec3(0.0f));
}

TEST_F(WalkDemoTest, LookAtTurnsOnlyForAFlatDirectionAwayFromTheOrigin)
{
    Key(KeyCode::A);
    Frame();
    WalkTestUnitController* c = demo->latest();
    ASSERT_NE(c, nullptr);
    WalkTestUnit* unit = c->unit.get();
    // Without its walker nothing else turns the unit meanwhile.
    c->Dispose();
    auto& tweens = platform::tween::TweenManager::Current();
    struct Case {
        glm::vec3 position;
        glm::vec3 direction;
        bool turns;
    };
    // In the second case the point looked at lies sqrt(0.04 + 0.04), about 0.283, from the origin
    // and so under the limit of 0.316. In the third it lies 1 away, and the turn starts.
    const Case cases[] = {
        {{10, 0, 0}, {0, 1, 0}, false},     // straight up flattens to nothing
        {{0, 0, 0}, {0.2f, 0, 0.2f}, false}, // within about 0.316 of the origin
        {{0, 0, 0}, {1, 0, 0}, true},
    };
    // Each case starts from the same rotation, and its tween is killed at the end; a turn left
    // running would make IsTweening true for the next case whatever LookAt did.
    for (const Case& k : cases) {
        unit->transform()->SetPosition(k.position);
        unit->transform()->SetRotation(glm::quat(1, 0, 0, 0));
        c->LookAt(k.direction);
        EXPECT_EQ(tweens.IsTweening(unit->transform()), k.turns) << k.direction.x << "," << k.direction.y;
        tweens.Kill(unit->transform(), false);
    }
    // A 90-degree turn at 90 per second takes one second; a new one stops it where it is.
    unit->transform()->SetRotation(glm::quat(1, 0, 0, 0));
    unit->transform()->SetPosition({10, 0, 0});
    c->LookAt({1, 0, 0});
    // The frame of zero length lets the tween start without using up time. The two after it add
    // 0.5 s, which at 90 degrees per second is 45 degrees, half of the turn.
    Frame(0.0f);
    Frame(0.25f);
    Frame(0.25f);
    const float halfway = platform::engine::MathUtil::Angle(glm::quat(1, 0, 0, 0), unit->transform()->rotation());
    EXPECT_NEAR(halfway, 45.0f, 1.0f);
    // Asks for a new direction in the middle of the turn. As the next frame adds no time, the
    // angle must stay at the halfway value; a first turn that jumped to its end would show 90
    // degrees here.
    c->LookAt({0, 0, 1});
    Frame(0.0f);
    EXPECT_NEAR(platform::engine::MathUtil::Angle(glm::quat(1, 0, 0, 0), unit->transform()->rotation()), halfway, 1.0f);

    // The walker was disposed by hand above, so the unit is destroyed directly and not through the
    // D key. The controller sits on the same object, hence its pointer is cleared afterwards.
    platform::engine::Destroy(unit->gameObject());
    Frame();
    c = nullptr;
}

TEST_F(WalkDemoTest, AtCapacityASpawnLogsOnceAndMakesNothing)
{
    // Takes up each walker slot. The despawns that follow are not expected to give one back: the
    // message checked at the end still reports 2500 in use.
    for (int i = 0; i < scene::UnitWalkSystem::MAX_SIMULATENOUS_PEOPLE; ++i) demo->SpawnCharacter();
    for (int i = 0; i < 10; ++i) demo->DespawnCharacter();
    Frame();
    // Unit count and latest are recorded after the despawns, so the refused spawns are measured
    // against that state, even if latest is null by then.
    auto* latest = demo->latest();
    const int units = Units();
    demo->SpawnCharacter();
    demo->SpawnCharacter();
    EXPECT_EQ(Units(), units);
    EXPECT_EQ(demo->latest(), latest);
    // Two spawns were refused but one message is expected, so the second refusal has to stay
    // silent.
    EXPECT_EQ(ErrorsContaining("WalkDemoController: no walker slot left (2500 in use)"), 1u);
}

// ---- template menus ----

class TemplateMenuTest : public SamplesTest {};

TEST_F(TemplateMenuTest, ExampleMainMenuCyclesAroundWhereItRests)
{
    // Two rest heights, since a menu that always slid to y = 0 would pass the first and fail only
    // at 40.
    for (float rest : {0.0f, 40.0f}) {
        auto* object = GameObject::Create("Menu " + std::to_string(rest));
        auto& rect = platform::ui::RectTransform::Of(*object);
        rect.SetAnchoredPosition({0, rest});
        auto* group = object->AddComponent<platform::ui::CanvasGroup>();
        auto* menu = object->AddComponent<ExampleMainMenu>();
        menu->Initialize();
        // Hidden at once, as the UI system leaves its main menu after initialising it.
        menu->HideInstantly();
        // Repeated to catch drift. A hide ends 100 above the rest, so a menu that took its current
        // place for its rest on each show would climb 100 per cycle: 0, 100, 200.
        for (int cycle = 0; cycle < 3; ++cycle) {
            menu->Show();
            // Zero time starts the tweens, then 0.02 s samples them near their start: the menu
            // must still be in the upper half of its way and less than half visible.
            Frame(0.0f);
            Frame(0.02f);
            EXPECT_GT(rect.anchoredPosition().y, rest + 50.0f) << "starting 100 above its rest";
            EXPECT_LT(group->alpha, 0.5f);
            // With the 0.02 s before it this makes 0.22 s, by which the show has to be over; the
            // frame of zero length adds an update but no time.
            Frame(0.2f);
            Frame(0.0f);
            EXPECT_NEAR(rect.anchoredPosition().y, rest, 1e-3f);
            EXPECT_NEAR(group->alpha, 1.0f, 1e-3f);
            menu->Hide();
            Frame(0.0f);
            Frame(0.02f);
            EXPECT_LT(rect.anchoredPosition().y, rest + 50.0f) << "starting from its rest";
            Frame(0.2f);
            Frame(0.0f);
            // The hidden menu stays at its upper end, from which the next show comes down, and its
            // object is switched off only after the slide.
            EXPECT_NEAR(rect.anchoredPosition().y, rest + 100.0f, 1e-3f) << "cycle " << cycle;
            EXPECT_FALSE(object->activeSelf());
        }
    }
}

TEST_F(TemplateMenuTest, InstantShowAndHideChangeOnlyTheAlpha)
{
    auto* object = GameObject::Create("Menu");
    auto& rect = platform::ui::RectTransform::Of(*object);
    rect.SetAnchoredPosition({0, 12});
    auto* group = object->AddComponent<platform::ui::CanvasGroup>();
    auto* menu = object->AddComponent<ExampleMainMenu>();
    // Called without Initialize, so the instant versions must work on a menu that was never set
    // up. The y of 12 is neither zero nor a slide's end, so a move to either would be noticed.
    menu->HideInstantly();
    EXPECT_EQ(group->alpha, 0.0f);
    menu->ShowInstantly();
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(rect.anchoredPosition().y, 12.0f);
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(TemplateMenuTest, GameplayTicksItsInterfaceOnlyWhilePlaying)
{
    auto* gameplay = GameObject::Create("Gameplay")->AddComponent<ExampleGameplaySystem>();
    EXPECT_FALSE(gameplay->IsInitialized());
    EXPECT_FALSE(gameplay->IsPlaying());
    // Initialising does not start play. IsPlaying turns true only with Resume and false again with
    // Pause.
    gameplay->Initialize();
    EXPECT_TRUE(gameplay->IsInitialized());
    EXPECT_FALSE(gameplay->IsPlaying());
    gameplay->Resume();
    EXPECT_TRUE(gameplay->IsPlaying());
    gameplay->Pause();
    EXPECT_FALSE(gameplay->IsPlaying());
}

// ---- gacha ----

class GachaTest : public SamplesTest {
protected:
    void SetUp() override
    {
        SamplesTest::SetUp();
        auto* object = GameObject::Create("ExampleGachaMenu");
        platform::ui::RectTransform::Of(*object);
        object->AddComponent<platform::ui::CanvasGroup>();
        grid = GameObject::Create("IconsGrid", object->transform());
        platform::ui::RectTransform::Of(*grid);
        camera = GameObject::Create("PreviewCamera", object->transform());
        holder = GameObject::Create("CharacterPlaceHolder", object->transform());
        iconTemplate = GameObject::Create("IconView");
        // Both view templates are switched off, and neither is a child of the menu, so they add
        // nothing to the children counted under the grid and the place holder.
        iconTemplate->SetActive(false);
        auto* image = iconTemplate->AddComponent<platform::ui::Image>();
        auto* value = GameObject::Create("Value", iconTemplate->transform())->AddComponent<platform::ui::Text>();
        auto* icon = iconTemplate->AddComponent<IconGachaView>();
        icon->imgHolder = image;
        icon->valueText = value;
        icon->highlightColor = {1, 0.85f, 0.2f, 1};
        characterTemplate = GameObject::Create("CharacterView");
        characterTemplate->SetActive(false);
        characterTemplate->AddComponent<CharacterGachaView>();
        menu = object->AddComponent<ExampleGachaMenu>();
        menu->_iconsGrid = &platform::ui::RectTransform::Of(*grid);
        menu->_previewCamera = camera->AddComponent<platform::engine::Camera>();
        menu->_characterPlaceHolder = holder->transform();
        menu->_iconGachaView.path = "Samples/IconGachaView";
        menu->_iconGachaView.root = iconTemplate;
        menu->_characterGachaView.path = "Samples/CharacterGachaView";
        menu->_characterGachaView.root = characterTemplate;
        // Initialize comes after all references are set, and the instant hide leaves the menu in
        // the state from which Show is meant to start.
        menu->Initialize();
        menu->HideInstantly();
    }
    // The json text is the plain name of the prize, not a JSON object: "gold" leads to the icon
    // "icon_gold". Highlight is off unless asked for.
    static coresystems::GachaPrizesModel Prize(std::string type, std::string json, int value, bool highlight = false)
    {
        coresystems::GachaPrizesModel p;
        p.type = std::move(type);
        p.json = std::move(json);
        p.value = value;
        p.highlight = highlight;
        return p;
    }

    GameObject* grid = nullptr;
    GameObject* camera = nullptr;
    GameObject* holder = nullptr;
    GameObject* iconTemplate = nullptr;
    GameObject* characterTemplate = nullptr;
    ExampleGachaMenu* menu = nullptr;
};

TEST_F(GachaTest, PrizesBecomeViewsAndAHideLeavesNone)
{
    menu->AssociatePrizes({Prize("RESOURCES", "gold", 250, true), Prize("resources", "gems", 10),
                           Prize("RESOURCES", "wood", 40), Prize("ITEMS", "SWORD", 1), Prize("CHARACTERS", "Knight", 0),
                           Prize("CHARACTERS", "Mage", 0), Prize("RESOURCES", "../config/CoreServerSettings", 1)});
    // Four of the seven prizes are resources: gold, gems, wood and the one with a path as its
    // name. The last two find no picture and log an error, but each still gets its view, so the
    // count is 4 and not 2.
    ASSERT_EQ(menu->iconsCreated().size(), 4u);
    auto* gold = menu->iconsCreated()[0].get()->GetComponent<IconGachaView>();
    EXPECT_EQ(gold->valueText.get()->text, "250");
    EXPECT_EQ(gold->icon, "icon_gold");
    // The highlighted prize takes the template's highlightColor, while the gems, not highlighted,
    // stay white.
    EXPECT_EQ(gold->imgHolder.get()->color, glm::vec4(1, 0.85f, 0.2f, 1));
    auto* gems = menu->iconsCreated()[1].get()->GetComponent<IconGachaView>();
    EXPECT_EQ(gems->icon, "icon_gems") << "a lower-case type still counts";
    EXPECT_EQ(gems->imgHolder.get()->color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(ErrorsContaining("Unable to load woodIcon from resources"), 1u);
    EXPECT_EQ(ErrorsContaining("Unable to load ../config/CoreServerSettingsIcon from resources"), 1u)
        << "a name leaving the resources folder reads as missing";
    const auto warnings = log->Texts(LogLevel::Warning);
    // An unknown type is skipped with one warning and does not stop the list: the characters come
    // after it and are still made.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "ExampleGachaMenu: no view for a prize of type ITEMS"), 1);
    ASSERT_EQ(menu->charactersCreated().size(), 2u);
    EXPECT_EQ(holder->transform()->children().size(), 2u);
    EXPECT_NE(menu->charactersCreated()[1].get()->GetComponent<CharacterGachaView>()->prefab(), nullptr);

    // The full show and hide are played because the clean-up is checked after an animated hide.
    // The camera must be on soon after the show begins and off once the hide is over.
    menu->Show();
    Frame(0.0f);
    Frame(0.01f);
    EXPECT_TRUE(camera->activeSelf());
    Frame(0.2f);
    menu->Hide();
    Frame(0.0f);
    Frame(0.01f);
    Frame(0.2f);
    Frame(0.0f);
    // One more ordinary frame after the hide, so that views destroyed at its end have left their
    // parents before the children are counted.
    Frame();
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_TRUE(holder->transform()->children().empty()) << "both characters are gone";
    EXPECT_TRUE(grid->transform()->children().empty());
    EXPECT_TRUE(menu->iconsCreated().empty());
    EXPECT_TRUE(menu->charactersCreated().empty());
}

} // namespace

namespace {

using devtools::samples::CityBuildingMenu;

// The screen's labels with no building system behind it: what every handler shows before anything
// is selected.
TEST_F(SamplesTest, CityBuildingButtonsWithoutASelectionOrTemplateSayWhatIsMissing)
{
    auto* object = GameObject::Create("CityBuildingMenu");
    // Each label becomes a child of the menu's object; the lambda captures by reference and is
    // used only while that object exists.
    auto label = [&](const char* name) {
        return GameObject::Create(name, object->transform())->AddComponent<platform::ui::Text>();
    };
    auto* result = label("ResultLabel");
    auto* time = label("TimeLeftLabel");
    auto* stats = label("StatsLabel");
    auto* dropdownObject = GameObject::Create("TemplateIdDropdown", object->transform());
    auto* dropdown = dropdownObject->AddComponent<platform::ui::Dropdown>();
    auto* menu = object->AddComponent<CityBuildingMenu>();
    menu->resultLabel = result;
    menu->timeLeftLabel = time;
    menu->statsLabel = stats;
    menu->templateIdDropdown = dropdown;
    menu->Initialize();
    EXPECT_EQ(stats->text, "NO BUILDING SELECTED");
    // Initialising fills the statistics but leaves the result label empty; only a button handler
    // writes there.
    EXPECT_EQ(result->text, "");
    using Handler = void (CityBuildingMenu::*)();
    // The handlers share one signature, so pointers to members let a single loop check that all
    // six refuse in the same words.
    const Handler handlers[] = {&CityBuildingMenu::OnBuildButtonClick,      &CityBuildingMenu::OnBuildInstantlyButtonClick,
                                &CityBuildingMenu::OnCancelButtonClick,     &CityBuildingMenu::OnFinishBuildInstantlyButtonClick,
                                &CityBuildingMenu::OnCollectResourcesButtonClick, &CityBuildingMenu::OnBoostProductionButtonClick};
    for (Handler h : handlers) {
        // Emptied before each call; otherwise the text left by the previous handler would satisfy
        // the check for one that writes nothing.
        result->text.clear();
        (menu->*h)();
        EXPECT_EQ(result->text, "ERROR: NO BUILDING SELECTED");
    }
    // Creating needs a template from the dropdown, not a selected building, so it has a message of
    // its own.
    menu->OnCreateButtonClick();
    EXPECT_EQ(result->text, "ERROR: NO TEMPLATE SELECTED") << "an empty dropdown calls nothing";
    // The time label is read only after a frame, unlike the statistics, which are already there
    // after Initialize.
    Frame();
    EXPECT_EQ(time->text, "NO BUILDING SELECTED");
}

} // namespace

namespace {

using devtools::samples::ExampleTrafficUnit;

TEST_F(SamplesTest, ATrafficUnitFollowsItsPathFromWhereItStandsOrLogsAnEmptyOne)
{
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition({66, 0, 0});
    auto* object = GameObject::Create("Car");
    // Chosen for round numbers: (-3, 0, -4) is 5 units from the origin, where the first path
    // begins.
    object->transform()->SetPosition({-3, 0, -4});
    auto* unit = object->AddComponent<ExampleTrafficUnit>();
    unit->speed = 4.0f;
    unit->targetPoint = target->transform();
    Frame();

    struct Case {
        std::vector<glm::vec3> path;
        std::vector<glm::vec3> followed;
        float duration;
    };
    // At 4 units per second the 17 units take 4.25 s. The expected duration thus also proves that
    // the added first stretch is counted; without it the result would be 3 s.
    const Case cases[] = {
        // The start is put before a path that does not begin where the unit stands: 5 + 12 units.
        {{{0, 0, 0}, {12, 0, 0}}, {{-3, 0, -4}, {0, 0, 0}, {12, 0, 0}}, 17.0f / 4.0f},
    };
    for (const Case& c : cases) {
        unit->OnPathFound(c.path);
        EXPECT_EQ(unit->lastPoints(), c.followed);
        EXPECT_FLOAT_EQ(unit->lastDuration(), c.duration);
        EXPECT_TRUE(unit->moving());
    }
    Frame(0.0f);
    // 20 × 0.25 = 5 s, more than the 4.25 s needed, so the unit must have stopped at the last
    // point.
    for (int i = 0; i < 20; ++i) Frame(0.25f);
    EXPECT_FALSE(unit->moving());
    EXPECT_NEAR(glm::distance(object->transform()->position(), glm::vec3(12, 0, 0)), 0.0f, 1e-3f);

    // A path that begins where it stands is followed through its own points only.
    object->transform()->SetPosition({12, 0, 0});
    // The unit was first placed exactly at (12, 0, 0), as the finished move is checked only to
    // within 0.001. The path now begins where it stands, so no point is added, and 6 units at 4
    // per second take 1.5 s.
    unit->OnPathFound({{12, 0, 0}, {12, 0, 6}});
    EXPECT_EQ(unit->lastPoints(), (std::vector<glm::vec3>{{12, 0, 0}, {12, 0, 6}}));
    EXPECT_FLOAT_EQ(unit->lastDuration(), 1.5f);

    // An empty path is reported as a failure. The message names the position of targetPoint with
    // two decimals, and the count of 1 also shows that the two paths followed before did not log
    // it.
    unit->OnPathFound({});
    const auto errors = log->Texts(LogLevel::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Failed to calculate path to (66.00, 0.00, 0.00)"), 1)
        << "a found path with no point is not followed";
}

} // namespace
