/*
 * Carries out the one-shot steps of the scene graphs: on entry an action looks something up or
 * nudges the interface or camera, stores or sends the outcome, and finishes. Services are taken in
 * Inject with TryResolve and may be absent, so the entry code checks them and treats a missing one
 * like a failed look-up. Two interface actions finish later, from the callback they hand to the
 * menu. The camera tour is a coroutine that the disaster action starts and leaves running, so it
 * works on its own copy of the stops.
 */
#include "scene/actions/BuildingFlowActions.h"

#include "game/buildings/BuildingModel.h"
#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "kernel/assertions/Debug.h"
#include "meta/ExplosionTrigger.h"
#include "platform/di/Container.h"
#include "platform/engine/Await.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "scene/ICameraService.h"
#include "scene/buildings/BuildingView.h"
#include "scene/points/IPointController.h"
#include "scene/points/IPointView.h"
#include "scene/points/PointView.h"
#include "scene/points/PointsSubController.h"
#include "ui/cinematics/DisasterCinematicMenuController.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/FireUISystem.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <vector>

namespace scene::actions {

using game::buildings::eBuildingState;

namespace {

// Null for an empty list, which callers take as nothing found. The index stays valid only while
// Range leaves out its upper bound: three entries ask for Range(0, 3) and may use 0 to 2.
template <class T>
T* PickRandom(const std::vector<T*>& from)
{
    if (from.empty()) return nullptr;
    return from[static_cast<size_t>(platform::engine::Random::Shared().Range(0, static_cast<int>(from.size())))];
}

// An empty event name sends nothing, so a graph can leave an optional event blank and the action
// simply finishes.
void Send(platform::fsm::FsmAction& action, const std::string& event)
{
    if (!event.empty()) action.SendEvent(event);
}

// The point view interface is not itself an engine component, hence the cast across. A null view,
// or one that is no component, gives null.
platform::engine::GameObject* ObjectOf(const IPointView* view)
{
    auto* component = dynamic_cast<const platform::engine::Component*>(view);
    return component ? component->gameObject() : nullptr;
}

// Angle in degrees, from 0 to 180, whatever the lengths of the vectors. A zero vector has no
// direction and counts as angle 0, which also avoids dividing by zero. The clamp is needed because
// rounding can push the cosine just past 1, where acos returns NaN.
float AngleBetween(const glm::vec3& a, const glm::vec3& b)
{
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la <= 0.0f || lb <= 0.0f) return 0.0f;
    const float cosine = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

} // namespace

// ---- buildings ----

void StartAnimatorTransition::OnBuildingEnter()
{
    if (auto* view = dynamic_cast<BuildingView*>(Building->BaseView())) view->StartTransition();
    Finish();
}

// ---- interface ----

void UIAction::Inject(platform::di::Container& container) { _uiSystem = container.TryResolve<ui::FireUISystem>(); }

void HideDisasterCinematicMenu::OnEnter()
{
    // With no interface there is no callback to wait for, so the action must finish here or it
    // would stay unfinished.
    if (!_uiSystem) {
        Finish();
        return;
    }
    _uiSystem->disasterCinematicMenuController->HideMenu([this] { Finish(); });
}

void HideHeader::OnEnter()
{
    if (ui::FireHeader* header = _uiSystem ? _uiSystem->Header() : nullptr) header->Hide();
    Finish();
}

void HideMainMenu::OnEnter()
{
    // No callback is passed: unlike ShowMainMenu, this finishes at once and does not wait for the
    // menu.
    if (_uiSystem) _uiSystem->HideMainMenu(nullptr);
    Finish();
}

void RefreshMainMenu::OnEnter()
{
    if (ui::FireMainMenu* main = _uiSystem ? _uiSystem->MainMenu() : nullptr) main->Refresh();
    Finish();
}

void ShowHeader::OnEnter()
{
    ui::FireHeader* header = _uiSystem ? _uiSystem->Header() : nullptr;
    // A header already on screen is left alone, so Show is not run on it a second time.
    if (header && !header->IsVisible()) header->Show();
    Finish();
}

void ShowMainMenu::OnEnter()
{
    if (!_uiSystem) {
        Finish();
        return;
    }
    _uiSystem->ShowMainMenu([this] { Finish(); });
}

// ---- tutorial look-ups ----

void CheckIfWaterTankIsFull::Inject(platform::di::Container& container)
{
    _fireStationsSystem = container.TryResolve<game::stations::IFireStationsSystem>();
}

void CheckIfWaterTankIsFull::OnEnter()
{
    auto station = _fireStationsSystem ? _fireStationsSystem->FindByDistrict(districtNumber.Get()) : nullptr;
    auto* deposit = station ? station->Deposit() : nullptr;
    // A missing station or deposit counts as not full, even when minFill is 0; an existing tank
    // passes as soon as its amount equals minFill.
    const bool full = deposit && deposit->Amount() >= minFill.Get();
    Send(*this, full ? yesEvent.Get() : noEvent.Get());
    Finish();
}

void GetRandomBuildingOnSquare::Inject(platform::di::Container& container)
{
    _squaresSystem = container.TryResolve<game::squares::ISquaresSystem>();
}

void GetRandomBuildingOnSquare::OnEnter()
{
    auto square = _squaresSystem ? _squaresSystem->FindById(squareId.Get()) : nullptr;
    if (!square) {
        Send(*this, squareNotFound.Get());
        Finish();
        return;
    }
    // Locked buildings are dropped before the draw, so a square with only locked ones ends in
    // buildingNotFound, just like an empty square.
    std::vector<game::buildings::IBuildingController*> unlocked;
    if (square->Buildings())
        for (const auto& building : square->Buildings()->Buildings())
            if (building && building->IsUnlocked()) unlocked.push_back(building.get());
    auto* chosen = PickRandom(unlocked);
    if (!chosen) {
        Send(*this, buildingNotFound.Get());
        Finish();
        return;
    }
    if (buildingIdOutput.IsSet()) buildingIdOutput.Set(chosen->Id());
    // The view output is the name of the view's game object, not a reference to it. A building
    // without such an object still yields its id, and the view output keeps its former value.
    auto* view = dynamic_cast<platform::engine::Component*>(chosen->BaseView());
    if (buildingViewOutput.IsSet() && view && view->gameObject()) buildingViewOutput.Set(view->gameObject()->name());
    Finish();
}

// ---- district look-ups ----

void GetBuildingPointPosition::Inject(platform::di::Container& container)
{
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
}

void GetBuildingPointPosition::OnEnter()
{
    // The graph counts districts from 0 and the system from 1, so index 0 asks for district number
    // 1.
    auto district = _districtsSystem ? _districtsSystem->FindByNumber(districtIndex.Get() + 1) : nullptr;
    auto building = district && district->Buildings() ? district->Buildings()->FindById(buildingId.Get()) : nullptr;
    IPointController* point = building && building->Points() ? building->Points()->Find(pointId.Get()) : nullptr;
    // If any link of the chain is missing, storePosition keeps its old value and no event tells
    // the graph so.
    if (point && point->View()) storePosition.Set(point->View()->Position());
    Finish();
}

namespace {
// Pairs each state's name with its number for the state parameter. The loop takes the values from
// 0 through TRANSITIONING, so a state added after that one would be missing from the table until
// the bound is moved.
platform::fsm::EnumTable BuildingStates()
{
    platform::fsm::EnumTable table;
    for (int i = 0; i <= static_cast<int>(eBuildingState::TRANSITIONING); ++i)
        table.emplace_back(std::string(game::buildings::ToString(static_cast<eBuildingState>(i))), i);
    return table;
}
} // namespace

SelectRandomBuilding::SelectRandomBuilding()
    : state(this, "state", "eBuildingState", BuildingStates(), platform::fsm::kRequired, 0)
{
}

void SelectRandomBuilding::Inject(platform::di::Container& container)
{
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
}

void SelectRandomBuilding::OnEnter()
{
    auto district = _districtsSystem ? _districtsSystem->FindByNumber(districtIndex.Get() + 1) : nullptr;
    std::vector<game::buildings::IBuildingController*> matching;
    const auto wanted = state.As<eBuildingState>();
    if (district && district->Buildings())
        for (const auto& building : district->Buildings()->Buildings())
            if (building && building->BaseModel().currentState == wanted) matching.push_back(building.get());
    // Without selectRandom the first match in the district's own order wins, so the choice repeats
    // as long as the buildings and their states do not change.
    game::buildings::IBuildingController* chosen =
        matching.empty() ? nullptr : (selectRandom.Get() ? PickRandom(matching) : matching.front());
    if (chosen) {
        // The id is stored before the event goes out, so whatever the event leads to can already
        // read it.
        buildingId.Set(chosen->Id());
        Send(*this, foundEvent.Get());
    } else {
        Send(*this, noFoundEvent.Get());
    }
    Finish();
}

// ---- general ----

void TriggerExplosion::OnEnter()
{
    // A machine without an owner or without any trigger below it just finishes.
    if (platform::engine::GameObject* owner = Owner())
        if (auto* trigger = PickRandom(owner->GetComponentsInChildren<meta::ExplosionTrigger>(true))) trigger->Explode();
    Finish();
}

namespace {

// The object is held by handle because the tour asks for it only on arrival, which may be several
// waits after the stops were gathered.
struct TourStop {
    platform::engine::Handle<platform::engine::GameObject> object;
    bool hasZoom = false;
    float zoom = 0.0f;
};

// The camera points of one building, in order. A building has a few, so they are held inline: a
// disaster's cinematic starts without touching the heap, and only a building with more goes to the vector.
struct TourStops {
    std::array<TourStop, 8> near{};
    std::size_t count = 0;
    std::vector<TourStop> far;

