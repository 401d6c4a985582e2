// The shipped district scenes against the shipped balance.

#include "bal_Support.h"

#include "game/FireTypes.h"
#include "game/buildings/IBuildingView.h"
#include "game/squares/ISquareView.h"
#include "game/stations/IFireStationView.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "scene/buildings/BuildingView.h"
#include "scene/districts/DistrictView.h"
#include "scene/points/PointView.h"
#include "scene/squares/SquareView.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

namespace {

// The first match ends the walk, and a view without points gives false. PointType() is compared as
// a number, so the enum is cast to int32_t.
bool HasPoint(const scene::BuildingView& view, scene::ePointType type)
{
    for (auto* point : view.Points())
        if (point->PointType() == static_cast<int32_t>(type)) return true;
    return false;
}

TEST(DistrictContent, EveryDistrictSceneMatchesTheBalance)
{
    bal_test::LoadedModel balance;
    // ASSERT ends the test when the balance does not load, since the records read from the model
    // below are partly dereferenced without a null check.
    ASSERT_TRUE(balance.Apply(bal_test::ReadContentFile("gamedata/gamedata.json")));
    platform::engine::ApplicationOptions options;
    options.contentRoot = FIRE_CONTENT_DIR;
    options.consoleLog = false;
    platform::engine::Application app(options);
    // The component types are registered before the first LoadScene, because the district view is
    // looked up by its type on the loaded roots.
    fire::RegisterAllTypes(app.Types());

    // Declared outside the district loop, so a building id repeated in another district fails as
    // well; the square numbers further down start afresh for each district.
    std::set<std::string> ids;
    const auto districtIds = balance.model->DistrictsIds();
    ASSERT_EQ(districtIds.size(), 4u);
    for (const std::string& districtId : districtIds) {
        const int d = balance.model->FindDistrictStaticModel(districtId)->number;
        // The scene name comes from the record's number and not from its id: number 3 gives
        // District_03.
        const std::string name = fmt::format("District_{:02}", d);
        SCOPED_TRACE(name);
        platform::engine::Scene sceneHandle = app.Scenes().LoadScene(name, platform::engine::LoadSceneMode::Additive);
        ASSERT_TRUE(sceneHandle.IsValid());
        scene::DistrictView* district = nullptr;
        // The first root that carries a district view wins; once one is found the remaining roots
        // are not asked.
        for (auto* root : sceneHandle.GetRootGameObjects())
            if (!district) district = root->GetComponent<scene::DistrictView>();
        ASSERT_NE(district, nullptr) << "a root with the district view";
        EXPECT_EQ(district->_number, d);
        EXPECT_TRUE(district->_nextDistrictUnlockPoint) << "the next district's unlock point";
        // The district is initialized before its buildings and squares are read, and each of those
        // in turn before its id or number is.
        district->Initialize();

        int stationViews = 0;
        for (auto* view : district->Buildings()) {
            auto* building = dynamic_cast<scene::BuildingView*>(view);
            ASSERT_NE(building, nullptr);
            building->Initialize();
            EXPECT_TRUE(ids.insert(building->Id()).second) << building->Id() << " is not unique in the city";
            EXPECT_TRUE(HasPoint(*building, scene::ePointType::WorldUI)) << building->Id();
            // The station is told apart by a second interface on the same object. It is held to
            // its balance record, while the other buildings must offer a point for vehicles.
            if (dynamic_cast<game::stations::IFireStationView*>(view)) {
                ++stationViews;
                auto record = balance.model->FindFireStation(d);
                ASSERT_NE(record, nullptr);
                EXPECT_EQ(building->Id(), record->id) << "the station view is named after its record";
            } else {
                EXPECT_TRUE(HasPoint(*building, scene::ePointType::Vehicle)) << building->Id();
                // An x anywhere in the name is enough; an empty name has none and fails.
                EXPECT_NE(building->emptyPrefabName.find("x"), std::string::npos) << building->Id();
            }
        }
        EXPECT_EQ(stationViews, 1);
        EXPECT_NE(district->FireStation(), nullptr);

        std::set<int> numbers;
        for (auto* view : district->Squares()) {
            view->Initialize();
            EXPECT_TRUE(numbers.insert(view->Number()).second);
            // Square 3 of district 2 looks for the generator D02_S03.
            const std::string generator = fmt::format("D{:02}_S{:02}", d, view->Number());
            EXPECT_NE(balance.model->FindGeneratorStaticModel(generator), nullptr) << generator;
            bool hasUiPoint = false;
            for (auto* point : dynamic_cast<scene::SquareView*>(view)->Points())
                hasUiPoint = hasUiPoint || point->PointType() == static_cast<int32_t>(scene::ePointType::WorldUI);
            EXPECT_TRUE(hasUiPoint) << generator;
            // The condition covers both comparisons: square 1 of district 1 expects level 1, while
            // square 2 of district 1 and square 1 of district 2 expect 0.
            EXPECT_EQ(view->InitialLevel(), d == 1 && view->Number() == 1 ? 1 : 0) << generator;
        }
        // Counted from the balance side. The lookups above prove that a view has its generator;
        // equal counts then prove that no square generator of the district is left without a view.
        int squareGenerators = 0;
        for (const std::string& id : balance.model->GeneratorIds()) {
            auto record = balance.model->FindGeneratorStaticModel(id);
            if (record->type == "Square" && record->districtNumber == d) ++squareGenerators;
        }
        EXPECT_EQ(static_cast<int>(numbers.size()), squareGenerators) << "one square view per square generator";
    }
}

// Disasters strike only special buildings that a square unlocks, so every district needs one at tier 1 of
// a square; district 1 has one in its first square, which a new game builds, so a headless run sees one.
TEST(DistrictContent, EveryDistrictHasASpecialBuildingASquareUnlocksAndDistrictOnesFirstSquareHoldsOne)
{
    platform::engine::ApplicationOptions options;
    options.contentRoot = FIRE_CONTENT_DIR;
    options.consoleLog = false;
    platform::engine::Application app(options);
    fire::RegisterAllTypes(app.Types());
    // No balance is loaded in this test, so the district numbers are written out.
    for (int d = 1; d <= 4; ++d) {
        const std::string name = fmt::format("District_{:02}", d);
        SCOPED_TRACE(name);
        platform::engine::Scene sceneHandle = app.Scenes().LoadScene(name, platform::engine::LoadSceneMode::Additive);
        ASSERT_TRUE(sceneHandle.IsValid());
        scene::DistrictView* district = nullptr;
        for (auto* root : sceneHandle.GetRootGameObjects())
            if (!district) district = root->GetComponent<scene::DistrictView>();
        ASSERT_NE(district, nullptr);
        district->Initialize();
        int unlockable = 0;
        bool inFirstSquare = false;
        for (auto* square : district->Squares()) {
            square->Initialize();
            for (auto* view : dynamic_cast<scene::SquareView*>(square)->Buildings()) {
                auto* special = dynamic_cast<scene::SpecialBuildingView*>(view);
                // Ordinary buildings fail the cast and are skipped, as are special ones that a
                // later tier of the square unlocks.
                if (!special || special->squareTier != 1) continue;
                ++unlockable;
                // Stays true once set, so squares visited after the first one cannot clear it.
                inFirstSquare = inFirstSquare || square->Number() == 1;
            }
        }
        EXPECT_GE(unlockable, 1);
        if (d == 1) {
            EXPECT_TRUE(inFirstSquare);
        }
    }
}

} // namespace
