/*
 * Starts one of two task graphs: the restart graph on a sync error, a long pause or a direct call,
 * the inactivity graph after too long without a touch. Inject fetches the services and subscribes
 * to the global bus, and OnDestroy undoes the subscription. Update measures idle time in game
 * time, OnApplicationPause measures absence in server time, and both write the last touch time.
 */
#include "kernel/RestartManager.h"

#include "kernel/KernelSettings.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "server/SyncErrorEvent.h"
#include "server/UserModel.h"
#include "server/login/ServerTimeController.h"

namespace kernel {

using platform::engine::Application;

platform::di::NeedList RestartManager::Needs()
{
    return {platform::di::Need::Of<IMessageBusGlobalSubscriber>(), platform::di::Need::Optional<KernelSettings>(),
            platform::di::Need::Optional<server::ServerTimeController>(),
            platform::di::Need::Optional<server::UserModel>()};
}

void RestartManager::Inject(platform::di::Container& container)
{
    // A second Inject may bring another bus, so the handler leaves the old one before the pointer
    // is replaced; on the first call there is no bus and nothing happens.
    Unsubscribe();
    _messageBus = container.Resolve<IMessageBusGlobalSubscriber>();
    _kernelSettings = container.TryResolve<KernelSettings>();
    _serverTime = container.TryResolve<server::ServerTimeController>();
    _user = container.TryResolve<server::UserModel>();
    if (_messageBus)
        _messageBus->SubscribeToGlobalBus<server::SyncErrorEvent>(
            MessageHandler::Of(this, &RestartManager::OnSyncError));
}

void RestartManager::Unsubscribe()
{
    if (_messageBus)
        _messageBus->UnSubscribeFromGlobalBus<server::SyncErrorEvent>(
            MessageHandler::Of(this, &RestartManager::OnSyncError));
}

void RestartManager::OnDestroy()
{
    Unsubscribe();
    _messageBus.reset();
}

float RestartManager::GameTime()
{
    auto* app = Application::TryCurrent();
    return app ? app->GetTime().time() : 0.0f;
}

void RestartManager::OnSyncError(server::SyncErrorEvent& event)
{
    (void)event;
    platform::engine::Log::Error("Sync Error event received");
    Restart();
}

void RestartManager::Restart()
{
    isMinimizedCheckDisabled = false;
    // Idle checking stays off from here until SetInactivityCheckDisabled(false), so Update cannot
    // start the inactivity graph during the restart.
    _isInactivityCheckDisabled = true;
    if (TaskManager* graph = restartTasks.get()) graph->StartTasks();
}

bool RestartManager::IsRunning() const
{
    const TaskManager* restart = restartTasks.get();
    const TaskManager* inactivity = inactivityTasks.get();
    return (restart && restart->IsRunning()) || (inactivity && inactivity->IsRunning());
}

void RestartManager::SetInactivityCheckDisabled(bool disabled)
{
    if (!disabled) _lastTouchTime = GameTime();
    _isInactivityCheckDisabled = disabled;
}

void RestartManager::Update()
{
    if (!_user || !_kernelSettings || _isInactivityCheckDisabled) return;
    const platform::engine::Input& input = Application::Current().GetInput();
    if (input.GetMouseButtonDown(0) || input.GetMouseButtonUp(0)) {
        _lastTouchTime = GameTime();
        return;
    }
    // A held button blocks the check without moving the touch time; its release does that.
    if (input.GetMouseButton(0) || _user->isTutorialRunning) return;
    // With a limit of 300 and a last touch at 100, the graph starts in the first Update at 400 or
    // later. The flag goes up first, so the next frame does not start it again.
    if (GameTime() - _lastTouchTime >= _kernelSettings->maxInactivityDuration) {
        _isInactivityCheckDisabled = true;
        if (TaskManager* graph = inactivityTasks.get()) graph->StartTasks();
    }
}

void RestartManager::OnApplicationPause(bool paused)
{
    if (!_serverTime) return;
    const std::chrono::sys_seconds now = _serverTime->GetServerTime();
    if (paused) {
        _pauseTime = now;
        return;
    }
    // A zero pause time means that no pause was recorded. Paused at 12:00:00 and resumed at
    // 12:05:00, away is 300 seconds, which restarts the game for a limit of 300 or less.
    if (!isMinimizedCheckDisabled && _pauseTime != std::chrono::sys_seconds{} && _kernelSettings) {
        const auto away = std::chrono::duration<float>(now - _pauseTime).count();
        if (away >= _kernelSettings->maxMinimizedDuration) {
            Restart();
            return;
        }
    }
    // Time spent away must not count as idle time.
    _lastTouchTime = GameTime();
}

} // namespace kernel
