/*
 * Builds the two ends of a save round trip for tests: a local HTTP server with its own database
 * and storage, and a simulated device that runs the save service against it. The server must exist
 * first, because the device reads its addresses and a session from it while being constructed. A
 * test sets what the generator hands out, moves the fake clock, calls the service and steps frames
 * until the listener has recorded the expected events. Both ends use the same signing secret,
 * entry point and build flag, and each removes its temporary folder when destroyed.
 */
#pragma once

#include "kernel/GameSettings.h"
#include "kernel/KernelSettings.h"
#include "kernel/json/JsonSystem.h"
#include "kernel/messaging/MessageBus.h"
#include "kernel/messaging/MessageBusController.h"
#include "kernel/save/SaveCoreInstaller.h"
#include "kernel/save/SaveKeyConfig.h"
#include "kernel/save/SaveSettings.h"
#include "kernel/save/ZipWrapper.h"
#include "localserver/LocalServer.h"
#include "localserver/SaveRoutes.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/net/HttpClient.h"
#include "server/UserModel.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/calls/CallFactory.h"
#include "server/calls/CallSecuritySigner.h"
#include "server/calls/CoreServerSettings.h"
#include "server/calls/IHoursDifferenceSource.h"
#include "server/calls/WebCallDefaultScheduler.h"
#include "server/calls/WebCallJsonEngine.h"
#include "server/login/FakeDeviceClock.h"
#include "server/login/ServerTimeController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace savetest {

inline const std::string kSecret = "save-test-secret";

// A small save model: the base's timestamp plus two fields.
class TestSaveModel : public kernel::GamePersistentModelBase {
public:
    std::int32_t coins = 0;
    std::string city;
    // While set, writing any model fails, as a JSON library failure would.
    static inline bool failWriting = false;
    // The base fields come first, then the two of this class. The city is a property with its own
    // getter so that a write can be made to fail; reading goes through the setter and ignores the
    // flag.
    static void JsonFields(platform::json::FieldList<TestSaveModel>& f)
    {
        f.Base<kernel::GamePersistentModelBase>();
        f.Field("coins", &TestSaveModel::coins);
        f.Property(
            "city",
            [](const TestSaveModel& m) {
                // The flag is static, so it hits every model in the process and stays set until a
                // test clears it.
                if (failWriting) throw std::runtime_error("cannot write");
                return m.city;
            },
            [](TestSaveModel& m, std::string v) { m.city = std::move(v); });
    }
};

// Stamps the chosen timestamp on the model it hands out for saving.
class TestGenerator final : public kernel::IPersistentModelGeneratorService<TestSaveModel> {
public:
    std::int32_t stamp = 0;
    std::int32_t coins = 7;
    bool returnEmpty = false;
    std::shared_ptr<TestSaveModel> GeneratePersistentModel() override
    {
        if (returnEmpty) return nullptr;
        auto m = std::make_shared<TestSaveModel>();
        m->timestamp = stamp;
        m->coins = coins;
        // The space, plus, slash and equals sign are characters that URL and form encoding treat
        // specially, so a body escaped wrongly on its way comes back as a different text.
        // ModelJson writes the same city.
        m->city = "Harbour + / = town";
        return m;
    }
    std::shared_ptr<TestSaveModel> CreateNewPersistentModel() override { return std::make_shared<TestSaveModel>(); }
};

class RecordingListener final : public kernel::ISaveDataEventListener {
public:
    void OnSaveDataLoadFinished(kernel::GamePersistentModelBase& m) override
    {
        events.push_back("LoadFinished");
        // Kept for comparing addresses; the values are copied out beside it because the model may
        // be gone once this call returns.
        loaded = &m;
        loadedTimestamp = m.timestamp;
        // The handed model may be a download the service does not keep, so read it now.
        if (auto* model = dynamic_cast<TestSaveModel*>(&m)) loadedCoins = model->coins;
    }
    void OnSaveDataLoadFailed() override { events.push_back("LoadFailed"); }
    void OnSaveDataSaveFinished() override { events.push_back("SaveFinished"); }
    void OnSaveDataSaveFailed() override { events.push_back("SaveFailed"); }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    std::vector<std::string> events;
    kernel::GamePersistentModelBase* loaded = nullptr;
    std::int32_t loadedTimestamp = -1;
    std::int32_t loadedCoins = -1;
};

class FixedHours final : public server::IHoursDifferenceSource {
public:
    std::int32_t GetHoursDifferenceWithServer() override { return 0; }
};

class NoAnalytics final : public server::analytics::IAnalyticsProvider {
public:
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const server::analytics::IEvent&) override { return true; }
};

