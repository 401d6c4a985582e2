#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

class Graphic;
class CanvasGroup;
class RectMask;
class RectTransform;
class LayoutGroup;
class ContentSizeFitter;

// The root of a widget tree, drawn on its sorting layer at its order (screen-space overlay).
// Draw and hit order: sorting layers in the order of "sortingLayers" in application.json (later on
// top); within a layer the higher order on top; on equal orders the later canvas in scene load order,
// then hierarchy order. A nested canvas with overrideSorting sorts on its own; one without it joins
// its parent. Within a canvas an object later in hierarchy order is on top of earlier ones.
class Canvas : public platform::engine::Component {
public:
    Canvas() { Made(); }
    // A copy keeps the settings, not the laid-out lists; a root canvas's copy has their room made for the
    // original's objects (a pool's views are made at load and first laid out in play).
    Canvas(const Canvas& other)
        : Component(other),
          sortingOrder(other.sortingOrder),
          sortingLayerName(other.sortingLayerName),
          overrideSorting(other.overrideSorting)
    {
        if (other.gameObject() && other.isRootCanvas()) laid_.MakeRoomFor(*other.gameObject());
        Made();
    }
    ~Canvas() override { --live_; }
    // The canvases in being, enabled or not: a bound for those registered at once.
    static size_t Live() { return live_; }

    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    // Read as the layout lays out; change it through SetOverrideSorting so the canvas is laid out again.
    bool overrideSorting = false;
    void SetOverrideSorting(bool value);

    // A root canvas: none of its ancestors has an enabled canvas.
    bool isRootCanvas() const;
    // The scale factor of the root canvas (set by its scaler at the last layout pass).
    float scaleFactor() const;
    // The root canvas above (or this one).
    Canvas* rootCanvas() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void JsonFields(platform::json::FieldList<Canvas>& f)
    {
        f.Field("sortingOrder", &Canvas::sortingOrder);
        f.Field("sortingLayerName", &Canvas::sortingLayerName);
        f.Field("overrideSorting", &Canvas::overrideSorting);
    }

    // --- what the layout pass keeps for a root canvas ---
    // Aligned to a cache line, with what a pass after moves reads and writes for every entry in the
    // first one: an entry carried along by a parent that only moved touches that line alone.
    struct alignas(64) Entry {
        int parent = -1;
        // What the last pass did to its geometry: 0 nothing, 1 moved it (its map's translation only),
        // 2 anything more.
        uint8_t change = 2;
        // Its rect or its transform's pose changed since the last pass.
        bool moved = false;
        // It has a hit box (a graphic with an invertible map and a positive size).
        bool boxed = false;
        bool invertible = true;
        // Local to screen: x' = a x + c y + tx, y' = b x + d y + ty; and the inverse.
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        float ia = 1, ib = 0, ic = 0, id = 1, itx = 0, ity = 0;
        // The local x, y its translation was worked out from.
        float lx = 0, ly = 0;

        Rect local;
        platform::engine::GameObject* object = nullptr;
        platform::engine::Transform* transform = nullptr;
        RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        // Its hit box in its block's boxes as the boxes were last made, -1 for none.
        int box = -1;
        // The nearest entry strictly above with a group / a mask, -1 for none.
        int groupUp = -1;
        int maskUp = -1;
        int depth = 0;  // levels below its block's canvas object
        int block = 0;
        // One past the last entry of its subtree (entries are in hierarchy order, parents first).
        int end = 0;
        // What lays out its children or sizes it (enabled when the entries were made).
        LayoutGroup* layoutGroup = nullptr;
        ContentSizeFitter* fitter = nullptr;
        // The rect's ShapeStamp when it was last placed in full (0: never), and the part of its local
        // position that came from its parent's rect, anchors and pivot then.
        uint64_t shape = 0;
        float baseX = 0, baseY = 0;

