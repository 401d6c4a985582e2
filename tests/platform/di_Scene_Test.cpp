/*
 * Checks how dependency containers follow the life of engine scenes: building on load, ticking,
 * reloading, parenting, template copies and disposal. Installers bind small services and
 * components that append a line to one shared event list when they are made, injected, started,
 * ticked or disposed. The test fixture starts a new application on the test content folder and
 * registers the component types; tests then load scenes, step frames and compare the list. Because
 * earlier steps write to the same list, a test clears it just before the action it wants to
 * observe.
 */
#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/di/MonoInstaller.h"
#include "platform/di/RegisterDiTypes.h"
#include "platform/di/SceneContext.h"
#include "platform/di/TemplateBinding.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace difix {

using platform::di::Container;
using platform::di::Need;
using platform::di::NeedList;
using platform::engine::GameObject;

// The order of entries is what many tests assert, so adding an event to a fixture type means
// updating the expected lists.
std::vector<std::string> g_events;

struct ProjectModel {
    ProjectModel() { g_events.push_back("made project model"); }
    int data = 0;
};
// N tells the tickers apart in the event list: 0 is bound by the project, 2 and 1 by the extra
// scene.
template <int N>
struct Ticker : platform::di::ITickable {
    void Tick(float) override { g_events.push_back("tick " + std::to_string(N)); }
};
struct ProjectDisposable : platform::di::IDisposable {
    using Interfaces = platform::di::TypeList<platform::di::IDisposable>;
    void Dispose() override { g_events.push_back("dispose project"); }
};
struct DiFixtureProjectInstaller : platform::di::MonoInstaller {
    void InstallBindings(Container& c) override
    {
        // NonLazy has it made during the build, so it is the first event of a load although
        // nothing there resolves it.
        c.Bind<ProjectModel>().AsSingle().NonLazy();
        c.BindInterfacesTo<ProjectDisposable>().AsSingle().NonLazy();
        c.Bind<platform::di::ITickable>().To<Ticker<0>>().AsSingle();
    }
};

// Bound without NonLazy, so its event marks the first time something needs it; in the load test
// that is the injection of Root.
struct SceneService {
    SceneService() { g_events.push_back("made scene service"); }
};
struct ModuleService {
    ModuleService() { g_events.push_back("made module service"); }
};

// Bound as a single under its own type and its interfaces, so the object a test resolves is the
// one the container initialises, ticks and disposes.
struct Counter : platform::di::IInitializable, platform::di::ITickable, platform::di::IDisposable {
    using Interfaces = platform::di::TypeList<platform::di::IInitializable, platform::di::ITickable,
                                              platform::di::IDisposable>;
    void Initialize() override { g_events.push_back("initialize counter"); }
    void Tick(float dt) override
    {
        g_events.push_back("tick counter");
        ++ticks;
        lastDelta = dt;
    }
    void Dispose() override
    {
        g_events.push_back("dispose counter");
        disposed = true;
    }
    bool disposed = false;
    int ticks = 0;
    float lastDelta = 0;
};

// Reads a scene service as it is disabled and destroyed, as a component unsubscribing or saving would.
struct DiFixtureWitness : platform::engine::Component {
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // A null counter is reported as "disposed" too, so "alive" proves both that the pointer was
    // set and that Dispose has not run.
    void Note(const char* what)
    {
        g_events.push_back(std::string(what) + " witness, counter " +
                           (counter && !counter->disposed ? "alive" : "disposed"));
    }
    // Shared ownership keeps the counter readable even after its container has let go of it; the
    // disposed flag, not the pointer, tells whether the container is finished.
    std::shared_ptr<Counter> counter;
};

struct DiFixtureInjectable : platform::engine::Component, platform::di::IInjectable {
    // Must list what Inject resolves. Validation works from this list: in the broken scene it
    // reports SceneService as missing although Inject has not run.
    static NeedList Needs() { return {Need::Of<SceneService>()}; }
    NeedList GetNeeds() const override { return Needs(); }
    void Inject(Container& c) override
    {
        service = c.Resolve<SceneService>();
        g_events.push_back("inject " + Path());
    }
    // An object can be injected without being woken: the load test expects "inject Root/Inactive"
    // but no awake for that path.
    void Awake() override { g_events.push_back("awake " + Path()); }
    void Start() override { g_events.push_back("start " + Path()); }
    std::shared_ptr<SceneService> service;
};

