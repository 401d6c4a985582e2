#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

class CanvasScaler;
class EventSystem;
class PointerInputModule;
class RectTransform;

// The toolkit's per-application state: the enabled canvases and event systems, the layout pass and
// the draw order. Made on first use with the running application (one of its services) and gone
// with it.
//
// Layout runs only over root canvases something marked: a rect, element, group, fitter or scaler
// written through its setter; an object added, destroyed, re-parented, reordered, activated or
// deactivated; a transform written directly; the screen. Passes run at the start of the input phase
// (before the event system), in the Gui phase, before any read of a dirty rect's world corners or
// bounds, before a ray cast or a dump, and on demand (LayoutRebuilder). When nothing changed a frame
// costs two comparisons.
//
// A pass remakes a canvas's entries from the hierarchy only after a change that can alter them (an
// object, component or enabled flag). After rect fields or transform poses alone (a scroll, a moving
// or resizing tween) it works the geometry out again over the entries it has, once it has checked that
// the active objects under each entry are still the ones it holds, so a change no component reported
// (a plain object activated) is never missed.
//
// A change of that kind is also placed: the entry whose children it touched (an object activated or
// deactivated under it, a component of one of its children switched). While every change since the
// last pass lies below one entry, the pass visits again only the children they touched and keeps the
// others' entries as they were, so a recycling list that swaps one row for another costs that row, not
// the canvas.
//
// A scroll moves one content that carries every row: a pass after such a translation alone leaves
// the entries under it to follow when next read (Canvas::laid(); the pass's own reads go through
// laidAsIs()), unless the hit boxes are read between passes, so the frame touches the one entry. A
// row the list takes from one end of its fellows to the other turns a ring over its fellows' entries
// (Canvas::Laid::ringScope): no entry moves until something reads them in hierarchy order.
class UiRuntime final : public platform::engine::ITransformWatcher {
public:
    explicit UiRuntime(platform::engine::Application& app);
    ~UiRuntime() override;
    UiRuntime(const UiRuntime&) = delete;
    UiRuntime& operator=(const UiRuntime&) = delete;

    // The running application's (made when first asked); null without an application.
    static UiRuntime* TryCurrent() { return current_ ? current_ : MakeCurrent(); }
    // Marks the root canvas above `t` (if any) for a layout pass.
    static void MarkDirtyAt(const platform::engine::Transform* t);
    // The same for a change of rect fields or of a transform's pose only.
    static void MarkMovedAt(const platform::engine::Transform* t);
    // The same for a change of this rect's fields or of its transform's pose.
    static void MarkRectMovedAt(RectTransform& rect);
    // The same for a move of its anchored position alone, which is placed at once when nothing else
    // waits for its canvas's pass.
    static void AnchoredMovedAt(RectTransform& rect);
    // True while a layout pass writes transforms (their watchers ignore the writes).
    static bool InPass() { return inPass_; }
    // A watched transform reported a change outside a pass: a pose written directly, or a place in the
    // hierarchy (a child made or gone, a re-parent, a new sibling order).
    static void Reported() { ++reports_; }
    static uint64_t Reports() { return reports_; }
    // A list put one of its own rows, `moved`, in a new place among its fellows, and that move was the
    // only change reported since the count stood at `before`. When the move took the row from one end
    // of its active fellows to the other, the next pass turns their ring without matching every child
    // against its entry again; any other change since is checked as before.
    static void OwnRowMoved(const platform::engine::Transform* moved, uint64_t before)
    {
        ownMoved_ = moved;
        ownMovedBefore_ = before;
    }

    void MarkDirty(const platform::engine::Transform* t);
    void MarkMoved(const platform::engine::Transform* t);
    void MarkRectMoved(RectTransform& rect, bool anchoredOnly = false);
    void MarkAllDirty();
    void MarkCanvasDirty(Canvas& root);

    // Room in the running interface (if any; none is made) to register `canvases` canvases at once.
    static void MakeRoomForCanvases(size_t canvases);
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    const std::vector<Canvas*>& Canvases() const { return canvases_; }

