// Buildings, squares, districts, stations and money per second on the real modules.

#include "eco_Fixture.h"

#include "game/buildings/BuildingsSystem.h"
#include "game/districts/DistrictsSystem.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorModel.h"
#include "game/resources/FireContainer.h"
#include "game/resources/IResourceContainerView.h"
#include "game/resources/WaterContainer.h"
#include "game/squares/SquaresSystem.h"
#include "game/stations/FireStationSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using eco_test::Economy;
using game::buildings::eBuildingState;

// A view that reports the start of a change at once and its end only when told.
struct SlowView final : game::buildings::IBuildingView {
    // Null until a transition has started, so Finish() must follow a StartStateTransition.
    game::buildings::IBuildingViewEventsListener* listener = nullptr;
    eBuildingState previous{}, next{};
    std::string Id() const override { return "SLOW"; }
    std::vector<scene::IPointView*> Points() const override { return {}; }
    int SquareTier() const override { return 1; }
    glm::vec3 WorldPosition() const override { return glm::vec3(0.0f); }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    // The end is held back, which leaves the controller in its transition until the test calls
    // Finish(). A new change started before that overwrites the listener and both states, so
    // Finish() then ends the newest change and the older one is not reported.
    void StartStateTransition(eBuildingState p, eBuildingState n, game::buildings::IBuildingViewEventsListener* l) override
    {
        listener = l;
        previous = p;
        next = n;
        l->OnTransitionStarted(p, n);
    }
    // Reports the stored pair and clears nothing.
    void Finish() { listener->OnTransitionFinished(previous, next); }
};

// ---- buildings ----

