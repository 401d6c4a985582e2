#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpTypes.h"
#include "server/calls/IWebCallEngine.h"

#include <chrono>
#include <exception>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {
class IJsonSystem;
class IMessageBusGlobalSubscriber;
} // namespace kernel
namespace platform::net {
class IHttpClient;
class HttpRequest;
}
namespace server::analytics {
class IAnalyticsProvider;
}

namespace server {

class CallBase;
class CoreServerSettings;
class ISecuritySigner;
class IWebCallScheduler;
struct WebCallJsonEngineSettings;

// The server-call engine: queues calls by priority, posts them signed, retries network failures,
// reads replies onto the calls and ends each call exactly once, publishing its outcome on the bus.
// A scene component; its send loop and send routines are routines of the component. Main thread only.
class WebCallJsonEngine : public platform::engine::Component,
                          public IWebCallEngine,
                          public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IWebCallEngine>;

    WebCallJsonEngine() = default;
    ~WebCallJsonEngine() override;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // For hosts without a container (tools, benchmarks).
    void SetServices(std::shared_ptr<IWebCallScheduler> scheduler, std::shared_ptr<ISecuritySigner> signer,
                     std::shared_ptr<CoreServerSettings> settings, std::shared_ptr<kernel::IJsonSystem> json,
                     std::shared_ptr<kernel::IMessageBusGlobalSubscriber> messageBus,
                     std::shared_ptr<analytics::IAnalyticsProvider> analyticsProvider,
                     std::shared_ptr<platform::net::IHttpClient> http);

    void Start() override { InitEngine(); }
    void OnDestroy() override;
    void OnApplicationQuit() override;
    // Whether a request of this engine is waiting for its reply.
    bool HasRequestInFlight() const;
    // Whether a call is still queued, being sent, awaiting its reply or having its reply handled: false
    // once every call given so far has ended (hosts that must wait for the server's answers ask it).
    bool HasPendingCalls() const;

    // IWebCallEngine
    void AddNewCall(std::shared_ptr<CallBase> call) override;
    void InitEngine() override;
    void Stop() override;

    static bool IsServerReplyError(const CallBase& call);
    // A text as it may leave the engine for a log or an event: the current session and every session of
    // `reply` redacted wherever they appear.
    std::string Redact(std::string_view text, std::string_view reply = {}) const;
    static bool IsValidReply(std::string_view reply);
    static bool IsProxyError(std::string_view reply);

    std::shared_ptr<IWebCallScheduler> _scheduler;
    std::shared_ptr<ISecuritySigner> signer;
    std::shared_ptr<CoreServerSettings> settings;
    std::shared_ptr<kernel::IJsonSystem> json;
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _messageBus;
    std::shared_ptr<analytics::IAnalyticsProvider> _analyticsProvider;
    std::shared_ptr<WebCallJsonEngineSettings> _settings;
    std::shared_ptr<platform::net::IHttpClient> _http;

private:
    void Dispatch(const std::shared_ptr<CallBase>& call);
    platform::engine::Routine SendCalls();
    platform::engine::Routine ProcessCall(std::shared_ptr<CallBase> call);

    void EndAfterNetworkFailure(const std::shared_ptr<CallBase>& call, const std::string& reply);
    void EndWithReply(const std::shared_ptr<CallBase>& call, const std::string& reply);
    void EndUnreadable(const std::shared_ptr<CallBase>& call, const std::string& reply, std::exception_ptr error);
    void EndInClientFailure(const std::shared_ptr<CallBase>& call, const std::string& reply, std::exception_ptr error);
    // Runs ProcessResult where a throwing callback must not escape: logs it and reports it once.
    bool ProcessResultGuarded(const std::shared_ptr<CallBase>& call, const std::string& reply, bool& clientErrorPublished);
    void PublishClientError(const std::shared_ptr<CallBase>& call, const std::string& reply, std::exception_ptr error);
    void EnsureDrainHook();
    // At the application's quit no frame runs again: the calls still queued, and those added while the
    // quit is delivered (the quit save's upload), are sent and answered here, and requests in flight
    // awaited, within quitFlushSeconds for the whole quit.
    void FlushAtQuit();
    static bool Quitting();

    platform::engine::RoutineHandle _sendLoop;
    // The requests sent and not yet seen done or cancelled. Held, not watched: a transport may hand a
    // request's object out again once nobody holds it, and a watcher would then see another request.
    std::vector<std::shared_ptr<platform::net::HttpRequest>> _inFlight;
    // A call's address and form, kept between calls: they are filled and handed to the transport in one
    // go, which copies what it sends, so their room serves every upload of the game.
    std::string _sendUrl;
    std::vector<platform::net::FormField> _sendForm{{"data", {}}, {"data2", {}}};
    // The redacted reply a success event shows, kept between calls, and whether an event shows it now.
    std::string _successReply;
    bool _successReplyTold = false;
    // The calls between their send's start and their end; shared with their send routines, which may
    // outlive the engine.
    std::shared_ptr<int> _callsBeingSent = std::make_shared<int>(0);
    std::optional<std::chrono::steady_clock::time_point> _quitDeadline;
    // Shared with the calls the engine holds; Stop turns it false so those calls stay silent.
    std::shared_ptr<bool> _live = std::make_shared<bool>(true);
    platform::engine::HookId _drainHook = 0;
    platform::engine::Application* _hookOwner = nullptr;
};

} // namespace server