    void Add(const TourStop& stop)
    {
        if (count < near.size())
            near[count] = stop;
        else
            far.push_back(stop);
        ++count;
    }
    // Indexes run on from the inline array into the vector: with ten stops, 0 to 7 are in near,
    // and stop 9 is far[1]. The caller must keep i below count, as nothing is checked here.
    const TourStop& operator[](std::size_t i) const { return i < near.size() ? near[i] : far[i - near.size()]; }
};

// Runs on the main thread after its action has finished; a second tour runs beside it.
platform::engine::Task<void> CameraTour(TourStops stops, std::shared_ptr<ICameraService> camera, float zoomDuration,
                                        float delay, int maxPoints)
{
    int visited = 0;
    for (std::size_t i = 0; i < stops.count; ++i) {
        const TourStop& stop = stops[i];
        platform::engine::GameObject* object = stop.object.get();
        // Checked anew at every stop, since the object may have gone during the wait. A stop
        // without an object ends the whole tour; it is not skipped.
        if (!object || visited >= maxPoints || !camera) co_return;
        camera->LockOnElement(object);
        // A stop without a zoom of its own passes the camera's current factor, so the view keeps
        // its zoom while it moves over.
        camera->ZoomTo(stop.hasZoom ? stop.zoom : camera->ZoomFactor(), zoomDuration);
        // With no delay the stops would follow each other in the same instant, so only the first
        // is shown, whatever maxPoints says. With a delay of 2 and maxPoints 3, five stops give
        // three locks two seconds apart.
        if (delay == 0.0f) co_return;
        ++visited;
        co_await platform::engine::WaitForSeconds(delay);
    }
}

} // namespace

void StartDisasterCameraAnimationOverBuilding::Inject(platform::di::Container& container)
{
    _buildingsSystem = container.TryResolve<game::buildings::IBuildingsSystem>();
    _cameraService = container.TryResolve<ICameraService>();
    // A tour's frame is of a size no other routine has: one with no stops, run as the first such
    // action is built, ends at once and leaves its block for the first disaster's cinematic.
    [[maybe_unused]] static const bool frameMade = (CameraTour(TourStops{}, nullptr, 0.0f, 0.0f, 0), true);
}

void StartDisasterCameraAnimationOverBuilding::OnEnter()
{
    const std::string& id = buildingId.Get();
    auto building = _buildingsSystem ? _buildingsSystem->Find(id) : nullptr;
    if (!building) {
        kernel::Debug::LogError("#Flowchart# StartDisasterCameraAnimationOverBuilding - building with id " + id +
                                " not found");
        Finish();
        return;
    }
    TourStops stops;
    // Visits every point in order (the filter never matches), gathering the camera points on the way.
    if (building->Points())
        building->Points()->FindFirst([&stops](IPointController* point) {
            if (!point || point->PointType() != static_cast<int32_t>(ePointType::CameraPoint)) return false;
            TourStop stop;
            // The object may be null here; the stop still takes its place in the order.
            stop.object = ObjectOf(point->View());
            if (auto* cameraPoint = dynamic_cast<const CameraPointView*>(point->View())) {
                stop.hasZoom = true;
                stop.zoom = cameraPoint->ZoomFactor();
            }
            stops.Add(stop);
            return false;
        });
    // A building without camera points gets a plain lock on its own view, with no zoom and no
    // tour.
    if (stops.count == 0) {
        auto* view = dynamic_cast<platform::engine::Component*>(building->BaseView());
        if (_cameraService && view) _cameraService->LockOnElement(view->gameObject());
    } else {
        // The parameters are read now and the stops moved in, so the tour needs nothing from this
        // action once it has finished. The returned task is dropped: nobody waits for it.
        CameraTour(std::move(stops), _cameraService, zoomDuration.Get(), delayBetweenCameraPoints.Get(),
                   maxCameraPoints.Get());
    }
    Finish();
}

void IsObjectInFront::OnEnter()
{
    // Without a set reference the machine's own object is the one looked from.
    platform::engine::GameObject* self = reference.IsSet() ? reference.Get().get() : Owner();
    platform::engine::GameObject* other = objectToCheck.Get().get();
    bool inFront = false;
    if (self && other) {
        const glm::vec3 from = self->transform()->position();
        const glm::vec3 to = other->transform()->position();
        const float distance = glm::distance(from, to);
        const glm::vec3 forward = self->transform()->forward();
        // Two objects at the same spot have no direction between them; the angle is then taken as
        // 0 and the distance test decides.
        const float angle = distance > 0.0f ? AngleBetween(forward, (to - from) / distance) : 0.0f;
        const float facing = AngleBetween(other->transform()->forward(), forward);
        // All three tests are strict. With the default limits and self at the origin facing +z, an
        // object at (1, 0, 1) is about 1.41 away at 45 degrees and passes if it faces less than 90
        // degrees away from self's forward; at (0, 0, -1) the angle is 180 and it fails.
        inFront = angle < maxAngle.Get() && distance > distanceTreshold.Get() && facing < 90.0f;
    }
    Send(*this, inFront ? yesEvent.Get() : noEvent.Get());
    Finish();
}

void AddToCount::OnEnter()
{
    const int count = countVariable.Get() + 1;
    countVariable.Set(count);
    // Tests for equality, not for at least: with a reachValue of 3 the third entry from 0 sends
    // valueReachedEvent, and a fourth makes 4 and sends repeatEvent again. The count is never
    // reset here.
    Send(*this, count == reachValue.Get() ? valueReachedEvent.Get() : repeatEvent.Get());
    Finish();
}

} // namespace scene::actions
