/*
 * Runs building, station, district and square views in a headless application, with JSON templates
 * written to a content folder before it starts where a case loads visuals. The building cases
 * start a state change and then report animator exits by hand, because those exits move a change
 * from its out half to its in half and then to its end. A listener turns start and finish into
 * strings so their order can be compared. Visuals are compared by pointer as well as by name,
 * which tells a reused copy from a new one of the same name.
 */
#include <string>
#include <vector>

#include "game/buildings/IBuildingViewEventsListener.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Transform.h"
#include "scene/buildings/BuildingMarkers.h"
#include "scene/buildings/BuildingView.h"
#include "scene/points/PointView.h"
#include "scene/views/SceneAudio.h"
#include "tests/scene/views_Support.h"

namespace {

using game::buildings::eBuildingState;
using platform::engine::GameObject;

// Both callbacks append to one list, so a test can compare the order of start and finish as well
// as their states, as in "started LOCKED>UNLOCKED". The list keeps growing through a test, so a
// test that wants only the latest change clears it first.
struct Heard : game::buildings::IBuildingViewEventsListener {
    std::vector<std::string> events;
    void OnTransitionStarted(eBuildingState from, eBuildingState to) override
    {
        events.push_back("started " + std::string(game::buildings::ToString(from)) + ">" +
                         std::string(game::buildings::ToString(to)));
    }
    void OnTransitionFinished(eBuildingState from, eBuildingState to) override
    {
        events.push_back("finished " + std::string(game::buildings::ToString(from)) + ">" +
                         std::string(game::buildings::ToString(to)));
    }
};

// A whole components array, spliced as text into the child objects of the templates below. Its
// type is Vehicle, while the marker that Make puts under the building is WorldUI.
const char* kPoint = R"([{"type": "PointView", "_pointType": "Vehicle"}])";

class BuildingViews : public viewstest::ViewsApp {
protected:
    Heard heard;

