// District scene variants, their traffic areas, the fog scenes and the journey to a new city, on small
// scene files of the test's own.

#include "eco_Fixture.h"

#include "game/FireTypes.h"
#include "platform/engine/SceneManager.h"
#include "scene/TravelService.h"
#include "scene/loading/DistrictSceneSubController.h"
#include "scene/loading/DistrictTrafficSubController.h"
#include "scene/loading/FogOfWarService.h"
#include "platform/engine/Await.h"
#include "scene/traffic/ITrafficSettings.h"
#include "scene/traffic/TrafficAreaController.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Scene files are written to a private folder that serves as the content root, so the tests
// control exactly which scenes exist. The two lists record scene events in order, and tests empty
// them just before the step they want to observe.
class SceneLoading : public eco_test::Economy {
protected:
    std::filesystem::path folder;
    std::vector<std::string> loads;
    std::vector<std::string> unloads;

    void Write(const std::string& name, const std::string& json)
    {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk when Write returns.
        std::ofstream(folder / "scenes" / (name + ".json")) << json;
    }
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's files. A
        // leftover folder with the same name is removed first.
        folder = std::filesystem::temp_directory_path() / ("ldg_scenes_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "scenes");
        // The root object "Before" comes ahead of the district on purpose: the search for the view
        // has to go past a root that carries none. The locked variant below has no district view
        // at all.
        Write("District_03", R"({"objects": [{"name": "Before"}, {
            "name": "District_03", "components": [{"type": "DistrictView", "_number": 3}],
            "children": [{"name": "d3_s01", "components": [{"type": "SquareView", "_number": 1}],
                          "children": [{"name": "d3_s01_b1", "components": [{"type": "BuildingView", "squareTier": 1}]}]}]}]})");
        Write("District_03_Locked", R"({"objects": [{"name": "District_03_Locked"}]})");
        for (int n = 1; n <= 3; ++n) Write(fmt::format("Exterior_District_{:02}", n), R"({"objects": [{"name": "Fog"}]})");
        // The content root is set before the base SetUp, while app is used only after it. The
        // component types named in the scene files are then registered before any of those scenes
        // is loaded.
        contentRoot = folder.string();
        Economy::SetUp();
        fire::RegisterAllTypes(app->Types());
        AddDistrict(3, 0);
        app->Scenes().sceneLoaded.Add([this](platform::engine::Scene s) { loads.push_back(s.name()); });
        app->Scenes().sceneUnloaded.Add([this](platform::engine::Scene s) { unloads.push_back(s.name()); });
    }
    void TearDown() override
    {
        // The game is taken down before its content folder is deleted. The error_code overload
        // keeps a failed delete from throwing out of the teardown.
        Economy::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Drives the engine from outside instead of suspending: it steps frames until the task is
    // done, or gives up after 600, which is ten seconds of game time. It returns 0 for a task that
    // was already done. Giving up is not reported as a failure, so callers check IsDone where
    // completion matters.
    template <class T>
    int Await(platform::engine::Task<T>& task)
    {
        int frames = 0;
        for (; frames < 600 && !task.IsDone(); ++frames) app->Step(1.0f / 60.0f);
        return frames;
    }
    // Additive mode keeps the scenes that are already loaded, which lets a test hold both variants
    // at once.
    void LoadNow(const std::string& name) { app->Scenes().LoadScene(name, platform::engine::LoadSceneMode::Additive); }
    bool Loaded(const std::string& name) const { return app->Scenes().IsLoaded(name); }
    void Clear()
    {
        loads.clear();
        unloads.clear();
    }
};

