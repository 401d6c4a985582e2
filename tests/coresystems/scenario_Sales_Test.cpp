// Sale offers against the real local server on a settable clock: both configured sales are assigned at the
// first refresh, the shorter one stops being delivered after its end, and once none remain the reply's
// "noSales" empties the client's sales.
#include "tests/server/calls_Support.h"

#include "coresystems/sales/SalesSystem.h"
#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"
#include "platform/net/HttpClient.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/IncrementalSale.h"
#include "server/gamedata/warehouses/IncrementalSalesWarehouse.h"

#include <atomic>

namespace {

const std::string kFixture = std::string(FIRE_TEST_DIR) + "/coresystems/fixtures/framework";
constexpr std::int64_t kStart = 1'700'000'000;

TEST(SalesScenario, SalesAreAssignedOnceEndOnTheServerClockAndNoSalesEmptiesTheClient)
{
    const auto dir = std::filesystem::temp_directory_path() / ("fire-sales-scenario-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    std::atomic<std::int64_t> now{kStart};
    auto server = std::make_unique<localserver::LocalServer>(
        localserver::LocalServerOptions{0, (dir / "fire.sqlite").string(), kFixture, callstest::kSecret, 5.0f, true});
    server->SetClock([&now] { return now.load(); });
    localserver::RegisterAllRoutes(*server);
    std::string error;
    ASSERT_TRUE(server->Start(error)) << error;
    const std::string a = localserver::UserStore::CreateUser(server->Db(), "index", "dev", kStart);

    {
        callstest::CallsWorld w(std::make_shared<platform::net::HttpClient>(platform::net::HttpClientSettings{5.0f, 4}));
        w.settings->SetBaseAddress(server::eSelectedServer::local, server->BaseUrl());
        w.settings->setSession(server->Sessions().Issue(a));
        auto model = std::make_shared<server::gamedata::GameDynamicModel>();
        model->SetJsonSystem(std::make_shared<kernel::JsonSystem>(nullptr));
        auto calls = platform::di::Container::Create(w.container, "sales calls");
        calls->BindFactory<server::CallRefreshSales::Factory>().NonLazy();
        calls->Bind<server::gamedata::IGameDynamicModel>().FromInstance(std::static_pointer_cast<server::gamedata::IGameDynamicModel>(model));
        calls->BindFactory<server::gamedata::IncrementalSaleFactory>();
        ASSERT_TRUE(calls->Build());
        auto warehouse = std::make_shared<server::gamedata::IncrementalSalesWarehouse>();
        auto sales = std::make_shared<coresystems::SalesSystem>();
        sales->SetServices(w.container->Resolve<server::CallFactory>(), calls->Resolve<server::gamedata::IncrementalSaleFactory>(),
                           warehouse, model, w.analytics);
        auto refresh = [&] {
            std::string heard;
            sales->Refresh([&] { heard = "ok"; }, [&] { heard = "fail"; });
            EXPECT_TRUE(w.StepUntil([&] { return !heard.empty(); }));
            return heard;
        };
        auto assigned = [&] {
            int n = 0;
            const std::string suffix = "|Sales|Assigned";
            for (const auto& t : w.trace) n += t.size() > suffix.size() && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0;
            return n;
        };
        auto delivered = [&] {
            std::vector<std::string> ids;
            for (const auto& [id, sale] : *warehouse) ids.push_back(id);
            return ids;
        };

        ASSERT_EQ(refresh(), "ok");
        EXPECT_EQ(assigned(), 2);
        EXPECT_EQ(delivered(), (std::vector<std::string>{"SALE_SHORT", "SALE_LONG"}));

        now = kStart + 61;
        ASSERT_EQ(refresh(), "ok");
        // The ended sale is no longer delivered, yet stays local: replies never remove.
        EXPECT_EQ(delivered(), (std::vector<std::string>{"SALE_SHORT", "SALE_LONG"}));
        {
            auto lock = server->Db().Lock();
            auto live = server->Db().Prepare("SELECT sale_id FROM user_sales WHERE user_id = ?1 AND ended = 0");
            live.Bind(1, a);
            std::vector<std::string> ids;
            while (live.Step()) ids.push_back(live.Text(0));
            EXPECT_EQ(ids, (std::vector<std::string>{"SALE_LONG"})) << "the server holds only the long sale live";
        }

        now = kStart + 121;
        ASSERT_EQ(refresh(), "ok");
        EXPECT_TRUE(delivered().empty()) << "noSales empties the client's sales";
        EXPECT_TRUE(model->IncrementalSales().empty());
        calls->Dispose();
    }
    server.reset();
    std::filesystem::remove_all(dir);
}

} // namespace
