/*
 * Declares the server-backed purchase of in-game offers and the state it keeps between call and
 * reply. One result field is both the answer to LastPurchaseResult and the lock that admits one
 * purchase at a time, so the offer, context and callback fields describe a single purchase.
 */
#pragma once

#include "meta/purchases/IInGameSystem.h"
#include "platform/di/IInitializable.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

namespace platform::di {
class Container;
}
namespace kernel {
class IMessageBusGlobalSubscriber;
}
namespace server {
class CallBase;
class CallFactory;
class CallInGame;
namespace analytics {
class IAnalyticsProvider;
}
} // namespace server

namespace meta {

// The in-game purchases: one server call per purchase; a purchase asked for while one is under way is dropped.
class InGameSystem : public IInGameSystem, public platform::di::IInjectable, public platform::di::IInitializable {
public:
    using Interfaces = platform::di::TypeList<IInGameSystem, platform::di::IInitializable>;
    using CallCallback = std::function<void(server::CallInGame&)>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void Initialize() override { _lastPurchaseResult = PURCHASE_RESULT::SUCCESS; }

    std::shared_ptr<server::gamedata::InGameStaticModel> InGame() const override { return _inGame; }
    PURCHASE_RESULT LastPurchaseResult() const override { return _lastPurchaseResult; }

    void Purchase(std::shared_ptr<server::gamedata::InGameStaticModel> inGame, const std::string& context,
                  ResultCallback onResult) override;
    // Hands over the finished call, so the caller can read its result and error code. It is not
    // part of IInGameSystem and needs the concrete type.
    void Purchase(std::shared_ptr<server::gamedata::InGameStaticModel> inGame, const std::string& context,
                  CallCallback onPurchaseEnds);
    // Starts the call for the offer without the one-at-a-time guard and without touching the callbacks.
    void CommonPurchase(std::shared_ptr<server::gamedata::InGameStaticModel> inGame, const std::string& context);

private:
    void OnEnded(server::CallInGame& call, bool ok);
    void SendAnalytics();

    // Kept after the purchase ends, so InGame still gives the last offer until the next purchase
    // replaces it.
    std::shared_ptr<server::gamedata::InGameStaticModel> _inGame;
    // Starts as SUCCESS so that the first purchase is let through; reading it before any purchase
    // gives SUCCESS too.
    PURCHASE_RESULT _lastPurchaseResult = PURCHASE_RESULT::SUCCESS;
    std::string _context;
    // Each Purchase overload sets one of these two callbacks and clears the other.
    ResultCallback _purchaseFinishedAction;
    CallCallback _onPurchaseEnds;
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analytics;
    std::shared_ptr<server::CallFactory> _callFactory;
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _messageBus;
};

} // namespace meta
