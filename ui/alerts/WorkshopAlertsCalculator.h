#pragma once

#include "platform/json/FieldList.h"
#include "ui/alerts/AlertsCalculatorBase.h"
#include "ui/alerts/AlertsLedgers.h"

#include <memory>

namespace game {
class IUpgradesSystem;
}
namespace game::currencies {
class ICurrenciesService;
}

namespace ui {

// Workshop upgrades whose next level is allowed and affordable, as the laboratory counts; an upgrade
// not initialised, or one that cannot be examined, is skipped and the count goes on.
class WorkshopAlertsCalculator : public AlertsCalculatorBase {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    int CalculateNumberOfAlerts() override;

    static void JsonFields(platform::json::FieldList<WorkshopAlertsCalculator>&) {}

    std::shared_ptr<game::IUpgradesSystem> _upgradesSystem;
    std::shared_ptr<game::currencies::ICurrenciesService> _currenciesService;

private:
    void ReadLedger();

    AlertsLedger _ledger;
};

} // namespace ui
