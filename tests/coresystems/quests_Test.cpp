// Framework quests over the call engine with a scripted transport: what each check type measures, goals against
// their local start, windows with both ends included, the registries following the dynamic model after every
// successful call (re-associating kept quests), and a claim that grants and removes before the server answers.
#include "tests/server/calls_Support.h"

#include "coresystems/quests/QuestsSystem.h"
#include "coresystems/statistics/StatisticsSystem.h"
#include "kernel/GameSettings.h"
#include "platform/engine/LogCapture.h"
#include "server/UserModel.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/gamedata/EventQuestCompleted.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/gamedata/warehouses/QuestsGroupsWarehouse.h"
#include "server/gamedata/warehouses/QuestsWarehouse.h"
#include "server/gamedata/warehouses/StatisticsWarehouse.h"
#include "server/login/UserController.h"
#include "server/login/UserView.h"

namespace {

using namespace server::gamedata;
using coresystems::QuestsSystem;

// The four goal lists run in parallel: entry i of each describes goal i, so they should have equal
// lengths, and empty lists make a quest without goals. The rewards are fixed at 5 gems and 7
// coins, which the claim test counts on.
std::shared_ptr<QuestStaticModel> Definition(const std::string& id, std::vector<std::string> checks,
                                             std::vector<std::string> contexts, std::vector<std::string> parameters,
                                             std::vector<int32_t> values, bool server = false)
{
    auto q = std::make_shared<QuestStaticModel>();
    q->id = id;
    q->resolved_at_server = server;
    q->goal_check = std::move(checks);
    q->goal_context = std::move(contexts);
    q->goal_parameter = std::move(parameters);
    q->goal_value = std::move(values);
    q->reward_resource = {"gems", "coins"};
    q->reward_amount = {5, 7};
    return q;
}

// The id doubles as the template id, so a record finds the definition made with the same id. The
// start amounts line up with the goals by index and matter for goals in the LOCAL context.
std::shared_ptr<QuestDynamicModel> Record(const std::string& id, bool completed = false, std::vector<int32_t> starts = {})
{
    auto r = std::make_shared<QuestDynamicModel>();
    r->id = id;
    r->template_id = id;
    r->goal_start_amount = std::move(starts);
    r->set_is_completed(completed);
    return r;
}

// Holds one user, three arenas, some progress and one statistic, with known values that the tests'
// expected numbers are built on. Quests are added by each test through Deliver.
class QuestsWorld : public callstest::CallsWorld {
public:
    QuestsWorld()
    {
        settings->setSession("S");
        model->SetJsonSystem(std::make_shared<kernel::JsonSystem>(nullptr));
        // A child of the base fixture's container, holding the quest call factories and the
        // dynamic model they need.
        calls = platform::di::Container::Create(container, "quests");
        calls->BindFactory<server::CallQuestsClaim::Factory>().NonLazy();
        calls->BindFactory<server::CallQuestsRefresh::Factory>().NonLazy();
        calls->Bind<IGameDynamicModel>().FromInstance(std::static_pointer_cast<IGameDynamicModel>(model));
        EXPECT_TRUE(calls->Build());

        object = platform::engine::GameObject::Create("User");
        controller = object->AddComponent<server::UserController>();
        // The view has to be in place before Initialize, and the user is filled before Show hands
        // it to the controller, from which resource amounts are read.
        controller->InitialView = platform::engine::Handle<server::UserView>::From(object->AddComponent<server::UserView>());
        container->Inject(*controller);
        controller->Initialize();
        user = std::make_shared<server::UserModel>();
        // The tests start from these numbers: 10 gems, and an elo of 1500, which falls in A1 and
        // so gives arena index 1.
        kernel::JsonSystem(nullptr).PopulateObject(R"({"id_user":"u1","elo":1500,"resources":{"gems":10}})", *user);
        controller->Show(user);

        // The ranges touch: 1000 and 2000 each end one arena and begin the next, which lets a test
        // pin down which side owns the boundary.
        for (auto [id, lo, hi] : {std::tuple{"A0", 0, 1000}, {"A1", 1000, 2000}, {"A2", 2000, 100000}}) {
            auto a = std::make_shared<ArenaStaticModel>();
            a->id = id;
            a->min_elo = lo;
            a->max_elo = hi;
            statics->SetArena(id, a);
        }
        // Three kinds of progress: a plain level, a collection counter whose key is the resource
        // name plus "_COLLECTED", and a level of -1, which is reported as 0.
        model->progressMap().MutableEntries().insert_or_assign("chapter1", Progress("chapter1", 2));
        model->progressMap().MutableEntries().insert_or_assign("wood_COLLECTED", Progress("wood_COLLECTED", 4));
        model->progressMap().MutableEntries().insert_or_assign("unset", Progress("unset", -1));
        auto wins = std::make_shared<StatisticsDynamicModel>();
        wins->id = "WINS";
        wins->int_value = 3;
        model->statisticsMap().MutableEntries().insert_or_assign("WINS", wins);
        // The statistics warehouse stays empty, so WINS is known only through the dynamic model's
        // entry.
        statistics->SetServices(std::make_shared<StatisticsWarehouse>(), model);
        // Groups find their quest entities through this registry, so it has to be set before the
        // first rebuild.
        groupRegistry->_questsWarehouse = questRegistry;

        QuestsSystem::Services s;
        s.quests = questRegistry;
        s.groups = groupRegistry;
        // The empty deleter is essential: the game object owns the controller, and a normal shared
        // pointer would delete it a second time.
        s.user = std::shared_ptr<server::UserController>(controller, [](server::UserController*) {});
        s.statistics = statistics;
        s.callFactory = container->Resolve<server::CallFactory>();
        s.dynamicModel = model;
        s.staticModel = statics;
        s.settings = gameSettings;
        s.bus = bus;
        s.analytics = analytics;
        // Reads the member at each call, so a test that changes now moves the quest system's time
        // without setting the services again.
        s.now = [this] { return now; };
        system->SetServices(std::move(s));
        system->Initialize();
        // Completion events land in the shared trace, where tests pick them out by the "completed
        // " prefix.
        bus->Subscribe<EventQuestCompleted>(kernel::MessageHandler::Lambda<EventQuestCompleted>(
            [this](auto& e) { trace.push_back("completed " + e.IdQuestCompleted); }));
    }
    ~QuestsWorld()
    {
        calls->Dispose();
        platform::engine::Destroy(object);
    }
    static std::shared_ptr<ProgressDynamicModel> Progress(const std::string& id, int32_t level)
    {
        auto p = std::make_shared<ProgressDynamicModel>();
        p->id = id;
        p->currentLevel = level;
        return p;
    }
    // A group with its quests, both in the static and dynamic models.
    void Deliver(const std::string& groupId, int32_t start, int32_t end,
                 const std::vector<std::pair<std::shared_ptr<QuestStaticModel>, std::shared_ptr<QuestDynamicModel>>>& quests)
    {
        // Only the two models are filled here. The registries learn of the group at the next
        // RebuildFromDynamicModel or after a successful call.
        auto g = std::make_shared<QuestGroupStaticModel>();
        g->id = groupId;
        g->start_date = start;
        g->end_date = end;
        auto r = std::make_shared<QuestGroupDynamicModel>();
        r->id = groupId;
        r->template_id = groupId;
        for (const auto& [definition, record] : quests) {
            // Either half of a pair may be null to leave that side out, but not both, because the
            // group still needs an id from one of them.
            if (definition) statics->SetQuest(definition->id, definition);
            if (record) model->questsMap().MutableEntries().insert_or_assign(record->id, record);
            g->quests.push_back(record ? record->id : definition->id);
            r->quests.push_back(record ? record->id : definition->id);
        }
        statics->SetQuestGroup(groupId, g);
        model->questGroupsMap().MutableEntries().insert_or_assign(groupId, r);
    }
    // Returns the entries that begin with the prefix, in the order they were recorded; a match
    // further inside an entry does not count.
    std::vector<std::string> Trace(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& t : trace)
            if (t.rfind(prefix, 0) == 0) out.push_back(t);
        return out;
    }

