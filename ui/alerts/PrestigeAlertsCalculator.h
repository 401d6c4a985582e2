#pragma once

#include "platform/json/FieldList.h"
#include "ui/alerts/AlertsCalculatorBase.h"

#include <memory>

namespace game {
class IPrestigeService;
}
namespace game::currencies {
class ICurrenciesService;
}

namespace ui {

// 1 while a prestige is possible and its money price is paid by the balance. A price below 0 (no
// record for the next level) is never affordable.
class PrestigeAlertsCalculator : public AlertsCalculatorBase {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    int CalculateNumberOfAlerts() override;

    static void JsonFields(platform::json::FieldList<PrestigeAlertsCalculator>&) {}

    std::shared_ptr<game::IPrestigeService> _prestigeService;
    std::shared_ptr<game::currencies::ICurrenciesService> _currenciesService;
};

} // namespace ui
