#include "platform/ui/ListView.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/di/Container.h"
#include "platform/di/Contexts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TypeTest.h"
#include "platform/ui/UiRuntime.h"

namespace platform::ui {

using platform::engine::Component;
using platform::engine::GameObject;

// Polled twice a frame; components are only ever added after the ones there, so the first found
// stays the first until one is deleted. Only ever called here.
inline ScrollRect* ListView::Scroll() const
{
    if (scroll_ && scrollEpoch_ == platform::engine::Object::DeletionEpoch()) return scroll_;
    scroll_ = FindOn<ScrollRect>(*gameObject());
    scrollEpoch_ = platform::engine::Object::DeletionEpoch();
    return scroll_;
}

int ListView::AxisOf(const ScrollRect& scroll) const { return !scroll.vertical && scroll.horizontal ? 0 : 1; }

RectTransform* ListView::Content() const
{
    ScrollRect* scroll = Scroll();
    return scroll ? scroll->content.get() : nullptr;
}

float ListView::ScrollOffset() const
{
    ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->content.get()) return 0.0f;
    RectTransform* view = scroll->viewRect();
    if (!view) return 0.0f;
    const Rect bounds = scroll->ContentBoundsInView();
    const Rect v = view->rect();
    // Vertically the start is the top: how far the content's top rose above the view's.
    if (AxisOf(*scroll) == 1) return bounds.max().y - v.max().y;
    return v.min().x - bounds.min().x;
}

void ListView::MeasureStraight(const RectTransform& c, const Rect& v, int axis, float& offset, float& total)
{
    // As the scroll rect and the layout work it out (so to the same bits), with the view's rect
    // looked up once.
    const glm::vec2 span = v.size() * (c.anchorMax() - c.anchorMin());
    const glm::vec2 size = span + c.sizeDelta();
    const glm::vec2 at = v.min() + v.size() * c.anchorMin() + span * c.pivot() + c.anchoredPosition();
    const Rect bounds(at - c.pivot() * size, size);
    total = size[axis];
    // Vertically the start is the top: how far the content's top rose above the view's.
    offset = axis == 1 ? bounds.max().y - v.max().y : v.min().x - bounds.min().x;
}

// Only ever called here, mostly to find the memo standing: the rest is out of line.
inline bool ListView::Measure(const ScrollRect& scroll, int axis, float& offset, float& view, float& total) const
{
    const MeasureMemo& m = measured_;
    if (m.valid && m.stamp == RectTransform::GeometryStamp() && m.epoch == platform::engine::Object::DeletionEpoch() &&
        m.scroll == &scroll && m.axis == axis && m.content == scroll.content && m.viewport == scroll.viewport) {
        offset = m.offset;
        view = m.view;
        total = m.total;
        return true;
    }
    return MeasureNow(scroll, axis, offset, view, total);
}

// The memo's content while the memo stands for this scroll and nothing was deleted since (so the
// rect found then is still the one the handle leads to), else looked up.
inline RectTransform* ListView::ContentOf(const ScrollRect& scroll) const
{
    const MeasureMemo& m = measured_;
    if (m.valid && m.scroll == &scroll && m.epoch == platform::engine::Object::DeletionEpoch() && m.content == scroll.content)
        return m.contentRect;
    return scroll.content.get();
}

bool ListView::MeasureNow(const ScrollRect& scroll, int axis, float& offset, float& view, float& total) const
{
    MeasureMemo& m = measured_;
    const uint64_t stamp = RectTransform::GeometryStamp();
    const uint64_t epoch = platform::engine::Object::DeletionEpoch();
    m.valid = false;
    RectTransform* viewRect = scroll.viewRect();
    RectTransform* c = scroll.content.get();
    if (!viewRect || !c) return false;
    const platform::engine::Transform* ct = c->transform();
    const Rect v = viewRect->RectAsIs();
    const bool straight = ct->parent() == viewRect->transform() && ct->localRotation() == glm::quat(1, 0, 0, 0) &&
                          ct->localScale().x == 1.0f && ct->localScale().y == 1.0f;
    if (straight) {
        MeasureStraight(*c, v, axis, offset, total);
    } else {
        const Rect bounds = scroll.ContentBoundsInView();
        total = c->RectAsIs().size()[axis];
        offset = axis == 1 ? bounds.max().y - v.max().y : v.min().x - bounds.min().x;
    }
    view = v.size()[axis];
    // Read back: the reads above lay nothing out, so they leave the count as it was.
    if (RectTransform::GeometryStamp() == stamp && platform::engine::Object::DeletionEpoch() == epoch)
        m = {true, straight, axis, stamp, epoch, &scroll, scroll.content, scroll.viewport, c, v, offset, view, total};
    return true;
}

