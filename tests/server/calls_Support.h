/*
 * Provides a small world in which the call engine runs for real while its surroundings are
 * controlled by the test. CallsWorld wires the engine, its services and a transport through a
 * container, then steps frames on demand. Callbacks, bus events and analytics records are all
 * appended to one trace, so a test can compare the whole order of events with a list. The
 * transport is either a scripted fake or a real client that talks to LoopbackServer. Calls are
 * made through the world, started by the test and move forward only while frames are stepped.
 */
#pragma once

#include "coresystems/clans/ClanMemberJsonCreationConverter.h"
#include "kernel/GameSettings.h"
#include "kernel/KernelSettings.h"
#include "kernel/json/JsonSystem.h"
#include "kernel/messaging/MessageBus.h"
#include "kernel/messaging/MessageBusController.h"
#include "localserver/LocalServer.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/HttpClient.h"
#include "kernel/assertions/AssertionSystem.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/ErrorEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/calls/CallBase.h"
#include "server/calls/CallEcho.h"
#include "server/calls/CallFactory.h"
#include "server/calls/CallSecuritySigner.h"
#include "server/calls/CallSessionBinded.h"
#include "server/calls/CoreServerSettings.h"
#include "server/calls/IHoursDifferenceSource.h"
#include "server/calls/WebCallDefaultScheduler.h"
#include "server/calls/WebCallEngineEvents.h"
#include "server/calls/WebCallJsonEngine.h"
#include "server/calls/WebCallJsonEngineEventsHandler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace callstest {

// Shared by the client settings in CallsWorld and the options of LoopbackServer. Both sides need
// the same value, or the server could not match the client's signatures.
inline const std::string kSecret = "test-secret";

// One ordered record of what happened: callbacks, bus events and analytics records.
using Trace = std::vector<std::string>;

// Supplies a constant hour difference, so request texts do not depend on the machine's clock or
// time zone. The field is public and can be changed by a test before a call is made.
class FixedHours final : public server::IHoursDifferenceSource {
public:
    std::int32_t hours = -3;
    std::int32_t GetHoursDifferenceWithServer() override { return hours; }
};

// Describes an analytics record for the trace; later record kinds are added where they are tested.
inline std::function<std::string(const server::analytics::IEvent&)>& RecordDescriber()
{
    // The function is inline and its static is returned by reference, so there is one describer
    // for the whole test program. A test that assigns a new one changes it for later tests too,
    // until it is put back.
    static std::function<std::string(const server::analytics::IEvent&)> describe =
        [](const server::analytics::IEvent& e) -> std::string {
        if (auto* error = dynamic_cast<const server::analytics::ErrorEvent*>(&e)) return "analytics:" + error->Name();
        if (auto* design = dynamic_cast<const server::analytics::DesignEvent*>(&e)) {
            // Categories are joined with bars: a design event named N with categories a and b
            // gives "design:N|a|b". The categories may be absent and are tested before use.
            std::string text = "design:" + design->Name();
            if (design->Categories())
                for (const auto& c : *design->Categories()) text += "|" + c;
            return text;
        }
        // An unknown kind still leaves a mark, so an unexpected record breaks a trace comparison
        // instead of going unnoticed.
        return "analytics:?";
    };
    return describe;
}

// Keeps two views of each record: a short description in the shared trace, for checks of order,
// and the full texts in its own list, for searches. The trace is borrowed, not owned, and a null
// pointer switches that view off.
class RecordingAnalytics final : public server::analytics::IAnalyticsProvider {
public:
    explicit RecordingAnalytics(Trace* trace) : _trace(trace) {}
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const server::analytics::IEvent& e) override
    {
        if (_trace) _trace->push_back(RecordDescriber()(e));
        // The message goes only into this list. Were it in the trace as well, tests of order would
        // have to spell out each error text.
        if (auto* error = dynamic_cast<const server::analytics::ErrorEvent*>(&e))
            texts.push_back(error->Name() + "\n" + error->Message);
        if (auto* design = dynamic_cast<const server::analytics::DesignEvent*>(&e)) {
            std::string text = design->Name();
            if (design->Parameters())
                for (const auto& [k, v] : *design->Parameters()) text += "\n" + k + "=" + v;
            texts.push_back(text);
        }
        return true;
    }
    std::vector<std::string> texts;   // every record's texts, for the secrets check

