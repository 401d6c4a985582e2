/*
 * Checks jobs that move transforms while the main thread goes on using them. A
 * TransformAccessArray holds the transforms and schedules a body over them; a main-thread read or
 * write of a transform in the running job first completes that job and counts as an implicit sync.
 * Each TransformJobTest runs in two modes, sequential and with a pool of two workers, and must
 * give the same results in both. The last tests check that an Application keeps its preferences
 * and repeats its random numbers across two instances.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JobSystem.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformJob.h"

using namespace platform::engine;
namespace fs = std::filesystem;

namespace {

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "services_app_XXXXXX").string();
        // If mkdtemp fails, the path stays empty and no folder is owned.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder()
    {
        // The error_code overload reports failure without throwing a filesystem error, which would
        // end the program if it left this destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

ApplicationOptions Options(const TempFolder& data, bool sequential)
{
    ApplicationOptions o;
    o.dataFolder = data.path();
    o.sequentialJobs = sequential;
    o.workers = 2;
    // A fixed seed gives each application the same random sequence, which the generator test at
    // the end relies on.
    o.seed = 1;
    o.consoleLog = false;
    return o;
}

// The parameter chooses sequential jobs when true and the worker pool when false.
class TransformJobTest : public ::testing::TestWithParam<bool> {
protected:
    // Member order matters. The folder must exist before app takes its path, and because
    // destruction runs in reverse, app is gone before the log capture and the folder are.
    TempFolder data;
    LogCapture log;
    Application app{Options(data, GetParam())};
};

TEST_P(TransformJobTest, MainThreadReadDuringTheJobSeesTheJobsWrite)
{
    auto* go = GameObject::Create("Walker");
    Transform& t = go->GetTransform();
    TransformAccessArray list({&t});

    // The job holds until the main thread is already waiting on it, so the read below really
    // happens while the job is in flight.
    auto gate = std::make_shared<std::atomic<bool>>(GetParam());
    // The gate starts open in sequential mode, where no opener thread exists to open it and the
    // body would spin forever. The body holds its own shared pointer, so the flag lives as long as
    // the job needs it.
    list.Schedule(app.Jobs(), 1, [gate](int, TransformAccess& a) {
        while (!gate->load()) std::this_thread::yield();
        a.SetPosition({1, 2, 3});
    });
    std::thread opener;
    if (!GetParam()) {
        // The opener waits for the sync counter, so the counter has to rise before the main thread
        // blocks on the job. Counting only after the wait would leave the job, the opener and the
        // reader waiting for one another.
        opener = std::thread([&list, gate] {
            while (list.ImplicitSyncCount() == 0) std::this_thread::yield();
            gate->store(true);
        });
    }
    const glm::vec3 seen = t.position();
    // The opener uses list by reference, so it must finish before list is destroyed. Destroying a
    // thread that is still joinable would also end the program.
    if (opener.joinable()) opener.join();

    EXPECT_EQ(seen, glm::vec3(1, 2, 3));
    EXPECT_EQ(list.ImplicitSyncCount(), 1);
    EXPECT_FALSE(list.HasJobInFlight());
    // The earlier read completed the job, so this write must leave the counter at 1.
    t.SetPosition({5, 5, 5}); // no job in flight: no further sync
    EXPECT_EQ(list.ImplicitSyncCount(), 1);
}

TEST_P(TransformJobTest, WritesGoThroughTheSyncToo)
{
    auto* go = GameObject::Create("Walker");
    Transform& t = go->GetTransform();
    TransformAccessArray list({&t});
    list.Schedule(app.Jobs(), 1, [](int, TransformAccess& a) { a.SetLocalPosition({1, 0, 0}); });
    // The write has to complete the job before it stores its value. Otherwise the job could put
    // (1, 0, 0) over it later, and the result would depend on timing.
    t.SetLocalPosition({0, 0, 7}); // must not be overwritten by the job afterwards
    list.Complete();
    EXPECT_EQ(t.localPosition(), glm::vec3(0, 0, 7));
}

TEST_P(TransformJobTest, WorldPoseUsesTheParentAndChildrenFollow)
{
    auto* parent = GameObject::Create("Parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    auto* unit = GameObject::Create("Unit", &parent->GetTransform());
    auto* child = GameObject::Create("Hat", &unit->GetTransform());
    child->GetTransform().SetLocalPosition({0, 1, 0});

    TransformAccessArray list({&unit->GetTransform()});
    const glm::quat facing = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    // The body gives a world pose, which has to be turned into a local one through the parent.
    // World (3, 4, 5) is (-7, 4, 5) from the parent's origin, and undoing its 90 degree turn about
    // y gives local (-5, 4, -7).
    list.Schedule(app.Jobs(), 16, [facing](int, TransformAccess& a) {
        a.SetPosition({3, 4, 5});
        a.SetRotation(facing);
    });
    // Reading the child's world pose reads its parent's, which completes the job.
    const glm::vec3 hat = child->GetTransform().position();
    // The unit turns only about y, which leaves the hat's offset (0, 1, 0) unchanged, so the hat
    // is expected at (3, 4 + 1, 5).
    EXPECT_NEAR(hat.x, 3.0f, 1e-4f);
    EXPECT_NEAR(hat.y, 5.0f, 1e-4f);
    EXPECT_NEAR(hat.z, 5.0f, 1e-4f);
    const glm::quat r = unit->GetTransform().rotation();
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(r, facing)), 1.0f, 1e-5f);
}

TEST_P(TransformJobTest, SchedulingAgainCompletesThePreviousJob)
{
    auto* go = GameObject::Create("Walker");
    TransformAccessArray list({&go->GetTransform()});
    list.Schedule(app.Jobs(), 1, [](int, TransformAccess& a) { a.SetLocalPosition({1, 0, 0}); });
    // The second body builds on the first one's result: (1, 0, 0) plus (0, 1, 0) gives (1, 1, 0).
    // If it ran before the first job was done, the x or the y part would be lost.
    list.Schedule(app.Jobs(), 1, [](int, TransformAccess& a) {
        a.SetLocalPosition(a.localPosition() + glm::vec3(0, 1, 0));
    });
    list.Complete();
    EXPECT_EQ(go->GetTransform().localPosition(), glm::vec3(1, 1, 0));
}

TEST_P(TransformJobTest, EveryTransformOfALargeListIsPlaced)
{
    constexpr int kUnits = 2500;
    TransformAccessArray list;
    for (int i = 0; i < kUnits; ++i) list.Add(&GameObject::Create("U" + std::to_string(i))->GetTransform());
    list.Schedule(app.Jobs(), 64, [](int i, TransformAccess& a) {
        const float t = static_cast<float>(i) * 0.37f;
        a.SetPosition({std::sin(t) * 10.0f, 0.0f, std::cos(t) * 10.0f});
    });
    list.Complete();
    for (int i = 0; i < kUnits; ++i) {
        const float t = static_cast<float>(i) * 0.37f;
        // Exact equality holds because the same float expression is computed again here, and these
        // objects have no parent whose pose could add rounding.
        ASSERT_EQ(list[i]->position(), glm::vec3(std::sin(t) * 10.0f, 0.0f, std::cos(t) * 10.0f)) << i;
    }
}

TEST_P(TransformJobTest, EditingTheListDoesNotWaitForTheJob)
{
    auto* first = GameObject::Create("First");
    auto* later = GameObject::Create("Later");
    TransformAccessArray list({&first->GetTransform()});
    list.Schedule(app.Jobs(), 1, [](int, TransformAccess& a) { a.SetLocalScale({3, 3, 3}); });
    // Add returns the index of the new entry. It neither completes the running job nor counts a
    // sync, and the new entry only takes part from the next schedule on.
    EXPECT_EQ(list.Add(&later->GetTransform()), 1);
    EXPECT_TRUE(list.HasJobInFlight());
    EXPECT_EQ(list.ImplicitSyncCount(), 0);
    list.Complete();
    EXPECT_EQ(first->GetTransform().localScale(), glm::vec3(3, 3, 3));
    EXPECT_EQ(later->GetTransform().localScale(), glm::vec3(1, 1, 1)); // not part of that job
}

TEST_P(TransformJobTest, DestroyedTransformsAreSkipped)
{
    auto* kept = GameObject::Create("Kept");
    auto* gone = GameObject::Create("Gone");
    TransformAccessArray list({&kept->GetTransform(), &gone->GetTransform()});
    Destroy(gone);
    app.Step(0.016f);
    // The entry of a destroyed transform becomes null but keeps its slot, so the indexes of the
    // others do not shift.
    EXPECT_EQ(list[1], nullptr);
    std::atomic<int> calls{0};
    list.Schedule(app.Jobs(), 1, [&calls](int, TransformAccess& a) {
        ++calls;
        a.SetLocalScale({2, 2, 2});
    });
    list.Complete();
    // The list still has two slots, but the body is called only for the live one.
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(kept->GetTransform().localScale(), glm::vec3(2, 2, 2));
}

TEST_P(TransformJobTest, DestroyingATransformInFlightCompletesTheJobFirst)
{
    auto* go = GameObject::Create("Doomed");
    TransformAccessArray list({&go->GetTransform()});
    auto ran = std::make_shared<std::atomic<int>>(0);
    list.Schedule(app.Jobs(), 1, [ran](int, TransformAccess& a) {
        a.SetLocalPosition({1, 1, 1});
        ++*ran;
    });
    Destroy(go);
    app.Step(0.016f);
    // The job must have run on the transform before it was destroyed; a job left in flight would
    // write to an object that is gone. The body runs exactly once and the entry then reads as
    // null.
    EXPECT_EQ(ran->load(), 1);
    EXPECT_FALSE(list.HasJobInFlight());
    EXPECT_EQ(list[0], nullptr);
}

// Entries under the root, under a parent at the identity pose and under two moved parents, several
// entries per parent: world writes land in the right local pose for each.
TEST_P(TransformJobTest, ParentPosesAreTakenPerDistinctParent)
{
    auto* identity = GameObject::Create("Identity");
    auto* moved = GameObject::Create("Moved");
    moved->GetTransform().SetPosition({10, 0, 0});
    moved->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    auto* scaled = GameObject::Create("Scaled");
    scaled->GetTransform().SetLocalScale({2, 2, 2});
    // With i % 4 the 40 entries are spread evenly, ten for each choice, and neighbouring entries
    // have different parents. Entry 3 falls under the parent scaled by 2, so world (3, y, 1) has
    // to be stored as local (1.5, y / 2, 0.5).
    Transform* parents[] = {nullptr, &identity->GetTransform(), &moved->GetTransform(), &scaled->GetTransform()};
    TransformAccessArray list;
    for (int i = 0; i < 40; ++i) list.Add(&GameObject::Create("U", parents[i % 4])->GetTransform());
    const glm::quat facing = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    // The repeated rounds schedule an unchanged list and move only y, so a pose left from the
    // round before would show as a wrong y.
    for (int round = 0; round < 3; ++round) {
        list.Schedule(app.Jobs(), 3, [facing, round](int i, TransformAccess& a) {
            a.SetPosition({static_cast<float>(i), static_cast<float>(round), 1.0f});
            a.SetRotation(facing);
        });
        list.Complete();
        for (int i = 0; i < 40; ++i) {
            const glm::vec3 p = list[i]->position();
            EXPECT_NEAR(p.x, static_cast<float>(i), 1e-4f) << i;
            EXPECT_NEAR(p.y, static_cast<float>(round), 1e-4f) << i;
            EXPECT_NEAR(p.z, 1.0f, 1e-4f) << i;
            EXPECT_NEAR(std::abs(glm::dot(list[i]->rotation(), facing)), 1.0f, 1e-5f) << i;
        }
    }
    EXPECT_EQ(list[0]->localPosition(), glm::vec3(0, 2, 1));  // under the root: local is world
    // Each round calls Complete before it reads, so none of the reads had to sync.
    EXPECT_EQ(list.ImplicitSyncCount(), 0);
}

// The body is called by reference: its state is read when the job runs, and it is not copied.
TEST_P(TransformJobTest, ScheduleRefCallsTheBodyInPlace)
{
    struct Body {
        float x = 0;
        int copies = 0;
        Body() = default;
        Body(const Body& o) : x(o.x), copies(o.copies + 1) {}
        void operator()(int, TransformAccess& a) const { a.SetLocalPosition({x, 0, 0}); }
    } body;
    auto* go = GameObject::Create("Walker");
    TransformAccessArray list({&go->GetTransform()});
    for (int i = 1; i <= 3; ++i) {
        // Changing the body here is safe for its reader only because the read at the end of the
        // previous turn completed the job that used it.
        body.x = static_cast<float>(i);
        list.ScheduleRef(app.Jobs(), 1, body);
        // This read completes the job, one implicit sync per turn, which makes the 3 expected
        // after the loop. In each turn the job must see the x set just before it.
        EXPECT_EQ(go->GetTransform().localPosition(), glm::vec3(static_cast<float>(i), 0, 0));
    }
    EXPECT_EQ(body.copies, 0);
    EXPECT_EQ(list.ImplicitSyncCount(), 3);
}

// Between two schedules of an unchanged list a transform goes: the second job skips it.
TEST_P(TransformJobTest, ATransformDestroyedBetweenJobsIsSkippedByTheNext)
{
    auto* kept = GameObject::Create("Kept");
    auto* gone = GameObject::Create("Gone");
    TransformAccessArray list({&kept->GetTransform(), &gone->GetTransform()});
    std::atomic<int> calls{0};
    // Both jobs use this body by reference, so it has to stay alive and in place until the second
    // one completes.
    auto body = [&calls](int, TransformAccess& a) {
        ++calls;
        a.SetLocalPosition(a.localPosition() + glm::vec3(1, 0, 0));
    };
    list.ScheduleRef(app.Jobs(), 1, body);
    list.Complete();
    EXPECT_EQ(calls.load(), 2);
    Destroy(gone);
    app.Step(0.016f);
    list.ScheduleRef(app.Jobs(), 1, body);
    list.Complete();
    // The first job made two calls and the second makes one, for the entry that is left. That
    // entry was moved in both, hence x = 2 below.
    EXPECT_EQ(calls.load(), 3);
    EXPECT_EQ(kept->GetTransform().localPosition(), glm::vec3(2, 0, 0));
}

// Between two jobs the main thread reads and moves a walker, reads its child and re-parents or
// moves its parent: the next job still syncs on a read and places the walker against the parent
// it has then.
TEST_P(TransformJobTest, WhatTheMainThreadDoesBetweenJobsCountsForTheNext)
{
    // One action for the main thread to take between two jobs. The flag says which parent the unit
    // must have afterwards.
    struct Case {
        const char* name;
        std::function<void(Transform& unit, Transform& hat, Transform& oldParent, Transform& newParent)> between;
        bool underNewParent;
    };
    const std::vector<Case> cases = {
        {"read", [](Transform& u, Transform&, Transform&, Transform&) { (void)u.position(); }, false},
        {"moved", [](Transform& u, Transform&, Transform&, Transform&) { u.SetPosition({9, 9, 9}); }, false},
        {"child read", [](Transform&, Transform& h, Transform&, Transform&) { (void)h.position(); }, false},
        {"parent moved", [](Transform&, Transform&, Transform& p, Transform&) { p.SetPosition({-4, 0, 2}); }, false},
        {"parent from identity", [](Transform&, Transform&, Transform& p, Transform&) {
             p.SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
         }, false},
        {"re-parented", [](Transform& u, Transform&, Transform&, Transform& n) { u.SetParent(&n); }, true},
        {"re-parented keeping local", [](Transform& u, Transform&, Transform&, Transform& n) { u.SetParent(&n, false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* oldParent = GameObject::Create("Old");
        auto* newParent = GameObject::Create("New");
        // The new parent is moved and scaled, so placing the unit with the old parent's pose would
        // miss the target clearly.
        newParent->GetTransform().SetPosition({100, 0, 0});
        newParent->GetTransform().SetLocalScale({2, 2, 2});
        auto* unit = GameObject::Create("Unit", &oldParent->GetTransform());
        auto* hat = GameObject::Create("Hat", &unit->GetTransform());
        hat->GetTransform().SetLocalPosition({0, 1, 0});
        TransformAccessArray list({&unit->GetTransform()});
        glm::vec3 target(1, 2, 3);
        auto body = [&target](int, TransformAccess& a) { a.SetPosition(target); };
        // The first job runs before the action, so whatever the list keeps about the unit and its
        // parent dates from before the change.
        list.ScheduleRef(app.Jobs(), 1, body);
        list.Complete();
        c.between(unit->GetTransform(), hat->GetTransform(), oldParent->GetTransform(), newParent->GetTransform());

        // The body reads target by reference, so it may only change while no job is in flight, as
        // is the case after the Complete above.
        target = glm::vec3(5, 6, 7);
        list.ScheduleRef(app.Jobs(), 1, body);
        const int before = list.ImplicitSyncCount();
        const glm::vec3 seen = hat->GetTransform().position();  // completes the job first
        // Reading the hat needs the pose of the unit above it, and that one read has to count
        // exactly one sync, whatever the action was.
        EXPECT_EQ(list.ImplicitSyncCount(), before + 1);
        const glm::vec3 at = unit->GetTransform().position();
        EXPECT_NEAR(at.x, 5.0f, 1e-4f);
        EXPECT_NEAR(at.y, 6.0f, 1e-4f);
        EXPECT_NEAR(at.z, 7.0f, 1e-4f);
        // The offset is computed through the unit instead of being written as (5, 7, 7), because
        // re-parenting with the local pose kept lets the new parent's scale of 2 stretch it.
        EXPECT_NEAR(glm::length(seen - unit->GetTransform().TransformPoint({0, 1, 0})), 0.0f, 1e-4f);
        EXPECT_EQ(unit->GetTransform().parent(), c.underNewParent ? &newParent->GetTransform() : &oldParent->GetTransform());
        Destroy(oldParent);
        Destroy(newParent);
        app.Step(0.016f);
    }
}

// A transform that leaves the list, or whose list goes, is left unfenced: reading it later counts no
// sync and reaches no list (the sanitizer build sees no stale access).
TEST_P(TransformJobTest, ATransformLeavingTheListIsLetGo)
{
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* c = GameObject::Create("C");
    {
        TransformAccessArray list({&a->GetTransform(), &b->GetTransform(), &c->GetTransform()});
        auto body = [](int, TransformAccess& t) { t.SetLocalPosition(t.localPosition() + glm::vec3(1, 0, 0)); };
        list.ScheduleRef(app.Jobs(), 1, body);
        // Swap-back removal moves the last entry into the freed slot, so the list goes from a, b,
        // c to c, b. The running job still covers all three.
        list.RemoveAtSwapBack(0);  // while the job is in flight: a stays fenced until it completes
        EXPECT_EQ(list.ImplicitSyncCount(), 0);
        // The removed transform is still part of the running job, so reading it completes that job
        // and raises the counter to 1.
        EXPECT_EQ(a->GetTransform().localPosition(), glm::vec3(1, 0, 0));
        EXPECT_EQ(list.ImplicitSyncCount(), 1);
        list.ScheduleRef(app.Jobs(), 1, body);
        // The second job is in flight but does not include this transform, so the value stays at
        // (1, 0, 0) and the counter at 1.
        EXPECT_EQ(a->GetTransform().localPosition(), glm::vec3(1, 0, 0));  // not in this job
        EXPECT_EQ(list.ImplicitSyncCount(), 1);
        list.Complete();
        EXPECT_EQ(list.length(), 2);
        // This transform was moved to another slot between the jobs but took part in both, so its
        // x is 2.
        EXPECT_EQ(c->GetTransform().localPosition(), glm::vec3(2, 0, 0));
    }
    // The list is gone: none of its transforms points at it.
    b->GetTransform().SetPosition({0, 0, 1});
    // The list has been destroyed by now, so these writes and the reads after them must work
    // without it.
    c->GetTransform().SetPosition({0, 0, 2});
    EXPECT_EQ(b->GetTransform().position(), glm::vec3(0, 0, 1));
    EXPECT_EQ(c->GetTransform().localPosition(), glm::vec3(0, 0, 2));
}

// Two lists share a transform: each schedule takes it, completing the other's job on it first.
TEST_P(TransformJobTest, TwoListsSharingATransformTakeItInTurn)
{
    auto* go = GameObject::Create("Shared");
    Transform& t = go->GetTransform();
    TransformAccessArray first({&t});
    TransformAccessArray second({&t});
    auto toX = [](int, TransformAccess& a) { a.SetLocalPosition({1, 0, 0}); };
    auto toY = [](int, TransformAccess& a) { a.SetLocalPosition({0, 1, 0}); };
    for (int round = 0; round < 2; ++round) {
        // From the second round on, this list takes the transform back after having used it
        // before, so the handover is tried with the transform already known to both lists.
        first.ScheduleRef(app.Jobs(), 1, toX);
        second.ScheduleRef(app.Jobs(), 1, toY);  // the first job is done before the second takes it
        EXPECT_FALSE(first.HasJobInFlight());
        // The second job's value must win because it was scheduled later, and this read completes
        // that job, as the next check shows.
        EXPECT_EQ(t.localPosition(), glm::vec3(0, 1, 0));
        EXPECT_FALSE(second.HasJobInFlight());
        first.ScheduleRef(app.Jobs(), 1, toX);
        EXPECT_EQ(t.localPosition(), glm::vec3(1, 0, 0));
        EXPECT_FALSE(first.HasJobInFlight());
    }
}

// A watcher on a transform of the list hears the job's change when the job completes.
TEST_P(TransformJobTest, AWatcherHearsTheJobsChange)
{
    // Counts the change notices for one transform.
    struct Watcher : ITransformWatcher {
        int heard = 0;
        void TransformChanged(Transform&) override { ++heard; }
    } watcher;
    auto* go = GameObject::Create("Watched");
    Transform& t = go->GetTransform();
    TransformAccessArray list({&t});
    auto body = [](int, TransformAccess& a) { a.SetLocalPosition(a.localPosition() + glm::vec3(1, 0, 0)); };
    list.ScheduleRef(app.Jobs(), 1, body);
    list.Complete();
    // The watcher is set after a first job, when the list already knows the transform, so later
    // jobs have to notice that someone is listening now.
    t.SetWatcher(&watcher);
    (void)t.localPosition();  // the list hears of the transform again
    for (int i = 0; i < 2; ++i) {
        list.ScheduleRef(app.Jobs(), 1, body);
        const int before = watcher.heard;
        list.Complete();
        // At least one notice is required for each job; the exact number is left open.
        EXPECT_GT(watcher.heard, before);
    }
    // The transform holds a pointer to a local object, so it is cleared before that object goes
    // out of scope.
    t.SetWatcher(nullptr);
    // One job before the watcher was set and two in the loop each add 1 to x.
    EXPECT_EQ(t.localPosition(), glm::vec3(3, 0, 0));
}

// Each test of the fixture is run once per value, and the name tells the two modes apart in the
// report.
INSTANTIATE_TEST_SUITE_P(Modes, TransformJobTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Sequential" : "ThreadPool"; });

TEST(ServicesApplication, PreferencesSurviveANewApplicationOnTheSameFolder)
{
    TempFolder data;
    {
        // The inner block destroys the first application before the second opens the same folder,
        // and the folder object outside the block outlives both.
        Application app(Options(data, true));
        app.Prefs().SetInt("music", 0);
        app.Prefs().SetString("lang", "es");
        app.Step(0.016f); // written at the end of the frame
        EXPECT_FALSE(app.Prefs().HasUnsavedChanges());
    }
    Application again(Options(data, true));
    // The default of 1 differs from the stored 0, so a lost entry cannot pass as a kept one.
    EXPECT_EQ(again.Prefs().GetInt("music", 1), 0);
    EXPECT_EQ(again.Prefs().GetString("lang"), "es");
}

TEST(ServicesApplication, TheSeedMakesTheSharedGeneratorRepeat)
{
    TempFolder data;
    std::vector<int> first, second;
    {
        Application app(Options(data, true));
        for (int i = 0; i < 10; ++i) first.push_back(app.GetRandom().Range(0, 1000));
    }
    {
        Application app(Options(data, true));
        // The newest application installs its own generator as the shared one, so drawing through
        // Shared below has to repeat what the first application drew through GetRandom.
        EXPECT_EQ(&Random::Shared(), &app.GetRandom());
        for (int i = 0; i < 10; ++i) second.push_back(Random::Shared().Range(0, 1000));
    }
    EXPECT_EQ(first, second);
}

} // namespace
