/*
 * Turns the call events on the global bus into analytics records and assertions. Initialize
 * subscribes one member function for each of five event types and Dispose removes the same five,
 * so events reach the handlers only between the two. A handler takes the route from the event's
 * call, strips session values from the parameters or reply it forwards, and gives the result to
 * the analytics provider. Server and proxy errors pass through the assertion system first.
 * Successes refill one member event, while the other outcomes build a fresh one each time.
 */
#include "server/calls/WebCallJsonEngineEventsHandler.h"

#include "kernel/assertions/IAssertionSystem.h"
#include "kernel/json/IJsonSystem.h"
#include "kernel/messaging/IMessageBus.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/ErrorEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/calls/CallBase.h"
#include "server/calls/ErrorCodes.h"
#include "server/calls/SessionRedaction.h"

#include <fmt/format.h>

#include <cctype>

namespace server {

using analytics::DesignEvent;
using kernel::MessageHandler;

namespace {

// The static empty string gives an event without a call a route to refer to that outlives the
// function.
const std::string& RouteOf(const std::shared_ptr<CallBase>& call)
{
    static const std::string none;
    return call ? call->command() : none;
}

// Stores the received text as given, so callers must run it through RemoveSessionValues first.
DesignEvent Design(std::string name, std::string received, std::vector<std::string> categories)
{
    DesignEvent::ParameterMap parameters;
    parameters["Received"] = std::move(received);
    return DesignEvent(std::move(name), std::move(parameters), std::move(categories));
}

} // namespace

WebCallJsonEngineEventsHandler::WebCallJsonEngineEventsHandler(
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> messageBus,
    std::shared_ptr<analytics::IAnalyticsProvider> analyticsProvider, std::shared_ptr<kernel::IJsonSystem> jsonSystem,
    std::shared_ptr<kernel::IAssertionSystem> assertion)
    : _messageBus(std::move(messageBus)), _analyticsProvider(std::move(analyticsProvider)),
      _jsonSystem(std::move(jsonSystem)), _assertion(std::move(assertion))
{
}

void WebCallJsonEngineEventsHandler::Initialize()
{
    _messageBus->SubscribeToGlobalBus<CallStartedEvent>(MessageHandler::Of(this, &WebCallJsonEngineEventsHandler::OnCallStarted));
    _messageBus->SubscribeToGlobalBus<CallSuccessEvent>(MessageHandler::Of(this, &WebCallJsonEngineEventsHandler::OnCallSuccess));
    _messageBus->SubscribeToGlobalBus<CallServerErrorEvent>(
        MessageHandler::Of(this, &WebCallJsonEngineEventsHandler::OnCallServerError));
    _messageBus->SubscribeToGlobalBus<CallClientErrorEvent>(
        MessageHandler::Of(this, &WebCallJsonEngineEventsHandler::OnCallClientError));
    _messageBus->SubscribeToGlobalBus<CallProxyErrorEvent>(
        MessageHandler::Of(this, &WebCallJsonEngineEventsHandler::OnCallProxyError));
}

// Names the same event, object and member function triples as Initialize. The handlers are made
// from the raw this pointer, so this has to run before the object is destroyed, and a subscription
// added there needs its counterpart here.
void WebCallJsonEngineEventsHandler::Dispose()
{
    _messageBus->UnSubscribeFromGlobalBus<CallStartedEvent>(
        MessageHandler::Of(this, &WebCallJsonEngineEventsHandler::OnCallStarted));
    _messageBus->UnSubscribeFromGlobalBus<CallSuccessEvent>(
        MessageHandler::Of(this, &WebCallJsonEngineEventsHandler::OnCallSuccess));
    _messageBus->UnSubscribeFromGlobalBus<CallServerErrorEvent>(
        MessageHandler::Of(this, &WebCallJsonEngineEventsHandler::OnCallServerError));
    _messageBus->UnSubscribeFromGlobalBus<CallClientErrorEvent>(
        MessageHandler::Of(this, &WebCallJsonEngineEventsHandler::OnCallClientError));
    _messageBus->UnSubscribeFromGlobalBus<CallProxyErrorEvent>(
        MessageHandler::Of(this, &WebCallJsonEngineEventsHandler::OnCallProxyError));
}

std::string WebCallJsonEngineEventsHandler::RouteName(std::string_view route)
{
    std::string name;
    RouteNameInto(route, name);
    return name;
}

// Clears `out` but reuses its storage, so `route` must not be a view into it. Only one leading
// separator is dropped and inner ones are kept one for one: "//a" becomes "_A" and "_a//b/"
// becomes "A__B_".
void WebCallJsonEngineEventsHandler::RouteNameInto(std::string_view route, std::string& out)
{
    out.clear();
    // A leading slash (or underscore) is left out rather than erased after.
    if (!route.empty() && (route.front() == '/' || route.front() == '_')) route.remove_prefix(1);
    out.reserve(route.size());
    // toupper is undefined for negative values other than EOF, and a plain char may be negative
    // for bytes above 127, hence the cast to unsigned char.
    for (char c : route) out.push_back(c == '/' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
}

bool WebCallJsonEngineEventsHandler::IsExemptCode(std::int32_t code)
{
    return IsNoErrorCode(code) || code == ErrorCodes::SocialNetworkLinkNone ||
           code == ErrorCodes::SocialNetworkLinkAlreadyExists || code == ErrorCodes::SocialNetworkLinkDoesNotExist;
}

void WebCallJsonEngineEventsHandler::OnCallStarted(CallStartedEvent& e)
{
    // Serialized first because the redaction works on text; an event without a call starts from an
    // empty text.
    std::string sent = e.Call ? _jsonSystem->SerializeObject(e.Call->callParameters) : std::string();
    DesignEvent::ParameterMap parameters;
    parameters["Sent"] = RemoveSessionValues(sent);
    _analyticsProvider->SendEvent(
        DesignEvent(RouteName(RouteOf(e.Call)), std::move(parameters), std::vector<std::string>{"Server", "Calls", "Started"}));
}

void WebCallJsonEngineEventsHandler::OnCallSuccess(CallSuccessEvent& e)
{
    // The event still holds the previous success, so both the name and "Received" must be
    // overwritten before it is sent. Its categories stay as the member's initialiser set them.
    RouteNameInto(RouteOf(e.Call), _success.MutableName());
    RemoveSessionValuesInto(e.Reply, _success.MutableParameters()["Received"]);
    _analyticsProvider->SendEvent(_success);
}

void WebCallJsonEngineEventsHandler::OnCallClientError(CallClientErrorEvent& e)
{
    const std::string route = RouteOf(e.Call);
    const std::string reply = RemoveSessionValues(e.Reply);
    // A client failure sends two records. The error event keeps the raw route and the exception
    // details, the design event only the reply under the normalised route: for "/InBox/Claim" they
    // are named "CLIENT_ERROR_/InBox/Claim" and "INBOX_CLAIM".
    _analyticsProvider->SendEvent(analytics::ErrorEvent(
        "CLIENT_ERROR_" + route, analytics::ErrorEvent::ESeverity::Critical,
        fmt::format("Client failed to process reply for call {0}.\nException:{1}\nStack Trace:\n{2}\nReply:\n{3}", route,
                    RemoveSessionValues(e.ExceptionMessage), e.StackTrace, reply)));
    _analyticsProvider->SendEvent(Design(RouteName(route), reply, {"Server", "Calls", "Client Critical Failure"}));
}

void WebCallJsonEngineEventsHandler::OnCallServerError(CallServerErrorEvent& e)
{
    // Leaves before the assertion as well as the event, so an exempt code produces neither.
    if (IsExemptCode(e.ErrorCode)) return;
    const std::string route = RouteOf(e.Call);
    _assertion->IsEqual(std::int32_t{0}, e.ErrorCode, fmt::format("Server call {0} failed with error {1}.", route, e.ErrorId),
                        kernel::EErrorMode::OnFalse);
    // The error's name is the event name here and the route moves to the last category, the
    // reverse of started and success events, which are named by route.
    _analyticsProvider->SendEvent(Design(ErrorCodesInverse::GetStringFromCode(e.ErrorCode, "Unknown"),
                                         RemoveSessionValues(e.Reply),
                                         {"Server", "Calls", "Server Failure", RouteName(route)}));
}

void WebCallJsonEngineEventsHandler::OnCallProxyError(CallProxyErrorEvent& e)
{
    const std::string route = RouteOf(e.Call);
    // No exemption check comes before this one: the proxy event is sent whatever the code, and the
    // assertion fails for a nonzero code.
    _assertion->IsEqual(std::int32_t{0}, e.ErrorCode, fmt::format("Server call {0} failed due to proxy or ISP error.", route),
                        kernel::EErrorMode::OnFalse);
    _analyticsProvider->SendEvent(Design("PROXY_ERROR", RemoveSessionValues(e.Reply),
                                         {"Server", "Calls", "Proxy Error", RouteName(route)}));
}

} // namespace server
