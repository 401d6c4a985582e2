#pragma once

#include "platform/json/FieldList.h"
#include "ui/alerts/AlertsCalculatorBase.h"

#include <memory>

namespace meta {
class IQuestDataService;
class FireQuestSystem;
} // namespace meta

namespace ui {

// The completed quests of the active group: the first group, in the server's order, that the player
// holds with at least one quest.
class QuestsAlertsCalculator : public AlertsCalculatorBase {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    int CalculateNumberOfAlerts() override;

    static void JsonFields(platform::json::FieldList<QuestsAlertsCalculator>&) {}

    std::shared_ptr<meta::IQuestDataService> _questDataService;
    std::shared_ptr<meta::FireQuestSystem> _questsSystem;
};

} // namespace ui
