/*
 * Draws two debug panels that show the editor's widgets at work. Enabling the first finds the
 * kernel through the panel container and records what is missing, and its drawing code then shows
 * either that message or the full panel. Widget values live in the menu objects and are passed in
 * and stored back on each draw. Both panels are shared instances, created on first use unless one
 * was set beforehand.
 */
#include "devtools/editor/TestUIGameEditorMenu.h"

#include <fmt/format.h>

#include "devtools/editor/GameEditor.h"
#include "devtools/editor/GameEditorUI.h"
#include "devtools/editor/PanelServices.h"
#include "kernel/Kernel.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/gui/ImmediateGui.h"

namespace devtools {

using platform::gui::ImmediateGui;

namespace {

// Each T gets its own static pointer, returned by reference so that the accessors can fill or
// replace it. After SetInstance with null, the next instance() call makes a fresh menu.
template <class T>
std::shared_ptr<T>& Slot()
{
    static std::shared_ptr<T> menu;
    return menu;
}

void Heading(ImmediateGui& gui, std::string_view text)
{
    gui.BeginHorizontal("box");
    gui.Label(text);
    gui.EndHorizontal();
}

glm::vec2 ScrollSize()
{
    const GameEditor* editor = GameEditor::instance();
    static const GameEditorSettings defaults;
    // The defaults stand in when there is no editor or it has no settings. The view is 100 units
    // shorter than the menu, so a height of 700 gives 600.
    const GameEditorSettings& s = editor && editor->settings ? *editor->settings : defaults;
    return {static_cast<float>(s.menuWidth()), static_cast<float>(s.menuHeight() - 100)};
}

} // namespace

std::shared_ptr<TestUIGameEditorMenu> TestUIGameEditorMenu::instance()
{
    auto& slot = Slot<TestUIGameEditorMenu>();
    if (!slot) slot = std::make_shared<TestUIGameEditorMenu>();
    return slot;
}

void TestUIGameEditorMenu::SetInstance(std::shared_ptr<TestUIGameEditorMenu> menu)
{
    Slot<TestUIGameEditorMenu>() = std::move(menu);
}

void TestUIGameEditorMenu::Enable()
{
    _missing.clear();
    // A kernel that is already set is kept, and the container is asked only when there is none.
    if (!kernel) {
        auto container = PanelContainer();
        if (!container) _missing = "No scene context";
        else if (!(kernel = container->TryResolve<kernel::Kernel>())) _missing = "No Kernel";
    }
    // `_missing` being empty proves that `kernel` is set, so the test order guards the
    // dereference.
    if (_missing.empty() && !kernel->currentScene()) _missing = "No current scene";
    if (!_missing.empty()) platform::engine::Log::Error(fmt::format("TestUI panel: {}", _missing));
    testScrollViewPos = {0.0f, 0.0f};
    // Only an empty choice is replaced, so a picked value survives closing and reopening the
    // panel.
    if (test6.empty()) test6 = values.front();
    test5Open = test6Open = collapsibleOpen = false;
}

void TestUIGameEditorMenu::DrawEditor()
{
    ImmediateGui& gui = ImmediateGui::Current();
    // Besides showing the reason, this return keeps the code below from using a null kernel.
    if (!_missing.empty()) {
        gui.Label(_missing);
        return;
    }
    Heading(gui, "Current SceneController");
    // Tested again here because the scene may be gone since Enable ran. The label is then blank.
    const auto& scene = kernel->currentScene();
    gui.Label(scene ? std::string_view(scene->sceneControllerName) : std::string_view());
    Heading(gui, "Test Settings");
    const glm::vec2 size = ScrollSize();
    testScrollViewPos = gui.BeginScrollView(testScrollViewPos, size.x, size.y);
    if (gui.Button("TestUI2")) {
        if (GameEditor* editor = GameEditor::instance()) editor->PushMenu("TestUI2");
    }
    gui.BeginVertical("box");
    test1 = GameEditorUI::Toggle("Toggle", test1);
    GameEditorUI::SeparatorThin();
    test2 = GameEditorUI::IntField("IntField", test2);
    GameEditorUI::SeparatorMedium();
    test3 = GameEditorUI::FloatField("FloatField", test3);
    GameEditorUI::SeparatorWide();
    test4 = GameEditorUI::TextField("TextField", test4);
    gui.EndVertical();
    collapsibleOpen = GameEditorUI::StartCollapse("Collapsible", collapsibleOpen);
    if (collapsibleOpen) {
        test5 = GameEditorUI::ListPicker("ListPickerInt", test5, values, test5Open);
        test6 = GameEditorUI::ListPicker("ListPickerStr", test6, values, test6Open);
    }
    // Called whether the section is open or not, to pair with StartCollapse. The scroll view and
    // box calls are paired in the same way.
    GameEditorUI::EndCollapse();
    gui.EndScrollView();
}

std::shared_ptr<TestUIGameEditorMenu2> TestUIGameEditorMenu2::instance()
{
    auto& slot = Slot<TestUIGameEditorMenu2>();
    if (!slot) slot = std::make_shared<TestUIGameEditorMenu2>();
    return slot;
}

void TestUIGameEditorMenu2::SetInstance(std::shared_ptr<TestUIGameEditorMenu2> menu)
{
    Slot<TestUIGameEditorMenu2>() = std::move(menu);
}

void TestUIGameEditorMenu2::DrawEditor()
{
    ImmediateGui& gui = ImmediateGui::Current();
    Heading(gui, "Test Settings 2");
    const glm::vec2 size = ScrollSize();
    testScrollViewPos = gui.BeginScrollView(testScrollViewPos, size.x, size.y);
    test1 = GameEditorUI::TextField("IntField", test1);
    GameEditorUI::BackButton();
    gui.EndScrollView();
}

} // namespace devtools
