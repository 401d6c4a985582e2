#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

using namespace platform::engine;

namespace {

struct Runs : Component {
    void Update() override { ++updates; }
    int updates = 0;
};
struct RunsLate : Component {
    void LateUpdate() override {}
};
struct RunsBoth : Component {
    void Update() override {}
    void LateUpdate() override {}
    void FixedUpdate() override {}
};

// The order a full walk of the loaded scenes gives (what the lists used to be rebuilt from).
std::vector<Component*> FullWalk(uint32_t bit)
{
    std::vector<Component*> out;
    ForEachLoadedObject(true, [&](GameObject& g) {
        for (const auto& c : g.Components())
            if (c->callbackMask() & bit) out.push_back(c.get());
        return true;
    });
    return out;
}

struct Town {
    std::vector<GameObject*> objects;
    GameObject* Make(const std::string& name, GameObject* parent, int kind)
    {
        GameObject* g = GameObject::Create(name, parent ? parent->transform() : nullptr);
        if (kind & 1) g->AddComponent<Runs>();
        if (kind & 2) g->AddComponent<RunsLate>();
        if (kind & 4) g->AddComponent<RunsBoth>();
        objects.push_back(g);
        return g;
    }
    GameObject* Get(const std::string& name) const
    {
        for (GameObject* g : objects)
            if (g->name() == name) return g;
        return nullptr;
    }
    Town()
    {
        GameObject* a = Make("A", nullptr, 1);
        GameObject* b = Make("B", a, 3);
        Make("C", b, 4);
        Make("D", a, 1);
        GameObject* e = Make("E", nullptr, 2);
        Make("F", e, 5);
        GameObject* pool = Make("Pool", nullptr, 0);
        for (int i = 0; i < 4; ++i) Make("P" + std::to_string(i), pool, 1)->SetActive(false);
    }
};

struct ListCase {
    const char* name;
    std::function<void(Town&)> edit;
};

class UpdateLists : public ::testing::TestWithParam<ListCase> {
protected:
    UpdateLists() : app(Opts()) {}
    static ApplicationOptions Opts()
    {
        ApplicationOptions o;
        o.consoleLog = false;
        return o;
    }
    void ExpectSameAsFullWalk(const char* when)
    {
        World& w = World::Current();
        for (uint32_t bit : {uint32_t(kCbUpdate), uint32_t(kCbLateUpdate), uint32_t(kCbFixedUpdate)})
            EXPECT_EQ(w.UpdateOrder(bit), FullWalk(bit)) << when << ", list " << bit;
    }
    LogCapture log;
    Application app;
};

TEST_P(UpdateLists, OrderAfterTheEditEqualsAFullWalk)
{
    Town town;
    app.Step(1.0f / 60.0f);
    ExpectSameAsFullWalk("before");
    GetParam().edit(town);
    ExpectSameAsFullWalk("after the edit");
    app.Step(1.0f / 60.0f);
    ExpectSameAsFullWalk("a frame later");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << ::testing::PrintToString(log.Texts());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UpdateLists,
    ::testing::Values(
        ListCase{"nothing", [](Town&) {}},
        ListCase{"re-parent a subtree to the end", [](Town& t) { t.Get("B")->transform()->SetParent(t.Get("F")->transform()); }},
        ListCase{"re-parent to the front of another root",
                 [](Town& t) {
                     t.Get("D")->transform()->SetParent(t.Get("E")->transform());
                     t.Get("D")->transform()->SetAsFirstSibling();
                 }},
        ListCase{"re-parent to the root", [](Town& t) { t.Get("C")->transform()->SetParent(nullptr); }},
        ListCase{"move a root first", [](Town& t) { t.Get("E")->transform()->SetAsFirstSibling(); }},
        ListCase{"sibling order", [](Town& t) { t.Get("D")->transform()->SetSiblingIndex(0); }},
        ListCase{"create a child in the middle",
                 [](Town& t) {
                     GameObject* g = t.Make("New", t.Get("B"), 7);
                     g->transform()->SetAsFirstSibling();
                 }},
        ListCase{"add a component", [](Town& t) { t.Get("A")->AddComponent<RunsBoth>(); }},
        ListCase{"destroy a subtree",
                 [](Town& t) {
                     Destroy(t.Get("B"));
                     Application::Current().Step(1.0f / 60.0f);
                 }},
        ListCase{"destroy a component",
                 [](Town& t) {
                     Destroy(t.Get("B")->GetComponent<Runs>());
                     Application::Current().Step(1.0f / 60.0f);
                 }},
        ListCase{"pool take and return",
                 [](Town& t) {
                     for (int i = 0; i < 20; ++i) {
                         GameObject* p = t.Get("P" + std::to_string(i % 4));
                         p->transform()->SetParent(t.Get(i % 2 ? "A" : "E")->transform());
                         p->SetActive(true);
                         p->SetActive(false);
                         p->transform()->SetParent(t.Get("Pool")->transform());
                     }
                 }},
        ListCase{"move again before the list is walked",
                 [](Town& t) {
                     // The fixed walk between the moves leaves the other lists' old entries in place.
                     World& w = World::Current();
                     t.Get("D")->transform()->SetParent(t.Get("E")->transform());
                     t.Get("C")->transform()->SetParent(t.Get("A")->transform());
                     w.RunFixedUpdate();
                     t.Get("D")->transform()->SetParent(t.Get("B")->transform());
                     t.Get("C")->transform()->SetParent(t.Get("F")->transform());
                     w.RunFixedUpdate();
                     t.Get("D")->transform()->SetParent(nullptr);
                 }},
        ListCase{"move then destroy before the list is walked",
                 [](Town& t) {
                     World& w = World::Current();
                     t.Get("C")->transform()->SetParent(t.Get("A")->transform());
                     t.Get("F")->transform()->SetParent(t.Get("A")->transform());
                     w.RunFixedUpdate();
                     Destroy(t.Get("C"));
                     Destroy(t.Get("F")->GetComponent<RunsBoth>());
                     w.FlushDestroy();
                 }},
        ListCase{"move among siblings and back",
                 [](Town& t) {
                     t.Get("D")->transform()->SetAsFirstSibling();
                     World::Current().RunFixedUpdate();
                     t.Get("D")->transform()->SetAsLastSibling();
                     t.Get("B")->transform()->SetSiblingIndex(0);
                 }},
        ListCase{"an object over leaves moved among its siblings then a leaf given an update",
                 [](Town& t) {
                     t.Get("B")->transform()->SetAsLastSibling();
                     World::Current().RunFixedUpdate();
                     t.Get("C")->AddComponent<Runs>();
                     t.Get("A")->transform()->SetAsLastSibling();
                 }},
        ListCase{"instantiate a copy under a parent",
                 [](Town& t) { Instantiate(*t.Get("A"), t.Get("E")->transform()); }},
        ListCase{"children rotated through their parent both ways",
                 [](Town& t) {
                     // Each move applied on its own, so entries leave one end of their chunk and
                     // come in at the other, over and over.
                     for (const char* parent : {"A", "Pool"}) {
                         Transform* p = t.Get(parent)->transform();
                         for (int i = 0; i < 40; ++i) {
                             p->GetChild(0)->SetAsLastSibling();
                             World::Current().RunFixedUpdate();
                         }
                         for (int i = 0; i < 40; ++i) {
                             p->GetChild(p->childCount() - 1)->SetAsFirstSibling();
                             World::Current().RunFixedUpdate();
                         }
                     }
                 }},
        ListCase{"many appends at one place",
                 [](Town& t) {
                     for (int i = 0; i < 300; ++i) {
                         GameObject* p = t.Get("P" + std::to_string(i % 4));
                         p->transform()->SetParent(t.Get("A")->transform());
                         p->transform()->SetParent(t.Get("Pool")->transform());
                     }
                 }}),
    [](const ::testing::TestParamInfo<ListCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ' || ch == '-') ch = '_';
        return n;
    });

// A walk sees its list as it was when it started: an object moved by an earlier component this
// frame still gets its update once.
struct Mover : Component {
    Transform* what = nullptr;
    Transform* to = nullptr;
    void Update() override
    {
        if (what) what->SetParent(to);
        what = nullptr;
    }
};

TEST(UpdateListWalk, AnObjectMovedDuringTheWalkIsUpdatedOnceThisFrame)
{
    ApplicationOptions o;
    o.consoleLog = false;
    Application app(o);
    GameObject* first = GameObject::Create("First");
    auto* mover = first->AddComponent<Mover>();
    GameObject* later = GameObject::Create("Later");
    auto* runs = later->AddComponent<Runs>();
    GameObject* early = GameObject::Create("Early");
    app.Step(1.0f / 60.0f);
    const int before = runs->updates;
    // Moves the later object ahead of the mover: it is not walked twice nor skipped.
    early->transform()->SetAsFirstSibling();
    mover->what = later->transform();
    mover->to = early->transform();
    app.Step(1.0f / 60.0f);
    EXPECT_EQ(runs->updates, before + 1);
    EXPECT_EQ(World::Current().UpdateOrder(kCbUpdate), FullWalk(kCbUpdate));
}

// A moved entry is taken out by the walk that meets it at its old place: an object moved (some of
// them twice between walks, some destroyed right after) is updated exactly once a frame wherever
// it went, and a destroyed one never again.
TEST(UpdateListWalk, MovedObjectsAreUpdatedOnceAFrame)
{
    ApplicationOptions o;
    o.consoleLog = false;
    Application app(o);
    std::vector<GameObject*> groups;
    std::vector<Runs*> items;
    for (int g = 0; g < 6; ++g) {
        groups.push_back(GameObject::Create("Group"));
        for (int i = 0; i < 60; ++i)
            items.push_back(GameObject::Create("Item", groups.back()->transform())->AddComponent<Runs>());
    }
    app.Step(1.0f / 60.0f);
    std::vector<int> expected;
    for (Runs* r : items) expected.push_back(r->updates);
    std::vector<bool> gone(items.size(), false);
    uint32_t seed = 777;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int frame = 0; frame < 15; ++frame) {
        for (int k = 0; k < 40; ++k) {
            const size_t i = next(static_cast<uint32_t>(items.size()));
            if (gone[i]) continue;
            items[i]->transform()->SetParent(groups[next(static_cast<uint32_t>(groups.size()))]->transform());
            if (k % 5 == 0) World::Current().RunFixedUpdate();  // the update list keeps its old entries
            if (k % 13 == 0) {
                Destroy(items[i]->gameObject());
                World::Current().FlushDestroy();
                gone[i] = true;
            }
        }
        app.Step(1.0f / 60.0f);
        for (size_t i = 0; i < items.size(); ++i) {
            if (gone[i]) continue;
            ++expected[i];
            ASSERT_EQ(items[i]->updates, expected[i]) << "frame " << frame << ", item " << i;
        }
        ASSERT_EQ(World::Current().UpdateOrder(kCbUpdate), FullWalk(kCbUpdate)) << "frame " << frame;
    }
}

