// VIP visitors: the one-second clock, the delays drawn, the gift's value and the shown visitor's still time.
#include "game/currencies/IMoneyPerSecondService.h"
#include "game/currencies/IResourcesEffectsService.h"
#include "meta/TimedBonusGameInstaller.h"
#include "meta/vip/FireVip.h"
#include "meta/vip/VipEventsListener.h"
#include "meta/vip/VipService.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using meta::vip::Secondary::IVipConditionService;

struct Income final : game::currencies::IMoneyPerSecondService {
    double value = 0;
    double MoneyPerSecond() const override { return value; }
    double TotalMoneyPerSecondGenerated() const override { return value; }
    double TotalMoneyPerSecondConsumed() const override { return 0; }
    void Refresh() override {}
    void OnSecondElapsed() override {}
};

struct Conditions final : IVipConditionService {
    bool allowed = true;
    bool CanBeUsed(meta::VipController&) override { return allowed; }
};

// Each call leaves one text such as "available X2_VIP", so a test can check which calls came and
// also their order.
struct Listener final : meta::vip::Secondary::IVipEventsListener {
    std::vector<std::string> events;
    void OnVipAvailable(meta::VipController& c) override { events.push_back("available " + c.Model().StaticId); }
    void OnVipClaimed(meta::VipController& c) override { events.push_back("claimed " + c.Model().StaticId); }
    void OnVipDismissed(meta::VipController& c) override { events.push_back("dismissed " + c.Model().StaticId); }
};

// One object serves as id source, model factory and controller factory, so the service is handed
// it three times. The Create overloads are told apart by argument: an id gives a model or null, a
// model gives a controller. The fakes held here are shared by the controllers it makes, so
// changing the conditions or the income affects both visitors at once.
struct Records final : meta::vip::Secondary::IVipIdsSource, meta::vip::Secondary::IVipModelFactory,
                       meta::vip::Secondary::IVipControllerFactory {
    std::vector<std::shared_ptr<meta::FireVipStaticModel>> records;
    std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::shared_ptr<meta::VipDelayService> delays = std::make_shared<meta::VipDelayService>();
    std::shared_ptr<Income> income = std::make_shared<Income>();
    std::vector<std::string> VipIds() const override
    {
        std::vector<std::string> ids;
        for (const auto& r : records) ids.push_back(r->id);
        // This id has no entry in `records`, so Create answers null for it. Initialize must log
        // that and carry on with the others.
        ids.push_back("NO_RECORD_VIP");
        return ids;
    }
    std::shared_ptr<meta::VipModel> Create(const std::string& id) override
    {
        for (const auto& r : records)
            if (r->id == id) return std::make_shared<meta::FireVipModel>(r);
        return nullptr;
    }
    std::shared_ptr<meta::VipController> Create(std::shared_ptr<meta::VipModel> model) override
    {
        // The cast needs no check because the other Create makes nothing but FireVipModel.
        return std::make_shared<meta::FireVipController>(std::static_pointer_cast<meta::FireVipModel>(model), nullptr,
                                                         conditions, listener, delays, nullptr, income);
    }
};

std::shared_ptr<meta::FireVipStaticModel> Record(std::string id, float initial, std::vector<float> delay,
                                                 std::vector<float> duration)
{
    auto r = std::make_shared<meta::FireVipStaticModel>();
    r->id = std::move(id);
    r->initialDelay = initial;
    r->delay = std::move(delay);
    r->rewardDuration = std::move(duration);
    return r;
}

class Visitors : public ::testing::Test {
protected:
    std::shared_ptr<Records> records = std::make_shared<Records>();
    std::unique_ptr<meta::VipService> service;
    // The fixed seed makes the draw between 4 and 6 repeatable from run to run.
    platform::engine::Random random{7};

    void SetUp() override
    {
        // Set before the service can draw anything. The shared pointer refers to a member of the
        // fixture, so TearDown has to clear it before that member is destroyed.
        platform::engine::Random::SetShared(&random);
        // The first visitor has one-entry tables, so its times are fully known. The second has two
        // delays to draw from and a fractional duration, which shows the cut to whole seconds.
        records->records = {Record("MONEY_VIP", 3, {5}, {60}), Record("X2_VIP", 2, {4, 6}, {45.7f})};
        service = std::make_unique<meta::VipService>(records, records, records);
        // This capture ends with SetUp, so the expected error about the missing record stays out
        // of what a test body counts.
        platform::engine::LogCapture log;
        service->Initialize();
        EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "NO_RECORD_VIP"));
    }
    void TearDown() override
    {
        service->Dispose();
        platform::engine::Random::SetShared(nullptr);
    }
    // The static cast holds because Records makes no other controller type; at() throws for an
    // index past the end.
    meta::FireVipController& Vip(size_t index)
    {
        return static_cast<meta::FireVipController&>(*service->VipControllers().at(index));
    }
};

