#pragma once

#include "platform/ui/Text.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <string>

namespace ui {

// One panel of the dialogue: the speaker's name and a line that types itself out.
class DialogMessageWidget : public platform::engine::Component {
public:
    DialogMessageWidget() = default;
    DialogMessageWidget(const DialogMessageWidget& other)
        : Component(other), _titleLabel(other._titleLabel), _messageLabel(other._messageLabel)
    {
    }

    void Initialize();
    // Types `message` at `charactersPerSecond`; 0 or less shows it whole at once. `onFinished` runs
    // when the whole line shows.
    void ShowLine(const std::string& title, const std::string& message, int charactersPerSecond,
                  std::function<void()> onFinished = {});
    // Completes a line still typing; once it is complete, runs `onLineDismissed`.
    void Continue(const std::function<void()>& onLineDismissed);
    void Clear();
    bool IsPlayingLine() const { return _isPlayingLine; }
    platform::ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    // Characters as the typing counts them: code points, markup included.
    static int CountCharacters(const std::string& text);

    static void JsonFields(platform::json::FieldList<DialogMessageWidget>& f)
    {
        f.Field("_titleLabel", &DialogMessageWidget::_titleLabel);
        f.Field("_messageLabel", &DialogMessageWidget::_messageLabel);
    }

    platform::engine::Handle<platform::ui::Text> _titleLabel;
    platform::engine::Handle<platform::ui::Text> _messageLabel;

private:
    platform::tween::Sequence _lineSequence;
    bool _isPlayingLine = false;
    platform::engine::Handle<platform::ui::CanvasGroup> _canvasGroup;
};

} // namespace ui
