#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformJob.h"

using namespace platform::engine;

namespace {

// World values the long way: the whole parent chain from the local poses, every time.
glm::mat4 ChainMatrix(const Transform& t)
{
    glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                      glm::scale(glm::mat4(1.0f), t.localScale());
    return t.parent() ? ChainMatrix(*t.parent()) * local : local;
}
glm::vec3 ChainPosition(const Transform& t)
{
    return t.parent() ? glm::vec3(ChainMatrix(*t.parent()) * glm::vec4(t.localPosition(), 1.0f)) : t.localPosition();
}
glm::quat ChainRotation(const Transform& t)
{
    return t.parent() ? ChainRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
glm::vec3 ChainScale(const Transform& t)
{
    return t.parent() ? ChainScale(*t.parent()) * t.localScale() : t.localScale();
}

// A(root) > B > C > E, and A > D. Every world value is read once before the edit, so each
// cached value is clean when the edit comes.
struct City {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    GameObject* c = GameObject::Create("C", b->transform());
    GameObject* e = GameObject::Create("E", c->transform());
    GameObject* d = GameObject::Create("D", a->transform());
    City()
    {
        a->transform()->SetLocalPosition({10, 0, -4});
        a->transform()->SetLocalEulerAngles({0, 30, 0});
        b->transform()->SetLocalPosition({1, 2, 3});
        b->transform()->SetLocalScale({2, 2, 2});
        c->transform()->SetLocalPosition({0.5f, 0, 0.25f});
        c->transform()->SetLocalEulerAngles({10, 0, 45});
        e->transform()->SetLocalPosition({0, 1, 0});
        d->transform()->SetLocalPosition({-3, 0, 7});
        ReadAll();
    }
    std::vector<GameObject*> All() const { return {a, b, c, e, d}; }
    void ReadAll() const
    {
        for (GameObject* g : All()) {
            (void)g->transform()->position();
            (void)g->transform()->rotation();
            (void)g->transform()->lossyScale();
            (void)g->transform()->localToWorldMatrix();
            (void)g->transform()->worldToLocalMatrix();
        }
    }
};

struct PoseCase {
    const char* name;
    std::function<void(City&)> edit;
};

class PoseCache : public ::testing::TestWithParam<PoseCase> {
protected:
    PoseCache() : app(Opts()) {}
    static ApplicationOptions Opts()
    {
        ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = false;
        o.workers = 2;
        return o;
    }
    LogCapture log;
    Application app;
};

TEST_P(PoseCache, AReadAfterTheEditEqualsTheWholeChainToTheBit)
{
    City city;
    GetParam().edit(city);
    for (GameObject* g : city.All()) {
        if (!g) continue;
        const Transform& t = *g->transform();
        SCOPED_TRACE(g->name());
        // Exact: the cache computes the same operations in the same order as the chain walk.
        EXPECT_EQ(t.position(), ChainPosition(t));
        EXPECT_EQ(t.rotation(), ChainRotation(t));
        EXPECT_EQ(t.lossyScale(), ChainScale(t));
        EXPECT_EQ(t.localToWorldMatrix(), ChainMatrix(t));
        // The inverse is kept too: read before the edit, it must not outlive it.
        EXPECT_EQ(t.worldToLocalMatrix(), glm::inverse(ChainMatrix(t)));
        // A second read answers the same.
        EXPECT_EQ(t.position(), ChainPosition(t));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << ::testing::PrintToString(log.Texts());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, PoseCache,
    ::testing::Values(
        PoseCase{"none", [](City&) {}},
        PoseCase{"set local position", [](City& c) { c.c->transform()->SetLocalPosition({4, 4, 4}); }},
        PoseCase{"set local rotation", [](City& c) { c.b->transform()->SetLocalEulerAngles({0, 0, 90}); }},
        PoseCase{"set local scale", [](City& c) { c.c->transform()->SetLocalScale({1, 3, 1}); }},
        PoseCase{"set world position", [](City& c) { c.c->transform()->SetPosition({-1, 5, 2}); }},
        PoseCase{"set world rotation", [](City& c) { c.c->transform()->SetEulerAngles({45, 0, 0}); }},
        PoseCase{"move an ancestor", [](City& c) { c.a->transform()->SetLocalPosition({0, 9, 0}); }},
        PoseCase{"rotate an ancestor", [](City& c) { c.a->transform()->SetLocalEulerAngles({0, -60, 15}); }},
        PoseCase{"scale an ancestor", [](City& c) { c.b->transform()->SetLocalScale({0.5f, 1, 4}); }},
        PoseCase{"re-parent keeping the world pose", [](City& c) { c.c->transform()->SetParent(c.d->transform()); }},
        PoseCase{"re-parent keeping the local pose",
                 [](City& c) { c.c->transform()->SetParent(c.d->transform(), false); }},
        PoseCase{"re-parent to the root", [](City& c) { c.c->transform()->SetParent(nullptr, false); }},
        PoseCase{"re-parent under a dirty parent",
                 [](City& c) {
                     c.d->transform()->SetLocalPosition({2, 2, 2});
                     c.c->transform()->SetParent(c.d->transform(), false);
                 }},
        PoseCase{"several edits between reads",
                 [](City& c) {
                     c.b->transform()->SetLocalPosition({0, 0, 1});
                     (void)c.e->transform()->position();
                     c.a->transform()->SetLocalScale({2, 1, 1});
                     c.e->transform()->SetLocalPosition({1, 1, 1});
                 }},
        PoseCase{"move a parent whose children left and came back",
                 [](City& c) {
                     // C is a leaf for a moment, then a parent again: moving it must still reach E.
                     c.e->transform()->SetParent(c.d->transform(), false);
                     c.e->transform()->SetParent(c.c->transform(), false);
                     c.ReadAll();
                     c.c->transform()->SetLocalPosition({3, 0, 3});
                 }},
        PoseCase{"move a parent whose last child was destroyed",
                 [](City& c) {
                     Destroy(c.e);
                     Application::Current().Step(1.0f / 60.0f);
                     c.e = nullptr;
                     GameObject* f = GameObject::Create("F", c.c->transform());
                     f->transform()->SetLocalPosition({1, 0, 0});
                     c.e = f;
                     c.ReadAll();
                     c.b->transform()->SetLocalPosition({0, -2, 0});
                 }},
        PoseCase{"destroy a child",
                 [](City& c) {
                     c.b->transform()->SetLocalPosition({7, 0, 0});
                     Destroy(c.c);
                     Application::Current().Step(1.0f / 60.0f);
                     c.c = nullptr;
                     c.e = nullptr;
                 }},
        PoseCase{"job-fenced read",
                 [](City& c) {
                     // The job moves B; reading its grandchild completes the job first.
                     auto list = std::make_shared<TransformAccessArray>(std::vector<Transform*>{c.b->transform()});
                     list->Schedule(Application::Current().Jobs(), 1,
                                    [](int, TransformAccess& a) { a.SetLocalPosition({5, 6, 7}); });
                     EXPECT_EQ(c.e->transform()->position(), ChainPosition(*c.e->transform()));
                     EXPECT_EQ(c.b->transform()->localPosition(), glm::vec3(5, 6, 7));
                 }}),
    [](const ::testing::TestParamInfo<PoseCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ' || ch == '-') ch = '_';
        return n;
    });

// A child joining with its world pose kept takes, to the bit, the local pose the general products
// give, whatever the parent it leaves and the one it joins: one that only moves (where the products
// come to sums of ones and zeros), one that turns, one that scales, one whose turns cancel out
// along its chain, and one that only moved when its inverse was first asked and turned since.
TEST(PoseCacheRules, JoiningWithTheWorldPoseKeptTakesTheGeneralProductsToTheBit)
{
    struct Parent {
        const char* name;
        glm::vec3 position;
        glm::vec3 euler;
        glm::vec3 scale;
        glm::vec3 childEuler;  // of a child of it, which stands for the parent instead when set
        glm::vec3 lateEuler;   // turned to after its inverse was asked, when set
    };
    const Parent parents[] = {
        {"moved only", {3.5f, -2, 7.25f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}},
        {"turned", {1, 0, 0}, {0, 30, 10}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}},
        {"scaled", {0, 2, 0}, {0, 0, 0}, {2, 0.5f, 4}, {0, 0, 0}, {0, 0, 0}},
        {"turned back by its child", {1, 1, 1}, {0, 40, 0}, {1, 1, 1}, {0, -40, 0}, {0, 0, 0}},
        {"turned after its inverse was asked", {-6, 0.5f, 2}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {20, 0, -35}},
    };
    LogCapture log;
    ApplicationOptions o;
    o.consoleLog = false;
    Application app(o);
    auto make = [](const Parent& p) {
        GameObject* root = GameObject::Create("Parent");
        root->transform()->SetLocalPosition(p.position);
        root->transform()->SetLocalEulerAngles(p.euler);
        root->transform()->SetLocalScale(p.scale);
        Transform* parent = root->transform();
        if (p.childEuler != glm::vec3(0)) {
            parent = GameObject::Create("Child", parent)->transform();
            parent->SetLocalEulerAngles(p.childEuler);
        }
        if (p.lateEuler != glm::vec3(0)) {
            (void)parent->worldToLocalMatrix();
            parent->SetLocalEulerAngles(p.lateEuler);
        }
        return parent;
    };
    for (const Parent& left : parents) {
        for (const Parent& joined : parents) {
            SCOPED_TRACE(std::string("from ") + left.name + " to " + joined.name);
            Transform* from = make(left);
            Transform* parent = make(joined);
            GameObject* walker = GameObject::Create("Walker", from);
            walker->transform()->SetLocalPosition({0.3f, -1.7f, 2.9f});
            walker->transform()->SetLocalEulerAngles({15, 70, -5});
            walker->transform()->SetLocalScale({1.5f, 1, 0.75f});
            const glm::vec3 wp = ChainPosition(*walker->transform());
            const glm::quat wr = ChainRotation(*walker->transform());
            const glm::vec3 ws = ChainScale(*walker->transform());
            const glm::vec3 ps = ChainScale(*parent);
            const glm::vec3 position = glm::vec3(glm::inverse(ChainMatrix(*parent)) * glm::vec4(wp, 1.0f));
            const glm::quat rotation = glm::normalize(glm::inverse(ChainRotation(*parent)) * wr);
            const glm::vec3 scale = ws / ps;

            walker->transform()->SetParent(parent);
            EXPECT_EQ(walker->transform()->localPosition(), position);
            EXPECT_EQ(walker->transform()->localRotation(), rotation);
            EXPECT_EQ(walker->transform()->localScale(), scale);
            EXPECT_EQ(walker->transform()->position(), ChainPosition(*walker->transform()));
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(PoseCacheRules, RefusedReParentLogsAndChangesNothing)
{
    ApplicationOptions o;
    o.consoleLog = false;
    LogCapture log;
    Application app(o);
    City city;
    const glm::vec3 before = city.e->transform()->position();
    city.b->transform()->SetParent(city.e->transform());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "child of its own descendant"));
    EXPECT_EQ(city.b->transform()->parent(), city.a->transform());
    EXPECT_EQ(city.e->transform()->position(), before);
    // A leaf asked to become its own child.
    city.e->transform()->SetParent(city.e->transform());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(city.e->transform()->parent(), city.c->transform());
    EXPECT_EQ(city.e->transform()->position(), before);
}

// The inverse is made on a transform's first ask: one first asked only after edits, and a copy
// of one whose inverse was already made, each answer the inverse of their own chain.
TEST(PoseCacheRules, AnInverseFirstAskedLateOrOnACopyIsItsOwn)
{
    ApplicationOptions o;
    o.consoleLog = false;
    Application app(o);
    GameObject* root = GameObject::Create("Root");
    GameObject* leaf = GameObject::Create("Leaf", root->transform());
    root->transform()->SetLocalPosition({3, 0, 1});
    root->transform()->SetLocalEulerAngles({0, 40, 0});
    leaf->transform()->SetLocalPosition({0, 2, 5});
    leaf->transform()->SetLocalScale({2, 1, 1});
    (void)leaf->transform()->position();
    root->transform()->SetLocalScale({1, 3, 1});
    EXPECT_EQ(leaf->transform()->worldToLocalMatrix(), glm::inverse(ChainMatrix(*leaf->transform())));

    const glm::mat4 rootInverse = root->transform()->worldToLocalMatrix();
    GameObject* copy = Instantiate(*root);
    copy->transform()->SetLocalPosition({-8, 1, 0});
    for (GameObject* g : {root, leaf, copy, copy->transform()->GetChild(0)->gameObject()}) {
        SCOPED_TRACE(g->name());
        EXPECT_EQ(g->transform()->worldToLocalMatrix(), glm::inverse(ChainMatrix(*g->transform())));
    }
    EXPECT_EQ(root->transform()->worldToLocalMatrix(), rootInverse);
    EXPECT_NE(copy->transform()->worldToLocalMatrix(), rootInverse);
}

// Parents whose inverses were made and which were then destroyed leave their blocks to the next
// ones asked: each new parent answers the inverse of its own chain, never a value left behind, and
// a child joining it with its world pose kept lands where it was.
TEST(PoseCacheRules, AnInverseInABlockLeftByADestroyedParentIsItsOwn)
{
    ApplicationOptions o;
    o.consoleLog = false;
    Application app(o);
    struct Pose {
        glm::vec3 position;
        glm::vec3 euler;
        glm::vec3 scale;
    };
    const Pose poses[] = {
        {{3, 0, 1}, {0, 40, 0}, {1, 1, 1}},
        {{-7, 2, 0}, {10, 0, 30}, {2, 2, 2}},
        {{0, 0, 12}, {0, -90, 0}, {1, 3, 0.5f}},
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<GameObject*> parents;
        for (const Pose& p : poses) {
            GameObject* g = GameObject::Create("Group");
            g->transform()->SetLocalPosition(p.position + glm::vec3(static_cast<float>(round), 0, 0));
            g->transform()->SetLocalEulerAngles(p.euler);
            g->transform()->SetLocalScale(p.scale);
            parents.push_back(g);
        }
        for (GameObject* g : parents) {
            EXPECT_EQ(g->transform()->worldToLocalMatrix(), glm::inverse(ChainMatrix(*g->transform())));
            GameObject* crew = GameObject::Create("Crew");
            crew->transform()->SetLocalPosition({1, 0, 4});
            crew->transform()->SetParent(g->transform());
            EXPECT_EQ(crew->transform()->localPosition(),
                      glm::vec3(glm::inverse(ChainMatrix(*g->transform())) * glm::vec4(1, 0, 4, 1)));
        }
        for (GameObject* g : parents) Destroy(g);
        app.RunFrames(1, 0.01f);
    }
}

} // namespace

namespace {

struct CountingWatcher : ITransformWatcher {
    int heard = 0;
    void TransformChanged(Transform&) override { ++heard; }
};

// A watcher hears every change, also one made while the pose is still marked, and nothing once
// it is taken off again.
TEST(PoseCacheRules, AWatcherHearsEachChangeUntilItIsTakenOff)
{
    ApplicationOptions o;
    o.consoleLog = false;
    Application app(o);
    City city;
    CountingWatcher watcher;
    Transform& c = *city.c->transform();
    c.SetWatcher(&watcher);
    c.SetLocalPosition({1, 1, 1});
    c.SetLocalPosition({2, 1, 1});
    c.SetLocalScale({1, 2, 1});
    EXPECT_EQ(watcher.heard, 3);
    c.SetWatcher(nullptr);
    c.SetLocalPosition({3, 1, 1});
    EXPECT_EQ(watcher.heard, 3);
    EXPECT_EQ(c.position(), ChainPosition(c));
}

} // namespace
