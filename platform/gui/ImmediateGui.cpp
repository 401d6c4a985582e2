/*
 * Runs an immediate-mode GUI on Dear ImGui and records the widgets of a pass as GuiNodes. RunPass
 * copies the engine's input into the library, calls the listeners' OnGUI and swaps the finished
 * recording into frame_, which the dump reads. Widget calls share a pattern: Refuse rejects calls
 * outside a pass, Place puts the item on its line, Record takes a node, the library draws the item
 * and Finish stores its rectangle. The stack of Open entries tracks nesting, so a Begin needs its
 * matching End, innermost first.
 */
#include "platform/gui/ImmediateGui.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiDump.h"

namespace platform::gui {

using platform::engine::Application;
using platform::engine::Input;
using platform::engine::KeyCode;
using platform::engine::Log;

namespace {

// The library's default font, rasterised once for the whole process and shared by every context.
ImFontAtlas& SharedAtlas()
{
    // Contexts borrow this atlas, so destroying one leaves the font alone. Asking for the pixels
    // is what builds the atlas, and NewFrame asserts on one that was never built.
    static ImFontAtlas atlas;
    static const bool built = [] {
        atlas.AddFontDefault();
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
        return true;
    }();
    (void)built;
    return atlas;
}

ImVec2 AnchorFraction(TextAnchor a)
{
    // Relies on the anchors being numbered row by row, three to a row: value 5 is column 2 of row
    // 1, hence {1.0, 0.5}.
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

void LogRecovery(void*, const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log::Error(std::string("#GUI# ") + text);
}

// Growing a field's text in place: the library asks for more room as the person types.
int ResizeField(ImGuiInputTextCallbackData* data)
{
    if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
        auto* text = static_cast<std::string*>(data->UserData);
        // BufTextLen leaves out the terminator, which std::string keeps by itself. Resizing may
        // move the storage, so the library has to be handed the new pointer.
        text->resize(static_cast<size_t>(data->BufTextLen));
        data->Buf = text->data();
    }
    return 0;
}

GuiStyle Style(const char* name, TextAnchor alignment = TextAnchor::UpperLeft)
{
    GuiStyle s;
    s.name = name;
    s.alignment = alignment;
    return s;
}

const ImGuiWindowFlags kAreaFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                                    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                    ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoFocusOnAppearing |
                                    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav;

// The pairs serve twice: the constructor fills KeyMap from them and RunPass sets KeysDown at the
// same codes. Apart from Control, a key not listed here does not reach the library. A is present
// for select-all.
constexpr std::pair<ImGuiKey, KeyCode> kKeys[] = {
    {ImGuiKey_Tab, KeyCode::Tab},           {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_RightArrow, KeyCode::RightArrow}, {ImGuiKey_UpArrow, KeyCode::UpArrow},
    {ImGuiKey_DownArrow, KeyCode::DownArrow}, {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Backspace, KeyCode::Backspace}, {ImGuiKey_Enter, KeyCode::Return},
    {ImGuiKey_Escape, KeyCode::Escape},     {ImGuiKey_A, KeyCode::A},
};

} // namespace

GuiSkin::GuiSkin()
    : box(Style("box", TextAnchor::UpperCenter)), button(Style("button", TextAnchor::MiddleCenter)),
      label(Style("label")), toggle(Style("toggle")), textArea(Style("textArea")), textField(Style("textField")),
      window(Style("window", TextAnchor::UpperCenter))
{
    box.padding = RectOffset::All(4);
    toggle.padding = RectOffset::All(4);
}

GuiStyle* GuiSkin::Find(std::string_view name)
{
    for (GuiStyle* s : {&box, &button, &label, &toggle, &textArea, &textField, &window})
        if (s->name == name) return s;
    return nullptr;
}

const char* KindName(GuiNodeKind kind)
{
    // Indexed by the enum's value, so the names must stay in the order in which the kinds are
    // declared.
    static constexpr const char* names[] = {"area",  "hgroup", "vgroup", "scroll", "button", "label",
                                            "field", "toggle", "slider", "space",  "box"};
    return names[static_cast<int>(kind)];
}

// Returns the first match in recording order. In a row labelled "Speed" that is the label itself,
// recorded before the slider that carries the same row label; the overload with a kind reaches the
// slider.
const GuiNode* GuiFrame::Find(std::string_view text) const
{
    for (const GuiNode& n : *this)
        if (n.text == text || n.rowLabel == text) return &n;
    return nullptr;
}

const GuiNode* GuiFrame::Find(std::string_view text, GuiNodeKind kind) const
{
    for (const GuiNode& n : *this)
        if (n.kind == kind && (n.text == text || n.rowLabel == text)) return &n;
    return nullptr;
}

// What is open: areas, groups and scroll views, innermost last.
struct Open {
    Open(GuiNodeKind k, int n) : kind(k), node(n) {}
    GuiNodeKind kind;
    // An index into the nodes being built, not a pointer, because Record can reallocate them while
    // the entry is open.
    int node;
    // Counts what was placed directly inside. It decides when SameLine is due and gives child
    // groups their ids.
    int items = 0;
    int rowLabel = -1;  // the node of the group's first label
    bool box = false;
    GuiRect visible;    // scroll views: the region on screen
};

struct ImmediateGui::Impl {
    ImGuiContext* context = nullptr;
    std::vector<Open> open;
    int areaOrdinal = 0;
    int scrollOrdinal = 0;
    uint64_t shutdownHandler = 0;
    std::string scratch;  // kept from pass to pass, so a steady pass allocates nothing
};

ImmediateGui::ImmediateGui(Application& app) : app_(app), impl_(std::make_unique<Impl>())
{
    IMGUI_CHECKVERSION();
    // The context that was current is put back at the end, so making this GUI does not disturb
    // another one. If there was none, the new one stays current.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    impl_->context = ImGui::CreateContext(&SharedAtlas());
    ImGui::SetCurrentContext(impl_->context);
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep the library from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    for (const auto& [key, code] : kKeys) io.KeyMap[key] = static_cast<int>(code);
    impl_->open.reserve(16);
    ImGui::SetCurrentContext(previous ? previous : impl_->context);
    hook_ = app.AddHook(platform::engine::FramePhase::Gui, [this] { RunPass(); });
    dumpHook_ = platform::ui::AddDumpPrefix([this](std::string& out) { AppendDump(out); });
    // Shutdown can come before the destructor, so the context is destroyed and nulled here;
    // RunPass and the destructor both test for null.
    impl_->shutdownHandler = app.onShutdown.Add([this] {
        listeners_.clear();
        if (impl_->context) {
            ImGui::DestroyContext(impl_->context);
            impl_->context = nullptr;
        }
    });
}

ImmediateGui::~ImmediateGui()
{
    platform::ui::RemoveDumpPrefix(dumpHook_);
    app_.RemoveHook(hook_);
    app_.onShutdown.Remove(impl_->shutdownHandler);
    if (impl_->context) ImGui::DestroyContext(impl_->context);
}

ImmediateGui& ImmediateGui::Of(Application& app)
{
    if (auto* gui = app.GetService<ImmediateGui>()) return *gui;
    auto gui = std::make_shared<ImmediateGui>(app);
    app.SetService(gui);
    return *gui;
}

ImmediateGui& ImmediateGui::Current() { return Of(Application::Current()); }

// Unlike Current, this does not create the GUI: null means that there is no application or that
// its GUI has not been made yet.
ImmediateGui* ImmediateGui::TryCurrent()
{
    Application* app = Application::TryCurrent();
    return app ? app->GetService<ImmediateGui>() : nullptr;
}

// Null and repeated registrations are ignored. The list keeps bare pointers, so a listener has to
// unregister before it is destroyed. One added during a pass still runs in that pass.
void ImmediateGui::Register(IGuiPass* pass)
{
    if (!pass || std::find(listeners_.begin(), listeners_.end(), pass) != listeners_.end()) return;
    listeners_.push_back(pass);
}

void ImmediateGui::Unregister(IGuiPass* pass)
{
    // A pass in progress skips the hole; the list is compacted after it.
    for (IGuiPass*& l : listeners_)
        if (l == pass) l = nullptr;
    if (!inPass_) listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
}

size_t ImmediateGui::listenerCount() const
{
    return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(), [](IGuiPass* l) { return l; }));
}

