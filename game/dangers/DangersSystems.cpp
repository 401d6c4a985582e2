/*
 * Runs the fires and disasters of the city's districts: starting them, passing on their end,
 * recycling their objects and counting the buildings struck. DangersService is the front, with
 * FiresSystem and DisastersSystem doing the work. A disaster is a controller around one stronger
 * fire, so its end begins as that fire's extinguishing: FiresSystem tells the DisasterController,
 * which marks itself finished and tells DisastersSystem, which tells the caller's listener. A fire
 * put out stays in the active list until the removal pass of a tick, then waits as a spare.
 * Initialize clears the systems, so Load and the Reserve calls belong after it.
 */
#include "game/dangers/DangersSystems.h"

#include <algorithm>

#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingView.h"
#include "game/models/StatisticConstants.h"
#include "game/resources/FireContainer.h"
#include "game/resources/IResourcesSystem.h"
#include "kernel/assertions/Debug.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "scene/points/IPointController.h"
#include "scene/points/IPointView.h"
#include "scene/points/PointsSubController.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

using platform::di::Need;

glm::vec3 FirePositionOf(const buildings::IBuildingController& building)
{
    // Points, a WorldUI point and that point's view may each be missing; whichever is, control
    // drops to the building's own view below.
    if (auto* points = building.Points())
        if (auto point = points->FindFirstOfType(scene::ePointType::WorldUI))
            if (point->View()) return point->View()->Position();
    if (auto* view = building.BaseView()) {
        kernel::Debug::LogWarning(
            fmt::format("#Dangers# Building {} has no WorldUI point; its fire shows at the building.", building.Id()));
        return view->WorldPosition();
    }
    kernel::Debug::LogWarning(fmt::format("#Dangers# Building {} has no view; its fire shows at the origin.", building.Id()));
    return glm::vec3(0.0f);
}

// ---- disaster ----

bool DisasterController::IsFinished() const { return model->isFinished || !Fire || Fire->IsEmpty(); }

std::shared_ptr<buildings::IBuildingController> DisasterController::Building() const
{
    // The building is known only through the fire, so a disaster without one, such as an idle
    // spare, has no building.
    return Fire ? Fire->AssociatedBuilding() : nullptr;
}

void DisasterController::OnFireExtinguised(resources::FireContainer&)
{
    // IsFinished is also true once the flag is set, so the second test is what keeps a repeated
    // event from announcing the same disaster twice. If the fire is not empty yet, nothing
    // happens.
    if (IsFinished() && !model->isFinished) SetAsFinished();
}

void DisasterController::SetAsFinished()
{
    // Set before the listener is called, so that code reached from the callback already sees the
    // disaster as finished.
    model->isFinished = true;
    // Must stay the last step: during this call DisastersSystem may strip this controller of its
    // fire and listener and put it among its spares.
    if (_listener) _listener->OnDisasterFinished(*this);
}

// ---- fires ----

platform::di::NeedList FiresSystem::Needs()
{
    // The listener proxy is optional: without it fires burn and go out as usual, but no game-wide
    // reaction follows. The other two are used without a null check.
    return {Need::Of<resources::IResourcesSystem>(), Need::Of<IDangerDataProvider>(),
            Need::Optional<IDangersEventsListenerProxy>()};
}

void FiresSystem::Inject(platform::di::Container& container)
{
    _resourcesSystem = container.Resolve<resources::IResourcesSystem>();
    _dangerDataProvider = container.Resolve<IDangerDataProvider>();
    _globalListener = container.TryResolve<IDangersEventsListenerProxy>();
    // Room for the usual number of spares up front, so that the removal pass need not grow the
    // list.
    _spareFires.reserve(kSpareFires);
}

