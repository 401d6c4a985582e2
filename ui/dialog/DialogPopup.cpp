/*
 * Runs the dialogue popup as one tween sequence at a time. SetDataAndShow picks the panel for the
 * line and builds either the full entrance or, if the popup is already up, a fade that swaps the
 * line; Hide builds the way out, and starting either kills the one before. The visibility flags
 * change in callbacks inside these sequences, and OnContinue reads one of them to decide whether a
 * tap counts. Callbacks hold a handle to the popup and not a raw pointer, so they can tell when it
 * has gone. Initialize must come first, as it fills the panel map.
 */
#include "ui/dialog/DialogPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIAnimations.h"

#include <fmt/format.h>

namespace ui {

namespace {

using platform::ui::CanvasGroup;
using platform::ui::RectTransform;

RectTransform* RectOf(CanvasGroup* group)
{
    return group && group->gameObject() ? &RectTransform::Of(*group->gameObject()) : nullptr;
}

// Accepts null, so callers can pass the result of a handle's get() unchecked.
void SetActive(platform::engine::Component* component, bool active)
{
    if (component && component->gameObject()) component->gameObject()->SetActive(active);
}

// Alpha 0 at anchored y `y`, the x kept.
void PlaceHidden(CanvasGroup* group, float y)
{
    if (!group) return;
    group->alpha = 0.0f;
    if (RectTransform* rect = RectOf(group)) rect->SetAnchoredPositionY(y);
}

void KillTweensOf(CanvasGroup* group)
{
    if (!group) return;
    auto& tweens = platform::tween::TweenManager::Current();
    // The group and its rect are separate tween targets, the first for fades and the second for
    // moves, so each needs its own kill.
    tweens.Kill(static_cast<const void*>(group), false);
    if (RectTransform* rect = RectOf(group)) tweens.Kill(static_cast<const void*>(rect), false);
}

} // namespace

void DialogPopup::Initialize()
{
    // Cleared first so that a second Initialize rebuilds the map from the list. If a type is
    // listed twice, the last entry with a live widget wins.
    _messageWidgetDictionary.clear();
    for (const DialogTypePair& pair : _messageWidgets) {
        DialogMessageWidget* widget = pair.widget.get();
        if (!widget) continue;
        widget->Initialize();
        _messageWidgetDictionary[pair.type] = pair.widget;
    }
    _renderTextureRect = RectOf(_renderTexture.get());
    if (_charactersPerSecond <= 0)
        platform::engine::Log::Error(fmt::format(
            "#UI# DialogPopup types at {} characters per second; its lines show whole at once.", _charactersPerSecond));
    // Comes after the loop because hiding walks the map and needs the canvas groups that the
    // widgets look up in Initialize.
    HideInstantly();
}

void DialogPopup::Dispose()
{
    // Killed before unsubscribing: the last callback of a show would otherwise attach the click
    // listener again.
    if (_showSequence.Valid()) _showSequence.Kill(false);
    _showSequence = {};
    UnSubscribeToEvents();
}

void DialogPopup::HideInstantly()
{
    // A show or hide cut short here does not reach its closing callback, so onClose is not raised
    // and Hide's onFinished does not run.
    if (_showSequence.Valid()) _showSequence.Kill(false);
    _showSequence = {};
    if (CanvasGroup* portrait = _renderTexture.get()) {
        portrait->alpha = 0.0f;
        SetActive(portrait, false);
    }
    SetActive(this, false);
    PlaceHidden(_backgroundContainer.get(), BACKGROUND_OFFSET);
    for (auto& [type, handle] : _messageWidgetDictionary) {
        DialogMessageWidget* widget = handle.get();
        if (!widget) continue;
        PlaceHidden(widget->CanvasGroup(), BACKGROUND_OFFSET);
        SetActive(widget, false);
    }
    _isVisible = false;
    _isChangingVisibility = false;
    _isHiding = false;
}

void DialogPopup::SetDataAndShow(const DialogData& data)
{
    auto it = _messageWidgetDictionary.find(data.dialogType);
    // Chosen before Show, which reads the current panel while it builds the sequence. An unknown
    // type leaves an empty handle, and the popup still rises without a panel.
    _currentMessageWidget = it == _messageWidgetDictionary.end() ? platform::engine::Handle<DialogMessageWidget>() : it->second;
    for (auto& [type, handle] : _messageWidgetDictionary)
        if (DialogMessageWidget* widget = handle.get()) SetActive(widget, type == data.dialogType);
    if (!_currentMessageWidget.get())
        platform::engine::Log::Error(fmt::format("#UI# DialogPopup has no panel for dialogue type {}; the line is not shown.",
                                                 static_cast<int>(data.dialogType)));
    Show(data);
}

void DialogPopup::Show(const DialogData& data)
{
    if (_showSequence.Valid()) _showSequence.Kill(false);
    _showSequence = platform::tween::TweenManager::Current().NewSequence();
    _showSequence.SetId("UI");
    auto self = platform::engine::Handle<DialogPopup>::From(this);
    CanvasGroup* background = _backgroundContainer.get();
    DialogMessageWidget* panel = _currentMessageWidget.get();
    CanvasGroup* panelGroup = panel ? panel->CanvasGroup() : nullptr;
    // _isVisible stays true until a hide has ended, so _isHiding is tested too: a line that
    // arrives during the way out gets the full entrance and not the swap.
    if (!_isVisible || _isHiding) {
        // The data is captured by value, since the caller's reference may be gone by the time the
        // callback runs.
        _showSequence.AppendCallback([self, data] {
            DialogPopup* popup = self.get();
            if (!popup) return;
            popup->_isHiding = false;
            popup->_isChangingVisibility = true;
            if (CanvasGroup* arrow = popup->_arrowCanvasGroup.get()) arrow->alpha = 0.0f;
            SetActive(popup, true);
            popup->ShowCharacter(data);
            popup->ShowRenderTexture(data, false);
            // Empties the panel so the previous line is not seen while it rises.
            if (DialogMessageWidget* current = popup->_currentMessageWidget.get()) current->Clear();
        });
        if (background) _showSequence.Append(UIAnimations::AppearVertical(*background, BACKGROUND_OFFSET, 0.0f, MOVE_SECONDS));
        // With background and panel present, the steps are 0.2 s of rise, 0.2 s of pause and 0.2 s
        // of panel, so typing starts at 0.6 s. The arrow's 0.3 s fade follows, and a first show
        // takes taps from 0.9 s.
        _showSequence.AppendInterval(MOVE_SECONDS);
        if (panelGroup) _showSequence.Append(UIAnimations::AppearVertical(*panelGroup, PANEL_OFFSET, 0.0f, MOVE_SECONDS));
        _showSequence.AppendCallback([self, data] {
            DialogPopup* popup = self.get();
            if (!popup) return;
            popup->_isHiding = false;
            popup->_isChangingVisibility = false;
            popup->_isVisible = true;
            popup->ShowLine(data);
        });
        if (CanvasGroup* arrow = _arrowCanvasGroup.get())
            _showSequence.Append(platform::tween::DoFade(*arrow, 1.0f, ARROW_SECONDS));
    } else {
        _showSequence.AppendCallback([self] {
            if (DialogPopup* popup = self.get()) popup->_isChangingVisibility = true;
        });
        CanvasGroup* line = _lineContainer.get();
        if (line) _showSequence.Append(platform::tween::DoFade(*line, 0.0f, MOVE_SECONDS));
        // Runs when the old line has faded out, so text, character and portrait change while the
        // line container is unseen. The flag is cleared here and not at the end, so a tap during
        // the fade back in already counts.
        _showSequence.AppendCallback([self, data] {
            DialogPopup* popup = self.get();
            if (!popup) return;
            popup->_isChangingVisibility = false;
            popup->ShowCharacter(data);
            popup->ShowRenderTexture(data, true);
            popup->ShowLine(data);
        });
        if (line) _showSequence.Append(platform::tween::DoFade(*line, 1.0f, MOVE_SECONDS));
    }
    // Reached by both branches; it does nothing if the listener from an earlier show is still
    // attached.
    _showSequence.AppendCallback([self] {
        if (DialogPopup* popup = self.get()) popup->SubscribeToEvents();
    });
}

std::string DialogPopup::ReplaceEmojis(std::string text) const
{
    // Pairs apply in list order, each to the result of the one before, so a later pair can also
    // match text that an earlier one put in.
    for (const EmojiCodePair& pair : _emojis) text = pair.ReplaceWithEmoji(text);
    return text;
}

void DialogPopup::ShowLine(const DialogData& data)
{
    // For TUTORIAL the key is "CH_TUTORIAL_NAME", looked up in the same sheet as the message.
    const std::string nameKey = std::string("CH_") + CharacterTypeName(data.characterType) + "_NAME";
    std::string title = ReplaceEmojis(LocalizedText(nameKey, data.sheet));
    std::string message = ReplaceEmojis(LocalizedText(data.messageKey, data.sheet));
    // Filled in after the emoji pass, so emoji codes inside the argument are left as they are.
    if (!data.format.empty()) message = FormatOne(message, data.format);
    DialogMessageWidget* panel = _currentMessageWidget.get();
    if (!panel) return;
    auto self = platform::engine::Handle<DialogPopup>::From(this);
    panel->ShowLine(title, message, _charactersPerSecond, [self] {
        if (DialogPopup* popup = self.get()) popup->onLineFinishedDisplaying.Invoke();
    });
}

void DialogPopup::ShowCharacter(const DialogData& data)
{
    if (DialogCharacterDisplayer* displayer = _characterDisplayer.get()) displayer->Show(data);
}

void DialogPopup::ShowRenderTexture(const DialogData& data, bool alreadyVisible)
{
    CanvasGroup* portrait = _renderTexture.get();
    if (!portrait) return;
    if (!data.showRenderTexture) {
        SetActive(portrait, false);
        return;
    }
    SetActive(portrait, true);
    // A fade or slide from an earlier line may still run and would overwrite the alpha and
    // position set below.
    KillTweensOf(portrait);
    RectTransform* rect = _renderTextureRect.get();
    // On an entrance the portrait jumps to its offset and fades in. On a swap it is already in
    // view, so it stays opaque and slides, and only if the offset differs.
    if (!alreadyVisible) {
        if (rect) rect->SetAnchoredPosition(data.renderTextureOffset);
        portrait->alpha = 0.0f;
        platform::tween::DoFade(*portrait, 1.0f, MOVE_SECONDS);
        return;
    }
    portrait->alpha = 1.0f;
    if (rect && rect->anchoredPosition() != data.renderTextureOffset)
        platform::tween::DoAnchorPos(*rect, data.renderTextureOffset, MOVE_SECONDS);
}

// Plays the entrance backwards, panel before background, in 0.4 s when both exist. `onFinished`
// runs last, after onClose; a Show that kills this sequence first means neither is called.
void DialogPopup::Hide(std::function<void()> onFinished)
{
    if (_showSequence.Valid()) _showSequence.Kill(false);
    _showSequence = platform::tween::TweenManager::Current().NewSequence();
    _showSequence.SetId("UI");
    auto self = platform::engine::Handle<DialogPopup>::From(this);
    _showSequence.AppendCallback([self] {
        DialogPopup* popup = self.get();
        if (!popup) return;
        popup->_isHiding = true;
        popup->_isChangingVisibility = true;
        if (CanvasGroup* portrait = popup->_renderTexture.get()) {
            KillTweensOf(portrait);
            platform::tween::DoFade(*portrait, 0.0f, MOVE_SECONDS);
        }
    });
    DialogMessageWidget* panel = _currentMessageWidget.get();
    CanvasGroup* panelGroup = panel ? panel->CanvasGroup() : nullptr;
    if (panelGroup) {
        _showSequence.Append(UIAnimations::DisappearVertical(*panelGroup, 0.0f, PANEL_OFFSET, MOVE_SECONDS));
        // Join runs the arrow's fade alongside the panel move just appended, so it belongs inside
        // this branch.
        if (CanvasGroup* arrow = _arrowCanvasGroup.get()) _showSequence.Join(platform::tween::DoFade(*arrow, 0.0f, MOVE_SECONDS));
    }
    if (CanvasGroup* background = _backgroundContainer.get())
        _showSequence.Append(UIAnimations::DisappearVertical(*background, 0.0f, BACKGROUND_OFFSET, MOVE_SECONDS));
    _showSequence.AppendCallback([self, onFinished = std::move(onFinished)] {
        DialogPopup* popup = self.get();
        if (!popup) return;
        // Flags, objects and listener are settled before onClose is raised, so its handlers find
        // the popup hidden.
        popup->_isHiding = false;
        popup->_isChangingVisibility = false;
        popup->_isVisible = false;
        if (DialogCharacterDisplayer* displayer = popup->_characterDisplayer.get()) displayer->Hide();
        SetActive(popup->_renderTexture.get(), false);
        SetActive(popup, false);
        popup->UnSubscribeToEvents();
        popup->onClose.Invoke();
        if (onFinished) onFinished();
    });
}

void DialogPopup::SubscribeToEvents()
{
    // Keeps a single listener on the button however many lines are shown; a second one would make
    // one tap both complete and dismiss a line. Without a button the flag stays false and the next
    // show tries again.
    if (_isSubscribedToEvents) return;
    platform::ui::Button* button = _backgroundButton.get();
    if (!button) return;
    _isSubscribedToEvents = true;
    auto self = platform::engine::Handle<DialogPopup>::From(this);
    _clickListener = button->AddListener([self] {
        if (DialogPopup* popup = self.get()) popup->OnContinue();
    });
}

void DialogPopup::UnSubscribeToEvents()
{
    if (!_isSubscribedToEvents) return;
    _isSubscribedToEvents = false;
    if (platform::ui::Button* button = _backgroundButton.get()) button->RemoveListener(_clickListener);
    _clickListener = 0;
}

void DialogPopup::OnContinue()
{
    // Drops taps while the popup enters, leaves or fades out the old line, so a line cannot be
    // dismissed before it is shown.
    if (_isChangingVisibility) return;
    auto self = platform::engine::Handle<DialogPopup>::From(this);
    auto dismissed = [self] {
        if (DialogPopup* popup = self.get()) popup->onLineDismissed.Invoke();
    };
    // Without a panel nothing shows, and the first tap dismisses the line so no caller waits for ever.
    if (DialogMessageWidget* panel = _currentMessageWidget.get()) panel->Continue(dismissed);
    else dismissed();
}

void DialogPopup::AppendDumpTags(std::vector<std::string>& tags) const
{
    const char* state = "visible";
    // Tested first because a hide sets _isChangingVisibility as well. During a hide the tag is
    // "dialog(hiding)", during an entrance from hidden "dialog(showing)", and while a line is
    // swapped "dialog(changing)".
    if (_isHiding) state = "hiding";
    else if (_isChangingVisibility) state = _isVisible ? "changing" : "showing";
    else if (!_isVisible) state = "hidden";
    tags.emplace_back(std::string("dialog(") + state + ")");
}

} // namespace ui
