#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/gui/ImmediateGui.h"

namespace platform::engine {
class Application;
}

namespace platform::gui {

// A caption or row label that no visible node, or several, match.
class GuiDriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Works the immediate-mode GUI as a person would, for tests: each call finds its node in the last
// recording and steps the application through the frames the library needs, with a scripted
// pointer at the node's centre (so a scripted press never reaches the game's own event system).
class GuiDriver {
public:
    explicit GuiDriver(platform::engine::Application& app, float frameSeconds = 1.0f / 60.0f);

    // Over, down, up: three frames; the button reports its press in the last one.
    void Press(std::string_view caption);
    // Presses the field of that row, selects all and types the text.
    void SetText(std::string_view rowLabel, std::string_view text);
    void SetToggle(std::string_view rowLabel, bool on);
    // Presses the slider of that row at `fraction` (0..1) of its travel.
    void SlideTo(std::string_view rowLabel, float fraction);

    // The one visible node of that kind the caption or row label names (failing as above).
    const GuiNode& Find(std::string_view text, GuiNodeKind kind) const;

private:
    void Click(glm::vec2 at);
    void Step(glm::vec2 at, bool down);

    platform::engine::Application& app_;
    ImmediateGui& gui_;
    float frameSeconds_;
};

} // namespace platform::gui
