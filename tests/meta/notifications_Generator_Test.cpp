// The city's local notifications: the city-closed notice at the time-away limit always, the doubled-income
// notice only with 5 s or more of it left; with no container to resolve from, none and a log line.
#include "meta/notifications/FlameWardsNotificationGenerator.h"

#include "game/away/AwayService.h"
#include "kernel/GameSettings.h"
#include "meta/video/IVideoProfitsService.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Only the limit matters to the generator. Its 7200 seconds return as the delay in the city-closed
// log line.
class Away final : public game::IAwayService {
public:
    void Initialize() override {}
    void Dispose() override {}
    std::int32_t CalculateRealTimeAway() const override { return 0; }
    std::int32_t CalculateLimitedTimeAway() const override { return 0; }
    std::int32_t CalculateTimeAwayLimit() const override { return 7200; }
    std::shared_ptr<game::IAwaySimulationResult> SimulateGame(std::int32_t) override { return nullptr; }
};

// The remaining time is a public field, so the test can change it between two runs of the same
// generator; all other values are neutral.
class Profits final : public meta::video::Secondary::IVideoProfitsService {
public:
    meta::video::Secondary::VideoProfitsSaveModel Save() const override { return {}; }
    void Load(const meta::video::Secondary::VideoProfitsSaveModel&) override {}
    void Tick(float) override {}
    float GetProfitsLimitTime() const override { return 0; }
    float GetProfitsRemainingTime() const override { return remaining; }
    float GetProfitsBonus() const override { return 0; }
    void ClearTimeLeft() override {}
    void OnProfitVideoWatched() override {}
    float remaining = 0;
};

// The two cases sit on either side of the threshold: 4.9 seconds leave the city-closed notice
// alone, and exactly 5.0 adds the second one. Both run on one container and one generator, which
// shows that the remaining time is read anew at each generation.
TEST(CityNotifications, TheDoubledIncomeNoticeNeedsFiveSecondsLeft)
{
    // Declared first so that it exists before the game object is created and is destroyed after
    // everything else in the test.
    platform::engine::Application app;
    platform::engine::LogCapture log;
    auto profits = std::make_shared<Profits>();
    auto container = platform::di::Container::Create(nullptr, "notifications");
    container->Bind<game::IAwayService>().FromInstance(std::static_pointer_cast<game::IAwayService>(std::make_shared<Away>()));
    container->Bind<meta::video::Secondary::IVideoProfitsService>().FromInstance(
        std::static_pointer_cast<meta::video::Secondary::IVideoProfitsService>(profits));
    auto settings = std::make_shared<kernel::GameSettings>();
    settings->APP_NAME = "Fire City";
    container->Bind<kernel::GameSettings>().FromInstance(settings);
    ASSERT_TRUE(container->Build());
    auto* object = platform::engine::GameObject::Create("Notifications");
    auto* generator = object->AddComponent<meta::FlameWardsNotificationGenerator>();
    // Gives the generator its container directly. The other test leaves this unset and so takes
    // the failing path.
    generator->containerOverride = container;

    struct Case {
        float remaining;
        std::vector<std::string> types;
    } cases[] = {{4.9f, {"NOTI_CITY_CLOSED"}}, {5.0f, {"NOTI_CITY_CLOSED", "NOTI_X2_ENDED"}}};
    for (const auto& c : cases) {
        profits->remaining = c.remaining;
        // Without this the second case could match lines logged by the first.
        log.Clear();
        const auto made = generator->GenerateNotifications();
        std::vector<std::string> types;
        for (const auto& n : made) {
            types.push_back(n.trackingType);
            EXPECT_EQ(n.title, "Fire City");
            EXPECT_EQ(n.subTitle, n.tickerText);
            // An id of -1 goes together with isInDictionary being false: a freshly made
            // notification has no dictionary entry.
            EXPECT_EQ(n.dictionaryId, -1);
            EXPECT_FALSE(n.isInDictionary);
        }
        // Comparing the whole list checks the order too, with the city-closed notice first.
        EXPECT_EQ(types, c.types) << c.remaining;
        EXPECT_TRUE(log.Contains("#LocalPush# Creating notification in 7200 seconds with text: NOTI_CITY_CLOSED"));
        // Compares two truth values, so the line must be present at 5.0 and absent at 4.9. The
        // float comparison is exact because 5.0 is the very value stored in the table.
        EXPECT_EQ(log.Contains("#LocalPush# Creating notification in 5 seconds with text: NOTI_X2_ENDED"), c.remaining == 5.0f);
    }
    // The component lives on this object, so it is destroyed before the container it was given is
    // disposed of.
    platform::engine::Destroy(object);
    container->Dispose();
}

// With no containerOverride the dependencies cannot be resolved. The generator then has to return
// an empty list and log the reason; an exception leaving it would fail the test.
TEST(CityNotifications, WithoutASceneContainerNoneAreMadeAndTheFailureIsLogged)
{
    platform::engine::Application app;
    platform::engine::LogCapture log;
    auto* object = platform::engine::GameObject::Create("Notifications");
    auto* generator = object->AddComponent<meta::FlameWardsNotificationGenerator>();
    EXPECT_TRUE(generator->GenerateNotifications().empty());
    EXPECT_TRUE(log.Contains("Aborting push notifications register. Error resolving dependencies for Notifications: "));
    platform::engine::Destroy(object);
}

} // namespace
