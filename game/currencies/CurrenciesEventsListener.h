#pragma once

#include "game/currencies/ICurrencyEventListener.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Need.h"
#include "platform/di/TypeInfo.h"

#include <memory>

namespace ui {
class FireUISystem;
}

namespace game::currencies {

// Keeps the top bar in step with every currency change: money paid per second counts up over time, any
// other change shows at once; an addition also refreshes the main screen's alerts.
class CurrenciesEventsListener : public ICurrencyEventListener, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ICurrencyEventListener>;
    static constexpr const char* PER_SECOND_TAG = "PER_SECOND";

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void OnAmountAdded(double delta, double total, const std::string& currencyType, const std::string& tag) override;
    void OnAmountSpent(double delta, double total, const std::string& currencyType, const std::string& tag) override;

private:
    std::shared_ptr<ui::FireUISystem> _uiSystem;
};

} // namespace game::currencies