// Re-parenting and pooling find an object among its siblings from where it was last seen; every
// removal before it, every move and every destruction must leave the answers those of the lists.
TEST(HierarchyPlaces, SiblingIndicesFollowRemovalsMovesAndDestruction)
{
    ApplicationOptions o;
    o.consoleLog = false;
    Application app(o);
    GameObject* parent = GameObject::Create("Parent");
    std::vector<GameObject*> kids;
    for (int i = 0; i < 40; ++i) kids.push_back(GameObject::Create("Kid" + std::to_string(i), parent->transform()));
    GameObject* other = GameObject::Create("Other");
    auto expectTrue = [&](const char* when) {
        const auto& list = parent->transform()->children();
        for (size_t i = 0; i < list.size(); ++i)
            ASSERT_EQ(list[i]->GetSiblingIndex(), static_cast<int>(i)) << when << ", child " << i;
        const auto& roots = parent->scene().GetRootGameObjects();
        for (size_t i = 0; i < roots.size(); ++i)
            ASSERT_EQ(roots[i]->transform()->GetSiblingIndex(), static_cast<int>(i)) << when << ", root " << i;
    };
    expectTrue("made");
    for (int i = 0; i < 20; ++i) kids[static_cast<size_t>(i)]->transform()->SetParent(other->transform());
    expectTrue("the first half moved away");  // the rest moved down by 20, past any short search
    kids[39]->transform()->SetSiblingIndex(0);
    kids[25]->transform()->SetAsLastSibling();
    expectTrue("moved among siblings");
    kids[5]->transform()->SetParent(parent->transform());
    kids[30]->transform()->SetParent(nullptr);
    expectTrue("to the end and to the roots");
    Destroy(kids[22]);
    Destroy(other);
    app.Step(1.0f / 60.0f);
    expectTrue("destroyed");
    parent->transform()->SetAsLastSibling();
    expectTrue("a root moved");
}

