#include "game/TaskLoadGame.h"

#include "game/globals/IGlobalsService.h"
#include "game/save/GamePersistentModel.h"
#include "kernel/assertions/Debug.h"
#include "kernel/save/ISaveService.h"
#include "platform/di/Container.h"

namespace game {

platform::di::NeedList TaskLoadGame::Needs()
{
    auto needs = kernel::Task::Needs();
    needs.push_back(platform::di::Need::Of<kernel::ISaveService>());
    needs.push_back(platform::di::Need::Optional<IGlobalsService>());
    return needs;
}

void TaskLoadGame::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    saveService = container.Resolve<kernel::ISaveService>();
    _globals = container.TryResolve<IGlobalsService>();
}

void TaskLoadGame::DoStart()
{
    _listenerHandle = std::shared_ptr<kernel::ISaveDataEventListener>(this, [](kernel::ISaveDataEventListener*) {});
    saveService->Initialize();
    saveService->Load(_listenerHandle);
}

void TaskLoadGame::OnSaveDataLoadFinished(kernel::GamePersistentModelBase& saveModel)
{
    // The save service may have kept another copy than the one just read; the game runs on the one
    // it holds, so that is the one whose version counts.
    (void)saveModel;
    auto held = saveService->GetPersistentModel<GamePersistentModel>();
    if (held && !held->gameVersion) {
        // Converting a save from before versions needs the whole save model; until then the model
        // is kept as it is.
        kernel::Debug::LogWarning("#Save# The loaded save has no game version; it is kept without conversion.");
    }
    Finish();
}

void TaskLoadGame::OnSaveDataLoadFailed() { Finish(); }
void TaskLoadGame::OnSaveDataSaveFinished() { Finish(); }
void TaskLoadGame::OnSaveDataSaveFailed() { Finish(); }

void TaskLoadGame::Finish()
{
    if (IsCompleted()) return;
    Complete();
}

} // namespace game
