/*
 * Runs the purchase panel from opening to closing. Enable resolves the game data and the purchase
 * system from the panel container and records the first missing piece; DrawEditor then shows
 * either that message or the offers, and Disable lets the services go. One shared panel lives in a
 * function-local slot that can be replaced.
 */
#include "devtools/editor/InAppGameEditorMenu.h"

#include "devtools/editor/GameEditor.h"
#include "devtools/editor/GameEditorUI.h"
#include "devtools/editor/PanelServices.h"
#include "meta/purchases/IInGameSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/gui/ImmediateGui.h"
#include "server/gamedata/IGameStaticModel.h"

namespace devtools {

using platform::engine::Log;
using platform::gui::ImmediateGui;

namespace {
std::shared_ptr<InAppGameEditorMenu>& InAppMenuSlot()
{
    static std::shared_ptr<InAppGameEditorMenu> menu;
    return menu;
}
} // namespace

std::shared_ptr<InAppGameEditorMenu> InAppGameEditorMenu::instance()
{
    // Made on first use, and again after SetInstance has been given null.
    if (!InAppMenuSlot()) InAppMenuSlot() = std::make_shared<InAppGameEditorMenu>();
    return InAppMenuSlot();
}

void InAppGameEditorMenu::SetInstance(std::shared_ptr<InAppGameEditorMenu> menu) { InAppMenuSlot() = std::move(menu); }

std::string InAppGameEditorMenu::StatusLabel(int purchaseResult)
{
    // Takes a plain int so that the header needs no purchase types; a number outside the listed
    // states falls to the empty default.
    switch (static_cast<meta::PURCHASE_RESULT>(purchaseResult)) {
    case meta::PURCHASE_RESULT::ERROR: return "InGame error";
    case meta::PURCHASE_RESULT::IN_PROCESS: return "InGame in process";
    case meta::PURCHASE_RESULT::SUCCESS: return "InGame success";
    case meta::PURCHASE_RESULT::CANCEL: return "InGame canceled";
    default: return {};
    }
}

void InAppGameEditorMenu::Enable()
{
    _missing.clear();
    // A container still held means the services were already resolved, so a repeated Enable
    // without a Disable keeps them.
    if (!_container) {
        _container = PanelContainer();
        if (_container) {
            _gameData = _container->TryResolve<server::gamedata::IGameStaticModel>();
            _inGameSystem = _container->TryResolve<meta::IInGameSystem>();
        }
    }
    _scrollViewPos = {0.0f, 0.0f};
    _inGamesCollapsibleOpen = false;
    // Each missing piece is named once per opening; the next opening looks again.
    if (!_container) _missing = "No scene context";
    else if (!_gameData) _missing = "No game data";
    else if (!_inGameSystem) _missing = "No in-game purchase system";
    if (!_missing.empty()) {
        Log::Error("InApp panel: " + _missing);
        // Dropping the container makes the next Enable resolve again instead of taking this
        // incomplete set as final.
        _container.reset();
    }
}

void InAppGameEditorMenu::Disable()
{
    // The next opening resolves from the scene running then, never from one since unloaded.
    _container.reset();
    _gameData.reset();
    _inGameSystem.reset();
}

void InAppGameEditorMenu::DrawEditor()
{
    ImmediateGui& gui = ImmediateGui::Current();
    // Returns before any group is opened, so there is nothing to close on this path.
    if (!_missing.empty()) {
        gui.Label(_missing);
        return;
    }
    const GameEditor* editor = GameEditor::instance();
    static const GameEditorSettings defaults;
    const GameEditorSettings& s = editor && editor->settings ? *editor->settings : defaults;
    _scrollViewPos = gui.BeginScrollView(_scrollViewPos, static_cast<float>(s.menuWidth()), static_cast<float>(s.menuHeight()));
    _inGamesCollapsibleOpen = GameEditorUI::StartCollapse("InGames", _inGamesCollapsibleOpen);
    if (_inGamesCollapsibleOpen && _inGameSystem && _gameData) {
        // Read afresh at each pass, so the line follows a purchase as its state changes, without
        // the callback below having to do anything.
        const std::string status = StatusLabel(static_cast<int>(_inGameSystem->LastPurchaseResult()));
        if (!status.empty()) gui.Label(status);
        for (const std::string& id : _gameData->InGames()) {
            auto offer = _gameData->GetInGame(id);
            // An id the game data has no offer for gets no button, and the rest of the list is
            // still drawn.
            if (!offer) continue;
            if (gui.Button(offer->code + "(" + offer->id + ")"))
                _inGameSystem->Purchase(offer, "Editor", meta::IInGameSystem::ResultCallback([](meta::PURCHASE_RESULT) {}));
        }
    }
    // Outside the condition because StartCollapse opens its groups even when the section is
    // folded.
    GameEditorUI::EndCollapse();
    gui.EndScrollView();
}

} // namespace devtools
