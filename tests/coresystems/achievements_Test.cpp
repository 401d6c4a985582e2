// Achievements over the game-service stand-in: the guard before the platform, the events of each report,
// and the unlock that follows progress reaching 100.
#include "coresystems/achievements/AchievementEvents.h"
#include "coresystems/achievements/AchievementSystems.h"
#include "coresystems/achievements/DiAchievementSystemInstaller.h"
#include "kernel/messaging/MessageBus.h"
#include "kernel/messaging/MessageHandler.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

namespace {

using namespace coresystems;
using platform::sdk::AndroidGameService;

// Knows two names and answers an empty string for others, so the systems can be tested with ids
// the game does not name.
class Table final : public IAchievementsContainer {
public:
    std::string GetAchivementNativeId(const std::string& name) override
    {
        static const std::map<std::string, std::string> ids = {{"ACH_FIRST", "native_first"}, {"ACH_TEN", "native_ten"}};
        auto it = ids.find(name);
        return it == ids.end() ? std::string() : it->second;
    }
};

// native_first has no steps, while native_ten counts to 10, so 4 steps on it read as 40 percent.
constexpr const char* kScript =
    R"({"achievements":[{"id":"native_first"},{"id":"native_ten","totalSteps":10}]})";

// One world for both systems: the template argument picks the Android or the iOS one, and the
// wiring stays the same. Events land in heard in the order they are raised, so a test can compare
// text and order together.
template <class System>
struct World {
    // The script is applied before a test can sign in, so the first load already finds both
    // achievements. The handlers capture this, so a World must stay where it was constructed.
    World()
    {
        service->ApplyScript(nlohmann::json::parse(kScript));
        bus->Subscribe<AchievementUnlockedEvent>(kernel::MessageHandler::Lambda<AchievementUnlockedEvent>(
            [this](AchievementUnlockedEvent& e) { heard.push_back("unlocked " + e.Id + " " + e.NativeId); }));
        bus->Subscribe<AchievementProgressUpdatedEvent>(kernel::MessageHandler::Lambda<AchievementProgressUpdatedEvent>(
            [this](AchievementProgressUpdatedEvent& e) {
                heard.push_back("progress " + e.Id + " " + e.NativeId + " " + std::to_string(e.ProgressDelta));
            }));
    }
    // Authentication has to come first: Initialize on a service that is not signed in makes no
    // platform call and leaves the system without a list.
    void SignIn()
    {
        service->Authenticate({}, false);
        system->Initialize();
    }
    // The service logs requests and their outcomes in one list. Dropping the entries that contain
    // "answered" or "failed" leaves the requests, so tests can compare them by position.
    std::vector<std::string> PlatformCalls() const
    {
        std::vector<std::string> calls;
        for (const auto& c : service->Log().Calls())
            if (c.find("answered") == std::string::npos && c.find("failed") == std::string::npos) calls.push_back(c);
        return calls;
    }

