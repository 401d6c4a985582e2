/*
 * Tests the warehouses that keep model elements by id and link them to one another, first one
 * warehouse at a time and then through the start-up task that fills them. The single-warehouse
 * tests register elements whose references may name ids that are not there yet, then check what
 * waits in FailedElements and what a later pass links. The fixture tests load templates into a
 * static model and records into a dynamic model from JSON, run FillWarehouses, and inspect the
 * warehouses and the captured log. Both models have to be populated before the task runs, and a
 * LogCapture has to exist before the call whose messages it checks.
 */
#include "tests/server/gamedata_Support.h"

#include "platform/di/Container.h"
#include "coresystems/sales/ISalesSystem.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/TaskInitWarehouses.h"
#include "server/gamedata/warehouses/ArenasWarehouse.h"
#include "server/gamedata/warehouses/BuildingWarehouse.h"
#include "server/gamedata/warehouses/CharacterWarehouse.h"
#include "server/gamedata/warehouses/ChestWarehouse.h"
#include "server/gamedata/warehouses/IncrementalSalesWarehouse.h"
#include "server/gamedata/warehouses/InventoryWarehouse.h"
#include "server/gamedata/warehouses/ItemWarehouse.h"
#include "server/gamedata/warehouses/PlayerWarehouse.h"
#include "server/gamedata/warehouses/QuestsGroupsWarehouse.h"
#include "server/gamedata/warehouses/QuestsWarehouse.h"

#include <gtest/gtest.h>

#include <functional>

using namespace server::gamedata;
using coresystems::Character;
using platform::engine::LogCapture;
using platform::engine::LogLevel;

namespace {

// An empty target means there is no reference to wait for. The template id gets a "t_" prefix so
// that it differs from the record id, and the tests can tell that Id() and the warehouse keys
// follow the record.
std::shared_ptr<Character> MakeCharacter(const std::string& id, const std::string& target)
{
    auto t = std::make_shared<coresystems::CharacterStaticModel>();
    t->id = "t_" + id;
    t->evolution_target = target;
    auto d = std::make_shared<coresystems::CharacterDynamicModel>();
    d->id = id;
    return std::make_shared<Character>(t, d);
}

TEST(WarehouseTest, TargetRegisteredLaterResolvesTheWaitingCharacter)
{
    CharacterWarehouse w;
    auto a = MakeCharacter("A", "B");
    auto b = MakeCharacter("B", "");
    // B is not registered yet, so A cannot be linked and is left waiting in FailedElements.
    w.Register("A", a);
    EXPECT_EQ(w.FailedElements.Count(), 1);
    // Adding B also retries what is waiting: A now points at the very object b, and the count
    // falls from 1 to 0 because B itself names no target.
    w.RegisterAndResolve("B", b);
    EXPECT_EQ(a->EvolutionTarget(), b);
    EXPECT_EQ(w.FailedElements.Count(), 0);
}

TEST(WarehouseTest, ChainsResolveInOnePassAndAMissingTargetStaysPending)
{
    CharacterWarehouse w;
    w.Register("A", MakeCharacter("A", "B"));
    w.Register("B", MakeCharacter("B", "C"));
    w.Register("C", MakeCharacter("C", ""));
    // A waits for B and B waits for C, each registered after the one that names it; a single call
    // has to settle both links.
    EXPECT_TRUE(w.ResolvePending());
    w.Register("D", MakeCharacter("D", "nowhere"));
    // One unresolvable element makes the whole pass return false, yet D alone stays queued; the
    // links made earlier do not come back into the queue.
    EXPECT_FALSE(w.ResolvePending());
    EXPECT_EQ(w.FailedElements.Count(), 1);
    // Waiting for a target does not hide an element: D can be found while its reference is still
    // open.
    EXPECT_NE(w.Find("D"), nullptr);
}

TEST(WarehouseTest, PlayerAppendsFoundCharactersOnceAndWaitsForTheRest)
{
    auto characters = std::make_shared<CharacterWarehouse>();
    PlayerWarehouse players;
    // Owned ids are looked up in this warehouse, so it must be set before the first resolve.
    players.CharactersWarehouse = characters;
    auto c1 = MakeCharacter("c1", "");
    characters->Register("c1", c1);
    auto record = std::make_shared<PlayerDynamicModel>();
    record->ownedCharactersId = {"c1", "c2"};
    auto player = std::make_shared<coresystems::Player>(record);
    players.Register("p", player);
    // A partial result is kept: c1 is linked at once, c2 is unknown, so the pass returns false
    // with one character in the list.
    EXPECT_FALSE(players.ResolvePending());
    EXPECT_EQ(player->OwnedCharacters.size(), 1u);
    auto c2 = MakeCharacter("c2", "");
    characters->Register("c2", c2);
    // The second pass meets c1 again while looking for c2. The list must end as c1, c2 and not c1,
    // c1, c2, so a retry has to skip what is already linked.
    EXPECT_TRUE(players.ResolvePending());
    EXPECT_EQ(player->OwnedCharacters, (std::vector<std::shared_ptr<Character>>{c1, c2}));
}

TEST(WarehouseTest, QuestGroupNamingAQuestTwiceKeepsOneEntry)
{
    auto quests = std::make_shared<QuestsWarehouse>();
    auto qd = std::make_shared<QuestDynamicModel>();
    qd->id = "q1";
    quests->Register("q1", std::make_shared<Quest>(nullptr, qd));
    QuestsGroupsWarehouse groups;
    groups._questsWarehouse = quests;
    auto gd = std::make_shared<QuestGroupDynamicModel>();
    gd->quests = {"q1", "q1"};
    auto group = std::make_shared<QuestGroup>(nullptr, gd);
    groups.Register("g", group);
    // Both entries of the record are found, so the group counts as resolved, but the second "q1"
    // adds nothing: two ids give one quest.
    EXPECT_TRUE(groups.ResolvePending());
    EXPECT_EQ(group->Quests()->size(), 1u);
}

TEST(WarehouseTest, DuplicateAndUnknownIdsAreWarnedAbout)
{
    LogCapture log;
    CharacterWarehouse w;
    auto first = MakeCharacter("A", "");
    w.Register("A", first);
    // The second element under a taken id is dropped with a warning, and the first one stays
    // reachable.
    w.Register("A", MakeCharacter("A", ""));
    w.Unregister("Z");
    EXPECT_EQ(w.Find("A"), first);
    // The whole list is compared, so these two warnings must be the only ones, in the order of the
    // calls above, and their texts must match letter by letter.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"#Warehouse# Model element with id A is already in warehouse CharacterWarehouse",
                                        "#Warehouse# Model elemen with id Z is not registered in the warehouse CharacterWarehouse"}));
    // Looked up after the comparison, so anything it might log has no bearing on the two expected
    // warnings.
    EXPECT_EQ(w.Find(""), nullptr);
}

