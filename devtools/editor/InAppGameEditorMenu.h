#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "devtools/editor/IGameEditorMenu.h"

namespace platform::di {
class Container;
}
namespace server::gamedata {
class IGameStaticModel;
}
namespace meta {
class IInGameSystem;
}

namespace devtools {

// The in-game purchase panel: every offer of the game data as a button that buys it at once, and the state
// of the last purchase, which is the panel's only feedback.
class InAppGameEditorMenu : public IGameEditorMenu {
public:
    static std::shared_ptr<InAppGameEditorMenu> instance();
    static void SetInstance(std::shared_ptr<InAppGameEditorMenu> menu);

    std::string name() const override { return "InApp"; }
    bool showInMenuBar() const override { return true; }
    void Enable() override;
    void Disable() override;
    void DrawEditor() override;
    void DrawGizmos() override {}

    // The status line of a purchase state; empty for a state that has none.
    static std::string StatusLabel(int purchaseResult);

private:
    glm::vec2 _scrollViewPos{0.0f};
    std::shared_ptr<platform::di::Container> _container;
    std::shared_ptr<server::gamedata::IGameStaticModel> _gameData;
    std::shared_ptr<meta::IInGameSystem> _inGameSystem;
    bool _inGamesCollapsibleOpen = false;
    std::string _missing;
};

} // namespace devtools