// Text gathers until a pass takes it; frames in which no listener wants the GUI leave it waiting.
void ImmediateGui::QueueText(std::string_view utf8) { pendingText_.append(utf8); }

void ImmediateGui::RunGizmoPass()
{
    // This does not set inPass_, so widget calls are not available to OnDrawGizmos.
    for (size_t i = 0; i < listeners_.size(); ++i)
        if (listeners_[i]) listeners_[i]->OnDrawGizmos();
}

// Replaces the mouse or touch in all following passes until cleared. The position counts from the
// top left, as recorded rectangles do, and so is not flipped in RunPass.
void ImmediateGui::SetScriptPointer(glm::vec2 position, bool down) { script_ = {position, down}; }
void ImmediateGui::ClearScriptPointer() { script_.reset(); }

void ImmediateGui::RunPass()
{
    if (!impl_->context) return;
    // With no listener interested the whole pass is skipped, and frame_ keeps the previous
    // recording.
    bool wanted = false;
    for (IGuiPass* l : listeners_)
        if (l && l->WantsGui()) {
            wanted = true;
            break;
        }
    if (!wanted) return;

    ImGui::SetCurrentContext(impl_->context);
    ImGuiIO& io = ImGui::GetIO();
    const float width = static_cast<float>(std::max(0, platform::engine::Screen::width()));
    const float height = static_cast<float>(std::max(0, platform::engine::Screen::height()));
    io.DisplaySize = ImVec2(width, height);
    const float dt = platform::engine::Time::Current().unscaledDeltaTime();
    // The library asserts that time moves forward, so a zero, negative or non-finite delta becomes
    // 0.0001 seconds.
    io.DeltaTime = std::isfinite(dt) && dt > 1e-4f ? dt : 1e-4f;

    const Input& input = Input::Current();
    if (script_) {
        io.MousePos = ImVec2(script_->first.x, script_->first.y);
        io.MouseDown[0] = script_->second;
    } else {
        const glm::vec2 p = input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
        // The engine's y counts from the bottom and the library's from the top: at height 600, a
        // touch at 100 becomes 500.
        io.MousePos = ImVec2(p.x, height - p.y);
        // A press and release latched in one frame reads as down now; the next pass sees it up.
        io.MouseDown[0] = input.GetMouseButton(0) || input.GetMouseButtonDown(0);
    }
    // GetKeyDown is included so that a key pressed and released within one frame still reads as
    // down in this pass.
    for (const auto& [key, code] : kKeys)
        io.KeysDown[static_cast<int>(code)] = input.GetKey(code) || input.GetKeyDown(code);
    io.KeyCtrl = input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl) ||
                 input.GetKeyDown(KeyCode::LeftControl) || input.GetKeyDown(KeyCode::RightControl);
    if (!pendingText_.empty()) {
        io.AddInputCharactersUTF8(pendingText_.c_str());
        pendingText_.clear();
    }

    ImGui::NewFrame();
    ++passes_;
    inPass_ = true;
    // Only the count is reset. The nodes stay allocated, so Record can reuse them and their
    // strings' storage.
    building_.count = 0;
    impl_->areaOrdinal = 0;
    // Goes by index because OnGUI may register a listener and so reallocate the list.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        IGuiPass* l = listeners_[i];
        if (!l) continue;
        try {
            l->OnGUI();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Error("#GUI# A GUI listener threw an exception that is not a standard one");
        }
        // Runs after each listener, even one that threw, so that the next starts with an empty
        // stack.
        CloseLeftOpen("A GUI listener");
    }
    inPass_ = false;
    // Closes what the Open stack does not know of, such as a style pushed directly on the library
    // and never popped.
    ImGui::ErrorCheckEndFrameRecover(&LogRecovery);
    ImGui::Render();
    const ImDrawData* draw = ImGui::GetDrawData();
    // Until this swap frame_ holds the previous pass, which BeginScrollView compares against.
    // Afterwards building_ holds those older nodes, ready for reuse.
    std::swap(frame_, building_);
    frame_.frame = platform::engine::Time::Current().frameCount();
    frame_.drawLists = draw ? draw->CmdListsCount : 0;
    frame_.vertices = draw ? draw->TotalVtxCount : 0;
    frame_.indices = draw ? draw->TotalIdxCount : 0;
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
}

