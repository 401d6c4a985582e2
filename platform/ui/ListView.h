#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TemplateRef.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiDump.h"

namespace platform::ui {

class ListView;
class RectTransform;
class ScrollRect;

// The contract of a list cell: a mixin beside a component (a cell type derives from both), so a
// cell can also be a view of its own model. The list writes the four fields.
class ListCellView {
public:
    virtual ~ListCellView() = default;

    std::string cellIdentifier;
    int cellIndex = -1;
    int dataIndex = -1;
    bool active = false;

    virtual void RefreshCellView() {}
};

class IListViewDataSource {
public:
    virtual ~IListViewDataSource() = default;
    virtual int GetNumberOfCells(ListView& listView) = 0;
    virtual float GetCellViewSize(ListView& listView, int dataIndex) = 0;
    virtual ListCellView* GetCellView(ListView& listView, int dataIndex, int cellIndex) = 0;
};

// A recycling list beside a ScrollRect: it sizes the scroll content from the data source and keeps
// only the cells whose span overlaps the viewport alive, along the scroll rect's enabled axis
// (vertical unless only horizontal is on). Cells that scroll out are deactivated and kept for
// GetCellView to hand out again, so a steady scroll makes nothing once every visible cell exists.
class ListView : public platform::engine::Component, public IUiDumpTags {
public:
    ListView() = default;
    ListView(const ListView& other)
        : Component(other), spacing(other.spacing), paddingBefore(other.paddingBefore), paddingAfter(other.paddingAfter)
    {
    }

    float spacing = 0.0f;
    float paddingBefore = 0.0f;
    float paddingAfter = 0.0f;

    void SetDataSource(IListViewDataSource* dataSource) { dataSource_ = dataSource; }
    IListViewDataSource* dataSource() const { return dataSource_; }

    // Asks for the count and every size, sizes the content, goes back to the start, recycles every
    // cell and asks for the visible ones.
    void ReloadData();
    // An inactive recycled cell of that template, else a new copy (injected from the list's scene
    // container when it has one) under the content.
    ListCellView* GetCellView(const platform::engine::TemplateRef& cellTemplate);
    void RefreshActiveCellViews();

    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
    // The first and last visible data index (-1, -1 when none).
    int FirstVisible() const { return first_; }
    int LastVisible() const { return last_; }
    // Every cell the list made, active or recycled.
    int MadeCells() const { return made_; }
    int ActiveCellCount() const { return static_cast<int>(active_.size()); }
    // The active cell showing a data index, or null.
    ListCellView* ActiveCell(int dataIndex) const;
    // The scroll offset from the content's start, along the scroll axis.
    float ScrollOffset() const;
    // Scrolls so that the content's start lies `offset` before the view's (clamped), and lays the
    // cells out for it.
    void SetScrollOffset(float offset);

    void Update() override;
    void OnDestroy() override;
    void AppendDumpTags(std::vector<std::string>& tags) const override;