// Enough components for the lists to split and drop chunks: many moves between groups, a pool
// drained at one end and refilled at the other, and destructions, each frame checked against a full walk.
TEST(UpdateListWalk, ManyMovesAcrossChunksKeepTheOrder)
{
    ApplicationOptions o;
    o.consoleLog = false;
    Application app(o);
    std::vector<GameObject*> groups;
    std::vector<GameObject*> items;
    for (int g = 0; g < 12; ++g) {
        groups.push_back(GameObject::Create("Group"));
        for (int i = 0; i < 100; ++i) {
            GameObject* item = GameObject::Create("Item", groups.back()->transform());
            item->AddComponent<Runs>();
            if (i % 3 == 0) item->AddComponent<RunsBoth>();
            items.push_back(item);
        }
    }
    app.Step(1.0f / 60.0f);
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int frame = 0; frame < 20; ++frame) {
        for (int k = 0; k < 60; ++k) {
            GameObject* item = items[next(static_cast<uint32_t>(items.size()))];
            Transform* to = groups[next(static_cast<uint32_t>(groups.size()))]->transform();
            item->transform()->SetParent(to);
            if (k % 4 == 0) item->transform()->SetAsFirstSibling();
        }
        if (frame % 5 == 4) {
            const size_t victim = next(static_cast<uint32_t>(items.size()));
            Destroy(items[victim]);
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(victim));
        }
        app.Step(1.0f / 60.0f);
        for (uint32_t bit : {uint32_t(kCbUpdate), uint32_t(kCbLateUpdate), uint32_t(kCbFixedUpdate)})
            ASSERT_EQ(World::Current().UpdateOrder(bit), FullWalk(bit)) << "frame " << frame << ", list " << bit;
    }
}

