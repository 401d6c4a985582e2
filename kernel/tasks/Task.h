#pragma once

#include "kernel/tasks/TaskManagerSettings.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace kernel {

class TaskManager;

// One step of a task graph. It waits until the tasks it depends on have completed, then runs its work
// (DoStart) and completes itself, at once or later. A plain Task completes as soon as it starts.
class Task : public platform::engine::Component, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    virtual std::string ToString() const;
    virtual void DoStart();
    virtual void DoStop() {}
    virtual void Complete();

    // Resets the task and starts waiting for its dependencies (started in this call when they are met).
    void WaitDependencies();
    // Resets the task without starting it again.
    void StopTask();

    bool IsCompleted() const { return _completed; }
    // The first dependency that has not completed, or none.
    Task* FirstIncompleteDependency() const;
    float Progress() const { return _valueProgress; }
    void SetProgress(float value) { _valueProgress = value; }
    float MaxProgress() const { return _valueMaxProgress; }
    void SetMaxProgress(float value) { _valueMaxProgress = value; }
    platform::engine::Handle<TaskManager> GetTaskManager() const { return _taskManager; }
    void SetTaskManager(TaskManager* manager);

    // Graph editing (always logged).
    bool HasDependency(Task* task) const;
    bool AddDependency(Task* task);
    bool RemoveDependency(Task* task);

    // The settings in force: the injected ones, else the defaults.
    const TaskManagerSettings& Settings() const;
    bool LogsEnabled() const { return Settings()._enableTaskLogs; }

    std::vector<platform::engine::Handle<Task>> dependencies;
    std::shared_ptr<TaskManagerSettings> settings;
    float startTime = 0.0f;
    bool _completed = false;
    bool dontRunAgain = false;
    float _valueProgress = 0.0f;
    float _valueMaxProgress = 1.0f;
    bool isBoot = false;
    glm::vec2 NodePosition{0.0f, 0.0f};
    int Depth = 0;

    static void JsonFields(platform::json::FieldList<Task>& f);

protected:
    static float Now();

private:
    bool AreDependenciesCompleted() const;
    void ResetState();
    platform::engine::Routine WaitDependenciesRoutine();
    void TryStart();

    platform::engine::Handle<TaskManager> _taskManager;
};

} // namespace kernel