void ListView::KeepMeasureOver(uint64_t before) const
{
    MeasureMemo& m = measured_;
    if (m.valid && m.straight && m.stamp == before && m.epoch == platform::engine::Object::DeletionEpoch())
        m.stamp = RectTransform::GeometryStamp();
}

void ListView::EnsureLaidOut(const RectTransform& content)
{
    if (UiRuntime::InPass()) return;
    // Polled twice a frame, mostly with nothing marked.
    if (UiRuntime* runtime = UiRuntime::TryCurrent(); runtime && runtime->Pending()) runtime->EnsureLaidOut(content.transform());
}

void ListView::SetScrollOffset(float offset)
{
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? ContentOf(*scroll) : nullptr;
    if (!content) return;
    EnsureLaidOut(*content);
    const int axis = AxisOf(*scroll);
    float now = 0.0f;
    float view = 0.0f;
    float total = 0.0f;
    if (!Measure(*scroll, axis, now, view, total)) total = content->RectAsIs().size()[axis];
    const float range = std::max(0.0f, total - view);
    const float delta = std::clamp(offset, 0.0f, range) - now;
    glm::vec2 p = content->anchoredPosition();
    if (axis == 1) p.y += delta;
    else p.x -= delta;
    // Measured just now with nothing written since: after the content's own move only its offset
    // changes, worked out from the view's rect as it was.
    MeasureMemo& m = measured_;
    const bool kept = m.valid && m.straight && m.stamp == RectTransform::GeometryStamp() && m.contentRect == content;
    content->SetAnchoredPosition(p);
    if (kept && m.epoch == platform::engine::Object::DeletionEpoch()) {
        MeasureStraight(*content, m.v, axis, m.offset, m.total);
        m.stamp = RectTransform::GeometryStamp();
    }
    // The canvas was laid out, and the move changed no size: the fields tell where the content is
    // without another pass, which the frame runs once for the cells as well.
    RefreshVisible(false, true, scroll);
}

void ListView::ReloadData()
{
    ScrollRect* scroll = Scroll();
    RectTransform* content = Content();
    if (!dataSource_ || !scroll || !content) {
        if (!reported_) {
            platform::engine::Log::Error(fmt::format("ListView {}: {}", Path(),
                                                     !dataSource_ ? "no data source is set, so it shows nothing"
                                                                  : "no scroll rect with a content, so it shows nothing"));
            reported_ = true;
        }
        return;
    }
    const int axis = AxisOf(*scroll);
    const int n = std::max(0, dataSource_->GetNumberOfCells(*this));
    sizes_.resize(static_cast<size_t>(n));
    starts_.resize(static_cast<size_t>(n));
    float cursor = paddingBefore;
    for (int i = 0; i < n; ++i) {
        sizes_[static_cast<size_t>(i)] = std::max(0.0f, dataSource_->GetCellViewSize(*this, i));
        starts_[static_cast<size_t>(i)] = cursor;
        cursor += sizes_[static_cast<size_t>(i)] + (i + 1 < n ? spacing : 0.0f);
    }
    const float total = cursor + paddingAfter;
    // The content hangs from the start edge, so growing it does not move what is shown.
    if (axis == 1) {
        content->SetAnchorMin({content->anchorMin().x, 1.0f});
        content->SetAnchorMax({content->anchorMax().x, 1.0f});
        content->SetPivot({content->pivot().x, 1.0f});
    } else {
        content->SetAnchorMin({0.0f, content->anchorMin().y});
        content->SetAnchorMax({0.0f, content->anchorMax().y});
        content->SetPivot({0.0f, content->pivot().y});
    }
    content->SetSizeWithCurrentAnchors(axis == 1 ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, total);
    glm::vec2 p = content->anchoredPosition();
    p[axis] = 0.0f;
    content->SetAnchoredPosition(p);
    for (size_t k = active_.size(); k-- > 0;) Recycle(active_[k]);
    active_.clear();
    loaded_ = true;
    RefreshVisible(true);
    DeactivateParked();
}

