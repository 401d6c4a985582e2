/*
 * Records analytics calls in the client's log and passes tokens and messages to attached handlers.
 * One mutex guards the app object, the started checks, both handler lists and the token. It is not
 * recursive, so handlers are called from a copy of the list after the lock is released, which lets
 * them attach or remove handlers themselves. Dependency checks run on their own threads, and the
 * destructor waits for them.
 */
#include "platform/sdk/AppAnalyticsClient.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace platform::sdk {

std::shared_ptr<AppAnalyticsClient> AppAnalyticsClient::Shared()
{
    static auto shared = std::make_shared<AppAnalyticsClient>();
    return shared;
}

AppAnalyticsClient::~AppAnalyticsClient()
{
    // Waits until each started continuation has returned, so one that uses this client does not
    // outlive it. wait() does not rethrow what a continuation threw; that stays in the future.
    for (auto& check : _checks) check.wait();
}

const char* ToString(AppAnalyticsClient::DependencyStatus status)
{
    using S = AppAnalyticsClient::DependencyStatus;
    switch (status) {
    case S::Available: return "Available";
    case S::UnavailableDisabled: return "UnavailableDisabled";
    case S::UnavailableInvalid: return "UnavailableInvalid";
    case S::UnavailableMissing: return "UnavailableMissing";
    case S::UnavailablePermission: return "UnavailablePermission";
    case S::UnavailableUpdating: return "UnavailableUpdating";
    case S::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case S::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumeration, since the switch returns for each named
    // status.
    return "UnavailableOther";
}

std::shared_future<void> AppAnalyticsClient::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> continuation)
{
    _log.Add("CheckAndFixDependenciesAsync");
    // Read on the calling thread: a SetDependencyStatus made after this point affects the next
    // check, not this one.
    const DependencyStatus status = _status.load();
    std::shared_future<void> check =
        std::async(std::launch::async, [status, continuation = std::move(continuation)] {
            if (continuation) continuation(status);
        }).share();
    // Taken only after the worker is launched and never held by it, so the continuation may call
    // locking methods such as DefaultInstance.
    std::lock_guard lock(_mutex);
    _checks.push_back(check);
    return check;
}

std::shared_ptr<AppAnalyticsClient::App> AppAnalyticsClient::DefaultInstance()
{
    std::lock_guard lock(_mutex);
    if (!_app) _app = std::make_shared<App>();
    return _app;
}

void AppAnalyticsClient::LogEvent(const std::string& name) { LogEvent(name, {}); }

void AppAnalyticsClient::LogEvent(const std::string& name, const Parameters& parameters)
{
    if (_refuseEvents) {
        // The refusal is recorded before the throw, so the log shows the attempt even when the
        // caller swallows the exception.
        _log.Add("LogEvent " + name + " refused");
        throw std::runtime_error("the app-analytics service refused the event " + name);
    }
    // Every server call's answer logs one: the line is put together in the log's kept room.
    _log.AddWith([&](std::string& line) {
        line.append("LogEvent ").append(name);
        // Parameters keep the caller's order and duplicates: {a,1},{b,2} on event x gives
        // "LogEvent x a=1 b=2".
        for (const auto& [key, value] : parameters) line.append(" ").append(key).append("=").append(value);
    });
}

void AppAnalyticsClient::SetAnalyticsCollectionEnabled(bool enabled)
{
    _log.Add(std::string("SetAnalyticsCollectionEnabled ") + (enabled ? "true" : "false"));
}

void AppAnalyticsClient::SetUserProperty(const std::string& name, const std::string& value)
{
    _log.Add("SetUserProperty " + name + "=" + value);
}

void AppAnalyticsClient::SetUserId(const std::string& userId) { _log.Add("SetUserId " + SdkCallLog::Mask(userId)); }

void AppAnalyticsClient::LogLoginEvent() { _log.Add("LogEvent login"); }

