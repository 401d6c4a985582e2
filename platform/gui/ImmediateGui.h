#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace platform::engine {
class Application;
}

namespace platform::gui {

// GUI space: screen pixels, origin at the top-left corner, y down.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class ImagePosition { ImageLeft, ImageAbove, ImageOnly, TextOnly };

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    static RectOffset All(int v) { return {v, v, v, v}; }
    bool operator==(const RectOffset&) const = default;
};

struct GuiStyle {
    std::string name;
    float fontSize = 0;  // 0: the library's 13 px
    bool wordWrap = false;
    RectOffset border, overflow, padding;
    ImagePosition imagePosition = ImagePosition::ImageLeft;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// One per application. Only the font scale (label size / 13), button alignment, label wrapping,
// the toggle's padding and the box frame reach the library; the rest is kept for the callers.
struct GuiSkin {
    GuiSkin();
    GuiStyle box, button, label, toggle, textArea, textField, window;
    GuiStyle* Find(std::string_view name);
};

// A component that draws with the immediate-mode GUI.
class IGuiPass {
public:
    virtual ~IGuiPass() = default;
    virtual bool WantsGui() const = 0;
    virtual void OnGUI() = 0;
    virtual void OnDrawGizmos() {}
};

enum class GuiNodeKind : uint8_t { Area, HGroup, VGroup, Scroll, Button, Label, Field, Toggle, Slider, Space, Box };
const char* KindName(GuiNodeKind kind);

// Layout options of a box, applied in order.
struct GuiOption {
    enum class Kind : uint8_t { Width, Height, MinWidth, MinHeight } kind;
    float value;
    static GuiOption Width(float v) { return {Kind::Width, v}; }
    static GuiOption Height(float v) { return {Kind::Height, v}; }
    static GuiOption MinWidth(float v) { return {Kind::MinWidth, v}; }
    static GuiOption MinHeight(float v) { return {Kind::MinHeight, v}; }
};

struct GuiNode {
    int parent = -1;
    GuiNodeKind kind = GuiNodeKind::Label;
    std::string text;      // caption, label text, field text or area name
    std::string rowLabel;  // the first label of the horizontal group the widget sits in
    std::string style;
    float value = 0;       // toggle 0/1, slider value, space pixels
    glm::vec2 scroll{0.0f};
    GuiRect rect;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    std::vector<GuiOption> options;
    bool boxStyle = false;
    bool redacted = false;
    bool clipped = false;  // wholly outside its scroll view
    bool pressed = false;
    int depth = 0;
};

// The last completed pass, nodes in draw order. Storage is reused from pass to pass.
struct GuiFrame {
    std::vector<GuiNode> nodes;  // only the first `count` are this pass's
    size_t count = 0;
    int frame = -1;
    int drawLists = 0, vertices = 0, indices = 0;

    const GuiNode* begin() const { return nodes.data(); }
    const GuiNode* end() const { return nodes.data() + count; }
    size_t size() const { return count; }
    const GuiNode& operator[](size_t i) const { return nodes[i]; }
    // The first node whose caption or row label is `text`.
    const GuiNode* Find(std::string_view text) const;
    const GuiNode* Find(std::string_view text, GuiNodeKind kind) const;
};

// The immediate-mode GUI of an application: one library context, one pass per frame in the
// `Gui` phase while a listener wants it. Layout and widget calls are valid only inside a pass;
// outside they are refused with one error per frame and return the value passed in.
class ImmediateGui {
public:
    explicit ImmediateGui(platform::engine::Application& app);
    ~ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    // The application's GUI, made on first use.
    static ImmediateGui& Of(platform::engine::Application& app);
    static ImmediateGui& Current();
    // None while no application or no GUI was made.
    static ImmediateGui* TryCurrent();

    // Listeners run in registration order; registering twice keeps one entry.
    void Register(IGuiPass* pass);
    void Unregister(IGuiPass* pass);
    size_t listenerCount() const;

    GuiSkin& skin() { return skin_; }
    const GuiFrame& lastFrame() const { return frame_; }
    bool inPass() const { return inPass_; }
    // Library frames started so far.
    int passCount() const { return passes_; }

    // Characters for the focused field, fed at the next pass.
    void QueueText(std::string_view utf8);
    // Calls OnDrawGizmos of every listener (nothing in the game calls it; tests do).
    void RunGizmoPass();
    // The scripted pointer that replaces the engine's for the frames a driver runs (GUI space).
    void SetScriptPointer(glm::vec2 position, bool down);
    void ClearScriptPointer();

    // --- layout and widgets (inside a pass) ---
    void BeginArea(std::string_view name, GuiRect rect);
    void EndArea();
    void BeginHorizontal(std::string_view style = {});
    void EndHorizontal();
    void BeginVertical(std::string_view style = {});
    void EndVertical();
    // True in the pass whose release lands on it. Width < 0: the caption's width.
    bool Button(std::string_view caption, float width = -1);
    void Label(std::string_view text, float width = -1);
    // One line filling the rest of its row; the text after this pass (valid until the next call).
    const std::string& TextField(std::string_view text);
    bool Toggle(bool value);
    float HorizontalSlider(float value, float min, float max);
    glm::vec2 BeginScrollView(glm::vec2 position, float width, float height);
    void EndScrollView();
    void Space(float pixels);
    void Box(std::string_view style, std::initializer_list<GuiOption> options);

    // Widgets drawn while one is alive keep their text in the recording and print hidden in the dump.
    class ScopedRedaction {
    public:
        ScopedRedaction();
        ~ScopedRedaction();
        ScopedRedaction(const ScopedRedaction&) = delete;
        ScopedRedaction& operator=(const ScopedRedaction&) = delete;

    private:
        ImmediateGui* gui_;
    };

    // One pass now, when a listener wants it (the Gui frame phase runs it every frame).
    void RunPass();

    // The dump's GUI blocks ("gui <area> [x,y wxh]" and node lines), areas in the order opened.
    void AppendDump(std::string& out) const;

    struct Impl;

private:
    void BeginGroup(GuiNodeKind kind, std::string_view style);
    bool Refuse(const char* call);
    GuiNode& Record(GuiNodeKind kind, std::string_view text);
    void CloseLeftOpen(const char* who);

    platform::engine::Application& app_;
    std::unique_ptr<Impl> impl_;
    GuiSkin skin_;
    GuiFrame frame_;
    GuiFrame building_;
    std::vector<IGuiPass*> listeners_;
    bool inPass_ = false;
    int passes_ = 0;
    int redaction_ = 0;
    int refusedFrame_ = -1;
    std::string fieldText_;
    std::string pendingText_;
    std::optional<std::pair<glm::vec2, bool>> script_;
    uint64_t hook_ = 0;
    int dumpHook_ = 0;
};

using ScopedRedaction = ImmediateGui::ScopedRedaction;

} // namespace platform::gui
