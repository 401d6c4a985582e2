/*
 * Builds a working video ad setup for tests and records what comes out of it. Constructing
 * VideoWorld creates the application, fills the configuration, binds the services in a container,
 * subscribes the recorders and finally adds the video system and injects it. A test then adds
 * adapters, each with a network of its own, moves time on with Step or StepSeconds, and reads the
 * analytics lines and bus events. Analytics records and bus events are kept in separate lists, so
 * their order relative to each other is not recorded.
 */
#pragma once

// A run's video system over its own ad-network stand-in, with the services it reads: the user, the game
// data's "config" record, the server clock, analytics and the local bus, each recorded where tests read it.

#include "kernel/messaging/MessageBus.h"
#include "kernel/time/ITimeService.h"
#include "meta/video/AdNetworkSettings.h"
#include "meta/video/AdNetworkVideoProvider.h"
#include "meta/video/VideoAdSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/sdk/RewardedVideoNetwork.h"
#include "server/UserModel.h"
#include "server/analytics/ClosedVideo.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/EndedVideo.h"
#include "server/analytics/FailedVideo.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/analytics/RewardedVideo.h"
#include "server/analytics/StartedVideo.h"
#include "server/analytics/VideoAdEvent.h"
#include "server/gamedata/ConfigurationStaticModel.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/login/FakeDeviceClock.h"
#include "server/login/ServerTimeController.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace videotest {

// Each analytics record as one line: "VideoAd Saw zone=X2 provider=LocalAdNetwork",
// "Design Closed [Video/LocalAdNetwork/Rewarded Video]".
class RecordingAnalytics final : public server::analytics::IAnalyticsProvider {
public:
    using IAnalyticsProvider::SendEvent;
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const server::analytics::IEvent& e) override
    {
        // An event gives at most one line, and the video kind is tried first. Other kinds leave no
        // line, but the answer is still true.
        if (auto* video = dynamic_cast<const server::analytics::VideoAdEvent*>(&e)) {
            lines.push_back("VideoAd " + server::analytics::ToString(video->action()) + " zone=" + video->zone() +
                            " provider=" + video->adProvider());
        } else if (auto* design = dynamic_cast<const server::analytics::DesignEvent*>(&e)) {
            std::string categories;
            // value_or returns the vector by value and the loop keeps it alive, so absent
            // categories simply give "[]". The slash goes in from the second category on: "Video"
            // and "LocalAdNetwork" become "Video/LocalAdNetwork".
            for (const auto& c : design->Categories().value_or(std::vector<std::string>{}))
                categories += (categories.empty() ? "" : "/") + c;
            lines.push_back("Design " + design->Name() + " [" + categories + "]");
        }
        return true;
    }
    int CountOf(const std::string& prefix) const
    {
        // Searching backwards from position 0 can only match at the start, so this counts lines
        // that begin with the prefix. "Design " counts all design events, and a longer prefix
        // narrows it down.
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    std::vector<std::string> VideoAdLines() const
    {
        // Returns copies in the order of sending, so a test can compare the whole sequence at
        // once.
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind("VideoAd ", 0) == 0) out.push_back(l);
        return out;
    }
    std::vector<std::string> lines;
};

// The game clock's real time follows the application's unscaled seconds from a fixed start.
class StepClockTime final : public kernel::ITimeService {
public:
    std::int32_t start = 1767225600;  // 2026-01-01 00:00:00 UTC
    std::int32_t RealTime() const override
    {
        // Asks the current application, so one must exist when this is called. The cast drops
        // fractions: after 2.9 unscaled seconds the result is start + 2.
        return start + static_cast<std::int32_t>(platform::engine::Application::Current().GetTime().unscaledTimeAsDouble());
    }
    int GameTime() const override { return 0; }
    void Tick(float) override {}
    void SetGameTime(int) override {}
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return {}; }
    void Register(kernel::ITimeScheduled*) override {}
    void Unregister(kernel::ITimeScheduled*) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
};

