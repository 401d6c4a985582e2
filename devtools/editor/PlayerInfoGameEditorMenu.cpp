/*
 * Drives the player panel and registers the standard panels with the overlay. Enable resolves the
 * services and fills the id field, and DrawEditor then works on whatever was found: each service
 * may be missing on its own, and only a missing container replaces the panel with a message. An
 * account switch stores the id in the game data first and then publishes a sync error event on the
 * message bus. Disable releases the container, and that empty pointer is what makes the next
 * Enable resolve everything again.
 */
#include "devtools/editor/PlayerInfoGameEditorMenu.h"

#include <fmt/format.h>

#include "devtools/editor/CoreServerGameEditorMenu.h"
#include "devtools/editor/GameEditor.h"
#include "devtools/editor/GameEditorUI.h"
#include "devtools/editor/InAppGameEditorMenu.h"
#include "devtools/editor/PanelServices.h"
#include "devtools/editor/TestUIGameEditorMenu.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/gui/ImmediateGui.h"
#include "server/SyncErrorEvent.h"
#include "server/UserModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/login/UserController.h"

namespace devtools {

using platform::engine::Log;
using platform::gui::ImmediateGui;

namespace {
std::shared_ptr<PlayerInfoGameEditorMenu>& PlayerInfoMenuSlot()
{
    static std::shared_ptr<PlayerInfoGameEditorMenu> menu;
    return menu;
}
} // namespace

std::shared_ptr<PlayerInfoGameEditorMenu> PlayerInfoGameEditorMenu::instance()
{
    // Created on first request, so registering the panel is enough to bring it into being.
    if (!PlayerInfoMenuSlot()) PlayerInfoMenuSlot() = std::make_shared<PlayerInfoGameEditorMenu>();
    return PlayerInfoMenuSlot();
}

void PlayerInfoGameEditorMenu::SetInstance(std::shared_ptr<PlayerInfoGameEditorMenu> menu) { PlayerInfoMenuSlot() = std::move(menu); }

void PlayerInfoGameEditorMenu::Enable()
{
    _coreServerScrollViewPos = {0.0f, 0.0f};
    _missing.clear();
    if (!_container) {
        _container = PanelContainer();
        if (_container) {
            gameStaticModel = _container->TryResolve<server::gamedata::IGameStaticModel>();
            _userController = _container->TryResolve<server::UserController>();
            _player = _container->TryResolve<server::UserModel>();
            auto subscriber = _container->TryResolve<kernel::IMessageBusGlobalSubscriber>();
            // The bus is bound under its subscriber interface, while sending needs the full one,
            // hence the cast. It gives null for an object that is only a subscriber, and also when
            // nothing was resolved; only the former is logged.
            _messageBus = std::dynamic_pointer_cast<kernel::IMessageBus>(subscriber);
            if (subscriber && !_messageBus)
                Log::Error("Player panel: the bus controller is not a message bus; the account buttons send nothing.");
        }
    }
    if (!_container) {
        _missing = "No scene context";
        Log::Error("Player panel: No scene context");
        return;
    }
    // Each opening starts the field from the stored id, discarding text typed earlier but not
    // submitted.
    _newLocalUserId = gameStaticModel ? gameStaticModel->LocalUserId() : std::string();
}

void PlayerInfoGameEditorMenu::SendSyncError()
{
    // Without a bus this does nothing, though the buttons have by then already stored their id.
    if (_messageBus) _messageBus->Notify(server::SyncErrorEvent(0));
}

void PlayerInfoGameEditorMenu::DrawEditor()
{
    ImmediateGui& gui = ImmediateGui::Current();
    if (!_missing.empty()) {
        gui.Label(_missing);
        return;
    }
    const GameEditor* editor = GameEditor::instance();
    static const GameEditorSettings defaults;
    const GameEditorSettings& s = editor && editor->settings ? *editor->settings : defaults;
    _coreServerScrollViewPos = gui.BeginScrollView(_coreServerScrollViewPos, static_cast<float>(s.menuWidth()),
                                                   static_cast<float>(s.menuHeight()));
    gui.BeginHorizontal();
    if (gui.Button("Register")) {
        // Stored before the event is sent, so a handler that reads the id at once finds the new
        // one.
        if (gameStaticModel) gameStaticModel->SetLocalUserId("");
        SendSyncError();
    }
    if (gui.Button("Relogin")) {
        // The field is drawn further down, so this is the text it returned at the previous pass.
        if (gameStaticModel) gameStaticModel->SetLocalUserId(_newLocalUserId);
        SendSyncError();
    }
    gui.EndHorizontal();
    // The row of GameEditorUI::TextField, with only the id itself redacted.
    gui.BeginHorizontal();
    gui.Label("LocalUserId");
    {
        // Redaction lasts as long as this object, so the braces limit it to the field and leave
        // the caption before it readable.
        ImmediateGui::ScopedRedaction hidden;
        _newLocalUserId = gui.TextField(_newLocalUserId);
    }
    gui.EndHorizontal();
    {
        ImmediateGui::ScopedRedaction hidden;
        // With no user model the row stays, with nothing after "ID: ".
        gui.Label("ID: " + (_player ? _player->id_user : std::string()));
    }
    _collapsibleOpen = GameEditorUI::StartCollapse("Resources", _collapsibleOpen);
    // Amounts are fetched only while the section is open, at each pass, so they stay current.
    // Without a user controller each resource shows 0.
    if (_collapsibleOpen && gameStaticModel) {
        for (const std::string& id : gameStaticModel->Resources())
            gui.Label(fmt::format("{} {}", id, _userController ? _userController->GetResourceAmount(id) : 0));
    }
    GameEditorUI::EndCollapse();
    gui.EndScrollView();
}

void GameEditorRegister::Start()
{
    // The overlay must already be live when this starts, since registration is not tried again
    // later.
    GameEditor* editor = GameEditor::instance();
    if (!editor) {
        Log::Error("GameEditorRegister: no live debug overlay; no panel is registered.");
        return;
    }
    // The results are not checked: a panel refused for a taken name does not keep the following
    // ones from being registered.
    editor->RegisterMenu(TestUIGameEditorMenu::instance());
    editor->RegisterMenu(TestUIGameEditorMenu2::instance());
    editor->RegisterMenu(CoreServerGameEditorMenu::instance());
    editor->RegisterMenu(InAppGameEditorMenu::instance());
    editor->RegisterMenu(PlayerInfoGameEditorMenu::instance());
}

} // namespace devtools
