/*
 * Draws the debug panels' widgets by composing the immediate-mode GUI's labels, buttons, fields
 * and groups, and converts between numbers and their edited text. No widget stores its value: the
 * caller passes it in, gets the new one back and supplies it again at the next pass. Number fields
 * format the value, let the text be edited, then filter and parse it, falling back to the passed
 * value if parsing fails. Groups opened by a widget are closed in it, except for the collapse,
 * which is split into a start and an end call. The slider and the back button also reach for the
 * live overlay.
 */
#include "devtools/editor/GameEditorUI.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "devtools/editor/GameEditor.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/gui/ImmediateGui.h"

namespace devtools {

using platform::gui::GuiOption;
using platform::gui::ImmediateGui;
using platform::gui::TextAnchor;

namespace {

ImmediateGui& Gui() { return ImmediateGui::Current(); }

void Separator(float minHeight, float height) { Gui().Box("box", {GuiOption::MinHeight(minHeight), GuiOption::Height(height)}); }

// A widget that needs the live overlay says so once a pass.
void NoOverlay(const char* widget)
{
    // Keyed by the application too: a new one counts its frames from the start again.
    static const void* loggedApp = nullptr;
    // Below any real frame number, so the first report gets through even at frame 0 with no
    // application, when both pointers are null.
    static int loggedFrame = -1;
    const void* app = platform::engine::Application::TryCurrent();
    const int frame = platform::engine::Time::Current().frameCount();
    if (loggedApp == app && loggedFrame == frame) return;
    loggedApp = app;
    loggedFrame = frame;
    platform::engine::Log::Error(fmt::format("GameEditorUI.{}: no live debug overlay", widget));
}

std::string Keep(std::string_view text, bool (*keep)(char))
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (keep(c)) out += c;
    return out;
}

} // namespace

void GameEditorUI::SeparatorWide() { Separator(16, 10); }
void GameEditorUI::SeparatorMedium() { Separator(10, 8); }
void GameEditorUI::SeparatorThin() { Separator(6, 4); }

std::string GameEditorUI::TextField(std::string_view label, std::string_view value)
{
    ImmediateGui& gui = Gui();
    gui.BeginHorizontal();
    gui.Label(label);
    std::string result = gui.TextField(value);
    gui.EndHorizontal();
    return result;
}

// Writes `out` only on success, so a caller can preset it with the value to keep.
bool GameEditorUI::ParseInt(std::string_view text, std::int32_t& out)
{
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The parse must use up the whole text: "12a" stops at the 'a' and is refused rather than read
    // as 12. An overflowing number fails through `ec`.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = v;
    return true;
}

