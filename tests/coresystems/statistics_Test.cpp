// Framework statistics over the registry and the dynamic model, and the user's funnel.
#include "coresystems/statistics/FunnelSystem.h"
#include "coresystems/statistics/StatisticsSystem.h"

#include "platform/di/Container.h"
#include "platform/engine/LogCapture.h"
#include "server/UserModel.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/warehouses/StatisticsWarehouse.h"

#include <gtest/gtest.h>

namespace {

using namespace coresystems;
using server::gamedata::StatisticsDynamicModel;

// A null text makes a record that has a number but no message. The pointer is shared so that a
// test can keep it and watch the record change.
std::shared_ptr<StatisticsDynamicModel> Record(const std::string& id, int32_t value, std::optional<std::string> text)
{
    auto r = std::make_shared<StatisticsDynamicModel>();
    r->id = id;
    r->int_value = value;
    r->string_value = std::move(text);
    return r;
}

// WINS sits in both the registry and the model with different values, while LOSSES and NOTEXT sit
// in the model alone. The two named records stay reachable, so a test can read int_value directly
// instead of relying on the system's own answer.
struct Statistics {
    std::shared_ptr<server::gamedata::StatisticsWarehouse> registry = std::make_shared<server::gamedata::StatisticsWarehouse>();
    std::shared_ptr<server::gamedata::GameDynamicModel> model = std::make_shared<server::gamedata::GameDynamicModel>();
    StatisticsSystem system;
    std::shared_ptr<StatisticsDynamicModel> registered = Record("WINS", 3, "three");
    std::shared_ptr<StatisticsDynamicModel> modelOnly = Record("LOSSES", 7, "seven");

    Statistics()
    {
        // The Statistic is built over the same record that registered points to, so progress added
        // through the registry shows up there.
        registry->Register("WINS", std::make_shared<Statistic>(registered));
        // The model's copy of a registered id is not the one read.
        model->statisticsMap().MutableEntries().insert_or_assign("WINS", Record("WINS", 100, "stale"));
        model->statisticsMap().MutableEntries().insert_or_assign("LOSSES", modelOnly);
        // Being found without a text differs from being missing: this id reads as an empty
        // message, while an absent id reads as the caller's default.
        model->statisticsMap().MutableEntries().insert_or_assign("NOTEXT", Record("NOTEXT", 1, std::nullopt));
        system.SetServices(registry, model);
    }
};

TEST(StatisticsSystemTest, ReadsTheRegistryFirstThenTheDynamicRecord)
{
    Statistics s;
    struct Case {
        const char* id;
        int32_t value;
        const char* text;
    };
    // WINS must give the registry's 3 and not the model's 100, LOSSES falls through to the model,
    // and NOWHERE gives back the fallbacks passed in. No stored value is -9, so the fallback can't
    // be mistaken for one.
    const Case cases[] = {
        {"WINS", 3, "three"}, {"LOSSES", 7, "seven"}, {"NOTEXT", 1, ""}, {"NOWHERE", -9, "default"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.system.GetProgressValue(c.id, -9), c.value) << c.id;
        EXPECT_EQ(s.system.GetProgressMessage(c.id, "default"), c.text) << c.id;
        EXPECT_EQ(s.system.GetProgressValueAsString(c.id, "default"), c.text) << c.id;
    }
}

TEST(StatisticsSystemTest, AddProgressGrowsTheSharedRecordAndNeverShrinksIt)
{
    Statistics s;
    platform::engine::LogCapture log;
    // WINS goes from 3 to 5. LOSSES goes from 7 to 12 and stays there, since -5 and 0 are dropped
    // without an error.
    s.system.AddProgress("WINS", 2);
    s.system.AddProgress("LOSSES", 5);
    s.system.AddProgress("LOSSES", -5);
    s.system.AddProgress("LOSSES", 0);
    EXPECT_EQ(s.registered->int_value, 5);
    // The unregistered entity shares the model's record, so the model sees the increment.
    EXPECT_EQ(s.modelOnly->int_value, 12);
    EXPECT_EQ(s.system.GetProgressValue("LOSSES", 0), 12);
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u);
    EXPECT_EQ(s.registry->Find("LOSSES"), nullptr);   // reading never registers

