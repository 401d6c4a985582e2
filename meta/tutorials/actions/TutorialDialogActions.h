#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"

#include <memory>
#include <optional>
#include <string>

namespace scene {
class ICameraService;
}
namespace ui {
class FilteredInputModule;
class IDialogService;
}

namespace meta::tutorials {

// One line of the character: while it shows only the dialogue's background takes taps and the camera stays
// still. The action finishes at once; its state moves on when `FinishEvent` comes after the dismissal.
class ShowTutorialDialog final : public platform::fsm::FsmAction {
public:
    static constexpr const char* DIALOG_BACKGROUND_BUTTON = "DialogBackgroundButton";

    platform::fsm::StringParam MessageKey{this, "MessageKey"};
    platform::fsm::StringParam MessageSheet{this, "MessageSheet"};
    platform::fsm::StringParam FormatWithVariable{this, "FormatWithVariable", platform::fsm::kOptional};
    platform::fsm::BoolParam OnlyDialog{this, "OnlyDialog", platform::fsm::kOptional, false};
    platform::fsm::BoolParam HideOnExit{this, "HideOnExit", platform::fsm::kOptional, false};
    platform::fsm::BoolParam UnlockInputOnExit{this, "UnlockInputOnExit", platform::fsm::kOptional, false};
    platform::fsm::BoolParam UnlockCameraOnExit{this, "UnlockCameraOnExit", platform::fsm::kOptional, false};
    platform::fsm::Vector2Param RenderTextureOffset{this, "RenderTextureOffset", platform::fsm::kOptional};
    platform::fsm::EnumParam Expression;
    platform::fsm::EventParam FinishEvent{this, "FinishEvent", platform::fsm::kOptional};

    ShowTutorialDialog();
    ~ShowTutorialDialog() override;

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    void OnLineDispatched();
    void Conclude();

    std::shared_ptr<ui::FilteredInputModule> _inputModule;
    std::shared_ptr<scene::ICameraService> _cameraService;
    std::shared_ptr<ui::IDialogService> _dialogService;
    std::optional<std::string> previousObjectNameFilter;
    // Callbacks the dialogue runs later check it: the machine, and this action, may be gone by then.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Finishes when the dialogue reports it has hidden.
class HideTutorialDialog final : public platform::fsm::FsmAction {
public:
    ~HideTutorialDialog() override;
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<ui::IDialogService> _dialogService;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace meta::tutorials
