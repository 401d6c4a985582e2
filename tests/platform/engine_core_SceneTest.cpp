/*
 * Exercises loading and unloading scenes, in the call or over several frames, and looking up
 * resources, on the EngineTest fixture. A test loads scenes by name and then asks which are
 * loaded, which one is active, what can be found and what the components wrote into the Journal.
 * Asynchronous work moves on when the app is stepped, so the number of steps before a check is
 * part of what is being checked. The last test compares the world's update lists with a full walk
 * of the loaded scenes after each kind of load and unload.
 */
#include <glm/gtc/epsilon.hpp>

#include "engine_core_Support.h"
#include "platform/engine/Await.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace enginetest {
namespace {

using SceneTest = EngineTest;

// Gives names in root order, so an expectation can be written as plain strings and covers the
// order too.
std::vector<std::string> RootNames(Scene s)
{
    std::vector<std::string> out;
    for (GameObject* g : s.GetRootGameObjects()) out.push_back(g->name());
    return out;
}

// Goes through the scenes in the order the manager lists them. A scene loaded twice shows up
// twice.
std::vector<std::string> LoadedNames()
{
    std::vector<std::string> out;
    for (Scene s : SceneManager::Current().LoadedScenes()) out.push_back(s.name());
    return out;
}

TEST_F(SceneTest, SingleLoadsReplaceEveryOtherSceneAndAdditiveLoadsKeepTheActiveOne)
{
    Scene three = scenes().LoadScene("Three");
    ASSERT_TRUE(three.IsValid());
    EXPECT_EQ(scenes().GetActiveScene(), three);
    EXPECT_EQ(RootNames(three), (std::vector<std::string>{"One", "Three"}));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Three.Awake", "Three.OnEnable"})) << "sync loads finish in the call";

    Scene other = scenes().LoadScene("Other", LoadSceneMode::Additive);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Three", "Other"}));
    EXPECT_EQ(scenes().GetActiveScene(), three);

    GameObject::Create("Fresh");
    EXPECT_EQ(RootNames(three).back(), "Fresh") << "new roots go to the active scene";
    EXPECT_TRUE(scenes().SetActiveScene("Other"));
    EXPECT_EQ(scenes().GetActiveScene(), other);

    // Drops the entries of the first loads, so that the comparison below sees just what this
    // single load causes.
    Journal().clear();
    Scene ravi = scenes().LoadScene("Ravi - Vezo");
    ASSERT_TRUE(ravi.IsValid());
    EXPECT_EQ(ravi.name(), "Ravi - Vezo");
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Ravi - Vezo"}));
    EXPECT_EQ(scenes().GetActiveScene(), ravi);
    // The Scene value outlives the scene it names and then answers that it is not valid.
    EXPECT_FALSE(three.IsValid());
    EXPECT_FALSE(scenes().IsLoaded("Three"));
    // The scenes go in the order they were loaded, and each object gets OnDisable before
    // OnDestroy.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Three.OnDisable", "Three.OnDestroy", "OtherRoot.OnDisable",
                                                   "OtherRoot.OnDestroy"}))
        << "outside a frame the dropped scenes go at once";
    EXPECT_NE(GameObject::Find("District"), nullptr);
    EXPECT_EQ(GameObject::Find("One"), nullptr);
}

TEST_F(SceneTest, AnAdditiveLoadOfALoadedSceneMakesASecondCopy)
{
    scenes().LoadScene("Other");
    scenes().LoadScene("Other", LoadSceneMode::Additive);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Other", "Other"}));
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);
}

TEST_F(SceneTest, APersistentRootSurvivesASingleLoadAndKeepsItsSceneLoadedFirst)
{
    scenes().LoadScene("Three");
    GameObject* one = GameObject::Find("One");
    DontDestroyOnLoad(one);
    // "Two" is a child of "One", so the call is refused with a warning.
    DontDestroyOnLoad(GameObject::Find("One/Two"));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "only works for root game objects"));

    // A single load would drop "Three", but its root "One" is persistent. The scene stays loaded
    // with that root alone and is listed ahead of the new scene, which becomes the active one.
    scenes().LoadScene("Other");
    EXPECT_TRUE(scenes().IsLoaded("Three"));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Three", "Other"}));
    EXPECT_EQ(RootNames(scenes().GetSceneByName("Three")), (std::vector<std::string>{"One"}));
    EXPECT_EQ(GameObject::Find("One"), one);
    EXPECT_EQ(GameObject::Find("Three"), nullptr);
    EXPECT_EQ(scenes().GetActiveScene().name(), "Other");

    // "Other" has no persistent root and goes; "Three" stays in front through a second single load
    // as well.
    scenes().LoadScene("Ravi - Vezo");
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Three", "Ravi - Vezo"}));
}

