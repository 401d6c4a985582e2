// Sale offers over the call engine with a scripted transport: the warehouse follows the dynamic model's sale
// records, and each newly assigned sale is reported once against the one remembered in the preferences.
#include "tests/server/calls_Support.h"

#include "coresystems/sales/SalesSystem.h"
#include "platform/engine/Preferences.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/IncrementalSale.h"
#include "server/gamedata/warehouses/IncrementalSalesWarehouse.h"

namespace {

using namespace coresystems;

// Runs SalesSystem against queued replies. SalesWorld::Refresh queues one reply, starts the call
// and steps three frames, after which the tests read three results: the warehouse, the "design:"
// lines in the trace and the remembered sale in the preferences. The model, the warehouse and the
// system share the same sale records, so a reply that changes the model shows up in the others.
// The trace grows across refreshes, so a test either clears it or skips the lines it has already
// seen.
std::string Reply(const std::string& sales, bool noSales = false)
{
    return R"({"result":1,"errorCode":7,"noSales":)" + std::string(noSales ? "true" : "false") +
           R"(,"dynamicData":{"incrementalSales":{)" + sales + "}}}";
}

// Gives one map member without outer braces, such as "s1":{"id":"s1","amount":3}, so several can
// be joined with commas inside Reply.
std::string Sale(const std::string& id) { return "\"" + id + R"(":{"id":")" + id + R"(","amount":3})"; }

class SalesWorld : public callstest::CallsWorld {
public:
    SalesWorld()
    {
        settings->setSession("S");
        model->SetJsonSystem(std::make_shared<kernel::JsonSystem>(nullptr));
        // A child of the base world's container, holding only what the sales tests add; the
        // destructor disposes it.
        calls = platform::di::Container::Create(container, "sales");
        calls->BindFactory<server::CallRefreshSales::Factory>().NonLazy();
        // The system gets this same model below, so the records a reply fills in are the ones the
        // system registers.
        calls->Bind<server::gamedata::IGameDynamicModel>().FromInstance(
            std::static_pointer_cast<server::gamedata::IGameDynamicModel>(model));
        calls->BindFactory<server::gamedata::IncrementalSaleFactory>();
        // EXPECT, because GoogleTest's fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(calls->Build());
        sales->SetServices(container->Resolve<server::CallFactory>(),
                           calls->Resolve<server::gamedata::IncrementalSaleFactory>(), warehouse, model, analytics);
    }
    ~SalesWorld() { calls->Dispose(); }

    // Refreshes against `reply`; returns the outcome heard.
    std::string Refresh(const std::string& reply, int status = 200)
    {
        fake->QueueReply(status, reply);
        // Stays "none" if neither callback runs within the three frames, so a lost reply is told
        // apart from a failure.
        std::string heard = "none";
        sales->Refresh([&] { heard = "ok"; }, [&] { heard = "fail"; });
        Frames(3);
        return heard;
    }
    std::vector<std::string> Designs() const
    {
        std::vector<std::string> d;
        for (const auto& t : trace)
            if (t.rfind("design:", 0) == 0) d.push_back(t);
        return d;
    }
    std::vector<std::string> Registered() const
    {
        std::vector<std::string> ids;
        // An id gets a trailing "!" when the warehouse entry does not hold the model's own record,
        // which makes a plain id list check both.
        for (const auto& [id, sale] : *warehouse) ids.push_back(id + (sale->Data() == model->GetIncrementalSale(id) ? "" : "!"));
        return ids;
    }

