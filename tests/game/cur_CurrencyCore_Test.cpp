// The single-currency composition: bus events, the preference slot, the complaining statistic, the installer.
#include "tests/game/cur_Fakes.h"

#include "game/currencies/core/CurrencyAddEvent.h"
#include "game/currencies/core/CurrencyCoreAdapter.h"
#include "game/currencies/core/CurrencyCoreInstaller.h"
#include "game/currencies/core/CurrencyEventToMessageBus.h"
#include "game/currencies/core/CurrencyPersistenServiceToPreferences.h"
#include "game/currencies/core/CurrencySpendEvent.h"
#include "game/currencies/core/CurrencyStatisticNull.h"
#include "kernel/messaging/MessageBus.h"
#include "meta/statistics/StatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

using namespace game::currencies;
using namespace game::currencies::core;

// The random suffix keeps runs from sharing a folder and finding each other's preferences. The
// folder is created here, but removing it is left to the caller.
std::string TempFolder(const std::string& tag)
{
    auto dir = std::filesystem::temp_directory_path() /
               ("fire-cur-" + tag + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

TEST(CurCurrencyCore, OneReusedEventObjectCarriesEachChangeDuringItsOwnDelivery)
{
    auto bus = std::make_shared<kernel::MessageBus>();
    CurrencyEventToMessageBus listener;
    listener.SetMessageBus(bus);

    // Addresses only, kept for comparing identity. The values are copied into text inside the
    // handler, because the next change overwrites the event object.
    std::vector<const void*> objects;
    std::vector<std::string> seen;
    const CurrencyAddEvent* kept = nullptr;
    bus->Subscribe<CurrencyAddEvent>(kernel::MessageHandler::Lambda<CurrencyAddEvent>([&](CurrencyAddEvent& e) {
        objects.push_back(&e);
        kept = &e;
        seen.push_back(fmt::format("{} {} {} {}", e.DeltaAmount(), e.TotalAmount(), e.CurrencyType(), e.Tag()));
    }));
    bus->Subscribe<CurrencySpendEvent>(kernel::MessageHandler::Lambda<CurrencySpendEvent>([&](CurrencySpendEvent& e) {
        seen.push_back(fmt::format("spend {} {}", e.DeltaAmount(), e.TotalAmount()));
    }));

    listener.OnAmountAdded(5, 5, "Currency", "A");
    listener.OnAmountAdded(7, 12, "Currency", "PER_SECOND");
    listener.OnAmountSpent(2, 10, "Currency", "");

    ASSERT_EQ(objects.size(), 2u);
    // Both additions arrived in the same object, so a handler may rely on an event's values only
    // while it is being delivered.
    EXPECT_EQ(objects[0], objects[1]);
    EXPECT_EQ(seen, (std::vector<std::string>{"5 5 Currency A", "7 12 Currency PER_SECOND", "spend 2 10"}));
    // A subscriber that kept the object sees the later values.
    ASSERT_NE(kept, nullptr);
    // 12 is the total of the second addition. The spend that followed brought the total to 10 but
    // travels in an event object of its own, so it does not show here.
    EXPECT_EQ(kept->TotalAmount(), 12.0);
}

TEST(CurCurrencyCore, WithoutABusTheListenerOnlyUpdatesItsEvents)
{
    CurrencyEventToMessageBus listener;
    // With no bus attached these calls must simply return. Their tag differs from the later one,
    // so a change that was queued and delivered afterwards would be recognisable.
    listener.OnAmountAdded(1, 1, "Currency", "early");
    listener.OnAmountSpent(1, 0, "Currency", "early");

    // Nothing was kept for later: a bus attached afterwards sees only the changes made after it came.
    auto bus = std::make_shared<kernel::MessageBus>();
    std::vector<std::string> seen;
    bus->Subscribe<CurrencyAddEvent>(kernel::MessageHandler::Lambda<CurrencyAddEvent>([&](CurrencyAddEvent& e) {
        seen.push_back(fmt::format("add {} {} {}", e.DeltaAmount(), e.TotalAmount(), e.Tag()));
    }));
    bus->Subscribe<CurrencySpendEvent>(kernel::MessageHandler::Lambda<CurrencySpendEvent>([&](CurrencySpendEvent& e) {
        seen.push_back(fmt::format("spend {} {}", e.DeltaAmount(), e.TotalAmount()));
    }));
    EXPECT_TRUE(seen.empty());
    listener.SetMessageBus(bus);
    listener.OnAmountAdded(3, 4, "Currency", "late");
    listener.OnAmountSpent(2, 2, "Currency", "late");
    // Compared as a whole list: if the two early changes were replayed when the bus was attached,
    // they would stand in front of these lines.
    EXPECT_EQ(seen, (std::vector<std::string>{"add 3 4 late", "spend 2 2"}));
}

// A preferences store in a temporary folder of its own, with the currency slot on top. Tests reach
// the stored text through prefs and the parsed model through slot.
struct PreferencesWorld {
    PreferencesWorld() : folder(TempFolder("prefs")), prefs(std::make_shared<platform::engine::Preferences>(folder))
    {
        slot.SetPreferences(prefs);
    }
    ~PreferencesWorld()
    {
        std::error_code ec;
        // The overload taking an error code does not throw when the removal fails. An exception
        // leaving a destructor would end the whole test program.
        std::filesystem::remove_all(folder, ec);
    }
    // Must stay declared before prefs: members are initialised in declaration order, and prefs is
    // built from this path.
    std::string folder;
    std::shared_ptr<platform::engine::Preferences> prefs;
    CurrencyPersistenServiceToPreferences slot;
};

TEST(CurCurrencyCore, NothingStoredGivesAnEmptyModel)
{
    PreferencesWorld w;
    CurrencySaveModel model = w.slot.Load();
    EXPECT_EQ(model.amount, 0.0);
    EXPECT_EQ(model.currencyType, "");
}

TEST(CurCurrencyCore, SaveThenLoadThroughThePreferencesRoundTripsTheFiveFields)
{
    PreferencesWorld w;
    CurrencySaveModel saved;
    saved.currencyType = "Currency";
    saved.amount = 10.5;
    saved.amountPending = 1.25;
    saved.accumulatedAmount = 20;
    // A large value next to small fractions, so the stored text has to keep both magnitude and
    // decimals for the comparison of whole models to hold.
    saved.lifetimeAmount = 1e12;
    w.slot.Save(saved);
    // Pins the key the slot writes under. The cases that plant their own text below depend on that
    // same name.
    EXPECT_FALSE(w.prefs->GetString("Save").empty());
    EXPECT_EQ(w.slot.Load(), saved);

    // Missing keys keep their empty values.
    w.prefs->SetString("Save", R"({"amount":3})");
    CurrencySaveModel partial = w.slot.Load();
    EXPECT_EQ(partial.amount, 3.0);
    EXPECT_EQ(partial.currencyType, "");
    EXPECT_EQ(partial.lifetimeAmount, 0.0);
}

TEST(CurCurrencyCore, AStoredTextThatIsNotASaveModelGivesAnEmptyModelAndIsLogged)
{
    platform::engine::LogCapture log;
    PreferencesWorld w;
    w.prefs->SetString("Save", "{not json");
    // Text that cannot be parsed does not make Load throw. The caller gets a default model, and
    // the error log is what tells this apart from nothing having been stored.
    CurrencySaveModel model = w.slot.Load();
    EXPECT_EQ(model.amount, 0.0);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "is not a currency save model"));
    EXPECT_EQ(w.prefs->GetString("Save"), "{not json"); // kept for whoever looks into it
}

