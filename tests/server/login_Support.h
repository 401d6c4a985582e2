/*
 * Puts a whole login run into one process: a content folder, a restartable server over it, and a
 * client whose objects are wired through a container and stepped frame by frame. Bus events and
 * the analytics records worth checking land in one shared list of strings, so a test can compare
 * their order. A caller makes the content folder first, then the server on it, then the client,
 * which takes its addresses from the running server. Run starts the login task and steps the
 * application until the trace shows a loaded user or a login error.
 */
#pragma once

// A client world that logs in against the local server on loopback: the real call engine, models,
// downloader, geolocation lookup and login task, over a real HTTP client whose GETs a test can fail.
#include "tests/server/calls_Support.h"

#include "localserver/LoginRoutes.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/Preferences.h"
#include "platform/localization/Localization.h"
#include "server/UserModel.h"
#include "server/analytics/CompleteRegistrationEvent.h"
#include "server/analytics/ResourceEvent.h"
#include "server/calls/UserSocialCalls.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/geoip/CallGeoIp.h"
#include "server/login/CallUserController.h"
#include "server/login/CallUserLogin.h"
#include "server/login/CallUserRegister.h"
#include "server/login/EventUserLoaded.h"
#include "server/login/GenericDownloader.h"
#include "server/login/IAuthenticationSystem.h"
#include "server/login/LoginErrorEvent.h"
#include "server/login/LoginOkEvent.h"
#include "server/login/ServerTimeController.h"
#include "server/login/ServerTimeControllerInstaller.h"
#include "server/login/TaskLoginOrRegister.h"

#include <fstream>
#include <map>
#include <mutex>

