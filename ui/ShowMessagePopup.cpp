/*
 * Runs as a kernel task that compares the version in the persistent game model with one marker
 * version, and on a match saves the game and records the message key.
 */
#include "ui/ShowMessagePopup.h"

#include "game/save/GamePersistentModel.h"
#include "game/save/SaveExtensions.h"
#include "kernel/save/ISaveService.h"
#include "platform/di/Container.h"

namespace ui {

platform::di::NeedList ShowMessagePopup::Needs()
{
    auto needs = kernel::Task::Needs();
    needs.push_back(platform::di::Need::Of<kernel::ISaveService>());
    return needs;
}

void ShowMessagePopup::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _saveService = container.Resolve<kernel::ISaveService>();
}

void ShowMessagePopup::DoStart()
{
    auto model = _saveService->GetPersistentModel<game::GamePersistentModel>();
    // A missing model or a version without a value counts as no match, so the task completes with
    // an empty message.
    if (model && model->gameVersion && *model->gameVersion == game::SaveExtensions::MPV_VERSION) {
        _saveService->Save(nullptr);
        _shownMessage = MESSAGE_KEY;
    }
    Complete();
}

} // namespace ui
