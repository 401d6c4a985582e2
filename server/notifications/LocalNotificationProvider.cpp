/*
 * Calls of the provider interface are passed on to one notification package, and its received
 * notifications are fanned out to handlers kept by number. Initialize connects the package to this
 * object and Destroy disconnects it, leaving the registered handlers in place.
 */
#include "server/notifications/LocalNotificationProvider.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/sdk/LocalNotificationPackage.h"

#include <vector>

namespace server::notifications {

using platform::engine::Log;

platform::sdk::LocalNotificationPackage& LocalNotificationProvider::Package()
{
    if (!_package) _package = platform::sdk::LocalNotificationPackage::Shared();
    return *_package;
}

int LocalNotificationProvider::AddNotificationReceived(NotificationReceivedEvent handler)
{
    // Handles count up from 1 and are not reused after a removal, so an old handle cannot remove a
    // newer handler.
    const int handle = _nextHandle++;
    _received.emplace(handle, std::move(handler));
    return handle;
}

void LocalNotificationProvider::RemoveNotificationReceived(int handle) { _received.erase(handle); }

void LocalNotificationProvider::Initialize()
{
    auto& package = Package();
    package.SetOnInitialized([] { Log::Info("#LocalNotifications# initialized"); });
    package.SetOnClicked([](const platform::sdk::LocalNotificationPackage::Notification& n) {
        Log::Info("#LocalNotifications# clicked " + std::to_string(n.id));
    });
    package.SetOnReceived([this](const std::vector<platform::sdk::LocalNotificationPackage::Notification>& received) {
        // The copy is taken anew for each notification: a handler removed during the first one is
        // no longer called for the second. Handlers run in the order they were added.
        for (const auto& n : received) {
            // A copy: a handler may remove itself.
            const auto handlers = _received;
            for (const auto& [handle, handler] : handlers)
                if (handler) handler(n.title);
        }
    });
    // The callbacks are in place before the package is initialised, so events raised during that
    // step are not missed.
    _attached = true;
    package.Initialize(true, 0, false);
}

void LocalNotificationProvider::Destroy()
{
    // The package may be shared, so a provider that has not attached its callbacks leaves the
    // package's callbacks alone.
    if (!_package || !_attached) return;
    _attached = false;
    _package->SetOnInitialized(nullptr);
    _package->SetOnClicked(nullptr);
    _package->SetOnReceived(nullptr);
}

int LocalNotificationProvider::ScheduleNotification(const NotificationArgs& args)
{
    auto& package = Package();
    if (!package.IsInitialized()) return -1;
    const int id = platform::engine::Random::Shared().Range(0, 2147483647);
    package.ScheduleAt(args.Title, args.SubTitle, id, {}, std::string(),
                       platform::sdk::LocalNotificationPackage::kBadgeUnchanged, args.Date);
    return id;
}

void LocalNotificationProvider::CancelNotification(int id)
{
    if (Package().IsInitialized()) Package().Cancel(id);
}

void LocalNotificationProvider::CancelAllNotifications()
{
    if (Package().IsInitialized()) Package().CancelAll();
}

} // namespace server::notifications
