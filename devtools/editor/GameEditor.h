#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "devtools/editor/GameEditorSettings.h"
#include "devtools/editor/IGameEditorMenu.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/gui/ImmediateGui.h"

namespace platform::di {
class Container;
}

namespace devtools {

// The in-game debug editor: a bar of panel buttons along the top and the open panel's area below
// it at the left, drawn with the immediate-mode GUI over the running game. A long press flips it
// in development builds; `isShown` shows it anywhere.
class GameEditor : public platform::engine::Component,
                   public platform::di::IInjectable,
                   public platform::gui::IGuiPass {
public:
    static constexpr float TOGGLE_PRESS_TIME = 1.0f;
    static constexpr float MAX_PRESS_DISTANCE_SQR = 4.0f;

    // The live overlay, or none.
    static GameEditor* instance() { return instance_; }

    std::shared_ptr<GameEditorSettings> settings;
    bool isShown = false;

    bool isLeftPaneOpen() const { return !_currentMenuName.empty(); }
    bool isMenuSelected() const { return !_currentMenuName.empty(); }
    const std::string& currentMenuName() const { return _currentMenuName; }
    const std::vector<std::string>& menuStack() const { return _menuStack; }
    const std::vector<IGameEditorMenu*>& menuBar() const { return _menuBarMenusList; }

    // False (logged) when the name is taken; the registry and the bar keep what they had.
    bool RegisterMenu(IGameEditorMenu& menu);
    // The same, and the overlay keeps the panel alive: a shared panel replaced through its
    // SetInstance while registered must not leave the bar pointing at freed memory.
    bool RegisterMenu(std::shared_ptr<IGameEditorMenu> menu);
    IGameEditorMenu* GetCurrentMenu() const;
    void PushMenu(const std::string& name);
    void PopMenu();
    void GoBack() { PopMenu(); }
    void StartNewMenuStack(const std::string& name);
    void ClearMenu();
    // Whether a point (screen pixels, top-left origin, y down) lies over the overlay.
    bool InGameEditor(float x, float y) const;

    // What `firecity --debug-editor[=PANEL]` asks of every overlay once its bar holds its panels.
    static void RequestShownAtStart(std::optional<std::string> panel);
    static void ClearStartRequest();

    platform::di::NeedList GetNeeds() const override;
    void Inject(platform::di::Container& container) override;
    void OnInject();

    bool WantsGui() const override { return isShown; }
    void OnGUI() override;
    void OnDrawGizmos() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnableMenu(const std::string& name);
    bool Knows(const std::string& name, const char* operation) const;
    void ApplyStyle();

    inline static GameEditor* instance_ = nullptr;

    std::map<std::string, IGameEditorMenu*> _menusDictionary;
    std::vector<IGameEditorMenu*> _menuBarMenusList;
    std::vector<std::shared_ptr<IGameEditorMenu>> _heldMenus;
    std::string _currentMenuName;
    std::vector<std::string> _menuStack;
    bool _isGUIStyleApplied = false;
    float _pressTime = 0;
    glm::vec3 _startPressPosition{0.0f};
    bool _pressHandled = false;
    bool _registered = false;
    bool _noSettingsLogged = false;
    bool _startApplied = false;
};

} // namespace devtools
