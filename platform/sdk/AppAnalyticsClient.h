#pragma once

#include "platform/sdk/SdkCallLog.h"

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform::sdk {

// Stand-in for the app-analytics service's client, which also carries push messaging. Events may be
// refused (the call throws); the dependency check completes on a worker thread.
class AppAnalyticsClient {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                                  UnavailablePermission, UnavailableUpdating, UnavailableUpdaterequired,
                                  UnavailableOther };
    struct App {
        std::string name = "[DEFAULT]";
    };
    struct Message {
        std::string from;
        std::map<std::string, std::string> data;
    };
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const Message& message)>;

    AppAnalyticsClient() : _log("AppAnalytics") {}
    ~AppAnalyticsClient();
    static std::shared_ptr<AppAnalyticsClient> Shared();

    // Runs `continuation` with the status on a worker thread; the future is ready after it returned.
    std::shared_future<void> CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    // The status the next check reports (Available by default).
    void SetDependencyStatus(DependencyStatus status) { _status = status; }
    std::shared_ptr<App> DefaultInstance();

    // Throw std::runtime_error while SetRefuseEvents(true).
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const Parameters& parameters);
    void SetRefuseEvents(bool refuse) { _refuseEvents = refuse; }

    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserId(const std::string& userId);
    void LogLoginEvent();

    // Push messaging. Attaching throws std::runtime_error while SetRefuseHandlers(true).
    int AddTokenReceived(TokenHandler handler);
    int AddMessageReceived(MessageHandler handler);
    void RemoveTokenReceived(int id);
    void RemoveMessageReceived(int id);
    void SetRefuseHandlers(bool refuse) { _refuseHandlers = refuse; }
    std::size_t TokenHandlerCount() const;
    // What the service does when it issues a token or a message arrives (main thread).
    void DeliverToken(const std::string& token);
    void DeliverMessage(const Message& message);
    // As the service does once it is set up: the registration token (a stand-in made once per client,
    // new at every start like a fresh install's) goes to every token handler that has not had it yet,
    // including handlers attached later (main thread).
    void DeliverTokenToNewHandlers();
    const std::string& StandInToken();

    const SdkCallLog& Log() const { return _log; }
    SdkCallLog& Log() { return _log; }

private:
    SdkCallLog _log;
    std::atomic<DependencyStatus> _status{DependencyStatus::Available};
    bool _refuseEvents = false;
    bool _refuseHandlers = false;
    mutable std::mutex _mutex;
    std::shared_ptr<App> _app;
    std::vector<std::shared_future<void>> _checks;
    int _nextHandlerId = 1;
    std::vector<std::pair<int, TokenHandler>> _tokenHandlers;
    std::vector<std::pair<int, MessageHandler>> _messageHandlers;
    std::string _standInToken;
    std::vector<int> _servedTokenHandlers;
};

const char* ToString(AppAnalyticsClient::DependencyStatus status);

} // namespace platform::sdk
