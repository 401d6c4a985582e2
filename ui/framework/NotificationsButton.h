#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/framework/ButtonBase.h"

namespace ui {

// A button with a count badge: the badge shows while the count is above 0.
class NotificationsButton : public ButtonBase {
public:
    platform::engine::Handle<platform::engine::GameObject> _notification;
    platform::engine::Handle<platform::ui::Text> _notificationsLabel;

    void IncreaseNotifications();
    // The count is written even when it falls to 0 or below (the hidden badge then reads it).
    void DecreaseNotifications();
    void ResetNotifications();
    int TotalNotifications() const { return _totalNotifications; }

    static void JsonFields(platform::json::FieldList<NotificationsButton>& f)
    {
        f.Base<ButtonBase>();
        f.Field("_notification", &NotificationsButton::_notification);
        f.Field("_notificationsLabel", &NotificationsButton::_notificationsLabel);
    }

private:
    void WriteCount();
    void ShowBadge(bool show);

    int _totalNotifications = 0;
};

} // namespace ui