TEST_F(SceneTest, AnAsyncLoadMakesItsBudgetOfObjectsPerFrameAndNothingIsFindableBeforeDone)
{
    // "Three" holds three objects (One, One/Two and Three), so at one object a frame the load
    // takes three steps and the progress reads 0, 1/3, 2/3 and 1.
    scenes().SetAsyncLoadObjectsPerFrame(1);
    GameObject* host = GameObject::Create("Host");
    auto* hostComp = host->AddComponent<Plain>();
    auto op = scenes().LoadSceneAsync("Three", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    int resumedAt = -1;
    // The routine waits for the operation and then notes the frame number. A value of 3 shows that
    // it went on within the third step and not one frame later.
    hostComp->StartRoutine([op, &resumedAt]() -> Routine {
        co_await Await(op);
        resumedAt = Time::Current().frameCount();
    });
    // Both lists get a sample before the first step, so entry i is the state after i steps.
    std::vector<float> progress{op->progress()};
    std::vector<bool> findable{GameObject::Find("One") != nullptr};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(op->isDone());
        app().Step(0.01f);
        progress.push_back(op->progress());
        findable.push_back(GameObject::Find("One") != nullptr || GameObject::Find("Three") != nullptr);
        // After the third step the load is complete and the journal is expected to have entries,
        // so it is checked for emptiness after the first two alone.
        if (i < 2) {
            EXPECT_TRUE(Journal().empty()) << "nothing of it wakes before the last frame";
        }
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_NEAR(progress[0], 0.0f, 1e-6);
    EXPECT_NEAR(progress[1], 1.0f / 3, 1e-6);
    EXPECT_NEAR(progress[2], 2.0f / 3, 1e-6);
    EXPECT_EQ(progress[3], 1.0f);
    EXPECT_EQ(findable, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(resumedAt, 3) << "waiters resume in the frame the load completes";
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Three.Awake", "Three.OnEnable"}));
    // The loaded scene is reached through the derived operation type, so the pointer has to be
    // cast before asking for it.
    auto* sceneOp = dynamic_cast<SceneLoadOperation*>(op.get());
    ASSERT_NE(sceneOp, nullptr);
    EXPECT_EQ(sceneOp->scene().name(), "Three");
    EXPECT_EQ(scenes().GetActiveScene().name(), "Untitled") << "an additive load keeps the active scene";
}

TEST_F(SceneTest, AnAsyncSingleLoadRunsTheSceneLoadedHookBeforeAnythingWakes)
{
    scenes().LoadScene("Other");
    std::vector<std::string> seen;
    // The handler runs inside the step, so it writes down what it sees at that moment: the new
    // scene can be found already, its Awake has not run, and the old scene is gone.
    scenes().sceneLoaded.Add([&](Scene s) {
        seen.push_back("loaded " + s.name() + (GameObject::Find("Three") ? " findable" : " hidden"));
        const auto& j = Journal();
        seen.push_back(std::find(j.begin(), j.end(), "Three.Awake") == j.end() ? "not woken" : "woken");
        seen.push_back(scenes().IsLoaded("Other") ? "old kept" : "old dropped");
    });
    Journal().clear();
    auto op = scenes().LoadSceneAsync("Three");
    // The number of objects per frame is not lowered in this test, and one step is enough for the
    // whole scene.
    app().Step(0.01f);
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded Three findable", "not woken", "old dropped"}));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Three"}));
    EXPECT_EQ(scenes().GetActiveScene().name(), "Three");
}

TEST_F(SceneTest, AnUnloadStopsCountingAtOnceDestroysInThatFrameAndIsDoneTheNextFrame)
{
    scenes().LoadScene("Three");
    scenes().LoadScene("Other", LoadSceneMode::Additive);
    app().Step(0.01f);
    Journal().clear();
    std::vector<std::string> unloaded;
    // The test looks at how many entries there are, not at what they say: one unload must give one
    // call.
    scenes().sceneUnloaded.Add([&](Scene s) { unloaded.push_back(s.name().empty() ? "?" : "named"); });

    // Asks for the unload from Update, in the middle of a frame, so that the destruction is left
    // to that frame's own phase. The flag keeps it to one request, since Update runs again in the
    // next step.
    struct Unloader : Component {
        std::shared_ptr<AsyncOperation> op;
        bool asked = false;
        void Update() override
        {
            if (asked) return;
            asked = true;
            op = SceneManager::Current().UnloadSceneAsync("Other", UnloadSceneOptions::UnloadAllEmbeddedSceneObjects);
            // Noted right after the request and in the same Update: the scene must already count
            // as not loaded and its root as not findable, although its objects are destroyed later
            // in the frame.
            Note(SceneManager::Current().IsLoaded("Other") ? "still loaded" : "not loaded");
            Note(GameObject::Find("OtherRoot") ? "findable" : "gone");
        }
    };
    auto* u = GameObject::Find("Three")->AddComponent<Unloader>();
    app().Step(0.01f);  // starts and asks
    ASSERT_NE(u->op, nullptr);
    EXPECT_FALSE(u->op->isDone());
    const auto& j = Journal();
    EXPECT_NE(std::find(j.begin(), j.end(), "not loaded"), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "gone"), j.end());
    EXPECT_EQ(j.back(), "OtherRoot.OnDestroy") << "destroyed in that frame's destruction phase";
    EXPECT_EQ(unloaded.size(), 1u);
    app().Step(0.01f);
    EXPECT_TRUE(u->op->isDone());
}

