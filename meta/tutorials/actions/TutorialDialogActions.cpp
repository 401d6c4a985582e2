/*
 * Shows and hides the tutorial character's lines from a state graph. Showing narrows input to the
 * dialog's background button, locks the camera and finishes the action at once; the rest follows
 * in callbacks, from the line being dispatched, through an optional hide, to Conclude, which
 * settles input and camera and sends the finish event. Hiding finishes only when the dialog
 * service reports back.
 */
#include "meta/tutorials/actions/TutorialDialogActions.h"

#include "platform/di/Container.h"
#include "scene/ICameraService.h"
#include "ui/dialog/DialogData.h"
#include "ui/dialog/IDialogService.h"
#include "ui/framework/FilteredInputModule.h"

namespace meta::tutorials {

namespace {

// OnEnter turns the chosen number into ui::eCharacterExpression, so these values have to agree
// with that enum.
const platform::fsm::EnumTable& ExpressionNames()
{
    static const platform::fsm::EnumTable names = {
        {"HAPPY", 0}, {"ANGRY", 1}, {"SATISFIED", 2}, {"SURPRISED", 3}, {"SERIOUS", 4},
    };
    return names;
}

} // namespace

ShowTutorialDialog::ShowTutorialDialog()
    : Expression(this, "Expression", "eCharacterExpression", ExpressionNames(), platform::fsm::kOptional)
{
}

// The dialog callbacks hold a plain this and may outlive the action. They run only if the flag
// still exists and is true.
ShowTutorialDialog::~ShowTutorialDialog() { *_alive = false; }

void ShowTutorialDialog::Inject(platform::di::Container& container)
{
    _inputModule = container.TryResolve<ui::FilteredInputModule>();
    _cameraService = container.TryResolve<scene::ICameraService>();
    _dialogService = container.TryResolve<ui::IDialogService>();
}

void ShowTutorialDialog::OnEnter()
{
    if (_inputModule) {
        // Saved before the next line overwrites it, since Conclude may have to put it back.
        previousObjectNameFilter = _inputModule->clickableObject;
        _inputModule->clickableObject = DIALOG_BACKGROUND_BUTTON;
    }
    if (_cameraService) _cameraService->Lock();
    ui::DialogData data(MessageKey.Get(), MessageSheet.Get(), !OnlyDialog.Get(), RenderTextureOffset.Get(),
                        ui::eDialogType::SIMPLE, ui::eDialogCharacterType::TUTORIAL,
                        Expression.As<ui::eCharacterExpression>());
    data.format = FormatWithVariable.Get();
    if (_dialogService) {
        std::weak_ptr<bool> alive = _alive;
        _dialogService->ShowDialog(data, [this, alive] {
            if (auto a = alive.lock(); a && *a) OnLineDispatched();
        });
    }
    Finish();
}

// With HideOnExit set, Conclude waits until the dialog is hidden; otherwise it runs at once and
// the dialog is left showing.
void ShowTutorialDialog::OnLineDispatched()
{
    if (HideOnExit.Get() && _dialogService) {
        std::weak_ptr<bool> alive = _alive;
        _dialogService->HideDialog([this, alive] {
            if (auto a = alive.lock(); a && *a) Conclude();
        });
        return;
    }
    Conclude();
}

void ShowTutorialDialog::Conclude()
{
    if (_inputModule) {
        // Unlocking wins over restoring. Without it, a filter that was "Shop" before the line
        // becomes "Shop" again.
        if (UnlockInputOnExit.Get()) _inputModule->Unlock();
        // The menu stack's marker is cleared by the transition that set it; a line shown during that transition
        // must not write it back after, or no tap would ever pass again.
        else if (previousObjectNameFilter && *previousObjectNameFilter == ui::FilteredInputModule::kLockMarker)
            _inputModule->Unlock();
        else _inputModule->clickableObject = previousObjectNameFilter;
    }
    if (UnlockCameraOnExit.Get() && _cameraService) _cameraService->Unlock();
    const std::string finishEvent = FinishEvent.Get();
    // Sent last, so a state entered through this event finds input and camera already settled.
    if (!finishEvent.empty()) SendEvent(finishEvent);
}

HideTutorialDialog::~HideTutorialDialog() { *_alive = false; }

void HideTutorialDialog::Inject(platform::di::Container& container)
{
    _dialogService = container.TryResolve<ui::IDialogService>();
}

void HideTutorialDialog::OnEnter()
{
    // Without a service no callback would ever come, and the action would never finish.
    if (!_dialogService) {
        Finish();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    _dialogService->HideDialog([this, alive] {
        if (auto a = alive.lock(); a && *a) Finish();
    });
}

} // namespace meta::tutorials