// Returns true when the caller must do nothing. The log gets one message per frame at most,
// whichever calls were refused.
bool ImmediateGui::Refuse(const char* call)
{
    if (inPass_) {
        // A listener may have switched to another context, so this GUI's own is made current again
        // before each widget call.
        ImGui::SetCurrentContext(impl_->context);
        return false;
    }
    const int frame = platform::engine::Time::Current().frameCount();
    if (refusedFrame_ != frame) {
        refusedFrame_ = frame;
        Log::Error(fmt::format("#GUI# {} called outside a GUI pass", call));
    }
    return true;
}

// Appends a node or reuses one from an older pass, which is why the fields are reset here: one
// left out would keep its old value. The returned reference holds only until the next Record,
// which may grow the vector.
GuiNode& ImmediateGui::Record(GuiNodeKind kind, std::string_view text)
{
    if (building_.count == building_.nodes.size()) building_.nodes.emplace_back();
    GuiNode& n = building_.nodes[building_.count++];
    const Open* top = impl_->open.empty() ? nullptr : &impl_->open.back();
    // An area is a root even when opened inside something else; other nodes hang below the
    // innermost open entry.
    n.parent = kind == GuiNodeKind::Area || !top ? -1 : top->node;
    n.depth = kind == GuiNodeKind::Area ? 0 : static_cast<int>(impl_->open.size());
    n.kind = kind;
    n.text.assign(text.data(), text.size());
    if (top && top->rowLabel >= 0) n.rowLabel = building_.nodes[static_cast<size_t>(top->rowLabel)].text;
    else n.rowLabel.clear();
    n.style.clear();
    n.value = 0;
    n.scroll = {0.0f, 0.0f};
    n.rect = {};
    n.alignment = TextAnchor::MiddleCenter;
    n.options.clear();
    n.boxStyle = n.clipped = n.pressed = false;
    n.redacted = redaction_ > 0;
    return n;
}