// One operation of the statistic with the exact error it must log. The operation is a plain
// function pointer, so the lambdas in the table may not capture anything.
struct NullCase {
    const char* name;
    void (*call)(CurrencyStatisticNull&);
    const char* text;
};

class CurCurrencyStatisticNull : public ::testing::TestWithParam<NullCase> {};

TEST_P(CurCurrencyStatisticNull, EachOperationLogsItsErrorAndChangesNothing)
{
    platform::engine::LogCapture log;
    CurrencyStatisticNull statistic;
    GetParam().call(statistic);
    // The complete list of errors is compared, so a second error from the same call would fail as
    // well as a wrong text.
    EXPECT_EQ(log.Texts(platform::engine::LogLevel::Error), (std::vector<std::string>{GetParam().text}));
}

// The texts begin with WARNING! although they are logged at error level, and they are matched
// letter by letter, so rewording a message means changing it here too.
INSTANTIATE_TEST_SUITE_P(
    Operations, CurCurrencyStatisticNull,
    ::testing::Values(
        NullCase{"Accumulated", [](CurrencyStatisticNull& s) { s.AddToAccumulatedAmount(1, "Currency"); },
                 "WARNING!: Statistic AccumulatedCurrency from currency not implemented!"},
        NullCase{"Current", [](CurrencyStatisticNull& s) { s.SetCurrentAmount(1, "Currency"); },
                 "WARNING!: Statistic CurrentMoneyCurrency from currency not implemented!"},
        NullCase{"MaxReached", [](CurrencyStatisticNull& s) { s.SetMaxReachedAmount(1, "Currency"); },
                 "WARNING!: Statistic MaxReachedMoneyCurrency from currency not implemented!"}),
    [](const ::testing::TestParamInfo<NullCase>& info) { return std::string(info.param.name); });