    std::shared_ptr<platform::di::Container> calls;
    std::shared_ptr<GameDynamicModel> model = std::make_shared<GameDynamicModel>();
    std::shared_ptr<GameStaticModel> statics = std::make_shared<GameStaticModel>();
    std::shared_ptr<QuestsWarehouse> questRegistry = std::make_shared<QuestsWarehouse>();
    std::shared_ptr<QuestsGroupsWarehouse> groupRegistry = std::make_shared<QuestsGroupsWarehouse>();
    std::shared_ptr<coresystems::StatisticsSystem> statistics = std::make_shared<coresystems::StatisticsSystem>();
    std::shared_ptr<kernel::GameSettings> gameSettings = std::make_shared<kernel::GameSettings>();
    std::shared_ptr<QuestsSystem> system = std::make_shared<QuestsSystem>();
    std::shared_ptr<server::UserModel> user;
    platform::engine::GameObject* object = nullptr;
    server::UserController* controller = nullptr;
    std::int64_t now = 1000;
};

TEST(QuestsSystemTest, EachCheckTypeMeetsItsGoalWhenItsMeasureReachesTheTarget)
{
    QuestsWorld w;
    // The one quest here is marked completed by its record, giving CHECK_QUEST_COMPLETED something
    // to find.
    w.Deliver("G", 0, 2000, {{Definition("DONE", {}, {}, {}, {}, true), Record("DONE", true)}});
    w.system->RebuildFromDynamicModel();
    struct Case {
        const char* check;
        const char* parameter;
        int32_t measure;   // what GetCurrentProgress reports for a global goal
        bool metAtMeasure;  // met with the measure as target (false: never met)
    };
    // Things the user does not have, such as gold or LOSSES, measure 0, and a target of 0 is then
    // met. "none" and unknown checks also measure 0 but are not met even by that target.
    const Case cases[] = {
        {"CHECK_RESOURCE_AMOUNT", "gems", 10, true},
        {"CHECK_RESOURCE_AMOUNT", "gold", 0, true},
        {"CHECK_RESOURCE_COLLECTION_AMOUNT", "wood", 4, true},
        {"CHECK_PROGRESS_AMOUNT", "chapter1", 2, true},
        {"CHECK_PROGRESS_AMOUNT", "unset", 0, true},
        {"CHECK_PROGRESS_AMOUNT", "missing", 0, true},
        {"CHECK_STATISTIC", "WINS", 3, true},
        {"CHECK_STATISTIC", "LOSSES", 0, true},
        {"CHECK_ARENA_LEVEL", "", 1, true},
        {"CHECK_BUILDING_LEVEL", "house", 0, true},
        {"CHECK_CHARACTER_LEVEL", "hero", 0, true},
        {"CHECK_ITEM_QUANTITY", "sword", 0, true},
        {"none", "", 0, false},
        {"CHECK_UNKNOWN", "", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(w.system->GetCurrentProgress(c.check, QuestsSystem::EContext::GLOBAL, c.parameter, 0), c.measure) << c.check << " " << c.parameter;
        // The measure itself serves as the target, then one more than it: with 10 gems a target of
        // 10 is met and 11 is not, which fixes the comparison as "at least".
        EXPECT_EQ(w.system->CheckGoal(c.check, c.parameter, 0, c.measure), c.metAtMeasure) << c.check << " " << c.parameter;
        EXPECT_FALSE(w.system->CheckGoal(c.check, c.parameter, 0, c.measure + 1)) << c.check << " " << c.parameter;
    }
    // A completed quest measures 1, yet its progress reads 0.
    EXPECT_TRUE(w.system->CheckGoal("CHECK_QUEST_COMPLETED", "DONE", 0, 1));
    // A quest that exists nowhere counts as not completed rather than as an error.
    EXPECT_FALSE(w.system->CheckGoal("CHECK_QUEST_COMPLETED", "NOWHERE", 0, 1));
    EXPECT_EQ(w.system->GetCurrentProgress("CHECK_QUEST_COMPLETED", QuestsSystem::EContext::GLOBAL, "DONE", 0), 0);

    struct Arena {
        int elo;
        int32_t index;
    };
    // The lower end belongs to an arena and the upper end does not: 999 gives 0, 1000 gives 1 and
    // 2000 gives 2. Values outside all ranges, here -5 and 100000, fall back to index 0.
    for (const Arena& a : {Arena{-5, 0}, Arena{0, 0}, Arena{999, 0}, Arena{1000, 1}, Arena{2000, 2}, Arena{100000, 0}}) {
        // This changes the very user object the controller was shown, so the next ArenaIndex call
        // sees it without another Show.
        w.user->elo.SetValue(a.elo);
        EXPECT_EQ(w.system->ArenaIndex(), a.index) << a.elo;
    }
}

TEST(QuestsSystemTest, ALocalGoalShiftsOnlyTheReportedProgress)
{
    QuestsWorld w;
    // Raises the gems from 10 to 50 in the same user object, then shows it again.
    kernel::JsonSystem(nullptr).PopulateObject(R"({"resources":{"gems":50}})", *w.user);
    w.controller->Show(w.user);
    // With 50 gems and a start of 40, the local context reports 50 - 40 = 10, while the global one
    // ignores the start and reports 50.
    EXPECT_EQ(w.system->GetCurrentProgress("CHECK_RESOURCE_AMOUNT", QuestsSystem::EContext::LOCAL, "gems", 40), 10);
    EXPECT_EQ(w.system->GetCurrentProgress("CHECK_RESOURCE_AMOUNT", QuestsSystem::EContext::GLOBAL, "gems", 40), 50);
    // The goal check ignores the start amount: 50 gems meet a target of 50 although only 10 were
    // gained since the start.
    EXPECT_TRUE(w.system->CheckGoal("CHECK_RESOURCE_AMOUNT", "gems", 40, 50));
    EXPECT_FALSE(w.system->CheckGoal("CHECK_RESOURCE_AMOUNT", "gems", 40, 51));
    // A check that measures nothing still has the start subtracted, 0 - 40 = -40; the result is
    // not held at zero.
    EXPECT_EQ(w.system->GetCurrentProgress("none", QuestsSystem::EContext::LOCAL, "", 40), -40);

    // A quest with no goals is complete; one with "none" only when the server says so.
    w.Deliver("G", 0, 2000,
              {{Definition("EMPTY", {}, {}, {}, {}), Record("EMPTY")},
               {Definition("NONE_LOCAL", {"none"}, {"GLOBAL"}, {""}, {0}), Record("NONE_LOCAL")},
               {Definition("NONE_SERVER", {"none"}, {"GLOBAL"}, {""}, {0}, true), Record("NONE_SERVER", true)},
               {Definition("LOCAL", {"CHECK_RESOURCE_AMOUNT"}, {"LOCAL"}, {"gems"}, {50}), Record("LOCAL", false, {40})}});
    w.system->RebuildFromDynamicModel();
    // Find returns null for an unknown id, so the dereferences below rely on the rebuild having
    // registered all four quests.
    auto quest = [&](const char* id) { return w.questRegistry->Find(id); };
    EXPECT_TRUE(w.system->CheckQuestCompletion(*quest("EMPTY")));
    EXPECT_FALSE(w.system->CheckQuestCompletion(*quest("NONE_LOCAL")));
    EXPECT_TRUE(w.system->CheckQuestCompletion(*quest("NONE_SERVER")));
    // Complete because the full 50 gems are compared with the target of 50; the recorded start of
    // 40 plays no part.
    EXPECT_TRUE(w.system->CheckQuestCompletion(*quest("LOCAL")));
    // One unfinished quest, NONE_LOCAL, is enough to keep the whole group incomplete.
    EXPECT_FALSE(w.system->CheckQuestsCompletion(*w.groupRegistry->Find("G")));
}

// The fixture's time is 1000, so the windows below end exactly now, start exactly now, and start
// one second later.
TEST(QuestsSystemTest, GroupsAreAvailableWithBothEndsIncluded)
{
    QuestsWorld w;
    w.Deliver("NOW_ENDS", 0, 1000, {});
    w.Deliver("STARTS_NOW", 1000, 5000, {});
    w.Deliver("TOMORROW", 1001, 5000, {});
    w.system->RebuildFromDynamicModel();
    EXPECT_TRUE(w.system->IsGroupAvailable(*w.groupRegistry->Find("NOW_ENDS")));
    EXPECT_TRUE(w.system->IsGroupAvailable(*w.groupRegistry->Find("STARTS_NOW")));
    EXPECT_FALSE(w.system->IsGroupAvailable(*w.groupRegistry->Find("TOMORROW")));
}

TEST(QuestsSystemTest, AKeptQuestFollowsTheRecordTheNextReplyMade)
{
    QuestsWorld w;
    // Resolved at the server, with a target of 5 while WINS stands at 3, so progress held by the
    // client cannot complete it.
    w.Deliver("G", 0, 2000, {{Definition("WIN3", {"CHECK_STATISTIC"}, {"GLOBAL"}, {"WINS"}, {5}, true), Record("WIN3")}});
    w.fake->QueueReply(200, R"({"result":1,"errorCode":99})");
    // There is no explicit rebuild in this test: the successful reply alone has to fill the
    // registries from the model.
    w.system->Refresh();
    // The reply is handled while frames run, so nothing may be checked before them.
    w.Frames(3);
    auto kept = w.questRegistry->Find("WIN3");
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(w.system->CheckQuestCompletion(*kept));
    ASSERT_EQ(w.groupRegistry->Find("G")->Quests()->size(), 1u);

    // The server completes it: the reply's new record replaces the model's.
    w.fake->QueueReply(200, R"({"result":1,"errorCode":99,"dynamicData":{"quests":{"WIN3":{"id":"WIN3","template_id":"WIN3","is_completed":true}}}})");
    w.system->Refresh();
    w.Frames(3);
    // The same pointer has to come back, so code that kept the quest from before the refresh goes
    // on seeing current data.
    EXPECT_EQ(w.questRegistry->Find("WIN3"), kept) << "the entity is kept";
    // The entity was kept but its record was swapped; still holding the old record would leave it
    // incomplete for good.
    EXPECT_EQ(kept->Data, w.model->GetQuest("WIN3"));
    // WINS is still 3 of 5, so completion comes from the new record's flag and not from the
    // statistic.
    EXPECT_TRUE(w.system->CheckQuestCompletion(*kept));
    // Exactly one event over both refreshes: the first found nothing completed, and the second
    // announces the change once.
    EXPECT_EQ(w.Trace("completed "), (std::vector<std::string>{"completed WIN3"}));
    EXPECT_EQ(w.groupRegistry->Find("G")->Quests()->size(), 1u) << "the group's map is refilled";
}

TEST(QuestsSystemTest, MissingRecordsAndTemplatesAreLoggedAndSkipped)
{
    QuestsWorld w;
    // Four broken entries: a quest and a group whose templates are absent, and a quest and a group
    // whose keys hold null records.
    w.model->questsMap().MutableEntries().insert_or_assign("NO_TEMPLATE", Record("NO_TEMPLATE"));
    w.model->questsMap().MutableEntries().insert_or_assign("NO_RECORD", nullptr);
    auto group = std::make_shared<QuestGroupDynamicModel>();
    group->id = "GX";
    group->template_id = "GX";
    w.model->questGroupsMap().MutableEntries().insert_or_assign("GX", group);
    w.model->questGroupsMap().MutableEntries().insert_or_assign("GNONE", nullptr);
    // Capturing has to begin before the rebuild, since that is when the errors are logged.
    platform::engine::LogCapture log;
    w.system->RebuildFromDynamicModel();
    const auto errors = log.Texts(platform::engine::LogLevel::Error);
    for (const char* text : {"No quest data found in game dynamic model with id NO_RECORD",
                             "No template with id NO_TEMPLATE found for quest NO_TEMPLATE",
                             "No quest group data found in game dynamic model with id GNONE",
                             "No template with id GX found for quest group GX"})
        EXPECT_NE(std::find(errors.begin(), errors.end(), text), errors.end()) << text;
    // A broken entry is left out entirely, with no half-filled entity in either registry.
    EXPECT_EQ(w.questRegistry->Entities().size(), 0u);
    EXPECT_EQ(w.groupRegistry->Entities().size(), 0u);

    // With rebuilding switched off the subscriptions are still made, the registries left alone.
    w.gameSettings->DISABLE_REBUILD_WAREHOUSES_IN_QUESTS = true;
    w.Deliver("G", 0, 2000, {{Definition("DONE", {}, {}, {}, {}, true), Record("DONE", true)}});
    w.system->RebuildFromDynamicModel();
    EXPECT_EQ(w.questRegistry->Find("DONE"), nullptr);
    // The event arrives although the registry has no entity for DONE, so a listener cannot count
    // on finding the quest there.
    EXPECT_EQ(w.Trace("completed "), (std::vector<std::string>{"completed DONE"}));
}

TEST(QuestsSystemTest, AClaimGrantsAndRemovesAtOnceAndReportsOnlyOnSuccess)
{
    // Each outcome gets a fresh world, because a claim changes the user, the model and the
    // registries.
    for (const bool succeeds : {true, false}) {
        QuestsWorld w;
        // Without goals the quest is complete from the start, so it can be claimed straight away.
        w.Deliver("G", 0, 2000, {{Definition("Q", {}, {}, {}, {}), Record("Q")}});
        w.system->RebuildFromDynamicModel();
        auto group = w.groupRegistry->Find("G");
        auto quest = w.questRegistry->Find("Q");
        ASSERT_TRUE(group && quest);
        // Queued before the claim so that the answer is ready when frames run; result 1 leads to
        // the success callback and result 2 to the failure one.
        w.fake->QueueReply(200, succeeds ? R"({"result":1,"errorCode":99})" : R"({"result":2,"errorCode":1101})");
        std::string heard;
        w.system->Claim(group, quest, [&](server::CallQuestsClaim&) { heard = "ok"; }, [&](server::CallQuestsClaim&) { heard = "fail"; });
        // Before any answer: claimed, granted where held, and gone from every collection.
        EXPECT_TRUE(quest->IsClaimed());
        // The user's 10 gems plus the reward of 5, granted before any frame has run.
        EXPECT_EQ(w.controller->GetResourceAmount("gems"), 15);
        EXPECT_EQ(w.controller->GetResourceAmount("coins"), 0) << "a resource the user does not hold is not added";
        EXPECT_EQ(w.questRegistry->Find("Q"), nullptr);
        EXPECT_EQ(w.model->GetQuest("Q"), nullptr);
        // The local pointers keep the group and the quest alive, so they can still be examined
        // after the registry has let go of the quest.
        EXPECT_EQ(group->Quests()->count("Q"), 0u);
        w.Frames(3);
        EXPECT_EQ(heard, succeeds ? "ok" : "fail");
        ASSERT_FALSE(w.fake->requests().empty());
        EXPECT_NE(w.fake->requests().back().url.find("Quests/Claim"), std::string::npos);
        // The analytics entry waits for a successful answer, unlike the grant and the removal.
        EXPECT_EQ(w.Trace("design:Q").size(), succeeds ? 1u : 0u);
        // It also shows that a successful answer does not grant the reward a second time, which
        // would give 20.
        EXPECT_EQ(w.controller->GetResourceAmount("gems"), 15) << "nothing is taken back";
        // A successful reply rebuilds the registries from the model. The quest stays away because
        // the claim took its record out of the model too.
        EXPECT_EQ(w.questRegistry->Find("Q"), nullptr);
    }
}

} // namespace