void FiresSystem::Reset()
{
    // A plain drop, not an extinguishing: no listener is told from here, and fires waiting for
    // removal are forgotten with the rest.
    _activeFires.clear();
    _firesToRemove.clear();
    _fireListeners.clear();
    _spareFires.clear();
    _aheadFires.clear();
    // Numbering starts over, so the first fire after a reset has id 1 again. An id kept from
    // before the reset may then name another fire.
    _generatedIds = 0;
    _reserved = 0;
}

void FiresSystem::Reserve(int32_t fires)
{
    if (fires <= 0) return;
    // Reservations add up: calls for 3 and then 4 leave room for 7 fires in total, not 4.
    _reserved += fires;
    const size_t room = static_cast<size_t>(_reserved);
    _activeFires.reserve(room);
    _firesToRemove.reserve(room);
    _fireListeners.reserve(room);
    _pass.reserve(room);
    _spareFires.reserve(std::max(room, kSpareFires));
    _aheadFires.reserve(room);
    // Each left as a removed fire is, its sub-controllers made and disposed: the next fires take them.
    while (_activeFires.size() + _spareFires.size() + _aheadFires.size() < room) {
        FirePtr fire = _resourcesSystem->Create<resources::FireContainer, resources::FireModel>(
            resources::eContainerType::FireDanger);
        // Without a container the rest of the reservation is given up; CreateFire makes what is
        // lacking when it is needed.
        if (!fire) return;
        fire->Initialize();
        fire->Dispose();
        _aheadFires.push_back(std::move(fire));
    }
}

FirePtr FiresSystem::CreateFire(int32_t districtNumber, int32_t buildingsCount, float fireMultiplier,
                                dangers::IFireEventsListener* listener)
{
    // Gives null when no spare is free; then come the containers made ahead, and only then a new
    // one.
    FirePtr fire = TakeSpareFire();
    if (!fire && !_aheadFires.empty()) {
        fire = std::move(_aheadFires.back());
        _aheadFires.pop_back();
    }
    const bool reused = fire != nullptr;
    if (!reused)
        fire = _resourcesSystem->Create<resources::FireContainer, resources::FireModel>(
            resources::eContainerType::FireDanger);
    if (!fire) {
        kernel::Debug::LogError(fmt::format("#Dangers# No fire container could be made for district {}.", districtNumber));
        return nullptr;
    }
    // Incremented first, so ids start at 1. A failed creation has already returned and uses up no
    // id.
    const int32_t id = ++_generatedIds;
    fire->Model().fireId = id;
    fire->Model().DistrictNumber = districtNumber;
    // A reused container keeps the sub-controllers its first set-up made.
    if (!reused) fire->Initialize();
    // The fire reports to this system, which passes events on to the caller's listener and the
    // game-wide one. Attached before the amount is set, so that an event raised by that step is
    // not missed.
    fire->SetEventsListener(this);
    if (listener) {
        // Entries are keyed by the container's address, which a later container can have again.
        // Replacing a leftover entry keeps one listener per fire.
        auto known = std::find_if(_fireListeners.begin(), _fireListeners.end(),
                                  [&](const FireListener& l) { return l.fire == fire.get(); });
        if (known != _fireListeners.end()) known->listener = listener;
        else _fireListeners.push_back({fire.get(), listener});
    }
    // The multiplier scales the district's amount: 4 with a multiplier of 2.5 starts at 10. Plain
    // fires pass 1.
    fire->SetFireAmount(_dangerDataProvider->GetFireAmount(districtNumber, buildingsCount) * fireMultiplier);
    // Searched afresh because the calls above may have started other fires. If fire 5 led to fire
    // 6 being listed first, the ordered insert still puts 5 before 6, which the binary search
    // relies on.
    if (auto at = FindActive(id); at != _activeFires.end()) at->fire = fire;
    else
        _activeFires.insert(std::lower_bound(_activeFires.begin(), _activeFires.end(), id,
                                             [](const ActiveFire& a, int32_t wanted) { return a.id < wanted; }),
                            ActiveFire{id, fire});
    return fire;
}