    void SetUp() override
    {
        // The controller has one looping state and no transitions, so it gives an animator no
        // other state to go to. The tests call OnAnimatorStateExited themselves to move a change
        // on.
        Write("resources/anim/Building.json", R"({"type": "AnimatorController",
            "parameters": [{"name": "IsEmpty", "type": "Bool"}, {"name": "IsBuilt", "type": "Bool"},
                           {"name": "IsOnFire", "type": "Bool"}],
            "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]})");
        const std::string animator = R"([{"type": "Animator", "controller": "anim/Building"}])";
        // The plain house has no animator; the animated one has one on each state visual.
        for (const char* state : {"empty", "normal", "fire"}) {
            // The marker sits on a child of the visual and carries the state in its name:
            // house_fire has the child P_fire. A list of marker names therefore shows which visual
            // the markers came from.
            Template(std::string("house/house_") + state, std::string("house_") + state, "[]",
                     std::string(R"([{"name": "P_)") + state + R"(", "components": )" + kPoint + "}]");
            Template(std::string("anim_house/ah_") + state, std::string("ah_") + state, animator);
        }
        // The name is the loader's prefix, an underscore and the prefab name, so a view must be
        // given "lot" and "2x3" to find it.
        Template("lots/lot_2x3", "lot_2x3", "[]", std::string(R"([{"name": "P_lot", "components": )") + kPoint + "}]");
        // Tier names have two digits. The tiers leave gaps on purpose for the station test, which
        // asks for tier 7 to see a load that fails.
        for (const char* tier : {"01", "02", "10"})
            Template(std::string("stations/station_") + tier, std::string("station_") + tier, "[]",
                     std::string(R"([{"name": "Park", "components": )") + kPoint + "}]");
        Write("resources/audio/rebuilt.json", R"({"type": "AudioClip", "name": "rebuilt", "length": 1})");
        // Start comes last because it creates the application over the content folder, and the
        // files above have to be there by then.
        Start();
    }

    // Builds a view the way a scene would hold it: the folder settings and the optional WorldUI
    // marker are in place before Initialize runs. A test that changes the settings afterwards has
    // to call Initialize again. Each building gets the same object name, which the log check for a
    // failed load relies on.
    template <class VIEW = scene::BuildingView>
    VIEW* Make(const std::string& folder, const std::string& prefix, bool withScenePoint = true)
    {
        GameObject* go = GameObject::Create("d1_s01_b1");
        auto* view = go->AddComponent<VIEW>();
        view->prefabsFolder.folderPath = folder;
        view->prefabsFolder.prefabsPrefix = prefix;
        if (withScenePoint)
            GameObject::Create("WorldUI", go->transform())->AddComponent<scene::PointView>()->_pointType =
                scene::ePointType::WorldUI;
        view->Initialize();
        return view;
    }
    // Keeps the order of Points(), so comparing the result checks the order of the markers and not
    // just which ones are there.
    static std::vector<std::string> PointNames(const scene::BuildingView& view)
    {
        std::vector<std::string> names;
        for (auto* point : view.Points()) names.push_back(point->SceneName());
        return names;
    }
};

TEST_F(BuildingViews, WithoutAnAnimatorAChangeEndsWithinTheCallAndThePointsFollowTheNewVisual)
{
    auto* view = Make("house", "house");
    // Before the first change there is no state visual, so only the marker placed by Make is
    // listed.
    EXPECT_EQ(PointNames(*view), (std::vector<std::string>{"WorldUI"}));
    // With no animator to wait for, neither half of the change has to pause. Both events are
    // already in the list when the call returns, without a single frame being run.
    view->StartStateTransition(eBuildingState::LOCKED, eBuildingState::UNLOCKED, &heard);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"started LOCKED>UNLOCKED", "finished LOCKED>UNLOCKED"}));
    ASSERT_NE(view->StateVisual(), nullptr);
    EXPECT_EQ(view->StateVisual()->name(), "house_normal");
    // Markers placed under the building come first, so their ids survive visual swaps.
    EXPECT_EQ(PointNames(*view), (std::vector<std::string>{"WorldUI", "P_normal"}));
    // Unknown is the resting value between changes, not an error.
    EXPECT_EQ(view->TransitionState(), scene::BuildingView::eTransitionState::Unknown);

    GameObject* normal = view->StateVisual();
    // From and to are equal here, so the view must keep the object it has. Making a second
    // house_normal would pass a check by name, hence the comparison of pointers.
    view->StartStateTransition(eBuildingState::UNLOCKED, eBuildingState::UNLOCKED, &heard);
    EXPECT_EQ(view->StateVisual(), normal) << "the visual already shown is kept";

    view->StartStateTransition(eBuildingState::UNLOCKED, eBuildingState::ON_FIRE, &heard);
    // A visual without an animator is destroyed when it is replaced, unlike the animated ones,
    // which are hidden and kept.
    EXPECT_TRUE(normal->IsDestroyed());
    EXPECT_EQ(PointNames(*view), (std::vector<std::string>{"WorldUI", "P_fire"}));
}

