/*
 * Runs a prefab loader inside a real Application whose content is a temporary folder of JSON
 * templates written before each test. The tests load visuals under a view object, advance frames
 * by hand, then inspect the hierarchy, the log and the animators. Destruction is marked at once
 * but takes effect in a later frame, so several checks depend on whether a frame has run. Kept
 * visuals are judged by comparing their text description with that of a newly loaded copy. Tests
 * with several cases rebuild the whole fixture for each one.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "kernel/utils/PrefabCollectionLoader.h"
#include "platform/di/Container.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorStateBehaviour.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

using kernel::PrefabCollectionLoader;
using platform::engine::GameObject;
using platform::engine::LogLevel;

namespace {

// Counts the injections it receives.
class VisualProbe : public platform::engine::Component, public platform::di::IInjectable {
public:
    // Reads 1 after a load through a container, and loading the shown name again must not raise
    // it.
    int injections = 0;
    void Inject(platform::di::Container&) override { ++injections; }
};

// Runs the test's cue when its state is entered: a load made from inside the animation phase.
class PrefabLoaderCue : public platform::engine::AnimatorStateBehaviour {
public:
    // Static because the behaviour is registered by type and the test holds no instance to set it
    // on. It outlives a test, so TearDown clears it.
    static inline std::function<void()> onEnter;
    void OnStateEnter(platform::engine::Animator&, const platform::engine::AnimatorStateInfo&) override
    {
        // Tests that set no cue still bring lamps into this state, and calling an empty
        // std::function throws.
        if (onEnter) onEnter();
    }
};

// What a view may read of a visual: where it stands, and its animator's state and parameters.
std::string DescribeLoaderVisual(const GameObject* visual)
{
    if (!visual) return "none";
    const platform::engine::Transform& t = visual->GetTransform();
    // The parent is used unchecked, so the visual must stand under a view. Being the last sibling
    // is part of the description because a new copy is added at the end, and a visual shown again
    // has to move there too.
    const auto& siblings = t.parent()->children();
    auto* a = visual->GetComponent<platform::engine::Animator>();
    // Writes the x scale alone, which is enough for the uniform scales these tests use.
    std::string line = fmt::format("{} active={} last={} at=({},{},{}) rot=({},{},{},{}) scale={}", visual->name(),
                                   visual->activeInHierarchy(), siblings.back() == &t, t.localPosition().x,
                                   t.localPosition().y, t.localPosition().z, t.localRotation().w, t.localRotation().x,
                                   t.localRotation().y, t.localRotation().z, t.localScale().x);
    if (!a) return line;
    // The parameter names must match those in the Lamp controller that SetUp writes.
    return line + fmt::format(" | enabled={} entered={} state={} time={:.3f} IsOn={} Level={} Count={} speed={} unscaled={}",
                              a->enabled(), a->hasEnteredState(), a->currentStateHash(), a->normalizedTime(),
                              a->GetBool("IsOn"), a->GetFloat("Level"), a->GetInteger("Count"), a->speed(),
                              a->updateMode() == platform::engine::Animator::UpdateMode::UnscaledTime);
}

// A content root of its own: templates "visuals/Truck_Red" and "visuals/Truck_Green", and one
// outside the resources folder that must never be read.
class PrefabLoader : public ::testing::Test {
protected:
    // Declared first, so it is destroyed last and captures messages through the application's
    // whole life. Calling TearDown and SetUp within a test does not empty it, so messages from
    // earlier cases remain.
    platform::engine::LogCapture log;
    std::filesystem::path root;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> container;
    // Made anew by SetUp and not to be used after TearDown; a test that rebuilds the fixture must
    // ask Holder() again.
    GameObject* view = nullptr;

    // The position is not zero, so a test can see that the loader moves the visual to its holder's
    // origin. The temporary stream closes at the end of the statement, which leaves the file
    // complete for the next reader.
    static void WriteTemplate(const std::filesystem::path& file, const std::string& name)
    {
        std::ofstream(file) << R"({"type": "template", "root": {"name": ")" << name
                            << R"(", "position": [3, 4, 5], "components": [{"type": "VisualProbe"}]}})";
    }

    // The order counts: folders before files, as ofstream creates no folders and fails silently;
    // files before the application that reads them; then the component type registered in that
    // application, the container and the view.
    void SetUp() override
    {
        // The test's name is part of the folder, so different tests running side by side do not
        // share files.
        root = std::filesystem::temp_directory_path() /
               (std::string("kernel_prefab_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "resources/visuals");
        for (const char* name : {"Truck_Red", "Truck_Green"}) WriteTemplate(root / "resources/visuals" / (std::string(name) + ".json"), name);
        WriteTemplate(root / "resources/Outside_Red.json", "Outside_Red");
        // Lies where "../Truck_Red" leads from the resources folder. If such a path were followed,
        // it would find a real file, and the test could not pass just because nothing was there.
        WriteTemplate(root / "Truck_Red.json", "Truck_Red");
        // Lamps: an animator alone, which can be shown again; Lamp_Probe carries more and cannot.
        std::filesystem::create_directories(root / "resources/anim");
        // Enter lasts 0.25 s, two steps of 0.125, and leads to Idle, which loops until IsOn is
        // cleared. Out then loops with no way on and carries the cue. The parameter defaults are
        // not zero or false, so a visual reset to blank values would differ from a new copy.
        std::ofstream(root / "resources/anim/Lamp.json") << R"({"type": "AnimatorController",
            "parameters": [{"name": "IsOn", "type": "Bool", "default": true},
                           {"name": "Level", "type": "Float", "default": 0.5},
                           {"name": "Count", "type": "Int", "default": 3}],
            "defaultState": "Enter",
            "states": [{"name": "Enter", "length": 0.25, "transitions": [{"to": "Idle", "exitTime": 1.0}]},
                       {"name": "Idle", "length": 1.0, "loop": true,
                        "transitions": [{"to": "Out", "conditions": [{"parameter": "IsOn", "mode": "IfNot"}]}]},
                       {"name": "Out", "length": 0.5, "loop": true, "behaviours": ["PrefabLoaderTestCue"]}]})";
        for (const char* name : {"Lamp_Red", "Lamp_Green"})
            std::ofstream(root / "resources/visuals" / (std::string(name) + ".json"))
                << R"({"type": "template", "root": {"name": ")" << name
                << R"(", "position": [3, 4, 5], "scale": [2, 2, 2], "components": [{"type": "Animator", "controller": "anim/Lamp"}]}})";
        // The probe here and the child in Lamp_Bulb each add something beyond a lone animator,
        // which is enough for the loader not to keep the visual.
        std::ofstream(root / "resources/visuals/Lamp_Probe.json")
            << R"({"type": "template", "root": {"name": "Lamp_Probe", "components": [{"type": "Animator", "controller": "anim/Lamp"}, {"type": "VisualProbe"}]}})";
        std::ofstream(root / "resources/visuals/Lamp_Bulb.json")
            << R"({"type": "template", "root": {"name": "Lamp_Bulb", "components": [{"type": "Animator", "controller": "anim/Lamp"}], "children": [{"name": "Bulb"}]}})";
        // The name must be the one listed under the behaviours of the Out state above.
        platform::engine::AnimatorStateBehaviour::Register<PrefabLoaderCue>("PrefabLoaderTestCue");
        platform::engine::ApplicationOptions options;
        options.contentRoot = root.string();
        options.consoleLog = false;
        options.seed = 1;
        app = std::make_unique<platform::engine::Application>(options);
        // Templates name the component by this text, so it must be registered before the first
        // load.
        app->Types().RegisterComponent<VisualProbe>("VisualProbe");
        container = platform::di::Container::Create(nullptr, "prefabs");
        view = GameObject::Create("TruckView");
    }
    void TearDown() override
    {
        // The cue may refer to local variables of the test that has just ended, and the next lamp
        // to enter Out would call it.
        PrefabLoaderCue::onEnter = nullptr;
        container.reset();
        app.reset();
        // Comes last, once the application that reads these files is gone.
        std::filesystem::remove_all(root);
    }

    platform::engine::Transform* Holder() const { return &view->GetTransform(); }
    // Counts destroyed children too until a frame has removed them.
    int Children() const { return view->GetTransform().childCount(); }
    // Children not queued for destruction.
    int LiveChildren() const
    {
        int n = 0;
        for (auto* child : view->GetTransform().children()) n += child->gameObject()->IsDestroyed() ? 0 : 1;
        return n;
    }
};

} // namespace

TEST_F(PrefabLoader, NamesAndPathsJoinWithSingleSeparators)
{
    struct Case {
        const char *folder, *prefix, *name, *path;
    };
    // A missing separator is added, a present one is not doubled, and an empty folder gives no
    // leading slash. No holder is needed, since names are built without loading.
    for (const Case c : {Case{"visuals", "Truck", "Truck_Red", "visuals/Truck_Red"},
                         Case{"visuals/", "Truck_", "Truck_Red", "visuals/Truck_Red"},
                         Case{"", "Truck", "Truck_Red", "Truck_Red"}}) {
        PrefabCollectionLoader loader(c.folder, c.prefix, nullptr);
        EXPECT_EQ(c.name, loader.GeneratePrefabName("Red")) << c.folder << " + " << c.prefix;
        EXPECT_EQ(c.path, loader.GenerateFullPrefabPath("Red")) << c.folder << " + " << c.prefix;
    }
}

TEST_F(PrefabLoader, PlacedVisualIsAdoptedAndReturnedWithoutLoading)
{
    // Does not carry the prefix and stands first, so taking the first child would be wrong.
    GameObject::Create("Wheel", Holder());
    // There is no template of this name, so an attempt to load it would log an error.
    GameObject* placed = GameObject::Create("Truck_Blue", Holder());
    PrefabCollectionLoader loader("visuals", "Truck", Holder());
    EXPECT_EQ(placed, loader.InstanceInScene());
    EXPECT_EQ(placed, loader.Load("Blue"));
    EXPECT_EQ(2, Children());
    EXPECT_EQ(0u, log.Count(LogLevel::Error));
}

TEST_F(PrefabLoader, LoadSwapsTheOneVisualAndKeepsTheSameName)
{
    PrefabCollectionLoader loader("visuals", "Truck", Holder(), *container);
    GameObject* red = loader.Load("Red");
    ASSERT_NE(nullptr, red);
    EXPECT_EQ("Truck_Red", red->name()) << "no copy suffix";
    EXPECT_EQ(Holder(), red->GetTransform().parent());
    EXPECT_EQ(glm::vec3(0.0f), red->GetTransform().localPosition());
    EXPECT_EQ(1, red->GetComponent<VisualProbe>()->injections);
    EXPECT_EQ(red, loader.Load("Red")) << "the shown name is not loaded again";
    EXPECT_EQ(1, red->GetComponent<VisualProbe>()->injections);

    GameObject* green = loader.Load("Green");
    ASSERT_NE(nullptr, green);
    EXPECT_TRUE(red->IsDestroyed());
    EXPECT_EQ(green, loader.InstanceInScene());
    // Load only marks the replaced visual as destroyed; it leaves the view's children when a frame
    // runs.
    app->Step(0.125f);
    EXPECT_EQ(1, Children());

    // The shown visual is given up even though its replacement does not exist.
    EXPECT_EQ(nullptr, loader.Load("Missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No prefab found at path visuals/Truck_Missing"));
    EXPECT_EQ(nullptr, loader.InstanceInScene()) << "a failed load leaves no visual";
    EXPECT_TRUE(green->IsDestroyed());
}

TEST_F(PrefabLoader, PathsLeavingTheResourcesFolderReadAsMissing)
{
    struct Case {
        const char *folder, *prefix, *suffix, *path;
    };
    // A parent step in the folder, parent steps in the suffix, and an absolute folder. They are
    // reported like a missing prefab, with the path as it was joined and not shortened.
    for (const Case c : {Case{"..", "Truck", "Red", "../Truck_Red"},
                         Case{"visuals", "Truck", "../../Outside_Red", "visuals/Truck_../../Outside_Red"},
                         Case{"/etc", "Truck", "Red", "/etc/Truck_Red"}}) {
        PrefabCollectionLoader loader(c.folder, c.prefix, Holder());
        EXPECT_EQ(nullptr, loader.Load(c.suffix)) << c.path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("No prefab found at path ") + c.path)) << c.path;
    }
    EXPECT_EQ(0, Children());
}

TEST_F(PrefabLoader, DisposeWithoutVisualDoesNothingAndWithOneDestroysIt)
{
    PrefabCollectionLoader empty("visuals", "Truck", Holder());
    empty.Dispose();
    EXPECT_EQ(0u, log.Count(LogLevel::Error));
    PrefabCollectionLoader loader("visuals", "Truck", Holder());
    GameObject* red = loader.Load("Red");
    loader.Dispose();
    EXPECT_TRUE(red->IsDestroyed());
    EXPECT_EQ(nullptr, loader.InstanceInScene());
}

TEST_F(PrefabLoader, FactoryHandsTheLoaderItsContainer)
{
    // Bind, build and resolve must come in this order. Create gets just the three loader
    // arguments; the injection counted below proves that the container came along with them.
    container->BindFactory<PrefabCollectionLoader::Factory>();
    ASSERT_TRUE(container->Build());
    auto factory = container->Resolve<PrefabCollectionLoader::Factory>();
    std::shared_ptr<PrefabCollectionLoader> loader = factory->Create("visuals", "Truck", Holder());
    ASSERT_NE(nullptr, loader);
    GameObject* red = loader->Load("Red");
    ASSERT_NE(nullptr, red);
    EXPECT_EQ(1, red->GetComponent<VisualProbe>()->injections);
}

TEST_F(PrefabLoader, AsyncLoadCompletesInALaterFrame)
{
    PrefabCollectionLoader loader("visuals", "Truck", Holder());
    platform::engine::Task<GameObject*> task = loader.LoadAsync("Red");
    EXPECT_FALSE(task.IsDone());
    // The load advances only as frames run, so the task stays open until they do.
    app->RunFrames(2, 0.125f);
    ASSERT_TRUE(task.IsDone());
    GameObject* red = task.Result();
    ASSERT_NE(nullptr, red);
    EXPECT_EQ("Truck_Red", red->name());
    platform::engine::Task<GameObject*> again = loader.LoadAsync("Red");
    EXPECT_TRUE(again.IsDone()) << "the shown name completes at once";
    EXPECT_EQ(red, again.Result());

    platform::engine::Task<GameObject*> missing = loader.LoadAsync("Missing");
    EXPECT_TRUE(red->IsDestroyed()) << "the previous visual goes at once";
    app->RunFrames(2, 0.125f);
    ASSERT_TRUE(missing.IsDone());
    EXPECT_EQ(nullptr, missing.Result());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No prefab found at path visuals/Truck_Missing"));
}

TEST_F(PrefabLoader, OverlappingAsyncLoadsLeaveOneVisual)
{
    struct Case {
        const char* first;
        const char* second;
        const char* shown;
    };
    // In the second row the same name is asked for twice. The first request has not finished, so
    // the second cannot be answered with a visual already shown, and still only one may remain.
    for (const Case c : {Case{"Red", "Green", "Truck_Green"}, Case{"Red", "Red", "Truck_Red"}}) {
        // Starts the case from an empty view. The loader is made after this, because the holder
        // changes, and ends with the loop body while its application still exists.
        TearDown();
        SetUp();
        PrefabCollectionLoader loader("visuals", "Truck", Holder());
        auto a = loader.LoadAsync(c.first);
        auto b = loader.LoadAsync(c.second);
        // Enough frames for both loads to end and for a replaced visual to leave the children,
        // which the last check counts.
        app->RunFrames(3, 0.125f);
        ASSERT_TRUE(a.IsDone() && b.IsDone());
        ASSERT_NE(nullptr, loader.InstanceInScene());
        EXPECT_EQ(c.shown, loader.InstanceInScene()->name()) << c.first << " then " << c.second;
        EXPECT_EQ(loader.InstanceInScene(), b.Result());
        EXPECT_EQ(1, LiveChildren()) << c.first << " then " << c.second;
        EXPECT_EQ(1, Children()) << "the replaced one is destroyed";
    }
}

TEST_F(PrefabLoader, LoaderGoneBeforeTheAsyncLoadEndsCreatesNothing)
{
    // Held by pointer so that it can go while the load is under way. The task must still complete,
    // with null, or code waiting for it would hang.
    auto loader = std::make_unique<PrefabCollectionLoader>("visuals", "Truck", Holder());
    auto task = loader->LoadAsync("Red");
    loader.reset();
    app->RunFrames(3, 0.125f);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(nullptr, task.Result());
    EXPECT_EQ(0, Children());
}

// A visual the loader kept is shown again as a new copy of its template starts, whatever was done to
// it while it was shown, and goes on frame by frame as that new copy does.
TEST_F(PrefabLoader, AKeptVisualIsShownAgainAsANewCopyStarts)
{
    using platform::engine::Animator;
    // what labels failures; meanwhile is done to the visual between its first showing and its
    // replacement.
    struct Case {
        const char* what;
        std::function<void(GameObject&)> meanwhile;
    };
    const std::vector<Case> cases = {
        {"nothing", [](GameObject&) {}},
        {"played into its last state",
         [this](GameObject& lamp) {
             // With the step taken before, these frames cover 0.5 s, past the 0.25 s of Enter, so
             // the lamp is in Idle and clearing IsOn sends it on to Out.
             app->RunFrames(3, 0.125f);
             lamp.GetComponent<Animator>()->SetBool("IsOn", false);
             app->RunFrames(2, 0.125f);
         }},
        {"parameters, speed and update mode changed",
         [](GameObject& lamp) {
             auto* a = lamp.GetComponent<Animator>();
             a->SetFloat("Level", 2.0f);
             a->SetInteger("Count", 9);
             a->SetSpeed(3.0f);
             a->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
             // Jumps straight to Out, whatever the transitions ask for.
             a->Play("Out");
         }},
        {"moved, turned, scaled and switched off",
         [](GameObject& lamp) {
             lamp.GetTransform().SetLocalPosition(glm::vec3(7.0f));
             // glm::quat takes w first, so this is a half turn about x.
             lamp.GetTransform().SetLocalRotation(glm::quat(0, 1, 0, 0));
             lamp.GetTransform().SetLocalScale(glm::vec3(5.0f));
             lamp.GetComponent<Animator>()->SetEnabled(false);
         }},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        PrefabCollectionLoader kept("visuals", "Lamp", Holder());
        kept.KeepVisuals(true);
        GameObject* red = kept.Load("Red");
        ASSERT_NE(nullptr, red);
        // Lets the animator run for a frame first, so that there is played state to bring back.
        app->Step(0.125f);
        c.meanwhile(*red);
        GameObject* green = kept.Load("Green");
        ASSERT_NE(nullptr, green);
        EXPECT_FALSE(red->IsDestroyed()) << c.what;
        EXPECT_FALSE(red->activeSelf()) << c.what;
        EXPECT_EQ(1, kept.HiddenCount()) << c.what;
        EXPECT_EQ(red, kept.Load("Red")) << c.what << ": the same object again";
        // Showing red takes it out of the hidden ones while green goes in, so the count stays 1.
        EXPECT_EQ(1, kept.HiddenCount()) << c.what << ": green hidden in its turn";

        // A view of its own, so the copy is not found by the other loader and is the last child
        // there. It is loaded with no frame in between, so both lamps start in the same one.
        GameObject* other = GameObject::Create("OtherView");
        PrefabCollectionLoader fresh("visuals", "Lamp", &other->GetTransform());
        GameObject* copy = fresh.Load("Red");
        ASSERT_NE(nullptr, copy);
        // Frame 0 compares the two before any step. By frame 6, 0.75 s have passed and Enter is
        // over; clearing IsOn on both then brings the way from Idle to Out into the comparison as
        // well.
        for (int frame = 0; frame < 12; ++frame) {
            ASSERT_EQ(DescribeLoaderVisual(copy), DescribeLoaderVisual(red)) << c.what << ", frame " << frame;
            if (frame == 6) {
                red->GetComponent<Animator>()->SetBool("IsOn", false);
                copy->GetComponent<Animator>()->SetBool("IsOn", false);
            }
            app->Step(0.125f);
        }
    }
}

// A load made while the animators are advanced: a new copy first plays in the next frame, and so does
// a kept one, even when it stands later in the animators' list than the one whose state change asked.
TEST_F(PrefabLoader, AKeptVisualShownDuringTheAnimationPhaseFirstPlaysInTheNextFrameAsANewCopy)
{
    using platform::engine::Animator;
    // This lamp's change to Out fires the cue. It is loaded before the others, so that they stand
    // later in the animators' list.
    PrefabCollectionLoader driverLoader("visuals", "Lamp", Holder());
    GameObject* driver = driverLoader.Load("Green");
    GameObject* otherView = GameObject::Create("OtherView");
    PrefabCollectionLoader kept("visuals", "Lamp", &otherView->GetTransform());
    kept.KeepVisuals(true);
    GameObject* red = kept.Load("Red");
    // Hides red, so that the cue finds a kept visual to show.
    kept.Load("Green");
    ASSERT_FALSE(red->activeSelf());
    GameObject* freshView = GameObject::Create("FreshView");
    PrefabCollectionLoader fresh("visuals", "Lamp", &freshView->GetTransform());
    GameObject* copy = nullptr;
    GameObject* shown = nullptr;
    // Entering Out can happen again, and the guard makes only the first entry load. Both loads
    // happen in the same call, so the kept visual and the new copy start from the same point of
    // the frame.
    PrefabLoaderCue::onEnter = [&] {
        if (shown) return;
        shown = kept.Load("Red");
        copy = fresh.Load("Red");
    };
    app->Step(0.125f);
    driver->GetComponent<Animator>()->SetBool("IsOn", false);
    // Stops right after the frame in which the cue ran. The limit of 8 frames, 1 s, is ample for
    // the 0.25 s of Enter and the change through Idle, and keeps a failure from looping for ever.
    for (int frame = 0; frame < 8 && !shown; ++frame) app->Step(0.125f);
    ASSERT_EQ(red, shown);
    ASSERT_NE(nullptr, copy);
    // The step that showed red has ended, yet red must not have played in it.
    EXPECT_FALSE(red->GetComponent<Animator>()->hasEnteredState());
    for (int frame = 0; frame < 6; ++frame) {
        // Only the switch that holds it back may differ, and only until the frame it plays in.
        EXPECT_EQ(copy->GetComponent<Animator>()->hasEnteredState(), red->GetComponent<Animator>()->hasEnteredState())
            << "frame " << frame;
        EXPECT_EQ(copy->GetComponent<Animator>()->currentStateHash(), red->GetComponent<Animator>()->currentStateHash())
            << "frame " << frame;
        EXPECT_EQ(copy->GetComponent<Animator>()->normalizedTime(), red->GetComponent<Animator>()->normalizedTime())
            << "frame " << frame;
        app->Step(0.125f);
        // From the end of the first frame on the whole description must agree, the enabled switch
        // included.
        EXPECT_EQ(DescribeLoaderVisual(copy), DescribeLoaderVisual(red)) << "frame " << frame;
    }
}

// What cannot be brought back exactly is destroyed when replaced and made anew, as without keeping.
TEST_F(PrefabLoader, KeptOnlyWhatCanBeShownAgainExactly)
{
    // keep is the setting given to the loader; kept is whether the visual is expected to survive
    // its replacement.
    struct Case {
        const char* suffix;
        bool keep;
        std::function<void(GameObject&)> meanwhile;
        bool kept;
    };
    // An untouched lamp is kept, but not with keeping off. Probe and Bulb fail by their templates,
    // with a second component and a child. The last two rows start as a lamp that could be kept
    // and lose that while shown, by being switched off or given another component.
    const std::vector<Case> cases = {
        {"Red", true, [](GameObject&) {}, true},
        {"Red", false, [](GameObject&) {}, false},
        {"Probe", true, [](GameObject&) {}, false},
        {"Bulb", true, [](GameObject&) {}, false},
        {"Red", true, [](GameObject& g) { g.SetActive(false); }, false},
        {"Red", true, [](GameObject& g) { g.AddComponent<VisualProbe>(); }, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        PrefabCollectionLoader loader("visuals", "Lamp", Holder());
        loader.KeepVisuals(c.keep);
        GameObject* first = loader.Load(c.suffix);
        ASSERT_NE(nullptr, first) << c.suffix;
        c.meanwhile(*first);
        loader.Load("Green");
        // No frame has run since the load, so a destroyed visual still exists. It can be asked,
        // and its address cannot be taken by the new copy compared below.
        EXPECT_EQ(c.kept, !first->IsDestroyed()) << c.suffix << " keep=" << c.keep;
        GameObject* again = loader.Load(c.suffix);
        EXPECT_EQ(c.kept, again == first) << c.suffix << " keep=" << c.keep;
        // Also holds for the row that switched its first visual off: the new copy does not take
        // over that change.
        EXPECT_TRUE(again->activeSelf());
    }
}

TEST_F(PrefabLoader, HiddenVisualsGoWithUnloadAndWithTheLoader)
{
    auto loader = std::make_unique<PrefabCollectionLoader>("visuals", "Lamp", Holder());
    loader->KeepVisuals(true);
    GameObject* red = loader->Load("Red");
    GameObject* green = loader->Load("Green");
    // Takes the shown visual as well as the hidden one.
    loader->Unload();
    EXPECT_TRUE(red->IsDestroyed());
    EXPECT_TRUE(green->IsDestroyed());
    EXPECT_EQ(0, loader->HiddenCount());
    // Lets the destroyed visuals leave the view before the same names are loaded again.
    app->Step(0.125f);

    red = loader->Load("Red");
    green = loader->Load("Green");
    loader.reset();
    EXPECT_TRUE(red->IsDestroyed()) << "a hidden visual would stay hidden for ever";
    EXPECT_FALSE(green->IsDestroyed()) << "the shown one stays for a loader that adopts it";
    // No frame has run, so the destroyed red is still a child with a matching name; the new loader
    // must pass it over and adopt green.
    PrefabCollectionLoader next("visuals", "Lamp", Holder());
    EXPECT_EQ(green, next.InstanceInScene());
}