TEST(CurCurrencyCore, TheInstallerComposesOneCurrencyNamedCurrencyOverThePreferences)
{
    PreferencesWorld w;
    auto bus = std::make_shared<kernel::MessageBus>();
    auto statistics = std::make_shared<meta::statistics::Primary::StatisticsSystem>();
    auto analytics = std::make_shared<curtest::RecordingAnalytics>();
    auto container = platform::di::Container::Create(nullptr, "currency core");
    // This binding and the three after it are what the composition is given from outside. The
    // casts hand over pointers of the interface type, so each instance is registered under the
    // interface it is bound to.
    container->Bind<platform::engine::Preferences>().FromInstance(w.prefs);
    container->Bind<kernel::IMessageBus>().FromInstance(std::static_pointer_cast<kernel::IMessageBus>(bus));
    container->Bind<meta::statistics::Primary::IStatisticsSystem>().FromInstance(
        std::static_pointer_cast<meta::statistics::Primary::IStatisticsSystem>(statistics));
    container->Bind<server::analytics::IAnalyticsProvider>().FromInstance(
        std::static_pointer_cast<server::analytics::IAnalyticsProvider>(analytics));
    CurrencyCoreInstaller installer;
    container->Install(installer);
    // Validate returns a collection of problems, so empty means the bindings fit together. It is
    // asked before Build, and the assertion on Build ends the test early because everything below
    // resolves from the built container.
    EXPECT_TRUE(container->Validate().empty());
    ASSERT_TRUE(container->Build());

    std::vector<double> totals;
    // Subscribed before the amount changes, since the bus listener keeps nothing for subscribers
    // that come later.
    bus->Subscribe<CurrencyAddEvent>(
        kernel::MessageHandler::Lambda<CurrencyAddEvent>([&](CurrencyAddEvent& e) { totals.push_back(e.TotalAmount()); }));

    auto currency = container->Resolve<ICurrencyController>();
    ASSERT_NE(currency, nullptr);
    // Resolving twice gives the same controller, so everyone who asks the container shares one
    // balance.
    EXPECT_EQ(currency, container->Resolve<ICurrencyController>());
    EXPECT_EQ(currency->CurrencyType(), "Currency");
    currency->AddAmount(8, "A", "A", "");
    // Writes the balance of 8 to the preferences. The controller made further down can only learn
    // it from there.
    currency->Save();
    EXPECT_EQ(totals, (std::vector<double>{8.0}));
    // The statistic key ends in the upper-cased id, which for this composition is "Currency".
    EXPECT_EQ(statistics->GetDouble("CURRENT_CURRENCY"), 8.0);
    EXPECT_EQ(analytics->sent, (std::vector<std::string>{"Addition Currency A/A 8"}));

    // The adapter makes a separate controller instead of returning the shared one, which already
    // holds 8. Whoever calls it has to call Load before reading the amount.
    auto again = container->Resolve<CurrencyCoreAdapter>()->CreateCurrencyController();
    EXPECT_EQ(again->GetAmount(), 0.0); // made, not loaded
    again->Load();
    EXPECT_EQ(again->GetAmount(), 8.0);
    container->Dispose();
}

} // namespace