inline std::string FreshFolder()
{
    // The process id keeps test programs that run side by side apart, and the counter separates
    // calls within one process. Being atomic, it gives each call its own number even across
    // threads.
    static std::atomic<int> n{0};
    auto path = std::filesystem::temp_directory_path() /
                ("fire_video_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    // Process ids come round again, so a folder of the same name may be left from an earlier run.
    // It is emptied so that no old data is picked up.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path.string();
}

struct VideoWorld {
    static constexpr const char* kUserId = "user-7f3a9c2e41";

    // Declared first, so it is in place before the application is made and is the last member to
    // be destroyed.
    platform::engine::LogCapture log;
    std::string folder = FreshFolder();
    // Empty until the constructor has filled the options, which need the folder declared above.
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<server::FakeDeviceClock> clock = std::make_shared<server::FakeDeviceClock>();
    std::shared_ptr<server::ServerTimeController> serverTime;
    std::shared_ptr<server::gamedata::GameStaticModel> staticModel = std::make_shared<server::gamedata::GameStaticModel>();
    std::shared_ptr<server::gamedata::ConfigurationStaticModel> config =
        std::make_shared<server::gamedata::ConfigurationStaticModel>();
    std::shared_ptr<server::UserModel> user = std::make_shared<server::UserModel>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<kernel::MessageBus> bus = std::make_shared<kernel::MessageBus>();
    std::shared_ptr<meta::video::AdNetworkSettings> settings = std::make_shared<meta::video::AdNetworkSettings>();
    std::shared_ptr<platform::di::Container> container;
    std::vector<std::shared_ptr<platform::sdk::RewardedVideoNetwork>> networks;
    platform::engine::GameObject* root = nullptr;
    meta::video::VideoAdSystem* system = nullptr;
    std::vector<std::string> busEvents;

    explicit VideoWorld(bool developmentBuild = false)
    {
        platform::engine::ApplicationOptions options;
        options.developmentBuild = developmentBuild;
        options.consoleLog = false;
        // Each world points the application at its own folder, so data saved by one test does not
        // reach another.
        options.dataFolder = folder;
        options.sequentialJobs = true;
        // Must come before the game objects and components made further down.
        app = std::make_unique<platform::engine::Application>(options);
        // The same second as the start of StepClockTime, so the two clocks agree at the outset.
        clock->SetUnixSeconds(1767225600);  // 2026-01-01 00:00:00 UTC
        serverTime = std::make_shared<server::ServerTimeController>(nullptr, clock);
        // The starting point for a test: ads are on, with a limit of five a day and one provider
        // in the order.
        config->video_ads_enabled = true;
        config->max_daily_video_ads = 5;
        config->video_ad_providers_order = {"LocalAdNetwork"};
        staticModel->config.Set(server::gamedata::GameStaticModel::kConfigId, config);
        user->id_user = kUserId;
        settings->androidGameId = "local-rewarded-android";
        settings->iosGameId = "local-rewarded-ios";

        container = platform::di::Container::Create();
        container->Bind<server::UserModel>().FromInstance(user);
        // Binds the interface while the world keeps the concrete pointer. Both share the one
        // object, so a test can go on using the members that the interface doesn't have.
        container->Bind<server::gamedata::IGameStaticModel>().FromInstance(
            std::static_pointer_cast<server::gamedata::IGameStaticModel>(staticModel));
        container->Bind<server::ServerTimeController>().FromInstance(serverTime);
        container->Bind<server::analytics::IAnalyticsProvider>().FromInstance(
            std::static_pointer_cast<server::analytics::IAnalyticsProvider>(analytics));
        container->Bind<kernel::IMessageBus>().FromInstance(std::static_pointer_cast<kernel::IMessageBus>(bus));
        container->Bind<meta::video::AdNetworkSettings>().FromInstance(settings);

        // Subscribed before the system is created, so its events are recorded from the beginning.
        // Started and closed videos also note their type, which the expected text must include.
        Record<server::analytics::StartedVideo>([](auto& e) { return "StartedVideo " + e.type; });
        Record<server::analytics::EndedVideo>([](auto&) { return std::string("EndedVideo"); });
        Record<server::analytics::RewardedVideo>([](auto&) { return std::string("RewardedVideo"); });
        Record<server::analytics::ClosedVideo>([](auto& e) { return "ClosedVideo " + e.type; });
        Record<server::analytics::FailedVideo>([](auto&) { return std::string("FailedVideo"); });

        root = platform::engine::GameObject::Create("VideoAds");
        system = root->AddComponent<meta::video::VideoAdSystem>();
        // The container is complete by now; the system takes its services from it, so new bindings
        // belong above this line.
        system->Inject(*container);
    }
    ~VideoWorld()
    {
        // The application goes first, while the services and the folder it was given still exist.
        // Only then is the folder deleted. The form with an error code is used because an
        // exception leaving a destructor would end the program.
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    template <class E, class F>
    void Record(F describe)
    {
        // The handler keeps a pointer to this world, so nothing may be published on the bus once
        // the world is gone. describe is copied into the handler and may be a temporary.
        bus->Subscribe<E>(kernel::MessageHandler::Lambda<E>([this, describe](E& e) { busEvents.push_back(describe(e)); }));
    }

    // An adapter over a network of its own, listed on the system.
    meta::video::AdNetworkVideoProvider* AddAdapter()
    {
        // The count is read before the new network is added, so the names run Adapter0, Adapter1
        // and so on, matching the index to pass to Network().
        auto* holder = platform::engine::GameObject::Create("Adapter" + std::to_string(networks.size()));
        auto* adapter = holder->AddComponent<meta::video::AdNetworkVideoProvider>();
        auto network = std::make_shared<platform::sdk::RewardedVideoNetwork>();
        networks.push_back(network);
        adapter->SetNetwork(network);
        adapter->Inject(*container);
        // Listed after its network and services are set, so the system never sees a half-prepared
        // adapter.
        system->adProviders.emplace_back(adapter);
        return adapter;
    }
    // Throws if no adapter with that index has been added, so AddAdapter has to come first.
    platform::sdk::RewardedVideoNetwork& Network(size_t i = 0) { return *networks.at(i); }

    void Step(float seconds = 1.0f / 30.0f) { app->Step(seconds); }
    // Whole seconds of frames at 10 per second.
    void StepSeconds(float seconds)
    {
        // Adding a half rounds to the nearest frame, so a product just under a whole number
        // doesn't lose one. 2 seconds give 20 frames, and 0.25 seconds give 3, which is 0.3
        // seconds of time.
        const int frames = static_cast<int>(seconds * 10.0f + 0.5f);
        for (int i = 0; i < frames; ++i) app->Step(0.1f);
    }
    platform::engine::Preferences& Prefs() { return app->Prefs(); }
};

} // namespace videotest