namespace {

// Items after the first of a horizontal group go on the same line.
void Place(std::vector<Open>& open)
{
    if (open.empty()) return;
    Open& top = open.back();
    if (top.kind == GuiNodeKind::HGroup && top.items > 0) ImGui::SameLine();
    // Counted before the item is drawn, so BeginGroup reads 1 for its parent's first child.
    ++top.items;
}

GuiRect ItemRect()
{
    // Reads the item submitted last, so nothing else may be submitted between a widget and the
    // call that stores its rectangle.
    const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

bool Outside(const GuiRect& r, const GuiRect& view)
{
    // Touching edges count as outside: in a view from 0 to 100, an item starting at 100 is out and
    // one starting at 99 is not.
    return r.x + r.width <= view.x || r.x >= view.x + view.width || r.y + r.height <= view.y || r.y >= view.y + view.height;
}

} // namespace

// A widget's identity: its caption (or row label) and how many siblings before it share it.
static int Occurrence(const GuiFrame& frame, const GuiNode& node)
{
    // Two "Buy" buttons under one parent get 0 and 1, which keeps their ids apart. The loop stops
    // short of the last node, the one being identified.
    int count = 0;
    const std::string& key = node.kind == GuiNodeKind::Button ? node.text : node.rowLabel;
    for (size_t i = 0; i + 1 < frame.count; ++i) {
        const GuiNode& n = frame.nodes[i];
        if (n.parent != node.parent || n.kind != node.kind) continue;
        if ((n.kind == GuiNodeKind::Button ? n.text : n.rowLabel) == key) ++count;
    }
    return count;
}

static void Finish(GuiNode& node, const std::vector<Open>& open)
{
    node.rect = ItemRect();
    // Only the innermost scroll view is consulted; without one, clipped keeps the false that
    // Record set.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (it->kind == GuiNodeKind::Scroll) {
            node.clipped = Outside(node.rect, it->visible);
            break;
        }
}

void ImmediateGui::BeginArea(std::string_view name, GuiRect rect)
{
    if (Refuse("BeginArea")) return;
    GuiNode& n = Record(GuiNodeKind::Area, name);
    n.rect = rect;
    const int node = static_cast<int>(building_.count - 1);
    std::string& id = impl_->scratch;
    id.clear();
    // The ordinal separates areas of equal name: a pass's second area, if named Shop, becomes
    // "Shop##area1". Ids therefore stay the same between passes only while areas are opened in the
    // same order.
    fmt::format_to(std::back_inserter(id), "{}##area{}", name.empty() ? std::string_view("area") : name, impl_->areaOrdinal++);
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
    ImGui::SetNextWindowSize(ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1, 1));
    ImGui::Begin(id.c_str(), nullptr, kAreaFlags);
    // The three styles are meant for this window alone, so they are popped right after Begin,
    // before child windows or widgets could pick them up.
    ImGui::PopStyleVar(3);
    const float size = skin_.label.fontSize > 0 ? skin_.label.fontSize : 13.0f;
    // The default font is 13 pixels high, so a label size of 26 gives a scale of 2.0. A size of
    // zero or less gives 1.0.
    ImGui::SetWindowFontScale(size / 13.0f);
    impl_->open.emplace_back(GuiNodeKind::Area, node);
    impl_->scrollOrdinal = 0;
}

void ImmediateGui::EndArea()
{
    if (Refuse("EndArea")) return;
    // A mismatched End is logged and dropped, which keeps this stack and the library's own in
    // step.
    if (impl_->open.empty() || impl_->open.back().kind != GuiNodeKind::Area) {
        Log::Error("#GUI# EndArea without an open area");
        return;
    }
    ImGui::End();
    impl_->open.pop_back();
}