TEST_F(Economy, CreateAnswersNoneForAnEmptyIdTheSameForTheSameKindAndNoneForAnotherKind)
{
    Build();
    EXPECT_EQ(buildings->Create("", 1), nullptr);
    // Create works as find-or-make by id: the first call registers the building and the second
    // returns the same pointer.
    auto first = buildings->Create("B", 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(buildings->Create("B", 1), first);
    // The call stands in its own parentheses because the comma between the template arguments
    // would otherwise split it into two macro arguments. The id is already held by an ordinary
    // building, so asking for a special one under it gives null instead of a wrongly typed
    // pointer.
    EXPECT_EQ((buildings->Create<game::buildings::SpecialBuildingController, game::buildings::SpecialBuildingModel>("B", 1)),
              nullptr);
    EXPECT_EQ(buildings->Find("B"), first) << "the registered building stays";
    // Neither the empty id nor the request for another kind left an entry behind.
    EXPECT_EQ(buildings->Count(), 1u);
}

TEST_F(Economy, TheBuildingsSystemTicksEveryBuildingWhoseTickDoesSomething)
{
    // Reports the start and the end of a change within one call, so no transition is left open and
    // the counts come from Tick alone.
    struct CountingView final : game::buildings::IBuildingView {
        bool quiet = false;
        int ticks = 0;
        std::string Id() const override { return "COUNTING"; }
        std::vector<scene::IPointView*> Points() const override { return {}; }
        int SquareTier() const override { return 1; }
        glm::vec3 WorldPosition() const override { return glm::vec3(0.0f); }
        void Initialize() override {}
        void Dispose() override {}
        void Tick(float) override { ++ticks; }
        // The flag can be switched by the test, so one view plays both a ticking and a quiet one.
        bool TicksNothing() const override { return quiet; }
        void StartStateTransition(eBuildingState p, eBuildingState n, game::buildings::IBuildingViewEventsListener* l) override
        {
            l->OnTransitionStarted(p, n);
            l->OnTransitionFinished(p, n);
        }
    };
    Build();
    auto plain = buildings->Create("PLAIN", 1);
    auto special =
        buildings->Create<game::buildings::SpecialBuildingController, game::buildings::SpecialBuildingModel>("SPECIAL", 1);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(special, nullptr);
    EXPECT_TRUE(plain->TicksNothing()) << "a plain building without a view";
    CountingView plainView, specialView;
    plain->BindView(&plainView);
    special->BindView(&specialView);
    // Neither view is quiet yet, so both buildings pass the tick on and each count goes to 1.
    buildings->Tick(0.1f);
    EXPECT_EQ(plainView.ticks, 1);
    EXPECT_EQ(specialView.ticks, 1);
    // A view that says it ticks nothing is left alone under a plain building only: a derived kind may
    // tick more than its view.
    plainView.quiet = specialView.quiet = true;
    // The same views are bound again after the flag changes, so the test does not depend on a
    // bound building noticing the new answer by itself.
    plain->BindView(&plainView);
    special->BindView(&specialView);
    EXPECT_TRUE(plain->TicksNothing());
    EXPECT_FALSE(special->TicksNothing());
    buildings->Tick(0.1f);
    // The plain building was left out of this tick and stays at 1, while the special one was
    // ticked and goes to 2.
    EXPECT_EQ(plainView.ticks, 1);
    EXPECT_EQ(specialView.ticks, 2);
    plainView.quiet = false;
    plain->BindView(&plainView);
    buildings->Tick(0.1f);
    EXPECT_EQ(plainView.ticks, 2) << "bound again to a view that ticks";
}

TEST_F(Economy, APutDownFireReadsAsUnlockedAndNotBurningUntilTheViewEnds)
{
    Build();
    auto b = buildings->Create("B", 1);
    SlowView view;
    b->BindView(&view);
    // Holds the flags expected while the fire is still starting; the later steps are checked
    // directly.
    struct Row {
        const char* step;
        bool going, puttingDown, unlocked, transitioning;
    };
    // Finish() settles the unlock first, so that the fire starts from a settled UNLOCKED state and
    // not in the middle of another change.
    b->Unlock();
    view.Finish();
    b->SetOnFire();
    const Row goingOnFire{"going on fire", true, false, true, true};
    EXPECT_EQ(b->IsGoingOnFire(), goingOnFire.going);
    EXPECT_EQ(b->IsPuttingDownFire(), goingOnFire.puttingDown);
    EXPECT_EQ(b->IsUnlocked(), goingOnFire.unlocked);
    // The fire has now fully caught, so the next call puts out a settled fire. The test after this
    // one covers putting it out before this point.
    view.Finish();
    EXPECT_TRUE(b->IsOnFire());
    EXPECT_TRUE(b->TryPutDownFire());
    EXPECT_TRUE(b->IsTransitioning());
    EXPECT_FALSE(b->IsGoingOnFire());
    EXPECT_TRUE(b->IsPuttingDownFire());
    EXPECT_TRUE(b->IsUnlocked());
    // IsOnFire() turns false as soon as the putting out starts, although the view has not reported
    // its end; IsPuttingDownFire() is what covers the time between.
    EXPECT_FALSE(b->IsOnFire());
    view.Finish();
    EXPECT_FALSE(b->IsPuttingDownFire());
    EXPECT_EQ(b->BaseModel().currentState, eBuildingState::UNLOCKED);
}

TEST_F(Economy, AFirePutOutWhileTheBuildingStillCatchesItTurnsTheChangeBackToUnlocked)
{
    Build();
    auto b = buildings->Create("B", 1);
    SlowView view;
    b->BindView(&view);
    b->Unlock();
    view.Finish();
    // There is no Finish() after this on purpose: the building is heading for ON_FIRE but has not
    // arrived when the fire is put out.
    b->SetOnFire();
    ASSERT_TRUE(b->IsGoingOnFire());
    EXPECT_TRUE(b->TryPutDownFire());
    EXPECT_TRUE(b->IsPuttingDownFire());
    // The view is told to leave the fire it was heading for, so its fire flag is the one cleared.
    EXPECT_EQ(view.previous, eBuildingState::ON_FIRE);
    EXPECT_EQ(view.next, eBuildingState::UNLOCKED);
    // One Finish() is enough, because the view now holds the turned-back change and not the one
    // towards the fire.
    view.Finish();
    EXPECT_EQ(b->BaseModel().currentState, eBuildingState::UNLOCKED);
    EXPECT_FALSE(b->IsOnFire());
    // Turning back counts as a real extinguishing, so the error for a building that was not on
    // fire must stay out of the log.
    EXPECT_FALSE(Logged("Couldn't put down the fire on building B"));
}

TEST_F(Economy, AChangeWithoutAViewEndsAtOnceAndALockedBuildingCannotBurn)
{
    Build();
    auto b = buildings->Create("B", 1);
    // With no view bound there is no tier to ask for, and the largest int32_t is given, a tier
    // that an ordinary square level does not reach.
    EXPECT_EQ(b->UnlockedAtSquareTier(), std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(b->IsUnlocked()) << "a new building is UNKNOWN";
    // Without a view nobody has to report an end, so the state can be read as LOCKED on the next
    // line with no tick between.
    b->Lock();
    EXPECT_EQ(b->BaseModel().currentState, eBuildingState::LOCKED);
    EXPECT_FALSE(b->SetOnFire());
    // A refused SetOnFire leaves no fire to put out, so this call returns false and logs the
    // reason with the building's id.
    EXPECT_FALSE(b->TryPutDownFire());
    EXPECT_TRUE(Logged("Couldn't put down the fire on building B, as it wasn't on fire on the first place."));
    b->Unlock();
    EXPECT_TRUE(b->SetOnFire());
    EXPECT_TRUE(b->IsOnFire());
}

// A put-out fire leaves money on its building, whose marker stays up until collected: the money pool
// is asked for a marker per building as the buildings are made, not when the first money lands.
TEST_F(Economy, EachBuildingMadeReservesItsMoneyMarker)
{
    Build();
    BindDistrict(1);
    // More than one building is required, so the comparison below proves a reservation per
    // building and cannot pass as 0 equal to 0.
    ASSERT_GT(buildings->Count(), 1u);
    EXPECT_EQ(moneyPool->reserved, static_cast<int>(buildings->Count()));
    EXPECT_TRUE(moneyPool->made.empty()) << "nothing shown yet";
    EXPECT_EQ(partsPool->reserved, 0) << "parts land on no building by themselves";
}

TEST_F(Economy, MoneyArrivingWithinTheFourSecondsKeepsItsMarkerAndAHiddenMarkerReturnsOnce)
{
    Build();
    BindDistrict(1);
    auto b = BuildingOf("D01_S01_B01");
    // A plain pointer into the building; the shared pointer b keeps it alive through the test.
    auto* money = b->Money();
    money->AddMoney(0);
    money->AddMoney(-3);
    EXPECT_TRUE(moneyPool->made.empty()) << "nothing to show, nobody told";
    money->AddMoney(10);
    ASSERT_EQ(moneyPool->made.size(), 1u);
    // The pool's list owns the marker, so the pointer can still be read while the marker is hidden
    // and after it is returned.
    auto* marker = moneyPool->made[0].get();
    EXPECT_TRUE(marker->visible);
    EXPECT_EQ(marker->position, glm::vec3(0, 8, 0)) << "at the building's WorldUI point";
    // Asking for 25 from 10 gives 10 and leaves nothing, which hides the marker and starts the
    // four seconds until its return.
    EXPECT_EQ(money->RemoveMoney(25), 10) << "only what it holds";
    EXPECT_FALSE(marker->visible);
    // Two seconds pass, money arrives, then three more pass. That is five seconds since the marker
    // was hidden, so an empty return list proves the pending return was dropped and not merely
    // still waiting.
    Step(2.0f);
    money->AddMoney(4);
    Step(3.0f);
    EXPECT_TRUE(moneyPool->returned.empty()) << "money arrived before the return";
    EXPECT_TRUE(marker->visible);
    // Emptied again, the wait starts anew: after 3.0 s the marker is still held, and after 4.5 s
    // it has gone back.
    money->RemoveMoney(4);
    Step(3.0f);
    EXPECT_TRUE(moneyPool->returned.empty());
    Step(1.5f);
    ASSERT_EQ(moneyPool->returned.size(), 1u);
    EXPECT_EQ(moneyPool->returned[0], marker);
    // A further wait longer than the four seconds shows that no second return was left scheduled.
    Step(5.0f);
    EXPECT_EQ(moneyPool->returned.size(), 1u) << "returned once";
}

TEST_F(Economy, ABuildingWithoutAWorldUiPointPutsItsMarkersAtTheOriginWithOneError)
{
    Build();
    // Made directly in the system with no view bound, so there is no point to place a marker at.
    auto b = buildings->Create("NOPOINT", 1);
    b->Money()->AddMoney(1);
    // Taking the money and adding some again shows the marker a second time, yet the missing point
    // must be logged just once.
    b->Money()->RemoveMoney(1);
    b->Money()->AddMoney(1);
    EXPECT_EQ(moneyPool->made.at(0)->position, glm::vec3(0.0f));
    EXPECT_EQ(ErrorsBesideTraffic().size(), 1u);
}

TEST_F(Economy, SavingRightAfterLoadingGivesTheSameAmountsAndAPendingRecordReachesALaterBuildingOnce)
{
    Build();
    auto persistence = container->Resolve<game::buildings::BuildingPersistenceService>();
    platform::json::OrderedMap<std::string, game::buildings::BuildingPersistentModel> saved;
    game::buildings::BuildingPersistentModel record;
    record.id = "D01_S01_B01";
    record.moneyToCollect = 30;
    record.partsToCollect = 2;
    saved.insert_or_assign(record.id, record);
    // The same local record is changed and stored again, so the second entry keeps the 2 parts of
    // the first and differs in id and money.
    record.id = "D02_S01_B01";
    record.moneyToCollect = 70;
    saved.insert_or_assign(record.id, record);
    persistence->LoadPersistentData(saved);
    // No building exists yet, so both records wait by id until a building with that id is made.
    EXPECT_EQ(persistence->PendingCount(), 2u);
    BindDistrict(1);
    EXPECT_DOUBLE_EQ(BuildingOf("D01_S01_B01")->Money()->Amount(), 30);
    EXPECT_DOUBLE_EQ(BuildingOf("D01_S01_B01")->Parts()->Amount(), 2);
    EXPECT_DOUBLE_EQ(BuildingOf("D01_S01_B02")->Money()->Amount(), 0) << "never applied to another building";
    // A save joins the amounts of living buildings with the records still waiting. Leaving the
    // waiting ones out would lose the 70 of a district that was not opened in this session.
    auto again = persistence->GeneratePersistentData();
    EXPECT_DOUBLE_EQ(again.at("D01_S01_B01").moneyToCollect, 30);
    EXPECT_DOUBLE_EQ(again.at("D02_S01_B01").moneyToCollect, 70) << "the unbound district's record survives a save";
    // Bound again, the building does not get the record a second time.
    auto d1 = districts->FindByNumber(1);
    // Unbinding removes the building along with its 30. The new one starts at 0, because the
    // record was used up by the first binding; giving it again would pay the player twice.
    d1->UnbindView();
    d1->BindView(MakeDistrictScene(1));
    EXPECT_DOUBLE_EQ(BuildingOf("D01_S01_B01")->Money()->Amount(), 0);
}

// ---- squares ----

TEST_F(Economy, SquareIdsHaveAtLeastTwoDigitsAndFindUsesThem)
{
    // Two digits is a minimum width and not a limit: 3 becomes 03, while 105 keeps its three
    // digits.
    const std::pair<std::pair<int, int>, const char*> cases[] = {{{1, 3}, "D01_S03"}, {{3, 7}, "D03_S07"}, {{12, 105}, "D12_S105"}};
    for (const auto& [numbers, id] : cases)
        EXPECT_EQ(game::squares::SquaresSystem::GenerateSquareId(numbers.first, numbers.second), id);
    Build();
    auto square = squares->Create(1, 2);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(squares->Find(1, 2), square);
    // Creating an existing square returns the registered one, as it does for buildings.
    EXPECT_EQ(squares->Create(1, 2), square);
    EXPECT_EQ(squares->Create(-1, 2), nullptr);
    // There is no generator record for number 9, and a square without one is refused with an error
    // and not registered.
    EXPECT_EQ(squares->Create(1, 9), nullptr);
    EXPECT_TRUE(Logged("Failed to create square for district 1 and number 9. No valid generator found."));
}

TEST_F(Economy, AnUnaffordableSquareUnlockStaysAtLevelZeroAndTellsNobody)
{
    Build();
    BindDistrict(1);
    // 10 is below the price of square 2, and the 100 set further down covers it.
    wallet->wallets["Money"] = 10;
    auto square = districts->FindByNumber(1)->Squares()->FindByNumber(2);
    // The binding has already shown the build marker, so the number of shows so far is the mark to
    // compare with.
    const auto before = buildPool->made.at(0)->shows.size();
    square->Progress()->Unlock();
    EXPECT_EQ(square->Progress()->Level(), 0);
    // count() looks without inserting; reading through the square brackets would create the key
    // and spoil the check.
    EXPECT_FALSE(statistics->ints.count("DISTRICT_1_SQUARE_COUNT"));
    EXPECT_FALSE(statistics->ints.count("DISTRICT_1_SQUARE_2_LEVEL"));
    // The marker moves half a second after it is asked to, so a whole second is stepped before
    // saying that it did not move.
    Step(1.0f);
    EXPECT_EQ(buildPool->made.at(0)->shows.size(), before) << "the build marker did not move";
    wallet->wallets["Money"] = 100;
    square->Progress()->Unlock();
    EXPECT_EQ(square->Progress()->Level(), 1);
    // The count is 2 because binding the district already unlocked square 1.
    EXPECT_EQ(statistics->ints["DISTRICT_1_SQUARE_COUNT"], 2);
    EXPECT_EQ(statistics->ints["DISTRICT_1_SQUARE_2_LEVEL"], 1);
}

TEST_F(Economy, ASquareUnlockedWhileItsBuildingStillPlaysALockUnlocksItAllTheSame)
{
    Build();
    BindDistrict(1);
    wallet->wallets["Money"] = 100;
    auto square = districts->FindByNumber(1)->Squares()->FindByNumber(2);
    ASSERT_NE(square, nullptr);
    const auto buildingsOfSquare = square->Buildings()->Buildings();
    ASSERT_FALSE(buildingsOfSquare.empty());
    auto b = buildingsOfSquare.front();
    ASSERT_EQ(b->UnlockedAtSquareTier(), 1);
    // Stands in for the scene's view, so the lock can be held open while the square is unlocked.
    SlowView view;
    b->BindView(&view);
    // The building is brought to a settled UNLOCKED first and then told to lock. The unlock that
    // the square asks for therefore meets a change still on its way to LOCKED.
    b->Unlock();
    view.Finish();
    b->Lock();
    ASSERT_TRUE(b->IsTransitioning()) << "the lock still plays";
    square->Progress()->Unlock();
    ASSERT_EQ(square->Progress()->Level(), 1);
    // The change starts from the state the building was heading for and not from the one it had
    // left, the same rule as for a fire put out early.
    EXPECT_EQ(view.previous, eBuildingState::LOCKED) << "the change turns back from the lock";
    EXPECT_EQ(view.next, eBuildingState::UNLOCKED);
    view.Finish();
    EXPECT_EQ(b->BaseModel().currentState, eBuildingState::UNLOCKED);
}

TEST_F(Economy, RemovingASquareDisposesAndUnregistersIt)
{
    Build();
    // The local shared pointer outlives the removal. That lets the disposed square still be asked,
    // and keeps its address from being reused, so the last comparison really proves a new object.
    auto square = squares->Create(1, 1);
    squares->Remove(1, 1);
    EXPECT_EQ(squares->Find(1, 1), nullptr);
    EXPECT_EQ(square->Progress(), nullptr) << "disposed";
    EXPECT_NE(squares->Create(1, 1), square) << "a later create makes a new one";
}

TEST_F(Economy, BuildingsUnlockByTierNumberAndTheNewTierGlowsOnlyItsOwnBuildingsOnce)
{
    Build();
    BindDistrict(1);
    auto square = districts->FindByNumber(1)->Squares()->FindByNumber(1);
    // Gives one letter per building in the order B01 to B03, L for locked and U for anything else,
    // so ULL means that the first alone is open.
    const auto states = [&] {
        std::string text;
        for (int b = 1; b <= 3; ++b) text += BuildingOf(fmt::format("D01_S01_B{:02}", b))->IsLocked() ? 'L' : 'U';
        return text;
    };
    EXPECT_EQ(states(), "ULL");
    // The unlock done by the binding itself is silent; the level-up sound belongs to tiers reached
    // in play.
    EXPECT_TRUE(sounds->played.empty());
    square->Progress()->LevelUp(); // level 2, still tier number 1
    EXPECT_EQ(states(), "ULL");
    EXPECT_TRUE(glowPool->glowed.empty());
    square->Progress()->LevelUp(); // level 3: tier number 2
    EXPECT_EQ(states(), "UUL");
    // The whole list is compared, so a second glow of B01, which was already open, would fail
    // here.
    EXPECT_EQ(glowPool->glowed, std::vector<std::string>{"D01_S01_B02"});
    EXPECT_EQ(sounds->played, std::vector<std::string>{"district_level_up"});
    // Levels 4 and 5 are gained in one call, from level 3, and the new tier is still noticed.
    square->Progress()->LevelUpMultiple(2); // level 5: tier number 3
    EXPECT_EQ(states(), "UUU");
    EXPECT_EQ(glowPool->glowed.back(), "D01_S01_B03");
    // Locking sends the level down through the tiers, and the checks below make sure this is not
    // taken for a new tier.
    square->Progress()->Lock();
    EXPECT_EQ(states(), "LLL");
    EXPECT_EQ(sounds->played.size(), 2u) << "locking reaches tier 1, whose buildings are locked: no glow, no sound";
}

TEST_F(Economy, OnlyTheFourthSquareOfDistrictOneAsksForAReview)
{
    // Squares are added before Build(), each at a price of 1, which the starting money covers.
    AddSquare(1, 3, 1);
    AddSquare(1, 4, 1);
    AddSquare(2, 4, 1);
    Build();
    // The third number is the total of requests so far. Number 3 of district 1 and number 4 of
    // district 2 each match half of the condition and leave it at 0; number 4 of district 1
    // matches both and makes it 1.
    const std::tuple<int, int, int> cases[] = {{1, 3, 0}, {2, 4, 0}, {1, 4, 1}};
    for (const auto& [district, number, asked] : cases) {
        squares->Create(district, number)->Progress()->Unlock();
        EXPECT_EQ(review->asked, asked) << district << "/" << number;
    }
}

// ---- districts ----

TEST_F(Economy, AFreshStartUnlocksDistrictOneOnlyAndReportsIt)
{
    // No scene is bound here: the unlock of district 1 comes from the start itself.
    Build();
    auto d1 = districts->FindByNumber(1);
    auto d2 = districts->FindByNumber(2);
    EXPECT_TRUE(d1->IsUnlocked());
    EXPECT_EQ(d1->Level(), 1);
    EXPECT_FALSE(d2->IsUnlocked());
    EXPECT_EQ(d2->Level(), 0);
    // Comparing the whole list also proves that no goal was reported for district 2.
    EXPECT_EQ(goals->reached, std::vector<std::string>{"District_1/Unlocked"});
    EXPECT_EQ(districts->GenerateDistrictId(3), "DISTRICT_03");
}

TEST_F(Economy, ADistrictShortOfMoneyStaysLockedAndSpendsNothing)
{
    Build();
    auto d2 = districts->FindByNumber(2);
    // One short of the price of 1000, to test the edge of the comparison.
    wallet->wallets["Money"] = 999;
    EXPECT_FALSE(d2->Unlock());
    EXPECT_FALSE(d2->IsUnlocked());
    EXPECT_EQ(d2->Level(), 0);
    // Both lists are checked, because spending first and paying back afterwards would also leave
    // the wallet at 999.
    EXPECT_TRUE(currencies->money->spends.empty());
    EXPECT_TRUE(currencies->money->adds.empty()) << "no refund";
    EXPECT_EQ(goals->reached.size(), 1u) << "nobody told";
    // Exactly the price is enough, and the wallet ends at 0.
    wallet->wallets["Money"] = 1000;
    EXPECT_TRUE(d2->Unlock());
    EXPECT_TRUE(d2->IsUnlocked());
    EXPECT_DOUBLE_EQ(wallet->wallets["Money"], 0);
    EXPECT_EQ(currencies->money->spends, std::vector<std::string>{"DISTRICT:DISTRICT_02"});
    EXPECT_EQ(goals->reached.back(), "District_2/Unlocked");
}

TEST_F(Economy, CardsLowerTheUnlockAndCaptainPricesAndRefundPartOfAnUnlock)
{
    // The cards are given before Build(), so the modules start with the bonuses in place.
    cards->Give("REAL_ESTATE_CONTRACT", 0.25f);
    cards->Give("LUCRATIVE_CONTRACT", 0.1f);
    cards->Give("SMART_NEGOTIATOR", 0.2f);
    Build();
    auto d2 = districts->FindByNumber(2);
    // 1000 less a quarter is 750. The price is worked out without the refund, which is paid
    // separately after the unlock.
    EXPECT_DOUBLE_EQ(d2->model->GetUnlockCost(), 750);
    ASSERT_TRUE(d2->Unlock());
    // The bonuses are single-precision fractions, widened: 0.1f is a little over a tenth.
    EXPECT_NEAR(wallet->wallets["Money"], 1000 - 750 + 75, 1e-4);
    ASSERT_EQ(currencies->money->adds.size(), 1u);
    // Finding the text at position 0 makes this a prefix test. The digits after 75 are left open,
    // since the refund is 750 times a tenth that is not exact.
    EXPECT_EQ(currencies->money->adds[0].rfind("DISTRICT:DISTRICT_MONEY_BONUS:75", 0), 0u);
    BindDistrict(1);
    // The captain costs 500 without cards, and a fifth off makes 400.
    EXPECT_NEAR(stations->FindByDistrict(1)->GetCaptainPrice(), 400, 1e-4);
}

TEST_F(Economy, TheInitialLevelIsATargetSoASecondBindingOrASavedLevelBuysNothing)
{
    Build();
    auto d1 = BindDistrict(1);
    auto s1 = d1->Squares()->FindByNumber(1);
    EXPECT_EQ(s1->Progress()->Level(), 1);
    // The wallet starts at 1000, and bringing square 1 to its initial level costs 5.
    EXPECT_DOUBLE_EQ(wallet->wallets["Money"], 995);
    d1->UnbindView();
    // The squares are made again, but the level already reached is kept, so the target of 1 is met
    // and there is nothing to buy.
    d1->BindView(MakeDistrictScene(1));
    EXPECT_EQ(d1->Squares()->FindByNumber(1)->Progress()->Level(), 1);
    EXPECT_DOUBLE_EQ(wallet->wallets["Money"], 995) << "bought once";
    EXPECT_EQ(wallet->spends.size(), 1u);
}

TEST_F(Economy, UpgradePricesClampToTheLastEntryAndAnEmptyListIsNeverFree)
{
    // The second district record loses its price list before Build(), while district 1 keeps the
    // one with three entries.
    records->districts[1]->upgradeCost.clear();
    Build();
    auto d1 = districts->FindByNumber(1);
    // The level picks the entry: 0 gives 100, 1 gives 200, 2 gives 400, and 7 lies past the end
    // and takes the last, 400.
    const std::pair<int, double> levels[] = {{0, 100}, {1, 200}, {2, 400}, {7, 400}};
    for (const auto& [level, price] : levels) {
        d1->model->level = level;
        EXPECT_DOUBLE_EQ(d1->model->GetUpgradeCost(), price) << level;
    }
    auto d2 = districts->FindByNumber(2);
    // An infinite price cannot be paid by a finite wallet, where 0 would give the upgrade away. It
    // is asked for twice to show that the error is logged once and not at each call.
    EXPECT_TRUE(std::isinf(d2->model->GetUpgradeCost()));
    EXPECT_TRUE(std::isinf(d2->model->GetUpgradeCost()));
    EXPECT_EQ(ErrorsBesideTraffic().size(), 1u) << "one error per district";
}

TEST_F(Economy, ABoundDistrictHoldsItsBuildingsSpecialBuildingAndStationAndUnbindingRemovesTheirBuildings)
{
    Build();
    auto d1 = BindDistrict(1);
    // The district's own count leaves the station out, while the buildings system counts it too: 7
    // here and 8 there.
    EXPECT_EQ(d1->Buildings()->Count(), 7u) << "six ordinary, one special; never the station";
    EXPECT_EQ(d1->SpecialBuildings()->Count(), 1u);
    // Binding brought square 1 to level 1, which opens the one building of its first tier.
    EXPECT_EQ(d1->Buildings()->UnlockedBuildingsCount(), 1);
    auto station = stations->FindByDistrict(1);
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(buildings->Find("D01_STATION"), station);
    EXPECT_EQ(buildings->Count(), 8u);
    // Unbinding empties the buildings and squares systems, yet the station and the special
    // building stay reachable through the holders checked below. Code that keeps either must
    // expect them to be out of the buildings system.
    d1->UnbindView();
    EXPECT_EQ(buildings->Count(), 0u) << "the station's building goes too";
    EXPECT_EQ(stations->FindByDistrict(1), station) << "the stations system keeps the station";
    EXPECT_EQ(d1->SpecialBuildings()->Count(), 1u) << "and the special map its entry";
    EXPECT_EQ(squares->Count(), 0u);
}

TEST_F(Economy, TheUnlockedCountAndTheFiresItAllowsFollowEveryStateChangeAndBuildingRemoved)
{
    // One fire per unlocked building, from one to three.
    auto table = balance->FindDangerDataStaticModel("DANGERS_D01");
    // Two points of a line: 1 unlocked building allows 1 fire and 3 allow 3. With 2 unlocked the
    // expected value is 2, between the listed points.
    table->buildingsCount = {1, 3};
    table->maxFiresOnDistrict = {1, 3};
    Build();
    auto d1 = BindDistrict(1);
    auto* district = d1->Buildings();
    ASSERT_EQ(district->UnlockedBuildingsCount(), 1);
    EXPECT_EQ(d1->Fires()->MaxFiresCount(), 1);
    // A locked building is chosen so that its own changes move the count away from the 1 it starts
    // at.
    auto building = district->FindFirst([](const game::buildings::IBuildingController& b) { return b.IsLocked(); });
    ASSERT_NE(building, nullptr);
    const std::string id = building->Id();
    // The steps build on one another, so their order matters. A burning building is still
    // unlocked, so the count runs 2, 2, 2, 1, 2 and, after the removal, 1.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"unlocked", [&] { building->Unlock(); }},
        {"set on fire", [&] { building->SetOnFire(); }},
        {"put out", [&] { building->TryPutDownFire(); }},
        {"locked again", [&] { building->Lock(); }},
        {"unlocked once more", [&] { building->Unlock(); }},
        {"removed", [&] { district->RemoveBuilding(id); }},
    };
    for (const auto& [name, run] : steps) {
        run();
        // Counted afresh from the buildings after each step, so a kept count that drifts on one
        // kind of change is caught with the name of that step.
        int32_t walked = 0;
        for (const auto& b : district->Buildings())
            if (!b->IsLocked()) ++walked;
        EXPECT_EQ(district->UnlockedBuildingsCount(), walked) << name;
        EXPECT_EQ(d1->Fires()->MaxFiresCount(), std::clamp(walked, 1, 3)) << name;
    }
    EXPECT_EQ(district->UnlockedBuildingsCount(), 1) << "the one unlocked at the start stays";
}

TEST_F(Economy, OnlyShownLevelUpsAreSaved)
{
    Build();
    auto d1 = districts->FindByNumber(1);
    // The level is written straight into the model, so levels 2 and 3 are reached without being
    // shown and must be missing from the save.
    d1->model->level = 3;
    EXPECT_EQ(d1->GeneratePersistentData().levelUpShown, (std::map<int32_t, bool>{{1, true}}));
    d1->Progress()->SetAsLevelUpShown(3);
    EXPECT_EQ(d1->GeneratePersistentData().levelUpShown, (std::map<int32_t, bool>{{1, true}, {3, true}}));
    // District 2 is still locked and has shown nothing, so its map is empty.
    auto d2 = districts->FindByNumber(2);
    EXPECT_TRUE(d2->GeneratePersistentData().levelUpShown.empty());
}

TEST_F(Economy, TheDistrictsListenerSetsTheLevelStatisticAndGoal)
{
    Build();
    auto d2 = districts->FindByNumber(2);
    d2->model->level = 3;
    // The listener is called directly, with the level already in the model, so this checks what it
    // reports and not how a level is bought. Level 3 is written as Level_03 in the goal and as a
    // plain 3 in the statistic.
    container->Resolve<game::districts::IDistrictsEventsListener>()->OnDistrictLevelUp(*d2);
    EXPECT_EQ(statistics->ints["DISTRICT_02"], 3);
    EXPECT_EQ(goals->reached.back(), "District_2/Level_03");
}

TEST_F(Economy, BadSceneContentIsLoggedAndSkippedWhileTheRestOfTheDistrictBinds)
{
    // The records are taken away before Build(), so the scene still holds a station and a second
    // square that the balance does not know.
    records->stations.clear(); // no station record at all
    generatorRecords->records.erase("D01_S02");
    Build();
    auto* view = MakeDistrictScene(1);
    // A building with an empty name is attached before the view is initialized and bound, so the
    // binding has to deal with it too.
    auto* unnamed = Building(view->gameObject(), "", 1);
    view->Initialize();
    auto d1 = districts->FindByNumber(1);
    d1->BindView(view);
    for (const char* line : {"Failed to find generator with ID D01_S02 for square.",
                             "Failed to create square for district 1 and number 2. No valid generator found.",
                             "Failed to create controller for square 2 in district 1",
                             "Failed to create fire station for district 1",
                             "A building view of district 1 has no name"})
        EXPECT_TRUE(Logged(line)) << line;
    (void)unnamed;
    EXPECT_NE(d1->Squares()->FindByNumber(1), nullptr) << "the other square binds";
    EXPECT_EQ(d1->Squares()->FindByNumber(2), nullptr);
    EXPECT_EQ(stations->FindByDistrict(1), nullptr);
    // The buildings of the skipped square are still bound, and the unnamed one is not counted,
    // which leaves the usual seven.
    EXPECT_EQ(d1->Buildings()->Count(), 7u);
}

// ---- the build marker ----

TEST_F(Economy, TheBuildMarkerMovesToTheCheapestLockedSquareAfterHalfASecondAndTheLastShowWins)
{
    // A third square at 20, cheaper than square 2, so that the marker has a reason to move once
    // that square exists.
    AddSquare(1, 3, 20);
    Build();
    auto d1 = BindDistrict(1);
    auto* root = platform::engine::GameObject::Find("District_01");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(buildPool->made.size(), 1u);
    auto* marker = buildPool->made[0].get();
    EXPECT_EQ(marker->shows, std::vector<std::string>{"D01_S02"});
    // Made after the binding, when the marker already stands at square 2.
    auto s3 = d1->Squares()->Create(3);
    d1->Squares()->RefreshBuildIndicator();
    EXPECT_EQ(marker->square->Id(), "D01_S02") << "the move waits";
    // 0.2 s is shorter than the delay, so the move to square 3 is still waiting when that square
    // is unlocked.
    Step(0.2f);
    s3->Progress()->Unlock(); // the marker's next square is now S02 again, refreshed within the 0.5 s
    // 0.8 s have now passed since the first refresh, so both requests have had their time. Had the
    // older one been left to land last, the marker would stand at a square already built.
    Step(0.6f);
    EXPECT_EQ(marker->shows.back(), "D01_S02") << "the last show wins";
    EXPECT_TRUE(marker->visible);
    // This was the last locked square, so the marker has nowhere to go and the district drops its
    // pointer along with it.
    d1->Squares()->FindByNumber(2)->Progress()->Unlock();
    EXPECT_EQ(buildPool->returned, 1) << "every square unlocked: the marker goes back";
    EXPECT_EQ(d1->Squares()->BuildMarker(), nullptr);
}

// ---- workshop ----

TEST_F(Economy, WorkshopSumsTakeUpgradesNamingTheVehicleAndKindInThisDistrictOrEverywhere)
{
    // The number is the district an upgrade serves, with -1 for all districts.
    const std::pair<const char*, int> upgrades[] = {
        {"UPGRADE_TRUCK_HOSE", -1}, {"D01_UPGRADE_TRUCK_HOSE", 1}, {"D02_UPGRADE_TRUCK_HOSE", 2},
        {"UPGRADE_TRUCK_TANK", -1}, {"UPGRADE_HELICOPTER_HOSE", -1}};
    for (const auto& [id, district] : upgrades) {
        auto& r = generatorRecords->Add(id, "Upgrade", 1);
        r.districtNumber = district;
        r.baseBonus = 0.5f;
        r.bonusPerLevel = 0.25f;
    }
    Build();
    // Two free levels for the shared upgrade; the others stay at level 0.
    generators->Find("UPGRADE_TRUCK_HOSE")->LevelUpFree();
    generators->Find("UPGRADE_TRUCK_HOSE")->LevelUpFree();
    auto* workshop = districts->FindByNumber(1)->Workshop();
    using game::districts::WorkshopUpgradeType;
    using game::generators::eVehicleType;
    // The shared hose and the one of district 1 match. The hose of district 2 fails on the
    // district, the tank on the kind and the helicopter's hose on the vehicle.
    EXPECT_EQ(workshop->GetGenerators(eVehicleType::Truck, WorkshopUpgradeType::Hose).size(), 2u);
    // The base bonus adds 0.5 for each of the two matches whatever their level, which makes 1.0.
    EXPECT_FLOAT_EQ(workshop->GetBaseBonus(eVehicleType::Truck, WorkshopUpgradeType::Hose), 1.0f);
    // Level 1 gives the base of 0.5 and level 2 adds 0.25, which makes 0.75.
    EXPECT_FLOAT_EQ(workshop->GetTotalBonus(eVehicleType::Truck, WorkshopUpgradeType::Hose), 0.75f)
        << "level 2 counts, the level-0 one adds nothing";
    EXPECT_TRUE(workshop->GetGenerators(eVehicleType::Plane, WorkshopUpgradeType::Hose).empty());
}

// The trucks' hose upgrade of every district: 0.5 at level 0, 0.25 more per level.
void AddSharedTruckHose(gen_test::FakeStaticModels& records)
{
    auto& hose = records.Add("UPGRADE_TRUCK_HOSE", "Upgrade", 1);
    hose.districtNumber = -1;
    hose.baseBonus = 0.5f;
    hose.bonusPerLevel = 0.25f;
}

// Whether the district binds its scene, which prepares its transfers, before the transfer starts; or
// the transfer prepares them.
class WorkshopPours : public Economy, public ::testing::WithParamInterface<bool> {};

// A running transfer reads the workshop at every tick: a level bought, or written into the model (a load,
// a reset, down as well as up), changes the very next pour; alike when the district's binding matched
// its workshop first, with a level bought between the binding and the start.
TEST_P(WorkshopPours, ARunningTransferPoursAtTheWorkshopLevelOfEachTick)
{
    // At a ratio of -1 a unit of water takes a unit off the fire, so the drop in the fire can be
    // compared directly with the pouring speed.
    globals->values["WATER_TO_FIRE_RATIO"] = -1.0;
    globals->values["FIRE_EXTINGUISH_SPEED"] = 2.0;
    AddSharedTruckHose(*generatorRecords);
    Build();
    auto generator = generators->Find("UPGRADE_TRUCK_HOSE");
    // A pour of one second at the hose's level: 0.5 from level 1, 0.25 more a level.
    const auto pour = [](int level) { return level <= 0 ? 2.0f : 2.5f + 0.25f * static_cast<float>(level - 1); };
    const int bought = GetParam() ? 1 : 0;
    if (GetParam()) {
        BindDistrict(1);
        // Bought after the binding has matched the upgrade, so a level remembered at the binding
        // would pour 2.0 where 2.5 is expected.
        generator->LevelUpFree();
    }
    auto resources = container->Resolve<game::resources::IResourcesSystem>();
    using game::resources::eContainerType;
    auto tank = resources->Create<game::resources::WaterContainer, game::resources::WaterModel>(eContainerType::TruckDeposit);
    auto fire = resources->Create<game::resources::FireContainer, game::resources::FireModel>(eContainerType::FireDanger);
    tank->Model().DistrictNumber = 1;
    fire->Model().DistrictNumber = 1;
    // The tank and the fire have different types, so both are cast to the interface they share to
    // fit in one list.
    for (game::resources::IResourceContainerController* c : {static_cast<game::resources::IResourceContainerController*>(tank.get()),
                                                             static_cast<game::resources::IResourceContainerController*>(fire.get())}) {
        c->Initialize();
        c->SetCapacity(1000);
        // 1000 is far above what the five steps pour, so neither the tank nor the fire runs out
        // and cuts a pour short.
        c->Add(1000);
    }
    ASSERT_TRUE(tank->Transfer()->StartTransferOvertime(fire));
    // Within this test the name hides the fixture's Step(seconds), which is not needed here, since
    // the tank is ticked by hand.
    struct Step {
        const char* name;
        std::function<void()> change;
        float poured;
    };
    // The steps run on one transfer, in order. The purchases go through the generator, while the
    // last two write the level straight into the model, where no purchase tells the transfer about
    // it. From level 1, two more levels give 2.5 + 0.25 * 2 = 3.0.
    const Step steps[] = {
        {"the level it starts at (0 adds nothing)", [] {}, pour(bought)},
        {"two levels bought", [&] { generator->LevelUpFree(); generator->LevelUpFree(); }, pour(bought + 2)},
        {"unchanged: the same sum", [] {}, pour(bought + 2)},
        {"reset to 0 in the model", [&] { generator->GeneratorBaseModel()->level = 0; }, 2.0f},
        {"loaded at 3", [&] { generator->GeneratorBaseModel()->level = 3; }, 3.0f},
    };
    for (const Step& step : steps) {
        step.change();
        const float before = fire->Amount();
        // A tick of one second makes the amount poured equal to the speed per second.
        tank->Tick(1.0f);
        EXPECT_FLOAT_EQ(before - fire->Amount(), step.poured) << step.name;
    }
    // Still the same single transfer: the new speeds came without starting it again.
    EXPECT_EQ(tank->Transfer()->TransferCount(), 1u);
    tank->Dispose();
    fire->Dispose();
}

INSTANTIATE_TEST_SUITE_P(PreparedByTheBindingOrTheTransfer, WorkshopPours, ::testing::Bool());

// A view that only counts what it is told: bound, it makes every pour of its container a told one.
struct CountingContainerView final : game::resources::IResourceContainerView {
    // One total for every kind of notice; it shows that the view was told something and not what.
    int notices = 0;
    using Container = game::resources::IResourceContainerController;
    void OnCapacityChanged(Container&, float) override { ++notices; }
    void OnResourceAdded(Container&, float) override { ++notices; }
    void OnResourceSubstracted(Container&, float) override { ++notices; }
    void OnDeltaPerSecondChanged(Container&, float) override { ++notices; }
    void OnTransferOvertimeStarted(Container&, Container&) override { ++notices; }
    void OnTransferOvertimeFinished(Container&, Container&) override { ++notices; }
    void OnContainerBecomesFull(Container&) override { ++notices; }
    void OnContainerNoLongerFull(Container&) override { ++notices; }
    void OnContainerBecomesEmpty(Container&) override { ++notices; }
    void OnContainerNoLongerEmpty(Container&) override { ++notices; }
    glm::vec3 Position() const override { return {}; }
    void SetPosition(const glm::vec3&) override {}
    float Scale() const override { return 1.0f; }
    void SetScale(float) override {}
    bool HideOnEmpty() const override { return false; }
    void SetHideOnEmpty(bool) override {}
    void Show(Container&) override {}
};

// Two like sets of sources pouring into their targets, one with a counting view bound to every
// container (each pour then takes the general way) and one with nobody bound, to be ticked alike and
// compared to the bit.
class TwinPours {
public:
    using Kind = game::resources::eContainerType;
    using Target = std::shared_ptr<game::resources::IResourceContainerController>;
    // A source of `held` of 100 pouring into targets of these sizes and amounts.
    struct SourcePlan {
        Kind kind;
        Kind into;
        float held;
        std::vector<std::pair<float, float>> targets;
    };

    TwinPours(game::resources::IResourcesSystem& resources, const std::vector<SourcePlan>& plans)
    {
        // Both sets are built in full before a view is bound, so their transfers start under the
        // same conditions and the binding is the one difference between them.
        for (const SourcePlan& plan : plans) quiet.push_back(Make(resources, plan));
        for (const SourcePlan& plan : plans) told.push_back(Make(resources, plan));
        for (const Source& t : told) {
            // One view serves all the told containers, so its count covers the whole set.
            t.water->Views()->BindView(&view);
            for (const auto& target : t.targets) target->Views()->BindView(&view);
        }
    }
    ~TwinPours()
    {
        // The view is a member and dies with this object, so it is unbound from each container
        // first. Disposing comes after that, and so has no view left to tell.
        for (const Source& t : told) {
            t.water->Views()->UnbindView(&view);
            for (const auto& target : t.targets) target->Views()->UnbindView(&view);
        }
        for (const auto* w : {&quiet, &told})
            for (const Source& t : *w) {
                t.water->Dispose();
                for (const auto& target : t.targets) target->Dispose();
            }
    }

    // Ticks both sets and expects the same amounts, transfers, fire money and logged errors. Returns
    // how many errors each logged.
    size_t TickBoth(float frame)
    {
        size_t errors[2] = {0, 0};
        for (int w = 0; w < 2; ++w) {
            // The capture lives for one pass of the loop, so the errors of the quiet set are not
            // counted again for the told one.
            platform::engine::LogCapture capture;
            // Only the sources are ticked; the targets change through the transfers that run into
            // them.
            for (const Source& t : w == 0 ? quiet : told) t.water->Tick(frame);
            errors[w] = capture.Count(platform::engine::LogLevel::Error);
        }
        EXPECT_EQ(errors[0], errors[1]);
        for (size_t k = 0; k < quiet.size(); ++k) {
            // Exact equality is meant: a difference in the last bit of a float is a failure, and
            // so is an amount that is not a number, since that does not equal itself.
            EXPECT_EQ(quiet[k].water->Amount(), told[k].water->Amount()) << k;
            EXPECT_EQ(quiet[k].water->Transfer()->TransferCount(), told[k].water->Transfer()->TransferCount()) << k;
            for (size_t f = 0; f < quiet[k].targets.size(); ++f) {
                EXPECT_EQ(quiet[k].targets[f]->Amount(), told[k].targets[f]->Amount()) << k << " " << f;
                // The pointer is null for a container that keeps no such money, so the amounts are
                // compared where both twins have one.
                const double* money[] = {quiet[k].targets[f]->BaseModel().EarnedMoney(), told[k].targets[f]->BaseModel().EarnedMoney()};
                if (money[0] && money[1]) {
                    EXPECT_EQ(*money[0], *money[1]) << k << " " << f;
                }
            }
        }
        return errors[0];
    }

    struct Source {
        std::shared_ptr<game::resources::WaterContainer> water;
        std::vector<Target> targets;
    };
    std::vector<Source> quiet;
    std::vector<Source> told;
    CountingContainerView view;

private:
    static Source Make(game::resources::IResourcesSystem& resources, const SourcePlan& plan)
    {
        Source t;
        t.water = resources.Create<game::resources::WaterContainer, game::resources::WaterModel>(plan.kind);
        // The district is set before the transfers start, since the workshop bonus is looked up by
        // district.
        t.water->Model().DistrictNumber = 1;
        t.water->Initialize();
        t.water->SetCapacity(100);
        t.water->Add(plan.held);
        // Set before the first transfer, so that the fires earn money and the comparison of it has
        // something to compare.
        t.water->WaterTransfer()->SetRewardPerFire(0.3);
        for (const auto& [size, amount] : plan.targets) {
            // Both branches are wrapped in Target because the two shared pointer types have no
            // common type for the conditional operator.
            Target target = plan.into == Kind::FireDanger
                              ? Target(resources.Create<game::resources::FireContainer, game::resources::FireModel>(plan.into))
                              : Target(resources.Create<game::resources::WaterContainer, game::resources::WaterModel>(plan.into));
            static_cast<game::resources::ResourceContainerBaseModel&>(target->BaseModel()).DistrictNumber = 1;
            target->Initialize();
            target->SetCapacity(size);
            target->Add(amount);
            // One source runs a transfer per target at the same time. A transfer that failed to
            // start would leave both twins idle and equal, so it is checked here.
            EXPECT_TRUE(t.water->Transfer()->StartTransferOvertime(target));
            t.targets.push_back(target);
        }
        return t;
    }
};

// A tick pours the same, to the bit, whether it has views to tell or nobody: a truck's tank pouring into
// three fires, one of which goes out in the middle of its list, through workshop levels bought and
// written and the speed video; a station's deposit refilling a tank at a balance speed that is not a
// number (refused and logged alike).
TEST_F(Economy, ATickPoursTheSameWhetherItTellsViewsOrNobody)
{
    globals->values["WATER_TO_FIRE_RATIO"] = -1.5;
    globals->values["FIRE_EXTINGUISH_SPEED"] = 2.0;
    // A speed that is not a number must be refused, and the refusal must look the same on both
    // ways of pouring.
    globals->values["WATER_TRANSFER_SPEED"] = std::numeric_limits<double>::quiet_NaN();
    globals->values["VIDEO_FOR_SPEED_MULTIPLIER"] = 2.0;
    AddSharedTruckHose(*generatorRecords);
    Build();
    using Kind = TwinPours::Kind;
    TwinPours pours(*container->Resolve<game::resources::IResourcesSystem>(),
                    {{Kind::TruckDeposit, Kind::FireDanger, 100, {{40, 20}, {1.3f, 0.65f}, {60, 30}}},
                     {Kind::StationDeposit, Kind::HelicopterDeposit, 100, {{200, 100}}}});
    auto generator = generators->Find("UPGRADE_TRUCK_HOSE");
    for (int tick = 0; tick < 10; ++tick) {
        SCOPED_TRACE(tick);
        // The changes come one at a time: a level bought at tick 2, level 4 written into the model
        // at tick 4 and the double speed from tick 6, so a difference points to its cause.
        if (tick == 2) generator->LevelUpFree();
        if (tick == 4) generator->GeneratorBaseModel()->level = 4;
        timedBonus->speedX2 = tick >= 6;
        // The refused station transfer logs an error at every tick, so the count must be above 0
        // and, as TickBoth checks, equal for both sets.
        EXPECT_GT(pours.TickBoth(0.25f), 0u);
    }
    // The middle fire held 0.65 and went out, so the tank's three transfers became two. Removing
    // it from the middle of the list must not make the third fire miss its pour or get it twice.
    EXPECT_EQ(pours.quiet[0].targets[1]->Amount(), 0.0f);
    EXPECT_EQ(pours.quiet[0].water->Transfer()->TransferCount(), 2u);
    // The refused speed took nothing from the deposit, which still holds exactly its 100.
    EXPECT_EQ(pours.quiet[1].water->Amount(), 100.0f);
    // Guards the comparison itself: without a notice, both sets might have gone the same way.
    EXPECT_GT(pours.view.notices, 0);
}

// A balance and a frame a running transfer may pour by.
struct PourCase {
    // Also used as the name of the generated test, so it has to be unique and made of letters and
    // digits.
    const char* name;
    double ratio;      // WATER_TO_FIRE_RATIO
    double extinguish; // FIRE_EXTINGUISH_SPEED
    double refill;     // WATER_TRANSFER_SPEED
    double video;      // VIDEO_FOR_SPEED_MULTIPLIER
    float frame;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const PourCase& c, std::ostream* os) { *os << c.name; }

class PourCases : public Economy, public ::testing::WithParamInterface<PourCase> {};

// Whatever the balance and the frame, a tick pours the same, to the bit, with views to tell (every pour
// then takes the general way) as with nobody: a truck's tank into three fires, one small enough to go
// out, and a station's deposit, small enough to run dry, into a tank it fills to the brim and one it
// does not; a workshop level bought and the speed video switched on on the way.
TEST_P(PourCases, ATickPoursTheSameWhetherItTellsViewsOrNobody)
{
    const PourCase& c = GetParam();
    globals->values["WATER_TO_FIRE_RATIO"] = c.ratio;
    globals->values["FIRE_EXTINGUISH_SPEED"] = c.extinguish;
    globals->values["WATER_TRANSFER_SPEED"] = c.refill;
    globals->values["VIDEO_FOR_SPEED_MULTIPLIER"] = c.video;
    AddSharedTruckHose(*generatorRecords);
    Build();
    using Kind = TwinPours::Kind;
    // The deposit starts with 7. The first tank has room for 1.5 and can become full, while the
    // second has room for 100, more than the deposit can give.
    TwinPours pours(*container->Resolve<game::resources::IResourcesSystem>(),
                    {{Kind::TruckDeposit, Kind::FireDanger, 100, {{40, 20}, {1.3f, 0.65f}, {60, 30}}},
                     {Kind::StationDeposit, Kind::HelicopterDeposit, 7, {{10, 8.5f}, {200, 100}}}});
    auto generator = generators->Find("UPGRADE_TRUCK_HOSE");
    for (int tick = 0; tick < 12; ++tick) {
        SCOPED_TRACE(tick);
        if (tick == 2) generator->LevelUpFree();
        timedBonus->speedX2 = tick >= 6;
        // The returned error count is dropped, because some balances may be refused and others
        // not; that both sets log the same number is checked inside.
        pours.TickBoth(c.frame);
    }
}

// The numbers follow the order of the fields: ratio, extinguishing speed, refill speed, video
// factor and frame. The first row is the plain case, and each later one changes a single aspect of
// it, so a failing name tells which kind of value parts the two ways.
INSTANTIATE_TEST_SUITE_P(
    BalancesAndFrames, PourCases,
    ::testing::Values(PourCase{"TheGamesBalance", -1.5, 2.0, 3.0, 2.0, 0.25f},
                      PourCase{"AFireTheWaterFeeds", 0.5, 2.0, 3.0, 2.0, 0.25f},
                      PourCase{"WaterThatPutsOutNothing", 0.0, 2.0, 3.0, 2.0, 0.25f},
                      PourCase{"ARatioBeyondTheFloats", -1.0e30, 2.0, 3.0, 2.0, 0.25f},
                      PourCase{"ARatioNextToNothing", -1.0e-30, 2.0, 3.0, 2.0, 0.25f},
                      PourCase{"SpeedsBelowNothing", -1.5, -2.0, -3.0, 2.0, 0.25f},
                      PourCase{"AVideoBelowNothing", -1.5, 2.0, 3.0, -1.0, 0.25f},
                      PourCase{"AFrameOfNothing", -1.5, 2.0, 3.0, 2.0, 0.0f},
                      PourCase{"AFrameBackInTime", -1.5, 2.0, 3.0, 2.0, -0.25f},
                      PourCase{"ALongFrame", -1.5, 2.0, 3.0, 2.0, 1.0e30f}),
    [](const ::testing::TestParamInfo<PourCase>& info) { return std::string(info.param.name); });

// ---- stations ----

TEST_F(Economy, ANewStationStartsHalfFullAndFillsByItsGenerationAndTheInfiniteDeposit)
{
    Build();
    BindDistrict(1);
    auto station = stations->FindByDistrict(1);
    for (const char* id : {"D01_STATION", "D01_STATION_CAPACITY", "D01_STATION_GENERATION"})
        EXPECT_EQ(generators->Find(id)->Level(), 1) << id;
    auto* deposit = station->Deposit();
    // Half of the capacity of 100.
    EXPECT_FLOAT_EQ(deposit->Amount(), 50);
    EXPECT_FLOAT_EQ(deposit->ContainerCapacity(), 100);
    buildings->Tick(1.0f);
    // One second at a generation of 2 per second takes the 50 to 52.
    EXPECT_FLOAT_EQ(deposit->Amount(), 52);
    // Called again when the levels are already 1 and the water is above half, so it must neither
    // buy a level nor put the water back to 50.
    station->SetInitialLevels();
    EXPECT_EQ(generators->Find("D01_STATION")->Level(), 1) << "a second call changes no level";
    EXPECT_FLOAT_EQ(deposit->Amount(), 52) << "and never lowers the water";
    timedBonus->active = true;
    // With the bonus running, a short tick of 0.1 s fills the deposit to its capacity of 100. The
    // amount itself stays finite, so what is later drawn or saved from it is an ordinary number.
    timedBonus->infinite.RemainingSeconds = 3;
    buildings->Tick(0.1f);
    EXPECT_FLOAT_EQ(deposit->Amount(), 100);
    EXPECT_FALSE(std::isinf(deposit->Amount()));
    EXPECT_DOUBLE_EQ(station->GetCaptainPrice(), 500);
}

TEST_F(Economy, AStationWithoutAUiPointShowsItsWaterAtTheOriginAndAVehicleWithoutGeneratorIsSkipped)
{
    // One vehicle gets a generator record below and the other gets none, to show that the missing
    // one is logged and left out while the station still binds.
    records->stations[0]->vehicles = {"D01_TRUCK_01", "NO_SUCH_TRUCK"};
    auto& truck = generatorRecords->Add("D01_TRUCK_01", "Truck", 10);
    truck.districtNumber = 1;
    Build();
    districts->FindByNumber(1)->BindView(MakeDistrictScene(1, 1, false));
    EXPECT_TRUE(Logged("Station with no UI point defined."));
    auto station = stations->FindByDistrict(1);
    ASSERT_EQ(station->Vehicles().size(), 1u);
    EXPECT_TRUE(Logged("NO_SUCH_TRUCK"));
    EXPECT_EQ(station->GetVehicleTypes().size(), 1u);
    // The refresh runs with the unknown vehicle still named in the station's record, and asking
    // for that unit by name gives null.
    station->Units()->Refresh();
    EXPECT_EQ(station->Units()->SpawnUnit("NO_SUCH_TRUCK"), nullptr);
}

TEST_F(Economy, BindingAgainWhileTheStationIsHeldMakesItAnewWithItsWater)
{
    Build();
    auto d1 = BindDistrict(1);
    auto first = stations->FindByDistrict(1);
    // Five seconds at 2 per second raise the water from 50 to 60, an amount that a freshly made
    // station would not have.
    buildings->Tick(5.0f);
    d1->UnbindView();
    d1->BindView(MakeDistrictScene(1));
    auto second = stations->FindByDistrict(1);
    ASSERT_NE(second, nullptr);
    // The first pointer still holds the old station, so the two addresses cannot match by reuse.
    EXPECT_NE(second, first);
    EXPECT_EQ(buildings->Find("D01_STATION"), second);
    // The water is carried over to the new station, so leaving a district and coming back neither
    // refills nor drains it.
    EXPECT_FLOAT_EQ(second->Deposit()->Amount(), 60);
    EXPECT_TRUE(Logged("is made again for a new binding"));
}

TEST_F(Economy, APendingStationRecordReachesTheStationCreatedLaterOnce)
{
    Build();
    auto persistence = container->Resolve<game::stations::FireStationPersistenceService>();
    platform::json::OrderedMap<std::string, game::stations::FireStationPersistentModel> saved;
    game::stations::FireStationPersistentModel record;
    record.hasCaptain = true;
    record.waterContainer.capacity = 100;
    // 77 differs from the 50 of a new station, so the check below can tell a loaded amount from
    // the starting one.
    record.waterContainer.amount = 77;
    record.waterContainer.deltaPerSecond = 2;
    // The same record is stored for both districts, and its id field is left empty: the key of the
    // map names the station.
    saved.insert_or_assign("D01_STATION", record);
    saved.insert_or_assign("D02_STATION", record);
    persistence->LoadPersistentData(saved);
    BindDistrict(1);
    auto station = stations->FindByDistrict(1);
    EXPECT_TRUE(station->Model().HasCaptain());
    EXPECT_FLOAT_EQ(station->Deposit()->Amount(), 77);
    // The record of district 1 was used up when its station was made, and the one of district 2
    // still waits.
    EXPECT_EQ(persistence->PendingCount(), 1u);
    auto written = persistence->GeneratePersistentData();
    EXPECT_TRUE(written.contains("D02_STATION")) << "an unbound district's record survives a save";
    EXPECT_TRUE(written.at("D01_STATION").id.empty()) << "the building fields keep their defaults";
}

// ---- money per second ----

TEST_F(Economy, MoneyPerSecondIsTheBaseIncomePlusTheSquaresLessTheirBurningShare)
{
    Build();
    // No district is bound yet, so what remains is the base income of 1, which counts neither as
    // generated nor as consumed.
    moneyPerSecond->Refresh();
    EXPECT_DOUBLE_EQ(moneyPerSecond->MoneyPerSecond(), 1);
    EXPECT_DOUBLE_EQ(moneyPerSecond->TotalMoneyPerSecondGenerated(), 0);
    EXPECT_DOUBLE_EQ(moneyPerSecond->TotalMoneyPerSecondConsumed(), 0);
    auto d1 = BindDistrict(1);
    auto s1 = d1->Squares()->FindByNumber(1);
    // Binding gave level 1, and four more make 5, which opens the third tier.
    s1->Progress()->LevelUpMultiple(4); // level 5: all three buildings unlocked
    const double p = s1->Progress()->Generator()->GeneratorCalculator()->GetProduction(5);
    moneyPerSecond->Refresh();
    EXPECT_DOUBLE_EQ(moneyPerSecond->MoneyPerSecond(), 1 + p);
    // One of the three unlocked buildings burns, which takes away a third of the square's
    // production.
    BuildingOf("D01_S01_B02")->SetOnFire();
    EXPECT_DOUBLE_EQ(moneyPerSecond->MoneyPerSecond(), 1 + p) << "only Refresh recomputes";
    moneyPerSecond->Refresh();
    // Divided as floats and then widened, to follow the precision of the share being tested. A
    // third computed in double differs from it by more than EXPECT_DOUBLE_EQ tolerates.
    const double share = static_cast<float>(1) / static_cast<float>(3);
    EXPECT_DOUBLE_EQ(moneyPerSecond->MoneyPerSecond(), 1 + p - p * share);
    EXPECT_DOUBLE_EQ(moneyPerSecond->TotalMoneyPerSecondGenerated(), p);
    // The consumed part is kept as a negative number, so base, generated and consumed simply add
    // up to the total.
    EXPECT_DOUBLE_EQ(moneyPerSecond->TotalMoneyPerSecondConsumed(), -p * share);
    const double before = wallet->wallets["Money"];
    // Pays out the figure of the last refresh and does not work it out anew.
    moneyPerSecond->OnSecondElapsed();
    EXPECT_DOUBLE_EQ(wallet->wallets["Money"], before + moneyPerSecond->MoneyPerSecond());
    EXPECT_EQ(currencies->money->adds.back(), fmt::format("PER_SECOND:PER_SECOND:{}", moneyPerSecond->MoneyPerSecond()));
    EXPECT_EQ(currencies->money->addTags.back(), "PER_SECOND") << "the top bar tells the income by its tag";
}

} // namespace