TEST_F(BuildingViews, EachHalfSetsTheStateBooleansAndEndsWhenTheAnimatorLeavesAState)
{
    auto* view = Make("anim_house", "ah");
    // Nothing is shown yet, so there is no out half to play and the new visual is there when the
    // call returns.
    view->StartStateTransition(eBuildingState::LOCKED, eBuildingState::UNLOCKED, &heard);
    GameObject* normal = view->StateVisual();
    ASSERT_NE(normal, nullptr) << "the first change has no animator to wait for";
    auto* oldAnimator = normal->GetComponent<platform::engine::Animator>();
    ASSERT_EQ(view->CurrentAnimator(), oldAnimator);
    // Set by hand so that the false read after the next change proves that the change cleared it.
    // Without this line a default of false could pass the check.
    oldAnimator->SetBool("IsBuilt", true);
    // Drops the events of the first change, so the lists compared below hold the second change
    // alone.
    heard.events.clear();

    view->StartStateTransition(eBuildingState::UNLOCKED, eBuildingState::ON_FIRE, &heard);
    // The outgoing animator gets the booleans of the new state, not of its own, so that it can
    // play its way out: IsBuilt goes off and IsOnFire goes on while ah_normal is still shown.
    EXPECT_FALSE(oldAnimator->GetBool("IsBuilt"));
    EXPECT_TRUE(oldAnimator->GetBool("IsOnFire"));
    EXPECT_EQ(view->StateVisual(), normal) << "the old visual plays out first";
    EXPECT_EQ(view->TransitionState(), scene::BuildingView::eTransitionState::OutStart);

    view->OnAnimatorStateEntered(*oldAnimator, 0);
    EXPECT_EQ(view->TransitionState(), scene::BuildingView::eTransitionState::OutStart) << "entries end nothing";
    // The exit ends the out half. Within this call the view swaps ah_normal for ah_fire, sets the
    // same booleans on the new animator and enters the in half, still without a finish event.
    view->OnAnimatorStateExited(*oldAnimator, 0);
    GameObject* fire = view->StateVisual();
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->name(), "ah_fire");
    auto* newAnimator = fire->GetComponent<platform::engine::Animator>();
    EXPECT_EQ(view->CurrentAnimator(), newAnimator);
    EXPECT_FALSE(newAnimator->GetBool("IsBuilt"));
    EXPECT_TRUE(newAnimator->GetBool("IsOnFire"));
    EXPECT_EQ(view->TransitionState(), scene::BuildingView::eTransitionState::InStart);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"started UNLOCKED>ON_FIRE"}));

    // The second exit, now from the new animator, ends the in half. Only here is the finish event
    // sent, and the state returns to Unknown.
    view->OnAnimatorStateExited(*newAnimator, 0);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"started UNLOCKED>ON_FIRE", "finished UNLOCKED>ON_FIRE"}));
    EXPECT_EQ(view->TransitionState(), scene::BuildingView::eTransitionState::Unknown);
    // The change is over, so this exit must add nothing: the count stays at the two events of one
    // change.
    view->OnAnimatorStateExited(*newAnimator, 0);
    EXPECT_EQ(heard.events.size(), 2u) << "an exit outside a change ends nothing";
}

// A building goes back and forth between its states: each animated visual is made once, hidden while
// another is shown, and shown again with its animator as a new copy's, the change's booleans set.
TEST_F(BuildingViews, AStateVisualIsMadeOnceAndShownAgainAsNew)
{
    using platform::engine::Animator;
    auto* view = Make("anim_house", "ah");
    view->StartStateTransition(eBuildingState::LOCKED, eBuildingState::UNLOCKED, &heard);
    GameObject* normal = view->StateVisual();
    ASSERT_NE(normal, nullptr);
    // Plays a whole change in one call. The first exit ends the out half on the old animator. The
    // current animator is then read again, because the swap has put another visual in place, and
    // its exit ends the in half. The returned animator belongs to the visual now shown. It needs a
    // visual with an animator to be shown already, since the current animator is dereferenced.
    const auto change = [&](eBuildingState from, eBuildingState to) {
        view->StartStateTransition(from, to, &heard);
        view->OnAnimatorStateExited(*view->CurrentAnimator(), 0);
        Animator* shown = view->CurrentAnimator();
        EXPECT_NE(shown, nullptr);
        if (shown) view->OnAnimatorStateExited(*shown, 0);
        return shown;
    };
    // The frames let the animator enter its state. The later check that no state is entered means
    // something only because this was true before.
    app->RunFrames(3, 0.125f);
    ASSERT_TRUE(normal->GetComponent<Animator>()->hasEnteredState());
    change(eBuildingState::UNLOCKED, eBuildingState::ON_FIRE);
    GameObject* fire = view->StateVisual();
    ASSERT_NE(fire, nullptr);
    EXPECT_FALSE(normal->IsDestroyed());
    // The visual stays alive but inactive, ready for the change back to UNLOCKED.
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_EQ(PointNames(*view), (std::vector<std::string>{"WorldUI"})) << "a hidden visual lends no markers";
    // Gives the fire visual frames of its own before it is hidden in turn.
    app->RunFrames(3, 0.125f);

    heard.events.clear();
    Animator* again = change(eBuildingState::ON_FIRE, eBuildingState::UNLOCKED);
    EXPECT_EQ(view->StateVisual(), normal);
    EXPECT_TRUE(normal->activeSelf());
    EXPECT_FALSE(fire->activeSelf());
    // The animator belongs to the same object as before, so the view has reset the kept copy and
    // not built another one.
    ASSERT_EQ(again, normal->GetComponent<Animator>());
    EXPECT_FALSE(again->hasEnteredState()) << "no state entered, as a new copy";
    // The booleans must be set after the reset, or the shown copy would have lost the values of
    // this change.
    EXPECT_TRUE(again->GetBool("IsBuilt"));
    EXPECT_FALSE(again->GetBool("IsOnFire"));
    EXPECT_FALSE(again->GetBool("IsEmpty"));
    EXPECT_EQ(heard.events, (std::vector<std::string>{"started ON_FIRE>UNLOCKED", "finished ON_FIRE>UNLOCKED"}));
    // The way back to fire also reuses its copy, so reuse holds for both visuals and for more than
    // one round.
    EXPECT_EQ(change(eBuildingState::UNLOCKED, eBuildingState::ON_FIRE), fire->GetComponent<Animator>());
    EXPECT_EQ(view->StateVisual(), fire);

    // A repeated set-up adopts the shown visual; the hidden ones go with the old loaders.
    view->Initialize();
    EXPECT_EQ(view->StateVisual(), fire);
    EXPECT_TRUE(normal->IsDestroyed());
    // Adopting the shown visual also makes the view responsible for it again, so Dispose destroys
    // it.
    view->Dispose();
    EXPECT_TRUE(fire->IsDestroyed());
}