TEST_F(SceneTest, UnknownOrNotLoadedNamesAnswerNoOperationWithAnError)
{
    EXPECT_FALSE(scenes().LoadScene("Nope").IsValid());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Scene \"Nope\" couldn't be loaded"));
    EXPECT_EQ(scenes().LoadSceneAsync("Nope"), nullptr);
    // "Tree" is a scene that can be loaded, but it is not loaded here, which is enough for the
    // answer to be null.
    EXPECT_EQ(scenes().UnloadSceneAsync("Tree"), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Scene \"Tree\" cannot be unloaded: it is not loaded."));
    EXPECT_FALSE(scenes().GetSceneByName("Nope").IsValid());
    // An invalid Scene may still be asked for its name and answers with an empty one.
    EXPECT_EQ(scenes().GetSceneByName("Nope").name(), "");
    EXPECT_FALSE(scenes().SetActiveScene("Nope"));
}

// The first of the pair names the case and the second is the name under test. The second is a
// std::string because one of them contains a NUL character.
class UnsafeNameTest : public EngineTest, public ::testing::WithParamInterface<std::pair<const char*, std::string>> {};

TEST_P(UnsafeNameTest, CountsAsMissingForScenesAndResources)
{
    const std::string& name = GetParam().second;
    EXPECT_FALSE(scenes().LoadScene(name).IsValid());
    EXPECT_EQ(scenes().LoadSceneAsync(name), nullptr);
    EXPECT_FALSE(app().GetResources().Exists(name));
    EXPECT_EQ(app().GetResources().LoadTemplate(name), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "is not allowed"));
}

// The names climb out with "..", start at the file system root, use a backslash or contain a NUL.
// The last one gives its length of 5 explicitly; built from the literal alone, the string would
// end after "Tr".
INSTANTIATE_TEST_SUITE_P(Names, UnsafeNameTest,
                         ::testing::Values(std::make_pair("DotDot", std::string("../scenes/Tree")),
                                           std::make_pair("InnerDotDot", std::string("templates/../../application")),
                                           std::make_pair("Absolute", std::string("/etc/passwd")),
                                           std::make_pair("Backslash", std::string("templates\\Truck")),
                                           std::make_pair("Nul", std::string("Tr\0ee", 5))),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(SceneTest, AMalformedSceneCreatesNothingAndKeepsWhatWasLoaded)
{
    scenes().LoadScene("Other");
    EXPECT_FALSE(scenes().LoadScene("Malformed").IsValid());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Malformed.json: malformed JSON at line 3, column"));
    EXPECT_EQ(GameObject::Find("Broken"), nullptr);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Other"}));

    // Unlike an unknown name, which gives no operation, a scene that exists but cannot be parsed
    // gives one that is done at once and holds an invalid scene, so a caller has to look at the
    // scene and not just at isDone().
    auto op = scenes().LoadSceneAsync("Malformed");
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(static_cast<SceneLoadOperation&>(*op).scene().IsValid());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Other"}));
}

TEST_F(SceneTest, BadComponentsAndFieldsAreLoggedAndSkippedWhileTheRestLoads)
{
    ASSERT_TRUE(scenes().LoadScene("BadFields").IsValid());
    GameObject* holder = GameObject::Find("Holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "BadFields.json: \"Holder\": unknown component type \"NoSuchComponent\""));
    auto* link = holder->GetComponent<Linker>();
    ASSERT_NE(link, nullptr);
    // 4 is the default: the file's value is of the wrong kind, so it is logged and not applied,
    // while the label of the same component is still read.
    EXPECT_EQ(link->count, 4) << "a field of the wrong kind keeps its default";
    EXPECT_EQ(link->label, "kept");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Linker.count"));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Linker has no field \"colour\""));
    ASSERT_NE(holder->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(holder->GetComponent<Marker>()->id, 11);
    // The transform, the Linker and the Marker. The unknown component type adds nothing.
    EXPECT_EQ(holder->componentCount(), 3);
}