TEST(WarehouseTest, FilteredFindIsLazyAndRestartable)
{
    CharacterWarehouse w;
    for (const char* id : {"a1", "b1", "a2"}) w.Register(id, MakeCharacter(id, ""));
    int calls = 0;
    // The predicate captures calls by reference, so the counter has to outlive the result, which
    // runs the predicate during iteration and not here.
    auto found = w.Find([&](const std::shared_ptr<Character>& c) {
        ++calls;
        return c->Id()[0] == 'a';
    });
    EXPECT_EQ(calls, 0);
    std::vector<std::string> ids;
    // Each loop starts a new walk from the first element. With a1, b1 and a2 registered, each walk
    // drops b1, and the two together collect a1, a2, a1, a2.
    for (const auto& c : found) ids.push_back(c->Id());
    for (const auto& c : found) ids.push_back(c->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"a1", "a2", "a1", "a2"}));
}

TEST(WarehouseTest, ResolveAllReferencesRequeuesOnlyTheUnresolved)
{
    CharacterWarehouse w;
    w.Register("A", MakeCharacter("A", "X"));
    w.Register("B", MakeCharacter("B", ""));
    // A names the unknown X and B names nothing, so the full pass returns false and queues A
    // alone.
    EXPECT_FALSE(w.ResolveAllReferences());
    EXPECT_EQ(w.FailedElements.Count(), 1);
    // Unregistering also takes the element out of the queue; otherwise a later pass would keep
    // retrying a character the warehouse no longer holds.
    w.Unregister("A");
    EXPECT_EQ(w.FailedElements.Count(), 0);
}

// The start-up filling over a small fixture.
class TaskInitWarehousesTest : public ::testing::Test {
protected:
    // Fills the task's dependencies by hand instead of through a container. The character and
    // chest warehouses are kept as members so that tests can inspect them, and the player
    // warehouse gets the same character warehouse, so owned ids resolve against what the task
    // itself registers.
    void SetUp() override
    {
        staticModel->SetServices(json, nullptr, analytics);
        dynamicModel->SetJsonSystem(json);
        task._gameStaticModel = staticModel;
        task._gameDynamicModel = dynamicModel;
        task._buildingWarehouse = std::make_shared<BuildingWarehouse>();
        task._characterWarehouse = characters;
        task._inventoryWarehouse = std::make_shared<InventoryWarehouse>();
        task._itemWarehouse = std::make_shared<ItemWarehouse>();
        auto players = std::make_shared<PlayerWarehouse>();
        players->CharactersWarehouse = characters;
        task._playerWarehouse = players;
        task._arenasWarehouse = std::make_shared<ArenasWarehouse>();
        task._incrementalSalesWarehouse = std::make_shared<IncrementalSalesWarehouse>();
        task._chestWarehouse = chests;
        task._characterFactory = std::make_shared<coresystems::CharacterFactory>();
        task._buildingFactory = Factory<coresystems::BuildingFactory>();
        task._itemFactory = Factory<coresystems::ItemFactory>();
        task._inventoryFactory = Factory<coresystems::InventoryFactory>();
        task._incrementalSaleFactory = Factory<IncrementalSaleFactory>();
        task._chestFactory = Factory<coresystems::ChestFactory>();
    }
    // Makes a factory and has the container inject it. The fixture binds nothing in that
    // container, so the factories have to work without any service from it.
    template <class F>
    std::shared_ptr<F> Factory()
    {
        auto f = std::make_shared<F>();
        f->Inject(*container);
        return f;
    }