TEST_F(Visitors, AFrameCountsOneSecondAtMostAndCarriesTheRest)
{
    // One tick adds 2.5 s but counts a single second, leaving 1.5. The next adds 0.1 to reach 1.6,
    // counts another and leaves 0.6. The third reaches only 0.9, so nothing is counted.
    service->Tick(2.5f);
    EXPECT_FLOAT_EQ(Vip(0).Model().TimeElapsed, 1.0f);
    EXPECT_FLOAT_EQ(service->AccumulatedDelta(), 1.5f);
    service->Tick(0.1f);
    EXPECT_FLOAT_EQ(Vip(0).Model().TimeElapsed, 2.0f);
    EXPECT_NEAR(service->AccumulatedDelta(), 0.6f, 1e-6f);
    service->Tick(0.3f);
    EXPECT_FLOAT_EQ(Vip(0).Model().TimeElapsed, 2.0f);
}

TEST_F(Visitors, AVisitorComesAfterItsInitialDelayThenWaitsADrawnDelayAndStandsStillWhileShown)
{
    ASSERT_EQ(service->VipControllers().size(), 2u);
    EXPECT_FLOAT_EQ(Vip(0).Model().Delay, 3.0f);
    service->Tick(1.0f);
    service->Tick(1.0f);
    // X2_VIP is due at 2 s and MONEY_VIP at 3 s, so two ticks bring one event.
    EXPECT_EQ(records->listener->events, std::vector<std::string>{"available X2_VIP"});
    service->Tick(1.0f);
    EXPECT_EQ(records->listener->events.back(), "available MONEY_VIP");
    // The showing itself replaces the initial 3 by the next delay; it is not drawn when the
    // visitor leaves.
    EXPECT_FLOAT_EQ(Vip(0).Model().Delay, 5.0f);
    const float drawn = Vip(1).Model().Delay;
    EXPECT_TRUE(drawn == 4.0f || drawn == 6.0f) << drawn;
    // A shown visitor does not count. Its elapsed time stays at 0 through ten ticks, and it is not
    // announced a second time.
    for (int i = 0; i < 10; ++i) service->Tick(1.0f);
    EXPECT_FLOAT_EQ(Vip(0).Model().TimeElapsed, 0.0f);
    EXPECT_EQ(records->listener->events.size(), 2u);
    Vip(0).Claim();
    // The second claim must do nothing, since the visitor is no longer shown; the events below
    // hold a single "claimed MONEY_VIP".
    Vip(0).Claim();
    Vip(1).Dismiss();
    EXPECT_EQ(records->listener->events,
              (std::vector<std::string>{"available X2_VIP", "available MONEY_VIP", "claimed MONEY_VIP", "dismissed X2_VIP"}));
    // The money visitor comes back after the 5 s drawn at its last showing.
    for (int i = 0; i < 4; ++i) service->Tick(1.0f);
    // Counting restarts from 0 after the claim, so four ticks are one short of the drawn 5.
    EXPECT_FALSE(Vip(0).Model().IsShown);
    service->Tick(1.0f);
    EXPECT_TRUE(Vip(0).Model().IsShown);
}

TEST_F(Visitors, AVisitorNotAllowedKeepsCountingAndComesAtTheFirstAllowedSecond)
{
    records->conditions->allowed = false;
    // Both delays pass during these ticks, but a refusal neither resets nor stops the count, which
    // runs on to 20.
    for (int i = 0; i < 20; ++i) service->Tick(1.0f);
    EXPECT_TRUE(records->listener->events.empty());
    EXPECT_FLOAT_EQ(Vip(0).Model().TimeElapsed, 20.0f);
    records->conditions->allowed = true;
    service->Tick(1.0f);
    // Both come in the same second and in controller order, although X2_VIP had the shorter delay.
    EXPECT_EQ(records->listener->events, (std::vector<std::string>{"available MONEY_VIP", "available X2_VIP"}));
}

TEST_F(Visitors, TheGiftIsIncomeSecondsForMoneyAndWholeSecondsOtherwiseWithATenPerSecondFloor)
{
    struct Case {
        double moneyPerSecond;
        double perSecond;
    };
    // An income of 4 is raised to the floor of 10, 50 passes unchanged and 10 lies on the bound.
    // With a duration of 60 the gifts are 600, 3000 and 600.
    for (const Case c : {Case{4, 10}, Case{50, 50}, Case{10, 10}}) {
        records->income->value = c.moneyPerSecond;
        EXPECT_DOUBLE_EQ(Vip(0).CalculateRewardPerSecond(), c.perSecond) << c.moneyPerSecond;
        Vip(0).RefreshValue();
        EXPECT_DOUBLE_EQ(Vip(0).Value, c.perSecond * 60) << c.moneyPerSecond;
    }
    Vip(1).RefreshValue();
    // For the speed visitor the value is the duration itself: 45.7 is cut to 45, and the income
    // left over from the loop plays no part.
    EXPECT_DOUBLE_EQ(Vip(1).Value, 45.0);
}

TEST(VipTypes, AnIdOtherThanTheWaterAndSpeedVisitorsIsAMoneyVisitor)
{
    EXPECT_EQ(meta::ToVipType("WATER_VIP"), meta::eVipType::Water);
    EXPECT_EQ(meta::ToVipType("X2_VIP"), meta::eVipType::VehicleSpeed);
    EXPECT_EQ(meta::ToVipType("MONEY_VIP"), meta::eVipType::Money);
    // An unknown id falls through to Money without an error, so a new kind of visitor must be
    // given its own match in ToVipType.
    EXPECT_EQ(meta::ToVipType("GOLD_VIP"), meta::eVipType::Money);
}

