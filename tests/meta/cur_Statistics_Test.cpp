// The statistics system, its save record and the listener that refreshes the fire progress screens.
#include "kernel/save/ISaveService.h"
#include "meta/statistics/IStatisticsPersistentModelHolder.h"
#include "meta/statistics/IStatisticsScreens.h"
#include "meta/statistics/StatisticsEventsListener.h"
#include "meta/statistics/StatisticsGameInstaller.h"
#include "meta/statistics/StatisticsPersistentDataService.h"
#include "meta/statistics/StatisticsRevision.h"
#include "meta/statistics/StatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using meta::statistics::Primary::StatisticsSaveModel;
using meta::statistics::Primary::StatisticsSystem;

// Flattens the three callbacks into one ordered list, so a single comparison checks kind, key,
// value, order and the absence of extra calls. std::to_string prints floating values with six
// decimals, so 2.5 is expected as "2.500000".
class RecordingListener final : public meta::statistics::Secundary::IStatisticsEventsListener {
public:
    void OnStatisticIntValueChanged(const std::string& id, std::int32_t value) override
    {
        heard.push_back("int " + id + "=" + std::to_string(value));
    }
    void OnStatisticDoubleValueChanged(const std::string& id, double value) override
    {
        heard.push_back("double " + id + "=" + std::to_string(value));
    }
    void OnStatisticFloatValueChanged(const std::string& id, float value) override
    {
        heard.push_back("float " + id + "=" + std::to_string(value));
    }
    std::vector<std::string> heard;
};

// Keeps the save record in memory. A test seeds `stored` before Initialize and reads it after
// Save; loading returns a copy, so the system can change the record only through a save.
class MemoryPersistence final : public meta::statistics::Secundary::IStatisticsPersistentDataService {
public:
    StatisticsSaveModel LoadStatisticsPersistenceData() override { return stored; }
    void SaveStatisticsPersistentData(const StatisticsSaveModel& saveModel) override
    {
        stored = saveModel;
        ++saves;
    }
    StatisticsSaveModel stored;
    int saves = 0;
};

// Wires a system to both recorders but does not call Initialize, so a test can seed the record or
// write counters before the load. Members die in reverse order: the system goes first, while its
// persistence and listener are still held here.
struct StatisticsFixture {
    StatisticsFixture()
    {
        system.InjectDependencies(persistence, listener);
    }
    std::shared_ptr<MemoryPersistence> persistence = std::make_shared<MemoryPersistence>();
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    StatisticsSystem system;
};

TEST(CurStatistics, AnAdditionOnANewGameStoresTheValueAndNotifiesIt)
{
    StatisticsFixture f;
    f.system.Initialize();
    f.system.AddInt("MONEY_TAPPED", 1);
    EXPECT_EQ(f.system.GetInt("MONEY_TAPPED"), 1);
    // The list is not cleared after Initialize, so this also checks that loading an empty record
    // notifies nothing.
    EXPECT_EQ(f.listener->heard, (std::vector<std::string>{"int MONEY_TAPPED=1"}));
}

TEST(CurStatistics, TheThreeKindsAreUnrelatedUnderOneKey)
{
    StatisticsFixture f;
    // Setting the double must leave X absent among the ints and floats, which then read 0; the
    // later int and float writes must in turn leave the 5.0 alone.
    f.system.SetDouble("X", 5);
    EXPECT_EQ(f.system.GetInt("X"), 0);
    EXPECT_EQ(f.system.GetFloat("X"), 0.0f);
    EXPECT_EQ(f.system.GetDouble("X"), 5.0);
    f.system.SetInt("X", 2);
    f.system.AddFloat("X", 0.5f);
    EXPECT_EQ(f.system.GetDouble("X"), 5.0);
    EXPECT_EQ(f.system.GetInt("X"), 2);
    EXPECT_EQ(f.system.GetFloat("X"), 0.5f);
}

TEST(CurStatistics, EverySetOrAddNotifiesEvenWhenTheValueStaysTheSame)
{
    StatisticsFixture f;
    f.system.SetInt("A", 3);
    f.system.SetInt("A", 3);
    f.system.AddDouble("B", 0.0);
    f.system.AddDouble("B", 2.5);
    f.system.SetFloat("C", 1.0f);
    EXPECT_EQ(f.listener->heard, (std::vector<std::string>{"int A=3", "int A=3", "double B=0.000000",
                                                           "double B=2.500000", "float C=1.000000"}));
}