inline std::string TempDir(const std::string& tag)
{
    // The random number keeps test processes that run side by side, and several devices in one
    // test, out of each other's folders. The folder exists when the path is returned, and the
    // caller has to remove it.
    auto dir = std::filesystem::temp_directory_path() /
               ("fire-save-" + tag + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

inline std::string ReadFile(const std::string& path)
{
    // A file that cannot be opened gives an empty string, the same as an empty file, so a test
    // that cares must check for existence itself.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ModelJson(std::int32_t timestamp, std::int32_t coins = 7)
{
    return "{\"timestamp\":" + std::to_string(timestamp) + ",\"coins\":" + std::to_string(coins) +
           ",\"city\":\"Harbour + / = town\"}";
}

// The local server on loopback with a fresh database.
class SaveServer {
public:
    SaveServer()
    {
        dir = TempDir("server");
        localserver::LocalServerOptions options{0, dir + "/fire.sqlite", "", kSecret, 5.0f, true};
        server = std::make_unique<localserver::LocalServer>(options);
        localserver::RegisterAllRoutes(*server);
        std::string error;
        // ASSERT macros do not compile in a constructor, so a failed start is recorded with its
        // message and construction goes on.
        EXPECT_TRUE(server->Start(error)) << error;
    }
    ~SaveServer()
    {
        // The server goes first because its database file lies in the folder deleted next. The
        // error_code overload keeps a failed delete from throwing out of the destructor.
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Stores a copy as an upload would: the call's table and the storage address.
    void Seed(const std::string& user, const std::string& json, std::int32_t dataTime, bool storage = true)
    {
        auto& db = server->Db();
        auto lock = db.Lock();
        std::string body = kernel::ZipWrapper::CompressString(json);
        // data_time is given apart from the timestamp inside the JSON, so a test can make the two
        // disagree. The name 'Save' must stay equal to the one PutStorageFor puts in the address.
        db.Prepare("INSERT OR REPLACE INTO save_copies (user_id, data_name, body, data_time) VALUES (?1, 'Save', ?2, ?3)")
            .Bind(1, user)
            .Bind(2, body)
            .Bind(3, static_cast<std::int64_t>(dataTime))
            .Run();
        // The same compressed bytes serve both places; with storage false only the table gets the
        // copy, and this call puts nothing at the storage address.
        if (storage) PutStorageFor(user, body);
    }
    void PutStorageFor(const std::string& user, const std::string& bytes)
    {
        // Entry point, user, name and build flag must agree with what the device uses, or the
        // bytes land at an address it does not ask for. The bytes are stored as given, so a
        // damaged body can be planted too.
        auto path = kernel::SaveRemoteServiceCore::GetLoadUrl("", "index", user, "Save", FIRE_DEVELOPMENT_BUILD);
        ASSERT_TRUE(path);
        server->PutStorage(*path, bytes);
    }
    platform::engine::LogCapture quiet;
    std::string dir;
    std::unique_ptr<localserver::LocalServer> server;
};

// One device: an application with its own data folder, the call engine, the server clock on a fake
// device clock, and the save service for TestSaveModel, talking to the loopback server.
class SaveDevice {
public:
    // The server is used only during construction and not kept, but its addresses stay in the
    // settings, so it has to outlive the device's calls.
    SaveDevice(SaveServer& srv, const std::string& userId, bool withSession = true)
    {
        dataFolder = TempDir("device");
        platform::engine::ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = true;
        o.seed = 1;
        o.developmentBuild = FIRE_DEVELOPMENT_BUILD;
        o.dataFolder = dataFolder;
        app = std::make_unique<platform::engine::Application>(o);
        http = std::make_shared<platform::net::HttpClient>(platform::net::HttpClientSettings{5.0f, 2});

        settings = std::make_shared<server::CoreServerSettings>();
        settings->setDevelopmentBuild(FIRE_DEVELOPMENT_BUILD);
        settings->SetBaseAddress(settings->ChosenServer(), srv.server->BaseUrl());
        settings->_S3BucketURL = srv.server->StorageUrl();
        settings->_entryPoint = "index";
        settings->SetSigningSecret(kSecret);
        if (withSession) settings->setSession(srv.server->Sessions().Issue(userId));

        clock = std::make_shared<server::FakeDeviceClock>();
        clock->SetUnixSeconds(1'000'000);
        user = std::make_shared<server::UserModel>();
        user->id_user = userId;
        saveSettings = std::make_shared<kernel::SaveSettings>();
        generator = std::make_shared<TestGenerator>();
        bus = std::make_shared<kernel::MessageBusController>(std::make_shared<kernel::MessageBus>());

        engineObject = platform::engine::GameObject::Create("Server");
        engine = engineObject->AddComponent<server::WebCallJsonEngine>();

        container = platform::di::Container::Create(nullptr, "save test");
        auto& c = *container;
        c.Bind<server::CoreServerSettings>().FromInstance(settings);
        c.Bind<kernel::KernelSettings>().FromInstance(std::make_shared<kernel::KernelSettings>());
        c.Bind<kernel::GameSettings>().FromInstance(std::make_shared<kernel::GameSettings>());
        c.Bind<server::IHoursDifferenceSource>().FromInstance(
            std::static_pointer_cast<server::IHoursDifferenceSource>(std::make_shared<FixedHours>()));
        c.Bind<server::analytics::IAnalyticsProvider>().FromInstance(
            std::static_pointer_cast<server::analytics::IAnalyticsProvider>(std::make_shared<NoAnalytics>()));
        c.Bind<kernel::IMessageBusGlobalSubscriber>().FromInstance(
            std::static_pointer_cast<kernel::IMessageBusGlobalSubscriber>(bus));
        c.Bind<kernel::IJsonSystem>().FromInstance(
            std::static_pointer_cast<kernel::IJsonSystem>(std::make_shared<kernel::JsonSystem>(nullptr)));
        c.Bind<platform::net::IHttpClient>().FromInstance(std::static_pointer_cast<platform::net::IHttpClient>(http));
        c.BindInterfacesTo<server::WebCallDefaultScheduler>().AsSingle();
        c.BindInterfacesTo<server::CallSecuritySigner>().AsSingle();
        c.Bind<server::IWebCallEngine>().FromInstance(static_cast<server::IWebCallEngine*>(engine));
        c.Bind<server::CallFactory>().AsSingle();
        // Built by hand with the fake clock, so the device time it works from is moved by SetNow
        // and not by the machine.
        timeController = std::make_shared<server::ServerTimeController>(bus, clock);
        c.Bind<server::ServerTimeController>().FromInstance(timeController);
        c.Bind<server::UserModel>().FromInstance(user);
        c.Bind<kernel::SaveSettings>().FromInstance(saveSettings);
        c.Bind<kernel::SaveKeyConfig>().FromInstance(kernel::SaveKeyConfig::Load(FIRE_CONTENT_DIR));
        c.Bind<kernel::IPersistentModelGeneratorService<TestSaveModel>>().FromInstance(
            std::static_pointer_cast<kernel::IPersistentModelGeneratorService<TestSaveModel>>(generator));
        kernel::SaveCoreInstaller<TestSaveModel>::Install(c);
        EXPECT_TRUE(c.Build());
        // The engine was made by the game object, not by the container, so its dependencies are
        // injected by hand, and before the first frame is stepped.
        c.Inject(*engine);
        app->Step(0.1f);
        service = c.Resolve<kernel::SaveService<TestSaveModel>>();
        // Only created here; a test adds it to the service itself.
        listener = std::make_shared<RecordingListener>();
    }

    ~SaveDevice()
    {
        // The service and container let go before the application they work with is destroyed, and
        // the HTTP client shuts down once no more frames can run. The folder goes last.
        service.reset();
        container->Dispose();
        app.reset();
        http->Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dataFolder, ec);
    }

    void SetNow(std::int64_t seconds) { clock->SetUnixSeconds(seconds); }
    std::string SavePath() const { return service->LocalSaveFilePath(); }

    // Steps frames until the predicate holds (the server answers from its own threads).
    bool StepUntil(const std::function<bool()>& done, double seconds = 20)
    {
        // The limit is real time, while each pass adds 0.1 s of game time and sleeps 0.2 ms, so
        // one game second takes ten passes and may last only a few real milliseconds. Timeouts
        // counted in game time can therefore expire before a slow reply arrives. A condition that
        // already holds returns true without a frame.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            app->Step(0.1f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Counts since the device was made: after two events, waiting for one more means passing 3.
    bool StepUntilEvents(std::size_t n) { return StepUntil([&] { return listener->events.size() >= n; }); }

    platform::engine::LogCapture log;
    std::string dataFolder;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::net::HttpClient> http;
    std::shared_ptr<server::CoreServerSettings> settings;
    std::shared_ptr<server::FakeDeviceClock> clock;
    std::shared_ptr<server::ServerTimeController> timeController;
    std::shared_ptr<server::UserModel> user;
    std::shared_ptr<kernel::SaveSettings> saveSettings;
    std::shared_ptr<TestGenerator> generator;
    std::shared_ptr<kernel::MessageBusController> bus;
    std::shared_ptr<platform::di::Container> container;
    platform::engine::GameObject* engineObject = nullptr;
    server::WebCallJsonEngine* engine = nullptr;
    std::shared_ptr<kernel::SaveService<TestSaveModel>> service;
    std::shared_ptr<RecordingListener> listener;
};

} // namespace savetest
