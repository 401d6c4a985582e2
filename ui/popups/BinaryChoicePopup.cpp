/*
 * Fills the choice popup's labels and turns its button clicks into listener calls. Subscribing
 * stores an id per button, which unsubscribing needs to remove the same handlers.
 */
#include "ui/popups/BinaryChoicePopup.h"

#include "platform/engine/GameObject.h"

namespace ui {

void BinaryChoicePopup::SetTexts(const std::string& title, const std::string& message, const std::string& confirm,
                                 bool showCancelButton)
{
    if (auto* label = _titleLabel.get()) label->text = title;
    if (auto* label = _messageLabel.get()) label->text = message;
    if (auto* label = _confirmLabel.get()) label->text = confirm;
    // Set on every call in both directions, so a popup reused after a question without a cancel
    // button can show it again.
    if (auto* button = _cancelButton.get()) button->gameObject()->SetActive(showCancelButton);
}

void BinaryChoicePopup::InitializeInternal()
{
    FireMenu::InitializeInternal();
    if (auto* button = _confirmButton.get()) button->Initialize();
    if (auto* button = _cancelButton.get()) button->Initialize();
}

void BinaryChoicePopup::DisposeInternal()
{
    FireMenu::DisposeInternal();
    if (auto* button = _confirmButton.get()) button->Dispose();
    if (auto* button = _cancelButton.get()) button->Dispose();
}

void BinaryChoicePopup::SubscribeToEventsInternal()
{
    if (auto* button = _confirmButton.get())
        _confirmId = button->onClick.Add([this] {
            // The listener is read at click time, so it can be replaced or cleared without
            // subscribing again; with none set, a click does nothing.
            if (_listener) _listener->OnConfirmButtonClicked();
        });
    if (auto* button = _cancelButton.get())
        _cancelId = button->onClick.Add([this] {
            if (_listener) _listener->OnCancelButtonClicked();
        });
    _listening = true;
}

void BinaryChoicePopup::UnSubscribeToEventsInternal()
{
    // Makes a repeated call, or one before the first subscription, harmless: the ids are used only
    // while they name live handlers.
    if (!_listening) return;
    if (auto* button = _confirmButton.get()) button->onClick.Remove(_confirmId);
    if (auto* button = _cancelButton.get()) button->onClick.Remove(_cancelId);
    _listening = false;
}

} // namespace ui
