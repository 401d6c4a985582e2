/*
 * Flow graph actions about districts: finding a station or a free point, asking about level-ups,
 * and running the district cinematic. Services come from TryResolve in Inject and may be null, so
 * the entry code tests them before use. An action normally does its work in OnEnter and calls
 * Finish to let the graph go on. LoadDistrict is the one that spans awaits: OnEnter starts Run,
 * Run awaits Steps, and a shared flag tells both whether the entry they serve still stands.
 */
#include "scene/views/DistrictActions.h"

#include "game/buildings/IBuildingController.h"
#include "game/buildings/BuildingModel.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/stations/FireStationController.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/Random.h"
#include "scene/points/IPointController.h"
#include "scene/points/PointsSubController.h"
#include "scene/points/ePointType.h"

namespace scene {

void BaseDistrictAction::Inject(platform::di::Container& container)
{
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
}

void BaseDistrictAction::OnEnter()
{
    // Graph indexes start at 0 and district numbers at 1, so index 0 asks for district 1.
    District = _districtsSystem ? _districtsSystem->FindByNumber(districtIndex.Get() + 1) : nullptr;
    if (District) OnDistrict();
    else kernel::Debug::LogError("Unable to find district with index " + std::to_string(districtIndex.Get()));
    Finish();
}

void GetDistrictFireStation::OnDistrict()
{
    // The first call gives the district's station sub-controller, the second the station itself;
    // either may be null, and then storeStationId is not written.
    auto* station = District->FireStation();
    if (station && station->FireStation()) storeStationId.Set(station->FireStation()->BaseModel().id);
}

namespace {

platform::fsm::EnumTable PointTypes()
{
    platform::fsm::EnumTable table;
    // Plane has to stay the last value of ePointType: a kind added after it would be missing from
    // the table.
    for (int i = 0; i <= static_cast<int>(ePointType::Plane); ++i) table.emplace_back(PointTypeName(i), i);
    return table;
}

} // namespace

// The table pairs a kind's name with its integer value, the same integer that OnEnter compares
// with a point's type.
SelectPointFromBuilding::SelectPointFromBuilding()
    : pointType(this, "pointType", "ePointType", PointTypes(), platform::fsm::kRequired, 0)
{
}

void SelectPointFromBuilding::Inject(platform::di::Container& container)
{
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
}

// Ends a failed search. The event goes out before Finish, and an empty event name sends nothing.
void SelectPointFromBuilding::NotFound()
{
    if (!notFoundEvent.Get().empty()) SendEvent(notFoundEvent.Get());
    Finish();
}

void SelectPointFromBuilding::OnEnter()
{
    auto district = _districtsSystem ? _districtsSystem->FindByNumber(districtIndex.Get() + 1) : nullptr;
    if (!district) {
        kernel::Debug::LogError("Unable to find district with index " + std::to_string(districtIndex.Get()));
        NotFound();
        return;
    }
    const std::string& id = buildingId.Get();
    PointsSubController* points = nullptr;
    // The id is tried against the buildings, then the fire station, then the special buildings,
    // and the first hit wins. A hit may still have no points; that ends in NotFound below without
    // a log.
    if (auto building = district->Buildings() ? district->Buildings()->FindById(id) : nullptr) {
        points = building->Points();
    } else if (auto* station = district->FireStation();
               station && station->FireStation() && station->FireStation()->BaseModel().id == id) {
        points = station->FireStation()->Points();
    } else if (auto special = district->SpecialBuildings() ? district->SpecialBuildings()->FindById(id) : nullptr) {
        points = special->Points();
    } else {
        kernel::Debug::LogError("Unable to find building, fire station or special building with id " + id);
        NotFound();
        return;
    }
    // Asked on every crew's trip: the candidates are counted and the chosen one found again rather
    // than listed. The filters capture one pointer, so they stay inside their std::function.
    struct Match {
        // State shared by the two searches below: the first fills count, the second uses up wanted
        // and sets found.
        int32_t type;
        int count = 0;
        int wanted = 0;
        IPointController* found = nullptr;
        bool Candidate(IPointController* p) const { return p && p->PointType() == type && p->IsAvailable(); }
    } match{pointType.Value()};
    // The filter returns false for each point on purpose, so FindFirst never stops early and the
    // whole set is counted.
    if (points)
        points->FindFirst([&match](IPointController* p) {
            if (match.Candidate(p)) ++match.count;
            return false;
        });
    // Null points also leave the count at 0, so past this check points is known to be set.
    if (match.count == 0) {
        NotFound();
        return;
    }
    // Picks a position from 0 to count - 1. Without selectRandom wanted stays 0, which means the
    // first candidate.
    if (selectRandom.Get()) match.wanted = platform::engine::Random::Shared().Range(0, match.count);
    // Second pass, counting wanted down over the candidates. With wanted 1 of 3, the first
    // candidate sees 1 and lowers it to 0, the second sees 0, becomes found and stops the search.
    points->FindFirst([&match](IPointController* p) {
        if (!match.Candidate(p)) return false;
        if (match.wanted-- == 0) match.found = p;
        return match.found != nullptr;
    });
    // Not null as long as both passes see the same candidates, so nothing may change the points or
    // their availability between them.
    IPointController* chosen = match.found;
    // Stored before the event goes out, so whatever reacts to foundEvent can already read the id.
    storePointId.Set(chosen->Id());
    if (!foundEvent.Get().empty()) SendEvent(foundEvent.Get());
    Finish();
}

} // namespace scene

