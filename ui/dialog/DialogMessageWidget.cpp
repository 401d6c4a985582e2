/*
 * Types a dialogue line into a label by raising its count of visible characters from zero with a
 * linear tween. ShowLine starts the tween, and Continue either completes it or, when nothing is
 * typing, passes the call on as a dismissal. The two share _isPlayingLine and _lineSequence, and
 * ShowLine itself calls Continue to finish a line still under way.
 */
#include "ui/dialog/DialogMessageWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace ui {

void DialogMessageWidget::Initialize()
{
    if (gameObject()) _canvasGroup = gameObject()->GetComponent<platform::ui::CanvasGroup>();
}

int DialogMessageWidget::CountCharacters(const std::string& text)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: é is C3 A9, where C3 counts
    // and A9 does not, so it adds one.
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

void DialogMessageWidget::Clear()
{
    if (platform::ui::Text* title = _titleLabel.get()) title->text.clear();
    if (platform::ui::Text* message = _messageLabel.get()) {
        message->text.clear();
        message->maxVisibleCharacters = 0;
    }
}

void DialogMessageWidget::ShowLine(const std::string& title, const std::string& message, int charactersPerSecond,
                                   std::function<void()> onFinished)
{
    if (platform::ui::Text* label = _titleLabel.get()) label->text = title;
    platform::ui::Text* label = _messageLabel.get();
    if (label) label->text = message;
    // The line before is finished first, so its callback is not left waiting.
    Continue({});
    const int characters = CountCharacters(message);
    if (!label || charactersPerSecond <= 0) {
        if (label) label->maxVisibleCharacters = -1;
        _isPlayingLine = false;
        if (onFinished) onFinished();
        return;
    }
    // For example, 80 characters at 40 per second take 2 seconds.
    const float duration = static_cast<float>(characters) / static_cast<float>(charactersPerSecond);
    // Set after Continue, since finishing the line before puts this count at -1.
    label->maxVisibleCharacters = 0;
    _isPlayingLine = true;
    auto self = platform::engine::Handle<DialogMessageWidget>::From(this);
    _lineSequence = platform::tween::TweenManager::Current().NewSequence();
    _lineSequence.SetId("UI");
    // Evenly, so the time a line takes is its length over the speed at every point of it.
    _lineSequence.Append(
        platform::tween::DoMaxVisibleCharacters(*label, characters, duration).SetEase(platform::tween::Ease::Linear));
    _lineSequence.AppendCallback([self, onFinished = std::move(onFinished)] {
        if (DialogMessageWidget* widget = self.get()) {
            widget->_isPlayingLine = false;
            // The whole text shows, whatever the count of the last step.
            if (platform::ui::Text* text = widget->_messageLabel.get()) text->maxVisibleCharacters = -1;
        }
        // Outside the widget check, so the caller hears of the end even if the widget has gone.
        if (onFinished) onFinished();
    });
}

void DialogMessageWidget::Continue(const std::function<void()>& onLineDismissed)
{
    if (_isPlayingLine && _lineSequence.Valid() && _lineSequence.IsActive() && !_lineSequence.IsComplete()) {
        _lineSequence.Complete();
        _isPlayingLine = false;
        // The call that completes a line is used up here; dismissing takes another.
        return;
    }
    _isPlayingLine = false;
    if (onLineDismissed) onLineDismissed();
}

} // namespace ui