    // Members are initialised in the order of declaration, and the system takes the bus and the
    // service, so both must stay above it.
    std::shared_ptr<AndroidGameService> service = std::make_shared<AndroidGameService>();
    std::shared_ptr<kernel::MessageBus> bus = std::make_shared<kernel::MessageBus>();
    std::shared_ptr<System> system = std::make_shared<System>(std::make_shared<Table>(), bus, service);
    std::vector<std::string> heard;
};

TEST(AchievementsTest, NothingReachesThePlatformBeforeSignInOrForAnIdTheGameDoesNotName)
{
    World<AndroidAchievementSystem> w;
    // Initialising without a sign-in is allowed, but every query below then answers false, zero or
    // nothing, and no request is logged.
    w.system->Initialize();
    for (const char* id : {"ACH_FIRST", "ACH_TEN"}) {
        EXPECT_FALSE(w.system->IsUnlocked(id));
        EXPECT_EQ(w.system->GetProgress(id), 0.0);
        EXPECT_FALSE(w.system->FindAchievement(id));
        EXPECT_FALSE(w.system->Unlock(id));
        EXPECT_FALSE(w.system->AddProgress(id, 1));
    }
    EXPECT_TRUE(w.PlatformCalls().empty());

    w.SignIn();
    // The sign-in itself makes requests, so the list is copied here. Equality with it afterwards
    // shows that the unknown and the empty id added none.
    const auto before = w.PlatformCalls();
    for (const char* id : {"ACH_UNKNOWN", ""}) {
        EXPECT_FALSE(w.system->Unlock(id)) << id;
        EXPECT_FALSE(w.system->AddProgress(id, 1)) << id;
        EXPECT_FALSE(w.system->FindAchievement(id)) << id;
    }
    EXPECT_EQ(w.PlatformCalls(), before);
    EXPECT_TRUE(w.heard.empty());
    ASSERT_TRUE(w.system->FindAchievement("ACH_TEN"));
    // The lookup takes the game's name, but the record found carries the platform's id.
    EXPECT_EQ(w.system->FindAchievement("ACH_TEN")->id, "native_ten");
}

TEST(AchievementsTest, AndroidProgressToTheTotalIsFollowedByTheUnlock)
{
    World<AndroidAchievementSystem> w;
    w.SignIn();
    EXPECT_TRUE(w.system->AddProgress("ACH_TEN", 4));
    EXPECT_EQ(w.heard, std::vector<std::string>{"progress ACH_TEN native_ten 4"});
    // 4 of 10 steps give 40 percent. The 6 added next reach 10 of 10, and the unlock event follows
    // the progress event of that same report.
    EXPECT_DOUBLE_EQ(w.system->GetProgress("ACH_TEN"), 40.0);
    EXPECT_FALSE(w.system->IsUnlocked("ACH_TEN"));

    EXPECT_TRUE(w.system->AddProgress("ACH_TEN", 6));
    EXPECT_EQ(w.heard, (std::vector<std::string>{"progress ACH_TEN native_ten 4", "progress ACH_TEN native_ten 6",
                                                 "unlocked ACH_TEN native_ten"}));
    EXPECT_TRUE(w.system->IsUnlocked("ACH_TEN"));
    // The list is loaded again after the report, which is how IsUnlocked already sees the new
    // state here.
    EXPECT_EQ(w.PlatformCalls().back(), "LoadAchievements");

    // A plain achievement has no steps: the platform refuses, and nothing follows.
    w.heard.clear();
    // True only means that the request was passed on. The platform's refusal shows in the missing
    // event, not in the return value.
    EXPECT_TRUE(w.system->AddProgress("ACH_FIRST", 1));
    EXPECT_TRUE(w.heard.empty());
    EXPECT_TRUE(w.system->Unlock("ACH_FIRST"));
    EXPECT_EQ(w.heard, std::vector<std::string>{"unlocked ACH_FIRST native_first"});
    EXPECT_TRUE(w.system->IsUnlocked("ACH_FIRST"));
}

// Unlike the Android steps, the delta is sent as an absolute percent: 40 and then 30 do not add up
// to 70.
TEST(AchievementsTest, IosReportsTheDeltaAsThePercent)
{
    World<iOSAchievementSystem> w;
    w.SignIn();
    EXPECT_TRUE(w.system->AddProgress("ACH_FIRST", 40));
    // One more request follows the report, so the report is the second from the end.
    EXPECT_EQ(w.PlatformCalls()[w.PlatformCalls().size() - 2], "ReportProgress native_first 40.000000");
    EXPECT_DOUBLE_EQ(w.system->GetProgress("ACH_FIRST"), 40.0);
    // Another 30 is reported as 30, below the stored 40.
    EXPECT_TRUE(w.system->AddProgress("ACH_FIRST", 30));
    // The stored percent does not fall, yet the lower report still raises its progress event, as
    // the full list below shows. Only the report of 100 adds an unlock.
    EXPECT_DOUBLE_EQ(w.system->GetProgress("ACH_FIRST"), 40.0);
    EXPECT_TRUE(w.system->AddProgress("ACH_FIRST", 100));
    EXPECT_EQ(w.heard, (std::vector<std::string>{"progress ACH_FIRST native_first 40", "progress ACH_FIRST native_first 30",
                                                 "progress ACH_FIRST native_first 100", "unlocked ACH_FIRST native_first"}));
}

TEST(AchievementsTest, AFailedReportRaisesNothingAndKeepsTheList)
{
    World<AndroidAchievementSystem> w;
    w.SignIn();
    // 2 of 10 steps succeed first, so there is a stored 20 percent that the failing report could
    // disturb.
    w.system->AddProgress("ACH_TEN", 2);
    w.heard.clear();
    w.service->SetAchievementsOutcome(AndroidGameService::Outcome::Failure);
    // These 8 steps would complete the achievement. Because the report fails, no event is raised
    // and the value stays at 20 percent, while the call still returns true.
    EXPECT_TRUE(w.system->AddProgress("ACH_TEN", 8));
    EXPECT_TRUE(w.system->Unlock("ACH_FIRST"));
    EXPECT_TRUE(w.heard.empty());
    EXPECT_DOUBLE_EQ(w.system->GetProgress("ACH_TEN"), 20.0);
    EXPECT_FALSE(w.system->IsUnlocked("ACH_FIRST"));
}

// The list answers from its last load: a change on the platform is seen only after the next report.
TEST(AchievementsTest, TheListIsASnapshot)
{
    World<AndroidAchievementSystem> w;
    w.SignIn();
    // This goes straight to the service and past the system, so the system's list is not reloaded.
    // Progress on a different achievement reloads it below, and the unlock then shows.
    w.service->ReportProgress("native_first", 100.0, {});
    EXPECT_FALSE(w.system->IsUnlocked("ACH_FIRST"));
    w.system->AddProgress("ACH_TEN", 1);
    EXPECT_TRUE(w.system->IsUnlocked("ACH_FIRST"));
}

// The installer leaves the choice of id table to the game through these two hooks. Only the
// Android one binds something, as the test resolves the Android system.
class GameAchievements final : public DiAchievementSystemInstaller {
protected:
    void InstallAndroidContainer(platform::di::Container& c) override
    {
        // The cast makes the instance's type match the bound interface instead of the concrete
        // table.
        c.Bind<IAchievementsContainer>().FromInstance(std::static_pointer_cast<IAchievementsContainer>(std::make_shared<Table>()));
    }
    void InstalliOSContainer(platform::di::Container&) override {}
};

TEST(AchievementsTest, TheInstallerBindsTheAndroidSystemWithTheGamesContainer)
{
    auto container = platform::di::Container::Create(nullptr, "achievements");
    // The systems need a message bus, so it is bound before the container is built.
    container->Bind<kernel::IMessageBus>().FromInstance(
        std::static_pointer_cast<kernel::IMessageBus>(std::make_shared<kernel::MessageBus>()));
    GameAchievements installer;
    installer.InstallBindings(*container);
    ASSERT_TRUE(container->Build());
    auto system = container->Resolve<IAchievementSystem>();
    ASSERT_NE(std::dynamic_pointer_cast<AndroidAchievementSystem>(system), nullptr);
    // The interface and the concrete type must give one shared object, otherwise each would keep
    // its own list of achievements.
    EXPECT_EQ(container->Resolve<AndroidAchievementSystem>(), system);
    container->Dispose();
}

} // namespace