bool GameEditorUI::ParseFloat(std::string_view text, float& out)
{
    float v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also accepts "inf" and "nan", so a finite check is needed on top of the error
    // code.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::int32_t GameEditorUI::IntField(std::string_view label, std::int32_t value)
{
    const std::string typed = TextField(label, std::to_string(value));
    // Stray characters are dropped before parsing, so "1a2" gives 12. A misplaced minus survives
    // the filter but not the parse: "1-2" stops at the '-', and the passed value is returned, as
    // it is for an empty field.
    const std::string digits = Keep(typed, [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    std::int32_t parsed = value;
    return ParseInt(digits, parsed) ? parsed : value;
}

std::string GameEditorUI::FormatFloat(float value)
{
    if (!std::isfinite(value)) return fmt::format("{}", value);
    // Ample for a float in fixed notation: the largest has 39 digits before the point, and the
    // smallest need about 45 decimals.
    char buffer[128];
    // Fixed notation rules out an exponent, so the text can be split at the point below. A whole
    // number comes without a point, such as "5".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text = ec == std::errc() ? std::string(buffer, end) : fmt::format("{:f}", value);
    // The sign is set aside so that rounding works on the magnitude alone, which makes halves go
    // away from zero for negative values too.
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    const size_t point = text.find('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string decimals = point == std::string::npos ? std::string() : text.substr(point + 1);
    if (decimals.size() > 7) {
        // Rounding is done on the digits, with the eighth decimal deciding: "0.12345678" has an
        // '8' there, so the kept "1234567" becomes "1234568".
        const bool up = decimals[7] >= '5';
        decimals.resize(7);
        if (up) {
            // Carry through the decimals and into the whole part.
            int i = 6;
            // Each 9 turns to 0 and passes the carry left until a smaller digit takes it:
            // "0.12999998" keeps "1299999", which becomes "1300000" and, once the trailing zeros
            // are cut, ".13".
            for (; i >= 0; --i) {
                if (decimals[static_cast<size_t>(i)] == '9') decimals[static_cast<size_t>(i)] = '0';
                else {
                    ++decimals[static_cast<size_t>(i)];
                    break;
                }
            }
            // A negative index means the carry ran through all seven decimals, so one unit is
            // still owed to the whole part.
            if (i < 0) {
                int j = static_cast<int>(whole.size()) - 1;
                for (; j >= 0; --j) {
                    if (whole[static_cast<size_t>(j)] == '9') whole[static_cast<size_t>(j)] = '0';
                    else {
                        ++whole[static_cast<size_t>(j)];
                        break;
                    }
                }
                // All digits were nines: "99" has become "00" and needs a leading 1 to make "100".
                if (j < 0) whole.insert(whole.begin(), '1');
            }
        }
    }
    while (decimals.size() > 1 && decimals.back() == '0') decimals.pop_back();
    // Gives a whole number its one decimal: "5" ends as "5.0".
    if (decimals.empty()) decimals = "0";
    if (whole == "0") whole.clear();
    // Checked after rounding, so that -0.00000001, whose decimals are cut to zeros, gives ".0" and
    // not "-.0".
    const bool zero = whole.empty() && decimals.find_first_not_of('0') == std::string::npos;
    return (negative && !zero ? "-" : "") + whole + "." + decimals;
}

float GameEditorUI::FloatField(std::string_view label, float value)
{
    const std::string typed = TextField(label, FormatFloat(value));
    const std::string digits = Keep(typed, [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
    float parsed = value;
    return ParseFloat(digits, parsed) ? parsed : value;
}

bool GameEditorUI::Toggle(std::string_view label, bool value)
{
    ImmediateGui& gui = Gui();
    gui.BeginHorizontal();
    gui.Label(label);
    const bool result = gui.Toggle(value);
    gui.EndHorizontal();
    return result;
}

// Leaves three nested groups open, whether expanded or not, so EndCollapse must follow in both
// cases. The result already includes this pass's press, while the caption still shows the state
// passed in.
bool GameEditorUI::StartCollapse(std::string_view label, bool open)
{
    ImmediateGui& gui = Gui();
    const std::string caption = fmt::format("{} {}", open ? "\u25BC" : "\u25B7", label);
    gui.BeginVertical("box");
    gui.skin().button.alignment = TextAnchor::MiddleLeft;
    const bool pressed = gui.Button(caption);
    // The skin is shared by the buttons drawn later, so the alignment is put back to centre at
    // once.
    gui.skin().button.alignment = TextAnchor::MiddleCenter;
    gui.BeginHorizontal();
    gui.Space(12);
    gui.BeginVertical();
    return pressed ? !open : open;
}

void GameEditorUI::EndCollapse()
{
    // Closes the groups in the reverse order of StartCollapse: the indented column, its row, then
    // the box.
    ImmediateGui& gui = Gui();
    gui.EndVertical();
    gui.EndHorizontal();
    gui.EndVertical();
}

int GameEditorUI::ListPicker(std::string_view label, int index, const std::vector<std::string>& names, bool& open)
{
    ImmediateGui& gui = Gui();
    // An index outside the list shows the first name. An empty list gives 0, which is then not a
    // valid index, so callers must check for it.
    int shown = index >= 0 && index < static_cast<int>(names.size()) ? index : 0;
    gui.BeginVertical("box");
    gui.BeginHorizontal();
    gui.Label(label);
    if (!names.empty() && gui.Button(names[static_cast<size_t>(shown)])) open = !open;
    gui.EndHorizontal();
    if (open && !names.empty()) {
        gui.skin().button.alignment = TextAnchor::MiddleLeft;
        for (size_t i = 0; i < names.size(); ++i) {
            gui.BeginHorizontal();
            gui.Label(static_cast<int>(i) == shown ? " > " : " - ");
            if (gui.Button(names[i])) {
                // A pick folds the list from the next pass on; the loop still draws the remaining
                // rows of this one, and each row closes its group.
                open = false;
                shown = static_cast<int>(i);
            }
            gui.EndHorizontal();
        }
        gui.skin().button.alignment = TextAnchor::MiddleCenter;
    }
    gui.EndVertical();
    return shown;
}

std::string GameEditorUI::ListPicker(std::string_view label, std::string_view current,
                                     const std::vector<std::string>& names, bool& open)
{
    // A name not in the list counts as the first entry, which is then returned even without a
    // press. Of duplicates, the first match is marked.
    int index = 0;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == current) {
            index = static_cast<int>(i);
            break;
        }
    const int picked = ListPicker(label, index, names, open);
    return names.empty() ? std::string() : names[static_cast<size_t>(picked)];
}

float GameEditorUI::Slider(std::string_view label, float value, float min, float max)
{
    ImmediateGui& gui = Gui();
    const GameEditor* editor = GameEditor::instance();
    static const GameEditorSettings defaults;
    if (!editor) NoOverlay("Slider");
    // Without an overlay or its settings the slider is still drawn, sized by the default layout.
    const GameEditorSettings& settings = editor && editor->settings ? *editor->settings : defaults;
    gui.BeginVertical("box");
    gui.BeginHorizontal();
    gui.Label(label);
    // The number gets a fifth of the panel's width: 0.2 * 250 = 50 with the default layout.
    gui.Label(fmt::format("{:.3f}", value), 0.2f * static_cast<float>(settings.menuWidth()));
    gui.EndHorizontal();
    const float result = gui.HorizontalSlider(value, min, max);
    gui.EndVertical();
    return result;
}

bool GameEditorUI::BackButton()
{
    const bool pressed = Gui().Button("Back");
    if (pressed) {
        if (GameEditor* editor = GameEditor::instance()) editor->PopMenu();
        else NoOverlay("BackButton");
    }
    return pressed;
}

} // namespace devtools
