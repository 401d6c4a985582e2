/*
 * State-machine actions for a district's units: they test conditions, pick a fire and a point at
 * its building, drive out or fly, handle the crew and move water. An entry starts from the vehicle
 * found by the base action, casts it to a unit and looks up its district. Results leave through
 * output params and events, and are written before the event that announces them. Fires are passed
 * between actions by id and looked up again when needed, so a fire that has gone is simply not
 * found. Tweens and transfers last over several updates; the other actions do their work on entry.
 */
#include "scene/actions/UnitActions.h"

#include <algorithm>

#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingView.h"
#include "game/dangers/DangersSystems.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/resources/FireContainer.h"
#include "game/resources/WaterContainer.h"
#include "game/stations/FireStationController.h"
#include "kernel/assertions/Debug.h"
#include "meta/IGameplayEventsListener.h"
#include "platform/di/Container.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenShortcuts.h"
#include "scene/points/IPointController.h"
#include "scene/points/IPointView.h"
#include "scene/points/PointsSubController.h"
#include "scene/points/ePointType.h"
#include "scene/units/IWorkersSystem.h"
#include "scene/units/WorkerController.h"
#include "scene/units/UnitController.h"
#include "scene/units/UnitView.h"
#include "scene/vehicles/VehicleNavigationSubController.h"