    void RegisterEventSystem(EventSystem& system);
    void UnregisterEventSystem(EventSystem& system);
    // The first enabled event system, or null.
    EventSystem* CurrentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.front(); }

    // Some canvas is marked, or the screen changed since the last pass.
    bool Pending() const { return anyDirty_ || screenStamp_ != platform::engine::Screen::stamp(); }
    // Lays out every marked root canvas (most frames: nothing marked, the screen unchanged).
    void LayoutPending()
    {
        if (Pending()) LayoutPendingNow();
    }
    // Lays out the root canvas above `t` when it is marked.
    void EnsureLaidOut(const platform::engine::Transform* t);
    void LayoutNow(Canvas& root);

    // The canvases that sort on their own (every root canvas and every nested canvas with override
    // sorting), top-most first, after laying out what is pending. The list is reused.
    struct SortedBlock {
        Canvas* root = nullptr;
        int block = 0;
        int layer = 0;
        int order = 0;
    };
    const std::vector<SortedBlock>& SortedBlocks();

    // The index of a sorting layer by name; an unknown name warns once and counts as "Default".
    int LayerIndex(const std::string& name);
    const std::string& LayerName(const std::string& name);

    void TransformChanged(platform::engine::Transform& t) override;

    // An input module or event system came, went, or was switched on or off: the module the input
    // phase runs is looked up again.
    static void InputModulesChangedAt()
    {
        if (current_) current_->moduleKnown_ = false;
    }

    // Off: the frame no longer lays out or runs the event system by itself (benchmarks compare a frame
    // without them); reads still lay out what they need.
    void SetFrameHooksEnabled(bool enabled);
    bool frameHooksEnabled() const { return inputHook_ != 0; }

    platform::engine::Application& app() { return app_; }

private:
    static UiRuntime* MakeCurrent();
    void MakeRoomFor(platform::engine::Scene scene);
    void LayoutPendingNow();
    void InputPhase();
    void Visit(Canvas& root, platform::engine::Transform& t, int parent, int block, int depth);
    Canvas* TopCanvas(const platform::engine::Transform* t);
    // Whether every entry's active children are still the entries under it, in the same order.
    static bool EntriesHold(const Canvas::Laid& laid);
    // The first entry whose active children are not the entries under it, or -1.
    static int FirstBrokenEntry(const Canvas::Laid& laid);
    // The same around the entries marked as moved only; entry `known` is taken to hold.
    static bool MovedEntriesHold(const Canvas::Laid& laid, int known = -1);
    // Works the entry's geometry out and tells what changed: 0 nothing, 1 its translation only, 2 more.
    // `parentKept`: its parent's rect and linear map are as they were when it was last placed.
    static uint8_t Place(Canvas::Laid& laid, Canvas::Entry& e, platform::engine::Transform& t, bool parentKept = false);
    // Re-places only the entries whose rects moved and what hangs from them; the rest keep their
    // geometry and boxes, and an entry under one that only moved only moves with it.
    // `rootKept`: the root's entry is known to hold its place.
    void PlaceMoved(Canvas::Laid& laid, bool rebox, bool rootKept = false);
    bool PlaceMovedNow(Canvas& top, Canvas::Laid& laid, int entry);
    // The root canvas's scale factor, size, place and scale from the screen and its scaler.
    void PlaceRoot(Canvas& root, Canvas::Laid& laid, platform::engine::Transform& t);
    // Narrows the pending change of the root's entries to what lies under one entry, for a change at
    // `t`; false when it cannot be placed (the pass then remakes every entry).
    bool NarrowChange(Canvas& root, const platform::engine::Transform& t);
    // Marks for a new visit the child of the scope entry that holds entry `at`.
    bool TouchUnderScope(const Canvas::Laid& laid, int at);
    // Visits again the children of entry `scope`: the `touched` ones anew, the others by keeping their
    // entries; false when the entries must be made anew instead.
    bool RevisitScope(Canvas& root, Canvas::Laid& laid, int scope, const std::vector<int>& touched);
    // The root canvas whose pending change lies under the entry `scopeEntry_` (null: none is placed),
    // and the entries of that entry's children to visit again.
    Canvas* scopeRoot_ = nullptr;
    int scopeEntry_ = -1;
    std::vector<int> touched_;
    std::vector<Canvas::Entry> entryScratch_;
    std::vector<int> childScratch_;
    const std::vector<int> untouched_;
    void ApplyFitters(platform::engine::Transform& t);
    // What a component is to the layout, by its type (worked out once per type).
    enum : uint8_t {
        kKindRect = 1,
        kKindGraphic = 2,
        kKindGroup = 4,
        kKindMask = 8,
        kKindCanvas = 16,
        kKindLayoutGroup = 32,
        kKindFitter = 64,
        kKindScaler = 128,
    };
    uint8_t KindOf(const platform::engine::Component& c);
    Canvas* CanvasOn(const platform::engine::GameObject& object);
    std::unordered_map<const platform::engine::ComponentType*, uint8_t> kinds_;
    // A direct-mapped cache in front of kinds_ (a canvas holds few component types).
    struct KindSlot {
        const platform::engine::ComponentType* type = nullptr;
        uint8_t kind = 0;
    };
    KindSlot kindCache_[64];
    int fitters_ = 0;