void ListView::CellRun::Recentre(size_t more)
{
    // Room for the run twice over beside what is asked, so a steady scroll comes back here seldom and
    // never once the room has grown to the most cells shown.
    const size_t room = std::max(cells_.size(), 2 * (size_ + more) + 16);
    const size_t head = (room - size_) / 2;
    if (room != cells_.size()) {
        std::vector<Cell> cells(room);
        std::copy(begin(), end(), cells.begin() + static_cast<std::ptrdiff_t>(head));
        cells_.swap(cells);
    } else if (head < head_) {
        std::copy(begin(), end(), cells_.begin() + static_cast<std::ptrdiff_t>(head));
    } else if (head > head_) {
        std::copy_backward(begin(), end(), cells_.begin() + static_cast<std::ptrdiff_t>(head + size_));
    }
    head_ = head;
}

void ListView::CellRun::InsertFront(const Cell* first, const Cell* last)
{
    const auto count = static_cast<size_t>(last - first);
    if (count == 0) return;
    if (head_ < count) Recentre(count);
    head_ -= count;
    size_ += count;
    std::copy(first, last, begin());
}

void ListView::CellRun::InsertBack(const Cell* first, const Cell* last)
{
    const auto count = static_cast<size_t>(last - first);
    if (count == 0) return;
    if (head_ + size_ + count > cells_.size()) Recentre(count);
    std::copy(first, last, end());
    size_ += count;
}

void ListView::CellRun::Assign(const std::vector<Cell>& cells)
{
    size_ = 0;
    if (cells.size() > cells_.size()) Recentre(cells.size());
    head_ = (cells_.size() - cells.size()) / 2;
    std::copy(cells.begin(), cells.end(), begin());
    size_ = cells.size();
}

ListView::Cell ListView::CellOf(ListCellView* view)
{
    auto* component = dynamic_cast<Component*>(view);
    return {platform::engine::Handle<Component>::From(component), view, component, component ? component->transform() : nullptr,
            nullptr, component ? platform::engine::Object::DeletionEpoch() : ~uint64_t{0}};
}

void ListView::Recycle(const Cell& cell, bool alive)
{
    if (!alive && !cell.alive()) return;
    cell.view->active = false;
    // Its object stays on until the refresh is over: a row entering in the same refresh mostly takes
    // it straight back, and switching it off and on would remake its part of the layout for nothing.
    parked_ = true;
    const bool known = std::any_of(recycled_.begin(), recycled_.end(),
                                   [&](const Cell& c) { return c.view == cell.view; });
    if (known) return;
    recycled_.push_back(cell);
    if (alive) recycled_.back().aliveAt = platform::engine::Object::DeletionEpoch();
}

void ListView::DeactivateParked()
{
    if (!parked_) return;
    parked_ = false;
    // A cell handed out that no row took (the data source returned another) is off as well, as it
    // would have been had it been switched off when it left.
    const auto off = [](const Cell& c) {
        if (Component* component = c.Live(); component && !c.view->active)
            if (GameObject* go = component->gameObject(); go && go->activeSelf()) go->SetActive(false);
    };
    for (const Cell& c : recycled_) off(c);
    for (const Cell& c : handedOut_) off(c);
    handedOut_.clear();
}

