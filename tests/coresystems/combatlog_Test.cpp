// The combat log over the call engine with a scripted transport: what the refresh sends, how delivered
// entries reach the registry, and the filters over it.
#include "tests/server/calls_Support.h"

#include "coresystems/combatlog/CombatLogSystem.h"
#include "coresystems/combatlog/DiCombatLogInstaller.h"
#include "coresystems/models/CoreSystemsDynamicModel.h"
#include "server/UserModel.h"
#include "server/calls/CombatLogCalls.h"
#include "server/login/FakeDeviceClock.h"
#include "server/login/ServerTimeController.h"

namespace {

using namespace coresystems;
using platform::engine::LogLevel;

// The marker makes a request without the field fail the prefix check below and appear in its
// message.
std::string CombatDataOf(const platform::net::FakeHttpClient::Recorded& r)
{
    for (const auto& f : r.fields)
        if (f.name == "data") return f.value;
    return "<missing>";
}

// An entry of the reply: {id, context, victory, defence}.
std::string Entry(const char* id, const char* context, bool victory, bool defense, int eloDelta = 0)
{
    // Every entry carries a gems delta of -4 and a red flag, and none carries item deltas. The
    // test of absent values depends on exactly these gaps, so adding fields here can change its
    // result.
    return std::string("\"") + id + R"(":{"id":")" + id + R"(","context":")" + context + R"(","isVictory":)" +
           (victory ? "true" : "false") + R"(,"isDefense":)" + (defense ? "true" : "false") +
           R"(,"eloDelta":)" + std::to_string(eloDelta) + R"(,"resourceDeltas":{"gems":-4},"opponentClanVisuals":{"flag":"red"}})";
}

// Entries are passed as ready keyed text, and callers put the commas between them. An empty string
// gives a successful reply with an empty log.
std::string CombatReply(const std::string& entries)
{
    return R"({"result":1,"errorCode":99,"player":{"id_user":"u1"},"gameData":{"combatLog":{)" + entries + "}}}";
}

// Wires the combat log system by hand through SetServices, so a test can reach the model and
// registry it works on. The bindings of the real installer are covered separately by the last
// test.
class CombatLogWorld : public callstest::CallsWorld {
public:
    CombatLogWorld()
    {
        settings->setSession("S");
        clock->SetUnixSeconds(1'700'000'000);
        user->id_user = "u1";
        calls = platform::di::Container::Create(container, "combat log");
        // The refresh call and its dependencies are bound in a container of their own, created
        // from the base world's one. The bindings must be finished before Build, and the entry
        // factory can be resolved only after it.
        calls->BindFactory<server::CallRefreshCombatLog::Factory>().NonLazy();
        calls->Bind<server::UserModel>().FromInstance(user);
        calls->Bind<server::gamedata::IGameDynamicModel>().FromInstance(
            std::static_pointer_cast<server::gamedata::IGameDynamicModel>(model));
        calls->Bind<server::ServerTimeController>().FromInstance(time);
        calls->BindFactory<CombatLogEntryFactory>();
        EXPECT_TRUE(calls->Build());
        // The call factory comes from the base container and the entry factory from the one built
        // here. Registry and model are the fixture's own objects, so the tests see what the system
        // writes.
        system->SetServices(container->Resolve<server::CallFactory>(), registry, calls->Resolve<CombatLogEntryFactory>(),
                            model);
    }
    ~CombatLogWorld() { calls->Dispose(); }

    // Returns "true" or "false" as the callback heard it, or "none" if it did not run. The
    // callback refers to the local string, so the refresh has to finish within the three frames.
    std::string Refresh(const std::string& reply)
    {
        fake->QueueReply(200, reply);
        std::string heard = "none";
        system->RefreshData([&](bool ok) { heard = ok ? "true" : "false"; });
        Frames(3);
        return heard;
    }
    // Reduces the entries to their ids in the order FindEntries gives them. The comparisons in the
    // tests therefore check the order as well as the selection.
    std::vector<std::string> Found(const std::string& context, EVictoryFilter victory, ETypeFilter type) const
    {
        std::vector<std::string> ids;
        for (const auto& e : system->FindEntries(context, victory, type)) ids.push_back(e->Id());
        return ids;
    }

    // Has to stay ahead of time, whose initialiser uses the clock.
    std::shared_ptr<server::FakeDeviceClock> clock = std::make_shared<server::FakeDeviceClock>();
    std::shared_ptr<server::ServerTimeController> time = std::make_shared<server::ServerTimeController>(nullptr, clock);
    std::shared_ptr<server::UserModel> user = std::make_shared<server::UserModel>();
    std::shared_ptr<CoreSystemsDynamicModel> model = std::make_shared<CoreSystemsDynamicModel>();
    std::shared_ptr<CombatLogEntryWarehouse> registry = std::make_shared<CombatLogEntryWarehouse>();
    std::shared_ptr<platform::di::Container> calls;
    std::shared_ptr<CombatLogSystem> system = std::make_shared<CombatLogSystem>();
};

TEST(CombatLogTest, TheRefreshNamesTheSessionTheUserAndTheServerTime)
{
    CombatLogWorld w;
    EXPECT_EQ(w.Refresh(CombatReply("")), "true");
    ASSERT_EQ(w.fake->requests().size(), 1u);
    EXPECT_TRUE(w.fake->requests()[0].url.ends_with("CombatLog/RefreshData")) << w.fake->requests()[0].url;
    // The expected text ends in a comma and is matched at position 0, so further keys may follow
    // the time, but session, user and time must come first and in this order.
    EXPECT_EQ(CombatDataOf(w.fake->requests()[0]).rfind(R"({"session":"S","id_user":"u1","time":1700000000,)", 0), 0u)
        << CombatDataOf(w.fake->requests()[0]);
    EXPECT_EQ(w.Refresh(R"({"result":2,"errorCode":11})"), "false");
}

TEST(CombatLogTest, DeliveredEntriesAreRegisteredAndFollowTheNextReply)
{
    CombatLogWorld w;
    // A failed refresh registers nothing.
    w.model->combatLog.Set("stale", std::make_shared<CombatLogEntryDynamicModel>());
    EXPECT_EQ(w.Refresh(R"({"result":2,"errorCode":3})"), "false");
    EXPECT_EQ(w.registry->Count(), 0u);
    // Removed so that the id lists expected below depend only on what the replies deliver.
    w.model->combatLog.Clear();

    std::vector<std::string> seenAtCallback;
    w.fake->QueueReply(200, CombatReply(Entry("e1", "arena", true, false, 5) + "," + Entry("e2", "arena", false, true)));
    // Reads the registry inside the callback, which shows that the entries are registered before
    // the caller is told. Refresh would only return the flag, so the steps are written out here.
    w.system->RefreshData([&](bool) {
        for (const auto& [id, e] : *w.registry) seenAtCallback.push_back(id);
    });
    w.Frames(3);
    EXPECT_EQ(seenAtCallback, (std::vector<std::string>{"e1", "e2"}));
    auto e1 = w.registry->Find("e1");
    ASSERT_NE(e1, nullptr);
    EXPECT_EQ(e1->EloDelta(), 5);

    // The reply makes new records; the registered entity now reads the new one.
    EXPECT_EQ(w.Refresh(CombatReply(Entry("e1", "arena", true, false, 9) + "," + Entry("e3", "raid", true, true))), "true");
    EXPECT_EQ(w.registry->Find("e1"), e1);
    // The entity stays the same object while its record is swapped for the model's new one. A
    // pointer kept from the first refresh therefore reads 9 and no longer 5.
    EXPECT_EQ(e1->Data(), w.model->GetCombatLogEntry("e1"));
    EXPECT_EQ(e1->EloDelta(), 9);
    // e2 is missing from the second reply but remains registered, so a refresh adds and updates
    // entries without dropping older ones.
    EXPECT_EQ(w.Found("", EVictoryFilter::None, ETypeFilter::None), (std::vector<std::string>{"e1", "e2", "e3"}));
}

TEST(CombatLogTest, FiltersKeepWhatTheirTablesSay)
{
    CombatLogWorld w;
    // Covers the four combinations of won or lost and attack or defence. Only won-defence has the
    // context raid, so the context filter can be told apart from the other two.
    w.Refresh(CombatReply(Entry("won-attack", "arena", true, false) + "," + Entry("lost-attack", "arena", false, false) + "," +
                    Entry("won-defence", "raid", true, true) + "," + Entry("lost-defence", "arena", false, true)));
    struct Case {
        const char* context;
        EVictoryFilter victory;
        ETypeFilter type;
        std::vector<std::string> found;
    };
    // An empty context and the None values switch their filter off, and the active filters must
    // all match. Defeat with Defense leaves only lost-defence, and raid with Defeat leaves nothing
    // because the one raid entry was won.
    const Case cases[] = {
        {"", EVictoryFilter::None, ETypeFilter::None, {"won-attack", "lost-attack", "won-defence", "lost-defence"}},
        {"", EVictoryFilter::Defeat, ETypeFilter::Defense, {"lost-defence"}},
        {"", EVictoryFilter::Victory, ETypeFilter::None, {"won-attack", "won-defence"}},
        {"", EVictoryFilter::None, ETypeFilter::Attack, {"won-attack", "lost-attack"}},
        {"arena", EVictoryFilter::None, ETypeFilter::Defense, {"lost-defence"}},
        {"raid", EVictoryFilter::Defeat, ETypeFilter::None, {}},
        {"nowhere", EVictoryFilter::None, ETypeFilter::None, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w.Found(c.context, c.victory, c.type), c.found)
            << "'" << c.context << "' " << static_cast<int>(c.victory) << " " << static_cast<int>(c.type);
}

TEST(CombatLogTest, AbsentDeltasAreZeroAndAnAbsentVisualIsEmptyAndWarned)
{
    CombatLogWorld w;
    w.Refresh(CombatReply(Entry("e1", "arena", true, false)));
    auto e1 = w.registry->Find("e1");
    ASSERT_NE(e1, nullptr);
    EXPECT_EQ(e1->GetResourceDelta("gems"), -4);
    EXPECT_EQ(e1->ResourceIds(), std::vector<std::string>{"gems"});
    // The entry has resource deltas but none for coins, while for items it has no deltas at all.
    // Both kinds of absence have to read as 0.
    EXPECT_EQ(e1->GetResourceDelta("coins"), 0);
    EXPECT_EQ(e1->GetItemDelta("sword"), 0);
    EXPECT_TRUE(e1->ItemIds().empty());
    EXPECT_EQ(e1->GetOpponentClanVisual("flag"), "red");
    // Drops whatever the refresh logged, so the exact comparison below sees only the warning from
    // the missing badge.
    w.log.Clear();
    EXPECT_EQ(e1->GetOpponentClanVisual("badge"), "");
    EXPECT_EQ(w.log.Texts(LogLevel::Warning),
              std::vector<std::string>{"No visual element badge found in combat log entry e1 for the opponents clan."});
}

} // namespace

namespace {

// The installer's system finds the entries through the bound model's combat-log role.
TEST(CombatLogTest, TheInstalledSystemFindsTheModelsCombatLogRole)
{
    callstest::CallsWorld calls;
    auto container = platform::di::Container::Create(calls.container, "installed");
    container->BindInterfacesAndSelfTo<CoreSystemsDynamicModel>().AsSingle();
    DiCombatLogInstaller installer;
    installer.InstallBindings(*container);
    // Fatal here, unlike in the fixture, because the lines below use what the container resolves.
    ASSERT_TRUE(container->Build());
    auto model = container->Resolve<CoreSystemsDynamicModel>();
    auto record = std::make_shared<CombatLogEntryDynamicModel>();
    record->id = "e1";
    // The record goes straight into the resolved model, with no request involved. The installed
    // system can find it only if it was given this same model.
    model->combatLog.Set("e1", record);
    // The binding is made for the interface, while RegisterDeliveredEntries is called on the
    // concrete class, hence the cast and the null check.
    auto system = std::dynamic_pointer_cast<CombatLogSystem>(container->Resolve<ICombatLogSystem>());
    ASSERT_NE(system, nullptr);
    system->RegisterDeliveredEntries();
    auto registry = container->Resolve<server::gamedata::IWarehouse<ICombatLogEntry>>();
    ASSERT_NE(registry->Find("e1"), nullptr);
    EXPECT_EQ(registry->Find("e1")->Data(), record);
    // The interface and the concrete warehouse must resolve to one object. With two instances,
    // entries registered through one would be invisible through the other.
    EXPECT_EQ(container->Resolve<CombatLogEntryWarehouse>(), registry);
    container->Dispose();
}

} // namespace
