/*
 * Keeps the scene's points in two layers: a registry that holds points by id, and tables, one per
 * owner, that number a container's markers, find or create the points under those ids and bind the
 * markers to them. RefreshPoints drives a table: it tries RebindInPlace, falls back to removing
 * and recreating the entries, and ends with LinkParents either way. A point dropped by a table
 * stays in the registry, so the same id later finds the same point. Kind names go into both ids
 * and JSON, and the actions look a point up by id before working on it.
 */
#include <charconv>
#include <string>

#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "scene/points/PointActions.h"
#include "scene/points/PointView.h"
#include "scene/points/PointsSubController.h"
#include "scene/points/PointsSystem.h"

namespace scene {

using platform::engine::Log;

// --- kinds ---

namespace {
// The index is the ePointType value, so order and length must match the enum and the literal 9 in
// the loops and bounds below. The names are part of point ids and of written JSON, so renaming one
// changes both.
const char* const kPointTypeNames[] = {"None", "Transition", "Work", "Spawn", "WorldUI",
                                       "Vehicle", "CameraPoint", "Helicopter", "Plane"};
}

// A value outside 0 to 8 becomes its decimal text, 12 giving "12", so an id can still be built
// from it.
std::string PointTypeName(int32_t type)
{
    if (type >= 0 && type < 9) return kPointTypeNames[type];
    return std::to_string(type);
}

// Matches the exact spelling, case included. On failure out keeps its value, so the caller has to
// look at the result.
bool PointTypeFromName(const std::string& name, ePointType& out)
{
    for (int32_t i = 0; i < 9; ++i) {
        if (name == kPointTypeNames[i]) {
            out = static_cast<ePointType>(i);
            return true;
        }
    }
    return false;
}

// --- hierarchy ---

void PointHierarchySubController::AddChild(IPointController* childPoint)
{
    if (!childPoint) return;
    // Both directions of the link are set here, the list entry and the child's parent. Duplicates
    // are not looked for, so LinkParents relies on the children having been cleared before it
    // runs.
    _children.push_back(childPoint);
    if (auto* h = childPoint->Hierarchy()) h->SetParent(_point);
}

void PointHierarchySubController::RemoveChild(IPointController* childPoint)
{
    if (!childPoint) return;
    if (auto* h = childPoint->Hierarchy()) h->RemoveParent();
    // Drops every entry equal to childPoint, not just the first.
    std::erase(_children, childPoint);
}

IPointController* PointHierarchySubController::FindFirst(const Filter& filter) const
{
    for (IPointController* c : _children)
        if (filter(c)) return c;
    return nullptr;
}

std::vector<IPointController*> PointHierarchySubController::FindAll(const Filter& filter) const
{
    std::vector<IPointController*> out;
    for (IPointController* c : _children)
        if (filter(c)) out.push_back(c);
    return out;
}

// --- registry ---

void PointsSystem::Inject(platform::di::Container& container)
{
    // Either factory may be absent; Create then builds that object itself.
    _modelFactory = container.TryResolve<Model::Factory>();
    _controllerFactory = container.TryResolve<Controller::Factory>();
    // Held weakly: the container keeps this registry as a single instance, and a strong pointer
    // back would tie the two in a cycle.
    _container = container.weak_from_this();
}

// Returns a usable point even for a taken id, but logs an error then; PointsSubController
// therefore asks Find first, since meeting a known id is normal in a rebuild.
std::shared_ptr<IPointController> PointsSystem::Create(const std::string& id)
{
    auto it = _points.find(id);
    if (it != _points.end()) {
        Log::Error("A point with ID " + id + " is registered already; the registered point is kept.");
        return it->second;
    }
    std::shared_ptr<Model> model = _modelFactory ? _modelFactory->Create(id) : std::make_shared<Model>(id);
    std::shared_ptr<Controller> controller;
    if (_controllerFactory) {
        controller = _controllerFactory->Create(model);
    } else {
        // A controller made without the factory is injected by hand, and only while the container
        // is alive.
        controller = std::make_shared<Controller>(model);
        if (auto c = _container.lock()) c->Inject(*controller);
    }
    // Runs before the point is registered, so Find does not yet return it from inside this call.
    controller->Initialize();
    _points.insert_or_assign(id, controller);
    return controller;
}

void PointsSystem::Remove(const std::string& id)
{
    auto it = _points.find(id);
    if (it == _points.end()) return;
    // The copy keeps the point alive through Dispose and the erase, even if the registry held the
    // last reference.
    std::shared_ptr<IPointController> point = it->second;
    point->Dispose();
    // Erased by id, not through the iterator, which a change to the table during Dispose could
    // have invalidated.
    _points.erase(id);
}

std::shared_ptr<IPointController> PointsSystem::Find(const std::string& id) const
{
    auto it = _points.find(id);
    return it == _points.end() ? nullptr : it->second;
}

void PointsSystem::Dispose()
{
    // The ids are copied first because Remove erases from the very table being walked.
    std::vector<std::string> ids;
    for (auto& [id, p] : _points) ids.push_back(id);
    for (auto& id : ids) Remove(id);
}

void PointsModuleInstaller::InstallBindings(platform::di::Container& container)
{
    // One registry serves all owners, which is what lets a rebuilt table find its former points
    // again by id.
    container.Bind<IPointsSystem>().To<PointsSystem>().AsSingle();
    container.BindFactory<PointsSystem::Model::Factory>();
    container.BindFactory<PointsSystem::Controller::Factory>();
    container.BindFactory<PointHierarchySubController::Factory>();
    container.BindFactory<PointsSubController::Factory>();
}

// --- owner tables ---

PointsSubController::PointsSubController()
{
    for (int32_t i = 0; i < 9; ++i) _pointTypeCount[i] = 0;
}

void PointsSubController::Inject(platform::di::Container& container)
{
    _pointSystem = container.TryResolve<IPointsSystem>();
}

int32_t PointsSubController::CountOf(ePointType type) const
{
    auto it = _pointTypeCount.find(static_cast<int32_t>(type));
    return it == _pointTypeCount.end() ? 0 : it->second;
}

// The number follows the count: with two Work points counted, container "b1" gives "b1_Work_3".
// AddPoint raises the count, so each new point must be added before the next id is generated, or
// two markers would get the same id.
std::string PointsSubController::GeneratePointId(const std::string& containerId, int32_t type) const
{
    auto it = _pointTypeCount.find(type);
    const int32_t count = it == _pointTypeCount.end() ? 0 : it->second;
    return containerId + "_" + PointTypeName(type) + "_" + std::to_string(count + 1);
}

IPointController* PointsSubController::Find(const std::string& id) const
{
    auto it = _points.find(id);
    return it == _points.end() ? nullptr : it->second.get();
}

// The filter must hold a callable; an empty std::function throws std::bad_function_call at the
// first entry.
IPointController* PointsSubController::FindFirst(const Filter& filter) const
{
    for (auto& [id, p] : _points)
        if (filter(p.get())) return p.get();
    return nullptr;
}

IPointController* PointsSubController::FindFirstOfType(ePointType type) const
{
    for (auto& [id, p] : _points)
        if (p->PointType() == static_cast<int32_t>(type) && p->View() != nullptr) return p.get();
    return nullptr;
}

IPointView* PointsSubController::FirstViewOfType(ePointType type) const
{
    for (auto& [id, p] : _points) {
        if (p->PointType() != static_cast<int32_t>(type)) continue;
        if (IPointView* view = p->View()) return view;
    }
    return nullptr;
}

std::vector<IPointController*> PointsSubController::FindAll(const Filter& filter) const
{
    std::vector<IPointController*> out;
    for (auto& [id, p] : _points)
        if (filter(p.get())) out.push_back(p.get());
    return out;
}

// Binds a marker to the point that its next id names, but leaves adding it to the table to the
// caller. A marker already in the table gives back its existing point, so one listed twice makes
// no second point.
std::shared_ptr<IPointController> PointsSubController::CreatePoint(const IPointsContainer& container, IPointView* pointView)
{
    if (!pointView) return nullptr;
    for (auto& [id, p] : _points)
        if (p->View() == pointView) return p;
    if (!_pointSystem) return nullptr;
    const std::string id = GeneratePointId(container.Id(), pointView->PointType());
    // The registry is asked first, as a point dropped by the removal step of a rebuild is still
    // there under its id.
    std::shared_ptr<IPointController> point = _pointSystem->Find(id);
    if (!point) point = _pointSystem->Create(id);
    if (!point) return nullptr;
    point->BindView(pointView);
    return point;
}

void PointsSubController::AddPoint(const std::shared_ptr<IPointController>& point)
{
    // Returning early for a known id also keeps the count from rising twice for one point.
    if (!point || _points.contains(point->Id())) return;
    _points.insert_or_assign(point->Id(), point);
    _pointTypeCount[point->PointType()] += 1;
}

// Undoes AddPoint and the marker binding but leaves the point in the registry. Lowering the count
// is what lets a rebuild start its numbering from the same place again.
void PointsSubController::RemovePoint(const std::string& id)
{
    auto it = _points.find(id);
    if (it == _points.end()) return;
    std::shared_ptr<IPointController> point = it->second;
    if (auto* h = point->Hierarchy()) h->RemoveAllChildren();
    const int32_t type = point->PointType();
    point->UnbindView();
    _points.erase(id);
    _pointTypeCount[type] -= 1;
}

// A visual change mostly brings the same kinds of markers in the same order: the rebuild would number
// them with the ids the table already holds, and find the same points under them. Then the entries
// stay and only the points are unbound and bound again, in the rebuild's order, sparing the heap.
bool PointsSubController::RebindInPlace(const IPointsContainer& container, const std::vector<IPointView*>& views)
{
    // Entries are compared by position, so the sizes must agree. With nothing to bind, the
    // ordinary rebuild has next to no work and is used instead.
    if (!_pointSystem || views.size() != _points.size() || views.empty()) return false;
    const std::string containerId = container.Id();
    std::string id = std::move(_refreshId);
    bool same = true;
    // This loop only compares and touches no point or entry, so a false result leaves the table
    // intact for the full rebuild. Order matters: the marker at position k must yield the id of
    // the entry at position k.
    for (size_t k = 0; same && k < views.size(); ++k) {
        IPointView* view = views[k];
        if (!view) {
            same = false;
            break;
        }
        const int32_t type = view->PointType();
        // The rebuild numbers from the count left once the table's own points are removed.
        int32_t number = CountOf(static_cast<ePointType>(type));
        // Example: two Work points in the table and a count of 2. The first Work marker gets 2 - 2
        // + 1 = 1; the second has one Work marker before it and gets 2 - 2 + 1 + 1 = 2.
        for (auto& [key, p] : _points)
            if (p->PointType() == type) --number;
        // A marker listed twice would share one point in the rebuild, so the positions could not
        // match. Earlier markers are known to be non-null here, because a null ends the outer
        // loop.
        for (size_t j = 0; j < k; ++j) {
            if (views[j] == view) same = false;
            else if (views[j]->PointType() == type) ++number;
        }
        // An int32_t needs at most eleven characters with its sign, so to_chars cannot run out of
        // room.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, number + 1).ptr;
        id.assign(containerId).append("_").append(PointTypeName(type)).append("_").append(digits, end);
        const auto& entry = *(_points.begin() + static_cast<std::ptrdiff_t>(k));
        // The registry must still hold this very point under the id; otherwise the rebuild would
        // bind a different one.
        same = same && entry.first == id && _pointSystem->Find(id).get() == entry.second.get();
    }
    _refreshId = std::move(id);
    if (!same) return false;
    std::vector<std::string> owners = std::move(_refreshOwners);
    owners.resize(_points.size());
    size_t k = 0;
    // Two passes, so that all points are released before the first is bound and a marker that
    // changed position is not bound to two points at once. Reservations are read before unbinding
    // and put back after binding.
    for (auto& [key, p] : _points) {
        owners[k++] = p->AssignedId();
        if (auto* h = p->Hierarchy()) h->RemoveAllChildren();
        p->UnbindView();
    }
    k = 0;
    for (auto& [key, p] : _points) {
        p->BindView(views[k]);
        if (!owners[k].empty()) p->Assign(owners[k]);
        else p->Free();
        ++k;
    }
    _refreshOwners = std::move(owners);
    return true;
}

void PointsSubController::RefreshPoints(const IPointsContainer* pointsContainer)
{
    if (!pointsContainer) return;
    // Taken out of the member for the length of the call, so a refresh started from within it
    // would work on a list of its own.
    std::vector<IPointView*> views = std::move(_refreshViews);
    pointsContainer->CopyPointsTo(views);
    if (RebindInPlace(*pointsContainer, views)) {
        // The rebind cleared all children, so the links have to be made anew on this path too.
        LinkParents();
        _refreshViews = std::move(views);
        return;
    }
    // Reservations are saved by id, since the markers may be new objects. If "b1_Work_2" was
    // assigned and that id comes up again, its point gets the same owner back; a point with no
    // saved owner is freed, whatever reservation it carried in the registry.
    std::vector<std::pair<std::string, std::string>> owners;
    std::vector<std::string> ids;
    for (auto& [id, p] : _points) ids.push_back(id);
    for (const std::string& id : ids) {
        IPointController* p = Find(id);
        if (p && !p->AssignedId().empty()) owners.emplace_back(id, p->AssignedId());
        RemovePoint(id);
    }
    for (IPointView* view : views) {
        std::shared_ptr<IPointController> point = CreatePoint(*pointsContainer, view);
        if (!point) continue;
        const std::string* owner = nullptr;
        for (auto& [id, o] : owners)
            if (id == point->Id()) owner = &o;
        if (owner) point->Assign(*owner);
        else point->Free();
        AddPoint(point);
    }
    LinkParents();
    _refreshViews = std::move(views);
}

void PointsSubController::LinkParents()
{
    // A marker under another marker of this table becomes its child; parents outside the table
    // are not linked.
    for (auto& [id, p] : _points) {
        IPointView* view = p->View();
        IPointView* parentView = view ? view->ParentPoint() : nullptr;
        if (!parentView) continue;
        for (auto& [pid, parent] : _points) {
            if (parent->View() == parentView) {
                if (auto* h = parent->Hierarchy()) h->AddChild(p.get());
                // CreatePoint gives a marker at most one point in the table, so the first match is
                // the only one.
                break;
            }
        }
    }
}

// Goes by the markers the container lists now; an entry bound to another marker, or to none,
// stays.
void PointsSubController::RemoveAllPoints(const IPointsContainer* pointsContainer)
{
    if (!pointsContainer) return;
    for (IPointView* view : pointsContainer->Points()) {
        // The id is copied out and removal waits until the loop is over, because RemovePoint
        // erases from the table being walked.
        std::string found;
        for (auto& [id, p] : _points)
            if (view && p->View() == view) found = id;
        if (!found.empty()) RemovePoint(found);
    }
}

// --- marker ---

std::string PointView::SceneName() const { return gameObject() ? gameObject()->name() : std::string(); }

void PointView::SetSceneName(const std::string& n)
{
    // A building's points are bound again at each of its visual changes, mostly under the same names.
    if (gameObject() && gameObject()->name() != n) gameObject()->SetName(n);
}

glm::vec3 PointView::Position() const { return transform()->position(); }
glm::quat PointView::Rotation() const { return transform()->rotation(); }

void PointView::Initialize()
{
    parentPoint.Reset();
    // The search starts one level up, so a marker cannot come up as its own parent.
    platform::engine::GameObject* parent = gameObject() ? gameObject()->ParentObject() : nullptr;
    if (!parent) return;
    if (PointView* p = parent->GetComponentInParent<PointView>(true)) parentPoint = platform::engine::Handle<PointView>::From(p);
}

// --- actions ---

void BasePointAction::Inject(platform::di::Container& container) { pointsSystem = container.TryResolve<IPointsSystem>(); }

void BasePointAction::OnEnter()
{
    // Read in place: the id is not used once the point has been handled.
    const std::string& id = pointId.Get();
    std::shared_ptr<IPointController> point = pointsSystem ? pointsSystem->Find(id) : nullptr;
    Point = point.get();
    // OnPoint is called only when the point has a marker, so overrides may use View() unchecked.
    // Finish is reached on both paths, so a missing point does not leave the action open.
    if (Point && Point->View()) OnPoint(*Point);
    else kernel::Debug::LogError("Failed to find point with ID " + id);
    Finish();
}

// A non-empty text id wins; otherwise a set integer is used as decimal text, 7 becoming "7". With
// neither, the reservation is left alone.
void AssignPoint::OnPoint(IPointController& point)
{
    if (idToAssign.IsSet() && !idToAssign.Get().empty()) point.Assign(idToAssign.Get());
    else if (intIdToAssign.IsSet()) point.Assign(std::to_string(intIdToAssign.Get()));
}

void GetPointPositionAndRotation::OnPoint(IPointController& point)
{
    IPointView* view = point.View();
    if (storePosition.IsSet()) storePosition.Set(view->Position());
    if (storeRotation.IsSet()) storeRotation.Set(view->Rotation());
}

} // namespace scene

namespace platform::json {

// Takes a name or the enum's integer value, so "Work" and 2 read the same. An unknown name is
// reported as a failure and leaves v unchanged.
void JsonTraits<scene::ePointType>::Read(scene::ePointType& v, const Value& json, ReadContext& ctx)
{
    if (json.IsString()) {
        if (!scene::PointTypeFromName(json.AsString(), v))
            ctx.Fail(JsonErrorKind::Conversion, "\"" + json.AsString() + "\" names no ePointType member.");
        return;
    }
    v = static_cast<scene::ePointType>(detail::ReadInteger<int32_t>(json, ctx));
}

void JsonTraits<scene::ePointType>::Write(scene::ePointType v, WriteContext& ctx)
{
    ctx.writer().String(scene::PointTypeName(static_cast<int32_t>(v)));
}

} // namespace platform::json
