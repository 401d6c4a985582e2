/*
 * Runs the screen of one square: a title, a card and two arrows. Button clicks go to the menu
 * listener, while the card reports payments to a separate listener handed on to it. The menu does
 * not choose the next square itself; it waits for SetData to be called with another one.
 * Initialization has to come before SetData, because the title's format is loaded there.
 */
#include "ui/squares/SquareMenu.h"

#include "game/squares/SquareController.h"
#include "ui/framework/LocalizedText.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

namespace ui {

using generators_detail::SetLabel;
using generators_detail::SetShown;
using platform::engine::Handle;

namespace {

// Searching resumes after the inserted value, so a value that contains the token is not replaced
// again. The token must not be empty, since an empty one matches at every position and the loop
// would not end.
std::string ReplaceAll(std::string text, std::string_view token, const std::string& value)
{
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

} // namespace

void SquareMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    // Looked up once and reused for each square shown.
    _titleFormat = LocalizedText(TITLE_KEY, "UI");
    if (auto* button = _nextSquareButton.get()) button->Initialize();
    if (auto* button = _previousSquareButton.get()) button->Initialize();
    if (auto* card = _squareInfoWidget.get()) card->Initialize();
}

void SquareMenu::DisposeInternal()
{
    if (auto* card = _squareInfoWidget.get()) card->Dispose();
    if (auto* button = _previousSquareButton.get()) button->Dispose();
    if (auto* button = _nextSquareButton.get()) button->Dispose();
    FireMenu::DisposeInternal();
}

void SquareMenu::SubscribeToEventsInternal()
{
    FireMenu::SubscribeToEventsInternal();
    // Called ahead of the guard below; the card's contents have guards of their own against a
    // second subscription.
    if (auto* card = _squareInfoWidget.get()) card->SubscribeToEvents();
    if (_listening) return;
    const auto self = Handle<SquareMenu>::From(this);
    if (auto* button = _backgroundButton.get())
        _backgroundId = button->AddListener([self] {
            if (auto* menu = self.get()) menu->OnCloseButtonClicked();
        });
    if (auto* button = _nextSquareButton.get())
        _nextId = button->onClick.Add([self] {
            // The listener is read at click time and not captured, so SetListeners may be called
            // before or after subscribing.
            if (auto* menu = self.get(); menu && menu->_listener) menu->_listener->OnNextSquareButtonClick();
        });
    if (auto* button = _previousSquareButton.get())
        _previousId = button->onClick.Add([self] {
            if (auto* menu = self.get(); menu && menu->_listener) menu->_listener->OnPreviousSquareButtonClick();
        });
    _listening = true;
}

void SquareMenu::UnSubscribeToEventsInternal()
{
    if (_listening) {
        if (auto* button = _backgroundButton.get()) button->RemoveListener(_backgroundId);
        if (auto* button = _nextSquareButton.get()) button->onClick.Remove(_nextId);
        if (auto* button = _previousSquareButton.get()) button->onClick.Remove(_previousId);
        _listening = false;
    }
    // The card and then the base are released last, mirroring the order of subscription.
    if (auto* card = _squareInfoWidget.get()) card->UnSubscribeToEvents();
    FireMenu::UnSubscribeToEventsInternal();
}

void SquareMenu::OnCloseButtonClicked()
{
    if (_listener) _listener->OnCloseButtonClick();
    FireMenu::OnCloseButtonClicked();
}

void SquareMenu::SetListeners(ISquareMenuEventsListener* menuListener, ISquareInfoWidgetEventsListener* widgetListener)
{
    _listener = menuListener;
    if (auto* card = _squareInfoWidget.get()) card->SetListener(widgetListener);
}

void SquareMenu::SetData(game::squares::SquareController* square, int districtSquareCount)
{
    _square = square;
    // A null square or one without a model leaves the title, card and arrows as they were, though
    // _square has already changed.
    if (!square || !square->model) return;
    const int district = square->model->districtNumber;
    const int number = square->model->squareNumber;
    // With a format such as "{0}-{1}", district 2 and square 5 give "2-5".
    SetLabel(_title, ReplaceAll(ReplaceAll(_titleFormat, "{0}", std::to_string(district)), "{1}", std::to_string(number)));
    if (auto* card = _squareInfoWidget.get()) card->SetData(square);
    // Numbers start at 1. With a count of 3, square 1 has no previous arrow, square 2 has both,
    // and square 3 has no next arrow.
    SetShown(_previousSquareButton, number != 1);
    SetShown(_nextSquareButton, number != districtSquareCount);
}

void SquareMenu::Refresh()
{
    if (auto* card = _squareInfoWidget.get()) card->Refresh();
}

void SquareMenu::TickInternal(float deltaTime)
{
    if (auto* card = _squareInfoWidget.get()) card->Tick(deltaTime);
}

void SquareMenu::AppendDumpTags(std::vector<std::string>& tags) const
{
    FireMenu::AppendDumpTags(tags);
    // The tag is left out while no square is set.
    if (_square) tags.push_back("square(" + _square->Id() + ")");
}

} // namespace ui
