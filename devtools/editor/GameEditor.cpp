#include "devtools/editor/GameEditor.h"

#include <fmt/format.h>

#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace devtools {

using platform::engine::Application;
using platform::engine::Log;
using platform::gui::GuiRect;
using platform::gui::ImmediateGui;

namespace {
// Set once by the command line; every new overlay applies it once.
std::optional<std::optional<std::string>>& StartRequest()
{
    static std::optional<std::optional<std::string>> request;
    return request;
}
} // namespace

void GameEditor::RequestShownAtStart(std::optional<std::string> panel) { StartRequest() = std::move(panel); }
void GameEditor::ClearStartRequest() { StartRequest().reset(); }

platform::di::NeedList GameEditor::GetNeeds() const { return {platform::di::Need::Optional<GameEditorSettings>()}; }

void GameEditor::Inject(platform::di::Container& container)
{
    settings = container.TryResolve<GameEditorSettings>();
    OnInject();
}

void GameEditor::OnInject()
{
    if (settings) settings->EnableMobileUI();
}

void GameEditor::Awake()
{
    if (instance_ && instance_ != this) {
        platform::engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void GameEditor::OnEnable()
{
    if (instance_ != this) return;
    ImmediateGui::Of(Application::Current()).Register(this);
    _registered = true;
}

void GameEditor::OnDisable()
{
    if (!_registered) return;
    if (auto* gui = ImmediateGui::TryCurrent()) gui->Unregister(this);
    _registered = false;
}

void GameEditor::OnDestroy()
{
    OnDisable();
    if (instance_ != this) return;
    // A panel left open would keep the services of a scene that is going away.
    if (!_currentMenuName.empty()) EnableMenu("");
    instance_ = nullptr;
}

bool GameEditor::RegisterMenu(IGameEditorMenu& menu)
{
    const std::string name = menu.name();
    if (!_menusDictionary.emplace(name, &menu).second) {
        Log::Error(fmt::format("A debug panel named {} is already registered", name));
        return false;
    }
    if (menu.showInMenuBar()) _menuBarMenusList.push_back(&menu);
    return true;
}

bool GameEditor::RegisterMenu(std::shared_ptr<IGameEditorMenu> menu)
{
    if (!menu || !RegisterMenu(*menu)) return false;
    _heldMenus.push_back(std::move(menu));
    return true;
}

IGameEditorMenu* GameEditor::GetCurrentMenu() const
{
    if (_currentMenuName.empty()) return nullptr;
    auto it = _menusDictionary.find(_currentMenuName);
    return it == _menusDictionary.end() ? nullptr : it->second;
}

bool GameEditor::Knows(const std::string& name, const char* operation) const
{
    if (_menusDictionary.count(name)) return true;
    Log::Warning(fmt::format("GameEditor.{}: no debug panel named {} is registered", operation, name));
    return false;
}

void GameEditor::EnableMenu(const std::string& name)
{
    if (IGameEditorMenu* current = GetCurrentMenu()) current->Disable();
    _currentMenuName = name;
    if (IGameEditorMenu* next = GetCurrentMenu()) next->Enable();
}

void GameEditor::PushMenu(const std::string& name)
{
    if (!Knows(name, "PushMenu")) return;
    if (!_currentMenuName.empty()) _menuStack.push_back(_currentMenuName);
    EnableMenu(name);
}

void GameEditor::PopMenu()
{
    if (_menuStack.empty()) return;
    const std::string name = _menuStack.back();
    _menuStack.pop_back();
    EnableMenu(name);
}

void GameEditor::StartNewMenuStack(const std::string& name)
{
    if (!Knows(name, "StartNewMenuStack")) return;
    _menuStack.clear();
    PushMenu(name);
}

void GameEditor::ClearMenu()
{
    _menuStack.clear();
    EnableMenu("");
}

bool GameEditor::InGameEditor(float x, float y) const
{
    if (!isShown || !settings) return false;
    const float p = static_cast<float>(settings->menuBarPadding());
    if (y < static_cast<float>(settings->menuBarHeight()) + p) return true;
    if (_currentMenuName.empty()) return false;
    return x < static_cast<float>(settings->menuWidth()) + p;
}

void GameEditor::Update()
{
    if (!_startApplied && StartRequest() && !_menuBarMenusList.empty()) {
        _startApplied = true;
        isShown = true;
        if (const auto& panel = *StartRequest()) {
            if (_menusDictionary.count(*panel)) StartNewMenuStack(*panel);
            else Log::Error(fmt::format("--debug-editor: no debug panel named {} is registered", *panel));
        }
    }

    const auto& facts = Application::Current().Facts();
    if (!facts.developmentBuild && !facts.isEditor) return;
    const auto& input = platform::engine::Input::Current();
    if (!input.GetMouseButton(0)) {
        _pressHandled = false;
        _pressTime = 0;
        return;
    }
    const glm::vec2 p = input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
    const glm::vec3 position(p, 0.0f);
    if (_pressTime == 0) _startPressPosition = position;
    _pressTime += platform::engine::Time::Current().deltaTime();
    if (!_pressHandled && _pressTime >= TOGGLE_PRESS_TIME) {
        _pressHandled = true;
        const glm::vec3 d = position - _startPressPosition;
        if (d.x * d.x + d.y * d.y + d.z * d.z < MAX_PRESS_DISTANCE_SQR) isShown = !isShown;
    }
}

void GameEditor::ApplyStyle()
{
    auto& skin = ImmediateGui::Of(Application::Current()).skin();
    const float size = static_cast<float>(settings->fontSize());
    for (platform::gui::GuiStyle* s :
         {&skin.box, &skin.button, &skin.label, &skin.toggle, &skin.textArea, &skin.textField, &skin.window}) {
        s->fontSize = size;
        s->wordWrap = true;
    }
    skin.toggle.border = {};
    skin.toggle.overflow = {};
    skin.toggle.imagePosition = platform::gui::ImagePosition::ImageOnly;
    skin.toggle.padding = platform::gui::RectOffset::All(settings->toggleSize());
}

void GameEditor::OnGUI()
{
    if (!isShown) return;
    if (!settings) {
        if (!_noSettingsLogged) Log::Error("GameEditor: no GameEditorSettings; the debug overlay draws nothing.");
        _noSettingsLogged = true;
        return;
    }
    if (!_isGUIStyleApplied) {
        _isGUIStyleApplied = true;
        ApplyStyle();
    }
    ImmediateGui& gui = ImmediateGui::Of(Application::Current());
    const float p = static_cast<float>(settings->menuBarPadding());
    const float h = static_cast<float>(settings->menuBarHeight());
    const float width = static_cast<float>(platform::engine::Screen::width());

    gui.BeginArea("GameEditorBar", GuiRect{p, p, width - 2 * p, h});
    gui.BeginHorizontal("box");
    // A press may change the open panel; the bar list itself stays as it is.
    for (size_t i = 0; i < _menuBarMenusList.size(); ++i) {
        IGameEditorMenu* menu = _menuBarMenusList[i];
        const std::string name = menu->name();
        if (gui.Button(name, static_cast<float>(settings->menuBarButtonWidth()))) {
            if (name == _currentMenuName) ClearMenu();
            else StartNewMenuStack(name);
        }
    }
    gui.EndHorizontal();
    gui.EndArea();

    IGameEditorMenu* menu = GetCurrentMenu();
    if (!menu) return;
    gui.BeginArea("GameEditorMenu", GuiRect{p, h + p, static_cast<float>(settings->menuWidth()),
                                             static_cast<float>(settings->menuHeight())});
    gui.BeginVertical("box");
    menu->DrawEditor();
    gui.EndVertical();
    gui.EndArea();
}

void GameEditor::OnDrawGizmos()
{
    if (!isShown) return;
    if (IGameEditorMenu* menu = GetCurrentMenu()) menu->DrawGizmos();
}

} // namespace devtools
