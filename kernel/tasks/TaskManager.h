#pragma once

#include "kernel/tasks/Task.h"
#include "kernel/tasks/TaskManagerSettings.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <vector>

namespace kernel {

class IMessageBus;

// Runs one graph of tasks: every task waits for its dependencies and starts; the graph's boot is
// complete once every boot task has completed, which a watch re-checks at the polling interval.
class TaskManager : public platform::engine::Component, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    virtual bool bootCompleted() const { return _bootCompleted; }
    virtual void StartTasks();
    virtual void StopTasks();
    virtual float GetBootProgress() const;
    virtual void OnBootTasksCompleted() {}

    bool IsRunning() const { return _isRunning; }
    const TaskManagerSettings& Settings() const;

    std::shared_ptr<IMessageBus> bus;
    platform::engine::Handle<platform::engine::GameObject> taskContainer;
    std::vector<platform::engine::Handle<Task>> tasks;
    float startTime = 0.0f;
    std::shared_ptr<TaskManagerSettings> settings;

    static void JsonFields(platform::json::FieldList<TaskManager>& f)
    {
        f.Field("taskContainer", &TaskManager::taskContainer);
        f.Field("tasks", &TaskManager::tasks);
    }

private:
    platform::engine::Routine BootWatch();
    void CollectTasks();

    bool _bootCompleted = false;
    bool _isRunning = false;
};

} // namespace kernel