// An eager single that takes a scene component during the build: it must already be injected.
struct EarlyUser : platform::di::IInjectable {
    static NeedList Needs() { return {Need::Of<DiFixtureInjectable>()}; }
    // Resolving the component here pulls its injection forward. If the container handed it out
    // before injecting it, service would still be null and the event would read "early user sees
    // raw".
    void Inject(Container& c) override
    {
        auto component = c.Resolve<DiFixtureInjectable>();
        g_events.push_back(component->service ? "early user sees injected" : "early user sees raw");
    }
};

// A plain installer, not a component: it is run by type through Install and needs no registration
// with the engine.
struct DiFixtureModuleInstaller : platform::di::IInstaller {
    void InstallBindings(Container& c) override { c.Bind<ModuleService>().AsSingle().NonLazy(); }
};

struct DiFixtureGameInstaller : platform::di::MonoInstaller {
    void InstallBindings(Container& c) override
    {
        g_events.push_back("install game");
        c.Install<DiFixtureModuleInstaller>();
        c.Bind<SceneService>().AsSingle();
        // Not marked NonLazy, yet the load test expects "initialize counter": the container makes
        // it in order to call Initialize.
        c.BindInterfacesAndSelfTo<Counter>().AsSingle();
        // Looks through the roots of the scene that holds this installer, so the child
        // Root/Inactive is not considered. Without a root named "Root" the component stays unbound
        // and the need of EarlyUser is not met.
        for (GameObject* root : gameObject()->scene().GetRootGameObjects()) {
            if (root->name() == "Root") {
                c.Bind<DiFixtureInjectable>().FromInstance(root->GetComponent<DiFixtureInjectable>());
            }
        }
        // NonLazy is essential here: it makes EarlyUser run during the build, before the general
        // injection of scene objects has reached Root.
        c.Bind<EarlyUser>().AsSingle().NonLazy();
    }
};

struct DiFixtureExtraInstaller : platform::di::MonoInstaller {
    void InstallBindings(Container& c) override
    {
        // 2 is bound before 1 on purpose for the tick test: the expected "tick 2", "tick 1" can
        // then come from binding order but not from sorting by number.
        c.Bind<platform::di::ITickable>().To<Ticker<2>>().AsSingle();
        c.Bind<platform::di::ITickable>().To<Ticker<1>>().AsSingle();
    }
};

struct DiScene : ::testing::Test {
    void SetUp() override
    {
        // Cleared before the application is made, so events left from an earlier test's teardown
        // cannot show up in this one.
        g_events.clear();
        platform::engine::ApplicationOptions options;
        options.contentRoot = std::string(FIRE_TEST_DIR) + "/platform/di_content";
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        auto& types = app->Types();
        platform::di::RegisterDiTypes(types);
        // The witness and DisposableComponent are not registered here; tests attach them from code
        // with AddComponent.
        types.RegisterComponent<DiFixtureProjectInstaller>("DiFixtureProjectInstaller");
        types.RegisterComponent<DiFixtureGameInstaller>("DiFixtureGameInstaller");
        types.RegisterComponent<DiFixtureExtraInstaller>("DiFixtureExtraInstaller");
        types.RegisterComponent<DiFixtureInjectable>("DiFixtureInjectable");
    }
    void TearDown() override { app.reset(); }

    platform::di::Contexts& contexts() { return platform::di::Contexts::Current(); }
    // Gives null when the scene has no container, as after a failed validation, so callers assert
    // the result before using it.
    std::shared_ptr<Container> sceneContainer(const char* name)
    {
        return contexts().SceneContainer(app->Scenes().GetSceneByName(name));
    }

    // Declared before app so that it is destroyed after it and can still receive what the
    // application logs while shutting down.
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
};

TEST_F(DiScene, LoadBuildsTheSceneContainerInOrderBeforeAnythingStarts)
{
    ASSERT_TRUE(app->Scenes().LoadScene("DiFixture").IsValid());
    // Root is injected early because EarlyUser asks for it, and that in turn makes the scene
    // service. The later pass adds Root/Inactive without injecting Root a second time. Initialize
    // runs after injection and before Awake.
    EXPECT_EQ(g_events, (std::vector<std::string>{"made project model", "install game", "made module service",
                                                  "made scene service", "inject Root", "early user sees injected",
                                                  "inject Root/Inactive", "initialize counter", "awake Root"}));
    g_events.clear();
    app->Step(0.1f);
    // Start waits for the first frame and comes before the ticks; the project's ticker runs ahead
    // of the scene's.
    EXPECT_EQ(g_events, (std::vector<std::string>{"start Root", "tick 0", "tick counter"}));

    auto container = sceneContainer("DiFixture");
    ASSERT_TRUE(container);
    EXPECT_EQ(container->parent(), contexts().ProjectContainer());
    EXPECT_EQ(contexts().FirstSceneContainer(), container);
    auto counter = container->Resolve<Counter>();
    app->Step(0.25f);
    // One tick comes from the 0.1 step above and one from the 0.25 step, whose delta is the one
    // kept.
    EXPECT_EQ(counter->ticks, 2);
    EXPECT_FLOAT_EQ(counter->lastDelta, 0.25f);
}

