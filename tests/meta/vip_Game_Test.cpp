// The game's visitors composed: records from the balance, the game's conditions, and the clock showing a
// visitor once its delay has passed while it is allowed.
#include "meta/VipGameInstaller.h"

#include "game/models/FireStaticModel.h"
#include "game/stations/IFireStationsSystem.h"
#include "meta/tutorials/ITutorialsService.h"
#include "meta/video/IVideoService.h"
#include "platform/di/Container.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Only `running` matters to the tests. It starts as false, so no tutorial holds a visitor back
// until a test sets it.
struct Tutorials final : meta::tutorials::Primary::ITutorialsService {
    void Initialize() override {}
    void Dispose() override {}
    bool IsAnyTutorialRunning() const override { return running; }
    std::string FindTutorialToStart() override { return "Unknown"; }
    void CompleteCompletedTutorials() override {}
    void StartTutorial(const std::string&) override {}
    void FinishTutorial(const std::string&) override {}
    void OnGameplayEventTriggered(const std::string&) override {}
    bool running = false;
};

// A video is on offer by default, so a money visitor waits for nothing but its delay until a test
// clears `available`.
struct Video final : meta::video::Primary::IVideoService {
    std::int32_t TotalVideosWatched() const override { return 0; }
    bool HasVideo() override { return available; }
    void Initialize() override {}
    void Dispose() override {}
    void WatchVideo(const std::string&, std::shared_ptr<meta::video::Primary::IVideoEventsListener>) override {}
    void Tick(float) override {}
    bool available = true;
};

// Stations whose only answer is whether some tank is nearly empty; the threshold itself is tested on its own.
struct Stations final : game::stations::IFireStationsSystem {
    using Ptr = std::shared_ptr<game::stations::FireStationController>;
    std::vector<Ptr> FireStations() const override { return {}; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    Ptr Create(int32_t) override { return nullptr; }
    void Remove(int32_t) override {}
    Ptr FindByDistrict(int32_t) const override { return nullptr; }
    // Counts each list asked for, which lets a test prove that a condition was answered without
    // building one. The counter is mutable because this method is const.
    std::vector<Ptr> FindAll(const Predicate&) const override
    {
        ++lists;
        return {};
    }
    Ptr FindById(const std::string&) const override { return nullptr; }
    // The predicate is ignored and never called, so the flag alone decides the answer and no
    // station object has to exist.
    bool Any(const Predicate&) const override { return nearlyEmpty; }
    bool nearlyEmpty = false;
    mutable int lists = 0;
};

// The two tables hold one entry each, so a draw from them has a single outcome. The initial delay
// is the time that differs between the visitors.
std::shared_ptr<meta::FireVipStaticModel> Record(const std::string& id, float initialDelay)
{
    auto r = std::make_shared<meta::FireVipStaticModel>();
    r->id = id;
    r->initialDelay = initialDelay;
    r->delay = {300};
    r->rewardDuration = {60};
    return r;
}

class VipGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        balance->vips.Set("MONEY_VIP", Record("MONEY_VIP", 90));
        balance->vips.Set("WATER_VIP", Record("WATER_VIP", 3));
        balance->vips.Set("X2_VIP", Record("X2_VIP", 150));
        // An id whose record is null: the service must log an error naming it and make no
        // controller, so four ids leave three visitors.
        balance->vips.Set("GHOST_VIP", nullptr);
        container = platform::di::Container::Create(nullptr, "vips");
        auto& c = *container;
        // Each fake is cast to the exact contract it is bound under. These bindings have to stand
        // before Build, which checks that the declared needs are covered.
        c.Bind<meta::IVipStaticModelsService>().FromInstance(std::static_pointer_cast<meta::IVipStaticModelsService>(balance));
        c.Bind<meta::tutorials::Primary::ITutorialsService>().FromInstance(std::static_pointer_cast<meta::tutorials::Primary::ITutorialsService>(tutorials));
        c.Bind<meta::video::Primary::IVideoService>().FromInstance(std::static_pointer_cast<meta::video::Primary::IVideoService>(video));
        c.Bind<game::stations::IFireStationsSystem>().FromInstance(std::static_pointer_cast<game::stations::IFireStationsSystem>(stations));
        c.Install<meta::VipGameInstaller>();
        // A failed Build ends SetUp here; the problems from Validate are put into the message only
        // in that case.
        ASSERT_TRUE(c.Build()) << ::testing::PrintToString(c.Validate());
        // The contract is resolved and then cast down because the tests work with the concrete
        // service. A null means that some other class answers the contract.
        service = std::dynamic_pointer_cast<meta::VipService>(c.Resolve<meta::IVipService>());
        ASSERT_TRUE(service);
        service->Initialize();
    }
    void TearDown() override
    {
        // The service goes first, while the container and the objects it was given still exist.
        service->Dispose();
        container->Dispose();
    }
    // The ids come out in controller order, not in the order of showing, so expected lists follow
    // the order of the balance.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> ids;
        for (const auto& vip : service->VipControllers())
            if (vip->Model().IsShown) ids.push_back(vip->Model().StaticId);
        return ids;
    }

    // As a member it already captures while SetUp runs. The error about the null record is logged
    // there, before the test body starts.
    platform::engine::LogCapture log;
    std::shared_ptr<game::FireStaticModel> balance = std::make_shared<game::FireStaticModel>();
    std::shared_ptr<Tutorials> tutorials = std::make_shared<Tutorials>();
    std::shared_ptr<Video> video = std::make_shared<Video>();
    std::shared_ptr<Stations> stations = std::make_shared<Stations>();
    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<meta::VipService> service;
};