private:
    Trace* _trace;
};

// A call that takes the session when it is created, as most game calls do.
class CallSessionAtCreation : public server::CallBase {
public:
    // Extends the base class's list with the settings, because Inject below resolves them. A
    // service resolved there should be named here too. The virtual method returns the same list
    // for a call known only by its base type.
    static platform::di::NeedList Needs()
    {
        auto needs = CallBase::Needs();
        needs.push_back(platform::di::Need::Of<server::CoreServerSettings>());
        return needs;
    }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& c) override
    {
        // The base class is injected first, then this class adds its own parts. The session is
        // read at this moment and stored as a parameter, so a session set on the settings after
        // the call was made does not reach it.
        CallBase::Inject(c);
        setCommand("/Test/Bound");
        AddParameter("session", c.Resolve<server::CoreServerSettings>()->session());
    }
    void SetUser(const std::string& id) { AddParameter("id_user", id); }
    // Lists what can be read from a reply: the base class's fields and "user".
    static void JsonFields(platform::json::FieldList<CallSessionAtCreation>& f)
    {
        f.Base<CallBase>();
        f.Field("user", &CallSessionAtCreation::user);
    }
    // The override is needed although its body looks generic. Here *this has the derived type, so
    // "user" is read as well; in a method of the base class it would be a CallBase and that field
    // would be skipped.
    void PopulateReply(kernel::IJsonSystem& json, std::string_view reply) override { json.PopulateObject(reply, *this); }
    std::string user;
};

// A call that takes the session when it is started.
class CallSessionAtStart : public server::CallSessionBinded {
public:
    // Only the route is set here. The session is left to the base class, so a change made between
    // creating and starting the call can still count.
    CallSessionAtStart() { setCommand("Test/Bound"); }
    void SetUser(const std::string& id) { AddParameter("id_user", id); }
};

// A call with a route and priority of the test's choosing.
class CallRoute : public server::CallBase {
public:
    // Must run before the call is started, since it supplies the route. It writes members that the
    // base class keeps from outside callers, which is why this small class exists.
    void Set(std::string route, ePriority priority = ePriority::PRIORITY_NORMAL)
    {
        setCommand(std::move(route));
        _priority = priority;
    }
    void Param(const std::string& name, std::string value) { AddParameter(name, std::move(value)); }
};

