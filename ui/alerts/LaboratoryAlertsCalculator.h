#pragma once

#include "platform/json/FieldList.h"
#include "ui/alerts/AlertsCalculatorBase.h"
#include "ui/alerts/AlertsLedgers.h"

#include <memory>

namespace game {
class IResearchesSystem;
}
namespace game::currencies {
class ICurrenciesService;
}

namespace ui {

// Researches whose next level is allowed (below the cap, requirements met) and affordable in their own
// currency. A research whose currency does not exist is skipped.
class LaboratoryAlertsCalculator : public AlertsCalculatorBase {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    int CalculateNumberOfAlerts() override;

    static void JsonFields(platform::json::FieldList<LaboratoryAlertsCalculator>&) {}

    std::shared_ptr<game::IResearchesSystem> _reseachesSystem;
    std::shared_ptr<game::currencies::ICurrenciesService> _currenciesService;

private:
    void ReadLedger();

    AlertsLedger _ledger;
};

} // namespace ui