ListCellView* ListView::GetCellView(const platform::engine::TemplateRef& cellTemplate)
{
    // Cells made from a template remember its path, which is how a recycled one is matched. The last
    // one recycled goes out first: it is the one still switched on during a refresh.
    for (size_t i = recycled_.size(); i-- > 0;) {
        Cell& c = recycled_[i];
        if (!c.alive()) continue;
        if (!c.view->active && c.view->cellIdentifier == cellTemplate.path) {
            ListCellView* view = c.view;
            if (parked_) handedOut_.push_back(c);
            recycled_.erase(recycled_.begin() + static_cast<std::ptrdiff_t>(i));
            return view;
        }
    }
    GameObject* root = cellTemplate.root;
    if (!root) {
        platform::engine::TemplateRef copy = cellTemplate;
        root = copy.Load();
    }
    RectTransform* content = Content();
    if (!root || !content) {
        platform::engine::Log::Error(fmt::format("ListView {}: no cell template \"{}\"", Path(), cellTemplate.path));
        return nullptr;
    }
    GameObject* made = nullptr;
    std::shared_ptr<platform::di::Container> container;
    if (auto* contexts = platform::di::Contexts::TryCurrent()) {
        container = contexts->SceneContainer(gameObject()->scene());
        if (!container) container = contexts->FirstSceneContainer();
        if (!container) container = contexts->ProjectContainer();
    }
    if (container) made = container->InstantiateTemplate(*root, content->transform());
    else made = platform::engine::Instantiate(*root, content->transform());
    if (!made) return nullptr;
    ListCellView* view = nullptr;
    for (const auto& c : made->Components())
        if ((view = dynamic_cast<ListCellView*>(c.get()))) break;
    if (!view) {
        platform::engine::Log::Error(
            fmt::format("ListView {}: the cell template \"{}\" has no list cell component", Path(), cellTemplate.path));
        platform::engine::Destroy(made);
        return nullptr;
    }
    if (view->cellIdentifier.empty()) view->cellIdentifier = cellTemplate.path;
    view->active = false;
    ++made_;
    return view;
}

void ListView::Place(const ScrollRect& scroll, RectTransform* content, Component* component, Cell& cell, int dataIndex)
{
    if (!content || !component) return;
    GameObject* go = component->gameObject();
    // Re-parenting or switching a cell on runs other code, after which nothing kept is trusted.
    const uint64_t before = RectTransform::GeometryStamp();
    bool own = true;
    platform::engine::Transform* into = content->gameObject()->transform();
    if (go->transform()->parent() != into) {
        go->transform()->SetParent(into, false);
        own = false;
    }
    if (!go->activeSelf()) {
        go->SetActive(true);
        own = false;
    }
    cell.view->cellIndex = dataIndex;
    cell.view->dataIndex = dataIndex;
    cell.view->active = true;
    // A cell's rect stays while nothing is destroyed; switching the cell on above may have destroyed some.
    const uint64_t epoch = platform::engine::Object::DeletionEpoch();
    if (!cell.rect || cell.aliveAt != epoch) {
        cell.rect = &RectTransform::Of(*go);
        cell.aliveAt = epoch;
    }
    RectTransform& rect = *cell.rect;
    const float size = sizes_[static_cast<size_t>(dataIndex)];
    const float start = starts_[static_cast<size_t>(dataIndex)];
    const glm::vec2 pivot = rect.pivot();
    if (AxisOf(scroll) == 1) {
        rect.SetFieldsFromLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -start - size * (1.0f - pivot.y)}, {0.0f, size});
    } else {
        rect.SetFieldsFromLayout({0.0f, 0.0f}, {0.0f, 1.0f}, {start + size * pivot.x, 0.0f}, {size, 0.0f});
    }
    rect.MarkMoved();
    if (own) KeepMeasureOver(before);
}