namespace logintest {

using callstest::Trace;

// A real client whose GETs of a chosen address can be made to fail at the network level or to answer
// an error page, a given number of times.
class ScriptedGetClient final : public platform::net::IHttpClient {
public:
    ScriptedGetClient() : _inner(std::make_shared<platform::net::HttpClient>(platform::net::HttpClientSettings{5.0f, 4})) {}
    std::shared_ptr<platform::net::HttpRequest> PostForm(const std::string& url,
                                                         const std::vector<platform::net::FormField>& fields) override
    {
        return _inner->PostForm(url, fields);
    }
    std::shared_ptr<platform::net::HttpRequest> Get(const std::string& url) override
    {
        // Noted before the scripts are consulted, so scripted and forwarded GETs both count in
        // GetsEndingWith. Forms posted through PostForm are not noted.
        gets.push_back(url);
        // Scripts are tried in key order and the first one that matches and has uses left answers.
        // A used-up script is passed over, so another matching suffix or the real client takes the
        // request.
        for (auto& [suffix, script] : scripts) {
            // The length test has to come first: the sizes are unsigned, so the subtraction would
            // wrap for an address shorter than the suffix.
            if (url.size() < suffix.size() || url.compare(url.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
            if (script.count <= 0) continue;
            --script.count;
            // The request goes back uncompleted and its reply waits in _scripted until the next
            // DrainCompletions, which gives the caller time to attach its handler.
            auto request = std::make_shared<platform::net::HttpRequest>();
            _scripted.emplace_back(request, script.reply);
            return request;
        }
        return _inner->Get(url);
    }
    void DrainCompletions() override
    {
        // The list is moved out before any request completes, because a completion handler may
        // retry at once and call Get, which appends to _scripted. Looping over the member itself
        // would then run on invalid iterators. A retry made here waits for the next drain.
        auto due = std::move(_scripted);
        _scripted.clear();
        for (auto& [request, reply] : due) request->Complete(reply);
        _inner->DrainCompletions();
    }
    void Shutdown() override { _inner->Shutdown(); }

    // With a count of 2 the first two matching GETs fail and the third goes through to the real
    // client. Calling again for the same suffix replaces the script together with whatever was
    // left of its count.
    void FailGets(const std::string& suffix, int count)
    {
        scripts[suffix] = {count, {true, "connection refused", 0, {}}};
    }
    // Shares the map with FailGets, so for one suffix the later of the two calls wins. The
    // scripted reply is a finished exchange with a status and a body, not a network failure.
    void AnswerGets(const std::string& suffix, int status, std::string body, int count)
    {
        scripts[suffix] = {count, {false, {}, status, std::move(body)}};
    }
    // Counts since construction, whatever the outcome: two scripted failures followed by a real
    // answer give 3.
    int GetsEndingWith(const std::string& suffix) const
    {
        int n = 0;
        for (const auto& url : gets)
            if (url.size() >= suffix.size() && url.compare(url.size() - suffix.size(), suffix.size(), suffix) == 0) ++n;
        return n;
    }

    struct Script {
        // Matching GETs this script still has to answer. At zero the entry stays in the map but
        // has no effect.
        int count = 0;
        platform::net::HttpResponse reply;
    };
    std::map<std::string, Script> scripts;
    std::vector<std::string> gets;

private:
    std::shared_ptr<platform::net::HttpClient> _inner;
    // Requests already handed out whose replies are still due, in the order they were asked for.
    std::vector<std::pair<std::shared_ptr<platform::net::HttpRequest>, platform::net::HttpResponse>> _scripted;
};

// Sign-in that succeeds at once, calling back from inside Authenticate; the second callback is
// never used. Authenticate leaves signedIn alone, so that flag changes only when a test sets it or
// SignOff clears it.
class FakeAuthentication final : public server::IAuthenticationSystem {
public:
    std::string SocialNetworkName() const override { return "GooglePlay"; }
    void Authenticate(Callback onSucceed, Callback) override
    {
        if (onSucceed) onSucceed(id);
    }
    bool IsAuthenticated() override { return signedIn; }
    // Empty while signed out, even though id keeps its value for a later Authenticate.
    std::string GetUserId() override { return signedIn ? id : std::string(); }
    void SignOff() override { signedIn = false; }
    bool signedIn = false;
    std::string id = "g-account-1";
};

// The analytics records that login sends, in the trace.
class LoginAnalytics final : public server::analytics::IAnalyticsProvider {
public:
    // The trace is borrowed. LoginWorld passes the address of its own member, so no record may be
    // sent after that world is gone.
    explicit LoginAnalytics(Trace* trace) : _trace(trace) {}
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    // Three kinds of event leave a line, such as "resource <type> <amount> <item type>". Other
    // kinds are dropped but still answered with true, so the sender sees them as delivered.
    bool SendEvent(const server::analytics::IEvent& e) override
    {
        if (auto* r = dynamic_cast<const server::analytics::ResourceEvent*>(&e))
            _trace->push_back("resource " + r->ResourceType() + " " + std::to_string(r->ResourceAmount()) + " " +
                              r->ItemType());
        else if (dynamic_cast<const server::analytics::CompleteRegistrationEvent*>(&e))
            _trace->push_back("CompleteRegistration");
        else if (auto* error = dynamic_cast<const server::analytics::ErrorEvent*>(&e))
            _trace->push_back("error " + error->Name());
        return true;
    }

private:
    Trace* _trace;
};

// A content folder for the server: the bundle and the entry point.
class ServerContent {
public:
    explicit ServerContent(const std::string& bundle)
    {
        root = callstest::TempDir("content");
        // An ofstream does not create missing folders, so both must exist before the files are
        // written.
        std::filesystem::create_directories(root + "/gamedata");
        std::filesystem::create_directories(root + "/config");
        // Each stream is a temporary that closes at the end of its statement, so the file is
        // complete on disk before the next step.
        std::ofstream(root + "/config/CoreServerSettings.json") << R"({"_entryPoint":"index"})";
        std::ofstream(root + "/config/LocalServerSettings.json") << R"({"country":"ES"})";
        SetBundle(bundle);
    }
    ~ServerContent()
    {
        // The error_code form keeps remove_all from throwing on a file system error; an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Replaces the whole file, since opening for output truncates it. Binary mode keeps the text
    // byte for byte on every platform.
    void SetBundle(const std::string& text) { std::ofstream(root + "/gamedata/gamedata.json", std::ios::binary) << text; }
    std::string root;
};

inline const std::string kBundle =
    R"({"gameData":{"resources":{"gems":{"id":"gems","resource":"gems","initial":50,"premium":true},)"
    R"("coins":{"id":"coins","resource":"coins","initial":0}},"config":{"config":{"required_version":0.1}}}})";

// The local server on a fixed data folder, restartable.
class Server {
public:
    // Start runs in the body, when all members exist: it reads dir and content, and the observer
    // it installs uses mutex and posts.
    explicit Server(const std::string& contentRoot) : dir(callstest::TempDir("login-server")), content(contentRoot) { Start(); }
    ~Server()
    {
        // Destroyed by hand before the folder goes, because its database lies there. It also has
        // to go before mutex and posts, which the observer uses; left to member order, those two
        // would be destroyed first.
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Start()
    {
        server = std::make_unique<localserver::LocalServer>(
            localserver::LocalServerOptions{0, dir + "/fire.sqlite", content, callstest::kSecret, 5.0f, true});
        localserver::RegisterAllRoutes(*server);
        // The lock lets the server call this from a thread of its own while the test reads posts.
        server->SetRequestObserver([this](const localserver::ObservedRequest& r) {
            std::lock_guard lock(mutex);
            // With exceptions turned off, a body that is not JSON is stored as a discarded value
            // and does not throw inside the server.
            posts.push_back({r.route, nlohmann::json::parse(r.data, nullptr, false)});
        });
        std::string error;
        // ASSERT_TRUE needs a function returning void, which is why this is not written in the
        // constructor. It leaves only Start; the caller carries on with the failure recorded.
        ASSERT_TRUE(server->Start(error)) << error;
    }
    void Restart()
    {
        // The old server goes first so that two never hold the same database file. The new one
        // opens that file again, and posts is kept, so Posts covers the time before and after.
        server.reset();
        Start();
    }
    std::vector<std::pair<std::string, nlohmann::json>> Posts(const std::string& route)
    {
        // Copies are returned, so the test can go through them without the lock while further
        // requests arrive.
        std::lock_guard lock(mutex);
        std::vector<std::pair<std::string, nlohmann::json>> found;
        for (const auto& p : posts)
            if (p.first == route) found.push_back(p);
        return found;
    }
    std::string dir;
    std::string content;
    std::unique_ptr<localserver::LocalServer> server;
    std::mutex mutex;
    std::vector<std::pair<std::string, nlohmann::json>> posts;
};

// One start of the client on a data folder.
class LoginWorld {
public:
    // The data folder is neither created nor removed here, so a second world on the same folder
    // acts as the next start of the same client.
    LoginWorld(localserver::LocalServer& server, const std::string& dataFolder, bool signedIn = false)
    {
        platform::engine::ApplicationOptions o;
        o.consoleLog = false;
        // Sequential jobs and a fixed seed keep runs repeatable, so trace orders can be compared.
        o.sequentialJobs = true;
        o.seed = 1;
        o.developmentBuild = true;
        o.dataFolder = dataFolder;
        app = std::make_unique<platform::engine::Application>(o);
        http = std::make_shared<ScriptedGetClient>();

        settings = std::make_shared<server::CoreServerSettings>();
        settings->setDevelopmentBuild(true);
        // The server must already be started, as its addresses are read here. The secret set below
        // is the same one the server was given, so both sides sign alike.
        settings->SetBuiltinAddresses(server.BaseUrl(), server.StorageUrl());
        settings->SetSigningSecret(callstest::kSecret);
        analytics = std::make_shared<LoginAnalytics>(&trace);
        bus = std::make_shared<kernel::MessageBusController>(std::make_shared<kernel::MessageBus>());
        auth = std::make_shared<FakeAuthentication>();
        auth->signedIn = signedIn;

        root = platform::engine::GameObject::Create("Server");
        engine = root->AddComponent<server::WebCallJsonEngine>();
        downloader = root->AddComponent<server::GenericDownloader>();
        geoIp = root->AddComponent<server::CallGeoIp>();
        task = root->AddComponent<server::TaskLoginOrRegister>();

        container = platform::di::Container::Create(nullptr, "login test");
        auto& c = *container;
        c.Bind<server::CoreServerSettings>().FromInstance(settings);
        c.Bind<kernel::KernelSettings>().FromInstance(std::make_shared<kernel::KernelSettings>());
        c.Bind<kernel::GameSettings>().FromInstance(std::make_shared<kernel::GameSettings>());
        c.Bind<server::analytics::IAnalyticsProvider>().FromInstance(
            std::static_pointer_cast<server::analytics::IAnalyticsProvider>(analytics));
        c.Bind<kernel::IMessageBusGlobalSubscriber>().FromInstance(
            std::static_pointer_cast<kernel::IMessageBusGlobalSubscriber>(bus));
        c.Bind<kernel::IJsonSystem>().FromInstance(
            std::static_pointer_cast<kernel::IJsonSystem>(std::make_shared<kernel::JsonSystem>(nullptr)));
        c.Bind<platform::net::IHttpClient>().FromInstance(std::static_pointer_cast<platform::net::IHttpClient>(http));
        c.Bind<server::IAuthenticationSystem>().FromInstance(std::static_pointer_cast<server::IAuthenticationSystem>(auth));
        server::ServerTimeControllerInstaller::Install(c);
        c.BindInterfacesTo<server::WebCallDefaultScheduler>().AsSingle();
        c.BindInterfacesTo<server::CallSecuritySigner>().AsSingle();
        // AddComponent made these objects, not the container, so they are bound as existing
        // instances and get their own dependencies from the Inject calls after Build.
        c.Bind<server::IWebCallEngine>().FromInstance(static_cast<server::IWebCallEngine*>(engine));
        c.Bind<server::IGenericDownloader>().FromInstance(static_cast<server::IGenericDownloader*>(downloader));
        c.Bind<server::ICallGeoIp>().FromInstance(static_cast<server::ICallGeoIp*>(geoIp));
        c.Bind<server::CallFactory>().AsSingle();
        // Interface and concrete type lead to one single instance, so StaticModel returns the very
        // object that the login code reaches through the interface.
        c.Bind<server::gamedata::IGameStaticModel, server::gamedata::GameStaticModel>()
            .To<server::gamedata::GameStaticModel>()
            .AsSingle();
        c.Bind<server::gamedata::IGameDynamicModel, server::gamedata::GameDynamicModel>()
            .To<server::gamedata::GameDynamicModel>()
            .AsSingle();
        c.Bind<server::UserModel>().AsSingle();
        c.BindInterfacesAndSelfTo<server::CallUserController>().AsSingle();
        c.BindFactory<server::CallUserLogin::Factory>().NonLazy();
        c.BindFactory<server::CallUserRegister::Factory>().NonLazy();
        c.BindFactory<server::CallGameDataRefresh::Factory>().NonLazy();
        // A constructor cannot use the fatal ASSERT form. Injection has to wait until the bindings
        // are built.
        EXPECT_TRUE(c.Build());
        c.Inject(*engine);
        c.Inject(*downloader);
        c.Inject(*geoIp);
        c.Inject(*task);
        // Done before the first Step, so an event raised in that frame already reaches the trace.
        Subscribe();
        app->Step(0.1f);
    }
    ~LoginWorld()
    {
        // The container holds plain pointers to scene components, so it is disposed while the
        // application still stands. The HTTP client is shut down last, when nothing is stepped any
        // more that could send through it.
        container->Dispose();
        app.reset();
        http->Shutdown();
    }

    void Start() { task->DoStart(); }
    bool StepUntil(const std::function<bool()>& done, double seconds = 20)
    {
        return callstest::StepAppUntil(*app, done, seconds);
    }
    bool Has(const std::string& prefix) const { return callstest::TraceHas(trace, prefix); }
    // Ends the run: finished when the login either completed or failed, then a few frames more.
    bool Run()
    {
        Start();
        // Trace lines go on after the event name, as in "EventUserLoaded task=1", so the end is
        // found by prefix.
        bool ended = StepUntil([&] { return Has("EventUserLoaded") || Has("LoginErrorEvent"); });
        for (int i = 0; i < 5; ++i) app->Step(0.1f);
        return ended;
    }
    std::shared_ptr<server::gamedata::GameStaticModel> StaticModel()
    {
        return container->Resolve<server::gamedata::GameStaticModel>();
    }
    std::shared_ptr<server::UserModel> User() { return container->Resolve<server::UserModel>(); }

    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<ScriptedGetClient> http;
    std::shared_ptr<server::CoreServerSettings> settings;
    std::shared_ptr<LoginAnalytics> analytics;
    std::shared_ptr<kernel::MessageBusController> bus;
    std::shared_ptr<FakeAuthentication> auth;
    std::shared_ptr<platform::di::Container> container;
    platform::engine::GameObject* root = nullptr;
    server::WebCallJsonEngine* engine = nullptr;
    server::GenericDownloader* downloader = nullptr;
    server::CallGeoIp* geoIp = nullptr;
    server::TaskLoginOrRegister* task = nullptr;
    Trace trace;

private:
    void Subscribe()
    {
        using kernel::MessageHandler;
        // Notes what was already in place when the event arrived. A line "session=1 clock=1
        // bundle=0" would mean that the session and the server time were stored before the static
        // model had resources.
        bus->SubscribeToGlobalBus<server::OnCallBaseOk>(MessageHandler::Lambda<server::OnCallBaseOk>([this](auto&) {
            auto model = StaticModel();
            trace.push_back(std::string("OnCallBaseOk session=") + (settings->session().empty() ? "0" : "1") +
                            " clock=" + (container->Resolve<server::ServerTimeController>()->ServerReferenceTime() ? "1" : "0") +
                            " bundle=" + (model->Resources().empty() ? "0" : "1"));
        }));
        // The flag tells whether the task already counted as completed when listeners heard the
        // event, so a change of order inside the task shows up in the trace.
        bus->SubscribeToGlobalBus<server::LoginOkEvent>(MessageHandler::Lambda<server::LoginOkEvent>([this](auto&) {
            trace.push_back(std::string("LoginOkEvent task=") + (task->IsCompleted() ? "1" : "0"));
        }));
        // Result 2 with error code 904 is traced as "LoginErrorEvent 2/904".
        bus->SubscribeToGlobalBus<server::LoginErrorEvent>(MessageHandler::Lambda<server::LoginErrorEvent>([this](auto& e) {
            trace.push_back("LoginErrorEvent " + std::to_string(e.result) + "/" + std::to_string(e.errorCode));
        }));
        bus->SubscribeToGlobalBus<server::EventUserLoaded>(MessageHandler::Lambda<server::EventUserLoaded>([this](auto&) {
            trace.push_back(std::string("EventUserLoaded task=") + (task->IsCompleted() ? "1" : "0"));
        }));
    }
};

} // namespace logintest