TEST_F(SceneTest, ReferencesResolveByPathAndAnUnresolvedOneStaysEmpty)
{
    ASSERT_TRUE(scenes().LoadScene("References").IsValid());
    auto* link = GameObject::Find("Root")->GetComponent<Linker>();
    GameObject* child = GameObject::Find("Root/Child");
    ASSERT_NE(link, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(link->target.get(), child);
    EXPECT_EQ(link->marker.get(), child->GetComponent<Marker>());
    EXPECT_EQ(link->missing.get(), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "missing: the reference \"Root/Nowhere\" does not resolve"));
    // Compares pointers: the reference in the scene and a direct LoadTemplate of the same path
    // must give the same instance.
    EXPECT_EQ(link->spawn.root, app().GetResources().LoadTemplate("templates/Truck")) << "template by resource path";
    ASSERT_NE(link->tuning, nullptr) << "asset by resource path";
    EXPECT_EQ(link->tuning, app().GetResources().Load<TestTuning>("Tuning"));
    Transform* t = child->transform();
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t->localPosition(), glm::vec3(1, 2, 3), 1e-5f)));
    // The child's forward, +z when unturned, has become +x, which is what a turn of 90 degrees
    // about y gives.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t->forward(), glm::vec3(1, 0, 0), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t->localScale(), glm::vec3(2, 2, 2), 1e-5f)));
}

TEST_F(SceneTest, ResourcesAnswerCachedAssetsAndEmptyForMissingOrWrongKinds)
{
    Resources& res = app().GetResources();
    EXPECT_TRUE(res.Exists("Tuning"));
    EXPECT_TRUE(res.Exists("templates/Truck"));
    EXPECT_FALSE(res.Exists("Nope"));
    auto tuning = res.Load<TestTuning>("Tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_FLOAT_EQ(tuning->speed, 2.5f);
    EXPECT_EQ(tuning->name, "Tuning");
    EXPECT_EQ(res.Load<TestTuning>("Tuning"), tuning) << "all loads of one path share one instance";
    // Asking for the base type gives the same instance; asking for a type the resource is not
    // gives null, as the lines below check.
    EXPECT_EQ(res.Load<Asset>("Tuning"), tuning) << "through a base";
    EXPECT_EQ(res.Load<TestTuning>("templates/Truck"), nullptr) << "a template is not an asset";
    EXPECT_EQ(res.LoadTemplate("Tuning"), nullptr) << "an asset is not a scene object";
    EXPECT_EQ(res.Load<TestTuning>("Nope"), nullptr);
    EXPECT_EQ(res.LoadTemplate("templates/Broken"), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Broken.json: malformed JSON at line 1"));
    EXPECT_EQ(res.Load<TestTuning>("Unknown"), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "unknown resource type \"NoSuchAsset\""));
}

TEST_F(SceneTest, AnAsyncResourceRequestCompletesInTheNextFramesAsyncPhase)
{
    auto req = app().GetResources().LoadAsync("templates/Truck");
    EXPECT_FALSE(req->isDone());
    bool doneInRoutinePhase = false;
    // Routines run after the asynchronous phase of the same frame, so a true here shows that the
    // request was completed earlier in that frame and not merely by its end.
    app().AddHook(FramePhase::Routines, [&] { doneInRoutinePhase = req->isDone(); });
    app().Step(0.01f);
    EXPECT_TRUE(req->isDone());
    EXPECT_TRUE(doneInRoutinePhase);
    ASSERT_NE(req->templateRoot(), nullptr);
    EXPECT_EQ(req->templateRoot()->name(), "Truck");

    // A request for a missing resource completes as well; the null resource is what tells the
    // failure.
    auto missing = app().GetResources().LoadAsync("Nope");
    app().Step(0.01f);
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->resource(), nullptr);
}

