/*
 * Tests the store of finished walks: how its keys are formed, how a stored walk is replayed, and
 * how the store is saved to and loaded from a preference. Most cases use one hand-made walk of
 * three segments. Replay goes through the walk system and a test unit, while the key and storage
 * cases use a cache directly.
 */
#include <string>
#include <vector>

#include "platform/engine/Preferences.h"
#include "tests/scene/scene_Support.h"
#include "tests/scene/walk_Support.h"

using namespace scene;
using platform::engine::LogLevel;
using scenetest::TestWalker;
using scenetest::WalkFrame;

namespace {

// Walks three sides of a square, each 4 units long. For i = 1 the segment runs from (0,0,4) to
// (4,0,4), so its direction is (1,0,0). The start times 100, 101 and 102 are far from the test
// clock, so a replay that kept them would show.
UnitWalkModel ThreeSegments()
{
    UnitWalkModel m;
    const glm::vec3 points[] = {{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        UnitWalkSegment& s = m.At(i);
        s.inUse = 1;
        s.Start = points[i];
        s.End = points[i + 1];
        s.Displacement = s.End - s.Start;
        s.Direction = glm::normalize(s.Displacement);
        s.StartTime = 100.0 + i;
        s.MaxTimeToReachEnd = 1.0;
        s.EndTime = s.StartTime + 1.0;
    }
    return m;
}

class WalkCache : public scenetest::SceneApp {
protected:
    UnitWalkSystem system;
    void SetUp() override
    {
        SceneApp::SetUp();
        system.Initialize(0.0);
    }
    void TearDown() override
    {
        // A frame leaves a job running, so it is ended before the application is taken down.
        system.EndJob();
        SceneApp::TearDown();
    }
};

// Both name pairs join to the key "a-b-c", so the second walk meets an entry that is already there
// and is dropped. Its changed end point shows which of the two was kept.
TEST_F(WalkCache, NamesConcatenateAndTheFirstWalkStays)
{
    UnitWalkCache cache;
    UnitWalkModel first = ThreeSegments();
    cache.AddToCache("a-b", "c", first);
    UnitWalkModel other = ThreeSegments();
    other.At(0).End = {9, 9, 9};
    cache.AddToCache("a", "b-c", other);
    EXPECT_EQ(cache.Count(), 1);
    ASSERT_NE(cache.GetFromCache("a", "b-c"), nullptr);
    EXPECT_EQ(cache.GetFromCache("a", "b-c")->Get(0).End, glm::vec3(0, 0, 4));
    EXPECT_EQ(cache.GetFromCache("a", "b"), nullptr);
}

TEST_F(WalkCache, AStoredWalkReplaysFromTheClockAtTheCurrentSpeed)
{
    system.AddToCache("home", "work", ThreeSegments());
    for (float speed : {2.0f, 4.0f}) {
        SCOPED_TRACE(speed);
        TestWalker* w = TestWalker::Make("w", false, &system);
        w->speed = speed;
        // Moves the clock off zero, so the replay has to start from the current time.
        WalkFrame(system, 1.5);
        const double now = system.GetCurrentTime();
        w->walk->MoveWithPathfinding({0, 0, 0}, {4, 0, 0}, "home", "work");
        // The request is still idle right after the call, so the path came from the cache.
        EXPECT_TRUE(w->seeker->IsDone());  // no search
        // Each segment must start where the one before it ended. The duration is length over
        // speed: 4 units take 2 seconds at speed 2 and 1 second at speed 4.
        double t = now;
        for (int i = 0; i < 3; ++i) {
            const UnitWalkSegment s = w->walk->Model().Get(i);
            EXPECT_EQ(s.inUse, 1);
            EXPECT_DOUBLE_EQ(s.StartTime, t);
            EXPECT_NEAR(s.MaxTimeToReachEnd, 4.0 / speed, 1e-6);
            t = s.EndTime;
        }
        EXPECT_EQ(w->walk->Model().Get(3).inUse, 0);
        EXPECT_EQ(system.ActiveUnitCount(), 1);
        // Stops this walker and runs a frame, because the next round again expects just one active
        // unit.
        w->walk->ForceStopWalk();
        WalkFrame(system, 0.1);
    }
}

TEST_F(WalkCache, OnlyNamedWalksAreOfferedAndMoveWithPathForgetsTheNames)
{
    TestWalker* w = TestWalker::Make("w", false, &system);
    // A named walk whose search fails (there are no graphs), then a walk by points.
    w->walk->MoveWithPathfinding({0, 0, 0}, {4, 0, 0}, "from", "to");
    Step();
    EXPECT_EQ(w->errors.size(), 1u);
    w->walk->MoveWithPath(std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 4}});
    EXPECT_EQ(system.Cache().Count(), 0);

