#pragma once

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/TypeInfo.h"
#include "server/analytics/DesignEvent.h"
#include "server/calls/IWebCallEngineEventsHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kernel {
class IAssertionSystem;
class IJsonSystem;
class IMessageBusGlobalSubscriber;
} // namespace kernel
namespace server::analytics {
class IAnalyticsProvider;
}

namespace server {

// Listens on the global bus, from initialisation to disposal, for the call outcome events and sends
// each as analytics: a design event per outcome, an error event for client failures and an assertion
// for server and proxy errors. Session values never reach a record.
class WebCallJsonEngineEventsHandler final : public IWebCallEngineEventsHandler,
                                             public platform::di::IInitializable,
                                             public platform::di::IDisposable {
public:
    using Interfaces = platform::di::TypeList<IWebCallEngineEventsHandler, platform::di::IInitializable,
                                              platform::di::IDisposable>;

    WebCallJsonEngineEventsHandler(std::shared_ptr<kernel::IMessageBusGlobalSubscriber> messageBus,
                                   std::shared_ptr<analytics::IAnalyticsProvider> analyticsProvider,
                                   std::shared_ptr<kernel::IJsonSystem> jsonSystem,
                                   std::shared_ptr<kernel::IAssertionSystem> assertion);

    void Initialize() override;
    void Dispose() override;

    void OnCallStarted(CallStartedEvent& e) override;
    void OnCallSuccess(CallSuccessEvent& e) override;
    void OnCallClientError(CallClientErrorEvent& e) override;
    void OnCallServerError(CallServerErrorEvent& e) override;
    void OnCallProxyError(CallProxyErrorEvent& e);

    // "/InBox/Claim" -> "INBOX_CLAIM".
    static std::string RouteName(std::string_view route);
    static void RouteNameInto(std::string_view route, std::string& out);
    // Server-error codes that are sent nowhere: the no-error codes and the social-network link codes.
    static bool IsExemptCode(std::int32_t code);

private:
    const std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _messageBus;
    const std::shared_ptr<analytics::IAnalyticsProvider> _analyticsProvider;
    const std::shared_ptr<kernel::IJsonSystem> _jsonSystem;
    const std::shared_ptr<kernel::IAssertionSystem> _assertion;
    // Every call's answer sends one: the same event refilled, its texts keeping their room.
    analytics::DesignEvent _success{std::string(), std::nullopt, std::vector<std::string>{"Server", "Calls", "Success"}};
};

} // namespace server