inline std::string TempDir(const std::string& tag)
{
    // The random number keeps runs and tests that use the same tag apart. The folder is not
    // removed here; LoopbackServer deletes its own.
    auto dir = std::filesystem::temp_directory_path() / ("fire-calls-" + tag + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

// An application with the call engine on a scene object, its services in a container, and a trace of
// every outcome event. The transport is the scripted fake or a real client to the local server.
// Steps frames until the predicate holds (real transports answer from other threads).
inline bool StepAppUntil(platform::engine::Application& app, const std::function<bool()>& done, double seconds)
{
    // The limit is in real time, while each step moves the application's clock by 0.1 s. With a
    // pause of 200 microseconds a step, up to about 500 s of application time can pass in one real
    // second, so waits measured in application time end quickly.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds returns true without
    // stepping a frame, even with a limit of zero.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        app.Step(0.1f);
        // The pause gives the transport's and the server's threads room to work instead of letting
        // this loop take a whole core.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Whether the trace holds an entry starting with `prefix`.
inline bool TraceHas(const std::vector<std::string>& trace, const std::string& prefix)
{
    // Searching backwards from position 0 can match only at the start of the entry. "success"
    // therefore finds "success 1/99" but not "CallSuccessEvent", and "CallServerErrorEvent" finds
    // the entry whatever code follows it.
    for (const auto& t : trace)
        if (t.rfind(prefix, 0) == 0) return true;
    return false;
}

// Owns the application, the container and the services, and keeps them public so that tests can
// script the transport or change settings midway. The constructor ends with one step, so a test
// begins with the send loop already running. One world is meant for one scenario, since the trace
// and the log keep growing.
class CallsWorld {
public:
    explicit CallsWorld(std::shared_ptr<platform::net::IHttpClient> http = nullptr, bool developmentBuild = true,
                        bool withEventsHandler = false)
    {
        platform::engine::ApplicationOptions o;
        o.consoleLog = false;
        // Sequential jobs and a fixed seed make runs repeatable, and a new data folder keeps
        // stored preferences from carrying over between worlds.
        o.sequentialJobs = true;
        o.seed = 1;
        o.developmentBuild = developmentBuild;
        o.dataFolder = TempDir("prefs");
        app = std::make_unique<platform::engine::Application>(o);
        // The fake is created only when no transport is given. With a real one, the fake pointer
        // stays null and must not be used by the test.
        if (!http) {
            // The fake asks for the frame number through this function when it needs one, so
            // requests can be placed in frames.
            fake = std::make_shared<platform::net::FakeHttpClient>(
                [] { return platform::engine::Time::Current().frameCount(); });
            http = fake;
        }
        // The parameter hides the member of the same name, hence the explicit this.
        this->http = http;

        settings = std::make_shared<server::CoreServerSettings>();
        settings->setDevelopmentBuild(developmentBuild);
        // Gives the local server a fixed address for the fake. Tests that use the loopback server
        // replace it before they start a call.
        settings->SetBaseAddress(server::eSelectedServer::local, "http://fake.test/");
        settings->SetSigningSecret(kSecret);
        kernelSettings = std::make_shared<kernel::KernelSettings>();
        hours = std::make_shared<FixedHours>();
        analytics = std::make_shared<RecordingAnalytics>(&trace);
        bus = std::make_shared<kernel::MessageBusController>(std::make_shared<kernel::MessageBus>());

        engineObject = platform::engine::GameObject::Create("Server");
        engine = engineObject->AddComponent<server::WebCallJsonEngine>();

        container = platform::di::Container::Create(nullptr, "calls test");
        auto& c = *container;
        c.Bind<server::CoreServerSettings>().FromInstance(settings);
        c.Bind<kernel::KernelSettings>().FromInstance(kernelSettings);
        c.Bind<kernel::GameSettings>().FromInstance(std::make_shared<kernel::GameSettings>());
        // The pointer is cast so that it has the interface type under which it is bound; the typed
        // pointer kept in the world still reaches the concrete object.
        c.Bind<server::IHoursDifferenceSource>().FromInstance(std::static_pointer_cast<server::IHoursDifferenceSource>(hours));
        c.Bind<server::analytics::IAnalyticsProvider>().FromInstance(
            std::static_pointer_cast<server::analytics::IAnalyticsProvider>(analytics));
        c.Bind<kernel::IMessageBusGlobalSubscriber>().FromInstance(
            std::static_pointer_cast<kernel::IMessageBusGlobalSubscriber>(bus));
        // Clan members arrive through the member converter, as the project context binds it.
        c.Bind<kernel::IJsonSystem>().FromInstance(std::static_pointer_cast<kernel::IJsonSystem>(
            std::make_shared<kernel::JsonSystem>(std::make_shared<coresystems::ClanMemberJsonCreationConverter>())));
        c.Bind<platform::net::IHttpClient>().FromInstance(http);
        c.BindInterfacesTo<server::WebCallDefaultScheduler>().AsSingle();
        c.BindInterfacesTo<server::CallSecuritySigner>().AsSingle();
        // The engine belongs to its scene object, and the container is handed a plain pointer to
        // it. That is why the destructor disposes of the container before it destroys the
        // application.
        c.Bind<server::IWebCallEngine>().FromInstance(static_cast<server::IWebCallEngine*>(engine));
        c.Bind<server::CallFactory>().AsSingle();
        // The factories for the call types made by these tests are bound here. A new test call
        // type needs a line of its own before Make can create it.
        c.BindFactory<server::CallEcho::Factory>().NonLazy();
        c.BindFactory<server::CallCreator<CallSessionAtCreation>>().NonLazy();
        c.BindFactory<server::CallCreator<CallSessionAtStart>>().NonLazy();
        c.BindFactory<server::CallCreator<CallRoute>>().NonLazy();
        // Off by default, so most tests see the engine alone. The tests that search for secrets
        // turn it on, because the handler adds reports of its own to analytics. The assertion
        // system is bound along with it, as the handler takes one in its constructor.
        if (withEventsHandler) {
            c.Bind<kernel::AssertionSystemSettings>().FromInstance(std::make_shared<kernel::AssertionSystemSettings>());
            c.BindInterfacesTo<kernel::AssertionSystem>()
                .AsSingle()
                .WithConstructor<kernel::AssertionSystemSettings, server::analytics::IAnalyticsProvider>();
            c.BindInterfacesTo<server::WebCallJsonEngineEventsHandler>()
                .AsSingle()
                .NonLazy()
                .WithConstructor<kernel::IMessageBusGlobalSubscriber, server::analytics::IAnalyticsProvider,
                                 kernel::IJsonSystem, kernel::IAssertionSystem>();
        }
        EXPECT_TRUE(c.Build());
        // The engine was created by the scene object and not by the container, so its services
        // have to be injected by hand, after the build and before the first frame.
        c.Inject(*engine);
        // Subscribed before the first step, so no event can be missed.
        SubscribeTrace();
        app->Step(0.1f);   // the engine starts its send loop
    }

    // Takes things down in order of use: the container that points to the engine, then the
    // application that owns the engine, and last the transport, which thus still exists while the
    // engine is destroyed. A transport passed in by the test is shut down as well.
    ~CallsWorld()
    {
        container->Dispose();
        app.reset();
        if (http) http->Shutdown();
    }

    template <class T>
    std::shared_ptr<T> Make()
    {
        // The returned call is created through the factory but not started; the test sets it up
        // and calls Call itself.
        return container->Resolve<server::CallFactory>()->Create<T>();
    }

    // Callbacks that note themselves in the trace.
    server::CallBase::Callback Ok(std::function<void(server::CallBase&)> then = {})
    {
        // The entry is written before the extra action runs, so an action that throws or stops the
        // engine still leaves its mark. With result 1 and code 99 the entry reads "success 1/99".
        // The callback holds a pointer to this world and must not run after it is gone.
        return [this, then](server::CallBase& c) {
            trace.push_back("success " + std::to_string(c.result) + "/" + std::to_string(c.errorCode));
            if (then) then(c);
        };
    }
    server::CallBase::Callback Fail(std::function<void(server::CallBase&)> then = {})
    {
        // Works as the success callback does, but reads the codes at the time of failure, when the
        // engine may have changed them: "failure 0/4" follows a time-out.
        return [this, then](server::CallBase& c) {
            trace.push_back("failure " + std::to_string(c.result) + "/" + std::to_string(c.errorCode));
            if (then) then(c);
        };
    }

    // Steps a fixed number of frames, which suits the fake; for a real transport use StepUntil, as
    // the number of frames it needs is not known.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) app->Step(0.1f);
    }
    // The limit is in real seconds. The result is false when it runs out, so a test should assert
    // it before relying on the trace.
    bool StepUntil(const std::function<bool()>& done, double seconds = 20) { return StepAppUntil(*app, done, seconds); }
    bool Has(const std::string& prefix) const { return TraceHas(trace, prefix); }

    // Declared first, so it is constructed before the application and destroyed after it, which
    // lets it catch messages from start to end.
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::net::FakeHttpClient> fake;
    std::shared_ptr<platform::net::IHttpClient> http;
    std::shared_ptr<server::CoreServerSettings> settings;
    std::shared_ptr<kernel::KernelSettings> kernelSettings;
    std::shared_ptr<FixedHours> hours;
    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<kernel::MessageBusController> bus;
    std::shared_ptr<platform::di::Container> container;
    // Both pointers are borrowed from the application and are valid only while it exists.
    platform::engine::GameObject* engineObject = nullptr;
    server::WebCallJsonEngine* engine = nullptr;
    Trace trace;

private:
    // Notes the outcome events in the same list as the callbacks, which fixes their order relative
    // to each other. The handlers capture this world.
    void SubscribeTrace()
    {
        using kernel::MessageHandler;
        bus->SubscribeToGlobalBus<server::OnCallBaseOk>(
            MessageHandler::Lambda<server::OnCallBaseOk>([this](auto&) { trace.push_back("OnCallBaseOk"); }));
        bus->SubscribeToGlobalBus<server::OnCallAnotherDeviceError>(MessageHandler::Lambda<server::OnCallAnotherDeviceError>(
            [this](auto&) { trace.push_back("OnCallAnotherDeviceError"); }));
        bus->SubscribeToGlobalBus<server::CallSuccessEvent>(
            MessageHandler::Lambda<server::CallSuccessEvent>([this](auto&) { trace.push_back("CallSuccessEvent"); }));
        // The server error carries its code as text and the proxy error carries a number, so only
        // the latter is converted. A code of 4 gives "CallServerErrorEvent 4".
        bus->SubscribeToGlobalBus<server::CallServerErrorEvent>(MessageHandler::Lambda<server::CallServerErrorEvent>(
            [this](auto& e) { trace.push_back("CallServerErrorEvent " + e.ErrorId); }));
        bus->SubscribeToGlobalBus<server::CallProxyErrorEvent>(MessageHandler::Lambda<server::CallProxyErrorEvent>(
            [this](auto& e) { trace.push_back("CallProxyErrorEvent " + std::to_string(e.ErrorCode)); }));
        bus->SubscribeToGlobalBus<server::CallClientErrorEvent>(
            MessageHandler::Lambda<server::CallClientErrorEvent>([this](auto&) { trace.push_back("CallClientErrorEvent"); }));
    }
};

// A real transport that notes every post it is given.
class CountingClient final : public platform::net::IHttpClient {
public:
    // Wraps a real client whose time-out can be shortened, so a test of a hanging server need not
    // wait long.
    explicit CountingClient(float timeoutSeconds = 5.0f)
        : _inner(std::make_shared<platform::net::HttpClient>(platform::net::HttpClientSettings{timeoutSeconds, 4}))
    {
    }
    std::shared_ptr<platform::net::HttpRequest> PostForm(const std::string& url,
                                                         const std::vector<platform::net::FormField>& fields) override
    {
        // The post is noted before it is handed on, so it counts even if it later fails or times
        // out; each retry adds an entry. The entries have the fake's record type, so tests read
        // both transports alike.
        posts.push_back({"POST", url, fields, platform::engine::Time::Current().frameCount()});
        return _inner->PostForm(url, fields);
    }
    // Passed on without being noted: the list holds posts only.
    std::shared_ptr<platform::net::HttpRequest> Get(const std::string& url) override { return _inner->Get(url); }
    void DrainCompletions() override { _inner->DrainCompletions(); }
    void Shutdown() override { _inner->Shutdown(); }

    std::vector<platform::net::FakeHttpClient::Recorded> posts;

private:
    std::shared_ptr<platform::net::HttpClient> _inner;
};

// The local server on loopback with a fresh database, and a real client to it.
class LoopbackServer {
public:
    explicit LoopbackServer(float stallSeconds = 5.0f)
    {
        dir = TempDir("server");
        // The database lies in this server's own temporary folder, so no data is shared between
        // tests. The stall time sets how long an injected stall holds a request.
        localserver::LocalServerOptions options{0, dir + "/fire.sqlite", "", kSecret, stallSeconds, true};
        server = std::make_unique<localserver::LocalServer>(options);
        localserver::RegisterAllRoutes(*server);
        // Answers with the user id that the server worked out, so a test can compare it with the
        // one it sent. The route is added before the server starts.
        server->AddRoute({"Test/Bound", true, "id_user", [](localserver::RouteContext& ctx) {
                              localserver::RouteReply r;
                              r.fields["user"] = ctx.userId;
                              return r;
                          }});
        std::string error;
        started = server->Start(error);
        // Fatal assertions cannot be used in a constructor, so a failed start is recorded with its
        // reason and also kept in the flag.
        EXPECT_TRUE(started) << error;
    }
    ~LoopbackServer()
    {
        // The server goes first, so that it has let go of the database file before the folder is
        // deleted. The removal reports through an error code, because an exception leaving a
        // destructor would end the test program.
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
    std::unique_ptr<localserver::LocalServer> server;
    bool started = false;
};

} // namespace callstest