TEST(VipDelays, EmptyTablesFallBackWithOneErrorInsteadOfReadingOutOfRange)
{
    platform::engine::LogCapture log;
    auto model = std::make_shared<meta::FireVipModel>(Record("WATER_VIP", 8, {}, {}));
    auto delays = std::make_shared<meta::VipDelayService>();
    meta::FireVipController vip(model, nullptr, nullptr, nullptr, delays, nullptr, nullptr);
    // The first request for a controller answers the initial delay and does not look into the
    // table, so an empty table causes no error yet.
    EXPECT_FLOAT_EQ(delays->GenerateNextDelay(vip), 8.0f);
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u);
    // From the second request on the table is used. Being empty, it gives the initial 8 again and
    // logs one error.
    EXPECT_FLOAT_EQ(delays->GenerateNextDelay(vip), 8.0f);
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 1u);
    // An empty duration table gives a value of 0 and an error of its own, which brings the count
    // to two.
    vip.RefreshValue();
    EXPECT_DOUBLE_EQ(vip.Value, 0.0);
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 2u);
    // The delay service remembers who has asked. Disposing the controller must remove that entry,
    // or it would outlive the visitor.
    vip.Dispose();
    EXPECT_FALSE(delays->HasRequested(vip));
}

} // namespace

namespace {

struct Effects final : game::currencies::IResourcesEffectsService {
    std::vector<std::pair<double, std::string>> added;
    void Initialize() override {}
    // Keeps the amount and the item type. The resource type and the position are dropped, so these
    // tests do not show which resource was paid.
    void Dispose() override {}
    void AddCurrencyAnimated(game::currencies::ResourceFx::eResourceType, double amount, glm::vec2,
                             const std::string& itemType) override
    {
        added.emplace_back(amount, itemType);
    }
    void ShowCurrencyExplosion(game::currencies::ResourceFx::eResourceType) override {}
    void CompleteRunning() override {}
};

TEST(VipEventsListener, EachKindOfClaimGivesItsGiftAndAForeignControllerIsRejected)
{
    platform::engine::LogCapture log;
    auto container = platform::di::Container::Create();
    meta::TimedBonusModuleInstaller bonuses;
    container->Install(bonuses);
    auto effects = std::make_shared<Effects>();
    container->Bind<game::currencies::IResourcesEffectsService>().FromInstance(
        std::static_pointer_cast<game::currencies::IResourcesEffectsService>(effects));
    container->Bind<meta::VipEventsListener>().AsSingle();
    ASSERT_TRUE(container->Build());
    auto listener = container->Resolve<meta::VipEventsListener>();
    auto timed = container->Resolve<meta::ITimedBonusService>();
    // The value is set by hand and differs from the record's duration of 1, so the gifts checked
    // below must come from Value.
    const auto claim = [&](const char* id, double value) {
        meta::FireVipController vip(std::make_shared<meta::FireVipModel>(Record(id, 1, {1}, {1})), nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr);
        vip.Value = value;
        listener->OnVipClaimed(vip);
    };
    claim("MONEY_VIP", 600);
    claim("WATER_VIP", 30);
    claim("X2_VIP", 45);
    // Only the money claim pays currency. The water and speed claims start timed bonuses instead,
    // so one entry is expected after three claims.
    EXPECT_EQ(effects->added, (std::vector<std::pair<double, std::string>>{{600.0, "VIP"}}));
    ASSERT_NE(timed->GetTimedBonus(meta::eTimedBonus::InfiniteDeposit), nullptr);
    // Nothing ticks the bonus service here, so the remaining time is still the whole claimed
    // value.
    EXPECT_FLOAT_EQ(timed->GetTimedBonus(meta::eTimedBonus::InfiniteDeposit)->RemainingSeconds, 30.0f);
    ASSERT_NE(timed->GetTimedBonus(meta::eTimedBonus::SpeedX2), nullptr);
    EXPECT_FLOAT_EQ(timed->GetTimedBonus(meta::eTimedBonus::SpeedX2)->RemainingSeconds, 45.0f);
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u);

    // A controller of the base class carries no gift value. The listener must refuse it in both
    // calls with an error each, adding no currency and leaving the available count at 0.
    meta::VipController plain(std::make_shared<meta::VipModel>("MONEY_VIP"), nullptr, nullptr, nullptr, nullptr);
    listener->OnVipClaimed(plain);
    listener->OnVipAvailable(plain);
    EXPECT_EQ(log.Texts(platform::engine::LogLevel::Error),
              (std::vector<std::string>{"Invalid vip controller", "Invalid vip controller"}));
    EXPECT_EQ(effects->added.size(), 1u);
    EXPECT_EQ(listener->AvailableCount(), 0);
    // The bonuses are disposed before the container that made their service.
    timed->Dispose();
    container->Dispose();
}

} // namespace
