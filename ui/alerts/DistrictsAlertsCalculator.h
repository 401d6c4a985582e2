#pragma once

#include "platform/json/FieldList.h"
#include "ui/alerts/AlertsCalculatorBase.h"

#include <memory>

namespace game::districts {
class IDistrictsSystem;
}
namespace game::currencies {
class ICurrenciesService;
}

namespace ui {

// Districts that can level up, plus locked districts below their last level whose unlock the money pays.
class DistrictsAlertsCalculator : public AlertsCalculatorBase {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    int CalculateNumberOfAlerts() override;

    static void JsonFields(platform::json::FieldList<DistrictsAlertsCalculator>&) {}

    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
    std::shared_ptr<game::currencies::ICurrenciesService> _currenciesService;
};

} // namespace ui
