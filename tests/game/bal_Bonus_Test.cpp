/*
 * Checks how a bonus value is read from its record and level, how BonusSystem creates, applies and
 * removes bonuses, and how a card leads to a bonus value. The system is driven through small
 * hand-written parts: Records supplies the static models, while the applicator and the listener
 * append to one shared Trace, so that tests can compare the order of calls as a list of strings.
 * Further tests bring in the game's installer, the container and the card classes.
 */
#include "game/bonus/BonusInstaller.h"
#include "game/bonus/BonusSystem.h"
#include "meta/bonus/BonusGameInstaller.h"
#include "meta/cards/CardBonus.h"
#include "meta/cards/CardsService.h"
#include "platform/di/Container.h"
#include "tests/game/bal_Support.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace game::bonus;

namespace {

// level is public and may be changed after a BonusModel has been built on it, which lets a test
// see whether the value is read anew.
struct FixedLevel : IBonusLevelProvider {
    explicit FixedLevel(int32_t l) : level(l) {}
    int32_t GetCurrentLevel() const override { return level; }
    int32_t level;
};

std::shared_ptr<BonusStaticModel> Record(std::vector<float> values, int32_t maxLevel, std::string id = "B")
{
    auto r = std::make_shared<BonusStaticModel>();
    r->id = std::move(id);
    r->bonus = std::move(values);
    r->maxLevel = maxLevel;
    return r;
}

TEST(BalanceBonusValue, ValueAtTheLevelCappedByMaxLevelThenByTheList)
{
    struct Case {
        std::vector<float> values;
        int32_t maxLevel;
        int32_t level;
        float expected;
    };
    // The index is the level capped by maxLevel, then by the last place in the list, and never
    // below 0. In the fifth row level 4 passes the maximum of 5, the list of two values cuts it to
    // 1, and .05 is read.
    const std::vector<Case> cases = {
        {{0.f, .05f, .1f, .15f}, 2, 0, 0.f},
        {{0.f, .05f, .1f, .15f}, 2, 1, .05f},
        {{0.f, .05f, .1f, .15f}, 2, 2, .1f},
        {{0.f, .05f, .1f, .15f}, 2, 7, .1f}, // the maximum level caps before the list length does
        {{0.f, .05f}, 5, 4, .05f},
        {{.2f, .05f, .1f}, 2, -3, .2f},      // a negative level reads level 0
        {{.2f, .05f, .1f}, -1, 2, .2f},      // a negative maximum level reads level 0
        {{}, 5, 2, -1.f},                    // an empty list
    };
    for (const auto& c : cases) {
        BonusModel model(Record(c.values, c.maxLevel), std::make_shared<FixedLevel>(c.level));
        EXPECT_EQ(model.CurrentBonus(), c.expected) << "max " << c.maxLevel << " level " << c.level;
    }
}

TEST(BalanceBonusValue, FollowsTheProviderWithoutCaching)
{
    auto level = std::make_shared<FixedLevel>(0);
    BonusModel model(Record({0.f, .05f, .1f}, 5), level);
    EXPECT_EQ(model.CurrentBonus(), 0.f);
    // A value kept from the first read would still be 0; level 2 has to give the third value.
    level->level = 2;
    EXPECT_EQ(model.CurrentBonus(), .1f);
}

// Records the order in which the applicator and the listener hear of each bonus.
struct Trace {
    std::vector<std::string> calls;
};
struct TracingApplicator : IBonusApplicator {
    explicit TracingApplicator(Trace& t) : trace(t) {}
    void Apply(BonusModel& b) override { trace.calls.push_back("apply " + b.Template()->id); }
    void Remove(BonusModel& b) override { trace.calls.push_back("remove " + b.Template()->id); }
    Trace& trace;
};
struct TracingFactory : IBonusApplicatorFactory {
    explicit TracingFactory(Trace& t) : trace(t) {}
    std::shared_ptr<IBonusApplicator> Create(const std::shared_ptr<BonusStaticModel>&) override
    {
        return withApplicator ? std::make_shared<TracingApplicator>(trace) : nullptr;
    }
    Trace& trace;
    // Read when Create runs, so a test has to clear it before it creates the bonus, not just
    // before it applies it.
    bool withApplicator = true;
};
struct TracingListener : IBonusEventsListener {
    explicit TracingListener(Trace& t) : trace(t) {}
    void OnBonusApplied(BonusController& b) override { trace.calls.push_back("applied " + b.Model().Template()->id); }
    Trace& trace;
};
// Ids come out in alphabetical order because std::map sorts its keys. An unknown id gives null,
// which the test on unknown ids relies on.
struct Records : IBonusStaticModelsService {
    std::vector<std::string> BonusStaticIds() const override
    {
        std::vector<std::string> ids;
        for (const auto& [id, r] : records) ids.push_back(id);
        return ids;
    }
    std::shared_ptr<BonusStaticModel> GetStaticModel(const std::string& id) const override
    {
        auto it = records.find(id);
        return it == records.end() ? nullptr : it->second;
    }
    std::map<std::string, std::shared_ptr<BonusStaticModel>> records;
};

class BalanceBonusSystem : public ::testing::Test {
protected:
    void SetUp() override
    {
        records->records["A"] = Record({0.f, .1f}, 3, "A");
        records->records["B"] = Record({0.f, .2f}, 3, "B");
        system.InjectDependencies(records, factory, listener);
    }
    // Declared ahead of the factory and the listener because both take a reference to it; members
    // are constructed in this order and destroyed in reverse, so it outlives the fixture's own
    // hold on them.
    Trace trace;
    std::shared_ptr<Records> records = std::make_shared<Records>();
    std::shared_ptr<TracingFactory> factory = std::make_shared<TracingFactory>(trace);
    std::shared_ptr<TracingListener> listener = std::make_shared<TracingListener>(trace);
    BonusSystem system;
};

TEST_F(BalanceBonusSystem, CreateStoresAnUnappliedBonusAndUnknownIdsStoreNothing)
{
    auto a = system.Create("A", std::make_shared<FixedLevel>(1));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Model().CurrentBonus(), .1f);
    // An id without a record yields null and leaves the list as it was. Creating a bonus calls
    // neither the applicator nor the listener, hence the empty trace.
    EXPECT_FALSE(system.Create("UNKNOWN", std::make_shared<FixedLevel>(1)));
    ASSERT_EQ(system.Bonuses().size(), 1u);
    EXPECT_EQ(system.Bonuses()[0], a);
    EXPECT_TRUE(trace.calls.empty());
}