namespace scene {

using game::resources::FireContainer;
using game::resources::IResourceContainerController;
using kernel::Debug;

namespace {

// Picks one element at random, or returns a value-initialised one (null for pointers) when the
// list is empty. The pick is used directly as an index, so it relies on Range leaving out its
// upper bound.
template <class List>
auto RandomOf(const List& list) -> typename List::value_type
{
    if (list.empty()) return {};
    const int at = platform::engine::Random::Shared().Range(0, static_cast<int>(list.size()));
    return list[static_cast<size_t>(at)];
}

// A random point of the building's available ones of the type (none when it has none). Asked on
// every crew's trip, so the points are counted and the chosen one found again rather than listed.
IPointController* RandomAvailablePoint(const game::buildings::IBuildingController& building, ePointType type)
{
    // Two walks over the same points: the first counts the matches, the second stops at the drawn
    // one. Both use the same Available test, so the count and the draw agree as long as no point
    // changes in between.
    const PointsSubController* points = building.Points();
    if (!points) return nullptr;
    struct Match {
        int32_t type;
        int count = 0;
        int wanted = -1;
        IPointController* found = nullptr;
        bool Available(IPointController* p) const
        {
            // View() is part of the test, so callers may use the returned point's view without
            // checking it.
            return p && p->PointType() == type && p->IsAvailable() && p->View();
        }
    } match{static_cast<int32_t>(type)};
    // One captured pointer: the filters stay inside their std::function.
    points->FindFirst([&match](IPointController* p) {
        // Returning false for each point keeps FindFirst going to the end, so the whole set is
        // counted.
        if (match.Available(p)) ++match.count;
        return false;
    });
    if (match.count == 0) return nullptr;
    match.wanted = platform::engine::Random::Shared().Range(0, match.count);
    points->FindFirst([&match](IPointController* p) {
        if (!match.Available(p)) return false;
        // Counts down over matches only. With three matches and wanted 1, the first match lowers
        // it to 0 and the second is taken.
        if (match.wanted-- == 0) match.found = p;
        return match.found != nullptr;
    });
    return match.found;
}

// Lists the values from 0 up to and including Plane; an enumerator placed after Plane would be
// left out until this bound is moved.
platform::fsm::EnumTable PointTypeTable()
{
    platform::fsm::EnumTable table;
    for (int i = 0; i <= static_cast<int>(ePointType::Plane); ++i) table.emplace_back(PointTypeName(i), i);
    return table;
}

} // namespace

// ---- bases ----

void BaseUnitAction::Inject(platform::di::Container& container)
{
    BaseVehicleAction::Inject(container);
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
}

// Null when there is no vehicle or when the vehicle is not a unit, so one check covers both cases.
UnitController* BaseUnitAction::Unit() const { return dynamic_cast<UnitController*>(vehicle.get()); }

std::shared_ptr<game::districts::DistrictController> BaseUnitAction::District() const
{
    if (!vehicle || !_districtsSystem) return nullptr;
    // The model keeps an index while the system searches by number, one higher: index 0 asks for
    // district 1.
    return _districtsSystem->FindByNumber(vehicle->model().districtIndex + 1);
}

// Looks at the active disaster's fire first, then at the district's active fires. Null means that
// the id no longer burns here, which ExistsFire and TransferWater use as their sign that the fire
// is gone.
std::shared_ptr<FireContainer> BaseUnitAction::FindFireInMyDistrict(int fireId) const
{
    auto district = District();
    if (!district) return nullptr;
    if (auto* disasters = district->Disasters(); disasters && disasters->ActiveDisaster()) {
        const auto& fire = disasters->ActiveDisaster()->Fire;
        if (fire && fire->FireId() == fireId) return fire;
    }
    if (auto* fires = district->Fires())
        for (const auto& fire : fires->ActiveFires())
            if (fire && fire->FireId() == fireId) return fire;
    return nullptr;
}

// Checks unit and district before calling Condition(), which is why the conditions below use
// Unit() and District() without null checks. A failed check is logged and answered with NoEvent,
// the same as a false condition.
void ConditionalUnitAction::OnEnterInternal()
{
    bool holds = false;
    if (!Unit() || !District())
        Debug::LogError("Unable to run " + TypeName() + ": vehicle " + std::to_string(vehicle->model().id()) +
                        " is not a unit of a known district.");
    else
        holds = Condition();
    SendToMachine(holds ? YesEvent.Get() : NoEvent.Get());
}

// When either end is missing nothing starts and OnTransferStarted is not called. The action is not
// finished here; the next OnUpdate sees that no transfer runs and ends it.
void TransferActionCore::OnEnterInternal()
{
    IResourceContainerController* sender = Sender();
    std::shared_ptr<IResourceContainerController> receiver = Receiver();
    if (!sender || !receiver || !sender->Transfer()) return;
    sender->Transfer()->StartTransferOvertime(receiver);
    OnTransferStarted();
}

void TransferActionCore::OnUpdate()
{
    // The entry found no vehicle: the state waits for an event.
    if (!vehicle) return;
    // The receiver is looked up anew on each update, so one that disappears midway ends the
    // action. That path skips OnTransferFinishedInternal, since there is nothing left to report
    // on.
    std::shared_ptr<IResourceContainerController> receiver = Receiver();
    if (!receiver) {
        Finish();
        return;
    }
    IResourceContainerController* sender = Sender();
    // The transfer counts as over once the sender no longer pours into this very receiver. The
    // hook runs before Finish() so that its report goes out while the action is still current.
    if (!sender || !sender->Transfer() || !sender->Transfer()->IsTransferingTo(receiver.get())) {
        OnTransferFinishedInternal();
        Finish();
    }
}

// ---- conditions ----

bool AllFlamewardsInVehicle::Condition() { return !Unit()->Workers || Unit()->Workers->Flamewards.empty(); }

// A burning fire or an active disaster is enough on its own; a disaster counts even if it holds no
// fire.
bool ExistsDangerInDistict::Condition()
{
    auto district = District();
    const bool fires = district->Fires() && !district->Fires()->ActiveFires().empty();
    const bool disaster = district->Disasters() && district->Disasters()->ActiveDisaster();
    return fires || disaster;
}

// Turns false as soon as the fire leaves both the disaster and the active list, even if the id was
// valid when it was stored.
bool ExistsFire::Condition() { return FindFireInMyDistrict(fireId.Get()) != nullptr; }

// Strictly below the minimum: with the default 0.2, an amount of 0.2 is not empty. A unit without
// a deposit answers no here, and also no to IsTankFull.
bool IsTankEmpty::Condition() { return Unit()->Deposit && Unit()->Deposit->Amount() < minimumWater.Get(); }

bool IsTankFull::Condition() { return Unit()->Deposit && Unit()->Deposit->Water && Unit()->Deposit->Water->IsFull(); }

// ---- fire and point ----

void TryToAssignFire::OnEnterInternal()
{
    UnitController* unit = Unit();
    auto district = District();
    if (!unit || !district) {
        Debug::LogError("Unable to assign a fire: vehicle " + std::to_string(vehicle->model().id()) +
                        " is not a unit of a known district.");
        // Every failed try sends notAssignedEvent, so the machine can leave the state or try
        // again.
        SendToMachine(notAssignedEvent.Get());
        Finish();
        return;
    }
    // Gives null for a missing fire, a fire without a building, or a building with no available
    // Vehicle point. The caller treats the three alike.
    auto pointAt = [](const std::shared_ptr<FireContainer>& fire) -> IPointController* {
        if (!fire || !fire->AssociatedBuilding()) return nullptr;
        return RandomAvailablePoint(*fire->AssociatedBuilding(), ePointType::Vehicle);
    };
    std::shared_ptr<FireContainer> fire;
    IPointController* point = nullptr;
    // The disaster's fire has priority, but only if its building has a point to offer.
    if (auto* disasters = district->Disasters(); disasters && disasters->ActiveDisaster()) {
        fire = disasters->ActiveDisaster()->Fire;
        point = pointAt(fire);
    }
    // Also reached when the disaster's fire has no available point. Only one random fire is tried,
    // so the result can be "not assigned" although another fire has a point.
    if (!fire || !point) {
        fire = district->Fires() ? RandomOf(district->Fires()->ActiveFires()) : nullptr;
        point = pointAt(fire);
    }
    if (!fire || !point) {
        SendToMachine(notAssignedEvent.Get());
        Finish();
        return;
    }
    // Both ids are stored and the parking assigned before assignedEvent goes out, because the
    // state it leads to may read them at once.
    storeFireId.Set(fire->FireId());
    storeTargetPointId.Set(point->Id());
    unit->unitModel().AssignParking(point);
    SendToMachine(assignedEvent.Get());
    Finish();
}

SetDangerDataAerial::SetDangerDataAerial()
    : pointToFind(this, "pointToFind", "ePointType", PointTypeTable(), platform::fsm::kOptional,
                  static_cast<int>(ePointType::Helicopter))
{
}

// Picks a fire and writes where to fly. The target is an available point of the wanted type if
// there is one, otherwise the building itself.
void SetDangerDataAerial::OnEnterInternal()
{
    UnitController* unit = Unit();
    auto district = District();
    std::shared_ptr<FireContainer> fire;
    if (district) {
        // An active disaster excludes the ordinary fires here, even when it has no fire of its
        // own. TryToAssignFire differs: it falls back to them.
        if (auto* disasters = district->Disasters(); disasters && disasters->ActiveDisaster())
            fire = disasters->ActiveDisaster()->Fire;
        else if (district->Fires())
            fire = RandomOf(district->Fires()->ActiveFires());
    }
    // Nothing burns: nothing to fly to, and nothing is written.
    if (!unit || !fire) {
        Finish();
        return;
    }
    const auto& building = fire->AssociatedBuilding();
    IPointController* point = building ? RandomAvailablePoint(*building, pointToFind.As<ePointType>()) : nullptr;
    // Written even when no point is found, so the fire is known although no parking is assigned.
    fireId.Set(fire->FireId());
    if (point) {
        targetPosition.Set(point->View()->Position());
        targetRotation.Set(point->View()->Rotation());
        unit->unitModel().AssignParking(point);
    } else if (building && building->BaseView()) {
        // With no point, the aim is the centre of the collider's bounds, or the view's world
        // position when there is no collider. The rotation is written only if the view is an
        // engine component; otherwise the param is left as it was.
        auto* view = dynamic_cast<platform::engine::Component*>(building->BaseView());
        auto* collider = view ? view->GetComponentInChildren<platform::engine::Collider>() : nullptr;
        targetPosition.Set(collider ? collider->bounds().center : building->BaseView()->WorldPosition());
        if (view) targetRotation.Set(view->transform()->rotation());
    }
    Finish();
}

// ---- driving out and flying ----

Unpark::Unpark() : ease(this, "ease", "Ease", platform::fsm::EaseEnumTable(), platform::fsm::kOptional,
                         static_cast<int>(platform::tween::Ease::InOutCirc))
{
    // The way out is the kept way in, less its first point.
    _path.reserve(VehicleModel::kParkingPoints);
}

void Unpark::OnEnterInternal()
{
    UnitController* unit = Unit();
    IVehicleView* view = vehicle->view();
    std::vector<glm::vec3>& stored = vehicle->model().LastParkingPath;
    // Needs two points at least: one to stand on and one to drive to.
    if (!view || !view->Transform() || stored.size() < 2) {
        Finish();
        return;
    }
    // Reversed in place, so the model's own list changes too. A way in of A, B, C becomes C, B, A:
    // C is the initial point and the tween runs through B, A.
    std::reverse(stored.begin(), stored.end());
    _initialPoint = stored.front();
    _path.assign(stored.begin() + 1, stored.end());
    // A unit without Speed gets a duration of zero.
    const float duration = unit && unit->Speed ? unit->Speed->CalculateDurationToMoveThrough(_path) : 0.0f;
    _tween = platform::tween::DoPath(*view->Transform(), _path, duration, platform::tween::PathMode::TopDown2D, 0.0f, 10);
    _tween.SetEase(ease.As<platform::tween::Ease>())
        .OnWaypoint([this](int current) {
            // Remembers the waypoint before the current one. Index 0 changes nothing, so the
            // initial point stays the reference; index 1 stores _path[0]. The clamp keeps an index
            // past the end inside the path.
            if (current - 1 >= 0 && !_path.empty())
                _previousWaypoint = _path[static_cast<size_t>(std::clamp(current - 1, 0, static_cast<int>(_path.size()) - 1))];
        })
        .OnComplete([this] { Finish(); });
}

void Unpark::OnUpdate()
{
    // Does nothing until the entry has set an initial point, which covers an entry that ended
    // early or found no vehicle.
    if (!vehicle || !vehicle->view() || (!_previousWaypoint && !_initialPoint)) return;
    IVehicleView* view = vehicle->view();
    const glm::vec3 target = _previousWaypoint ? *_previousWaypoint : *_initialPoint;
    // Backing out: the nose stays toward where the vehicle came from.
    view->SetRotation(VehicleNavigationSubController::LookAlong(target - view->Position(), view->Rotation()));
}

void Unpark::OnExit()
{
    // The tween's callbacks hold this action, so it is killed here to keep a late completion from
    // finishing a state already left. The points are cleared so that the next entry starts without
    // old ones.
    if (_tween.IsActive()) _tween.Kill();
    _tween = {};
    _previousWaypoint.reset();
    _initialPoint.reset();
}

void HelicopterMove::OnEnterInternal()
{
    UnitController* unit = Unit();
    IVehicleView* view = vehicle->view();
    // Missing parts end the action at once. Past this check, a false TryStart() can only mean that
    // the speed is not usable yet.
    if (!unit || !view || !view->Transform() || !unit->Speed) {
        Finish();
        return;
    }
    _waitingForSpeed = !TryStart();
    _sinceSpeedCheck = 0.0f;
}

void HelicopterMove::OnUpdate()
{
    if (!_waitingForSpeed) return;
    // Adds up frame time until the interval is reached. With frames of 0.2 seconds the sum goes
    // 0.2, 0.4, 0.6, so the third frame asks again and the count restarts from zero.
    _sinceSpeedCheck += platform::engine::Time::Current().deltaTime();
    if (_sinceSpeedCheck < SPEED_CHECK_INTERVAL) return;
    _sinceSpeedCheck = 0.0f;
    _waitingForSpeed = !TryStart();
}

bool HelicopterMove::TryStart()
{
    UnitController* unit = Unit();
    IVehicleView* view = vehicle->view();
    if (!unit || !view || !view->Transform() || !unit->Speed) return false;
    // A flight at no speed would be a tween that never ends, setting the same place every frame.
    const float speed = unit->Speed->CalculateMovementSpeed();
    // Written as a negated comparison so that NaN is refused along with zero and negative speeds.
    if (!(speed > 0.0f)) return false;
    const glm::vec3 destination = destinationPoint.Get();
    const glm::vec3 target{destination.x, FLYING_HEIGHT, destination.z};
    // A distance of 30 at speed 10 gives a flight of 3 seconds and a turn of 1. Only the move's
    // completion finishes the action; the turn has no callback.
    const float duration = glm::distance(view->Position(), target) / speed;
    _move = platform::tween::DoMove(*view->Transform(), target, duration);
    _move.SetEase(platform::tween::Ease::InOutQuad).OnComplete([this] { Finish(); });
    // Already over the target: there is no direction to turn to.
    if (glm::distance(view->Position(), target) >= 1e-6f) {
        _look = platform::tween::DoLookAt(*view->Transform(), target, duration / 3.0f);
        _look.SetEase(platform::tween::Ease::InOutQuad);
    }
    return true;
}

void HelicopterMove::OnExit()
{
    // Clearing the flag keeps a wait from carrying over into the next entry, and killing both
    // tweens stops the view from being moved after the state is left.
    _waitingForSpeed = false;
    if (_move.IsActive()) _move.Kill();
    if (_look.IsActive()) _look.Kill();
    _move = {};
    _look = {};
}

// ---- unit state ----

void UnassignParking::OnEnterInternal()
{
    if (UnitController* unit = Unit()) unit->unitModel().UnassignParking();
    Finish();
}

void RefreshUnitSpeed::OnEnterInternal()
{
    if (UnitController* unit = Unit(); unit && unit->Speed) unit->Speed->Refresh();
    Finish();
}

void ConfigureTankView::OnEnterInternal()
{
    UnitController* unit = Unit();
    if (unit && unit->Deposit && unit->Deposit->Water && unit->view()) {
        // Shown at kHeightOffset above the unit's position at this moment: a unit at height 0 gets
        // its tank view at 7. The place is worked out once on entry.
        if (visible.Get())
            unit->Deposit->Water->ShowInScene(unit->view()->Position() + glm::vec3(0, kHeightOffset, 0), scale.Get(), false);
        else
            unit->Deposit->Water->RemoveFromScene();
    }
    Finish();
}

// ---- crew ----

void SpawnFlamewards::OnEnterInternal()
{
    UnitController* unit = Unit();
    auto* view = unit ? dynamic_cast<UnitView*>(unit->view()) : nullptr;
    if (unit && view && unit->Workers) {
        // The crew size comes from the view for the unit's current tier. Each member is created
        // first and then put at the vehicle's place and facing; one that was not created or has no
        // navigation is skipped.
        const int crew = view->GetNumberOfFlamewards(unit->TierLevel());
        for (int i = 0; i < crew; ++i) {
            std::shared_ptr<WorkerController> member = unit->Workers->CreateFlameward();
            if (member && member->Navigation()) member->Navigation()->Teleport(view->Position(), view->Rotation());
        }
    }
    Finish();
}

void SendEventToFlamewards::OnEnterInternal()
{
    UnitController* unit = Unit();
    if (unit && unit->Workers) {
        // A member that leaves while it hears the event must not disturb the walk.
        std::vector<std::shared_ptr<WorkerController>> crew = std::move(_crew);
        // The copy also holds a reference to each member during the send. Since _crew was moved
        // out, an entry nested inside a send would fill its own list and not touch this one.
        crew.assign(unit->Workers->Flamewards.begin(), unit->Workers->Flamewards.end());
        for (const auto& member : crew) unit->Workers->SendEvent(member, eventName.Get());
        // Drops the references but keeps the buffer, which the next line hands back to _crew for
        // the following entry.
        crew.clear();
        _crew = std::move(crew);
    }
    Finish();
}

// ---- water ----

void TransferWater::Inject(platform::di::Container& container)
{
    TransferBaseAction::Inject(container);
    // May be null; both reports below check it, so water still flows without a listener.
    _gameplayEvents = container.TryResolve<meta::IGameplayEventsListener>();
}

// A plain pointer into the unit's deposit, which keeps ownership; it is asked for anew on each
// update and not stored.
IResourceContainerController* TransferWater::Sender()
{
    UnitController* unit = Unit();
    return unit && unit->Deposit ? unit->Deposit->Water.get() : nullptr;
}

std::shared_ptr<IResourceContainerController> TransferWater::Receiver() { return FindFireInMyDistrict(fireId.Get()); }

// Tells the deposit which fire it is aimed at, then reports the start. The deposit is set even
// when no listener exists.
void TransferWater::OnTransferStarted()
{
    std::shared_ptr<FireContainer> fire = FindFireInMyDistrict(fireId.Get());
    if (UnitController* unit = Unit(); unit && unit->Deposit) unit->Deposit->SetFireTarget(fire);
    if (fire && _gameplayEvents) _gameplayEvents->OnWaterTransferStarted(vehicle->model().id(), fireId.Get());
}

void TransferWater::OnTransferFinishedInternal()
{
    // Reported only while the fire can still be found, so a finish event always names a fire of
    // the district.
    if (FindFireInMyDistrict(fireId.Get()) && _gameplayEvents)
        _gameplayEvents->OnWaterTransferFinished(vehicle->model().id(), fireId.Get());
}

// The station is the sender and the unit's tank the receiver, the reverse of TransferWater's use
// of the tank. A district without a station or deposit gives null, and the action then ends on its
// first update.
IResourceContainerController* RefillWaterFromStation::Sender()
{
    auto district = District();
    if (!district || !district->FireStation() || !district->FireStation()->FireStation()) return nullptr;
    auto* deposit = district->FireStation()->FireStation()->Deposit();
    return deposit ? deposit->Water() : nullptr;
}

std::shared_ptr<IResourceContainerController> RefillWaterFromStation::Receiver()
{
    UnitController* unit = Unit();
    return unit && unit->Deposit ? unit->Deposit->Water : nullptr;
}

} // namespace scene