namespace {

// The first index in [0, n) where `pred`, false then true along the list, holds (n when none). A
// scroll moves the visible range by a row or two, so a few steps from where it was find it without
// a binary search's reads across the whole list.
template <class Pred>
int ListFirstWhere(int n, int hint, Pred pred)
{
    int i = std::clamp(hint, 0, n);
    for (int step = 0; step < 4; ++step) {
        if (i < n && !pred(i)) ++i;
        else if (i > 0 && pred(i - 1)) --i;
        else return i;
    }
    int lo = 0;
    int hi = n;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (pred(mid)) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

} // namespace

void ListView::RefreshVisible(bool force, bool asIs, ScrollRect* known)
{
    if (!loaded_ || !dataSource_) return;
    // Polled every frame: the scroll rect, its view and the content's bounds are looked up once.
    ScrollRect* scroll = known ? known : Scroll();
    if (!scroll) return;
    RectTransform* content = ContentOf(*scroll);
    if (!content) return;
    if (!asIs) EnsureLaidOut(*content);
    float offset = 0.0f;
    float view = 0.0f;
    float total = 0.0f;
    if (!Measure(*scroll, AxisOf(*scroll), offset, view, total)) offset = view = 0.0f;
    if (!force && offset == lastOffset_ && view == lastView_) return NoteRefreshed();
    lastOffset_ = offset;
    lastView_ = view;
    // Overlap by more than 0: a cell ending exactly at the view's start is out.
    const int count = static_cast<int>(starts_.size());
    int first = ListFirstWhere(count, first_, [&](int i) {
        return offset < starts_[static_cast<size_t>(i)] + sizes_[static_cast<size_t>(i)];
    });
    const float limit = offset + view;
    int last = ListFirstWhere(count, last_ + 1, [&](int i) { return !(starts_[static_cast<size_t>(i)] < limit); }) - 1;
    // Zero-length cells never overlap anything.
    while (first <= last && sizes_[static_cast<size_t>(first)] <= 0.0f) ++first;
    if (first > last || view <= 0.0f) first = last = -1;
    // The same rows as last time, every one still shown by a live cell: most frames of a scroll,
    // which only move the content.
    const uint64_t epoch = platform::engine::Object::DeletionEpoch();
    const bool noneGone = epoch == aliveEpoch_;
    if (!force && !parked_ && first == first_ && last == last_ &&
        active_.size() == static_cast<size_t>(first < 0 ? 0 : last - first + 1)) {
        // Nothing destroyed since the cells were found to show the rows in order: they still do.
        bool same = true;
        if (!(noneGone && inOrder_))
            for (size_t k = 0; k < active_.size() && same; ++k)
                same = (noneGone || active_[k].alive()) && active_[k].view->dataIndex == first + static_cast<int>(k);
        if (same) {
            aliveEpoch_ = epoch;
            return NoteRefreshed();
        }
    }
    ChangeRows(*scroll, content, force, first, last);
    NoteRefreshed();
}

void ListView::ChangeRows(ScrollRect& scroll, RectTransform* content, bool force, int first, int last)
{
    const uint64_t epoch = platform::engine::Object::DeletionEpoch();
    const bool noneGone = epoch == aliveEpoch_;
    // The cells were found to show first_..last_ in order, and none can have gone since.
    const bool knownInOrder = noneGone && inOrder_ && first_ >= 0 && active_.size() == static_cast<size_t>(last_ - first_ + 1);
    // Cells that left go back to the pool; the rest stay where they are, in place.
    bool changed = false;
    size_t kept = 0;
    if (!force && knownInOrder && first >= 0 && first <= last_ && last >= first_) {
        // The rows overlap the ones shown (a scroll's usual case): those that left lie at the ends.
        const size_t front = static_cast<size_t>(std::max(first, first_) - first_);
        const size_t back = static_cast<size_t>(last_ - std::min(last, last_));
        const size_t n = active_.size();
        for (size_t r = 0; r < front; ++r) Recycle(active_[r], true);
        for (size_t r = n - back; r < n; ++r) Recycle(active_[r], true);
        active_.DropBack(back);
        active_.DropFront(front);
        kept = active_.size();
        changed = front + back > 0;
    } else {
        for (size_t r = 0; r < active_.size(); ++r) {
            const Cell& c = active_[r];
            if (!noneGone && !c.alive()) {
                changed = true;
                continue;
            }
            const int d = c.view->dataIndex;
            if (d < first || d > last) {
                Recycle(c);
                changed = true;
            } else {
                if (kept != r) active_[kept] = c;
                ++kept;
            }
        }
        active_.DropBack(active_.size() - kept);
    }
    // Every row asked for came as a cell of its own that was not showing a row.
    bool clean = true;
    // A cell for row d from the data source, placed and added to `into`.
    const auto take = [&](int d, std::vector<Cell>& into) {
        ListCellView* view = dataSource_->GetCellView(*this, d, d);
        if (!view) {
            clean = false;
            return;
        }
        // Mostly the cell just handed out, whose component is known without a cross-cast.
        Cell cell = !handedOut_.empty() && handedOut_.back().view == view ? handedOut_.back() : CellOf(view);
        Component* component = cell.Live();
        if (!component) {
            clean = false;
            return;
        }
        if (view->active) clean = false;
        recycled_.erase(std::remove_if(recycled_.begin(), recycled_.end(), [&](const Cell& c) { return c.view == view; }),
                        recycled_.end());
        // The data source may have destroyed anything; otherwise the content is the one found above.
        Place(scroll, platform::engine::Object::DeletionEpoch() == epoch ? content : scroll.content.get(), component, cell,
              d);
        into.push_back(cell);
        changed = true;
    };
    incoming_.clear();
    size_t keptFrom = 0;
    size_t keptTo = 0;
    const int low = kept ? active_.front().view->dataIndex : last + 1;
    const int high = kept ? active_.back().view->dataIndex : last;
    bool unbroken = false;
    if (first >= 0 && (kept == 0 || high - low + 1 == static_cast<int>(kept))) {
        // The rows kept run unbroken (a scroll's usual case): new rows come only before and after them.
        unbroken = true;
        for (int d = first; d < low; ++d) take(d, incoming_);
        const auto before = static_cast<std::ptrdiff_t>(incoming_.size());
        for (int d = high + 1; d <= last; ++d) take(d, incoming_);
        keptFrom = static_cast<size_t>(before);
        keptTo = keptFrom + kept;
        active_.InsertFront(incoming_.data(), incoming_.data() + before);
        active_.InsertBack(incoming_.data() + before, incoming_.data() + incoming_.size());
        incoming_.clear();
    } else if (first >= 0) {
        size_t k = 0;
        for (int d = first; d <= last; ++d) {
            while (k < active_.size() && active_[k].view->dataIndex < d) ++k;
            if (k < active_.size() && active_[k].view->dataIndex == d) {
                incoming_.push_back(active_[k]);
                continue;
            }
            take(d, incoming_);
        }
        active_.Assign(incoming_);
        incoming_.clear();
    }
    // The same cells keep the order they were given.
    if (changed) KeepDataOrder(noneGone && platform::engine::Object::DeletionEpoch() == epoch, keptFrom, keptTo);
    DeactivateParked();
    first_ = active_.empty() ? -1 : active_.front().view->dataIndex;
    last_ = active_.empty() ? -1 : active_.back().view->dataIndex;
    // Cells kept in order with every new row placed beside them, none of them touched by anyone else
    // meanwhile, show first_..last_ in order without a look at each.
    const bool untouched = platform::engine::Object::DeletionEpoch() == epoch;
    if (unbroken && clean && untouched && (kept == 0 || knownInOrder)) {
        inOrder_ = true;
    } else {
        inOrder_ = true;
        for (size_t k = 0; k < active_.size() && inOrder_; ++k)
            inOrder_ = active_[k].view->dataIndex == first_ + static_cast<int>(k);
    }
    // Every cell kept was alive when taken; that holds only if nothing was destroyed since.
    aliveEpoch_ = untouched ? epoch : ~uint64_t{0};
}

namespace {

// A transform's sibling index, searched from `hint` on (the cells mostly lie in order, so the search
// for the next one starts after the last one found).
int ListSiblingIndexFrom(const platform::engine::Transform& t, size_t& hint)
{
    const platform::engine::Transform* parent = t.parent();
    if (!parent) return t.GetSiblingIndex();
    const auto& siblings = parent->children();
    const size_t size = siblings.size();
    for (size_t n = 0, j = hint; n < size; ++n, ++j) {
        if (j >= size) j = 0;
        if (siblings[j] == &t) {
            hint = j + 1;
            return static_cast<int>(j);
        }
    }
    return t.GetSiblingIndex();
}

} // namespace

void ListView::KeepDataOrder(bool noneGone, size_t keptFrom, size_t keptTo)
{
    // The active cells lie among the siblings in data order. Most frames only add at the ends, from a
    // recycled cell lying anywhere among its inactive fellows, so only the cells out of order move:
    // either those that fall behind the first (the list grew at its end) or those ahead of the last
    // (it grew at its start), whichever moves fewer. Every move re-places an object in the world.
    const size_t n = active_.size();
    if (n < 2) return;
    const auto transformOf = [&](size_t k) {
        return noneGone ? active_[k].transform : active_[k].component.get()->transform();
    };
    const auto moveTo = [&](size_t k, int index) {
        const uint64_t before = RectTransform::GeometryStamp();
        const uint64_t reports = UiRuntime::Reports();
        platform::engine::Transform* t = transformOf(k);
        t->SetSiblingIndex(index);
        // Told when the move was the only change the layout heard of: a row taken from one end of the
        // cells to the other then turns them without a check of every cell.
        if (UiRuntime::Reports() == reports + 1) UiRuntime::OwnRowMoved(t, reports);
        KeepMeasureOver(before);
    };
    // Mostly one row entered at one end beside the cells kept: one walk over the siblings finds where
    // the kept ones lie (still in order, unless someone else moved them) and where the new one does,
    // and the cell moved is the one the general count below would move.
    order_.resize(n);
    if (noneGone && keptTo - keptFrom + 1 == n && (keptFrom == 0 || keptFrom == 1)) {
        const size_t enter = keptFrom == 0 ? n - 1 : 0;
        const Cell* cells = active_.begin();
        const platform::engine::Transform* entering = cells[enter].transform;
        const platform::engine::Transform* parent = cells[keptFrom].transform->parent();
        if (parent && entering->parent() == parent && orderReports_ == UiRuntime::Reports()) {
            // The cells were left in data order, and since then no watched transform reported a move
            // (each cell's rect watches its own): the kept ones still lie in order, so only the ends
            // and the new cell are looked up.
            const auto at = [&](size_t k) { return cells[k].transform->GetSiblingIndex(); };
            const int enterAt = entering->GetSiblingIndex();
            if (enter == n - 1) {
                if (const int lastAt = at(keptTo - 1); enterAt < lastAt) moveTo(enter, lastAt);
            } else if (const int firstAt = at(keptFrom); enterAt > firstAt) {
                if (keptTo - keptFrom < 2 || enterAt < at(keptFrom + 1)) moveTo(keptFrom, enterAt);
                else moveTo(enter, firstAt);
            }
            orderReports_ = UiRuntime::Reports();
            return;
        }
        if (parent && entering->parent() == parent) {
            const std::vector<platform::engine::Transform*>& siblings = parent->children();
            platform::engine::Transform* const* at = siblings.data();
            const size_t count = siblings.size();
            int* found = order_.data();
            size_t k = keptFrom;
            const platform::engine::Transform* want = cells[k].transform;
            int enterAt = -1;
            for (size_t j = 0; j < count; ++j) {
                if (at[j] == want) {
                    found[k] = static_cast<int>(j);
                    if (++k < keptTo) {
                        want = cells[k].transform;
                        continue;
                    }
                    want = nullptr;
                    if (enterAt >= 0) break;
                } else if (at[j] == entering) {
                    enterAt = static_cast<int>(j);
                    if (k == keptTo) break;
                }
            }
            if (k == keptTo && enterAt >= 0) {
                if (enter == n - 1) {
                    // Behind the last kept cell: it goes right after it.
                    if (enterAt < found[keptTo - 1]) moveTo(enter, found[keptTo - 1]);
                } else if (enterAt > found[keptFrom]) {
                    // Ahead of the first kept cell: it goes right before it, unless it lies just past
                    // the first kept one, where taking that one out to just after it moves as few.
                    if (keptTo - keptFrom < 2 || enterAt < found[keptFrom + 1]) moveTo(keptFrom, enterAt);
                    else moveTo(enter, found[keptFrom]);
                }
                orderReports_ = UiRuntime::Reports();
                return;
            }
        }
    }
    // The cells kept from before mostly still lie in order among their siblings: one walk over the
    // siblings finds those; any it misses, and the new cells, are searched for one by one.
    std::fill(order_.begin(), order_.end(), -1);
    if (keptFrom < keptTo) {
        if (const platform::engine::Transform* parent = transformOf(keptFrom)->parent()) {
            const auto& siblings = parent->children();
            size_t k = keptFrom;
            platform::engine::Transform* want = transformOf(k);
            for (size_t j = 0; j < siblings.size(); ++j) {
                if (siblings[j] != want) continue;
                order_[k] = static_cast<int>(j);
                if (++k == keptTo) break;
                want = transformOf(k);
            }
        }
    }
    size_t hint = 0;
    for (size_t k = 0; k < n; ++k)
        if (order_[k] < 0) order_[k] = ListSiblingIndexFrom(*transformOf(k), hint);
    int forward = 0;
    int backward = 0;
    for (size_t k = 1, high = 0; k < n; ++k) {
        if (order_[k] < order_[high]) ++forward;
        else high = k;
    }
    for (size_t k = n - 1, low = n - 1; k-- > 0;) {
        if (order_[k] > order_[low]) ++backward;
        else low = k;
    }
    if (forward == 0) {
        orderReports_ = UiRuntime::Reports();
        return;
    }
    // A move takes a cell out and puts it in right after the previous cell (or right before the next),
    // which shifts only siblings between the two places: cells already placed, or cells still out of
    // order that move anyway. So the indices found above still tell which cells to move.
    if (forward <= backward) {
        int previous = order_[0];
        for (size_t k = 1; k < n; ++k) {
            if (order_[k] < previous) moveTo(k, previous);
            else previous = order_[k];
        }
    } else {
        int next = order_[n - 1];
        for (size_t k = n - 1; k-- > 0;) {
            if (order_[k] > next) moveTo(k, next);
            else next = order_[k];
        }
    }
    orderReports_ = UiRuntime::Reports();
}

ListCellView* ListView::ActiveCell(int dataIndex) const
{
    for (const Cell& c : active_)
        if (c.alive() && c.view->dataIndex == dataIndex) return c.view;
    return nullptr;
}

void ListView::RefreshActiveCellViews()
{
    for (const Cell& c : active_)
        if (c.alive()) c.view->RefreshCellView();
}

void ListView::NoteRefreshed()
{
    refreshedStamp_ = RectTransform::GeometryStamp();
    refreshedEpoch_ = platform::engine::Object::DeletionEpoch();
}

void ListView::Update()
{
    // Mostly right after the scroll that refreshed the rows, with nothing written or destroyed since.
    if (refreshedStamp_ == RectTransform::GeometryStamp() && refreshedEpoch_ == platform::engine::Object::DeletionEpoch())
        return;
    RefreshVisible(false);
}

void ListView::OnDestroy()
{
    active_.clear();
    inOrder_ = false;
    recycled_.clear();
    handedOut_.clear();
    dataSource_ = nullptr;
}

void ListView::AppendDumpTags(std::vector<std::string>& tags) const
{
    if (first_ < 0) tags.push_back(fmt::format("list(cells={} visible=none)", sizes_.size()));
    else tags.push_back(fmt::format("list(cells={} visible={}..{})", sizes_.size(), first_, last_));
}

} // namespace platform::ui