    static void JsonFields(platform::json::FieldList<ListView>& f)
    {
        f.Field("spacing", &ListView::spacing);
        f.Field("paddingBefore", &ListView::paddingBefore);
        f.Field("paddingAfter", &ListView::paddingAfter);
    }

private:
    // The scroll rect beside the list, looked up again only after some object was deleted.
    ScrollRect* Scroll() const;
    mutable ScrollRect* scroll_ = nullptr;
    mutable uint64_t scrollEpoch_ = 0;
    int AxisOf(const ScrollRect& scroll) const;
    // `asIs`: the canvas is laid out but for the content's own move, so the rects' fields are read as
    // they are.
    // `known`: the scroll rect, when the caller has just looked it up.
    void RefreshVisible(bool force, bool asIs = false, ScrollRect* known = nullptr);
    void NoteRefreshed();
    // The rows shown become first..last (-1, -1 for none): the refresh's part that asks for cells.
    void ChangeRows(ScrollRect& scroll, RectTransform* content, bool force, int first, int last);
    // The content's offset from the view's start along `axis`, the view's length and the content's,
    // from the rects' fields as they are; false without a view or content.
    // A frame asks this two or three times over rects that mostly did not change in between: the
    // answer is kept while no rect was written and nothing destroyed (RectTransform::GeometryStamp).
    bool Measure(const ScrollRect& scroll, int axis, float& offset, float& view, float& total) const;
    bool MeasureNow(const ScrollRect& scroll, int axis, float& offset, float& view, float& total) const;
    RectTransform* ContentOf(const ScrollRect& scroll) const;
    // The content's bounds in the view, as Measure finds them for a content straight under the view.
    static void MeasureStraight(const RectTransform& content, const Rect& v, int axis, float& offset, float& total);
    struct MeasureMemo {
        bool valid = false;
        // The content lies straight under the view, unturned and unscaled.
        bool straight = false;
        int axis = 0;
        uint64_t stamp = 0;
        uint64_t epoch = 0;
        const ScrollRect* scroll = nullptr;
        platform::engine::Handle<RectTransform> content;
        platform::engine::Handle<RectTransform> viewport;
        RectTransform* contentRect = nullptr;
        Rect v;
        float offset = 0.0f;
        float view = 0.0f;
        float total = 0.0f;
    };
    mutable MeasureMemo measured_;
    // After a write of the list's own to a cell (its rect or its place among the cells) that began at
    // stamp `before`: no measure reads a cell of a content straight under its view, so one kept from
    // just before the write stands.
    void KeepMeasureOver(uint64_t before) const;
    static void EnsureLaidOut(const RectTransform& content);
    struct Cell {
        platform::engine::Handle<platform::engine::Component> component;
        ListCellView* view = nullptr;
        // The component as it was taken: to be used only while nothing was destroyed since it was
        // known alive.
        platform::engine::Component* object = nullptr;
        platform::engine::Transform* transform = nullptr;
        // Its rect as last found (by Place), to be used only while nothing was destroyed since.
        RectTransform* rect = nullptr;
        // The engine's deletion count when the cell was last known alive.
        uint64_t aliveAt = ~uint64_t{0};
        bool alive() const { return Live() != nullptr; }
        // The component, without a look-up while nothing was destroyed since the cell was known alive.
        platform::engine::Component* Live() const
        {
            return aliveAt == platform::engine::Object::DeletionEpoch() ? object : component.get();
        }
    };
    static Cell CellOf(ListCellView* view);
    // The active cells in data order, kept with room on both sides: a scroll mostly takes a row off one
    // end and adds one at the other, and neither moves the cells between. The run is moved back to the
    // middle only when it reaches an end of its room, which grows only with the run.
    class CellRun {
    public:
        size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        Cell& operator[](size_t k) { return cells_[head_ + k]; }
        const Cell& operator[](size_t k) const { return cells_[head_ + k]; }
        Cell* begin() { return cells_.data() + head_; }
        Cell* end() { return begin() + size_; }
        const Cell* begin() const { return cells_.data() + head_; }
        const Cell* end() const { return begin() + size_; }
        Cell& front() { return (*this)[0]; }
        Cell& back() { return (*this)[size_ - 1]; }
        void clear() { size_ = 0; }
        void DropFront(size_t count) { head_ += count; size_ -= count; }
        void DropBack(size_t count) { size_ -= count; }
        void InsertFront(const Cell* first, const Cell* last);
        void InsertBack(const Cell* first, const Cell* last);
        void Assign(const std::vector<Cell>& cells);

    private:
        // Puts the run in the middle of room for it and `more` cells on either side.
        void Recentre(size_t more);
        std::vector<Cell> cells_;
        size_t head_ = 0;
        size_t size_ = 0;
    };
    // `content` and `component`: the scroll's content and the cell's, known alive.
    // The rect it finds is kept in `cell`.
    void Place(const ScrollRect& scroll, RectTransform* content, platform::engine::Component* component, Cell& cell,
               int dataIndex);
    // `alive`: the cell is known alive.
    void Recycle(const Cell& cell, bool alive = false);
    // Switches off the recycled cells no row took back.
    void DeactivateParked();
    RectTransform* Content() const;
    // `noneGone`: every active cell is known alive, so their components are used without a look-up.
    // Active cells [keptFrom, keptTo) were active before, in data order.
    void KeepDataOrder(bool noneGone, size_t keptFrom = 0, size_t keptTo = 0);

    IListViewDataSource* dataSource_ = nullptr;
    std::vector<float> sizes_;
    std::vector<float> starts_;
    // Active cells in data order.
    CellRun active_;
    std::vector<Cell> recycled_;
    std::vector<Cell> incoming_;
    // Recycled cells handed out while still on, during a refresh.
    std::vector<Cell> handedOut_;
    std::vector<int> order_;
    // The layout's report count when KeepDataOrder last left the active cells in data order among
    // their siblings.
    uint64_t orderReports_ = ~uint64_t{0};
    // The engine's deletion count when every active cell was last known alive: while it stands, no
    // cell can have gone, and a frame within the same rows asks no handle.
    uint64_t aliveEpoch_ = ~uint64_t{0};
    int made_ = 0;
    float lastOffset_ = -1.0f;
    float lastView_ = -1.0f;
    // The geometry stamp and deletion epoch a refresh ended at, having found the rows for the offset
    // then: while both stand, another refresh would find the same offset and return.
    uint64_t refreshedStamp_ = ~uint64_t{0};
    uint64_t refreshedEpoch_ = ~uint64_t{0};
    int first_ = -1;
    int last_ = -1;
    bool loaded_ = false;
    bool reported_ = false;
    bool parked_ = false;
    // The active cells showed rows first_..last_ in order when last refreshed.
    bool inOrder_ = false;
};

} // namespace platform::ui
