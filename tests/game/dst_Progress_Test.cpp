// District levels by fire put out, the districts screen's level-up, and the unlock marker's walk over
// the districts, on the economy fixture.

#include "eco_Fixture.h"

#include "game/GameSystem.h"
#include "meta/IGameplayEventsListener.h"
#include "tests/ui/ui_RecordingFlow.h"
#include "platform/ui/Image.h"
#include "server/assets/AssetProvider.h"
#include "ui/districts/DistrictInfoWidget.h"
#include "ui/districts/DistrictsMenuController.h"
#include "ui/FireUISystem.h"
#include "ui/StatisticsScreens.h"

namespace eco_test {
namespace {

using game::districts::DistrictController;

// A district scene root with nothing under it but the unlock point.
class PointView final : public game::districts::IDistrictView {
public:
    PointView(int number, glm::vec3 point) : _number(number), _point(point) {}
    int Number() const override { return _number; }
    std::vector<game::buildings::IBuildingView*> Buildings() const override { return {}; }
    std::vector<game::squares::ISquareView*> Squares() const override { return {}; }
    game::stations::IFireStationView* FireStation() const override { return nullptr; }
    glm::vec3 NextDistrictUnlockPoint() const override { return _point; }
    void Initialize() override {}
    void Dispose() override {}

private:
    int _number;
    glm::vec3 _point;
};

// The helpers write counters and records directly, so a test can put a district into a chosen
// state without playing a fire or earning anything.
class Progress : public Economy {
protected:
    std::shared_ptr<DistrictController> District(int number) { return districts->FindByNumber(number); }
    // Replaces the counter instead of adding to it. The number is padded to two digits, so 1 gives
    // FIRES_EXTINGUISED_DISTRICT_01 and 12 gives FIRES_EXTINGUISED_DISTRICT_12. The odd spelling
    // is part of the key and has to stay the same everywhere.
    void SetFiresOut(int number, double amount) { statistics->doubles[fmt::format("FIRES_EXTINGUISED_DISTRICT_{:02}", number)] = amount; }
    // Entry i of the table is the fire count that fills the bar of level i, and entry i - 1 is
    // where that bar starts. Callers change the table before Build. A number without a record
    // changes nothing.
    void Thresholds(int number, std::vector<int32_t> thresholds)
    {
        for (const auto& d : records->districts)
            if (d->number == number) d->firesRequiredByLevel = std::move(thresholds);
    }
};

TEST_F(Progress, TheBarRunsBetweenTheThresholdsOfTheLevelAndPaidLevelUpsNeedItFull)
{
    // r = [0, 50, 150, 300]; level-up prices 100, 200, 400.
    Build();
    auto district = District(1);
    auto* progress = district->Progress();
    struct Case {
        int level;
        double firesOut, money;
        int current, next;
        float progress;
        bool canLevelUp;
    };
    // Progress is (fires - current) / (next - current): level 2 at 100 fires gives (100 - 50) /
    // (150 - 50) = 0.5. CanLevelUp needs a full bar, enough money and a level below the last one,
    // and the rows break these conditions one at a time.
    for (const Case c : {Case{1, 25, 1000, 0, 50, 0.5f, false}, Case{1, 50, 1000, 0, 50, 1.0f, true},
                         Case{2, 100, 1000, 50, 150, 0.5f, false}, Case{2, 150, 1000, 50, 150, 1.0f, true},
                         // Full, but the price of level 2 (400) is not covered.
                         Case{2, 150, 399, 50, 150, 1.0f, false},
                         // The last level keeps the last bar and never levels up.
                         Case{4, 300, 1000, 150, 300, 1.0f, false}, Case{4, 225, 1000, 150, 300, 0.5f, false},
                         // A locked district reads no progress whatever it has put out.
                         Case{0, 500, 1000, 0, 0, 0.0f, false}}) {
        // The level is set on the model directly, so no row pays for a level or depends on the row
        // before it.
        district->model->level = c.level;
        SetFiresOut(1, c.firesOut);
        wallet->wallets["Money"] = c.money;
        const std::string at = fmt::format("level {} at {}", c.level, c.firesOut);
        // The bar's ends are compared only for an unlocked district; the two zeros in the level 0
        // row are never checked.
        if (c.level > 0) {
            EXPECT_EQ(progress->CurrentFiresLevel(), c.current) << at;
            EXPECT_EQ(progress->NextFiresLevel(), c.next) << at;
        }
        EXPECT_FLOAT_EQ(progress->FiresProgresss(), c.progress) << at;
        EXPECT_EQ(progress->CanLevelUp(), c.canLevelUp) << at;
    }
    // The table has four thresholds and the last level is 4: the maximum level is the number of
    // entries, not the last index.
    district->model->level = 4;
    EXPECT_TRUE(progress->IsMaxLevel());
    EXPECT_EQ(progress->FireStatisticKey(), "FIRES_EXTINGUISED_DISTRICT_01");
    EXPECT_TRUE(progress->IsProgressStatistic("FIRES_EXTINGUISED_DISTRICT_01"));
    EXPECT_FALSE(progress->IsProgressStatistic("FIRES_EXTINGUISED_DISTRICT_02"));
    EXPECT_FALSE(progress->IsProgressStatistic("FIRES_EXTINGUISED"));
    // The key must match as a whole. A prefix test would accept the 010 and 01X forms, and reading
    // the digits as a number would accept the unpadded 1.
    for (const char* other : {"FIRES_EXTINGUISED_DISTRICT_1", "FIRES_EXTINGUISED_DISTRICT_010", "FIRES_EXTINGUISED_DISTRICT_01X",
                              "FIRES_EXTINGUISED_DISTRICT_", "DISASTERS_EXTINGUISED_DISTRICT_01", ""})
        EXPECT_FALSE(progress->IsProgressStatistic(other)) << other;
}

TEST_F(Progress, TheCollaborationCardLowersEachThresholdByItsTruncatedShare)
{
    Thresholds(1, {0, 155, 300});
    // The card is given before Build, with a share of 0.1 that is taken off every threshold.
    cards->Give("NEIGHBORHOOD_COLLAB", 0.1f);
    Build();
    auto* progress = District(1)->Progress();
    // The share is truncated, not the result: 155 - 15 = 140, while truncating 139.5 would give
    // 139.
    EXPECT_EQ(progress->GetFiresRequiredForLevel(1), 140) << "155 - trunc(15.5)";
    EXPECT_EQ(progress->GetFiresRequiredForLevel(2), 270);
    EXPECT_EQ(progress->GetFiresRequiredForLevel(9), 270) << "a level past the table reads its last entry";
    // A level below the table gives 0 instead of reading outside it, which is also the value of
    // the first entry here.
    EXPECT_EQ(progress->GetFiresRequiredForLevel(-3), 0);
}

// A bar of no length would divide 0 by 0: it is full once the threshold is reached, else empty.
TEST_F(Progress, ABarOfNoLengthIsEitherFullOrEmpty)
{
    struct Case {
        std::vector<int32_t> thresholds;
        int level;
        double firesOut;
        float progress;
        int maxLevel;
    };
    // With the single entry 50, both ends of the bar are 50, so 49 fires read 0 and not 49/50. In
    // {0, 50, 50}, level 2 runs from entry 1 to entry 2, again 50 to 50. An empty table gives 0 to
    // 0, which zero fires already reach.
    for (const Case& c : {Case{{50}, 1, 49, 0.0f, 1}, Case{{50}, 1, 50, 1.0f, 1}, Case{{0, 50, 50}, 2, 40, 0.0f, 3},
                          Case{{0, 50, 50}, 2, 50, 1.0f, 3},
                          // No thresholds at all: every level asks for none.
                          Case{{}, 1, 0, 1.0f, 0}}) {
        // The thresholds change before each Build, so every round runs on an economy built from
        // its own table.
        Thresholds(1, c.thresholds);
        Build();
        auto district = District(1);
        district->model->level = c.level;
        SetFiresOut(1, c.firesOut);
        const std::string at = fmt::format("{} thresholds, level {} at {}", c.thresholds.size(), c.level, c.firesOut);
        // An exact comparison is right here: the expected values are exactly 0 or 1, with no
        // division to round.
        EXPECT_EQ(district->Progress()->FiresProgresss(), c.progress) << at;
        EXPECT_EQ(district->Progress()->MaxLevel(), c.maxLevel) << at;
        // NaN would fail the equality check above too; this line names the cause in the test
        // output.
        EXPECT_FALSE(std::isnan(district->Progress()->FiresProgresss())) << at;
        // Each round builds the economy again, so the dangers of this round are disposed before
        // the next Build.
        if (dangers) dangers->Dispose();
    }
    // These checks use the last round's district, whose table is empty and whose level is 1.
    EXPECT_EQ(District(1)->Progress()->GetFiresRequiredForLevel(3), 0);
    // The bar reads full, yet level 1 already lies past the maximum level of 0.
    EXPECT_FALSE(District(1)->Progress()->CanLevelUp());
}

TEST_F(Progress, TheScreensLevelUpPaysFirstAndIsReportedOnce)
{
    Build();
    auto district = District(1);
    district->UnlockFree();
    district->model->level = 2;
    // No listener and no game system are set, so a paid level-up has to work without either.
    ui::DistrictsMenuController screen;
    screen.currencies = currencies;
    // Cleared after the unlock, so that the counts below cover the level-up alone.
    goals->reached.clear();

    // One fire short of the 150 that ends level 2's bar. The refusal must come before any payment,
    // so no spend may be recorded.
    SetFiresOut(1, 149);
    EXPECT_FALSE(screen.OnDistrictLevelUp(*district)) << "the bar is not full";
    EXPECT_EQ(district->Level(), 2);
    EXPECT_TRUE(currencies->money->spends.empty());

    SetFiresOut(1, 150);
    wallet->wallets["Money"] = 1000;
    EXPECT_TRUE(screen.OnDistrictLevelUp(*district));
    EXPECT_EQ(district->Level(), 3);
    // The price is looked up by the level being left: entry 2 of 100, 200, 400 is 400, and 1000 -
    // 400 = 600.
    EXPECT_EQ(wallet->wallets["Money"], 600.0) << "the price of level 2";
    // The spend reason carries the plain number, DISTRICT_1, while the level statistic below uses
    // the padded DISTRICT_01. The two forms are not interchangeable.
    EXPECT_EQ(currencies->money->spends, std::vector<std::string>{"DISTRICT_LEVEL:DISTRICT_1"});
    EXPECT_EQ(statistics->ints["DISTRICT_01"], 3);
    EXPECT_EQ(std::count(goals->reached.begin(), goals->reached.end(), "District_1/Level_03"), 1);
    // Together with the count above, this rules out both a repeated goal and a second, different
    // one.
    EXPECT_EQ(goals->reached.size(), 1u);
    // The refused attempt earlier did not refresh the screen; only the successful one did.
    EXPECT_EQ(screen.refreshes, 1);
    EXPECT_FALSE(screen.OnDistrictLevelUp(*district)) << "level 3's bar starts again from 150";
}

// A cinematic machine that keeps the integers it is given besides its events.
struct CinematicFlow final : gameuitest::RecordingFlow {
    std::map<std::string, int> globals;
    void SetGlobalInt(const std::string& name, int value) override { globals[name] = value; }
};

// Hears the level-ups, with how many screen refreshes had run by then.
struct LevelUpListener final : meta::IGameplayEventsListener {
    explicit LevelUpListener(const ui::DistrictsMenuController& s) : screen(s) {}
    void OnMoneyCollected() override {}
    void OnFireStationTapped() override {}
    void OnFireExtinguised(int) override {}
    void OnSquareLevelUp(game::squares::SquareController*, int) override {}
    void OnWaterTransferStarted(int, int) override {}
    void OnWaterTransferFinished(int, int) override {}
    void OnMenuOpen(ui::Menu&) override {}
    void OnMenuClosed(ui::Menu&) override {}
    void OnDistrictLevelUp(game::districts::DistrictController* district) override
    {
        // The refresh count is read at the moment of the call, which is what lets a test prove the
        // order. A null district is recorded as number 0.
        heard.push_back({district ? district->Number() : 0, screen.refreshes});
    }
    // Held by reference so that later refreshes are seen; a copy would stay at the count from
    // construction. The screen must outlive the calls to this listener.
    const ui::DistrictsMenuController& screen;
    std::vector<std::pair<int, int>> heard;
};

TEST_F(Progress, TheScreenLevelsAnyDistrictByItsNumberAndHandsUnlocksToTheCinematicUnpaid)
{
    // Added before Build, so the district is part of the economy that Build sets up. Its two-digit
    // number also exercises keys that need no padding.
    AddDistrict(12, 5000);
    Build();
    ui::DistrictsMenuController screen;
    screen.currencies = currencies;
    auto listener = std::make_shared<LevelUpListener>(screen);
    screen._gameplayEventsListener = listener;
    auto* systemObject = platform::engine::GameObject::Create("GameSystem");
    auto* system = systemObject->AddComponent<game::GameSystem>();
    system->SetEnabled(false);
    CinematicFlow cinematic;
    // Only the cinematic flow is supplied. The system gets a pointer to a local, so the local must
    // stay alive while the system uses it.
    system->SetFlows(nullptr, &cinematic);
    screen._gameSystem = system;

    auto twelve = District(12);
    ASSERT_TRUE(twelve);
    twelve->UnlockFree();
    wallet->wallets["Money"] = 1000;
    // A free unlock leaves the district at level 1, whose bar ends at 50, so 49 is the last
    // refused value.
    SetFiresOut(12, 49);
    EXPECT_FALSE(screen.OnDistrictLevelUp(*twelve)) << "refused while the bar is not full";
    EXPECT_TRUE(currencies->money->spends.empty());
    EXPECT_TRUE(listener->heard.empty());
    SetFiresOut(12, 50);
    EXPECT_TRUE(screen.OnDistrictLevelUp(*twelve));
    EXPECT_EQ(currencies->money->spends, std::vector<std::string>{"DISTRICT_LEVEL:DISTRICT_12"});
    EXPECT_EQ(twelve->Level(), 2);
    // The pair is district number and refreshes so far. Had the screen refreshed first, it would
    // read {12, 1}.
    EXPECT_EQ(listener->heard, (std::vector<std::pair<int, int>>{{12, 0}})) << "told before the refresh";
    EXPECT_EQ(screen.refreshes, 1);

    // Emptied so that the check after the unlock click cannot see the level-up's payment.
    currencies->money->spends.clear();
    screen.OnDistrictUnlockClick(*District(2));
    EXPECT_EQ(cinematic.globals["districtId"], 2);
    EXPECT_EQ(cinematic.events, std::vector<std::string>{"START_CINEMATIC"});
    EXPECT_TRUE(currencies->money->spends.empty()) << "the cinematic pays, not the screen";
    // The click only passes on the district id and starts the cinematic; the district itself stays
    // locked at this point.
    EXPECT_FALSE(District(2)->IsUnlocked());
    platform::engine::Destroy(systemObject);
}

// An atlas that has no sprite at all.
struct NoSprites final : server::assets::IAssetProvider {
    std::shared_ptr<void> ProvideResource(std::type_index, const std::string&, bool, server::assets::CleanType) override
    {
        return nullptr;
    }
    bool UnloadResource(const std::string&) override { return false; }
};

TEST_F(Progress, ADistrictIconMissingFromTheAtlasLeavesTheImageBlankAndIsReportedOncePerName)
{
    Build();
    auto* object = platform::engine::GameObject::Create("District_01");
    auto* card = object->AddComponent<ui::DistrictInfoWidget>();
    auto* icon = platform::engine::GameObject::Create("Icon", object->transform())->AddComponent<platform::ui::Image>();
    // A leftover name makes the check meaningful: the card has to clear it, not merely fail to set
    // a new one.
    icon->spriteName = "left_from_an_earlier_district";
    card->_icon = icon;
    card->_assetProvider = std::make_shared<NoSprites>();
    std::set<std::string> reported;
    // The memory of reported names lives outside the card, so it survives each SetData and must
    // outlive the card's use of it.
    card->SetReportedIcons(&reported);
    // Two openings of district 1 look for the same icon four times or fewer but may log it once;
    // district 2 then adds the second error.
    for (int opening = 0; opening < 2; ++opening) {
        card->SetData(District(1).get());
        card->Refresh();
    }
    card->SetData(District(2).get());
    EXPECT_TRUE(icon->spriteName.empty());
    int errors = 0;
    // Filtered by the message text, so unrelated errors in the log do not change the count.
    for (const std::string& line : log.Texts(platform::engine::LogLevel::Error))
        if (line.find("#UI# No sprite \"") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 2) << "one per name, not per opening or refresh";
    platform::engine::Destroy(object);
}

TEST_F(Progress, TheStatisticsScreensAskEveryDistrictWhetherAKeyIsItsProgress)
{
    Build();
    // A child of the fixture's container, so the screens resolve the same districts and currencies
    // as the rest of the test.
    auto screens = platform::di::Container::Create(container);
    screens->Bind<ui::FireUISystem>().AsSingle();
    screens->Bind<ui::StatisticsScreens>().AsSingle();
    ASSERT_TRUE(screens->Build());
    auto statisticsScreens = screens->Resolve<ui::StatisticsScreens>();
    struct Case {
        const char* id;
        bool progress;
    };
    // The fixture has districts 1 and 2 only, so a well-formed key for district 3 is refused.
    // DISTRICT_01 holds a level, not fires, and is refused as well.
    for (const Case c : {Case{"FIRES_EXTINGUISED_DISTRICT_01", true}, Case{"FIRES_EXTINGUISED_DISTRICT_02", true},
                         Case{"FIRES_EXTINGUISED_DISTRICT_03", false}, Case{"FIRES_EXTINGUISED", false},
                         Case{"DISTRICT_01", false}})
        EXPECT_EQ(statisticsScreens->IsDistrictProgressStatistic(c.id), c.progress) << c.id;
    // The interface root hands the districts screen the currencies to pay with.
    EXPECT_EQ(screens->Resolve<ui::FireUISystem>()->districtsMenuController->currencies.lock(), currencies);
    // The child container is released here, while its parent is still alive.
    screens.reset();
}

TEST_F(Progress, LevelZeroStaysPendingUntilMarkedAndLevelOneAlwaysCountsAsShown)
{
    Build();
    auto* progress = District(1)->Progress();
    // Level 1 counts as shown without a mark, but level 0 does not, so a fresh district has
    // something pending.
    EXPECT_TRUE(progress->HasShownLevelUp(1));
    EXPECT_FALSE(progress->HasShownLevelUp(2));
    EXPECT_TRUE(progress->HasLevelUpPendingToShow());
    progress->SetAsLevelUpShown(0);
    progress->SetAsLevelUpShown(2);
    EXPECT_TRUE(progress->HasLevelUpPendingToShow()) << "level 3 not shown";
    // Showing the visuals also marks the level. With 0, 2 and 3 marked and 1 built in, nothing is
    // pending, and level 4 is not waited for.
    progress->ShowLevelUpVisuals(3);
    EXPECT_FALSE(progress->HasLevelUpPendingToShow());
}

TEST_F(Progress, TheMarkerWalksTheDistrictsByNumberWhateverTheSystemsOrder)
{
    // The system holds the records' order: 1, 2, 4, 3.
    AddDistrict(4, 4000);
    // Added after 4 on purpose: a walk in stored order would go from district 2 to 4 and skip 3.
    AddDistrict(3, 3000);
    Build();
    std::vector<std::unique_ptr<PointView>> views;
    for (int n = 1; n <= 4; ++n) {
        // The districts are bound to raw pointers, so this vector must keep the views alive while
        // the service reads their points. Each view sits on the heap, so growing the vector does
        // not move it.
        views.push_back(std::make_unique<PointView>(n, glm::vec3(n * 100.0f, 0, 0)));
        (void)District(n)->BindView(views.back().get());
    }
    auto service = container->Resolve<game::districts::IDistrictsUnlockViewService>();
    District(1)->UnlockFree();
    District(2)->UnlockFree();

    service->Refresh();
    auto* marker = unlockPool->Current();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(service->View(), marker);
    EXPECT_TRUE(marker->visible);
    EXPECT_EQ(marker->District(), District(3).get());
    // The marker for a locked district stands at the point given by the district before it, so
    // district 3 uses view 2 at 2 * 100 = 200.
    EXPECT_EQ(marker->point, glm::vec3(200, 0, 0)) << "district 2's unlock point";

    District(3)->UnlockFree();
    service->Refresh();
    EXPECT_EQ(unlockPool->Current(), marker) << "the same marker moves on";
    EXPECT_EQ(marker->District(), District(4).get());
    EXPECT_EQ(marker->point, glm::vec3(300, 0, 0));
    EXPECT_EQ(unlockPool->spawns, 1);
    service->Tick(0.1f);
    EXPECT_EQ(marker->ticks, 1);

    // With every district unlocked there is nothing left to mark, so the marker goes back to the
    // pool and the service drops its view.
    District(4)->UnlockFree();
    service->Refresh();
    EXPECT_EQ(service->View(), nullptr);
    EXPECT_EQ(unlockPool->Current(), nullptr);
    EXPECT_EQ(unlockPool->despawns, 1);

    District(4)->Lock();
    service->Refresh();
    // Spawns are counted instead of comparing pointers, because the count shows directly that the
    // pool was asked again.
    EXPECT_EQ(unlockPool->spawns, 2) << "a fresh marker after one went back";
    ASSERT_NE(unlockPool->Current(), nullptr);
    EXPECT_EQ(unlockPool->Current()->District(), District(4).get());
}

// Decision: with no view to point from, the marker stands at the origin and says so.
TEST_F(Progress, WithoutAnUnlockedViewBeforeItTheMarkerStandsAtTheOrigin)
{
    Build();
    auto service = container->Resolve<game::districts::IDistrictsUnlockViewService>();
    // With district 1 locked there is no earlier district at all, the first of the two ways to
    // have no point.
    District(1)->Lock();
    service->Refresh();
    ASSERT_NE(unlockPool->Current(), nullptr);
    EXPECT_EQ(unlockPool->Current()->District(), District(1).get()) << "nothing unlocked yet";
    EXPECT_EQ(unlockPool->Current()->point, glm::vec3(0.0f));
    District(1)->UnlockFree();
    service->Refresh();
    EXPECT_EQ(unlockPool->Current()->District(), District(2).get());
    EXPECT_EQ(unlockPool->Current()->point, glm::vec3(0.0f)) << "district 1 has no bound view";
    const auto texts = log.Texts();
    // Each of the two refreshes above logs its own message, one for the missing earlier district
    // and one for the missing view.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("to place its unlock marker") != std::string::npos; }),
              2);
}

} // namespace
} // namespace eco_test