// A list's chunks outlive their entries: a whole group moved out at once empties many chunks, and
// the list filled again elsewhere, then grown past its size, keeps the order of a full walk.
TEST(UpdateListWalk, ChunksEmptiedAtOnceAndFilledAgainKeepTheOrder)
{
    ApplicationOptions o;
    o.consoleLog = false;
    Application app(o);
    GameObject* from = GameObject::Create("From");
    GameObject* to = GameObject::Create("To");
    std::vector<GameObject*> items;
    for (int i = 0; i < 400; ++i) {
        items.push_back(GameObject::Create("Item", from->transform()));
        items.back()->AddComponent<Runs>();
    }
    app.Step(1.0f / 60.0f);
    auto expectWalk = [](const char* what) {
        ASSERT_EQ(World::Current().UpdateOrder(kCbUpdate), FullWalk(kCbUpdate)) << what;
    };
    for (GameObject* item : items) item->transform()->SetParent(to->transform());
    app.Step(1.0f / 60.0f);
    expectWalk("moved out at once");
    for (size_t i = 0; i < items.size(); i += 2) items[i]->transform()->SetParent(from->transform());
    app.Step(1.0f / 60.0f);
    expectWalk("half moved back");
    for (int i = 0; i < 600; ++i) GameObject::Create("More", i % 2 ? from->transform() : to->transform())->AddComponent<Runs>();
    app.Step(1.0f / 60.0f);
    expectWalk("grown past its size");
    EXPECT_EQ(World::Current().UpdateOrder(kCbUpdate).size(), 1000u);
}

// Components of one object share its order key and follow their places on it: an object with more
// of them than a chunk holds spans chunk boundaries, and entries moved in beside it still land in
// order, each frame checked against a full walk.
TEST(UpdateListWalk, AnObjectWithMoreComponentsThanAChunkKeepsTheirOrder)
{
    ApplicationOptions o;
    o.consoleLog = false;
    Application app(o);
    std::vector<GameObject*> groups;
    std::vector<GameObject*> crowds;
    std::vector<GameObject*> singles;
    for (int g = 0; g < 3; ++g) {
        groups.push_back(GameObject::Create("Group"));
        GameObject* crowd = GameObject::Create("Crowd", groups.back()->transform());
        for (int i = 0; i < 75; ++i) crowd->AddComponent<Runs>();
        crowds.push_back(crowd);
        for (int i = 0; i < 20; ++i) {
            singles.push_back(GameObject::Create("Single", groups.back()->transform()));
            singles.back()->AddComponent<Runs>();
        }
    }
    app.Step(1.0f / 60.0f);
    for (int frame = 0; frame < 12; ++frame) {
        GameObject* crowd = crowds[static_cast<size_t>(frame) % crowds.size()];
        // Added before the move, the new last component is queued before the others.
        crowd->AddComponent<Runs>();
        crowd->transform()->SetParent(groups[static_cast<size_t>(frame + 1) % groups.size()]->transform());
        if (frame % 2 == 0) crowd->transform()->SetAsFirstSibling();
        for (size_t k = 0; k < 6; ++k) {
            GameObject* single = singles[(static_cast<size_t>(frame) * 7 + k * 11) % singles.size()];
            single->transform()->SetParent(groups[(static_cast<size_t>(frame) + k) % groups.size()]->transform());
        }
        app.Step(1.0f / 60.0f);
        ASSERT_EQ(World::Current().UpdateOrder(kCbUpdate), FullWalk(kCbUpdate)) << "frame " << frame;
    }
}