FirePtr FiresSystem::TakeSpareFire()
{
    for (size_t i = 0; i < _spareFires.size(); ++i) {
        // A count of 1 means only this list holds the container. One still held elsewhere is
        // passed over and stays for a later search.
        if (_spareFires[i].use_count() != 1) continue;
        FirePtr fire = std::move(_spareFires[i]);
        _spareFires.erase(_spareFires.begin() + static_cast<std::ptrdiff_t>(i));
        // A container that can't be cleared is already out of the list and is let go here; the
        // caller goes on to another source.
        if (!fire->ClearForReuse()) return nullptr;
        // Its listener, should one be left, is not the next fire's.
        std::erase_if(_fireListeners, [&](const FireListener& l) { return l.fire == fire.get(); });
        return fire;
    }
    return nullptr;
}

std::vector<FiresSystem::ActiveFire>::iterator FiresSystem::FindActive(int32_t id)
{
    auto at = std::lower_bound(_activeFires.begin(), _activeFires.end(), id,
                               [](const ActiveFire& a, int32_t wanted) { return a.id < wanted; });
    // The search stops at the first id not below the wanted one, so equality must be checked: with
    // ids 2, 5 and 9, looking for 6 lands on 9 and counts as not found.
    return at != _activeFires.end() && at->id == id ? at : _activeFires.end();
}

void FiresSystem::OnFireStarted(resources::FireContainer& fire)
{
    if (_globalListener) _globalListener->OnFireStarted(fire);
}

void FiresSystem::OnFireExtinguised(resources::FireContainer& fire)
{
    if (auto it = std::find_if(_fireListeners.begin(), _fireListeners.end(),
                               [&](const FireListener& l) { return l.fire == &fire; });
        it != _fireListeners.end()) {
        // Copied out and the entry erased before the call, since the listener may start a fire and
        // so change the list, leaving the iterator invalid.
        dangers::IFireEventsListener* listener = it->listener;
        _fireListeners.erase(it);
        listener->OnFireExtinguised(fire);
    }
    if (_globalListener) _globalListener->OnFireExtinguised(fire);
    // Last, so that both listeners are called before the fire is taken from the scene and
    // disposed.
    RemoveFire(fire.FireId());
}

// Takes the fire out of the scene at once but only queues its id; the entry stays until
// RemovalPass. An id is queued only if active and not queued yet, which keeps the subtraction in
// ActiveCount right. No listener is told, so removing a fire this way is not putting it out.
void FiresSystem::RemoveFire(int32_t id)
{
    auto it = FindActive(id);
    if (it == _activeFires.end()) return;
    if (std::find(_firesToRemove.begin(), _firesToRemove.end(), id) != _firesToRemove.end()) return;
    FirePtr fire = it->fire;
    fire->RemoveFromScene();
    fire->Dispose();
    _firesToRemove.push_back(id);
}

// An empty predicate matches every listed fire, including those removed but still waiting for
// RemovalPass. Keeping a returned pointer keeps that container from being reused.
std::vector<FirePtr> FiresSystem::FindAll(const std::function<bool(const resources::FireContainer&)>& predicate) const
{
    std::vector<FirePtr> out;
    for (const auto& [id, fire] : _activeFires)
        if (!predicate || predicate(*fire)) out.push_back(fire);
    return out;
}

// Goes by rising id, so the match is the one that started earliest; null if there is none.
FirePtr FiresSystem::FindFirst(const std::function<bool(const resources::FireContainer&)>& predicate) const
{
    for (const auto& [id, fire] : _activeFires)
        if (!predicate || predicate(*fire)) return fire;
    return nullptr;
}

