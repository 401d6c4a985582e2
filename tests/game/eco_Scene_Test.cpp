// The city scene's side of the economy: district scenes loaded and bound, and the minimal views.

#include "eco_Fixture.h"

#include "game/FireTypes.h"
#include "game/TaskLoadDistricts.h"
#include "platform/engine/SceneManager.h"
#include "scene/loading/DistrictDecorationSubController.h"
#include "scene/loading/DistrictSceneSubController.h"
#include "scene/loading/DistrictTrafficSubController.h"
#include "scene/buildings/BuildingMarkers.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Writes its own scene files for each test: District_01 has a district view, District_02 has none,
// and District_03 is deliberately absent.
class DistrictScenes : public eco_test::Economy {
protected:
    std::filesystem::path folder;

    void SetUp() override
    {
        // The process id keeps test runs in parallel processes apart, and the removal clears what
        // an earlier run with the same id left behind.
        folder = std::filesystem::temp_directory_path() / ("eco_scenes_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "scenes");
        // One district, one square and one building; the tests look them up as district 1, square
        // (1, 1) and D01_S01_B01, with the square starting at level 1.
        std::ofstream(folder / "scenes/District_01.json") << R"({"objects": [{
            "name": "District_01", "components": [{"type": "DistrictView", "_number": 1}],
            "children": [{"name": "d1_s01", "components": [{"type": "SquareView", "_number": 1, "_initialLevel": 1}],
                          "children": [{"name": "D01_S01_B01", "components": [{"type": "BuildingView", "squareTier": 1}]}]}]}]})";
        // A district scene whose root carries no district view.
        std::ofstream(folder / "scenes/District_02.json") << R"({"objects": [{"name": "Nothing"}]})";
        // The content root is set before the base SetUp runs, while the types are registered after
        // it, through the app.
        contentRoot = folder.string();
        Economy::SetUp();
        fire::RegisterAllTypes(app->Types());
    }
    void TearDown() override
    {
        // The base is torn down first, so the scene files still exist while it shuts down.
        Economy::TearDown();
        // With an error code, a failed removal is reported there instead of throwing, so cleanup
        // cannot fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Steps frames until the load ends; answers the frames it took.
    int Await(platform::engine::Task<void>& load)
    {
        // The limit of 600 steps is ten seconds of game time. A load that never ends returns 600
        // instead of hanging, so callers check IsDone where it matters. A load that is done on
        // entry returns 0.
        int frames = 0;
        for (; frames < 600 && !load.IsDone(); ++frames) app->Step(1.0f / 60.0f);
        return frames;
    }
};

TEST_F(DistrictScenes, AnUnlockedDistrictLoadsItsSceneBindsItsViewAndEndsAFrameLater)
{
    Build();
    auto d1 = districts->FindByNumber(1);
    auto load = d1->Scene()->LoadScene();
    EXPECT_FALSE(load.IsDone());
    // More than one frame, as the scene load itself spans frames; the repeated call below takes
    // exactly one.
    EXPECT_GT(Await(load), 1);
    ASSERT_TRUE(load.IsDone());
    EXPECT_TRUE(app->Scenes().IsLoaded("District_01"));
    ASSERT_NE(d1->View(), nullptr);
    EXPECT_NE(buildings->Find("D01_S01_B01"), nullptr);
    EXPECT_EQ(squares->Find(1, 1)->Progress()->Level(), 1);
    // Loaded already: nothing is loaded or bound again.
    auto again = d1->Scene()->LoadScene();
    EXPECT_EQ(Await(again), 1) << "only the one-frame wait";
    // Binding a second time must not register the building again, so the count stays at 1.
    EXPECT_EQ(buildings->Count(), 1u);
    // Locked again, its scene is unloaded.
    d1->Lock();
    // The same call serves both directions: it follows the lock state, and here it unloads.
    auto unload = d1->Scene()->LoadScene();
    Await(unload);
    EXPECT_FALSE(app->Scenes().IsLoaded("District_01"));
}

