/*
 * Declares the popup that joins a background, a message panel per dialogue type, a character
 * portrait and a full-area button into one dialogue. Owners call Initialize once the handles are
 * set, then SetDataAndShow for a line and Hide to close, and follow progress through the three
 * events. The handles and typing speed come from data, while the panel map, flags, listener id and
 * sequence are run-time state kept by the methods.
 */
#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/UiDump.h"
#include "ui/dialog/DialogCharacterDisplayer.h"
#include "ui/dialog/DialogData.h"
#include "ui/dialog/DialogMessageWidget.h"
#include "ui/dialog/EmojiCodePair.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ui {

// Assigns a message panel to a dialogue type; an entry whose widget is gone is skipped when the
// map is built.
struct DialogTypePair {
    eDialogType type = eDialogType::SIMPLE;
    platform::engine::Handle<DialogMessageWidget> widget;

    static void JsonFields(platform::json::FieldList<DialogTypePair>& f)
    {
        f.Field("type", &DialogTypePair::type);
        f.Field("widget", &DialogTypePair::widget);
    }
};

// The character dialogue's panel: it rises from the bottom, types the line, and turns a tap anywhere
// into "complete the line" and then "dismiss it". It keeps its own visibility, outside the menu stack.
class DialogPopup : public platform::engine::Component, public platform::ui::IUiDumpTags {
public:
    // Length of one step of the show or hide, and of the portrait's fade and slide.
    static constexpr float MOVE_SECONDS = 0.2f;
    static constexpr float ARROW_SECONDS = 0.3f;
    // Anchored y from which the background rises to 0 and to which it sinks again; the panel does
    // the same from its own offset.
    static constexpr float BACKGROUND_OFFSET = -100.0f;
    static constexpr float PANEL_OFFSET = -200.0f;

    DialogPopup() = default;
    // Copies the wiring and typing speed only. Flags, panel map, listener and events start empty,
    // so the copy needs its own Initialize.
    DialogPopup(const DialogPopup& other)
        : Component(other),
          _charactersPerSecond(other._charactersPerSecond),
          _backgroundContainer(other._backgroundContainer),
          _lineContainer(other._lineContainer),
          _backgroundButton(other._backgroundButton),
          _arrowCanvasGroup(other._arrowCanvasGroup),
          _messageWidgets(other._messageWidgets),
          _emojis(other._emojis),
          _renderTexture(other._renderTexture),
          _characterDisplayer(other._characterDisplayer)
    {
    }

    void Initialize();
    void Dispose();
    void SetDataAndShow(const DialogData& data);
    void Hide(std::function<void()> onFinished);
    void HideInstantly();

    // True from the end of the entrance until the end of the hide, so it can be true together with
    // IsHiding.
    bool IsVisible() const { return _isVisible; }
    bool IsChangingVisibility() const { return _isChangingVisibility; }
    bool IsHiding() const { return _isHiding; }
    DialogMessageWidget* CurrentMessageWidget() const { return _currentMessageWidget.get(); }

    void AppendDumpTags(std::vector<std::string>& tags) const override;

    static void JsonFields(platform::json::FieldList<DialogPopup>& f)
    {
        f.Field("_charactersPerSecond", &DialogPopup::_charactersPerSecond);
        f.Field("_backgroundContainer", &DialogPopup::_backgroundContainer);
        f.Field("_lineContainer", &DialogPopup::_lineContainer);
        f.Field("_backgroundButton", &DialogPopup::_backgroundButton);
        f.Field("_arrowCanvasGroup", &DialogPopup::_arrowCanvasGroup);
        f.Field("_messageWidgets", &DialogPopup::_messageWidgets);
        f.Field("_emojis", &DialogPopup::_emojis);
        f.Field("_renderTexture", &DialogPopup::_renderTexture);
        f.Field("_characterDisplayer", &DialogPopup::_characterDisplayer);
    }

    // Must be above 0 for lines to type; otherwise Initialize logs an error and lines show whole.
    int _charactersPerSecond = 40;
    platform::engine::Handle<platform::ui::CanvasGroup> _backgroundContainer;
    platform::engine::Handle<platform::ui::CanvasGroup> _lineContainer;
    platform::engine::Handle<platform::ui::Button> _backgroundButton;
    platform::engine::Handle<platform::ui::CanvasGroup> _arrowCanvasGroup;
    std::vector<DialogTypePair> _messageWidgets;
    std::vector<EmojiCodePair> _emojis;
    platform::engine::Handle<platform::ui::CanvasGroup> _renderTexture;
    platform::engine::Handle<DialogCharacterDisplayer> _characterDisplayer;

    // Raised by a tap on a line that is already complete, or by the first accepted tap if there is
    // no panel.
    platform::engine::Event<> onLineDismissed;
    platform::engine::Event<> onClose;
    // Raised when the whole line shows, whether it typed to its end or a tap completed it.
    platform::engine::Event<> onLineFinishedDisplaying;

private:
    void Show(const DialogData& data);
    void ShowLine(const DialogData& data);
    void ShowRenderTexture(const DialogData& data, bool alreadyVisible);
    void ShowCharacter(const DialogData& data);
    void OnContinue();
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    std::string ReplaceEmojis(std::string text) const;

    std::map<eDialogType, platform::engine::Handle<DialogMessageWidget>> _messageWidgetDictionary;
    platform::engine::Handle<DialogMessageWidget> _currentMessageWidget;
    // Looked up once in Initialize; empty if there is no portrait, and then the offset is not
    // applied.
    platform::engine::Handle<platform::ui::RectTransform> _renderTextureRect;
    bool _isSubscribedToEvents = false;
    bool _isHiding = false;
    bool _isVisible = false;
    bool _isChangingVisibility = false;
    // The id RemoveListener needs; it has meaning only while _isSubscribedToEvents is true.
    std::uint64_t _clickListener = 0;
    // Holds the current show or hide. Both replace it, which is what stops the two from running
    // against each other.
    platform::tween::Sequence _showSequence;
};

} // namespace ui