TEST_F(BalanceBonusSystem, ApplyRunsTheApplicatorThenTheListenerAndRemoveTellsOnlyTheApplicator)
{
    // A null level provider will do here, because the applicator and the listener read the
    // record's id and not the bonus value.
    auto a = system.Create("A", nullptr);
    a->Apply();
    a->Remove();
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"apply A", "applied A", "remove A"}));
}

TEST_F(BalanceBonusSystem, WithoutAnApplicatorApplyOnlyNotifies)
{
    factory->withApplicator = false;
    auto a = system.Create("A", nullptr);
    a->Apply();
    a->Remove();
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"applied A"}));
}

TEST_F(BalanceBonusSystem, RemoveTakesOutWhatThePredicateAcceptsInListOrderAndDisposeTakesAll)
{
    system.Create("A", nullptr);
    system.Create("B", nullptr);
    system.Create("A", nullptr);
    // Two bonuses share record A, so the predicate accepts both. B has to stay in the list, with
    // no call to its applicator, until Dispose takes it out.
    system.Remove([](const BonusController& b) { return b.Model().Template()->id == "A"; });
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"remove A", "remove A"}));
    ASSERT_EQ(system.Bonuses().size(), 1u);
    EXPECT_EQ(system.Bonuses()[0]->Model().Template()->id, "B");
    system.Dispose();
    EXPECT_TRUE(system.Bonuses().empty());
    EXPECT_EQ(trace.calls.back(), "remove B");
}

TEST(BalanceBonusGame, InstalledWithTheGameSidesOverTheBalanceModel)
{
    bal_test::LoadedModel loaded;
    ASSERT_TRUE(loaded.Apply(R"({"gameData":{"bonuses":{"BONUS_X":{"id":"BONUS_X","maxLevel":4,"bonus":[0,0.25]}}}})"));
    auto container = platform::di::Container::Create();
    container->Bind<game::FireStaticModel>().FromInstance(loaded.model);
    container->Install<meta::BonusGameInstaller>();
    ASSERT_TRUE(container->Validate().empty());
    ASSERT_TRUE(container->Build());
    auto system = container->Resolve<IBonusSystem>();
    auto bonus = system->Create("BONUS_X", std::make_shared<FixedLevel>(1));
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->Model().CurrentBonus(), .25f);
    bonus->Apply(); // no applicator, a listener that does nothing
    EXPECT_FALSE(system->Create("BONUS_Y", nullptr));
    // The resolved pointer keeps the system alive past the container's disposal, so its emptied
    // list can still be read.
    container->Dispose();
    EXPECT_TRUE(system->Bonuses().empty());
}

TEST(BalanceCardStandIn, NoCardIsFoundSoEveryCardBonusReadsZero)
{
    meta::CardsService cards;
    cards.Initialize();
    EXPECT_FALSE(cards.Find("MONEY_PRINTER"));
    EXPECT_EQ(meta::CardBonus(&cards, "MONEY_PRINTER"), 0.f);
    // A missing service and a missing card both give 0, unlike an empty value list, which gives
    // -1.
    EXPECT_EQ(meta::CardBonus(nullptr, "MONEY_PRINTER"), 0.f);
}

TEST(BalanceCardStandIn, AFoundCardReadsItsBonusAtTheCardsLevel)
{
    struct OneCard : meta::ICardsService {
        void Initialize() override {}
        void Dispose() override {}
        std::shared_ptr<meta::CardController> Find(const std::string& id) const override
        {
            return id == "MONEY_PRINTER" ? card : nullptr;
        }
        std::shared_ptr<meta::CardController> card;
    } cards;
    // One CardModel plays two parts: it provides the level for the bonus and is the model of the
    // card. With level 2 and a maximum of 5, the third value, .3, is read.
    auto model = std::make_shared<meta::CardModel>();
    model->level = 2;
    auto bonus = std::make_shared<BonusController>(std::make_shared<BonusModel>(Record({0.f, .1f, .3f}, 5), model),
                                                   nullptr, nullptr);
    cards.card = std::make_shared<meta::CardController>(model, bonus);
    EXPECT_EQ(meta::CardBonus(&cards, "MONEY_PRINTER"), .3f);
    EXPECT_EQ(meta::CardBonus(&cards, "PARTS_PRINTER"), 0.f);
}

} // namespace