TEST_F(DistrictScenes, AMissingSceneOrOneWithoutADistrictViewLeavesTheDistrictUnbound)
{
    AddDistrict(3, 0);
    Build();
    // District 2 has a file without a view and district 3 has no file. Both loads must still
    // finish, and only the missing file is logged as not found.
    for (int number : {2, 3}) {
        auto district = districts->FindByNumber(number);
        district->UnlockFree();
        auto load = district->Scene()->LoadScene();
        Await(load);
        EXPECT_TRUE(load.IsDone()) << number;
        EXPECT_EQ(district->View(), nullptr) << number;
    }
    EXPECT_TRUE(Logged("#District Scene# scene with name District_03 has not been found"));
    EXPECT_FALSE(Logged("District_02 has not been found"));
}

TEST_F(DistrictScenes, LoadingTheDistrictsBindsTheUnlockedOnesThenSetsTheCameraAndMoneyPerSecond)
{
    Build();
    districts->FindByNumber(2)->UnlockFree(); // its scene has no view: it stays unbound
    auto* task = platform::engine::GameObject::Create("LoadDistricts")->AddComponent<game::TaskLoadDistricts>();
    container->Inject(*task);
    // DoStart only begins the work; the task completes while the app is stepped.
    task->DoStart();
    EXPECT_FALSE(task->IsCompleted()) << "the scenes load over frames";
    for (int i = 0; i < 600 && !task->IsCompleted(); ++i) app->Step(1.0f / 60.0f);
    ASSERT_TRUE(task->IsCompleted());
    EXPECT_NE(districts->FindByNumber(1)->View(), nullptr);
    EXPECT_EQ(districts->FindByNumber(2)->View(), nullptr);
    // District 2 counts here although it has no view, so the camera follows the unlock state and
    // not the binding.
    EXPECT_EQ(camera->limitsDistrict, 2) << "the last unlocked district";
    // The rate is read from the bound square, so the check holds whatever that square earns; the
    // total is 1 above it.
    const double p = squares->Find(1, 1)->Progress()->MoneyPerSecond();
    EXPECT_DOUBLE_EQ(moneyPerSecond->MoneyPerSecond(), 1 + p);
}

TEST_F(DistrictScenes, ALockedDistrictLoadsNoScene)
{
    Build();
    auto d2 = districts->FindByNumber(2);
    // District_02 does have a file, so it is the lock that keeps the scene out. The call still
    // takes its one-frame wait.
    auto load = d2->Scene()->LoadScene();
    EXPECT_EQ(Await(load), 1);
    EXPECT_FALSE(app->Scenes().IsLoaded("District_02"));
}

// Adds nothing to the base fixture: these tests assemble their views in code and do not use the
// scene files above.
class SceneViews : public eco_test::Economy {};

TEST_F(SceneViews, TheGlowNeedsASizeInTheEmptyVariantsName)
{
    Build();
    auto* root = Child(nullptr, "GlowRoot");
    auto* sized = Building(root, "SIZED", 1);
    auto* unsized = Building(root, "UNSIZED", 1);
    // This replaces the name with one that holds no size; the other building keeps the helper's
    // name, from which 2x2 is read.
    unsized->emptyPrefabName = "empty";
    auto a = buildings->Create("SIZED", 1);
    auto b = buildings->Create("UNSIZED", 1);
    a->BindView(sized);
    b->BindView(unsized);
    auto* glow = platform::engine::GameObject::Create("Glow")->AddComponent<scene::BuildingGlowView>();
    glow->Initialize();
    // The failing building goes first, while the glow has no earlier association that could supply
    // particles.
    glow->AssociateToBuilding(*b);
    EXPECT_TRUE(Logged("Unable to get size from building empty prefab name empty"));
    EXPECT_EQ(glow->Particles(), nullptr) << "unassociated, it plays for a second without a visual";
    // Clearing the log keeps the first error from being seen by the check after the second
    // association.
    log.Clear();
    glow->AssociateToBuilding(*a);
    EXPECT_EQ(glow->size, "2x2");
    EXPECT_FALSE(Logged("Unable to get size"));
}