    std::shared_ptr<server::gamedata::GameDynamicModel> model = std::make_shared<server::gamedata::GameDynamicModel>();
    std::shared_ptr<server::gamedata::IncrementalSalesWarehouse> warehouse =
        std::make_shared<server::gamedata::IncrementalSalesWarehouse>();
    std::shared_ptr<platform::di::Container> calls;
    std::shared_ptr<SalesSystem> sales = std::make_shared<SalesSystem>();
};

TEST(SalesSystemTest, EachNewlyAssignedSaleIsReportedOnceAgainstTheRememberedOne)
{
    struct Step {
        std::string sales;
        std::vector<std::string> designs;   // sent by this refresh
        const char* remembered;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::string s1 = "design:s1|Sales|Assigned", s2 = "design:s2|Sales|Assigned";
    // In "two sales" the second reply is empty, but both records are still in the model. The slot
    // holds s2, so s1 differs and is reported, then s2 differs from s1 and is reported too. In "a
    // new sale" the old s1 matches the slot and stays silent, and only s2 is reported.
    const Case cases[] = {
        {"one sale", {{Sale("s1"), {s1}, "s1"}, {Sale("s1"), {}, "s1"}}},
        // Two sales alternate in the one remembered slot, so both are reported on every refresh.
        {"two sales", {{Sale("s1") + "," + Sale("s2"), {s1, s2}, "s2"}, {"", {s1, s2}, "s2"}}},
        {"a new sale", {{Sale("s1"), {s1}, "s1"}, {Sale("s2"), {s2}, "s2"}}},
    };
    for (const Case& c : cases) {
        SalesWorld w;
        for (const Step& step : c.steps) {
            const std::size_t before = w.Designs().size();
            EXPECT_EQ(w.Refresh(Reply(step.sales)), "ok") << c.name;
            auto designs = w.Designs();
            // Drops the lines of earlier steps, leaving what this refresh sent.
            designs.erase(designs.begin(), designs.begin() + static_cast<std::ptrdiff_t>(before));
            EXPECT_EQ(designs, step.designs) << c.name;
            EXPECT_EQ(w.app->Prefs().GetString(SalesSystem::kCurrentSaleKey), step.remembered) << c.name;
        }
        EXPECT_EQ(w.sales->LastServerErrorCode(), 7) << c.name;
    }
}

TEST(SalesSystemTest, TheRememberedSaleOutlivesTheProcess)
{
    std::string folder;
    {
        // The world ends with this block, so the value read afterwards can come only from what
        // Save wrote to the folder.
        SalesWorld w;
        w.Refresh(Reply(Sale("s1")));
        folder = w.app->Prefs().DataFolder();
        w.app->Prefs().Save();
    }
    platform::engine::Preferences reopened(folder);
    EXPECT_EQ(reopened.GetString(SalesSystem::kCurrentSaleKey), "s1");
}

TEST(SalesSystemTest, TheWarehouseFollowsTheRecordsAndNoSalesEmptiesBoth)
{
    SalesWorld w;
    w.Refresh(Reply(Sale("s1") + "," + Sale("s2")));
    EXPECT_EQ(w.Registered(), (std::vector<std::string>{"s1", "s2"}));

    // A failure keeps everything and records the code.
    w.trace.clear();
    // The HTTP status is still 200; the result field alone makes this a failure.
    EXPECT_EQ(w.Refresh(R"({"result":2,"errorCode":1100})"), "fail");
    EXPECT_EQ(w.sales->LastServerErrorCode(), 1100);
    EXPECT_EQ(w.Registered(), (std::vector<std::string>{"s1", "s2"}));

    // Replies only add: a sale the server no longer sends stays until it says there are none.
    EXPECT_EQ(w.Refresh(Reply(Sale("s2"))), "ok");
    EXPECT_EQ(w.Registered(), (std::vector<std::string>{"s1", "s2"}));

    // Without this the designs of the earlier refreshes would make the last check fail.
    w.trace.clear();
    EXPECT_EQ(w.Refresh(Reply("", true)), "ok");
    EXPECT_TRUE(w.model->IncrementalSales().empty());
    EXPECT_EQ(w.warehouse->Count(), 0u);
    EXPECT_TRUE(w.Designs().empty());
}

TEST(SalesSystemTest, RecordlessIdsAreSkipped)
{
    SalesWorld w;
    // An id with a null record must give neither a warehouse entry nor a design line.
    w.model->SetIncrementalSale("ghost", nullptr);
    w.model->SetIncrementalSale("s1", std::make_shared<server::gamedata::IncrementalSaleDynamicModel>());
    w.model->GetIncrementalSale("s1")->id = "s1";
    // Called directly, with no request, so the records set by hand are the only input.
    w.sales->RefreshWarehouses();
    EXPECT_EQ(w.Registered(), (std::vector<std::string>{"s1"}));
    EXPECT_EQ(w.Designs(), (std::vector<std::string>{"design:s1|Sales|Assigned"}));
}

} // namespace