TEST_F(DiScene, ReloadBuildsANewContainerAndSinglesDisposesTheOldAndKeepsProjectSingles)
{
    app->Scenes().LoadScene("DiFixture");
    app->Step(0.1f);
    auto project = contexts().ProjectContainer()->Resolve<ProjectModel>();
    project->data = 42;
    // Weak pointers, so the test does not itself keep the old service and container alive; a
    // shared pointer here would make the expired checks fail.
    std::weak_ptr<SceneService> oldService = sceneContainer("DiFixture")->Resolve<SceneService>();
    std::weak_ptr<Container> oldContainer = sceneContainer("DiFixture");

    g_events.clear();
    app->Scenes().LoadScene("DiFixture");
    app->Step(0.1f);

    // The list was cleared before the reload, so the one dispose belongs to the old counter and
    // the one initialize to the new.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "dispose counter"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "initialize counter"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "made project model"), 0);
    EXPECT_TRUE(oldService.expired());
    EXPECT_TRUE(oldContainer.expired());
    auto fresh = sceneContainer("DiFixture");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(contexts().ProjectContainer()->Resolve<ProjectModel>(), project);
    EXPECT_EQ(project->data, 42);

    ASSERT_TRUE(app->Scenes().UnloadSceneAsync("DiFixture"));
    app->Step(0.1f);
    // The list is not cleared after the reload, so 2 is the old counter plus the new one. Disposal
    // follows the unload and not the last reference, since fresh still holds the container.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "dispose counter"), 2);
    EXPECT_EQ(contexts().FirstSceneContainer(), nullptr);
}

TEST_F(DiScene, TicksRunProjectFirstThenScenesInLoadOrderEachInBindingOrder)
{
    app->Scenes().LoadScene("DiFixture");
    app->Scenes().LoadScene("DiFixtureExtra", platform::engine::LoadSceneMode::Additive);
    app->Step(0.1f);
    // Drops the load, start and first tick events, leaving a frame that holds nothing but ticks.
    g_events.clear();
    app->Step(0.1f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"tick 0", "tick counter", "tick 2", "tick 1"}));
}

TEST_F(DiScene, SceneBuiltBesideAPersistentSceneTakesItsContainerAsParent)
{
    app->Scenes().LoadScene("DiFixture");
    // Marking the root as persistent keeps the first scene's container in use when the next scene
    // is loaded in its place.
    platform::engine::DontDestroyOnLoad(app->Scenes().GetSceneByName("DiFixture").GetRootGameObjects()[0]);
    auto kernelScene = sceneContainer("DiFixture");

    app->Scenes().LoadScene("DiFixtureExtra");
    auto extra = sceneContainer("DiFixtureExtra");
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->parent(), kernelScene);
    // The extra scene's installer binds no SceneService, so the answer has to come from the
    // parent, and it must be the parent's own single and not a second one.
    EXPECT_EQ(extra->Resolve<SceneService>(), kernelScene->Resolve<SceneService>());
    EXPECT_EQ(contexts().FirstSceneContainer(), kernelScene);
}

TEST_F(DiScene, SceneWithoutAPersistentSceneTakesTheProjectContainer)
{
    app->Scenes().LoadScene("DiFixtureExtra");
    auto extra = sceneContainer("DiFixtureExtra");
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->parent(), contexts().ProjectContainer());
    // The project model is not bound by this scene either; resolving it shows the lookup going up
    // to the project container.
    EXPECT_TRUE(extra->Resolve<ProjectModel>());
}

TEST_F(DiScene, SceneFailingValidationIsNotBuiltAndItsComponentIsNamed)
{
    app->Scenes().LoadScene("DiFixtureBroken");
    EXPECT_EQ(sceneContainer("DiFixtureBroken"), nullptr);
    // The message has to name the missing type, the component type and the object, here Needy, so
    // that the faulty content can be found.
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error,
                             "Missing binding for difix::SceneService needed by scene component "
                             "difix::DiFixtureInjectable on Needy"));
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "inject Needy"), 0);
}