void FiresSystem::ExtinguishPass()
{
    // Only the fires active when the pass starts: listeners may start new ones, which wait a frame.
    _pass.clear();
    // Fires already queued for removal are still listed, perhaps with amount 0, and must be
    // skipped or they would be extinguished again. Pointers are copied so that listeners may
    // change the active list during the loop below.
    for (const auto& [id, fire] : _activeFires)
        if (fire->Amount() == 0.0f &&
            std::find(_firesToRemove.begin(), _firesToRemove.end(), id) == _firesToRemove.end())
            _pass.push_back(fire);
    for (const FirePtr& fire : _pass) fire->ExtinguishFire();
    _pass.clear();
}

void FiresSystem::RemovalPass()
{
    for (int32_t id : _firesToRemove)
        if (auto it = FindActive(id); it != _activeFires.end()) {
            // Moved out before the erase so that no second reference is left, which would stop
            // TakeSpareFire from taking it. The pool holds 8, or the reserved number if larger: 12
            // reserved allow 12 spares.
            FirePtr fire = std::move(it->fire);
            _activeFires.erase(it);
            // The longest kept goes first: one still held elsewhere may never come free.
            if (_spareFires.size() >= std::max(kSpareFires, static_cast<size_t>(_reserved)))
                _spareFires.erase(_spareFires.begin());
            _spareFires.push_back(std::move(fire));
        }
    _firesToRemove.clear();
}

// ---- disasters ----

platform::di::NeedList DisastersSystem::Needs()
{
    return {Need::Of<DisasterController::Factory>(), Need::Of<FiresSystem>(), Need::Of<IDangerDataProvider>(),
            Need::Optional<IDangersEventsListenerProxy>(), Need::Optional<meta::statistics::Primary::IStatisticsSystem>()};
}

void DisastersSystem::Inject(platform::di::Container& container)
{
    _disasterFactory = container.Resolve<DisasterController::Factory>();
    _firesSystem = container.Resolve<FiresSystem>();
    _dangerDataProvider = container.Resolve<IDangerDataProvider>();
    _listenerProxy = container.TryResolve<IDangersEventsListenerProxy>();
    _statisticsSystem = container.TryResolve<meta::statistics::Primary::IStatisticsSystem>();
}

void DisastersSystem::Reset()
{
    _affectedBuildings.clear();
    _disasterListeners.clear();
    _disasters.clear();
    _generatedIds = 0;
}

void DisastersSystem::Reserve(int32_t disasters)
{
    if (disasters <= 0) return;
    _reserved += disasters;
    // This room is also the limit on recycling: OnDisasterFinished keeps a disaster only while the
    // spare list has capacity left.
    _disasters.reserve(static_cast<size_t>(_reserved));
    _disasterListeners.reserve(static_cast<size_t>(_reserved));
    _spares.reserve(static_cast<size_t>(_reserved));
    // Made through the factory like any other, but idle: no id is taken until one starts.
    for (int32_t i = 0; i < disasters && _disasterFactory; ++i)
        if (auto spare = _disasterFactory->Create(std::make_shared<DisasterModel>())) _spares.push_back(std::move(spare));
}

void DisastersSystem::AddAffectedBuilding(const std::string& buildingId)
{
    // Counts strikes per building: the first makes an entry with 1, a second raises it to 2.
    if (auto it = _affectedBuildings.find(buildingId); it != _affectedBuildings.end()) {
        ++it->second;
        return;
    }
    if (_spareAffected.empty()) {
        _affectedBuildings.emplace(buildingId, 1);
        return;
    }
    auto node = std::move(_spareAffected.back());
    _spareAffected.pop_back();
    // A node's key may be changed only while it is outside a map, so key and count are filled in
    // before the insert.
    node.key() = buildingId;
    node.mapped() = 1;
    _affectedBuildings.insert(std::move(node));
}

void DisastersSystem::ReserveAffectedBuildings(int32_t buildings)
{
    if (buildings <= 0) return;
    _spareAffected.reserve(_spareAffected.size() + static_cast<size_t>(buildings));
    std::map<std::string, int32_t> maker;
    // Each node is extracted before the next is made: two entries with the same default key can't
    // be in the map together, so the second would add nothing.
    for (int32_t i = 0; i < buildings; ++i) _spareAffected.push_back(maker.extract(maker.emplace().first));
}

