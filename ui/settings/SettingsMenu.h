/*
 * Ties the settings screen's child widgets and labels to their field names and to the container.
 * JsonFields takes the base menu's fields and adds five handles, the same five that the copy
 * constructor carries over. The user model comes from Inject, so it is neither listed nor copied.
 * The controller calls SetListener when it initializes, and Refresh when the switches have to
 * match the stored state again.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Text.h"
#include "ui/FireMenu.h"
#include "ui/settings/AudioSettingsWidget.h"
#include "ui/settings/GameCenterWidget.h"
#include "ui/settings/SupportWidget.h"

#include <memory>

namespace server {
class UserModel;
}

namespace ui {

class ISettingsMenuEventsListener;

// The settings: the player's id and the game's version, the audio switches, the game-service sign-in
// and the help desk.
class SettingsMenu : public FireMenu {
public:
    SettingsMenu() = default;
    // _userModel stays null in a copy until that copy is injected; a new handle has to be added
    // here as well as in JsonFields.
    SettingsMenu(const SettingsMenu& other)
        : FireMenu(other), _gameCenterWidget(other._gameCenterWidget), _audioSettingsWidget(other._audioSettingsWidget),
          _supportWidget(other._supportWidget), _userIdLabel(other._userIdLabel), _gameVersion(other._gameVersion)
    {
    }

    static platform::di::NeedList Needs();
    // Returns the static list, so a query on the type and one on an instance cannot differ.
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetListener(ISettingsMenuEventsListener* listener);
    void Refresh();

    static void JsonFields(platform::json::FieldList<SettingsMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_gameCenterWidget", &SettingsMenu::_gameCenterWidget);
        f.Field("_audioSettingsWidget", &SettingsMenu::_audioSettingsWidget);
        f.Field("_supportWidget", &SettingsMenu::_supportWidget);
        f.Field("_userIdLabel", &SettingsMenu::_userIdLabel);
        f.Field("_gameVersion", &SettingsMenu::_gameVersion);
    }

    std::shared_ptr<server::UserModel> _userModel;
    platform::engine::Handle<GameCenterWidget> _gameCenterWidget;
    platform::engine::Handle<AudioSettingsWidget> _audioSettingsWidget;
    platform::engine::Handle<SupportWidget> _supportWidget;
    platform::engine::Handle<platform::ui::Text> _userIdLabel;
    platform::engine::Handle<platform::ui::Text> _gameVersion;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreShow() override;
};

} // namespace ui
