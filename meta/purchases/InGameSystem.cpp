/*
 * Buys an in-game offer with one server call and reports how it ended. Both Purchase overloads
 * refuse to start while another purchase is in process, install their own kind of callback and go
 * on to CommonPurchase. That stores the offer and context, marks the purchase in process and sends
 * the call. Success, failure, the another-device refusal and a start that cannot happen all meet
 * in OnEnded, which records the result, sends analytics on success and then runs the callback.
 */
#include "meta/purchases/InGameSystem.h"

#include "kernel/messaging/IMessageBus.h"
#include "kernel/messaging/MessageHandler.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/analytics/ResourceEvent.h"
#include "server/calls/CallFactory.h"
#include "server/calls/ErrorCodes.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/calls/WebCallEngineEvents.h"

namespace meta {

platform::di::NeedList InGameSystem::Needs()
{
    using platform::di::Need;
    return {Need::Optional<server::analytics::IAnalyticsProvider>(), Need::Optional<server::CallFactory>(),
            Need::Optional<kernel::IMessageBusGlobalSubscriber>()};
}

void InGameSystem::Inject(platform::di::Container& container)
{
    _analytics = container.TryResolve<server::analytics::IAnalyticsProvider>();
    _callFactory = container.TryResolve<server::CallFactory>();
    _messageBus = container.TryResolve<kernel::IMessageBusGlobalSubscriber>();
}

void InGameSystem::Purchase(std::shared_ptr<server::gamedata::InGameStaticModel> inGame, const std::string& context,
                            ResultCallback onResult)
{
    // A dropped request runs no callback, so its caller hears nothing.
    if (_lastPurchaseResult == PURCHASE_RESULT::IN_PROCESS) return;
    _purchaseFinishedAction = std::move(onResult);
    // The other kind of callback is cleared, or OnEnded would also run the one left from an
    // earlier purchase.
    _onPurchaseEnds = nullptr;
    CommonPurchase(std::move(inGame), context);
}

void InGameSystem::Purchase(std::shared_ptr<server::gamedata::InGameStaticModel> inGame, const std::string& context,
                            CallCallback onPurchaseEnds)
{
    if (_lastPurchaseResult == PURCHASE_RESULT::IN_PROCESS) return;
    _onPurchaseEnds = std::move(onPurchaseEnds);
    _purchaseFinishedAction = nullptr;
    CommonPurchase(std::move(inGame), context);
}

namespace {

// The another-device refusal runs neither of the call's handlers; this ends the purchase as a failure
// instead, so the service does not stay in process for good. It lives until the call ends either way.
struct DeviceWatch {
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> bus;
    kernel::MessageHandler handler;
    bool subscribed = false;
    void End()
    {
        // Repeat calls do nothing, and without a bus the flag is never set, so a null bus is not
        // touched.
        if (!subscribed) return;
        subscribed = false;
        bus->UnSubscribeFromGlobalBus<server::OnCallAnotherDeviceError>(handler);
    }
};

} // namespace

void InGameSystem::CommonPurchase(std::shared_ptr<server::gamedata::InGameStaticModel> inGame, const std::string& context)
{
    _context = context;
    _inGame = std::move(inGame);
    _lastPurchaseResult = PURCHASE_RESULT::IN_PROCESS;
    auto call = _callFactory ? _callFactory->Create<server::CallInGame>() : nullptr;
    if (!call || !_inGame) {
        platform::engine::Log::Error("#InGame# the purchase cannot be started: " +
                                     std::string(!_inGame ? "no offer" : "no call factory"));
        // Ended as a failure at once, so the service is not left in process with nothing running.
        auto failed = std::make_shared<server::CallInGame>();
        // This call object only carries the outcome to the callback and is never sent; 2 is the
        // result PurchasesService answers as a failure.
        failed->result = 2;
        failed->errorCode = server::ErrorCodes::ResultCallError;
        OnEnded(*failed, false);
        return;
    }
    call->inGame(_inGame->id);
    auto watch = std::make_shared<DeviceWatch>();
    if (_messageBus) {
        watch->bus = _messageBus;
        // Both captures below are weak: the handler lives in the watch and the call's handlers
        // hold the watch, so owning either one would form a cycle.
        std::weak_ptr<server::CallInGame> weakCall = call;
        watch->handler = kernel::MessageHandler::Lambda<server::OnCallAnotherDeviceError>(
            [this, weakCall, weakWatch = std::weak_ptr<DeviceWatch>(watch)](server::OnCallAnotherDeviceError& event) {
                auto held = weakCall.lock();
                auto w = weakWatch.lock();
                if (!held || !w || event.CallObject != held) return;
                // Unsubscribed before OnEnded, whose callback may start another purchase with a
                // watch of its own.
                w->End();
                OnEnded(*held, false);
            });
        _messageBus->SubscribeToGlobalBus<server::OnCallAnotherDeviceError>(watch->handler);
        watch->subscribed = true;
    }
    // These two handlers keep the watch alive once this method returns, since the subscription
    // refers to it only weakly.
    call->Call(
        [this, watch](server::CallBase& c) {
            watch->End();
            OnEnded(static_cast<server::CallInGame&>(c), true);
        },
        [this, watch](server::CallBase& c) {
            watch->End();
            OnEnded(static_cast<server::CallInGame&>(c), false);
        });
}

void InGameSystem::OnEnded(server::CallInGame& call, bool ok)
{
    // Leaves IN_PROCESS before the callbacks run, so one that starts the next purchase is not
    // dropped by the guard.
    _lastPurchaseResult = ok ? PURCHASE_RESULT::SUCCESS : PURCHASE_RESULT::ERROR;
    if (ok) SendAnalytics();
    // Taken before calling: a callback may start the next purchase, which installs its own.
    auto onResult = _purchaseFinishedAction;
    auto onEnds = _onPurchaseEnds;
    if (onResult) onResult(_lastPurchaseResult);
    if (onEnds) onEnds(call);
}

void InGameSystem::SendAnalytics()
{
    if (!_analytics || !_inGame) return;
    using server::analytics::ResourceEvent;
    // One purchase gives three events. For an offer that takes 10 of one resource and gives 500 of
    // another, a design event goes first, then a Substraction of 10 and an Addition of 500, both
    // under the same context and offer id.
    _analytics->SendEvent(server::analytics::DesignEvent(_inGame->id, server::analytics::DesignEvent::ParameterMap{},
                                                          std::vector<std::string>{_context, "InGame"}));
    _analytics->SendEvent(ResourceEvent(ResourceEvent::EType::Substraction, _context, _inGame->id, _inGame->amount,
                                        _inGame->resource));
    _analytics->SendEvent(ResourceEvent(ResourceEvent::EType::Addition, _context, _inGame->id, _inGame->amount_result,
                                        _inGame->result_resource));
}

} // namespace meta
