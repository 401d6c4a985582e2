/*
 * Runs the tasks that resume, pause and dispose the game. Each takes the GameSystem from the
 * container in Inject, makes one call on it in DoStart and completes at once.
 */
#include "game/TaskCleanGame.h"
#include "game/TaskPauseGame.h"
#include "game/TaskResumeGame.h"

#include "game/GameSystem.h"
#include "platform/di/Container.h"

namespace game {

namespace {
// The three tasks share this list, so a new dependency added here is declared for all of them.
platform::di::NeedList WithGameSystem()
{
    auto needs = kernel::Task::Needs();
    needs.push_back(platform::di::Need::Of<GameSystem>());
    return needs;
}
} // namespace

platform::di::NeedList TaskResumeGame::Needs() { return WithGameSystem(); }
platform::di::NeedList TaskPauseGame::Needs() { return WithGameSystem(); }
platform::di::NeedList TaskCleanGame::Needs() { return WithGameSystem(); }

void TaskResumeGame::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _gameSystem = container.Resolve<GameSystem>();
}

void TaskPauseGame::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    gameSystem = container.Resolve<GameSystem>();
}

void TaskCleanGame::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    gameSystem = container.Resolve<GameSystem>();
}

void TaskResumeGame::DoStart()
{
    _gameSystem->Resume();
    Complete();
}

void TaskPauseGame::DoStart()
{
    gameSystem->Pause();
    Complete();
}

void TaskCleanGame::DoStart()
{
    // The task's own shared pointer keeps the system object alive after it is disposed.
    gameSystem->Dispose();
    Complete();
}

} // namespace game