std::shared_ptr<DisasterController> DisastersSystem::CreateDisaster(int32_t districtNumber, int32_t buildingsCount,
                                                                    IDisasterEventsListener* listener)
{
    std::shared_ptr<DisasterController> disaster;
    // A spare still held elsewhere (a view of the finished disaster, say) stays as that holder sees it.
    if (auto spare = std::find_if(_spares.begin(), _spares.end(),
                                  [](const auto& d) { return d.use_count() == 1 && d->model.use_count() == 1; });
        spare != _spares.end()) {
        // Taken out before the last spare is moved into its place; the order of spares doesn't
        // matter, so nothing needs shifting.
        disaster = std::move(*spare);
        *spare = std::move(_spares.back());
        _spares.pop_back();
        disaster->model->id = ++_generatedIds;
    } else {
        auto disasterModel = std::make_shared<DisasterModel>();
        disasterModel->id = ++_generatedIds;
        disaster = _disasterFactory->Create(disasterModel);
        if (!disaster) return nullptr;
    }
    // Clears the finished flag, which a recycled disaster still carries from its last use.
    disaster->Initialize();
    disaster->SetListener(this);
    if (listener) {
        // A recycled controller has the address it had before, so an entry found under it is
        // replaced rather than doubled.
        const auto held = std::find_if(_disasterListeners.begin(), _disasterListeners.end(),
                                       [&](const auto& entry) { return entry.first == disaster.get(); });
        if (held != _disasterListeners.end()) held->second = listener;
        else _disasterListeners.emplace_back(disaster.get(), listener);
    }
    const float multiplier = _dangerDataProvider->GetDisasterFireMultiplier(districtNumber, buildingsCount);
    // The disaster itself is the fire's listener; this link is how it learns that the fire is out.
    disaster->SetFire(_firesSystem->CreateFire(districtNumber, buildingsCount, multiplier, disaster.get()));
    _disasters.push_back(disaster);
    return disaster;
}

void DisastersSystem::OnDisasterFinished(DisasterController& disaster)
{
    // Kept alive to the end of this call: the district drops its reference in step 1.
    std::shared_ptr<DisasterController> keep;
    for (const auto& d : _disasters)
        if (d.get() == &disaster) keep = d;
    if (auto it = std::find_if(_disasterListeners.begin(), _disasterListeners.end(),
                               [&](const auto& entry) { return entry.first == &disaster; });
        it != _disasterListeners.end()) {
        // As with fires, the entry goes before the call, so the listener may start another
        // disaster from it.
        IDisasterEventsListener* listener = it->second;
        _disasterListeners.erase(it);
        listener->OnDisasterFinished(disaster);
    }
    if (_listenerProxy) _listenerProxy->OnDisasterFinished(disaster);
    if (_statisticsSystem) _statisticsSystem->AddInt(StatisticConstants::DisastersCount, 1);
    std::erase(_disasters, keep);
    // Kept for the next disaster only when no one else can still look at this one.
    if (keep && keep.use_count() == 1 && _spares.size() < _spares.capacity()) {
        // A spare that held on to its fire would keep that container's use count above 1, and the
        // fire could not be reused.
        keep->SetFire(nullptr);
        keep->SetListener(nullptr);
        _spares.push_back(std::move(keep));
    }
}

int32_t DisastersSystem::GetDisastersCountInBuilding(const std::string& buildingId) const
{
    auto it = _affectedBuildings.find(buildingId);
    return it == _affectedBuildings.end() ? 0 : it->second;
}

