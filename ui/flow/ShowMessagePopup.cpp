/*
 * Compares the game version in the persistent model with one marker version; on a match it saves,
 * then shows a popup whose callback completes the task. Inject has to run before DoStart, which
 * uses the save service without a null check, while the popup controller may be absent.
 */
#include "ui/flow/ShowMessagePopup.h"

#include "game/save/GamePersistentModel.h"
#include "game/save/SaveExtensions.h"
#include "platform/engine/Log.h"
#include "kernel/save/ISaveService.h"
#include "platform/di/Container.h"
#include "platform/engine/Handle.h"
#include "ui/popups/MessagePopupController.h"

namespace ui {

platform::di::NeedList ShowMessagePopup::Needs()
{
    auto needs = kernel::Task::Needs();
    needs.push_back(platform::di::Need::Of<kernel::ISaveService>());
    needs.push_back(platform::di::Need::Optional<MessagePopupController>());
    return needs;
}

void ShowMessagePopup::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _saveService = container.Resolve<kernel::ISaveService>();
    _messagePopupController = container.TryResolve<MessagePopupController>();
}

void ShowMessagePopup::DoStart()
{
    auto model = _saveService->GetPersistentModel<game::GamePersistentModel>();
    if (!model || !model->gameVersion || *model->gameVersion != game::SaveExtensions::MPV_VERSION) {
        Complete();
        return;
    }
    // Comes before the popup check, so the save is requested even when the note cannot be shown.
    _saveService->Save(nullptr);
    if (!_messagePopupController || !_messagePopupController->BaseMenu()) {
        // The save is converted and kept; only the note cannot be shown, and the start-up must not wait for it.
        platform::engine::Log::Error("#UI# ShowMessagePopup: the interface has no message popup; the note is skipped.");
        Complete();
        return;
    }
    // The callback may run after the task is gone, so it goes through a handle.
    platform::engine::Handle<ShowMessagePopup> self(this);
    _messagePopupController->Show([self] {
        if (ShowMessagePopup* task = self.get(); task && !task->IsCompleted()) task->Complete();
    });
}

} // namespace ui
