/*
 * Checks how ManagersService hires managers, sums their bonuses by type, saves and restores the
 * hired list and drives the scene's views. The fixture feeds it hand-written records and counts
 * the saves and hire notices it sends out. Records and hired ids are kept apart: the hired sums
 * need an id that is in both, whereas HasManager goes by the hired list alone. The last test puts
 * the service together through the installer and the container over a loaded balance model.
 */
#include "game/managers/ManagersService.h"
#include "kernel/save/ISaveService.h"
#include "meta/managers/ManagerGameInstaller.h"
#include "platform/di/Container.h"
#include "tests/game/bal_Support.h"

#include <gtest/gtest.h>

using game::managers::ManagerServicePersistentModel;
using game::managers::ManagersService;
using game::managers::ManagerStaticModel;

namespace {

struct CountingSave : kernel::ISaveService {
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    void Save(std::shared_ptr<kernel::ISaveDataEventListener>) override { ++saves; }
    void ForceSaveInRemote(std::shared_ptr<kernel::ISaveDataEventListener>) override {}
    std::shared_ptr<kernel::GamePersistentModelBase> PersistentModelBase() const override { return nullptr; }
    int saves = 0;
};

struct CountingListener : game::managers::IManagersServiceEventListener {
    void OnManagerHired() override { ++hires; }
    int hires = 0;
};

struct ManagerRecords : game::managers::IManagerStaticModelsService {
    // Adding an id a second time replaces its record. The id is copied into the record because it
    // is needed again as the map key, while type can be moved.
    void Add(std::string id, std::string type, float value)
    {
        auto r = std::make_shared<ManagerStaticModel>();
        r->id = id;
        r->type = std::move(type);
        r->value = value;
        map.insert_or_assign(id, r);
    }
    std::shared_ptr<ManagerStaticModel> FindManagerStaticModel(const std::string& id) const override
    {
        auto it = map.find(id);
        return it == map.end() ? nullptr : it->second;
    }
    const Map& GetManagerStaticModels() const override { return map; }
    Map map;
};

struct View : game::managers::IManagerView {
    explicit View(std::string i) : id(std::move(i)) {}
    std::string GetId() const override { return id; }
    void ShowUnlocked() override { shown.push_back("unlocked"); }
    void ShowLocked() override { shown.push_back("locked"); }
    std::string id;
    std::vector<std::string> shown;
};
struct Views : game::managers::IManagersView {
    void Initialize() override {}
    void Dispose() override {}
    std::vector<std::shared_ptr<game::managers::IManagerView>> GetManagerViews() const override
    {
        // Builds the result from an iterator range, turning each pointer to View into one to its
        // interface. The view objects stay shared with the test, which reads their history.
        return {views.begin(), views.end()};
    }
    std::vector<std::shared_ptr<View>> views;
};

class BalanceManagers : public ::testing::Test {
protected:
    void SetUp() override
    {
        records->Add("P1", "Profits", 0.1f);
        records->Add("P2", "Profits", 0.25f);
        records->Add("O1", "Offline", 1.5f);
        records->Add("X1", "Parts", 0.5f);
        // Injected before any hire, since a hire goes on to use the records, the save service and
        // the listener.
        service.InjectDependencies(records, save, listener);
        service.Initialize();
    }
    std::shared_ptr<ManagerRecords> records = std::make_shared<ManagerRecords>();
    std::shared_ptr<CountingSave> save = std::make_shared<CountingSave>();
    std::shared_ptr<CountingListener> listener = std::make_shared<CountingListener>();
    ManagersService service;
};

TEST_F(BalanceManagers, SumsOfHiredManagersAreSinglePrecisionAndByExactType)
{
    service.HireManager("P1");
    service.HireManager("P2");
    service.HireManager("O1");
    // 0.1f + 0.25f rounded to float is 0.3499999940395355; the same sum held in double would be
    // about 0.3500000015 and fail. Widening the result to double loses nothing, so the comparison
    // is exact.
    EXPECT_EQ(static_cast<double>(service.GetUnlockedManagerBonusByType("Profits")), 0.3499999940395355);
    EXPECT_EQ(service.GetUnlockedManagerCountByType("Profits"), 2);
    EXPECT_EQ(service.GetUnlockedManagerBonusByType("profits"), 0.f);
    EXPECT_EQ(service.GetUnlockedManagerBonusByType("Offline"), 1.5f);
    EXPECT_EQ(service.GetUnlockedManagerBonusByType("Parts"), 0.f);
    // The maximum counts records whether hired or not: X1 is not hired, so the hired sum for Parts
    // is 0 while the maximum is 0.5.
    EXPECT_EQ(service.GetManagerMaxBonusByType("Parts"), 0.5f);
    EXPECT_EQ(service.GetManagerMaxBonusByType("Nothing"), 0.f);
    EXPECT_EQ(service.TotalManagerHired(), 3);
}

TEST_F(BalanceManagers, AHireSavesOnceAndTellsTheListener)
{
    service.HireManager("P1");
    EXPECT_TRUE(service.HasManager("P1"));
    EXPECT_EQ(save->saves, 1);
    EXPECT_EQ(listener->hires, 1);
}

TEST_F(BalanceManagers, ASecondHireOrAnUnknownIdChangesNothing)
{
    service.HireManager("P1");
    service.HireManager("P1");
    service.HireManager("NOBODY");
    EXPECT_EQ(save->saves, 1);
    EXPECT_EQ(listener->hires, 1);
    EXPECT_EQ(service.Save().unlockedManagers, (std::vector<std::string>{"P1"}));
    EXPECT_FALSE(service.HasManager("NOBODY"));
}

TEST_F(BalanceManagers, LoadReplacesTheListAndSavedIdsWithoutRecordCountForNothing)
{
    service.HireManager("O1");
    // GONE has no record, yet it stays in the hired list and is written out again by Save. It adds
    // neither to the sum nor to the count, which leaves 0.25 and 1 from P2.
    service.Load(ManagerServicePersistentModel({"P2", "GONE"}));
    EXPECT_FALSE(service.HasManager("O1"));
    EXPECT_TRUE(service.HasManager("GONE"));
    EXPECT_EQ(service.GetUnlockedManagerBonusByType("Profits"), 0.25f);
    EXPECT_EQ(service.GetUnlockedManagerCountByType("Profits"), 1);
    EXPECT_EQ(service.Save().unlockedManagers, (std::vector<std::string>{"P2", "GONE"}));
}

TEST_F(BalanceManagers, ViewsShowTheHiredStateAndAllLockOnDispose)
{
    service.HireManager("P1");
    Views views;
    views.views = {std::make_shared<View>("P1"), std::make_shared<View>("P2")};
    // Each view is told its state at once: P1 was hired before, P2 was not. Hiring P2 afterwards
    // changes its view without a second call to InitializeScene.
    service.InitializeScene(views);
    EXPECT_EQ(views.views[0]->shown, (std::vector<std::string>{"unlocked"}));
    EXPECT_EQ(views.views[1]->shown, (std::vector<std::string>{"locked"}));
    service.HireManager("P2");
    EXPECT_EQ(views.views[1]->shown.back(), "unlocked");
    service.Dispose();
    EXPECT_EQ(views.views[0]->shown.back(), "locked");
    EXPECT_EQ(views.views[1]->shown.back(), "locked");
    // Dispose forgets the hired list as well as locking the views.
    EXPECT_FALSE(service.HasManager("P1"));
}

TEST(BalanceManagersNew, WithoutAListEverySumIsZero)
{
    auto records = std::make_shared<ManagerRecords>();
    records->Add("P1", "Profits", 0.1f);
    ManagersService service;
    // Null services will do because nothing is hired here. Neither Initialize nor Load has run, so
    // this is the state before the service has a list.
    service.InjectDependencies(records, nullptr, nullptr);
    EXPECT_EQ(service.GetUnlockedManagerBonusByType("Profits"), 0.f);
    EXPECT_EQ(service.GetUnlockedManagerCountByType("Profits"), 0);
    EXPECT_TRUE(service.Save().unlockedManagers.empty());
}

TEST(BalanceManagersGame, InstalledOverTheBalanceModel)
{
    bal_test::LoadedModel loaded;
    ASSERT_TRUE(loaded.Apply(R"({"gameData":{"managers":{
        "M1":{"id":"M1","type":"Profits","value":0.1},"M2":{"id":"M2","type":"Profits","value":0.25}}}})"));
    auto container = platform::di::Container::Create();
    auto save = std::make_shared<CountingSave>();
    container->Bind<game::FireStaticModel>().FromInstance(loaded.model);
    container->Bind<kernel::ISaveService>().FromInstance(save);
    container->Install<meta::ManagerGameInstaller>();
    ASSERT_TRUE(container->Validate().empty());
    ASSERT_TRUE(container->Build());
    auto service = container->Resolve<game::managers::IManagerService>();
    // The interface and the class must resolve to one object; two would each keep a hired list of
    // their own.
    EXPECT_EQ(container->Resolve<ManagersService>(), service);
    service->Initialize();
    service->HireManager("M2");
    EXPECT_EQ(service->GetUnlockedManagerBonusByType("Profits"), 0.25f);
    // The sum of both records, 0.1 and 0.25, in single precision, although just M2 is hired.
    EXPECT_EQ(service->GetManagerMaxBonusByType("Profits"), 0.35f);
    EXPECT_EQ(save->saves, 1);
}

} // namespace