void ImmediateGui::BeginHorizontal(std::string_view style)
{
    if (!Refuse("BeginHorizontal")) BeginGroup(GuiNodeKind::HGroup, style);
}

void ImmediateGui::BeginVertical(std::string_view style)
{
    if (!Refuse("BeginVertical")) BeginGroup(GuiNodeKind::VGroup, style);
}

void ImmediateGui::BeginGroup(GuiNodeKind kind, std::string_view style)
{
    Place(impl_->open);
    // Place has already counted this group, so siblings get 1, 2, 3 and so on. Pushed as an id,
    // the number separates equal captions in different groups, which Occurrence does not compare.
    const int ordinal = impl_->open.empty() ? 0 : impl_->open.back().items;
    GuiNode& n = Record(kind, {});
    n.style.assign(style.data(), style.size());
    n.boxStyle = style == "box";
    Open o{kind, static_cast<int>(building_.count - 1)};
    o.box = n.boxStyle;
    ImGui::PushID(ordinal);
    ImGui::BeginGroup();
    if (o.box) {
        const ImVec2 at = ImGui::GetCursorScreenPos();
        // A box is two nested groups: the inner one starts shifted by the left and top padding,
        // and the outer one measures the whole.
        ImGui::SetCursorScreenPos(ImVec2(at.x + static_cast<float>(skin_.box.padding.left),
                                         at.y + static_cast<float>(skin_.box.padding.top)));
        ImGui::BeginGroup();
    }
    impl_->open.push_back(o);
}

namespace {

void CloseGroup(const Open& o, GuiFrame& frame, const RectOffset& padding)
{
    if (o.box) {
        ImGui::EndGroup();
        const ImVec2 max = ImGui::GetItemRectMax();
        // A dummy placed at the content's lower right corner stretches the outer group by the
        // right and bottom padding.
        ImGui::SetCursorScreenPos(max);
        ImGui::Dummy(ImVec2(static_cast<float>(padding.right), static_cast<float>(padding.bottom)));
    }
    ImGui::EndGroup();
    ImGui::PopID();
    GuiNode& n = frame.nodes[static_cast<size_t>(o.node)];
    // The size is known only once the group is closed, so it is written back to the node recorded
    // at its start.
    n.rect = ItemRect();
    if (o.box)
        ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                            ImGui::GetColorU32(ImGuiCol_Border));
}

} // namespace

void ImmediateGui::EndHorizontal()
{
    if (Refuse("EndHorizontal")) return;
    if (impl_->open.empty() || impl_->open.back().kind != GuiNodeKind::HGroup) {
        Log::Error("#GUI# EndHorizontal without an open horizontal group");
        return;
    }
    CloseGroup(impl_->open.back(), building_, skin_.box.padding);
    impl_->open.pop_back();
}

void ImmediateGui::EndVertical()
{
    if (Refuse("EndVertical")) return;
    if (impl_->open.empty() || impl_->open.back().kind != GuiNodeKind::VGroup) {
        Log::Error("#GUI# EndVertical without an open vertical group");
        return;
    }
    CloseGroup(impl_->open.back(), building_, skin_.box.padding);
    impl_->open.pop_back();
}

bool ImmediateGui::Button(std::string_view caption, float width)
{
    if (Refuse("Button")) return false;
    Place(impl_->open);
    GuiNode& n = Record(GuiNodeKind::Button, caption);
    n.style = "button";
    n.alignment = skin_.button.alignment;
    ImGui::PushID(n.text.c_str());
    ImGui::PushID(Occurrence(building_, n));
    ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, AnchorFraction(skin_.button.alignment));
    // Zero lets the library fit the button to its caption; negative and non-finite widths are
    // turned into that.
    const bool pressed = ImGui::Button(n.text.c_str(), ImVec2(width >= 0 && std::isfinite(width) ? width : 0.0f, 0.0f));
    ImGui::PopStyleVar();
    ImGui::PopID();
    ImGui::PopID();
    n.pressed = pressed;
    Finish(n, impl_->open);
    return pressed;
}