    std::shared_ptr<kernel::IJsonSystem> json = gamedata_test::NewJson();
    std::shared_ptr<gamedata_test::ErrorRecorder> analytics = std::make_shared<gamedata_test::ErrorRecorder>();
    std::shared_ptr<GameStaticModel> staticModel = std::make_shared<GameStaticModel>();
    std::shared_ptr<GameDynamicModel> dynamicModel = std::make_shared<GameDynamicModel>();
    std::shared_ptr<CharacterWarehouse> characters = std::make_shared<CharacterWarehouse>();
    std::shared_ptr<ChestWarehouse> chests = std::make_shared<ChestWarehouse>();
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    TaskInitWarehouses task;
};

TEST_F(TaskInitWarehousesTest, MissingTemplatesDoNotCrashAndChestsWithoutOneAreSkipped)
{
    json->PopulateObject(R"({"characters":{"hero":{"id":"hero","templateId":"knight"}},
                             "chests":{"gold":{"id":"gold"}},"arenas":{"a1":{"id":"a1"}}})", *staticModel);
    // The records cover both outcomes of a template lookup: p1 names the existing "gold", while
    // c1, b1 and p2 name templates the static data does not have.
    json->PopulateObject(R"({"characters":{"c1":{"id":"c1","templateId":"ghost"}},
        "buildings":{"b1":{"id":"b1","templateId":"nothing"}},
        "playerChests":{"p1":{"id":"p1","templateId":"gold"},"p2":{"id":"p2","templateId":"lost"}},
        "players":{"pl":{"ownedCharactersId":["c1"]}},
        "incrementalSales":{"s1":{"id":"s1"}}})", *dynamicModel);
    LogCapture log;
    task.FillWarehouses();
    EXPECT_NE(task._buildingWarehouse->Find("b1"), nullptr);
    // A building whose template is missing is still registered, with a null Template that its
    // users have to expect.
    EXPECT_EQ(task._buildingWarehouse->Find("b1")->Template, nullptr);
    ASSERT_NE(characters->Find("c1"), nullptr);
    EXPECT_NE(characters->Find(""), nullptr); // the empty main character, under its own id
    EXPECT_NE(chests->Find("p1"), nullptr);
    // Chests follow a stricter rule than buildings and characters: p2 is left out altogether, and
    // the error checked below names its template id "lost".
    EXPECT_EQ(chests->Find("p2"), nullptr);
    EXPECT_EQ(task._playerWarehouse->Find("pl")->OwnedCharacters.size(), 1u);
    // The arena comes from the static data; the dynamic JSON has none.
    EXPECT_EQ(task._arenasWarehouse->Count(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing static of type Chest with id lost"));

    // The second run meets warehouses that are already full, so s1 and p1 are refused as
    // duplicates with a warning and nothing is replaced.
    LogCapture second;
    task.FillWarehouses();
    EXPECT_TRUE(second.Contains(LogLevel::Warning,
                                "#Warehouse# Model element with id s1 is already in warehouse IncrementalSalesWarehouse"));
    EXPECT_TRUE(second.Contains(LogLevel::Warning, "#Warehouse# Model element with id p1 is already in warehouse ChestWarehouse"));
}

// The main character's empty record names no template, so nothing is looked up for it, whether the
// game data binds characters or not; a record naming a template the data lacks is still reported.
TEST_F(TaskInitWarehousesTest, OnlyCharactersNamingATemplateLookItUp)
{
    struct Case {
        const char* staticData;
        const char* dynamicData;
        const char* missing; // the one error expected, or none
    };
    const Case cases[] = {
        {R"({})", R"({})", nullptr},
        {R"({"characters":{"knight":{"id":"knight"}}})", R"({})", nullptr},
        {R"({"characters":{"knight":{"id":"knight"}}})", R"({"characters":{"c1":{"id":"c1","templateId":"knight"}}})",
         nullptr},
        {R"({})", R"({"characters":{"c1":{"id":"c1","templateId":"ghost"}}})",
         "Missing static of type Character with id ghost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.staticData) + " / " + c.dynamicData);
        staticModel->Clear();
        // A new model is needed here, since a cleared one has no main character, as the test after
        // this one shows, and the loop expects to find it.
        dynamicModel = std::make_shared<GameDynamicModel>();
        dynamicModel->SetJsonSystem(json);
        // The task holds its own pointer, so replacing the fixture's model alone would leave it
        // reading the old one.
        task._gameDynamicModel = dynamicModel;
        json->PopulateObject(c.staticData, *staticModel);
        json->PopulateObject(c.dynamicData, *dynamicModel);
        // The warehouses carry over from case to case, so ids registered earlier are warned about
        // again; that is why errors alone are compared below.
        LogCapture log;
        task.FillWarehouses();
        auto main = characters->Find("");
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->Template, nullptr);
        const auto errors = log.Texts(LogLevel::Error);
        // The full list is compared, so a case expecting an error allows exactly one. In the other
        // branch errors.front() is evaluated only when the check fails, which means the list is
        // not empty.
        if (c.missing) EXPECT_EQ(errors, std::vector<std::string>{c.missing});
        else EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST_F(TaskInitWarehousesTest, ClearedModelSkipsTheMissingMainCharacter)
{
    // Clearing removes the main character too, so no character at all is registered, and the task
    // warns and carries on.
    dynamicModel->Clear();
    LogCapture log;
    task.FillWarehouses();
    EXPECT_EQ(characters->Count(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "#Warehouse# "));
}

// A bound sales system rebuilds the sale offers once everything else is filled; without one the task is as before.
TEST_F(TaskInitWarehousesTest, ABoundSalesSystemIsRefreshedLast)
{
    // Stands in for the sales system: RefreshWarehouses runs the given callback, and the other
    // members do nothing.
    class RecordingSales final : public coresystems::ISalesSystem {
    public:
        explicit RecordingSales(std::function<void()> seen) : _seen(std::move(seen)) {}
        void Refresh(std::function<void()>, std::function<void()>) override {}
        void RefreshWarehouses() override { _seen(); }
        void AssignSale(const std::shared_ptr<coresystems::ISale>&) override {}
        int32_t LastServerErrorCode() const override { return 0; }
        void SetLastServerErrorCode(int32_t) override {}

    private:
        std::function<void()> _seen;
    };
    json->PopulateObject(R"({"chests":{"gold":{"id":"gold"}}})", *staticModel);
    json->PopulateObject(R"({"freeChests":{"f1":{"id":"f1","templateId":"gold"}},"incrementalSales":{"s1":{"id":"s1"}}})",
                         *dynamicModel);
    std::vector<std::string> seen;
    // The callback looks into the warehouses at the moment it is called, so the recorded text
    // tells what was filled by then. A single expected string also proves that the refresh happens
    // once.
    task._salesSystem = std::make_shared<RecordingSales>([&] {
        seen.push_back(std::string(chests->Find("f1") ? "chests filled" : "chests empty") + ", " +
                       (task._incrementalSalesWarehouse->Find("s1") ? "sales filled" : "sales empty"));
    });
    task.FillWarehouses();
    EXPECT_EQ(seen, std::vector<std::string>{"chests filled, sales filled"});
}

} // namespace

#include "server/gamedata/Season.h"
#include "server/gamedata/SeasonReward.h"
#include "server/gamedata/warehouses/SeasonRewardsWarehouse.h"
#include "server/gamedata/warehouses/SeasonsWarehouse.h"

namespace {

TEST(WarehouseTest, SeasonGainsTheRewardsNamedByItsPrefixOnce)
{
    auto rewards = std::make_shared<SeasonRewardsWarehouse>();
    // Two of the three ids start with "s1_"; s2_gold is there to show that the prefix filters.
    for (const char* id : {"s1_gold", "s2_gold", "s1_gems"}) {
        auto t = std::make_shared<SeasonRewardStaticModel>();
        t->id = id;
        auto r = std::make_shared<SeasonReward>();
        r->AssociateWith(t);
        rewards->Register(id, r);
    }
    SeasonsWarehouse seasons;
    // This field takes the rewards warehouse, in which the season looks for its prizes.
    seasons._seasonsWarehouse = rewards;
    auto t = std::make_shared<SeasonStaticModel>();
    t->id = "season1";
    t->prizes_prefix = "s1_";
    auto season = std::make_shared<Season>();
    season->AssociateWith(t);
    seasons.RegisterAndResolve("season1", season);
    // The season was linked on registration and is visited again here; each matching reward must
    // still appear once, in the order of registration.
    EXPECT_TRUE(seasons.ResolveAllReferences());
    std::vector<std::string> ids;
    for (const auto& reward : *season) ids.push_back(reward->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"s1_gold", "s1_gems"}));
}

} // namespace