// Replaces all counts rather than adding to them. Saved counts of 2 and -1 become 2 and 0, so one
// bad value doesn't cost the other buildings theirs.
void DisastersSystem::Load(const DisastersPersistentModel& persistentData)
{
    _affectedBuildings.clear();
    for (const auto& [id, count] : persistentData.affectedBuildings) {
        if (count < 0) {
            kernel::Debug::LogError(
                fmt::format("#Dangers# The saved disaster count of building {} is {}; it reads 0.", id, count));
            _affectedBuildings[id] = 0;
            continue;
        }
        _affectedBuildings[id] = count;
    }
}

// ---- service ----

platform::di::NeedList DangersService::Needs()
{
    return {Need::Of<FiresSystem>(), Need::Of<DisastersSystem>(), Need::Of<IDangerDataProvider>(),
            Need::Optional<IDisasterCinematicLockService>()};
}

void DangersService::Inject(platform::di::Container& container)
{
    _firesSystem = container.Resolve<FiresSystem>();
    _disastersSystem = container.Resolve<DisastersSystem>();
    _dangerDataProvider = container.Resolve<IDangerDataProvider>();
    _disasterCinematicLockService = container.TryResolve<IDisasterCinematicLockService>();
}

void DangersService::Initialize()
{
    // Clears the building counts too, through the second reset, so saved data loaded before this
    // call would be lost. The fire reservations are dropped as well.
    _firesSystem->Reset();
    _disastersSystem->Reset();
    _dangerDataProvider->Initialize();
}

void DangersService::Dispose()
{
    // Listeners are held as raw pointers and may not outlive the game objects behind them, so they
    // go before the fires do. The building counts stay, and Save can still return them.
    _disastersSystem->ForgetListeners();
    _firesSystem->Reset();
    _dangerDataProvider->Dispose();
}

void DangersService::Tick(float)
{
    // Extinguishing comes first so that a fire put out in this tick also leaves the active list in
    // it; the other way round it would linger until the next tick.
    _firesSystem->ExtinguishPass();
    _firesSystem->RemovalPass();
}

void DangersService::Load(const DangersPersistentData& persistentData) { _disastersSystem->Load(persistentData.disasters); }

DangersPersistentData DangersService::Save() const { return DangersPersistentData{_disastersSystem->Save()}; }

FirePtr DangersService::CreateFire(int32_t districtNumber, int32_t buildingsCount, dangers::IFireEventsListener* listener)
{
    return _firesSystem->CreateFire(districtNumber, buildingsCount, 1.0f, listener);
}

std::shared_ptr<DisasterController> DangersService::CreateDisaster(int32_t districtNumber, int32_t buildingsCount,
                                                                   std::shared_ptr<buildings::IBuildingController> building,
                                                                   IDisasterEventsListener* listener)
{
    auto disaster = _disastersSystem->CreateDisaster(districtNumber, buildingsCount, listener);
    // Without a fire there is nothing to place on the building, and no strike is counted.
    if (!disaster || !disaster->Fire) return disaster;
    // DisasterController::Building reads this reference back from the fire.
    disaster->Fire->SetBuildingReference(building);
    if (building) {
        disaster->Fire->ShowInScene(FirePositionOf(*building), 2.0f, true);
        // Counted when the disaster starts, not when it ends, so a save made while it burns
        // includes it.
        _disastersSystem->AddAffectedBuilding(building->Id());
    }
    return disaster;
}

void DangersService::SetBuildingAsAffectedByDisaster(const std::string& buildingId)
{
    // Only counts, starting nothing. CreateDisaster already counts its own building, so calling
    // this for the same disaster would count it twice.
    _disastersSystem->AddAffectedBuilding(buildingId);
}

int32_t DangersService::GetDisastersCountInBuilding(const std::string& buildingId) const
{
    return _disastersSystem->GetDisastersCountInBuilding(buildingId);
}

bool DangersService::ShouldShowDisasterCinematic(const std::string& buildingId)
{
    // With no lock service present the answer is no, and the cinematic is not shown.
    return _disasterCinematicLockService && _disasterCinematicLockService->CanShowDisasterCinematicOnBuilding(buildingId);
}

} // namespace game
