/*
 * Reads the gems balance from the user record and sends spends to the server as calls. The balance
 * is not changed here: a spend creates a call, sets its amount and hands over two callbacks, which
 * pass the outcome to the optional listener. A failure is logged whether or not a listener exists.
 */
#include "game/premium/GemsController.h"

#include "game/premium/CallUsePremium.h"
#include "game/premium/IPremiumCurrencyEventsListener.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/UserModel.h"
#include "server/calls/CallFactory.h"

namespace game::premium {

platform::di::NeedList GemsController::Needs()
{
    return {platform::di::Need::Of<server::UserModel>(), platform::di::Need::Of<server::CallFactory>(),
            platform::di::Need::Optional<IPremiumCurrencyEventsListener>()};
}

void GemsController::Inject(platform::di::Container& container)
{
    _userModel = container.Resolve<server::UserModel>();
    _callFactory = container.Resolve<server::CallFactory>();
    _currencyEventListener = container.TryResolve<IPremiumCurrencyEventsListener>();
}

bool GemsController::CanAffordPremiumPrice(std::int32_t amount) const
{
    // Widened to 64 bits so the subtraction cannot overflow. A price equal to the balance is
    // affordable: 100 gems against 100 leave 0, against 101 they leave -1.
    return static_cast<std::int64_t>(GetPremiumAmount()) - static_cast<std::int64_t>(amount) >= 0;
}

std::int32_t GemsController::GetPremiumAmount() const
{
    auto gems = _userModel ? _userModel->Resource(GEMS) : nullptr;
    if (!gems) {
        // The flag is mutable because this const getter may be asked often; it limits the error to
        // one log entry per controller.
        if (!_reportedNoGems) {
            _reportedNoGems = true;
            kernel::Debug::LogError("Premium currency: the user record holds no \"gems\"; they read 0.");
        }
        return 0;
    }
    return gems->Value();
}

void GemsController::ReportFailure(const std::shared_ptr<IPremiumCurrencyEventsListener>& listener) const
{
    if (listener) {
        listener->OnGemsSpentError(GetPremiumAmount(), GEMS);
    }
    platform::engine::Log::Error(SPEND_FAILED_LOG);
}

// Does not ask CanAffordPremiumPrice first; a caller that wants that answer must get it
// beforehand.
void GemsController::SpendPremiumCurrency(std::int32_t amount)
{
    std::shared_ptr<CallUsePremium> call = _callFactory ? _callFactory->Create<CallUsePremium>() : nullptr;
    if (!call) {
        // The factory has logged why; the screen that asked still needs an answer.
        ReportFailure(_currencyEventListener);
        return;
    }
    call->amount(amount);
    // The call may end after the game scene that made it is gone; then nobody is told.
    std::weak_ptr<GemsController> self = weak_from_this();
    call->Call(
        [self, amount](server::CallBase&) {
            auto live = self.lock();
            if (live && live->_currencyEventListener) {
                // The total is read from the record when the callback runs, not worked out from
                // the amount.
                live->_currencyEventListener->OnGemsSpent(amount, live->GetPremiumAmount(), GEMS);
            }
        },
        [self](server::CallBase&) {
            if (auto live = self.lock()) {
                live->ReportFailure(live->_currencyEventListener);
            }
        });
}

} // namespace game::premium
