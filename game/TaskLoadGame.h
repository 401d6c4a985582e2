#pragma once

#include "kernel/save/ISaveDataEventListener.h"
#include "kernel/tasks/Task.h"

#include <memory>

namespace kernel {
class ISaveService;
class Kernel;
}
namespace game {
class IGlobalsService;
}

namespace game {

// Loads the save: the save service starts on a new empty model and replaces it with the best copy it
// finds. Whatever the outcome, the task completes; a failed load leaves the new model standing.
class TaskLoadGame : public kernel::Task, public kernel::ISaveDataEventListener {
public:
    TaskLoadGame() = default;
    TaskLoadGame(const TaskLoadGame& other) : kernel::Task(other) {}
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;
    void Update() override;

    void OnSaveDataLoadFinished(kernel::GamePersistentModelBase& saveModel) override;
    void OnSaveDataLoadFailed() override;
    void OnSaveDataSaveFinished() override;
    void OnSaveDataSaveFailed() override;

    static void JsonFields(platform::json::FieldList<TaskLoadGame>& f) { f.Base<kernel::Task>(); }

private:
    void Finish();
    void StartLoad();
    bool LoginPending() const;

    std::shared_ptr<kernel::ISaveService> saveService;
    std::shared_ptr<IGlobalsService> _globals;
    std::shared_ptr<kernel::Kernel> _kernel;
    bool _waitingForLogin = false;
    // The save service holds its listener weakly; this keeps the task answering while it lives.
    std::shared_ptr<kernel::ISaveDataEventListener> _listenerHandle;
};

} // namespace game