TEST_F(DiScene, TemplateBindingAnswersTheTemplateItselfAndValidationNamesAMissingPath)
{
    // No scene has been loaded in this test, so the project context is requested explicitly to
    // serve as parent.
    auto c = Container::Create(contexts().EnsureProjectContext());
    c->Bind<GameObject>().WithId("Marker").FromTemplate("DiFixture/Marker");
    c->Bind<DiFixtureInjectable>().FromTemplate("DiFixture/Marker");
    ASSERT_TRUE(c->Build());
    GameObject* original = app->GetResources().LoadTemplate("DiFixture/Marker");
    // Compares addresses: a FromTemplate binding gives the loaded template itself and makes no
    // copy, unlike InstantiateTemplate.
    EXPECT_EQ(c->Resolve<GameObject>("Marker").get(), original);
    EXPECT_EQ(c->Resolve<DiFixtureInjectable>().get(), original->GetComponent<DiFixtureInjectable>());
    EXPECT_EQ(original->GetComponent<DiFixtureInjectable>()->service, nullptr); // not injected

    // Validated without being built, so a wrong template path is found before anything is
    // resolved; the problem text must quote the path.
    auto missing = Container::Create();
    missing->Bind<GameObject>().WithId("Goals").FromTemplate("DiFixture/NoSuchTemplate");
    auto problems = missing->Validate();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"DiFixture/NoSuchTemplate\""), std::string::npos) << problems[0];
}

TEST_F(DiScene, InstantiateTemplateInjectsTheWholeCopyParentsFirstBeforeItWakes)
{
    app->Scenes().LoadScene("DiFixtureExtra");
    auto c = Container::Create(sceneContainer("DiFixtureExtra"));
    // The extra scene does not supply this service, so the child container binds its own. It is
    // lazy, which is why "made scene service" appears after the clear below, at the first
    // injection.
    c->Bind<SceneService>().AsSingle();
    ASSERT_TRUE(c->Build());
    g_events.clear();
    GameObject* copy = c->InstantiateTemplate(*app->GetResources().LoadTemplate("DiFixture/Marker"));
    ASSERT_NE(copy, nullptr);
    // The parent is injected before its child Hidden, and both before the copy's Awake. Hidden is
    // injected but does not wake.
    EXPECT_EQ(g_events, (std::vector<std::string>{"made scene service", "inject Marker(Clone)",
                                                  "inject Marker(Clone)/Hidden", "awake Marker(Clone)"}));

    // The component form answers the copy's component.
    auto* template_ = app->GetResources().LoadTemplate("DiFixture/Marker")->GetComponent<DiFixtureInjectable>();
    DiFixtureInjectable* component = c->InstantiateTemplate(*template_);
    ASSERT_NE(component, nullptr);
    EXPECT_NE(component, template_);
    EXPECT_NE(component->service, nullptr);

    // Injecting the tree again runs every Inject again.
    g_events.clear();
    c->InjectGameObject(*copy);
    // No "made scene service" this time, as the single already exists, and no awake, as the
    // objects are already awake.
    EXPECT_EQ(g_events, (std::vector<std::string>{"inject Marker(Clone)", "inject Marker(Clone)/Hidden"}));
}

// The scene's objects are disabled and destroyed while their container still answers; the scene's
// disposables run after them, and the project's last of all.
struct TeardownCase {
    const char* name;
    // True runs leave from a hook inside a frame; false calls it between frames.
    bool inFrame;
    // A plain function pointer, so the lambdas in the case table cannot capture anything.
    void (*leave)(platform::engine::Application&);
    std::vector<std::string> expected;
};

class DiTeardown : public DiScene, public ::testing::WithParamInterface<TeardownCase> {};

TEST_P(DiTeardown, ObjectsGoBeforeTheirContainerAndTheProjectGoesLast)
{
    const TeardownCase& c = GetParam();
    ASSERT_TRUE(app->Scenes().LoadScene("DiFixture").IsValid());
    app->Step(0.1f);
    GameObject* root = app->Scenes().GetSceneByName("DiFixture").GetRootGameObjects()[0];
    // Added after the load, so the container does not fill it in; the counter is handed over by
    // hand on the next line.
    auto* witness = root->AddComponent<DiFixtureWitness>();
    witness->counter = sceneContainer("DiFixture")->Resolve<Counter>();
    g_events.clear();
    if (c.inFrame) {
        // Declared separately because the lambda needs the id to remove itself. Removal makes
        // leave run once; otherwise the extra Step below would call it again.
        platform::engine::HookId hook = 0;
        hook = app->AddHook(platform::engine::FramePhase::PreUpdate, [&] {
            app->RemoveHook(hook);
            c.leave(*app);
        });
        app->Step(0.1f);
    } else {
        c.leave(*app);
    }
    // Gives asynchronous unloads and loads a further frame to finish before the events are read.
    app->Step(0.1f);
    std::vector<std::string> seen;
    // Keeps witness lines and lines that begin with "dispose". For example "dispose counter"
    // stays, while "tick counter" and the events of a newly loaded scene are dropped.
    for (const std::string& e : g_events)
        if (e.find("witness") != std::string::npos || e.rfind("dispose", 0) == 0) seen.push_back(e);
    EXPECT_EQ(seen, c.expected) << c.name;
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u) << ::testing::PrintToString(log.Texts());
}