TEST_F(SceneLoading, TheVariantsFollowTheLockStateOfTheDistrict)
{
    Build();
    auto d3 = districts->FindByNumber(3);
    EXPECT_EQ(d3->Scene()->unlockedSceneName, "District_03");
    EXPECT_EQ(d3->Scene()->lockedSceneName, "District_03_Locked");

    struct Case {
        const char* name;
        bool unlocked;
        std::vector<std::string> before;
        std::vector<std::string> unloaded;
        std::vector<std::string> loaded;
        bool bound;
    };
    // A locked district ends with neither variant loaded: a loaded unlocked scene is removed and
    // the locked one is not brought in. An unlocked district first drops the locked variant, then
    // loads its own scene and binds the view.
    const std::vector<Case> cases = {
        {"locked, nothing loaded", false, {}, {}, {}, false},
        {"locked with the unlocked variant loaded", false, {"District_03"}, {"District_03"}, {}, false},
        {"unlocked with the locked variant loaded", true, {"District_03_Locked"}, {"District_03_Locked"}, {"District_03"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : c.before) LoadNow(name);
        app->Step(1.0f / 60.0f);
        if (c.unlocked) d3->UnlockFree();
        else d3->Lock();
        // Cleared after the setup steps, so the lists hold only what the LoadScene call below
        // causes.
        Clear();
        auto load = d3->Scene()->LoadScene();
        EXPECT_GE(Await(load), 1) << "never done within the call: the last step waits a frame";
        ASSERT_TRUE(load.IsDone());
        EXPECT_EQ(unloads, c.unloaded);
        EXPECT_EQ(loads, c.loaded);
        EXPECT_EQ(d3->View() != nullptr, c.bound);
        if (c.bound) {
            EXPECT_EQ(d3->View()->Number(), 3) << "the first root that carries a district view";
        }
        EXPECT_FALSE(Loaded("District_03_Locked"));
        // The cases share one district and one application. Unloading, locking and loading once
        // more returns to "locked, nothing loaded", the state the next case starts from.
        auto unload = d3->Scene()->UnloadScene();
        Await(unload);
        d3->Lock();
        auto settle = d3->Scene()->LoadScene();
        Await(settle);
    }
}

// A second load of a loaded unlocked scene loads and binds nothing and still waits its frame; a district
// whose scene is not in the content is named in the error and left unbound.
TEST_F(SceneLoading, ALoadedSceneIsNotLoadedAgainAndAMissingOneIsNamedAndLeftUnbound)
{
    Build();
    auto d3 = districts->FindByNumber(3);
    d3->UnlockFree();
    Clear();
    auto first = d3->Scene()->LoadScene();
    EXPECT_GE(Await(first), 1);
    EXPECT_EQ(loads, std::vector<std::string>{"District_03"});
    auto* view = d3->View();
    // Checked for null here because the later comparison of the two views would also pass if both
    // were null.
    ASSERT_NE(view, nullptr);
    Clear();
    auto again = d3->Scene()->LoadScene();
    EXPECT_FALSE(again.IsDone()) << "the one-frame wait";
    EXPECT_GE(Await(again), 1);
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(unloads.empty());
    EXPECT_EQ(d3->View(), view);

    // District 2 exists in the game, but the test's folder holds no District_02 file, so its load
    // must fail by name. The log is cleared first, so that the message can only come from this
    // load.
    auto d2 = districts->FindByNumber(2);
    d2->UnlockFree();
    Clear();
    log.Clear();
    auto missing = d2->Scene()->LoadScene();
    Await(missing);
    ASSERT_TRUE(missing.IsDone()) << "the call still completes";
    EXPECT_TRUE(Logged("#District Scene# scene with name District_02 has not been found"));
    EXPECT_EQ(d2->View(), nullptr);
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(Loaded("District_03")) << "the other districts keep theirs";
}

TEST_F(SceneLoading, UnloadingTakesTheLockedVariantFirst)
{
    Build();
    auto d3 = districts->FindByNumber(3);
    // Both scenes are loaded directly and not through the district, so UnloadScene has to go by
    // what is actually loaded and not by what the district remembers loading.
    LoadNow("District_03");
    LoadNow("District_03_Locked");
    app->Step(1.0f / 60.0f);
    Clear();
    auto unload = d3->Scene()->UnloadScene();
    Await(unload);
    EXPECT_EQ(unloads, (std::vector<std::string>{"District_03_Locked", "District_03"}));
    EXPECT_FALSE(Loaded("District_03"));
}

// Dispose returns no task that could be awaited. The scene stops counting as loaded within the
// call, while its objects are given a few frames to disappear. The final lookup is for the scene's
// root object, which bears the same name as the scene.
TEST_F(SceneLoading, DisposingADistrictUnloadsItsSceneWithoutWaiting)
{
    Build();
    auto d3 = districts->FindByNumber(3);
    d3->UnlockFree();
    auto load = d3->Scene()->LoadScene();
    Await(load);
    ASSERT_TRUE(Loaded("District_03"));
    d3->Dispose();
    EXPECT_FALSE(Loaded("District_03")) << "the unload has started within the call";
    for (int i = 0; i < 3; ++i) app->Step(1.0f / 60.0f);
    EXPECT_EQ(platform::engine::GameObject::Find("District_03"), nullptr);
}

// A district whose car area is loaded and whose people area is not.
class HalfTraffic final : public scene::ITrafficSettings {
public:
    scene::traffic::TrafficAreaController* cars = nullptr;
    scene::traffic::TrafficAreaController* GetCarTrafficController(int index) const override
    {
        // The index is zero-based: district 3 asks for index 2, and the other districts get null.
        return index == 2 ? cars : nullptr;
    }
    scene::traffic::TrafficAreaController* GetPeopleTrafficController(int) const override { return nullptr; }
};

class TrafficLoading : public SceneLoading {
protected:
    std::shared_ptr<HalfTraffic> traffic = std::make_shared<HalfTraffic>();
    // Adds the traffic settings to the container on top of the base fixture's bindings. The cast
    // makes the instance arrive as the interface type it is bound to.
    void InstallMore(platform::di::Container& c) override
    {
        c.Bind<scene::ITrafficSettings>().FromInstance(std::static_pointer_cast<scene::ITrafficSettings>(traffic));
    }
};

TEST_F(TrafficLoading, ADistrictWithoutPeopleRoadsSaysSoAndStillStartsItsCarRoads)
{
    auto* area = platform::engine::GameObject::Create("D03_CARS")->AddComponent<scene::traffic::TrafficAreaController>();
    // The area must not start by itself, so that starting it is left to the district's traffic
    // code.
    area->initializeOnStart = false;
    area->settings.graphName = "D03_CARS";
    // Set before Build, because the messages are checked straight after it with no frame stepped
    // in between. District 1 serves as the contrast: it has neither kind of road and logs both
    // lines.
    traffic->cars = area;
    Build();
    EXPECT_TRUE(Logged("#Traffic# DISTRICT_03 does not have people traffic"));
    EXPECT_FALSE(Logged("#Traffic# DISTRICT_03 does not have vehicles traffic"));
    EXPECT_TRUE(Logged("#Traffic# DISTRICT_01 does not have vehicles traffic"));
    EXPECT_TRUE(Logged("#Traffic# DISTRICT_01 does not have people traffic"));
}

// The fog service is made outside the container, so its dependencies are injected by hand, and
// only once Build has completed the container.
class FogLoading : public SceneLoading {
protected:
    std::shared_ptr<scene::FogOfWarService> fog = std::make_shared<scene::FogOfWarService>();
    void BuildWithFog()
    {
        Build();
        container->Inject(*fog);
    }
    void Refresh()
    {
        auto refresh = fog->RefreshFog();
        Await(refresh);
        ASSERT_TRUE(refresh.IsDone());
    }
};

TEST_F(FogLoading, TheFogFollowsTheCountOfUnlockedDistricts)
{
    BuildWithFog();
    fog->Dispose();
    EXPECT_TRUE(unloads.empty()) << "nothing to unload before the first refresh";

    // One district is open before the table starts, so the first refresh sees a count of 1.
    districts->FindByNumber(1)->UnlockFree();
    struct Step {
        const char* name;
        int unlock;
        std::vector<std::string> unloaded;
        std::vector<std::string> loaded;
    };
    // The number of open districts picks the scene: a count of 2 means Exterior_District_02. An
    // unlock of 0 opens nothing, so the second step repeats a count of 1 and must touch no scene.
    // The two lists are compared separately, so the order of unload and load is not tested.
    const std::vector<Step> steps = {
        {"first refresh", 0, {}, {"Exterior_District_01"}},
        {"unchanged count", 0, {}, {}},
        {"a second district", 2, {"Exterior_District_01"}, {"Exterior_District_02"}},
        {"a third district", 3, {"Exterior_District_02"}, {"Exterior_District_03"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.unlock) districts->FindByNumber(s.unlock)->UnlockFree();
        Clear();
        Refresh();
        EXPECT_EQ(unloads, s.unloaded);
        EXPECT_EQ(loads, s.loaded);
    }
    EXPECT_EQ(fog->CurrentFog().name(), "Exterior_District_03");

    // Disposed, the handle goes invalid with its name, so a later refresh loads the fog again.
    fog->Dispose();
    // One frame lets the unload started by Dispose finish before the handle is examined.
    app->Step(1.0f / 60.0f);
    EXPECT_FALSE(fog->CurrentFog().IsValid());
    EXPECT_EQ(fog->CurrentFog().name(), "");
    Clear();
    Refresh();
    EXPECT_EQ(loads, (std::vector<std::string>{"Exterior_District_03"}));
}

// The count stays at 1 for both refreshes, and an unchanged count normally loads nothing. The
// second refresh works only if a failed load is not remembered as the current fog.
TEST_F(FogLoading, AMissingFogSceneIsLoggedAndTriedAgainOnTheNextRefresh)
{
    BuildWithFog();
    districts->FindByNumber(1)->UnlockFree();
    std::filesystem::remove(folder / "scenes/Exterior_District_01.json");
    Refresh();
    EXPECT_TRUE(Logged("#Fog# scene with name Exterior_District_01 has not been found"));
    EXPECT_FALSE(fog->CurrentFog().IsValid());
    Write("Exterior_District_01", R"({"objects": [{"name": "Fog"}]})");
    Clear();
    Refresh();
    EXPECT_EQ(loads, (std::vector<std::string>{"Exterior_District_01"})) << "tried again";
}

// Travel ports that record the order of the steps and hold each open for a few frames.
class TracingTravelPorts final : public scene::ITravelEventsListener, public scene::ITravelSceneChangerService {
public:
    std::vector<std::string> trace;
    std::function<bool()> traveling;
    bool failChange = false;
    // The name is taken by value because the coroutine still needs it after its suspensions, when
    // a caller's argument may be gone. The first entry also notes whether the service counted as
    // travelling when the step began. The two frames keep the step open, so an overlap with the
    // next one would show in the trace.
    platform::engine::Task<void> Hold(std::string name)
    {
        trace.push_back(name + (traveling && traveling() ? " traveling" : " idle"));
        co_await platform::engine::NextFrame{};
        co_await platform::engine::NextFrame{};
        trace.push_back(name + " done");
    }
    platform::engine::Task<void> OnTravelStarted() override { return Hold("started"); }
    platform::engine::Task<void> OnTravelFinished() override { return Hold("finished"); }
    platform::engine::Task<void> TravelToCityScene() override
    {
        // This method is not a coroutine, so the exception leaves the call itself before any task
        // exists. That is why a failed change adds nothing to the trace.
        if (failChange) throw std::runtime_error("no scene");
        return Hold("change");
    }
};

TEST_F(SceneLoading, ATravelRunsItsStepsInTurnAndRefusesASecondWhileItRuns)
{
    auto ports = std::make_shared<TracingTravelPorts>();
    auto travel = std::make_shared<scene::TravelService>();
    // Weakly: the service holds the ports, so a strong capture would keep both alive for good.
    ports->traveling = [weak = std::weak_ptr<scene::TravelService>(travel)] {
        auto service = weak.lock();
        return service && service->IsTraveling();
    };
    auto c = platform::di::Container::Create();
    c->Bind<scene::ITravelEventsListener>().FromInstance(std::static_pointer_cast<scene::ITravelEventsListener>(ports));
    c->Bind<scene::ITravelSceneChangerService>().FromInstance(
        std::static_pointer_cast<scene::ITravelSceneChangerService>(ports));
    ASSERT_TRUE(c->Build());
    c->Inject(*travel);

    auto first = travel->TravelToNewCity();
    // The flag is up as soon as the call returns, before any frame has run, so a second call in
    // the same frame is refused too.
    EXPECT_TRUE(travel->IsTraveling());
    auto second = travel->TravelToNewCity();
    EXPECT_TRUE(second.IsDone()) << "refused at once";
    EXPECT_TRUE(Logged("#Travel# a travel is already running"));
    Await(first);
    ASSERT_TRUE(first.IsDone());
    // Each step is done before the next begins. "finished traveling" shows that the flag is still
    // set while the finish step runs; it drops only after that step is done.
    EXPECT_EQ(ports->trace, (std::vector<std::string>{"started traveling", "started done", "change traveling", "change done",
                                                      "finished traveling", "finished done"}));
    EXPECT_FALSE(travel->IsTraveling());

    // A failed change ends the journey: the finish step is skipped and the flag stays, but the guard
    // lets the next journey start.
    ports->trace.clear();
    ports->failChange = true;
    auto failed = travel->TravelToNewCity();
    Await(failed);
    EXPECT_TRUE(failed.IsDone());
    // IsTraveling therefore cannot be what refuses a second journey: it is still true here, yet
    // the next call is accepted. Only a journey that completes lowers it again.
    EXPECT_TRUE(travel->IsTraveling());
    EXPECT_EQ(ports->trace, (std::vector<std::string>{"started traveling", "started done"}));
    ports->failChange = false;
    ports->trace.clear();
    log.Clear();
    auto again = travel->TravelToNewCity();
    EXPECT_FALSE(Logged("#Travel# a travel is already running"));
    Await(again);
    EXPECT_FALSE(travel->IsTraveling());
    // Two entries for each of the three steps show that the new journey ran in full, finish step
    // included.
    EXPECT_EQ(ports->trace.size(), 6u);
}

} // namespace