// The fire visual is made with the first standing one and kept hidden when the loader can bring it back
// as new: the first fire then shows that copy, its animator as a new copy's. A visual the loader cannot
// bring back (no animator) is not kept, and the first fire makes its own.
TEST_F(BuildingViews, TheFireVisualIsMadeWithTheFirstStandingOneWhenItCanBeShownAgainAsNew)
{
    struct Case {
        const char* folder;
        const char* prefix;
        bool kept;
    };
    // The two folders differ in whether their visuals have an animator, and that alone decides
    // whether a fire copy is kept. Both cases run the same steps, so the final fire visual is
    // checked either way.
    for (const Case& c : {Case{"anim_house", "ah", true}, Case{"house", "house", false}}) {
        SCOPED_TRACE(c.folder);
        auto* view = Make(c.folder, c.prefix);
        const std::string fireName = std::string(c.prefix) + "_fire";
        // Searches the direct children of the building and passes over destroyed ones, so a visual
        // that has been thrown away is not mistaken for a kept one.
        const auto liveChild = [&](const std::string& name) -> GameObject* {
            for (platform::engine::Transform* child : view->transform()->children()) {
                GameObject* go = child->gameObject();
                if (go && !go->IsDestroyed() && go->name() == name) return go;
            }
            return nullptr;
        };
        view->StartStateTransition(eBuildingState::LOCKED, eBuildingState::UNLOCKED, &heard);
        ASSERT_NE(view->StateVisual(), nullptr);
        EXPECT_EQ(view->StateVisual()->name(), std::string(c.prefix) + "_normal");
        // Read before the fire change starts, so a hit can only be the copy made ahead of time.
        GameObject* prepared = liveChild(fireName);
        EXPECT_EQ(prepared != nullptr, c.kept);
        if (prepared) {
            EXPECT_FALSE(prepared->activeSelf());
        }
        app->RunFrames(3, 0.125f);

        view->StartStateTransition(eBuildingState::UNLOCKED, eBuildingState::ON_FIRE, &heard);
        // The animated building waits here for the exit of ah_normal. The plain one has no current
        // animator and has already finished its change, so the step is skipped.
        if (auto* out = view->CurrentAnimator()) view->OnAnimatorStateExited(*out, 0);
        GameObject* fire = view->StateVisual();
        ASSERT_NE(fire, nullptr);
        EXPECT_EQ(fire->name(), fireName);
        EXPECT_TRUE(fire->activeSelf());
        if (c.kept) {
            // The same pointer shows that the first fire used the prepared copy. A name check
            // could not tell it from one made on the spot.
            EXPECT_EQ(fire, prepared);
            auto* animator = fire->GetComponent<platform::engine::Animator>();
            ASSERT_NE(animator, nullptr);
            EXPECT_FALSE(animator->hasEnteredState()) << "no state entered, as a new copy";
            EXPECT_TRUE(animator->GetBool("IsOnFire"));
            EXPECT_FALSE(animator->GetBool("IsBuilt"));
        }
        view->Dispose();
        // Removes the building itself after its visuals, since the next case makes another one
        // with the same object name.
        platform::engine::Destroy(view->gameObject());
    }
}