void ImmediateGui::Label(std::string_view text, float width)
{
    if (Refuse("Label")) return;
    Place(impl_->open);
    GuiNode& n = Record(GuiNodeKind::Label, text);
    n.style = "label";
    const int index = static_cast<int>(building_.count - 1);
    // The first label of a horizontal group names the row. After a label "Speed", a slider in that
    // group is recorded with the row label "Speed", which its id is built from and GuiDriver
    // searches for.
    if (!impl_->open.empty() && impl_->open.back().kind == GuiNodeKind::HGroup && impl_->open.back().rowLabel < 0) {
        impl_->open.back().rowLabel = index;
        n.rowLabel = n.text;
    }
    const char* begin = n.text.c_str();
    const char* end = begin + n.text.size();
    if (width >= 0 && std::isfinite(width)) {
        // With a fixed width, a dummy reserves one line and the text is drawn clipped over it, so
        // longer text is cut and not wrapped.
        const ImVec2 at = ImGui::GetCursorScreenPos();
        const ImVec2 size(width, ImGui::GetTextLineHeight());
        ImGui::Dummy(size);
        ImDrawList* list = ImGui::GetWindowDrawList();
        list->PushClipRect(at, ImVec2(at.x + size.x, at.y + size.y), true);
        list->AddText(at, ImGui::GetColorU32(ImGuiCol_Text), begin, end);
        list->PopClipRect();
    } else if (skin_.label.wordWrap) {
        ImGui::PushTextWrapPos(0.0f);
        ImGui::TextUnformatted(begin, end);
        ImGui::PopTextWrapPos();
    } else {
        ImGui::TextUnformatted(begin, end);
    }
    Finish(building_.nodes[static_cast<size_t>(index)], impl_->open);
}

// The returned reference is to a shared buffer that the next TextField call overwrites, so a
// caller that needs the text longer must copy it. Outside a pass the text comes back unchanged.
const std::string& ImmediateGui::TextField(std::string_view text)
{
    fieldText_.assign(text.data(), text.size());
    if (Refuse("TextField")) return fieldText_;
    Place(impl_->open);
    GuiNode& n = Record(GuiNodeKind::Field, text);
    n.style = "textField";
    const int index = static_cast<int>(building_.count - 1);
    ImGui::PushID(n.rowLabel.c_str());
    ImGui::PushID(Occurrence(building_, n));
    ImGui::SetNextItemWidth(-FLT_MIN);
    // The library edits the string's own storage. The extra byte is for the terminator, and
    // ResizeField sizes the string to the edited text.
    ImGui::InputText("##field", fieldText_.data(), fieldText_.capacity() + 1, ImGuiInputTextFlags_CallbackResize,
                     &ResizeField, &fieldText_);
    ImGui::PopID();
    ImGui::PopID();
    fieldText_.resize(std::strlen(fieldText_.c_str()));
    GuiNode& recorded = building_.nodes[static_cast<size_t>(index)];
    // The node was recorded with the incoming text and now takes the edited one, so the recording
    // shows what the caller gets.
    recorded.text = fieldText_;
    Finish(recorded, impl_->open);
    return fieldText_;
}

bool ImmediateGui::Toggle(bool value)
{
    if (Refuse("Toggle")) return value;
    Place(impl_->open);
    GuiNode& n = Record(GuiNodeKind::Toggle, {});
    n.style = "toggle";
    const RectOffset& pad = skin_.toggle.padding;
    ImGui::PushID(n.rowLabel.c_str());
    ImGui::PushID(Occurrence(building_, n));
    // The frame padding sets the checkbox's size around the font height.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(static_cast<float>(std::max(0, pad.left)),
                                                           static_cast<float>(std::max(0, pad.top))));
    ImGui::Checkbox("##toggle", &value);
    ImGui::PopStyleVar();
    ImGui::PopID();
    ImGui::PopID();
    n.value = value ? 1.0f : 0.0f;
    Finish(n, impl_->open);
    return value;
}

float ImmediateGui::HorizontalSlider(float value, float min, float max)
{
    if (Refuse("HorizontalSlider")) return value;
    // The range is put in order before the library sees it: 10 to 2 becomes 2 to 10, and a
    // non-finite end makes it 0 to 0.
    if (!std::isfinite(min) || !std::isfinite(max)) min = max = 0;
    if (min > max) std::swap(min, max);
    if (!std::isfinite(value)) value = min;
    Place(impl_->open);
    GuiNode& n = Record(GuiNodeKind::Slider, {});
    n.style = "slider";
    ImGui::PushID(n.rowLabel.c_str());
    ImGui::PushID(Occurrence(building_, n));
    ImGui::SetNextItemWidth(-FLT_MIN);
    // An empty range leaves nothing to drag, so a dummy of the same size keeps the layout and the
    // value is returned without clamping.
    if (min < max) ImGui::SliderFloat("##slider", &value, min, max, "%.3f");
    else ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, ImGui::GetFrameHeight()));
    ImGui::PopID();
    ImGui::PopID();
    n.value = value;
    Finish(n, impl_->open);
    return value;
}