TEST_F(SceneTest, QuitWithLoadsAndUnloadsInFlightLosesNothingAndCallsOnlyLiveObjects)
{
    scenes().LoadScene("Other");
    // With one object a frame, the three objects of "Three" cannot be finished in the two steps
    // taken here, so the load is still under way when the app quits.
    scenes().SetAsyncLoadObjectsPerFrame(1);
    auto load = scenes().LoadSceneAsync("Three", LoadSceneMode::Additive);
    app().Step(0.01f);  // one object made, not live
    // Asks for both in one Update, so the unload has not been carried out yet when the quit is
    // requested.
    struct UnloadThenQuit : Component {
        void Update() override
        {
            SceneManager::Current().UnloadSceneAsync("Other");
            Application::Current().Quit();
        }
    };
    GameObject::Create("Q")->AddComponent<UnloadThenQuit>();
    Journal().clear();
    app().Step(0.01f);
    EXPECT_TRUE(app().HasQuit());
    EXPECT_FALSE(load->isDone());
    const auto& j = Journal();
    // The object is due to go through the unload and the app is shutting down as well, yet its
    // OnDestroy must come exactly once.
    EXPECT_EQ(std::count(j.begin(), j.end(), "OtherRoot.OnDestroy"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Three.Awake"), 0) << "objects of an unfinished load never wake";
}

TEST_F(SceneTest, UnloadUnusedAssetsAndCollectGarbageOnlyCount)
{
    // The operation is done as soon as it is returned, so no step is needed. Each of the two calls
    // has its own counter.
    auto op = app().GetResources().UnloadUnusedAssets();
    EXPECT_TRUE(op->isDone());
    app().GetResources().CollectGarbage();
    app().GetResources().CollectGarbage();
    EXPECT_EQ(app().GetResources().unloadUnusedAssetsCalls(), 1);
    EXPECT_EQ(app().GetResources().collectGarbageCalls(), 2);
}

} // namespace
} // namespace enginetest

namespace enginetest {

// The update lists follow scene loads, unloads and a single load that keeps a persistent root (which
// moves its scene first) exactly as a full walk of the loaded scenes would order them.
TEST_F(EngineTest, UpdateListsFollowSceneLoadsInLoadOrder)
{
    // The reference order: loaded scenes one after another, inactive objects included, and within
    // an object its components in their own order. The callback mask picks the ones that belong in
    // the list asked for.
    auto fullWalk = [](uint32_t bit) {
        std::vector<Component*> out;
        ForEachLoadedObject(true, [&](GameObject& g) {
            for (const auto& c : g.Components())
                if (c->callbackMask() & bit) out.push_back(c.get());
            return true;
        });
        return out;
    };
    auto expectSame = [&](const char* when) {
        for (uint32_t bit : {uint32_t(kCbUpdate), uint32_t(kCbLateUpdate), uint32_t(kCbFixedUpdate)})
            EXPECT_EQ(World::Current().UpdateOrder(bit), fullWalk(bit)) << when;
    };
    // Every object of a scene gets a component that is in all three lists.
    auto decorate = [](Scene scene) {
        // The objects are collected first and changed after the walk, so that no component is
        // added while the tree is being visited.
        std::vector<GameObject*> all;
        for (GameObject* r : scene.GetRootGameObjects())
            r->VisitTree(true, [&](const GameObject& g) {
                // The visitor gets const references, but the objects themselves are not const, so
                // casting it away to add a component is allowed.
                all.push_back(const_cast<GameObject*>(&g));
                return true;
            });
        for (GameObject* g : all) g->AddComponent<Recorder>();
    };
    GameObject::Create("Loose")->AddComponent<Recorder>();
    decorate(app_->Scenes().LoadScene("Tree", LoadSceneMode::Additive));
    expectSame("tree");
    app_->Scenes().LoadScene("Three", LoadSceneMode::Additive);
    app_->Step(0.02f);
    expectSame("three");
    // Makes the first root of "Three" persistent. The single load that follows drops "Tree" and
    // the loose object, while "Three" stays and moves to the front, so the lists have to follow
    // that order.
    DontDestroyOnLoad(app_->Scenes().GetSceneByName("Three").GetRootGameObjects()[0]);
    app_->Scenes().LoadScene("Other");
    expectSame("single load");
    app_->Step(0.02f);
    ASSERT_TRUE(app_->Scenes().LoadSceneAsync("Tree", LoadSceneMode::Additive));
    // Gives the asynchronous load enough frames to finish. The objects get their recorders only
    // after that, when the scene is listed as loaded.
    app_->RunFrames(5, 0.02f);
    // The earlier "Tree" went with the single load, so this finds the new copy alone and no object
    // gets a second recorder.
    for (Scene scene : app_->Scenes().LoadedScenes())
        if (scene.name() == "Tree") decorate(scene);
    expectSame("async load");
    app_->Scenes().UnloadSceneAsync("Other");
    // Checked twice, right after the request and again after a step, so the lists must agree with
    // the walk on both sides of the frame.
    expectSame("unload");
    app_->Step(0.02f);
    expectSame("after the unload");
}

} // namespace enginetest
