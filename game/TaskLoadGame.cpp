#include "game/TaskLoadGame.h"

#include "game/globals/IGlobalsService.h"
#include "game/save/GamePersistentModel.h"
#include "game/save/SaveExtensions.h"
#include "kernel/Kernel.h"
#include "kernel/assertions/Debug.h"
#include "kernel/save/ISaveService.h"
#include "platform/di/Container.h"
#include "server/login/TaskLoginOrRegister.h"

namespace game {

platform::di::NeedList TaskLoadGame::Needs()
{
    auto needs = kernel::Task::Needs();
    needs.push_back(platform::di::Need::Of<kernel::ISaveService>());
    needs.push_back(platform::di::Need::Optional<IGlobalsService>());
    needs.push_back(platform::di::Need::Optional<kernel::Kernel>());
    return needs;
}

void TaskLoadGame::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    saveService = container.Resolve<kernel::ISaveService>();
    _globals = container.TryResolve<IGlobalsService>();
    _kernel = container.TryResolve<kernel::Kernel>();
}

// The game scene is entered while the boot graph still logs in; the save and the new game read the
// game data and the player, so the load waits for the login to complete.
void TaskLoadGame::DoStart()
{
    _waitingForLogin = LoginPending();
    if (!_waitingForLogin) StartLoad();
}

void TaskLoadGame::Update()
{
    if (_waitingForLogin && !LoginPending()) {
        _waitingForLogin = false;
        StartLoad();
    }
}

bool TaskLoadGame::LoginPending() const
{
    kernel::TaskManager* boot = _kernel ? _kernel->tasks.get() : nullptr;
    if (!boot) return false;
    for (const auto& handle : boot->tasks)
        if (auto* login = dynamic_cast<server::TaskLoginOrRegister*>(handle.get()); login && !login->IsCompleted())
            return true;
    return false;
}

void TaskLoadGame::StartLoad()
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
        // A save from before versions cannot be applied part by part; it becomes money once.
        if (_globals) SaveExtensions::MVPSaveConversion(*saveService, *_globals);
        else kernel::Debug::LogError("#Save# The loaded save has no game version and no balance to convert it with.");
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
