/*
 * Drives the immediate-mode GUI by script. Find looks a node up in the last finished recording,
 * and the actions turn its rectangle into pointer positions that Step hands to the GUI before
 * advancing the application one frame. A pass must already have recorded the node, and a node
 * reference goes stale with the next Step, so positions are copied out first.
 */
#include "platform/gui/GuiDriver.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"

namespace platform::gui {

using platform::engine::KeyCode;

GuiDriver::GuiDriver(platform::engine::Application& app, float frameSeconds)
    : app_(app), gui_(ImmediateGui::Of(app)), frameSeconds_(frameSeconds)
{
}

const GuiNode& GuiDriver::Find(std::string_view text, GuiNodeKind kind) const
{
    std::vector<const GuiNode*> matches;
    std::string seen;
    for (const GuiNode& n : gui_.lastFrame()) {
        if (n.kind != kind) continue;
        const std::string& key = kind == GuiNodeKind::Button ? n.text : n.rowLabel;
        if (key == text && !n.clipped) matches.push_back(&n);
    }
    // Clipped nodes do not count as matches, but they are listed in the error, marked as such.
    if (matches.size() == 1) return *matches.front();
    for (const GuiNode& n : gui_.lastFrame()) {
        if (n.kind != kind) continue;
        if (!seen.empty()) seen += ", ";
        seen += fmt::format("\"{}\"{}", kind == GuiNodeKind::Button ? n.text : n.rowLabel, n.clipped ? " (clipped)" : "");
    }
    throw GuiDriverError(fmt::format("{} visible {} nodes match \"{}\"; the {} nodes drawn: {}", matches.size(),
                                     KindName(kind), text, KindName(kind), seen.empty() ? "none" : seen));
}

void GuiDriver::Step(glm::vec2 at, bool down)
{
    gui_.SetScriptPointer(at, down);
    app_.Step(frameSeconds_);
}

void GuiDriver::Click(glm::vec2 at)
{
    // The library needs to see the pointer over the button before the press, and reports the press
    // on release.
    Step(at, false);
    Step(at, true);
    Step(at, false);
    gui_.ClearScriptPointer();
}

void GuiDriver::Press(std::string_view caption) { Click(Find(caption, GuiNodeKind::Button).rect.center()); }

void GuiDriver::SetText(std::string_view rowLabel, std::string_view text)
{
    const glm::vec2 at = Find(rowLabel, GuiNodeKind::Field).rect.center();
    Step(at, false);
    Step(at, true);
    Step(at, false);
    auto& input = platform::engine::Input::Current();
    input.QueueKeyDown(KeyCode::LeftControl);
    input.QueueKeyDown(KeyCode::A);
    Step(at, false);
    // Control is released before the text arrives, because the library ignores typed characters
    // while it is held.
    input.QueueKeyUp(KeyCode::A);
    input.QueueKeyUp(KeyCode::LeftControl);
    if (text.empty()) {
        // Typing nothing over a selection keeps it; emptying the field takes a delete.
        input.QueueKeyDown(KeyCode::Backspace);
        Step(at, false);
        input.QueueKeyUp(KeyCode::Backspace);
    }
    gui_.QueueText(text);
    Step(at, false);
    gui_.ClearScriptPointer();
}

void GuiDriver::SetToggle(std::string_view rowLabel, bool on)
{
    const GuiNode& n = Find(rowLabel, GuiNodeKind::Toggle);
    if ((n.value != 0) != on) Click(n.rect.center());
}

void GuiDriver::SlideTo(std::string_view rowLabel, float fraction)
{
    const GuiRect r = Find(rowLabel, GuiNodeKind::Slider).rect;
    // The library keeps a 2 px margin and a 10 px grab, whose centre travels between them.
    constexpr float margin = 2.0f, grab = 10.0f;
    // A slider 212 wide has 198 of travel, so fraction 0.5 presses at 2 + 5 + 99 = 106, its
    // centre. Below a width of 14 the travel is zero.
    const float travel = std::max(0.0f, r.width - 2 * margin - grab);
    Click({r.x + margin + grab * 0.5f + std::clamp(fraction, 0.0f, 1.0f) * travel, r.y + r.height * 0.5f});
}

} // namespace platform::gui