        glm::vec2 ToLocal(glm::vec2 p) const { return {ia * p.x + ic * p.y + itx, ib * p.x + id * p.y + ity}; }
        glm::vec2 ToScreen(glm::vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        bool HitLocal(glm::vec2 screen) const { return invertible && local.Contains(ToLocal(screen)); }
        Rect ScreenBounds() const;
    };
    // The screen bounds of a graphic, for a quick test before the exact one.
    struct HitBox {
        float x0, y0, x1, y1;
        int entry;
        int order;  // its place in the block's draw order
    };
    struct Block {
        Canvas* canvas = nullptr;
        int rootEntry = 0;
        // Entries drawn in this block, in hierarchy (draw) order.
        std::vector<int> entries;
        // The graphics that can be hit, top-most first (see Laid::boxesStale).
        std::vector<HitBox> boxes;
    };
    struct Laid {
        std::vector<Entry> entries;
        std::vector<Block> blocks;
        size_t usedBlocks = 0;
        // Layout passes run over this canvas so far.
        uint64_t passes = 0;
        float scaleFactor = 1.0f;
        glm::vec2 size{0.0f};
        // The entries with a size fitter, children before parents.
        std::vector<int> fitted;
        // Times the entries were made anew.
        uint64_t remakes = 0;
        // The screen's stamp when the root was last placed.
        uint64_t placedScreen = 0;
        // The entries marked as moved since the last pass, once each: a pass after moves alone works
        // out again only these and what hangs from them.
        std::vector<int> moved;
        // Some change since the last pass was not a rect's own (an element, group or fitter setting).
        bool allMoved = true;
        // Some entry has a layout group or a size fitter, which can drive any rect they reach.
        bool arranged = false;
        bool dirty = true;
        // Something other than a rect or a transform's pose changed (or may have): the entries are
        // made anew from the hierarchy. Otherwise the pass only works the geometry out again over them.
        bool structureDirty = true;
        bool registered = false;
        // A pass changed some geometry and the blocks' hit boxes were not made again since: they are
        // made when next read (a scroll moves every row's box, and most frames nobody points).
        bool boxesStale = false;
        // Entries whose subtrees a pass left behind after a translation of the entry alone (a scrolled
        // content): the entries below them keep their last translation until read, so a scroll frame
        // nobody reads touches one entry, not every row. Their linear parts and local rects are
        // current; only tx, ty and the inverse's translation wait.
        std::vector<int> follow;
        // A child a list took from one end of its fellows to the other leaves every entry where it
        // was: the children of entry `ringScope` are then held as a ring, in hierarchy order from the
        // child at `ringStart` to the scope's end, then from the scope's first child up to
        // `ringStart`. A pass after moves alone needs only parents before children, which the ring
        // keeps; laid() puts the entries back in hierarchy order before anyone else reads them.
        int ringScope = -1;
        int ringStart = -1;
        // The engine's deletion count when the ring last turned: while it stands, the rects the ring
        // holds are alive to be told their new entries.
        uint64_t ringEpoch = 0;
        // The engine's activation count and the runtime's count of watchers' reports when a pass last
        // found (or made) the entries holding the hierarchy. While both stand, nothing was switched on
        // or off, made, deleted, re-parented or reordered anywhere, so the next pass need not walk the
        // children of its moved entries to see that they still hold.
        uint64_t heldActivations = ~uint64_t{0};
        uint64_t heldReports = ~uint64_t{0};
        // Makes every used block's hit boxes from the entries as they are.
        void MakeBoxes();
        // Room in every list for a canvas over `top`'s tree, every object of it shown or not, so that
        // its first layout (mostly in play: a menu's first show, a pooled view's first use) does not
        // grow them.
        void MakeRoomFor(const platform::engine::GameObject& top);
        // Brings the entries under `follow` to their parents' translations, as a pass would have.
        void Follow();
        // Puts the ring's entries in hierarchy order, with every index into them moved along (the
        // rects' entries are `root`'s).
        void Unring(const Canvas* root);
    };
    // The laid-out lists, every entry's geometry current and hit boxes made.
    Laid& laid()
    {
        if (laid_.ringScope >= 0) laid_.Unring(this);
        if (!laid_.follow.empty()) laid_.Follow();
        if (laid_.boxesStale) laid_.MakeBoxes();
        return laid_;
    }
    const Laid& laid() const
    {
        if (laid_.ringScope >= 0) laid_.Unring(this);
        if (!laid_.follow.empty()) laid_.Follow();
        if (laid_.boxesStale) laid_.MakeBoxes();
        return laid_;
    }
    // The lists as the layout pass left them, hit boxes perhaps out of date, translations under
    // `follow` perhaps behind and a ring perhaps held (the pass's own access).
    Laid& laidAsIs() { return laid_; }

private:
    // Counts it and has the running interface keep room to register every canvas in being: a pool's
    // view, made at load, registers its canvas when it is first taken in play.
    void Made();

    mutable Laid laid_;
    inline static size_t live_ = 0;
};

} // namespace platform::ui
