#pragma once

#include "platform/json/FieldList.h"
#include "ui/framework/ButtonBase.h"

#include <memory>
#include <string>
#include <vector>

namespace meta {
class QuestController;
}

namespace ui {

// The button that announces a completed quest on the main screen. Until the quests screens come it
// only keeps the quests it was asked to announce, so the main screen's rule can be seen working.
class QuestCompletedWidget : public ButtonBase {
public:
    QuestCompletedWidget() = default;
    QuestCompletedWidget(const QuestCompletedWidget& other) : ButtonBase(other) {}

    void ShowNotification(const std::shared_ptr<meta::QuestController>& quest) { notifications.push_back(quest); }
    void SubscribeToEvents() { _subscribed = true; }
    void UnSubscribeToEvents() { _subscribed = false; }
    bool IsSubscribed() const { return _subscribed; }

    static void JsonFields(platform::json::FieldList<QuestCompletedWidget>& f) { f.Base<ButtonBase>(); }

    std::vector<std::shared_ptr<meta::QuestController>> notifications;

private:
    bool _subscribed = false;
};

} // namespace ui
