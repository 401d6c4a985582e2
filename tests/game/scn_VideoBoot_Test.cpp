// Rewarded videos in the real boot: the run's video system starts after login, the first video is
// asked for without holding the boot, and the game scene's module watches a video through it.

#include "scn_Boot.h"

#include "kernel/tasks/Task.h"
#include "meta/video/IVideoService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/RewardedVideoNetwork.h"
#include "platform/sdk/SdkScript.h"
#include "server/UserModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Finds a boot task by the name of its object under Kernel/BootTasks. Gives null both when the
// object is missing and when it has no task component, so callers assert on the pointer before
// using it.
kernel::Task* BootTask(const char* name)
{
    auto* holder = platform::engine::GameObject::Find(std::string("Kernel/BootTasks/") + name);
    return holder ? holder->GetComponent<kernel::Task>() : nullptr;
}

// The process id in the name keeps test processes running side by side apart. Any leftover folder
// is deleted and not created again, so the returned path does not exist yet.
std::filesystem::path FreshFolder(const char* name)
{
    const auto folder = std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

TEST(VideoBoot, TheVideoSystemStartsAfterLoginAndTheGameWatchesAVideoThroughIt)
{
    const auto folder = FreshFolder("video_boot_");
    // Declared outside the inner block so that it outlives the game; its messages are checked
    // after the game has quit and been destroyed.
    platform::engine::LogCapture log;
    {
        scntest::BootedGame game(folder);
        ASSERT_TRUE(game.StepUntilPlaying());
        auto* init = BootTask("InitVideoAds");
        auto* preload = BootTask("PreloadVideoAd");
        ASSERT_NE(init, nullptr);
        ASSERT_NE(preload, nullptr);
        EXPECT_TRUE(init->isBoot);
        // The preload is not marked as a boot task, so the game can be playing before it
        // completes. It is given up to 20 more steps below, which is 2 simulated seconds.
        EXPECT_FALSE(preload->isBoot);
        EXPECT_TRUE(init->IsCompleted());
        for (int i = 0; i < 20 && !preload->IsCompleted(); ++i) game.app->Step(0.1f);
        EXPECT_TRUE(preload->IsCompleted());

        auto c = game.GameContainer();
        auto videos = c->Resolve<meta::video::Primary::IVideoService>();
        ASSERT_TRUE(videos->HasVideo());
        int finished = 0;
        int cancelled = 0;
        videos->WatchVideo("X2", std::make_shared<meta::video::Primary::VideoEventsCallbacks>([&] { ++finished; },
                                                                                              [&] { ++cancelled; }));
        // 310 steps of 0.1 s make 31 simulated seconds for the video to run to its end and report
        // back.
        for (int i = 0; i < 310; ++i) game.app->Step(0.1f);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(cancelled, 0);
        EXPECT_EQ(videos->TotalVideosWatched(), 1);
        EXPECT_EQ(game.app->Prefs().GetInt("VideoAdSystem_watchedVideos"), 1);

        const std::string userId = c->Resolve<server::UserModel>()->id_user;
        // An empty id would make the masking check below meaningless, since searching for an empty
        // string succeeds in any text.
        ASSERT_FALSE(userId.empty());
        const auto logFile = std::filesystem::path(game.app->Facts().persistentDataPath) / "sdk" / "RewardedVideoNetwork.log";
        std::ifstream in(logFile);
        std::stringstream text;
        // A log file that could not be opened leaves the text empty, and the next expectation then
        // fails and prints the path.
        text << in.rdbuf();
        EXPECT_NE(text.str().find("ShowRewardedVideo rewarded"), std::string::npos) << logFile;
        EXPECT_NE(text.str().find(platform::sdk::SdkCallLog::Mask(userId)), std::string::npos);
        EXPECT_EQ(text.str().find(userId), std::string::npos) << "the user id reaches the log only masked";
        game.app->Quit();
    }
    EXPECT_TRUE(log.Contains("#Video# Video system initialization DONE."));
    EXPECT_TRUE(log.Contains("#Video# Video has finished. Rewarded: True"));
    std::filesystem::remove_all(folder);
}

TEST(VideoBoot, ANetworkThatNeverAnswersDoesNotHoldTheBoot)
{
    const auto folder = FreshFolder("video_silent_");
    {
        scntest::BootedGame game(folder);
        auto network = platform::sdk::RewardedVideoNetwork::Shared();
        network->Reset();
        // Set before the boot is stepped, so the first request already meets the slow network. The
        // 50 steps below add only 5 simulated seconds to the boot, far short of this million.
        network->SetLoadSeconds(1.0e6f);
        ASSERT_TRUE(game.StepUntilPlaying());
        for (int i = 0; i < 50; ++i) game.app->Step(0.1f);
        EXPECT_TRUE(BootTask("InitVideoAds")->IsCompleted());
        EXPECT_FALSE(BootTask("PreloadVideoAd")->IsCompleted());
        EXPECT_FALSE(game.GameContainer()->Resolve<meta::video::Primary::IVideoService>()->HasVideo());
        // The network object is shared across the process, so its scripted behaviour is restored
        // for whichever test boots next.
        network->Reset();
        network->ApplyScript(platform::sdk::LoadSdkScript("RewardedVideoNetwork.json"));
        game.app->Quit();
    }
    std::filesystem::remove_all(folder);
}

} // namespace