// Contains no "dispose project": leaving a scene must not touch the project container. The quit
// cases expect that entry as well, in last place.
const std::vector<std::string> kSceneGoes{"disable witness, counter alive", "destroy witness, counter alive",
                                          "dispose counter"};

INSTANTIATE_TEST_SUITE_P(
    Paths, DiTeardown,
    ::testing::Values(
        TeardownCase{"unload", false,
                     [](platform::engine::Application& a) { a.Scenes().UnloadSceneAsync("DiFixture"); }, kSceneGoes},
        TeardownCase{"unload in a frame", true,
                     [](platform::engine::Application& a) { a.Scenes().UnloadSceneAsync("DiFixture"); }, kSceneGoes},
        TeardownCase{"single load", false,
                     [](platform::engine::Application& a) { a.Scenes().LoadScene("DiFixtureExtra"); }, kSceneGoes},
        TeardownCase{"single load in a frame", true,
                     [](platform::engine::Application& a) { a.Scenes().LoadSceneAsync("DiFixtureExtra"); },
                     kSceneGoes},
        TeardownCase{"reload", false, [](platform::engine::Application& a) { a.Scenes().LoadScene("DiFixture"); },
                     kSceneGoes},
        TeardownCase{"quit", false, [](platform::engine::Application& a) { a.Quit(); },
                     {"disable witness, counter alive", "destroy witness, counter alive", "dispose counter",
                      "dispose project"}},
        TeardownCase{"quit in a frame", true, [](platform::engine::Application& a) { a.Quit(); },
                     {"disable witness, counter alive", "destroy witness, counter alive", "dispose counter",
                      "dispose project"}}),
    [](const ::testing::TestParamInfo<TeardownCase>& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so "unload in a
        // frame" becomes "unload_in_a_frame". Case names must stay distinct after this change.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(DiScene, AThrowingDisposableIsNamedAndTheOthersStillRun)
{
    struct Throws : platform::di::IDisposable {
        using Interfaces = platform::di::TypeList<platform::di::IDisposable>;
        void Dispose() override { throw std::runtime_error("broken"); }
    };
    auto c = Container::Create();
    // A throwing and a normal disposable share one container, so the exception must be caught
    // around the single call and not end the whole disposal.
    c->BindInterfacesAndSelfTo<Throws>().AsSingle().NonLazy();
    c->BindInterfacesAndSelfTo<Counter>().AsSingle().NonLazy();
    ASSERT_TRUE(c->Build());
    // Held here so the flag can still be read after the container has been disposed.
    auto counter = c->Resolve<Counter>();
    c->Dispose();
    EXPECT_TRUE(counter->disposed);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "Throws")) << ::testing::PrintToString(log.Texts());
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "broken"));
}

// The scene's objects go before its container, so a component bound as an instance may be gone when the
// container disposes: it is skipped, the live one still disposed.
struct DisposableComponent : platform::engine::Component, platform::di::IDisposable {
    // Points at a bool owned by the test, so the result can be read after the component is
    // destroyed. It must be set before Dispose, which writes through it unconditionally.
    bool* disposed = nullptr;
    void Dispose() override { *disposed = true; }
};

TEST_F(DiScene, AComponentBoundAsAnInstanceIsNotDisposedOnceDestroyed)
{
    bool liveDisposed = false;
    bool goneDisposed = false;
    auto* live = GameObject::Create("Live")->AddComponent<DisposableComponent>();
    auto* gone = GameObject::Create("Gone")->AddComponent<DisposableComponent>();
    live->disposed = &liveDisposed;
    gone->disposed = &goneDisposed;
    auto c = Container::Create();
    c->Bind<platform::di::IDisposable>().WithId("live").FromInstance(live);
    c->Bind<platform::di::IDisposable>().WithId("gone").FromInstance(gone);
    ASSERT_TRUE(c->Build());
    // The destroyed object gets a frame to go away before the container is disposed. The binding
    // for "gone" remains, so Dispose has to notice that its component no longer exists.
    platform::engine::Destroy(gone->gameObject());
    app->Step(0.1f);
    c->Dispose();
    EXPECT_TRUE(liveDisposed);
    EXPECT_FALSE(goneDisposed);
}

} // namespace difix