glm::vec2 ImmediateGui::BeginScrollView(glm::vec2 position, float width, float height)
{
    if (Refuse("BeginScrollView")) return position;
    Place(impl_->open);
    // Taken before Record adds the node. The previous pass has the same view at this index if as
    // many nodes came before it.
    const int index = static_cast<int>(building_.count);
    GuiNode& n = Record(GuiNodeKind::Scroll, {});
    std::string_view area;
    for (auto it = impl_->open.rbegin(); it != impl_->open.rend(); ++it)
        if (it->kind == GuiNodeKind::Area) {
            area = building_.nodes[static_cast<size_t>(it->node)].text;
            break;
        }
    n.text.clear();
    // The second view in an area named Shop is called "Shop1". The name is the child window's id
    // and also confirms that both passes mean the same view.
    fmt::format_to(std::back_inserter(n.text), "{}{}", area, impl_->scrollOrdinal++);
    // The library owns the scroll (wheel, bar) unless the caller moved it since the last pass.
    const GuiNode* before = index < static_cast<int>(frame_.count) ? &frame_.nodes[static_cast<size_t>(index)] : nullptr;
    const bool same = before && before->kind == GuiNodeKind::Scroll && before->text == n.text;
    // A caller that passes back the position it was last given leaves the library in charge. A
    // different position, or a view not found at this index in the previous pass, sets the scroll,
    // with negative components raised to 0.
    if (!same || before->scroll != position)
        ImGui::SetNextWindowScroll(ImVec2(std::max(0.0f, position.x), std::max(0.0f, position.y)));
    // At least 1, because the library reads zero or less as a request for the remaining space.
    const ImVec2 size(std::isfinite(width) ? std::max(width, 1.0f) : 1.0f, std::isfinite(height) ? std::max(height, 1.0f) : 1.0f);
    ImGui::BeginChild(n.text.c_str(), size, false, ImGuiWindowFlags_HorizontalScrollbar);
    const ImVec2 at = ImGui::GetWindowPos(), sz = ImGui::GetWindowSize();
    n.scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    Open o{GuiNodeKind::Scroll, index};
    o.visible = {at.x, at.y, sz.x, sz.y};
    impl_->open.push_back(o);
    return n.scroll;
}

void ImmediateGui::EndScrollView()
{
    if (Refuse("EndScrollView")) return;
    if (impl_->open.empty() || impl_->open.back().kind != GuiNodeKind::Scroll) {
        Log::Error("#GUI# EndScrollView without an open scroll view");
        return;
    }
    const int node = impl_->open.back().node;
    ImGui::EndChild();
    // Popped before Finish, so that the view is tested against an enclosing scroll view and not
    // against its own region.
    impl_->open.pop_back();
    Finish(building_.nodes[static_cast<size_t>(node)], impl_->open);
}

void ImmediateGui::Space(float pixels)
{
    if (Refuse("Space")) return;
    if (!std::isfinite(pixels) || pixels < 0) pixels = 0;
    Place(impl_->open);
    GuiNode& n = Record(GuiNodeKind::Space, {});
    n.value = pixels;
    // The gap follows the layout: 10 pixels become {10, 0} in a horizontal group and {0, 10}
    // elsewhere.
    const bool across = !impl_->open.empty() && impl_->open.back().kind == GuiNodeKind::HGroup;
    ImGui::Dummy(across ? ImVec2(pixels, 0) : ImVec2(0, pixels));
    Finish(n, impl_->open);
}

void ImmediateGui::Box(std::string_view style, std::initializer_list<GuiOption> options)
{
    if (Refuse("Box")) return;
    Place(impl_->open);
    GuiNode& n = Record(GuiNodeKind::Box, {});
    n.style.assign(style.data(), style.size());
    n.boxStyle = style == "box";
    n.options.assign(options.begin(), options.end());
    // Starts from the remaining width and one frame height. Options apply in the order given:
    // Height 10 then MinHeight 20 gives 20, the reverse gives 10.
    float w = ImGui::GetContentRegionAvail().x, h = ImGui::GetFrameHeight();
    for (const GuiOption& o : options) {
        const float v = std::isfinite(o.value) ? std::max(o.value, 0.0f) : 0.0f;
        switch (o.kind) {
        case GuiOption::Kind::Width: w = v; break;
        case GuiOption::Kind::Height: h = v; break;
        case GuiOption::Kind::MinWidth: w = std::max(w, v); break;
        case GuiOption::Kind::MinHeight: h = std::max(h, v); break;
        }
    }
    ImGui::Dummy(ImVec2(std::max(w, 0.0f), std::max(h, 0.0f)));
    if (n.boxStyle)
        ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                            ImGui::GetColorU32(ImGuiCol_Border));
    Finish(n, impl_->open);
}

