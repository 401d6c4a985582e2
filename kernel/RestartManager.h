#pragma once

#include "kernel/tasks/TaskManager.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <chrono>
#include <memory>

namespace server {
class ServerTimeController;
class UserModel;
struct SyncErrorEvent;
} // namespace server

namespace kernel {

class IMessageBusGlobalSubscriber;
class KernelSettings;

// Returns the game to a clean start (its restart graph) on a sync error, after a long minimisation or
// when asked, and runs its inactivity graph when nobody touched the screen for too long.
class RestartManager : public platform::engine::Component, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    virtual void OnSyncError(server::SyncErrorEvent& event);

    void Restart();
    bool IsRunning() const;
    bool isInactivityCheckDisabled() const { return _isInactivityCheckDisabled; }
    // Switching the check on restarts the idle time.
    void SetInactivityCheckDisabled(bool disabled);
    bool isMinimizedCheckDisabled = false;

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    platform::engine::Handle<TaskManager> restartTasks;
    platform::engine::Handle<TaskManager> inactivityTasks;

    float lastTouchTime() const { return _lastTouchTime; }

    static void JsonFields(platform::json::FieldList<RestartManager>& f)
    {
        f.Field("restartTasks", &RestartManager::restartTasks);
        f.Field("inactivityTasks", &RestartManager::inactivityTasks);
        f.Field("isMinimizedCheckDisabled", &RestartManager::isMinimizedCheckDisabled);
    }

private:
    static float GameTime();
    void Unsubscribe();

    std::shared_ptr<IMessageBusGlobalSubscriber> _messageBus;
    std::shared_ptr<KernelSettings> _kernelSettings;
    std::shared_ptr<server::ServerTimeController> _serverTime;
    std::shared_ptr<server::UserModel> _user;
    bool _isInactivityCheckDisabled = true;
    std::chrono::sys_seconds _pauseTime{};
    float _lastTouchTime = 0.0f;
};

} // namespace kernel