TEST_F(VipGame, VisitorsAreTheBalanceRecordsInOrderHeldByTheirService)
{
    // A wrong size must stop the test, since the loop below indexes three entries.
    ASSERT_EQ(service->VipControllers().size(), 3u);
    const char* ids[] = {"MONEY_VIP", "WATER_VIP", "X2_VIP"};
    for (size_t i = 0; i < 3; ++i) {
        const auto& vip = service->VipControllers()[i];
        EXPECT_EQ(vip->Model().StaticId, ids[i]);
        ASSERT_NE(dynamic_cast<meta::FireVipController*>(vip.get()), nullptr);
        EXPECT_EQ(vip->Service(), service.get());
    }
    // Until the first showing the delay is the record's initial 90, not the 300 in its table.
    EXPECT_FLOAT_EQ(service->VipControllers()[0]->Model().Delay, 90.0f);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "GHOST_VIP"));
}

TEST_F(VipGame, ConditionsInTheirOrder)
{
    auto conditions = container->Resolve<meta::vip::Secondary::IVipConditionService>();
    auto& money = *service->VipControllers()[0];
    auto& water = *service->VipControllers()[1];
    struct Case {
        const char* name;
        bool nearlyEmpty, tutorial, video;
        bool money, water;
    };
    // Money needs a video and no running tutorial; water needs both and a nearly empty tank as
    // well. Row two meets all three, so both are allowed. Row four has the empty tank but no
    // video, so both are refused.
    const Case cases[] = {
        {"video, no tutorial, full tanks", false, false, true, true, false},
        {"a tank nearly empty", true, false, true, true, true},
        {"a tutorial runs", true, true, true, false, false},
        {"no video", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stations->nearlyEmpty = c.nearlyEmpty;
        tutorials->running = c.tutorial;
        video->available = c.video;
        EXPECT_EQ(conditions->CanBeUsed(money), c.money);
        EXPECT_EQ(conditions->CanBeUsed(water), c.water);
    }
    // The first match answers: no station list is made.
    EXPECT_EQ(stations->lists, 0);
    // The bound is exclusive: 0.0109 still counts as nearly empty, 0.011 no longer does.
    EXPECT_TRUE(meta::VipConditionService::IsNearlyEmpty(0.0109f));
    EXPECT_FALSE(meta::VipConditionService::IsNearlyEmpty(0.011f));
}

TEST_F(VipGame, AMoneyVisitorShowsAfterItsInitialDelayAndAWaterVisitorWaitsForADrainedTank)
{
    auto listener = container->Resolve<meta::VipEventsListener>();
    // The water visitor's 3 seconds pass early in this loop, yet full tanks keep it away. The
    // money visitor needs 90, so 89 ticks show nobody.
    for (int second = 1; second <= 89; ++second) service->Tick(1.0f);
    EXPECT_TRUE(Shown().empty());
    service->Tick(1.0f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"MONEY_VIP"});
    EXPECT_EQ(listener->AvailableCount(), 1);
    // Its delay passed long ago, but the water visitor comes only at the first second a tank is drained.
    stations->nearlyEmpty = true;
    // This is second 91, so X2_VIP with its initial 150 is still absent from the list.
    service->Tick(1.0f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"MONEY_VIP", "WATER_VIP"}));
}

} // namespace
