/*
 * Checks how game objects, components and handles of the engine behave, and then two of its
 * helpers, the event and the owner ticket. The engine tests run on the EngineTest fixture: a test
 * builds objects or loads the scene "Tree", steps the app so that deferred work happens, and
 * compares marker ids, poses or the shared Journal, where components and the injector write
 * entries in call order. The parameterised suites load the scene once per case, so a row's query
 * looks up its objects when it is called, not when the table is built. The event and ticket tests
 * need no app.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/epsilon.hpp>

#include "engine_core_Support.h"
#include "platform/engine/Event.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/OwnerTicket.h"
#include "platform/engine/Resources.h"

namespace enginetest {
namespace {

using ObjectTest = EngineTest;

// Keeps the order of the input, so one vector comparison checks both which markers were found and
// in what order. Entries are dereferenced unchecked, so a null must not get in; One() turns a null
// into an empty list before it reaches this.
std::vector<int> Ids(const std::vector<IMarker*>& ms)
{
    std::vector<int> out;
    for (auto* m : ms) out.push_back(m->Id());
    return out;
}

struct QueryCase {
    const char* name;
    // Stored as a function because the table is built before any scene is loaded; the test calls
    // it after LoadScene, when the objects exist.
    std::function<std::vector<IMarker*>()> query;
    std::vector<int> expected;
};

class QueryTest : public EngineTest, public ::testing::WithParamInterface<QueryCase> {};

// Cuts the path at its first slash: "A/B/C" picks the root "A" and leaves "B/C" to
// Transform::Find. The query rows dereference the answer without a check, so a path used there has
// to exist in "Tree".
GameObject* Obj(const char* path)
{
    // Inactive objects are not findable, so walk from the scene roots.
    std::string p(path);
    const size_t slash = p.find('/');
    for (GameObject* r : SceneManager::Current().GetSceneByName("Tree").GetRootGameObjects()) {
        // Without a slash the position is npos, and substr(0, npos) is the whole path, so the same
        // comparison serves a bare root name.
        if (r->name() != p.substr(0, slash)) continue;
        if (slash == std::string::npos) return r;
        Transform* t = r->transform()->Find(p.substr(slash + 1));
        // The first root whose name matches decides the answer: if the rest of the path is not
        // under it, the result is null and later roots are not tried.
        return t ? t->gameObject() : nullptr;
    }
    return nullptr;
}

// Lets queries for a single component share the list comparison. A null answer becomes the empty
// list, which a row writes as {}.
std::vector<IMarker*> One(IMarker* m) { return m ? std::vector<IMarker*>{m} : std::vector<IMarker*>{}; }

TEST_P(QueryTest, AnswersInTheDocumentedOrder)
{
    ASSERT_TRUE(scenes().LoadScene("Tree").IsValid());
    EXPECT_EQ(Ids(GetParam().query()), GetParam().expected);
}

// The rows fix the tree: ids 1 on A, 2 on A/B, 3 on A/B/C, 4 on A/B/C/D and 5 on A/E, with C and D
// not active. A query for children starts with the object itself and goes depth first, so B's
// whole branch (2, 3, 4) comes before E's 5. A query for parents also starts with the object
// itself and then climbs, hence 4, 3, 2, 1 from D, or 2, 1 when inactive objects are left out.
INSTANTIATE_TEST_SUITE_P(
    Tree, QueryTest,
    ::testing::Values(
        QueryCase{"Self", [] { return One(Obj("A")->GetComponent<IMarker>()); }, {1}},
        QueryCase{"SelfAll", [] { return Obj("A/E")->GetComponents<IMarker>(); }, {5}},
        QueryCase{"ChildrenActive", [] { return Obj("A")->GetComponentsInChildren<IMarker>(false); }, {1, 2, 5}},
        QueryCase{"ChildrenAll", [] { return Obj("A")->GetComponentsInChildren<IMarker>(true); }, {1, 2, 3, 4, 5}},
        QueryCase{"FirstInChildrenOfInactive", [] { return One(Obj("A/B/C")->GetComponentInChildren<IMarker>()); },
                  {}},
        QueryCase{"FirstInChildrenOfInactiveIncluded",
                  [] { return One(Obj("A/B/C")->GetComponentInChildren<IMarker>(true)); }, {3}},
        QueryCase{"ParentActive", [] { return One(Obj("A/B/C/D")->GetComponentInParent<IMarker>(false)); }, {2}},
        QueryCase{"ParentAll", [] { return One(Obj("A/B/C/D")->GetComponentInParent<IMarker>(true)); }, {4}},
        QueryCase{"ParentsAll", [] { return Obj("A/B/C/D")->GetComponentsInParent<IMarker>(true); }, {4, 3, 2, 1}},
        QueryCase{"ParentsActive", [] { return Obj("A/B/C/D")->GetComponentsInParent<IMarker>(false); }, {2, 1}},
        QueryCase{"EveryActive", [] { return FindObjectsOfType<IMarker>(); }, {1, 2, 5}},
        QueryCase{"EveryIncludingInactive", [] { return FindObjectsOfType<IMarker>(true); }, {1, 2, 3, 4, 5, 6, 7}},
        QueryCase{"ByConcreteType",
                  [] {
                      std::vector<IMarker*> out;
                      // The pointers are converted one at a time, since a vector of Marker* is not
                      // convertible to a vector of IMarker*. The call passes no flag and still
                      // expects 1, 2, 5, so leaving out inactive objects is the default.
                      for (Marker* m : Obj("A")->GetComponentsInChildren<Marker>()) out.push_back(m);
                      return out;
                  },
                  {1, 2, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FindCase {
    const char* name;
    const char* query;
    const char* expectedPath;  // null: not found
};

class FindTest : public EngineTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindTest, FindsActiveObjectsByNameOrPath)
{
    ASSERT_TRUE(scenes().LoadScene("Tree").IsValid());
    GameObject* g = GameObject::Find(GetParam().query);
    if (!GetParam().expectedPath) {
        EXPECT_EQ(g, nullptr);
    } else {
        // An assertion rather than an expectation, because the next line dereferences the pointer.
        ASSERT_NE(g, nullptr);
        // Path() starts at the root and carries no leading slash, so the query "/A" is expected
        // back as "A".
        EXPECT_EQ(g->Path(), GetParam().expectedPath);
    }
}

// A bare name is found at any depth, as "E" finds A/E, while a query with a slash is read as a
// path. An object that is off, by itself or through an ancestor, is expected as null both by name
// and by path.
INSTANTIATE_TEST_SUITE_P(Tree, FindTest,
                         ::testing::Values(FindCase{"Name", "E", "A/E"}, FindCase{"Path", "A/B", "A/B"},
                                           FindCase{"LeadingSlash", "/A", "A"},
                                           FindCase{"InactiveByName", "D", nullptr},
                                           FindCase{"InactivePath", "A/B/C", nullptr},
                                           FindCase{"UnderInactiveRoot", "G", nullptr},
                                           FindCase{"PathNotFromRoot", "B/C", nullptr},
                                           FindCase{"Unknown", "Nobody", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectTest, FindTakesTheFirstLoadedSceneThenHierarchyOrder)
{
    ASSERT_TRUE(scenes().LoadScene("Tree").IsValid());
    ASSERT_TRUE(scenes().LoadScene("Tree", LoadSceneMode::Additive).IsValid());
    EXPECT_EQ(scenes().sceneCount(), 2);
    // Two loaded scenes now share the name "Tree". The check relies on GetSceneByName answering
    // the one loaded first and on A being its first root.
    GameObject* first = scenes().GetSceneByName("Tree").GetRootGameObjects()[0];
    EXPECT_EQ(GameObject::Find("A"), first);
    // Each copy has three markers on active objects (ids 1, 2 and 5), so two copies give 6; the
    // markers on inactive objects are not counted.
    EXPECT_EQ(FindObjectsOfType<IMarker>().size(), 6u);
}

TEST_F(ObjectTest, LayersComeByNameFromTheSettingsAndStayInRange)
{
    ASSERT_TRUE(scenes().LoadScene("Tree").IsValid());
    EXPECT_EQ(GameObject::Find("E")->layer(), 4);
    EXPECT_EQ(app().NameToLayer("UI"), 5);
    EXPECT_EQ(app().LayerToName(4), "Water");
    GameObject* g = GameObject::Find("A");
    // Layers run from 0 to 31, so 32 is the first value past the end: it is logged as an error,
    // and the layer reads 0 afterwards.
    g->SetLayer(32);
    EXPECT_EQ(g->layer(), 0);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[0...31]"));
}

TEST_F(ObjectTest, InstantiateNamesTheCopyRemapsInsideReferencesAndKeepsOutsideOnes)
{
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    auto* marker = child->AddComponent<Marker>();
    marker->id = 3;
    // The link holds one reference of each kind: a handle to an object inside the tree, a handle
    // to a component inside it, a handle to an object outside, a raw pointer and a plain string.
    // In the copy the inside ones, the raw pointer included, have to lead to the copy's own child.
    auto* link = root->AddComponent<Linker>();
    link->target = child->handle();
    link->marker = Handle<Marker>::From(marker);
    link->missing = outside->handle();
    link->rawTarget = child;
    link->label = "copied";

    GameObject* copy = Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Root(Clone)");
    GameObject* copyChild = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copyChild->name(), "Child") << "only the copied root gets the suffix";
    auto* copyLink = copy->GetComponent<Linker>();
    ASSERT_NE(copyLink, nullptr);
    EXPECT_EQ(copyLink->label, "copied");
    EXPECT_EQ(copyLink->target.get(), copyChild);
    EXPECT_EQ(copyLink->marker.get(), copyChild->GetComponent<Marker>());
    EXPECT_EQ(copyChild->GetComponent<Marker>()->id, 3);
    EXPECT_EQ(copyLink->missing.get(), outside) << "references outside the copied tree are kept";
    EXPECT_EQ(copyLink->rawTarget, copyChild);
    EXPECT_EQ(link->target.get(), child) << "the original is untouched";
}

// Writes into the same journal as the components' callbacks, so the place of its entries among
// theirs shows when the injector was called.
class InjectRecorder : public IObjectInjector {
public:
    void InjectTree(GameObject& root) override
    {
        Note("inject " + root.name());
        // A handle tests true while its object is alive. An unset target here would mean that the
        // copy's references had not been filled in yet.
        if (auto* l = root.GetComponent<Linker>()) Note(l->target ? "refs resolved" : "refs missing");
    }
};

TEST_F(ObjectTest, TheInjectorRunsOnTheCopyAfterReferencesResolveAndBeforeItWakes)
{
    InjectRecorder injector;
    app().SetObjectInjector(&injector);
    GameObject* tmpl = app().GetResources().LoadTemplate("templates/Truck");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->isTemplate());
    EXPECT_TRUE(Journal().empty()) << "templates get no callbacks";
    EXPECT_EQ(GameObject::Find("Truck"), nullptr) << "templates are not in any scene";

    GameObject* parent = GameObject::Create("Depot");
    parent->transform()->SetPosition(glm::vec3(10, 0, 0));
    GameObject* copy = Instantiate(*tmpl, parent->transform());
    // The injector sees the copied root with its references set before the component on Cab gets
    // Awake. Cab is a child, so its entries carry the plain name without "(Clone)".
    EXPECT_EQ(Journal(), (std::vector<std::string>{"inject Truck(Clone)", "refs resolved", "Cab.Awake",
                                                   "Cab.OnEnable"}));
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copy->transform()->localPosition(), glm::vec3(5, 0, 0), 1e-5f)))
        << "under a parent the copy keeps the original's local pose";
    // The parent stands at (10, 0, 0) with no turn or scale of its own, and the template's local
    // position is (5, 0, 0), so the copy ends up at 10 + 5 = 15.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copy->transform()->position(), glm::vec3(15, 0, 0), 1e-5f)));
    EXPECT_EQ(copy->GetComponent<Linker>()->target.get(), copy->transform()->Find("Cab")->gameObject());
    EXPECT_EQ(app().GetResources().LoadTemplate("templates/Truck"), tmpl) << "one instance per path";

    // This form takes a world pose in place of a parent. The given position replaces the
    // template's own, so (0, 0, 7) is expected and not (5, 0, 7), and the turn of 90 degrees about
    // y carries forward from +z to +x.
    GameObject* atPose = Instantiate(*tmpl, glm::vec3(0, 0, 7), MathUtil::Euler(0, 90, 0));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(atPose->transform()->position(), glm::vec3(0, 0, 7), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(atPose->transform()->forward(), glm::vec3(1, 0, 0), 1e-5f)));
    // The injector is a local of this test while the app belongs to the fixture and outlives the
    // body, so the app's pointer is cleared before it would dangle.
    app().SetObjectInjector(nullptr);
}

TEST_F(ObjectTest, DestroyedObjectsStayAliveUntilTheDestructionPhaseThenEveryHandleIsEmpty)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    auto* m = child->AddComponent<Marker>();
    Handle<GameObject> hr = root->handle();
    Handle<GameObject> hc = child->handle();
    // The same component is held twice, by its concrete type and by its interface. Both handles
    // must keep resolving until the destruction and both must be empty after it.
    Handle<Marker> hm = Handle<Marker>::From(m);
    Handle<IMarker> hi = Handle<IMarker>::From(m);

    Destroy(root);
    Destroy(root);  // twice does nothing
    // Destroy marks the root at once and leaves the removal to the frame. Until then the child can
    // still be found by path and the handles still resolve.
    EXPECT_TRUE(root->IsDestroyed());
    EXPECT_EQ(GameObject::Find("Root/Child"), child);
    EXPECT_EQ(hi.get(), m);

    bool seenInDestroyHook = false;
    // EndOfFrame comes before the destruction phase within the same step, so the hook reads the
    // child's handle at a late moment at which it must still resolve.
    app().AddHook(FramePhase::EndOfFrame, [&] { seenInDestroyHook = hc.get() != nullptr; });
    app().Step(0.01f);
    EXPECT_TRUE(seenInDestroyHook) << "still alive before the destruction phase";
    EXPECT_EQ(hr.get(), nullptr);
    EXPECT_EQ(hc.get(), nullptr);
    EXPECT_EQ(hm.get(), nullptr);
    EXPECT_EQ(hi.get(), nullptr);
    EXPECT_FALSE(hr);
    // get() and the bool test report a dead object quietly, while access through the arrow throws,
    // so a stale handle never leads to a null dereference here.
    EXPECT_THROW(hc->name(), MissingObjectError);
    EXPECT_THROW((void)hm->id, MissingObjectError);
    EXPECT_EQ(GameObject::Find("Root"), nullptr);

    // A new object reusing the slot does not revive old handles.
    GameObject* fresh = GameObject::Create("Fresh");
    EXPECT_EQ(hr.get(), nullptr);
    EXPECT_EQ(fresh->handle().get(), fresh);
}

TEST_F(ObjectTest, DestroyingOneComponentLeavesTheObject)
{
    GameObject* g = GameObject::Create("G");
    auto* r = g->AddComponent<Recorder>();
    Handle<Recorder> h = Handle<Recorder>::From(r);
    Destroy(r);
    // A transform cannot be removed from its object: the request is logged as an error and has no
    // effect. After the step the recorder is gone and the transform is the one component left,
    // hence the count of 1.
    Destroy(g->transform());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Destroying the transform"));
    app().Step(0.01f);
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(g->componentCount(), 1);
    EXPECT_EQ(GameObject::Find("G"), g);
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPoseByDefaultAndSiblingsKeepTheirOrder)
{
    GameObject* a = GameObject::Create("A");
    a->transform()->SetPosition(glm::vec3(1, 0, 0));
    a->transform()->SetRotation(MathUtil::Euler(0, 90, 0));
    a->transform()->SetLocalScale(glm::vec3(2.0f));
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition(glm::vec3(1, 0, 2));

    // A stands at (1, 0, 0), turned 90 degrees about y and scaled by 2. B at (1, 0, 2) is (0, 0,
    // 2) away from it; undoing the turn gives (-2, 0, 0) and undoing the scale (-1, 0, 0), which
    // is the expected local position. B's world scale stays 1 under a parent of scale 2, so its
    // local scale must have become 0.5.
    b->transform()->SetParent(a->transform());
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b->transform()->position(), glm::vec3(1, 0, 2), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b->transform()->localPosition(), glm::vec3(-1, 0, 0), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b->transform()->lossyScale(), glm::vec3(1.0f), 1e-5f)));
    // Scale comes first, then the turn, then the offset: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
    // 0), then (3, 0, 0). The inverse below goes the same way back.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a->transform()->TransformPoint(glm::vec3(0, 0, 1)), glm::vec3(3, 0, 0),
                                           1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a->transform()->InverseTransformPoint(glm::vec3(3, 0, 0)),
                                           glm::vec3(0, 0, 1), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a->transform()->right(), glm::vec3(0, 0, -1), 1e-5f)));

    GameObject* c = GameObject::Create("C", a->transform());
    GameObject* d = GameObject::Create("D", a->transform());
    // Joins the child names in sibling order, read afresh at each call, so that an order can be
    // compared as one short word.
    auto names = [&] {
        std::string s;
        for (Transform* t : a->transform()->children()) s += t->gameObject()->name();
        return s;
    };
    EXPECT_EQ(names(), "BCD");
    d->transform()->SetAsFirstSibling();
    EXPECT_EQ(names(), "DBC");
    // The index is the place after the move: with D taken out, B and C are left, and D put in at 1
    // gives B, D, C.
    d->transform()->SetSiblingIndex(1);
    EXPECT_EQ(names(), "BDC");
    b->transform()->SetAsLastSibling();
    EXPECT_EQ(names(), "DCB");
    EXPECT_EQ(a->transform()->Find("C"), c->transform());

    // B is a child of A, so this would close a loop in the hierarchy. The call is refused with an
    // error and A remains a root.
    a->transform()->SetParent(b->transform());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "own descendant"));
    EXPECT_EQ(a->transform()->parent(), nullptr);

    // Detached children become roots of the scene and keep their world pose, so B is back at (1,
    // 0, 2) without a parent, and A, B, C and D make the 4 roots counted below.
    a->transform()->DetachChildren();
    EXPECT_EQ(a->transform()->childCount(), 0);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b->transform()->position(), glm::vec3(1, 0, 2), 1e-5f)));
    auto roots = scenes().GetActiveScene().GetRootGameObjects();
    EXPECT_EQ(roots.size(), 4u);
}

TEST_F(ObjectTest, LookAtPointsForwardAtTheTarget)
{
    GameObject* g = GameObject::Create("Eye");
    g->transform()->SetPosition(glm::vec3(0, 0, 0));
    g->transform()->LookAt(glm::vec3(10, 0, 0));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(g->transform()->forward(), glm::vec3(1, 0, 0), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(g->transform()->up(), glm::vec3(0, 1, 0), 1e-5f)));
    // The angle is in degrees: turning from +z, the forward of an unturned object, to +x is +90
    // about y. The tolerance of 1e-3 is in degrees too.
    EXPECT_NEAR(g->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(ObjectTest, DeactivatingAnAncestorDisablesAndReactivatingEnablesWithoutWakingAgain)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* kid = GameObject::Create("Kid", root->transform());
    kid->SetActive(false);
    // Added while its object is off, the component gets no callback yet. Awake waits for the first
    // activation and is not repeated by later ones.
    auto* r = kid->AddComponent<Recorder>();
    EXPECT_TRUE(Journal().empty()) << "an inactive object does not wake";
    kid->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Kid.Awake", "Kid.OnEnable"}));
    root->SetActive(false);
    // activeInHierarchy needs the object and its ancestors to be on, while activeSelf is the
    // object's own switch and does not change when the parent goes off.
    EXPECT_FALSE(kid->activeInHierarchy());
    EXPECT_TRUE(kid->activeSelf());
    EXPECT_FALSE(r->isActiveAndEnabled());
    root->SetActive(true);
    // Switching the component itself gives the same pair of callbacks as switching an ancestor.
    // Together with the two switches of the root this makes one Awake, three OnEnable and two
    // OnDisable.
    r->SetEnabled(false);
    r->SetEnabled(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Kid.Awake", "Kid.OnEnable", "Kid.OnDisable", "Kid.OnEnable",
                                                   "Kid.OnDisable", "Kid.OnEnable"}));
}

TEST_F(ObjectTest, TheActivationCountMovesWithEveryChangeOfWhatIsActiveAndOnlyThen)
{
    // Readers keep what they found about active objects while the count stands, so every way an
    // object can come, go or switch must move it, and a frame where nothing of the kind happens must not.
    GameObject* root = GameObject::Create("Root");
    GameObject* kid = GameObject::Create("Kid", root->transform());
    GameObject* other = GameObject::Create("Other");
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* under = GameObject::Create("Under", off->transform());
    // Set by the row that makes an object and used by the later row that destroys it, so those two
    // rows must keep their order.
    GameObject* made = nullptr;
    struct Case {
        const char* change;
        std::function<void()> apply;
        // Says whether the count has to differ after the change. By how much it moves is not
        // checked.
        bool moves;
    };
    // The rows run in sequence on the same objects, and each starts from the state the one before
    // it left. The rows that expect no move change something that does not alter what is active:
    // "Under" is already off through its parent, so clearing its own flag adds nothing, and the
    // kid moved from one active parent to another stays active throughout. Reordering the rows can
    // turn such a case into a real change.
    const Case cases[] = {
        {"an object switched off", [&] { kid->SetActive(false); }, true},
        {"an object switched on", [&] { kid->SetActive(true); }, true},
        {"its parent switched off", [&] { root->SetActive(false); }, true},
        {"its parent switched on", [&] { root->SetActive(true); }, true},
        {"re-parented under an inactive object", [&] { kid->transform()->SetParent(off->transform()); }, true},
        {"re-parented back under an active one", [&] { kid->transform()->SetParent(root->transform()); }, true},
        {"an object made", [&] { made = GameObject::Create("Made", root->transform()); }, true},
        {"an active object copied", [&] { Instantiate(*kid, other->transform()); }, true},
        {"an object destroyed", [&] {
             // Destroy alone leaves the object in place until the frame's destruction phase, so
             // the step belongs to the change and both are done before the count is read again.
             Destroy(made);
             app().Step(1.0f / 60.0f);
         }, true},
        {"switched on while on", [&] { kid->SetActive(true); }, false},
        {"switched off under an inactive parent", [&] { under->SetActive(false); }, false},
        {"re-parented between active objects", [&] { kid->transform()->SetParent(other->transform()); }, false},
        {"moved and renamed", [&] {
             kid->transform()->SetLocalPosition({1, 2, 3});
             kid->SetName("Renamed");
         }, false},
        {"a frame with nothing to do", [&] { app().Step(1.0f / 60.0f); }, false},
    };
    for (const Case& c : cases) {
        const uint64_t before = GameObject::ActivationCount();
        c.apply();
        EXPECT_EQ(GameObject::ActivationCount() != before, c.moves) << c.change;
    }
}

// Notes what its peer answers to isActiveAndEnabled whenever its own enable state changes.
class ObjectTestPeerWatcher : public Component {
public:
    // Not owned. It is null until the test sets it, and a callback that runs before then writes
    // false.
    Component* peer = nullptr;
    void OnEnable() override { Note(fmt::format("{}.OnEnable peer={}", name(), peer && peer->isActiveAndEnabled())); }
    void OnDisable() override { Note(fmt::format("{}.OnDisable peer={}", name(), peer && peer->isActiveAndEnabled())); }
};

TEST_F(ObjectTest, StartedComponentsAnswerActiveAndEnabledExactlyWhileTheirHierarchySwitches)
{
    // A started component answers from state the engine keeps for it; inside a hierarchy switch a
    // sibling further down must already read as off on the way down and still as off on the way up.
    GameObject* root = GameObject::Create("Root");
    auto* watcher = GameObject::Create("A", root->transform())->AddComponent<ObjectTestPeerWatcher>();
    auto* peer = GameObject::Create("B", root->transform())->AddComponent<Plain>();
    watcher->peer = peer;
    // The components become started in this frame, and the test is about started ones. The journal
    // is cleared afterwards so that only the switches below are in it.
    app().Step(0.01f);
    ASSERT_TRUE(peer->started());
    Journal().clear();

    root->SetActive(false);
    EXPECT_FALSE(peer->isActiveAndEnabled());
    root->SetActive(true);
    EXPECT_TRUE(peer->isActiveAndEnabled());
    peer->SetEnabled(false);
    EXPECT_FALSE(peer->isActiveAndEnabled());
    // The component's own switch and its object's switch are independent, and both must be on.
    // Enabling the component while its object is off is remembered and takes effect when the
    // object comes back.
    peer->gameObject()->SetActive(false);
    peer->SetEnabled(true);
    EXPECT_FALSE(peer->isActiveAndEnabled()) << "enabled, but its object is off";
    peer->gameObject()->SetActive(true);
    EXPECT_TRUE(peer->isActiveAndEnabled());
    // The two switches of the root account for both entries. The later changes touch B or its
    // component, so the watcher on A gets no callback from them.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.OnDisable peer=false", "A.OnEnable peer=false"}));
}

// Counts its updates; has no enable or disable callbacks.
class ObjectTestQuietUpdater : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// The same, with enable and disable callbacks.
class ObjectTestLoudUpdater : public Component {
public:
    int updates = 0;
    // Enables and disables must alternate, beginning with an enable, so their difference is 1
    // while the component is active and enabled and 0 otherwise.
    int enables = 0;
    int disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void Update() override { ++updates; }
};

TEST_F(ObjectTest, StartedComponentsWithoutEnableCallbacksSwitchAsThoseWithThem)
{
    // Each row is a run of steps: '-' disables, '+' enables, 'h' and 's' hide and show the object,
    // 'H' and 'S' its parent, 'f' steps a frame, 'd' destroys the object at the next frame's end.
    const std::vector<std::string> rows = {
        "-f+f", "--++f", "h-s+f", "h-+sf", "-h+sf", "H-S+f", "-H+fSf", "h+-s+f", "-d", "-f+d", "hd", "d-+", "-d+-",
    };
    // Every row gets its own pair of objects under a new parent and plays its steps on both alike,
    // with the loud component as the yardstick for the quiet one. In "h-+sf", hiding brings the
    // loud one's enables minus disables from 1 to 0, the '-' and '+' while hidden must leave it at
    // 0, 's' brings it back to 1 and 'f' gives each one update.
    for (const std::string& row : rows) {
        SCOPED_TRACE(row);
        GameObject* parent = GameObject::Create("Parent");
        GameObject* quietObject = GameObject::Create("Quiet", parent->transform());
        GameObject* loudObject = GameObject::Create("Loud", parent->transform());
        auto* quiet = quietObject->AddComponent<ObjectTestQuietUpdater>();
        auto* loud = loudObject->AddComponent<ObjectTestLoudUpdater>();
        app().Step(0.01f);
        ASSERT_TRUE(quiet->started());
        ASSERT_TRUE(loud->started());
        for (char step : row) {
            switch (step) {
            case '-': quiet->SetEnabled(false); loud->SetEnabled(false); break;
            case '+': quiet->SetEnabled(true); loud->SetEnabled(true); break;
            case 'h': quietObject->SetActive(false); loudObject->SetActive(false); break;
            case 's': quietObject->SetActive(true); loudObject->SetActive(true); break;
            case 'H': parent->SetActive(false); break;
            case 'S': parent->SetActive(true); break;
            case 'f': app().Step(0.01f); break;
            // The objects live on until the next frame, so steps after 'd' may still use the
            // components. A row must not put 'f' after 'd': that frame would destroy what the
            // checks below read.
            case 'd': Destroy(quietObject); Destroy(loudObject); break;
            default: FAIL() << step;
            }
            EXPECT_EQ(quiet->enabled(), loud->enabled()) << step;
            EXPECT_EQ(quiet->isActiveAndEnabled(), loud->isActiveAndEnabled()) << step;
            EXPECT_EQ(quiet->runnable(), loud->runnable()) << step;
            EXPECT_EQ(quiet->updates, loud->updates) << step;
            // The minus binds tighter than the comparison, so this compares the component's answer
            // with whether the difference is exactly 1.
            EXPECT_EQ(loud->isActiveAndEnabled(), loud->enables - loud->disables == 1) << step;
        }
        // Takes both children along, and the step carries the destruction out, so the next row
        // does not share the hierarchy with this one's objects.
        Destroy(parent);
        app().Step(0.01f);
    }
}

TEST_F(ObjectTest, AnInactiveCopyDoesNotWakeUntilActivated)
{
    GameObject* original = GameObject::Create("Sleeper");
    original->SetActive(false);
    original->AddComponent<Recorder>();
    // The copy takes over the switched-off state along with the components. Its Awake waits for
    // its own activation; the original stays off and writes nothing.
    GameObject* copy = Instantiate(*original);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(Journal().empty());
    copy->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Sleeper(Clone).Awake", "Sleeper(Clone).OnEnable"}));
}

TEST_F(ObjectTest, AHookMayRemoveItselfWhileItRuns)
{
    int calls = 0;
    // Declared ahead of the hook because the lambda captures it by reference: AddHook returns the
    // id only after the lambda is made, and the lambda reads it when it first runs. Without the
    // removal, three frames would give 3 calls.
    HookId id = 0;
    id = app().AddHook(FramePhase::Update, [&] {
        ++calls;
        app().RemoveHook(id);
    });
    app().RunFrames(3, 0.01f);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace enginetest

namespace {

using platform::engine::Event;
using platform::engine::OwnerTicket;

// Steps: "+x" adds a handler that writes x, "-x" removes it, "!" invokes; each invoke's writes are
// one word of the result.
std::vector<std::string> PlayEventSteps(const std::vector<std::string>& steps)
{
    // Handlers append to one string passed by reference, so the letters of a word stand in the
    // order of the calls. An invoke without handlers adds an empty word to the result.
    Event<std::string&> event;
    std::map<char, Event<std::string&>::Id> ids;
    std::vector<std::string> heard;
    for (const std::string& step : steps) {
        if (step == "!") {
            std::string word;
            event.Invoke(word);
            heard.push_back(word);
        } else if (step[0] == '+') {
            const char name = step[1];
            ids[name] = event.Add([name](std::string& word) { word += name; });
        } else {
            // The id stays in the map after the removal, so a second "-a" passes an id that is
            // already gone, and that must do nothing. A later "+a" replaces it with the new
            // handler's id.
            event.Remove(ids[step[1]]);
        }
    }
    return heard;
}

TEST(EngineEvent, HandlersRunInTheOrderAddedWhateverWasRemovedBefore)
{
    struct Case {
        std::vector<std::string> steps;
        std::vector<std::string> heard;
    };
    // The rows mix removals and additions because a new handler must go to the end even when
    // earlier ones have left. In the fourth row a, c and then b are taken out around the adding of
    // d and e, and the answer is still "def".
    const Case cases[] = {
        {{"+a", "+b", "+c", "!"}, {"abc"}},
        {{"+a", "+b", "+c", "-b", "!", "+d", "!"}, {"ac", "acd"}},
        {{"+a", "+b", "-a", "-b", "!", "+c", "+d", "+e", "!"}, {"", "cde"}},
        {{"+a", "+b", "+c", "-a", "-c", "+d", "+e", "-b", "+f", "!"}, {"def"}},
        {{"+a", "-a", "-a", "+b", "!", "-b", "!", "+a", "!"}, {"b", "", "a"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.heard, PlayEventSteps(c.steps)) << ::testing::PrintToString(c.steps);
}

TEST(EngineEvent, ChangesWhileInvokingTakeEffectAsPromised)
{
    Event<> event;
    std::string heard;
    Event<>::Id self = 0, other = 0;
    auto state = std::make_shared<int>(0);
    // Tells whether the first handler's closure still exists: after state.reset() below, the copy
    // captured by value in that closure is the one remaining owner of the int.
    std::weak_ptr<int> watch = state;
    self = event.Add([&, state] {
        heard += 's';
        event.Remove(self);
        event.Remove(other);
        // heard is the test's own string, captured by reference, so this handler stays valid after
        // the one that added it is gone.
        event.Add([&] { heard += 'n'; });
        // Removed, but still alive while the invoke runs: it may touch what it holds.
        EXPECT_FALSE(watch.expired());
    });
    state.reset();
    other = event.Add([&] { heard += 'o'; });
    event.Add([&] { heard += 'k'; });

    // The calls go s, then o is passed over because s removed it, then k. The n added on the way
    // has to wait for the next invoke, so "sk" is heard now, and k and n make the count of 2.
    event.Invoke();
    EXPECT_EQ("sk", heard) << "the removed handler is skipped, the added one waits";
    EXPECT_TRUE(watch.expired()) << "a removed handler goes once the outermost invoke returns";
    EXPECT_EQ(2u, event.Count());
    heard.clear();
    event.Invoke();
    EXPECT_EQ("kn", heard);

    // Clearing leaves the event usable: a handler added afterwards is the only one heard.
    event.Clear();
    EXPECT_EQ(0u, event.Count());
    event.Add([&] { heard += 'x'; });
    heard.clear();
    event.Invoke();
    EXPECT_EQ("x", heard);
}

TEST(EngineOwnerTicket, ARefFindsItsOwnerOnlyWhileItLivesAndHasNotRenewed)
{
    struct Owner {
        OwnerTicket ticket;
        int id = 0;
    };
    EXPECT_EQ(nullptr, OwnerTicket::Ref().get<Owner>()) << "an empty ref finds nothing";

    auto a = std::make_unique<Owner>();
    a->id = 1;
    // A ref is taken from the ticket together with the owner's address, and get() gives that
    // address back for as long as the ref is valid.
    const OwnerTicket::Ref first = a->ticket.ref(a.get());
    EXPECT_EQ(a.get(), first.get<Owner>());
    EXPECT_EQ(a.get(), a->ticket.ref(a.get()).get<Owner>()) << "a second ref shares the slot";

    // Renewing cuts off the refs handed out so far while the owner lives on. A ref taken
    // afterwards works, so an owner can be reused without its old refs reaching it.
    a->ticket.Renew();
    EXPECT_EQ(nullptr, first.get<Owner>()) << "renewed: the refs taken before find nothing";
    const OwnerTicket::Ref second = a->ticket.ref(a.get());
    EXPECT_EQ(a.get(), second.get<Owner>());

    a.reset();
    EXPECT_EQ(nullptr, second.get<Owner>()) << "the owner is gone";
    // The next owner takes the freed slot under a new generation: the old refs stay dead.
    auto b = std::make_unique<Owner>();
    const OwnerTicket::Ref other = b->ticket.ref(b.get());
    EXPECT_EQ(b.get(), other.get<Owner>());
    EXPECT_EQ(nullptr, first.get<Owner>());
    EXPECT_EQ(nullptr, second.get<Owner>());
    // Checked at compile time, so a ref that grows or gains a non-trivial copy stops the build
    // here. With an 8-byte pointer beside it, the pair takes 16 bytes.
    static_assert(sizeof(OwnerTicket::Ref) == 8 && std::is_trivially_copyable_v<OwnerTicket::Ref>,
                  "a ref and a pointer fit a std::function's inline room");
}

} // namespace
