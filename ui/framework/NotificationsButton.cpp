/*
 * Keeps a count and mirrors it into a label and a badge, either of which may be missing.
 */
#include "ui/framework/NotificationsButton.h"

#include <string>

namespace ui {

void NotificationsButton::WriteCount()
{
    if (auto* label = _notificationsLabel.get()) label->text = std::to_string(_totalNotifications);
}

void NotificationsButton::ShowBadge(bool show)
{
    if (auto* badge = _notification.get()) badge->SetActive(show);
}

void NotificationsButton::IncreaseNotifications()
{
    ++_totalNotifications;
    ShowBadge(true);
    WriteCount();
}

void NotificationsButton::DecreaseNotifications()
{
    --_totalNotifications;
    WriteCount();
    if (_totalNotifications <= 0) ShowBadge(false);
}

void NotificationsButton::ResetNotifications()
{
    _totalNotifications = 0;
    // The label keeps its old text behind the hidden badge; the next increase rewrites it.
    ShowBadge(false);
}

} // namespace ui