TEST_F(BuildingViews, TheEmptyOverrideSwapsLoadersAndAMissingVisualLeavesOnlyMarkersThatExist)
{
    auto* view = Make("house", "house");
    // Make has already initialized the view with the normal loaders. These settings take effect
    // through the second Initialize below.
    view->overrideEmptyPrefab = true;
    view->emptyPrefabFolder.folderPath = "lots";
    view->emptyPrefabFolder.prefabsPrefix = "lot";
    view->emptyPrefabName = "2x3";
    view->Initialize();
    view->StartStateTransition(eBuildingState::UNKNOWN, eBuildingState::UNLOCKED, &heard);
    GameObject* normal = view->StateVisual();
    // For LOCKED the override shows the lot in place of a house_empty visual. It is held as the
    // empty visual and not as the state visual, so StateVisual is null while EmptyVisual is set.
    view->StartStateTransition(eBuildingState::UNLOCKED, eBuildingState::LOCKED, &heard);
    EXPECT_TRUE(normal->IsDestroyed());
    EXPECT_EQ(view->StateVisual(), nullptr);
    ASSERT_NE(view->EmptyVisual(), nullptr);
    EXPECT_EQ(view->EmptyVisual()->name(), "lot_2x3");
    // The lot's marker takes the place of the house's, again after the one placed in the scene.
    EXPECT_EQ(PointNames(*view), (std::vector<std::string>{"WorldUI", "P_lot"}));
    GameObject* lot = view->EmptyVisual();
    // The change back removes the lot and clears the pointer to it, so only one of the two visuals
    // is held at a time.
    view->StartStateTransition(eBuildingState::LOCKED, eBuildingState::UNLOCKED, &heard);
    EXPECT_TRUE(lot->IsDestroyed());
    EXPECT_EQ(view->EmptyVisual(), nullptr);

    // A repeated set-up adopts the visual in place.
    GameObject* shown = view->StateVisual();
    view->Initialize();
    EXPECT_EQ(view->StateVisual(), shown);

    // No template exists under this folder, so the next load fails. The repeated Initialize still
    // adopts the house that is shown, which gives the failing change an old visual to remove.
    view->prefabsFolder.folderPath = "nowhere";
    view->Initialize();
    heard.events.clear();
    view->StartStateTransition(eBuildingState::UNLOCKED, eBuildingState::ON_FIRE, &heard);
    EXPECT_TRUE(log.Contains("Failed to load state fire for building d1_s01_b1"));
    EXPECT_EQ(PointNames(*view), (std::vector<std::string>{"WorldUI"})) << "the removed visual's markers are gone";
    // A failed load must still finish the change, or a listener waiting for the end would never
    // hear it.
    EXPECT_EQ(heard.events.back(), "finished UNLOCKED>ON_FIRE") << "the in half ends at once";
}