    // An unknown id costs one error and creates nothing, so the read below still returns its own
    // fallback of -1 and not 4.
    s.system.AddProgress("NOWHERE", 4);
    const auto errors = log.Texts(platform::engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "No statistic found with id NOWHERE. Make sure it's being created by the server and loaded in "
                         "the game dynamic model during login/register.");
    EXPECT_EQ(s.system.GetProgressValue("NOWHERE", -1), -1);
}

TEST(StatisticsSystemTest, TheInstallerBindsTheSystemUnderItsInterfaceWithItsFactory)
{
    Statistics s;
    auto container = platform::di::Container::Create(nullptr, "statistics");
    container->Bind<server::gamedata::IWarehouse<Statistic>>().FromInstance(
        std::static_pointer_cast<server::gamedata::IWarehouse<Statistic>>(s.registry));
    container->Bind<server::gamedata::IGameDynamicModel>().FromInstance(
        std::static_pointer_cast<server::gamedata::IGameDynamicModel>(s.model));
    DIStatisticsSystemInstaller().InstallBindings(*container);
    ASSERT_TRUE(container->Build());
    auto provider = container->Resolve<IStatisticsProvider>();
    // Both keys must lead to one object; the cast lets the two pointers be compared as the same
    // interface type.
    EXPECT_EQ(provider.get(), static_cast<IStatisticsProvider*>(container->Resolve<StatisticsSystem>().get()));
    EXPECT_EQ(provider->GetProgressValue("LOSSES", 0), 7);   // made through the bound factory
    EXPECT_EQ(provider->GetProgressValue("WINS", 0), 3);
    container->Dispose();
}

TEST(FunnelSystemTest, TheFunnelIsTheNameAtTheServersIndex)
{
    struct Case {
        int32_t funnel;
        bool has;
        const char* id;
    };
    // With two names the valid indexes are 0 and 1, so -1 and 2 probe just outside both ends. An
    // index out of range means no funnel and an empty id.
    const Case cases[] = {{-1, false, ""}, {0, true, "organic"}, {1, true, "ads"}, {2, false, ""}, {99, false, ""}};
    auto settings = std::make_shared<FunnelSettings>();
    settings->funnelNames = {"organic", "ads"};
    for (const Case& c : cases) {
        auto user = std::make_shared<server::UserModel>();
        user->funnel = c.funnel;
        FunnelSystem funnel;
        funnel.SetServices(settings, user);
        EXPECT_EQ(funnel.HasFunnel(), c.has) << c.funnel;
        EXPECT_EQ(funnel.FunnelId(), c.id) << c.funnel;
    }
    FunnelSystem unset;
    EXPECT_FALSE(unset.HasFunnel());
    EXPECT_EQ(unset.FunnelId(), "");
}

TEST(FunnelSystemTest, TheInstallerBindsItsSettingsAndTheSystem)
{
    auto container = platform::di::Container::Create(nullptr, "funnel");
    auto user = std::make_shared<server::UserModel>();
    user->funnel = 1;
    // The user is bound here, beside what the installer brings, and its index 1 picks the second
    // name, ads.
    container->Bind<server::UserModel>().FromInstance(user);
    FunnelSystemInstaller installer;
    installer.funnelSettings = std::make_shared<FunnelSettings>();
    installer.funnelSettings->funnelNames = {"organic", "ads"};
    installer.InstallBindings(*container);
    ASSERT_TRUE(container->Build());
    EXPECT_EQ(container->Resolve<IFunnelSystem>()->FunnelId(), "ads");
    // Comparing pointers shows that the container hands out the installer's own settings object
    // and not a copy.
    EXPECT_EQ(container->Resolve<FunnelSettings>(), installer.funnelSettings);
    container->Dispose();
}

} // namespace