// Readers keep statistics while the revision stays: every path that can change a value must move it,
// also a write of the value already held, and nothing that only reads may.
TEST(CurStatistics, EveryWriteLoadAndClearMovesTheRevisionAndReadsLeaveIt)
{
    StatisticsFixture f;
    f.system.SetInt("A", 3);
    struct Case {
        const char* what;
        std::function<void()> act;
        bool moves;
    };
    // The cases share one fixture and run in this order. A goes from 3 to 4 at AddInt; Initialize
    // then loads a record that is still empty, because Save comes last. By the time the reads run,
    // the counters have been cleared, so they look up absent keys, and that must not move the
    // revision either.
    const std::vector<Case> cases = {
        {"SetInt of the same value", [&] { f.system.SetInt("A", 3); }, true},
        {"SetDouble", [&] { f.system.SetDouble("B", 1.0); }, true},
        {"SetFloat", [&] { f.system.SetFloat("C", 1.0f); }, true},
        {"AddInt", [&] { f.system.AddInt("A", 1); }, true},
        {"AddDouble of 0", [&] { f.system.AddDouble("B", 0.0); }, true},
        {"AddFloat", [&] { f.system.AddFloat("C", 0.5f); }, true},
        {"Initialize (the load)", [&] { f.system.Initialize(); }, true},
        {"Dispose (the clear)", [&] { f.system.Dispose(); }, true},
        {"new dependencies (the clear)", [&] { f.system.InjectDependencies(f.persistence, f.listener); }, true},
        {"reads", [&] { (void)(f.system.GetInt("A") + f.system.GetDouble("B") + f.system.GetFloat("C")); }, false},
        {"Save", [&] { f.system.Save(); }, false},
    };
    for (const Case& c : cases) {
        // StatisticsRevision takes no system, so earlier tests in the same process may have moved
        // it. Comparing before with after avoids relying on a starting value, and the check asks
        // for a difference, not for a step of one.
        const std::uint64_t before = meta::statistics::StatisticsRevision();
        c.act();
        EXPECT_EQ(meta::statistics::StatisticsRevision() != before, c.moves) << c.what;
    }
}

TEST(CurStatistics, InitializeReplacesTheCountersWithTheSavedOnesAndAnEmptyKindLoadsEmpty)
{
    platform::engine::LogCapture log;
    StatisticsFixture f;
    // Written before the load and missing from the record: it must read 0 afterwards, which a load
    // that merged into the live counters would fail.
    f.system.SetInt("STALE", 9);
    f.persistence->stored.intValues["DISASTER_COUNT"] = 4;
    f.persistence->stored.doubleValues["FIRES_EXTINGUISED"] = 12.5;
    f.system.Initialize();
    EXPECT_EQ(f.system.GetInt("STALE"), 0);
    EXPECT_EQ(f.system.GetInt("DISASTER_COUNT"), 4);
    EXPECT_EQ(f.system.GetDouble("FIRES_EXTINGUISED"), 12.5);
    EXPECT_EQ(f.system.GetFloat("FIRES_EXTINGUISED"), 0.0f);
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u);
    f.system.Dispose();
    EXPECT_EQ(f.system.GetInt("DISASTER_COUNT"), 0);
}