TEST_F(BuildingViews, ASpecialBuildingPlaysItsRebuiltSoundOnlyAfterAFire)
{
    auto* view = Make<scene::SpecialBuildingView>("house", "house");
    GameObject* soundObject = GameObject::Create("Sound", view->transform());
    auto* source = soundObject->AddComponent<platform::engine::AudioSource>();
    auto* sound = soundObject->AddComponent<scene::RandomSound>();
    // Keeps the sound from starting by itself, so the shots counted below come from state changes.
    sound->playOnAwake = false;
    sound->clips = {"audio/rebuilt"};
    view->_rebuiltSound = sound;
    // The cases run in order on one view, and shots is the total so far, not the count for that
    // change. The total stays at 0 through the first build and the outbreak of the fire, then
    // becomes 1 when the fire ends.
    struct Case {
        eBuildingState from, to;
        size_t shots;
    } cases[] = {
        {eBuildingState::LOCKED, eBuildingState::UNLOCKED, 0},
        {eBuildingState::UNLOCKED, eBuildingState::ON_FIRE, 0},
        {eBuildingState::ON_FIRE, eBuildingState::UNLOCKED, 1},
    };
    for (const Case& c : cases) {
        view->StartStateTransition(c.from, c.to, &heard);
        EXPECT_EQ(source->oneShotLog().size(), c.shots) << game::buildings::ToString(c.from) << ">"
                                                      << game::buildings::ToString(c.to);
    }
}

TEST_F(BuildingViews, AStationLoadsTheVisualOfItsTierAFrameLaterAndTheEmptyOneForTierZero)
{
    // No scene marker is added, so the single marker counted for each tier must come from the
    // visual that was loaded.
    auto* view = Make<scene::FireStationView>("stations", "station", false);
    view->overrideEmptyPrefab = true;
    view->emptyPrefabFolder.folderPath = "lots";
    view->emptyPrefabFolder.prefabsPrefix = "lot";
    view->emptyPrefabName = "2x3";
    view->Initialize();
    struct Case {
        int level;
        const char* shown;
    } cases[] = {{1, "station_01"}, {10, "station_10"}, {0, "lot_2x3"}, {2, "station_02"}};
    for (const Case& c : cases) {
        auto load = view->LoadTierLevel(c.level);
        // The load finishes over frames, not within the call, so the result is read only after
        // stepping.
        Step(2);
        ASSERT_TRUE(load.IsDone()) << c.level;
        ASSERT_NE(load.Result(), nullptr) << c.level;
        EXPECT_EQ(load.Result()->name(), c.shown);
        EXPECT_EQ(view->Points().size(), 1u) << "the markers of the tier visual";
    }
    GameObject* shown = view->StateVisual();
    auto again = view->LoadTierLevel(2);
    Step(1);
    EXPECT_EQ(again.Result(), shown) << "the tier already shown is kept";
    // Shows that a two-digit tier is used as it is, while tier 7 below is padded to "07" in the
    // path.
    EXPECT_EQ(scene::FireStationView::GetPrefabName(9 + 1), "10");

    // There is no station_07, so the load ends with a null result. The visual of tier 2 is gone
    // too, which is why no marker is left.
    auto missing = view->LoadTierLevel(7);
    Step(2);
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_TRUE(log.Contains("No prefab found at path stations/station_07"));
    EXPECT_TRUE(view->Points().empty()) << "the list is rebuilt from what remains";
    view->ShowTapFeedback(); // no particles: nothing happens
}

} // namespace

namespace {

TEST(GlowSize, TheLastWholeDigitsByDigitsRunOfTheEmptyVisualsName)
{
    // "lot_12x3" must give "12x3" and not the shorter "2x3", so the run takes in whole numbers.
    // "lot_2x3_4x4" gives the last of two runs, "lot_10x12_b" allows text after it, and "lot_x3"
    // has no digits before the x and so no size.
    struct Case {
        const char* name;
        const char* size; // none when null
    } cases[] = {{"lot_2x3", "2x3"}, {"lot_12x3", "12x3"}, {"lot_2x3_4x4", "4x4"}, {"2x2", "2x2"},
                 {"lot_10x12_b", "10x12"}, {"lot", nullptr}, {"lot_x3", nullptr}};
    for (const Case& c : cases) {
        const auto size = scene::BuildingGlowView::SizeOf(c.name);
        if (c.size) {
            ASSERT_TRUE(size.has_value()) << c.name;
            EXPECT_EQ(*size, c.size) << c.name;
        } else {
            EXPECT_FALSE(size.has_value()) << c.name;
        }
    }
}

} // namespace