int AppAnalyticsClient::AddTokenReceived(TokenHandler handler)
{
    if (_refuseHandlers) throw std::runtime_error("the push-messaging client is not ready");
    std::lock_guard lock(_mutex);
    _tokenHandlers.emplace_back(_nextHandlerId, std::move(handler));
    _log.Add("AddTokenReceived");
    // Token and message handlers draw from one counter that starts at 1 and never goes back, so an
    // id is not reused after removal: a token handler gets 1, a message handler attached next gets
    // 2.
    return _nextHandlerId++;
}

int AppAnalyticsClient::AddMessageReceived(MessageHandler handler)
{
    if (_refuseHandlers) throw std::runtime_error("the push-messaging client is not ready");
    std::lock_guard lock(_mutex);
    _messageHandlers.emplace_back(_nextHandlerId, std::move(handler));
    _log.Add("AddMessageReceived");
    return _nextHandlerId++;
}

void AppAnalyticsClient::RemoveTokenReceived(int id)
{
    std::lock_guard lock(_mutex);
    // An unknown id removes nothing.
    std::erase_if(_tokenHandlers, [id](const auto& h) { return h.first == id; });
}

void AppAnalyticsClient::RemoveMessageReceived(int id)
{
    std::lock_guard lock(_mutex);
    std::erase_if(_messageHandlers, [id](const auto& h) { return h.first == id; });
}

std::size_t AppAnalyticsClient::TokenHandlerCount() const
{
    std::lock_guard lock(_mutex);
    return _tokenHandlers.size();
}

void AppAnalyticsClient::DeliverToken(const std::string& token)
{
    _log.Add("TokenReceived " + SdkCallLog::Mask(token));
    std::vector<std::pair<int, TokenHandler>> handlers;
    {
        std::lock_guard lock(_mutex);
        // A handler removed by another one during this delivery is still called, because the loop
        // runs over the copy. This path does not mark handlers as served.
        handlers = _tokenHandlers;
    }
    for (auto& [id, handler] : handlers)
        if (handler) handler(token);
}

// Takes the mutex itself, so it must not be called with the lock held. The text is built once and
// not changed afterwards, which keeps the returned reference valid for the client's life.
const std::string& AppAnalyticsClient::StandInToken()
{
    std::lock_guard lock(_mutex);
    if (_standInToken.empty()) {
        std::random_device random;
        static constexpr char kHex[] = "0123456789abcdef";
        _standInToken = "standin:";
        for (int i = 0; i < 40; ++i) _standInToken += kHex[random() % 16];
    }
    return _standInToken;
}

void AppAnalyticsClient::DeliverTokenToNewHandlers()
{
    std::vector<std::pair<int, TokenHandler>> fresh;
    {
        std::lock_guard lock(_mutex);
        for (const auto& handler : _tokenHandlers)
            if (std::find(_servedTokenHandlers.begin(), _servedTokenHandlers.end(), handler.first) ==
                _servedTokenHandlers.end()) {
                fresh.push_back(handler);
                // Marked as served before the handler runs, so a nested call does not deliver
                // twice. With handlers 1 and 2 served earlier and 4 attached since, only 4 is
                // called.
                _servedTokenHandlers.push_back(handler.first);
            }
    }
    if (fresh.empty()) return;
    // Fetched after the block above has released the mutex, because StandInToken locks it again.
    const std::string token = StandInToken();
    _log.Add("TokenReceived " + SdkCallLog::Mask(token));
    for (auto& [id, handler] : fresh)
        if (handler) handler(token);
}

void AppAnalyticsClient::DeliverMessage(const Message& message)
{
    _log.Add("MessageReceived from " + message.from);
    std::vector<std::pair<int, MessageHandler>> handlers;
    {
        std::lock_guard lock(_mutex);
        handlers = _messageHandlers;
    }
    for (auto& [id, handler] : handlers)
        if (handler) handler(message);
}

} // namespace platform::sdk