// Has to run while inPass_ is set, since the End calls it relies on are refused otherwise.
void ImmediateGui::CloseLeftOpen(const char* who)
{
    if (impl_->open.empty()) return;
    std::string names;
    for (const Open& o : impl_->open) {
        if (!names.empty()) names += ", ";
        names += KindName(o.kind);
        if (o.kind == GuiNodeKind::Area) names += " " + building_.nodes[static_cast<size_t>(o.node)].text;
    }
    Log::Error(fmt::format("#GUI# {} left open: {}", who, names));
    while (!impl_->open.empty()) {
        // A copy, because the End call pops the entry. Going from the innermost outwards is the
        // only order those calls accept.
        const Open o = impl_->open.back();
        switch (o.kind) {
        case GuiNodeKind::Area: EndArea(); break;
        case GuiNodeKind::HGroup: EndHorizontal(); break;
        case GuiNodeKind::VGroup: EndVertical(); break;
        case GuiNodeKind::Scroll: EndScrollView(); break;
        default: impl_->open.pop_back(); break;
        }
    }
}

// A counter and not a flag, so scopes can nest. Nodes recorded meanwhile are marked, and
// AppendDump then hides the text of buttons, labels and fields; the node itself keeps it.
ImmediateGui::ScopedRedaction::ScopedRedaction() : gui_(ImmediateGui::TryCurrent())
{
    if (gui_) ++gui_->redaction_;
}

ImmediateGui::ScopedRedaction::~ScopedRedaction()
{
    // Uses the GUI found by the constructor, so the count drops on the one it was raised on. That
    // GUI has to outlive the scope.
    if (gui_) --gui_->redaction_;
}

void ImmediateGui::AppendDump(std::string& out) const
{
    const float screenHeight = static_cast<float>(platform::engine::Screen::height());
    auto rect = [&](const GuiRect& r) {
        // Converts to a y that counts from the bottom: at screen height 600, a rectangle at y 10
        // with height 20 is written as 570.
        return fmt::format("[{},{} {}x{}]", std::lround(r.x), std::lround(screenHeight - (r.y + r.height)),
                           std::lround(r.width), std::lround(r.height));
    };
    for (size_t i = 0; i < frame_.count; ++i) {
        const GuiNode& n = frame_.nodes[i];
        if (n.clipped) continue;
        if (n.kind == GuiNodeKind::Area) {
            out += fmt::format("gui {} {}\n", n.text, rect(n.rect));
            continue;
        }
        // Depth is the number of entries open at recording, so an area's direct children are
        // indented by two spaces.
        out.append(static_cast<size_t>(n.depth) * 2, ' ');
        out += KindName(n.kind);
        out += ' ';
        out += rect(n.rect);
        switch (n.kind) {
        case GuiNodeKind::HGroup:
        case GuiNodeKind::VGroup:
            if (n.boxStyle) out += " (box)";
            break;
        case GuiNodeKind::Scroll:
            out += fmt::format(" scroll(x={},y={})", std::lround(n.scroll.x), std::lround(n.scroll.y));
            break;
        case GuiNodeKind::Button:
        case GuiNodeKind::Label:
        case GuiNodeKind::Field:
            // JSON quoting escapes line breaks, which keeps a node on one line, and the replace
            // handler stops invalid UTF-8 from throwing.
            out += n.redacted ? std::string(" text=<hidden>") : " text=" + nlohmann::json(n.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            break;
        case GuiNodeKind::Toggle: out += n.value != 0 ? " toggle(on)" : " toggle(off)"; break;
        case GuiNodeKind::Slider: out += fmt::format(" slider={:.3f}", n.value); break;
        case GuiNodeKind::Space: out += fmt::format(" space={}", std::lround(n.value)); break;
        case GuiNodeKind::Box: {
            std::string tags;
            for (const GuiOption& o : n.options) {
                static constexpr const char* names[] = {"w", "h", "minw", "min"};
                if (!tags.empty()) tags += ',';
                tags += fmt::format("{}={}", names[static_cast<int>(o.kind)], std::lround(o.value));
            }
            out += " box(" + tags + ")";
            break;
        }
        default: break;
        }
        out += '\n';
    }
}

} // namespace platform::gui
