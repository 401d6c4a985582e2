/*
 * Checks three pools that hand out and take back scene objects: InternalPool, which is built
 * around a parent transform, and the components ObjectPool and Pool. The shared fixture supplies
 * an application, a container, an inactive prefab and a holder object. PoolProbe counts
 * injections, which shows whether a copy was injected once or repeatedly. Destruction takes effect
 * in a later application step, so tests that destroy objects call Step before they look at the
 * result.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/pools/InternalPool.h"
#include "kernel/pools/ObjectPool.h"
#include "kernel/pools/Pool.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Transform.h"

using kernel::InternalPool;
using kernel::ObjectPool;
using platform::engine::GameObject;

namespace {

// Counts the injections it receives.
class PoolProbe : public platform::engine::Component, public platform::di::IInjectable {
public:
    // Stays 0 for an object no pool has injected; the tests expect 1 after registration, however
    // often it is spawned.
    int injections = 0;
    void Inject(platform::di::Container&) override { ++injections; }
};

// The prefab sits at the top level and not under the holder, so it is neither registered as a
// placed copy nor counted by ChildCount.
class Pools : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> container;
    PoolProbe* prefab = nullptr;
    GameObject* holder = nullptr;

    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        options.seed = 1;
        app = std::make_unique<platform::engine::Application>(options);
        container = platform::di::Container::Create(nullptr, "pools");
        GameObject* t = GameObject::Create("Marker");
        t->SetActive(false);
        prefab = t->AddComponent<PoolProbe>();
        holder = GameObject::Create("Markers");
    }
    void TearDown() override
    {
        // The container goes first, while the application and its scene objects still exist.
        container.reset();
        app.reset();
    }

    // Counts direct children of the holder, used and free alike; a copy moved to another parent is
    // not counted.
    int ChildCount() const { return holder->GetTransform().childCount(); }
    // Objects already under the chosen parent join the pool, so a second pool in the same test
    // needs a parent of its own. A null parent means the holder.
    std::unique_ptr<InternalPool<PoolProbe>> MakePool(int initialSize, GameObject* under = nullptr)
    {
        return std::make_unique<InternalPool<PoolProbe>>(prefab, &(under ? under : holder)->GetTransform(),
                                                         initialSize, *container);
    }
};

} // namespace

TEST_F(Pools, PlacedCopiesJoinFirstAndInitialSizeOnlyTopsUp)
{
    struct Case {
        int placed, initialSize, expectedSize;
    };
    // The initial size is a minimum for the total and not a number of extra copies: 5 placed with
    // initial 3 stays at 5, while 2 placed with initial 4 gets 2 more.
    for (const Case c : {Case{5, 3, 5}, Case{0, 3, 3}, Case{2, 4, 4}}) {
        // The test framework has already run SetUp once, so the first pass tears that application
        // down too; without this, copies from one case would count as placed in the next.
        TearDown(); // a fresh application per case
        SetUp();
        std::vector<PoolProbe*> placed;
        for (int i = 0; i < c.placed; ++i)
            placed.push_back(GameObject::Create("Placed", &holder->GetTransform())->AddComponent<PoolProbe>());
        auto pool = MakePool(c.initialSize);
        EXPECT_EQ(c.expectedSize, pool->Size()) << c.placed << " placed, initial " << c.initialSize;
        EXPECT_EQ(c.expectedSize, ChildCount());
        // Placed copies are held to the same state as made ones: free, inactive and injected once.
        for (int i = 0; i < pool->Size(); ++i) {
            PoolProbe* p = pool->Entries()[static_cast<size_t>(i)].sceneObject.get();
            EXPECT_FALSE(pool->Entries()[static_cast<size_t>(i)].isUsed);
            EXPECT_FALSE(p->gameObject()->activeSelf());
            EXPECT_EQ(1, p->injections) << "each registered object is injected once";
            if (i < c.placed) {
                EXPECT_EQ(placed[static_cast<size_t>(i)], p) << "placed copies come first";
            }
        }
    }
}

// The order of giving back does not matter. Here c (index 2) is returned before b (index 1), yet b
// comes out first, and a at index 0 is skipped because it is still in use.
TEST_F(Pools, ReuseTakesTheLowestRegistrationIndex)
{
    auto pool = MakePool(3);
    PoolProbe* a = pool->Spawn();
    PoolProbe* b = pool->Spawn();
    PoolProbe* c = pool->Spawn();
    EXPECT_TRUE(a->gameObject()->activeSelf());
    pool->Despawn(c);
    pool->Despawn(b);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(b, pool->Spawn()) << "b registered before c";
    EXPECT_EQ(c, pool->Spawn());
    EXPECT_EQ(3, pool->Size());
}

TEST_F(Pools, DespawnTwiceOrForeignObjectChangesNothingElse)
{
    auto pool = MakePool(2);
    // Under the shared holder this pool would take in the first pool's copies as placed ones.
    auto other = MakePool(1, GameObject::Create("OtherMarkers"));
    PoolProbe* a = pool->Spawn();
    PoolProbe* foreign = other->Spawn();
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    // Moved away while in use, so the check on the parent below shows that Despawn moves it back.
    a->transform()->SetParent(&elsewhere->GetTransform());
    pool->Despawn(a);
    pool->Despawn(a);
    EXPECT_EQ(&holder->GetTransform(), a->transform()->parent()) << "given back under the container";
    // An object of another pool is ignored: it stays active, and its own pool still counts it as
    // used.
    pool->Despawn(foreign);
    EXPECT_TRUE(foreign->gameObject()->activeSelf());
    EXPECT_TRUE(other->Entries()[0].isUsed);
    // a has the lowest index and is free, so it comes out first. Had the second Despawn freed it
    // again in some list, the next Spawn would return it once more.
    EXPECT_EQ(a, pool->Spawn());
    EXPECT_NE(a, pool->Spawn()) << "a was free once, not twice";
}

TEST_F(Pools, ExhaustedPoolGrowsByExactlyOneCopy)
{
    auto pool = MakePool(2);
    pool->Spawn();
    pool->Spawn();
    // Taken when both copies are in use, so the difference after the third Spawn is the growth
    // alone.
    const int before = ChildCount();
    PoolProbe* grown = pool->Spawn();
    ASSERT_NE(nullptr, grown);
    EXPECT_EQ(3, pool->Size());
    EXPECT_EQ(before + 1, ChildCount());
    EXPECT_TRUE(grown->gameObject()->activeSelf());
    EXPECT_EQ(1, grown->injections);
    EXPECT_EQ("Marker(Clone)", grown->gameObject()->name()) << "a plain engine copy";
}

// Made up front, the copies are free ones as the initial size's are; spawning them grows nothing, and a
// smaller reservation takes none away.
TEST_F(Pools, AReservationGrowsToItsSizeWithFreeCopiesAndNeverShrinks)
{
    auto pool = MakePool(1);
    PoolProbe* first = pool->Spawn();
    // The reservation is for the total, used objects included: 1 in use + 2 new free copies = 3.
    pool->Reserve(3);
    EXPECT_EQ(3, pool->Size());
    EXPECT_EQ(3, ChildCount());
    std::vector<PoolProbe*> spawned;
    for (int i = 0; i < 2; ++i) spawned.push_back(pool->Spawn());
    EXPECT_EQ(3, pool->Size()) << "the reserved copies were handed out";
    for (PoolProbe* p : spawned) {
        EXPECT_NE(first, p);
        EXPECT_TRUE(p->gameObject()->activeSelf());
        EXPECT_EQ(1, p->injections);
    }
    // 2 is below the present size of 3, so nothing changes.
    pool->Reserve(2);
    EXPECT_EQ(3, pool->Size());
}

TEST_F(Pools, DeadFreeEntryIsDroppedInsteadOfGrowingEveryTime)
{
    auto pool = MakePool(3);
    PoolProbe* first = pool->Entries()[0].sceneObject.get();
    PoolProbe* second = pool->Entries()[1].sceneObject.get();
    platform::engine::Destroy(first->gameObject());
    // The step carries out the destruction, so entry 0 no longer leads to a live object when Spawn
    // reaches it.
    app->Step(0.125f);
    EXPECT_EQ(second, pool->Spawn());
    // Spawn removed the dead entry on its way: 3 entries became 2, and the former index 1 is now
    // index 0.
    EXPECT_EQ(2, pool->Size());
    pool->Spawn();
    EXPECT_EQ(2, pool->Size()) << "the remaining free copy served the second spawn";
    pool->Despawn(second);
    EXPECT_EQ(second, pool->Spawn());
}

TEST_F(Pools, DisposeDestroysUsedAndFreeObjects)
{
    auto pool = MakePool(2);
    PoolProbe* used = pool->Spawn();
    // A handle can report that its object is gone, which the raw pointer cannot; it is taken
    // before Dispose for the check after the step.
    auto usedHandle = platform::engine::Handle<PoolProbe>::From(used);
    pool->Dispose();
    EXPECT_EQ(0, pool->Size());
    // The raw pointer may still be read here, because Dispose deactivates at once but the
    // destruction waits for the next step.
    EXPECT_FALSE(used->gameObject()->activeSelf());
    app->Step(0.125f);
    EXPECT_FALSE(usedHandle);
    EXPECT_EQ(0, ChildCount());
}

TEST_F(Pools, ObjectPoolInitialisesOnceAndParksFreeObjects)
{
    GameObject* host = GameObject::Create("PoolHost");
    GameObject* parked = GameObject::Create("Parked");
    GameObject* preset = GameObject::Create("Preset");
    auto* pool = host->AddComponent<ObjectPool>();
    pool->initialElements = 3;
    pool->pooledPosition = glm::vec3(0, -100, 0);
    pool->pooledParent = &parked->GetTransform();
    pool->SetPrefab(prefab->gameObject());
    // Entered as used and left active, so the checks below show that Initialize frees and
    // deactivates pre-set elements.
    pool->pooledElements.push_back(kernel::PoolElement{preset->handle(), true});
    // Done before Initialize, so that the copies made there can be injected.
    container->Inject(*pool);

    pool->Initialize();
    // The second call changes nothing: the count stays at 3, one pre-set element and two copies.
    pool->Initialize();
    EXPECT_EQ(3, pool->Count());
    EXPECT_EQ(3, parked->GetTransform().childCount());
    EXPECT_FALSE(preset->activeSelf());
    EXPECT_FALSE(pool->pooledElements[0].IsUsed);
    EXPECT_EQ(glm::vec3(0, -100, 0), preset->GetTransform().position());
    auto* made = pool->pooledElements[1].SceneObject.get();
    EXPECT_EQ(1, made->GetComponent<PoolProbe>()->injections);

    // The pre-set element has the lowest index, so it is provided before the copies.
    EXPECT_EQ(preset, pool->Provide());
    EXPECT_TRUE(preset->activeSelf());
    // Detached to the top level, so that Free has to bring it back under the pooled parent.
    preset->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(pool->Free(preset));
    EXPECT_EQ(&parked->GetTransform(), preset->GetTransform().parent());
    EXPECT_FALSE(pool->Free(host)) << "not an element";
}

TEST_F(Pools, ObjectPoolFreeWithoutReparentKeepsPlace)
{
    GameObject* host = GameObject::Create("PoolHost");
    // This pool is given no container, and it still fills and grows.
    auto* pool = host->AddComponent<ObjectPool>();
    pool->reparentOnFree = false;
    pool->initialElements = 1;
    pool->SetPrefab(prefab->gameObject());
    pool->Initialize();
    GameObject* a = pool->Provide();
    GameObject* b = pool->Provide();
    EXPECT_EQ(2, pool->Count()) << "grew by one";
    GameObject* user = GameObject::Create("User");
    a->GetTransform().SetParent(&user->GetTransform());
    EXPECT_TRUE(pool->Free(a));
    // With reparentOnFree off, Free only deactivates; the object stays where its user put it.
    EXPECT_EQ(&user->GetTransform(), a->GetTransform().parent());
    EXPECT_FALSE(a->activeSelf());

    pool->FreeAll();
    EXPECT_FALSE(b->activeSelf());
    // The first call removes b from the elements, so the second finds nothing and returns false.
    EXPECT_TRUE(pool->Unregister(b));
    EXPECT_FALSE(pool->Unregister(b));
    EXPECT_EQ(1, pool->Count());
    pool->Dispose();
    EXPECT_EQ(0, pool->Count());
    app->Step(0.125f);
    // Dispose destroys a through its entry, although a still sits under the user object and not
    // under a parent of the pool.
    EXPECT_EQ(0, user->GetTransform().childCount());
}

TEST_F(Pools, ComponentPoolHasNoGuardAndKeepsPresetActive)
{
    GameObject* host = GameObject::Create("PoolHost");
    auto* pool = host->AddComponent<kernel::Pool<PoolProbe>>();
    PoolProbe* preset = GameObject::Create("Preset")->AddComponent<PoolProbe>();
    pool->pooledElements.push_back({platform::engine::Handle<PoolProbe>::From(preset), true});
    pool->prefab = prefab;
    pool->initialElements = 2;
    pool->SetContainer(*container);
    pool->Initialize();
    // A repeated call adds nothing here, since the two elements already reach initialElements.
    pool->Initialize();
    EXPECT_EQ(2u, pool->pooledElements.size());
    EXPECT_TRUE(preset->gameObject()->activeSelf()) << "pre-set elements are not deactivated";
    // The used flag is cleared as in ObjectPool, but the object itself is left active.
    EXPECT_FALSE(pool->pooledElements[0].isUsed);
    PoolProbe* made = pool->pooledElements[1].sceneObject.get();
    EXPECT_EQ(1, made->injections);
    // No parent is set on this pool.
    EXPECT_EQ(nullptr, made->transform()->parent()) << "made at the scene's top level";

    EXPECT_EQ(preset, pool->Provide());
    EXPECT_EQ(made, pool->Provide());
    PoolProbe* third = pool->Provide();
    EXPECT_EQ(3u, pool->pooledElements.size());
    EXPECT_TRUE(pool->Free(third));
    EXPECT_FALSE(third->gameObject()->activeSelf());
    // The prefab is the source of the copies and not an element, so it cannot be given back.
    EXPECT_FALSE(pool->Free(prefab));
}