// An expected counter is no counter until written: it reads 0 and is not saved, and the save lists
// the counters in the order they were first written (or loaded), expected or not.
TEST(CurStatistics, AnExpectedCounterIsAbsentUntilWrittenAndTheSaveKeepsTheFirstWriteOrder)
{
    StatisticsFixture f;
    f.persistence->stored.doubleValues["LOADED_AND_EXPECTED_COUNTER"] = 1.0;
    // One key is expected before the load and absent from the record, one is both expected and
    // loaded, and a third is expected after Initialize, so both sides of the load are covered.
    f.system.ExpectDouble("FIRES_DOWN_IN_THE_FIRST_DISTRICT");
    f.system.ExpectDouble("LOADED_AND_EXPECTED_COUNTER");
    f.system.Initialize();
    f.system.ExpectDouble("NEVER_WRITTEN_COUNTER");
    EXPECT_EQ(f.system.GetDouble("FIRES_DOWN_IN_THE_FIRST_DISTRICT"), 0.0);
    f.system.Save();
    // The one entry is the loaded counter: neither the expectations nor the read just above
    // created another.
    EXPECT_EQ(f.persistence->stored.doubleValues.size(), 1u);

    // Z is written before A, so a record sorted by key would fail. The district key takes its
    // place at its first write, between them, not at the moment it was expected.
    f.system.AddDouble("Z_WRITTEN_FIRST", 1.0);
    f.system.AddDouble("FIRES_DOWN_IN_THE_FIRST_DISTRICT", 2.5);
    f.system.AddDouble("A_WRITTEN_LAST", 3.0);
    // A second write raises the value from 2.5 to 5.0 but keeps the place; likewise the loaded
    // counter goes from 1.0 to 2.0 and stays first.
    f.system.AddDouble("FIRES_DOWN_IN_THE_FIRST_DISTRICT", 2.5);
    f.system.AddDouble("LOADED_AND_EXPECTED_COUNTER", 1.0);
    f.system.AddInt("FIRES_DOWN_IN_THE_FIRST_DISTRICT", 7);
    f.system.Save();
    // Copied to a vector in iteration order, so that the comparison fails on a wrong order as well
    // as on a wrong value.
    std::vector<std::pair<std::string, double>> saved;
    for (const auto& [id, value] : f.persistence->stored.doubleValues) saved.emplace_back(id, value);
    EXPECT_EQ(saved, (std::vector<std::pair<std::string, double>>{{"LOADED_AND_EXPECTED_COUNTER", 2.0},
                                                                  {"Z_WRITTEN_FIRST", 1.0},
                                                                  {"FIRES_DOWN_IN_THE_FIRST_DISTRICT", 5.0},
                                                                  {"A_WRITTEN_LAST", 3.0}}));
    EXPECT_EQ(f.persistence->stored.intValues.at("FIRES_DOWN_IN_THE_FIRST_DISTRICT"), 7);
    EXPECT_EQ(f.system.GetDouble("NEVER_WRITTEN_COUNTER"), 0.0);
    EXPECT_FALSE(f.persistence->stored.doubleValues.contains("NEVER_WRITTEN_COUNTER"));
}

TEST(CurStatistics, SaveHandsOverACopyOfTheCounters)
{
    StatisticsFixture f;
    f.system.SetInt("I", 1);
    f.system.SetDouble("D", 2.0);
    f.system.SetFloat("F", 3.0f);
    f.system.Save();
    // Comes after the save, so the record must still hold 1 while the live counter is 100.
    f.system.SetInt("I", 100);
    ASSERT_EQ(f.persistence->saves, 1);
    EXPECT_EQ(f.persistence->stored.intValues.at("I"), 1);
    EXPECT_EQ(f.persistence->stored.doubleValues.at("D"), 2.0);
    EXPECT_EQ(f.persistence->stored.floatValues.at("F"), 3.0f);
}

TEST(CurStatistics, AddIntWrapsInsteadOfOverflowing)
{
    StatisticsFixture f;
    f.system.SetInt("BIG", 2147483647);
    // 2147483647 + 1 must give -2147483648. Signed overflow is undefined in C++, so the wrap
    // cannot be left to a plain int addition. The expected value is spelled as a subtraction
    // because 2147483648 does not fit a 32-bit int.
    f.system.AddInt("BIG", 1);
    EXPECT_EQ(f.system.GetInt("BIG"), -2147483647 - 1);
}

// --- the listener ---

class RecordingScreens final : public meta::statistics::IStatisticsScreens {
public:
    bool IsDistrictProgressStatistic(const std::string& id) const override
    {
        return id == "FIRES_EXTINGUISED_DISTRICT_01";
    }
    void RefreshMainMenuAlerts() override { calls.push_back("alerts"); }
    bool IsDistrictsScreenVisible() const override { return districtsVisible; }
    void RefreshDistrictsScreen() override { calls.push_back("districts"); }
    bool IsPrestigeScreenVisible() const override { return prestigeVisible; }
    void RefreshPrestigeScreen() override { calls.push_back("prestige"); }

    bool districtsVisible = false;
    bool prestigeVisible = false;
    std::vector<std::string> calls;
};

struct ListenerCase {
    const char* name;
    const char* key;
    bool districtsVisible;
    bool prestigeVisible;
    std::vector<std::string> refreshed;
};

class CurStatisticsListener : public ::testing::TestWithParam<ListenerCase> {};

TEST_P(CurStatisticsListener, ADoubleChangeRefreshesOnlyTheScreensItConcerns)
{
    const ListenerCase& c = GetParam();
    auto screens = std::make_shared<RecordingScreens>();
    screens->districtsVisible = c.districtsVisible;
    screens->prestigeVisible = c.prestigeVisible;
    meta::statistics::StatisticsEventsListener listener;
    listener.InjectDependencies(screens);
    listener.OnStatisticDoubleValueChanged(c.key, 1.0);
    // The same key is sent as an int and a float too. Both must add no call: for the visible
    // district case a refresh on them would make the list longer than alerts and districts.
    listener.OnStatisticIntValueChanged(c.key, 1);
    listener.OnStatisticFloatValueChanged(c.key, 1.0f);
    EXPECT_EQ(screens->calls, c.refreshed);
}

