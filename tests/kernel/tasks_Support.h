/*
 * Gives the task tests a headless application, a manager on its own object and a way to add tasks
 * to it. A test adds tasks, calls StartTasks and then steps app; recording tasks write their
 * starts to one journal whose order the test compares. A flag set on settings reaches the manager
 * and the tasks alike.
 */
#pragma once

#include "kernel/tasks/Task.h"
#include "kernel/tasks/TaskManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace taskstest {

inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// A task that notes each start and each stop; it completes on start unless told to hold.
class RecordingTask : public kernel::Task {
public:
    void DoStart() override
    {
        Journal().push_back("start " + ToString());
        ++starts;
        // A held task stays started but not completed, which keeps a boot task pending.
        if (!hold) Complete();
    }
    void DoStop() override { ++stops; }
    bool hold = false;
    int starts = 0;
    int stops = 0;
};

// A headless application with one object per task, all sharing one settings object.
class GraphFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The journal is a function static and outlives each test, so lines from an earlier test
        // would otherwise show up here.
        Journal().clear();
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        options.seed = 1;
        app = std::make_unique<platform::engine::Application>(options);
        settings = std::make_shared<kernel::TaskManagerSettings>();
        managerObject = platform::engine::GameObject::Create("Graph");
        manager = managerObject->AddComponent<kernel::TaskManager>();
        manager->settings = settings;
    }
    void TearDown() override
    {
        app->Quit();
        app.reset();
    }

    template <class T = RecordingTask>
    T* AddTask(const std::string& name, bool boot = true, platform::engine::Transform* parent = nullptr)
    {
        auto* object = platform::engine::GameObject::Create(name, parent);
        T* task = object->AddComponent<T>();
        task->settings = settings;
        task->isBoot = boot;
        // A task under a parent is left out of the list; the manager has to gather it through its
        // taskContainer.
        if (!parent) manager->tasks.push_back(platform::engine::Handle<kernel::Task>::From(task));
        return task;
    }

    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<kernel::TaskManagerSettings> settings;
    platform::engine::GameObject* managerObject = nullptr;
    kernel::TaskManager* manager = nullptr;
};

} // namespace taskstest