#include "scene/districts/DistrictView.h"
#include "scene/squares/SquareView.h"

namespace {

// These tests build their hierarchy in code and load no visuals, so the application can start at
// once over an empty content folder.
class DistrictViews : public viewstest::ViewsApp {
protected:
    void SetUp() override { Start(); }
};

TEST_F(DistrictViews, TheLastStationWinsInactiveSquaresCountAndInactiveBuildingsDoNot)
{
    GameObject* root = GameObject::Create("District_02");
    auto* district = root->AddComponent<scene::DistrictView>();
    district->_number = 2;
    GameObject* square = GameObject::Create("d2_s01", root->transform());
    square->AddComponent<scene::SquareView>()->_number = 1;
    GameObject::Create("d2_s01_b1", square->transform())->AddComponent<scene::BuildingView>();
    GameObject* hidden = GameObject::Create("d2_s02", root->transform());
    hidden->AddComponent<scene::SquareView>()->_number = 2;
    GameObject::Create("d2_s02_b1", hidden->transform())->AddComponent<scene::BuildingView>();
    // The square is switched off after its building has been added. The square is still counted,
    // but d2_s02_b1 must be absent from the building list.
    hidden->SetActive(false);
    auto* first = GameObject::Create("D02_STATION_A", root->transform())->AddComponent<scene::FireStationView>();
    auto* second = GameObject::Create("D02_STATION_B", root->transform())->AddComponent<scene::FireStationView>();
    (void)first;

    district->Initialize();
    EXPECT_EQ(district->Squares().size(), 2u) << "the inactive square is one of them";
    std::vector<std::string> ids;
    for (auto* view : district->Buildings()) ids.push_back(view->Id());
    // The order is that of the hierarchy, with the station views listed as buildings too.
    EXPECT_EQ(ids, (std::vector<std::string>{"d2_s01_b1", "D02_STATION_A", "D02_STATION_B"}));
    EXPECT_EQ(district->FireStation(), second) << "the later station in hierarchy order";

    district->Dispose();
    EXPECT_TRUE(district->Buildings().empty());
    EXPECT_TRUE(district->Squares().empty());
    // Dispose empties both lists but leaves this pointer, so code that reads it afterwards gets
    // the old station and not null.
    EXPECT_EQ(district->FireStation(), second) << "the station view stays set";
}

TEST_F(DistrictViews, ASquareTakesPointsFromItsDirectChildrenOnlyAndNamesItselfAfterItsDistrict)
{
    GameObject* root = GameObject::Create("District_03");
    root->AddComponent<scene::DistrictView>()->_number = 3;
    GameObject* squareObject = GameObject::Create("square", root->transform());
    auto* square = squareObject->AddComponent<scene::SquareView>();
    GameObject* ui = GameObject::Create("WorldUI", squareObject->transform());
    ui->AddComponent<scene::PointView>()->_pointType = scene::ePointType::WorldUI;
    // Puts a marker two levels below the square, where a search through the whole subtree would
    // find it.
    GameObject* holder = GameObject::Create("Holder", squareObject->transform());
    GameObject::Create("Deep", holder->transform())->AddComponent<scene::PointView>();
    square->Initialize();
    ASSERT_EQ(square->Points().size(), 1u) << "markers two levels deep are not the square's";
    EXPECT_EQ(square->Points()[0]->SceneName(), "WorldUI");
    // The name joins the number of the district above with the number passed in, the latter padded
    // to two digits: 3 and 2 give "d3_s02".
    square->OnNumberChanged(2);
    EXPECT_EQ(squareObject->name(), "d3_s02");

    GameObject* loose = GameObject::Create("loose");
    auto* orphan = loose->AddComponent<scene::SquareView>();
    // With no district above, question marks stand in for its number, and the square's own part is
    // still written: 7 gives "_s07".
    orphan->OnNumberChanged(7);
    EXPECT_EQ(loose->name(), "d??_s07");
}

} // namespace