// The district key refreshes the alerts whether or not its screen is up, and the districts screen
// only when visible. The total key concerns the prestige screen alone, and only when visible. Both
// flags are on for the unrelated key, so nothing but the key can hold back a refresh there.
INSTANTIATE_TEST_SUITE_P(
    Keys, CurStatisticsListener,
    ::testing::Values(ListenerCase{"OtherKey", "MONEY_TAPPED", true, true, {}},
                      ListenerCase{"AllFiresPrestigeHidden", "FIRES_EXTINGUISED", true, false, {}},
                      ListenerCase{"AllFiresPrestigeVisible", "FIRES_EXTINGUISED", false, true, {"prestige"}},
                      ListenerCase{"DistrictFiresScreenHidden", "FIRES_EXTINGUISED_DISTRICT_01", false, true,
                                   {"alerts"}},
                      ListenerCase{"DistrictFiresScreenVisible", "FIRES_EXTINGUISED_DISTRICT_01", true, false,
                                   {"alerts", "districts"}}),
    [](const ::testing::TestParamInfo<ListenerCase>& info) { return std::string(info.param.name); });

// --- the game's persistence over the held save model ---

class HeldModel final : public kernel::GamePersistentModelBase, public meta::statistics::IStatisticsPersistentModelHolder {
public:
    // Returns a reference, so a save can write into the very model that the test holds.
    StatisticsSaveModel& StatisticsRecord() override { return statistics; }
    StatisticsSaveModel statistics;
};

// Loading and saving do nothing here, so a counter can reach the test only through the shared
// model object.
class HoldingSaveService final : public kernel::ISaveService {
public:
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    void Save(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    void ForceSaveInRemote(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    std::shared_ptr<kernel::GamePersistentModelBase> PersistentModelBase() const override { return model; }
    std::shared_ptr<kernel::GamePersistentModelBase> model;
};

TEST(CurStatisticsPersistence, CountersTravelInTheHeldSaveModel)
{
    auto save = std::make_shared<HoldingSaveService>();
    auto held = std::make_shared<HeldModel>();
    held->statistics.doubleValues["FIRES_EXTINGUISED"] = 3.0;
    save->model = held;

    auto container = platform::di::Container::Create(nullptr, "statistics");
    container->Bind<kernel::ISaveService>().FromInstance(std::static_pointer_cast<kernel::ISaveService>(save));
    container->Install<meta::statistics::StatisticsGameInstaller>();
    EXPECT_TRUE(container->Validate().empty());
    ASSERT_TRUE(container->Build());
    auto statistics = container->Resolve<meta::statistics::Primary::IStatisticsSystem>();
    statistics->Initialize();
    EXPECT_EQ(statistics->GetDouble("FIRES_EXTINGUISED"), 3.0);
    statistics->AddInt("MONEY_TAPPED", 2);
    statistics->Save();
    EXPECT_EQ(held->statistics.intValues.at("MONEY_TAPPED"), 2);
    // The loaded counter must still be there after the save: writing the changed MONEY_TAPPED may
    // not drop the counters left untouched since the load.
    EXPECT_EQ(held->statistics.doubleValues.at("FIRES_EXTINGUISED"), 3.0);
    container->Dispose();
}

TEST(CurStatisticsPersistence, WithoutAHeldModelTheCountersStartEmptyAndTheGapIsLogged)
{
    platform::engine::LogCapture log;
    auto save = std::make_shared<HoldingSaveService>();
    auto persistence = std::make_shared<meta::statistics::StatisticsPersistentDataService>();
    persistence->InjectDependencies(save);
    StatisticsSystem system;
    // No listener is given, so the SetInt below must cope with a null one.
    system.InjectDependencies(persistence, nullptr);
    system.Initialize();
    // The save service's model was left null. The load then gives empty counters and a log line
    // instead of failing.
    EXPECT_EQ(system.GetInt("MONEY_TAPPED"), 0);
    EXPECT_TRUE(log.Contains("no save model is held"));
    system.SetInt("MONEY_TAPPED", 1);
    system.Save();
    // With no model to write into, Save reports the loss in the log and the test carries on.
    EXPECT_TRUE(log.Contains("were not stored"));
}

} // namespace
