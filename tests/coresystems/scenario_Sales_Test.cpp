// Sale offers against the real local server on a settable clock, two players each with a client of its own:
// both configured sales are assigned at each player's first refresh, the shorter one stops being delivered
// after its end, and once none remain the reply's "noSales" empties that player's client alone.
#include "tests/coresystems/players_Support.h"

#include "coresystems/sales/SalesSystem.h"
#include "localserver/LocalServer.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/gamedata/IncrementalSale.h"
#include "server/gamedata/warehouses/IncrementalSalesWarehouse.h"

namespace {


// A player's sales system over its own client's warehouse, model and session, with its analytics recorded.
struct SalesClient {
    SalesClient(platform::engine::Application& app, std::unique_ptr<playerstest::Client> c) : app(app), client(std::move(c))
    {
        scope = platform::di::Container::Create(client->container, "sales of " + client->Id());
        scope->BindFactory<server::CallRefreshSales::Factory>().NonLazy();
        EXPECT_TRUE(scope->Build());
        model = client->container->Resolve<coresystems::CoreSystemsDynamicModel>();
        warehouse = client->container->Resolve<server::gamedata::IncrementalSalesWarehouse>();
        sales->SetServices(client->container->Resolve<server::CallFactory>(),
                           client->container->Resolve<server::gamedata::IncrementalSaleFactory>(), warehouse, model, analytics);
    }
    ~SalesClient() { scope->Dispose(); }
    std::string Refresh()
    {
        std::string heard;
        sales->Refresh([&] { heard = "ok"; }, [&] { heard = "fail"; });
        EXPECT_TRUE(callstest::StepAppUntil(app, [&] { return !heard.empty(); }, 20));
        return heard;
    }
    int Assigned() const
    {
        int n = 0;
        const std::string suffix = "|Sales|Assigned";
        for (const auto& t : trace) n += t.size() > suffix.size() && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0;
        return n;
    }
    std::vector<std::string> Delivered() const
    {
        std::vector<std::string> ids;
        for (const auto& [id, sale] : *warehouse) ids.push_back(id);
        return ids;
    }

    platform::engine::Application& app;
    std::unique_ptr<playerstest::Client> client;
    std::shared_ptr<platform::di::Container> scope;
    std::shared_ptr<coresystems::CoreSystemsDynamicModel> model;
    std::shared_ptr<server::gamedata::IncrementalSalesWarehouse> warehouse;
    std::shared_ptr<coresystems::SalesSystem> sales = std::make_shared<coresystems::SalesSystem>();
    callstest::Trace trace;
    std::shared_ptr<callstest::RecordingAnalytics> analytics = std::make_shared<callstest::RecordingAnalytics>(&trace);
};

TEST(SalesPlayers, EachClientIsAssignedItsOwnSalesAndSeesThemEndOnTheServersClock)
{
    playerstest::World world(playerstest::kFixture, playerstest::kStart);
    SalesClient a(*world.app, world.Player("a", "al", 3));
    SalesClient b(*world.app, world.Player("b", "bo", 3));
    const std::vector<std::string> both{"SALE_SHORT", "SALE_LONG"};

    ASSERT_EQ(a.Refresh(), "ok");
    EXPECT_EQ(a.Assigned(), 2);
    EXPECT_EQ(a.Delivered(), both);
    EXPECT_EQ(b.Assigned(), 0) << "A's assignment is A's alone";
    ASSERT_EQ(b.Refresh(), "ok");
    EXPECT_EQ(b.Assigned(), 2);

    world.At(playerstest::kStart + 61);
    for (auto* p : {&a, &b}) {
        ASSERT_EQ(p->Refresh(), "ok");
        // The ended sale is no longer delivered, yet stays local: replies never remove.
        EXPECT_EQ(p->Delivered(), both);
        auto& db = world.server->server->Db();
        auto lock = db.Lock();
        auto live = db.Prepare("SELECT sale_id FROM user_sales WHERE user_id = ?1 AND ended = 0");
        live.Bind(1, p->client->Id());
        std::vector<std::string> ids;
        while (live.Step()) ids.push_back(live.Text(0));
        EXPECT_EQ(ids, (std::vector<std::string>{"SALE_LONG"})) << "the server holds only the long sale live";
    }

    world.At(playerstest::kStart + 121);
    ASSERT_EQ(a.Refresh(), "ok");
    EXPECT_TRUE(a.Delivered().empty()) << "noSales empties the client's sales";
    EXPECT_TRUE(a.model->IncrementalSales().empty());
    EXPECT_EQ(b.Delivered(), both) << "B's client is not touched by A's reply";
    ASSERT_EQ(b.Refresh(), "ok");
    EXPECT_TRUE(b.Delivered().empty());
}

} // namespace