#include "game/districts/IDistrictView.h"
#include "kernel/audio/ISoundService.h"
#include "kernel/fsm/IFsm.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/fsm/StateMachine.h"
#include "scene/loading/DistrictDecorationSubController.h"
#include "scene/loading/DistrictSceneSubController.h"
#include "scene/ICameraService.h"
#include "scene/IFogOfWarService.h"
#include "ui/cinematics/DistrictCinematicMenuController.h"
#include "ui/districts/DistrictsMenuController.h"
#include "ui/prestige/PrestigeMenuController.h"
#include "ui/FireUISystem.h"

namespace scene {

// ---- level-up visuals ----

void HasToShowDistrictLevelUpVisuals::Inject(platform::di::Container& container)
{
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
}

void HasToShowDistrictLevelUpVisuals::OnEnter()
{
    // One district is enough for a yes, so the walk stops at the first hit; a missing districts
    // system counts as nothing pending.
    bool pending = false;
    if (_districtsSystem)
        for (const auto& district : _districtsSystem->Districts())
            if (district && district->IsUnlocked() && district->Progress() && district->Progress()->HasLevelUpPendingToShow()) {
                pending = true;
                break;
            }
    const std::string& event = pending ? yesEvent.Get() : noEvent.Get();
    if (!event.empty()) SendEvent(event);
    Finish();
}

void ShowDistrictsLevelUpVisuals::Inject(platform::di::Container& container)
{
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
    _soundService = container.TryResolve<kernel::ISoundService>();
}

// ---- district cinematic ----

void DistrictCinematicAction::Inject(platform::di::Container& container)
{
    UIBaseAction::Inject(container);
    _districtsSystem = container.TryResolve<game::districts::IDistrictsSystem>();
}

int DistrictCinematicAction::DistrictNumber() const
{
    const auto* variable = Machine().Variables().Find<int>("districtId");
    // Without an integer "districtId" in the graph the number is 0, below the first district
    // number, 1.
    return variable ? variable->value : 0;
}

std::shared_ptr<game::districts::DistrictController> DistrictCinematicAction::FindDistrict() const
{
    const int number = DistrictNumber();
    auto district = _districtsSystem ? _districtsSystem->FindByNumber(number) : nullptr;
    if (!district)
        kernel::Debug::LogError("#Flowchart# " + TypeName() + " - district with number " + std::to_string(number) +
                                " not found");
    return district;
}

void DistrictCinematicAction::SendToInterfaceFlow(const char* eventName) const
{
    // Without a UI system or its flow the event is dropped silently.
    if (kernel::IFsm* flow = uiSystem ? uiSystem->UiFlow() : nullptr) flow->SendEvent(eventName);
}

void StartDistrictCinematic::OnEnter()
{
    auto district = FindDistrict();
    if (!district) {
        // Nothing to present: the graph goes on instead of waiting for an overlay that never plays.
        Finish();
        return;
    }
    // The menu gets its district before the event that shows it. It is a bare pointer, so it does
    // not keep the district alive.
    if (uiSystem) uiSystem->districtCinematicMenuController->SetDistrict(district.get());
    SendToInterfaceFlow("SHOW_DISTRICT_CINEMATIC_MENU");
}

LoadDistrict::~LoadDistrict()
{
    // Run and Steps hold their own reference to this flag and read it after an await, before they
    // touch the action again.
    if (_alive) *_alive = false;
}

void LoadDistrict::Inject(platform::di::Container& container)
{
    // The base call fetches _districtsSystem; without it FindDistrict would find nothing and Run
    // would finish at once.
    DistrictCinematicAction::Inject(container);
    _fogOfWarService = container.TryResolve<IFogOfWarService>();
    _cameraService = container.TryResolve<ICameraService>();
    _districtsUnlockViewService = container.TryResolve<game::districts::IDistrictsUnlockViewService>();
}

void LoadDistrict::OnEnter()
{
    SendToInterfaceFlow("SHOW_DISTRICT_CINEMATIC_MENU");
    // The previous entry's flag is lowered before a new one is made. A sequence still running from
    // that entry then sees false and cannot finish this one.
    if (_alive) *_alive = false;
    _alive = std::make_shared<bool>(true);
    _routine = Run(_alive);
}

void LoadDistrict::OnExit()
{
    // A state left early leaves the sequence to run on, but it no longer finishes this entry.
    if (_alive) *_alive = false;
    _alive.reset();
}

// The flag is passed by value so that the coroutine frame owns a reference, even after OnExit
// resets the member or the action is destroyed.
platform::engine::Task<void> LoadDistrict::Run(std::shared_ptr<bool> alive)
{
    auto district = FindDistrict();
    if (!district) {
        Finish();
        co_return;
    }
    std::string failure;
    try {
        co_await Steps(district, alive);
    } catch (const std::exception& error) {
        // The message is kept rather than logged here, because logging uses TypeName and the
        // action may already be gone.
        failure = error.what();
    } catch (...) {
        failure = "unknown failure";
    }
    // Must come before the log and Finish, which both use the action; a failure of an abandoned
    // entry is therefore not reported.
    if (!*alive) co_return;
    // A failure must not leave the cinematic and its overlay waiting for good.
    if (!failure.empty()) kernel::Debug::LogError("#Flowchart# " + TypeName() + " - " + failure);
    Finish();
}

platform::engine::Task<void> LoadDistrict::Steps(std::shared_ptr<game::districts::DistrictController> district,
                                                std::shared_ptr<bool> alive)
{
    const int number = district->Number();
    // The services are copied: the action may be gone when an await resumes.
    auto fog = _fogOfWarService;
    auto camera = _cameraService;
    auto marker = _districtsUnlockViewService;
    const std::string name = TypeName();

    // Unlock is tried only when the district is still locked, so entering again for an unlocked
    // one does not unlock it twice.
    const bool unlocked = district->IsUnlocked() || district->Unlock();
    if (unlocked) {
        if (auto* scene = district->Scene()) co_await scene->LoadScene();
        // Tested after the awaited load, so an abandoned entry goes no further with decoration,
        // camera or units.
        if (!*alive) co_return;
        if (auto* decoration = district->Decoration()) decoration->Refresh();
    }
    // Read after the scene load. A district that stayed locked counts as having no view, which
    // leads to the error branch below.
    game::districts::IDistrictView* view = unlocked ? district->View() : nullptr;
    // The station view is reached through its own interface; the cast yields null if the object
    // behind it is not an engine component.
    auto* stationView = view ? dynamic_cast<platform::engine::Component*>(view->FireStation()) : nullptr;
    platform::engine::GameObject* stationObject = stationView ? stationView->gameObject() : nullptr;
    if (camera && unlocked) camera->RefreshLimits(number);
    if (stationObject) {
        if (camera) camera->LockOnElement(stationObject);
        auto station = district->FireStation() ? district->FireStation()->FireStation() : nullptr;
        if (station && station->Units()) station->Units()->Refresh();
    } else {
        kernel::Debug::LogError("#Flowchart# " + name + " - district " + std::to_string(number) +
                                (unlocked ? " has no station view" : " could not be unlocked") +
                                "; the camera and the units are left as they are");
    }
    // Fog and marker are refreshed even when the unlock failed or the station view is missing.
    if (fog) co_await fog->RefreshFog();
    if (!*alive) co_return;
    if (marker) marker->Refresh();
}

void FinishDistrictCinematic::OnEnter()
{
    // Sent directly because this action does not derive from DistrictCinematicAction and so lacks
    // SendToInterfaceFlow.
    if (kernel::IFsm* flow = uiSystem ? uiSystem->UiFlow() : nullptr) flow->SendEvent("CLOSE_BUTTON_CLICKED");
    Finish();
}

} // namespace scene
