#include "game/currencies/CurrencyCollectView.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/ICurrencyController.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"

namespace game::currencies {

platform::di::NeedList CurrencyCollectView::Needs() { return {platform::di::Need::Of<ICurrenciesService>()}; }

void CurrencyCollectView::Inject(platform::di::Container& container)
{
    _currenciesService = container.Resolve<ICurrenciesService>();
}

platform::engine::Task<void> CurrencyCollectView::ShowCollect(glm::vec2, const std::string& currencyType,
                                                              double amount, const std::string& itemType,
                                                              const std::string& itemId, const std::string& tag)
{
    std::shared_ptr<ICurrencyController> currency =
        _currenciesService ? _currenciesService->GetCurrencyController(currencyType) : nullptr;
    if (currency) {
        currency->AddAmount(amount, itemType, itemId, tag);
    } else {
        kernel::Debug::LogError("Currencies: no currency \"" + currencyType + "\" to collect into.");
    }
    co_return;
}

} // namespace game::currencies