// A pool's traffic: objects returned to the end of the pool's root and taken to the end of a group,
// ten each way per frame. Appends at one place use small steps of the room after it, so they never
// run out of keys and renumber the world; the order still equals a full walk.
TEST(UpdateListWalk, PoolTrafficAppendsWithoutRenumbering)
{
    ApplicationOptions o;
    o.consoleLog = false;
    Application app(o);
    std::vector<GameObject*> groups;
    for (int g = 0; g < 4; ++g) {
        groups.push_back(GameObject::Create("Group"));
        for (int i = 0; i < 50; ++i) GameObject::Create("Item", groups.back()->transform())->AddComponent<Runs>();
    }
    GameObject* pool = GameObject::Create("Pool");
    std::vector<GameObject*> parked;
    for (int i = 0; i < 100; ++i) {
        GameObject* g = GameObject::Create("Pooled", pool->transform());
        g->AddComponent<Runs>();
        g->SetActive(false);
        parked.push_back(g);
    }
    GameObject::Create("After")->AddComponent<Runs>();  // the pool's end is not the world's end
    std::vector<GameObject*> taken;
    app.Step(1.0f / 60.0f);
    const int renumbered = World::Current().listRebuilds();
    for (int frame = 0; frame < 150; ++frame) {
        for (int i = 0; i < 10 && !taken.empty(); ++i) {
            GameObject* g = taken.front();
            taken.erase(taken.begin());
            g->transform()->SetParent(pool->transform());
            g->SetActive(false);
            parked.push_back(g);
        }
        for (int i = 0; i < 10; ++i) {
            GameObject* g = parked.front();
            parked.erase(parked.begin());
            g->transform()->SetParent(groups[static_cast<size_t>(frame + i) % groups.size()]->transform());
            g->SetActive(true);
            taken.push_back(g);
        }
        app.Step(1.0f / 60.0f);
        if (frame % 25 == 24) {
            ASSERT_EQ(World::Current().UpdateOrder(kCbUpdate), FullWalk(kCbUpdate)) << "frame " << frame;
        }
    }
    EXPECT_EQ(World::Current().listRebuilds(), renumbered);
}

// A scrolled list's rows (each with a label under it) rotated through their parent the way a list
// view moves the row leaving one end to the other, hundreds of times in one direction. Neither
// direction runs out of keys and renumbers the world; the order still equals a full walk.
TEST(UpdateListWalk, RowsRotatedThroughAListKeepTheOrderWithoutRenumbering)
{
    struct Case {
        const char* name;
        bool toFront;
    };
    for (const Case& c : {Case{"end to front", true}, Case{"front to end", false}}) {
        SCOPED_TRACE(c.name);
        ApplicationOptions o;
        o.consoleLog = false;
        Application app(o);
        GameObject* content = GameObject::Create("Content");
        for (int i = 0; i < 12; ++i) {
            GameObject* row = GameObject::Create("Row", content->transform());
            row->AddComponent<Runs>();
            GameObject::Create("Label", row->transform())->AddComponent<Runs>();
        }
        GameObject::Create("After")->AddComponent<Runs>();  // the list's end is not the world's end
        app.Step(1.0f / 60.0f);
        const int renumbered = World::Current().listRebuilds();
        Transform* rows = content->transform();
        for (int move = 0; move < 300; ++move) {
            if (c.toFront) rows->GetChild(rows->childCount() - 1)->SetAsFirstSibling();
            else rows->GetChild(0)->SetAsLastSibling();
            if (move % 50 == 49) {
                app.Step(1.0f / 60.0f);
                ASSERT_EQ(World::Current().UpdateOrder(kCbUpdate), FullWalk(kCbUpdate)) << "move " << move;
            }
        }
        EXPECT_EQ(World::Current().listRebuilds(), renumbered);
    }
}

} // namespace