public:
    // Enabled size fitters: without any, the layout pass skips their bottom-up walk.
    void FitterEnabled(bool enabled) { fitters_ += enabled ? 1 : -1; }

private:

    platform::engine::Application& app_;
    platform::engine::Input& input_;
    std::vector<Canvas*> canvases_;
    std::vector<EventSystem*> eventSystems_;
    std::vector<SortedBlock> sorted_;
    std::vector<SortedBlock> sortedOut_;
    // The place in canvases_ of the canvas the last marked rect was laid out under: a move's steps mark
    // the same few rects frame after frame, and with many canvases registered the search for theirs
    // starts there (it is checked against the rect, so a stale place only costs the search).
    size_t markedCanvas_ = 0;
    // The canvas topping a parentless registered canvas's root, as last found, and the deletion
    // count then.
    struct TopMemo {
        const Canvas* canvas = nullptr;
        uint64_t epoch = 0;
        Canvas* top = nullptr;
    };
    TopMemo topMemo_;
    // The last change MarkDirty placed under a scope, with what it was placed over: an object switched
    // on or off marks each of its rects and graphics in turn, and a mark of the same transform with
    // nothing laid out, reported, switched, made or destroyed in between places nothing new.
    struct DirtyMemo {
        const platform::engine::Transform* t = nullptr;
        Canvas* top = nullptr;
        uint64_t passes = 0;
        uint64_t reports = 0;
        uint64_t activations = 0;
        uint64_t epoch = 0;
        size_t canvases = 0;
        int scope = -1;
    };
    DirtyMemo dirtyMemo_;
    // A scaler's factor depends on its settings and the screen alone, and root canvases mostly share
    // settings: the last factor worked out is kept with what it was worked out from (a pass after
    // moves alone then skips the logarithms).
    struct ScalerMemo {
        int mode = -1;
        glm::vec2 reference{0.0f};
        float match = 0.0f;
        float constant = 0.0f;
        glm::vec2 screen{0.0f};
        float factor = 1.0f;
    };
    ScalerMemo scalerMemo_;
    float ScalerFactor(const CanvasScaler& scaler, glm::vec2 screen);
    std::vector<std::string> sortedLayerNames_;
    uint64_t generation_ = 1;
    uint64_t sortedGeneration_ = 0;
    std::vector<size_t> permScratch_;
    std::vector<std::vector<int>> keyScratch_;
    std::unordered_set<std::string> warnedLayers_;
    platform::engine::HookId inputHook_ = 0;
    platform::engine::HookId guiHook_ = 0;
    uint64_t sceneLoadedId_ = 0;
    uint64_t screenStamp_ = 0;
    bool anyDirty_ = true;
    // The current event system's module, as last looked up.
    PointerInputModule* module_ = nullptr;
    bool moduleKnown_ = false;

    inline static bool inPass_ = false;
    inline static uint64_t reports_ = 0;
    inline static const platform::engine::Transform* ownMoved_ = nullptr;
    inline static uint64_t ownMovedBefore_ = ~uint64_t{0};
    inline static UiRuntime* current_ = nullptr;
};

} // namespace platform::ui