    // An empty from-name is not stored either.
    w->walk->MoveWithPathfinding({0, 0, 0}, {4, 0, 0}, "", "to");
    Step();
    EXPECT_EQ(system.Cache().Count(), 0);
}

TEST_F(WalkCache, SaveAndLoadRoundTripThroughThePreference)
{
    UnitWalkCache cache;
    cache.AddToCache("a", "b", ThreeSegments());
    cache.Save();
    const std::string stored = app->Prefs().GetString("cache");
    EXPECT_NE(stored.find("[0.0,0.0,4.0]"), std::string::npos);

    // A second cache, so the walk can only have come through the preference.
    UnitWalkCache loaded;
    loaded.Load();
    ASSERT_NE(loaded.GetFromCache("a", "b"), nullptr);
    const UnitWalkModel* m = loaded.GetFromCache("a", "b");
    EXPECT_EQ(m->StoredCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const UnitWalkSegment a = ThreeSegments().Get(i), b = m->Get(i);
        EXPECT_EQ(a.End, b.End);
        EXPECT_EQ(a.Direction, b.Direction);
        EXPECT_EQ(a.EndTime, b.EndTime);
    }

    // The cache still holds the walk loaded above, so a count of 0 shows that Load drops old
    // entries even when the text is bad. An absent key is normal and logs no error.
    struct Bad {
        const char* name;
        std::string text;
        bool error;
    } bad[] = {{"absent", "", false}, {"not json", "{oops", true}, {"wrong shape", "[1,2]", true},
               {"bad vector", R"({"x":{"Segments":[{"inUse":1,"isCurve":0,"StartTime":0,"Start":[1],"Direction":[0,0,1],"End":[0,0,1],"curvePivotPoint":[0,0,0],"EndTime":1,"MaxTimeToReachEnd":1,"Displacement":[0,0,1]}]}})", true}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        // Otherwise an error from the case before would count for this one.
        log.Clear();
        if (b.text.empty()) app->Prefs().DeleteKey("cache");
        else app->Prefs().SetString("cache", b.text);
        loaded.Load();
        EXPECT_EQ(loaded.Count(), 0);
        EXPECT_EQ(log.Contains(LogLevel::Error, "walk cache"), b.error);
    }
}

TEST_F(WalkCache, AStoredWalkOverTheRingIsCut)
{
    std::string segments;
    for (int i = 0; i < 2600; ++i) {
        if (i) segments += ",";
        segments += R"({"inUse":1,"isCurve":0,"StartTime":0,"Start":[0,0,0],"Direction":[0,0,1],"End":[0,0,1],"curvePivotPoint":[0,0,0],"EndTime":1,"MaxTimeToReachEnd":1,"Displacement":[0,0,1]})";
    }
    app->Prefs().SetString("cache", R"({"a-b":{"Segments":[)" + segments + "]}}");
    UnitWalkCache cache;
    cache.Load();
    ASSERT_EQ(cache.Count(), 1);
    ASSERT_NE(cache.GetFromCache("a", "b"), nullptr);
    // The ring takes 2500 segments, so the last 100 of 2600 are cut with a warning and the walk is
    // still usable.
    EXPECT_EQ(cache.GetFromCache("a", "b")->StoredCount(), 2500);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "2600 segments"));
}

} // namespace
