#pragma once

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/FireMenu.h"
#include "ui/framework/ButtonBase.h"
#include "ui/squares/ISquareMenuEventsListener.h"
#include "ui/squares/SquareInfoWidget.h"

#include <string>

namespace ui {

// The small screen over the city of one square: its district and number, its card, and arrows to the
// neighbouring unlocked squares of the district. A tap on the city around it closes it.
class SquareMenu : public FireMenu {
public:
    static constexpr const char* TITLE_KEY = "UI_DISTRICT_SQUARE_FORMAT";

    SquareMenu() = default;
    SquareMenu(const SquareMenu& other)
        : FireMenu(other), _backgroundButton(other._backgroundButton), _title(other._title),
          _squareInfoWidget(other._squareInfoWidget), _nextSquareButton(other._nextSquareButton),
          _previousSquareButton(other._previousSquareButton)
    {
    }

    platform::engine::Handle<platform::ui::Button> _backgroundButton;
    platform::engine::Handle<platform::ui::Text> _title;
    platform::engine::Handle<SquareInfoWidget> _squareInfoWidget;
    platform::engine::Handle<ButtonBase> _nextSquareButton;
    platform::engine::Handle<ButtonBase> _previousSquareButton;

    void SetListeners(ISquareMenuEventsListener* menuListener, ISquareInfoWidgetEventsListener* widgetListener);
    void SetData(game::squares::SquareController* square, int districtSquareCount);
    void Refresh();
    SquareInfoWidget* InfoWidget() const { return _squareInfoWidget.get(); }
    game::squares::SquareController* Square() const { return _square; }

    // square(<id>) besides the menu's own state.
    void AppendDumpTags(std::vector<std::string>& tags) const override;

    static void JsonFields(platform::json::FieldList<SquareMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_backgroundButton", &SquareMenu::_backgroundButton);
        f.Field("_title", &SquareMenu::_title);
        f.Field("_squareInfoWidget", &SquareMenu::_squareInfoWidget);
        f.Field("_nextSquareButton", &SquareMenu::_nextSquareButton);
        f.Field("_previousSquareButton", &SquareMenu::_previousSquareButton);
    }

protected:
    // The controller's clean-up first, then the flow hears the close.
    void OnCloseButtonClicked() override;
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    game::squares::SquareController* _square = nullptr;
    std::string _titleFormat;
    ISquareMenuEventsListener* _listener = nullptr;
    platform::ui::Button::ListenerId _backgroundId = 0;
    platform::engine::Event<>::Id _nextId = 0, _previousId = 0;
    bool _listening = false;
};

} // namespace ui