TEST_F(SceneViews, TheBuildMarkerStandsAtTheSquaresUiPointOrAtTheOriginWithAnError)
{
    Build();
    auto* root = Child(nullptr, "District_01");
    Square(root, 1, 1, 0)->Initialize();
    auto withPoint = squares->Create(1, 1);
    withPoint->Views()->BindView(root->GetComponentInChildren<scene::SquareView>());
    // No view is bound to this square, so it has no UI point to offer.
    auto withoutPoint = squares->Create(1, 2);
    auto* markerObject = platform::engine::GameObject::Create("Marker");
    auto* marker = markerObject->AddComponent<scene::SquareBuildView>();
    marker->Show(*withPoint);
    EXPECT_EQ(markerObject->transform()->position(), glm::vec3(10, 6, 0));
    EXPECT_TRUE(marker->IsVisible());
    EXPECT_DOUBLE_EQ(marker->ShownPrice(), 5);
    // The marker stands at (10, 6, 0) from the first Show, so reaching the origin proves that it
    // was moved and not merely left alone.
    marker->Show(*withoutPoint);
    EXPECT_EQ(markerObject->transform()->position(), glm::vec3(0.0f));
    EXPECT_TRUE(Logged("No point to show the square build view."));
    // Build acts on the square shown last, and the missing point does not prevent it: the level
    // goes from 0 to 1.
    marker->Build();
    EXPECT_EQ(withoutPoint->Progress()->Level(), 1) << "the buy button unlocks the shown square";
}

} // namespace

namespace {

TEST_F(SceneViews, TheBuildMarkersButtonIsPricedForTheSquareAndBuildsItUntilTheMarkerIsDisposed)
{
    Build();
    auto square = squares->Create(1, 2);
    ASSERT_TRUE(square);
    auto* markerObject = platform::engine::GameObject::Create("Marker");
    auto* marker = markerObject->AddComponent<scene::SquareBuildView>();
    // The button is parented under the marker before injection and Initialize, because the marker
    // finds it among its children.
    auto* button = platform::engine::GameObject::Create("BuildButton", markerObject->transform())->AddComponent<ui::BuyButton>();
    container->InjectGameObject(*markerObject);
    marker->Initialize();
    // Initialized twice on purpose: one click further down must still raise the level to exactly
    // 1.
    marker->Initialize();
    marker->Show(*square);
    EXPECT_EQ(marker->Square(), square.get());
    EXPECT_DOUBLE_EQ(marker->ShownPrice(), square->Progress()->LevelUpCost());
    // One below the price, then exactly the price, so the affordable limit includes the price
    // itself. Tick runs after each wallet change, before the button's state is read.
    wallet->wallets["Money"] = marker->ShownPrice() - 1;
    marker->Tick(0.1f);
    ASSERT_EQ(marker->BuildButton(), button) << "the price button beneath the marker";
    EXPECT_FALSE(button->Interactable()) << "the price is not affordable";
    wallet->wallets["Money"] = marker->ShownPrice();
    marker->Tick(0.1f);
    EXPECT_TRUE(button->Interactable());
    button->onClick.Invoke();
    EXPECT_EQ(square->Progress()->Level(), 1) << "the button builds the square shown";

    auto next = squares->Create(2, 1);
    ASSERT_TRUE(next);
    // A square at level 0 is shown before disposal, so a click that still reached the marker would
    // have something to build.
    marker->Show(*next);
    marker->Dispose();
    button->onClick.Invoke();
    EXPECT_EQ(next->Progress()->Level(), 0) << "a disposed marker's button builds nothing";
    EXPECT_EQ(marker->Square(), nullptr);
}

TEST_F(SceneViews, TheBuildMarkersIconIsAPlainResourceName)
{
    auto* marker = platform::engine::GameObject::Create("Marker")->AddComponent<scene::SquareBuildView>();
    EXPECT_EQ(marker->IconSprite("square_2"), "square_2") << "without an asset source the name is kept";
    // Names with a path in them are refused, whether they step up a folder or down into one; the
    // result is empty and the name is quoted in the log.
    for (const char* refused : {"../square_2", "atlas/square_2", ""}) {
        // Cleared in each round, so every refused name has to produce its own message.
        log.Clear();
        EXPECT_EQ(marker->IconSprite(refused), "") << refused;
        EXPECT_TRUE(Logged(std::string("#Squares# Refused icon name \"") + refused + "\"")) << refused;
    }
}

} // namespace
