/*
 * Finds a road path for a person and sets its view walking along it. MoveTo starts MoveToRoutine
 * on the view; that awaits FindPath, then either passes the path to MoveThrough, tells the machine
 * "ERROR", or does nothing because a newer search has replaced it. The person's model records the
 * target and the path, while the view holds the walker and the moving flag. The view is fetched
 * anew after the search, since the person may have lost it meanwhile.
 */
#include "scene/people/PersonNavigationSubController.h"

#include "kernel/assertions/Debug.h"
#include "kernel/fsm/IFsm.h"
#include "platform/di/Container.h"
#include "platform/engine/Await.h"
#include "platform/engine/Component.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/pathfinding/PathRequester.h"
#include "scene/people/IPeopleSystem.h"
#include "scene/people/PersonModel.h"
#include "scene/traffic/ITrafficSettings.h"
#include "scene/traffic/TrafficAreaController.h"
#include "scene/walk/UnitWalkController.h"

#include <algorithm>

namespace scene {

using kernel::Debug;

platform::di::NeedList PersonNavigationSubController::Needs()
{
    return {platform::di::Need::Optional<ITrafficSettings>()};
}

void PersonNavigationSubController::Inject(platform::di::Container& container)
{
    _trafficSettings = container.TryResolve<ITrafficSettings>();
}

void PersonNavigationSubController::MoveTo(const glm::vec3& targetPoint)
{
    // The cast gives null both for no view and for a view that is not a component; neither can run
    // a routine.
    auto* host = dynamic_cast<platform::engine::Component*>(_person->View());
    if (!host) {
        Debug::LogError("Unable to find path to get from a person without a view to " + PointText(targetPoint));
        return;
    }
    // The caller gets no result back: success shows as the walk, failure as the machine's event.
    host->StartRoutine(MoveToRoutine(targetPoint));
}

// The target is taken by value because the routine outlives the call that started it; a reference
// could dangle.
platform::engine::Routine PersonNavigationSubController::MoveToRoutine(glm::vec3 targetPoint)
{
    PersonModel& model = _person->BaseModel();
    model.targetPoint = targetPoint;
    // Emptied before the search, so that a failed one does not leave the previous walk's path in
    // the model.
    model.lastCalculatedPath.clear();
    PathSearch search;
    co_await FindPath(_person->View()->Position(), targetPoint, search);
    // A newer search of this person took over: it alone decides what the person does.
    if (search.result == ePathSearchResult::Superseded) co_return;
    if (search.result == ePathSearchResult::Found && !search.path.empty()) {
        MoveThrough(search.path);
        co_return;
    }
    // The person is not stopped: whatever it was doing goes on, its machine decides.
    if (IPersonView* view = _person->View())
        if (kernel::IFsm* fsm = view->Fsm()) fsm->SendEvent("ERROR");
}

platform::engine::Routine PersonNavigationSubController::FindPath(glm::vec3 startPoint, glm::vec3 endPoint,
                                                                 PathSearch& out)
{
    // The early exits below leave this fresh value, which the caller treats as a failure unless it
    // says otherwise.
    out = PathSearch{};
    const traffic::TrafficAreaController* area =
        _trafficSettings ? _trafficSettings->GetPeopleTrafficController(_person->BaseModel().districtIndex) : nullptr;
    // Without settings, or without an area for the person's district, the search is given mask 0.
    const uint32_t mask = area ? area->Mask() : 0u;
    IPersonView* view = _person->View();
    platform::pathfinding::PathRequester* seeker = view ? view->PathfindingSeeker() : nullptr;
    if (!seeker) {
        Debug::LogError("Unable to find path to get from " + PointText(startPoint) + " to " + PointText(endPoint));
        co_return;
    }

    PathSearch found;
    co_await SearchRoad(*seeker, startPoint, endPoint, mask, kSearchPollSeconds, found);
    // Passed on without an error message: being replaced by a newer search is no failure.
    if (found.result == ePathSearchResult::Superseded) {
        out.result = ePathSearchResult::Superseded;
        co_return;
    }
    if (found.result == ePathSearchResult::NotFound || found.path.empty()) {
        Debug::LogError("Unable to find path to get from " + PointText(startPoint) + " to " + PointText(endPoint));
        co_return;
    }
    std::vector<glm::vec3> path = std::move(found.path);
    // A road path may begin some way off. The person's own position is then put in front, so the
    // walk starts where it stands; within the tolerance the extra point is left out.
    if (glm::distance(path.front(), startPoint) > kStartTolerance) path.insert(path.begin(), startPoint);
    out.result = ePathSearchResult::Found;
    out.path = std::move(path);
}

void PersonNavigationSubController::MoveThrough(std::span<const glm::vec3> path)
{
    IPersonView* view = _person->View();
    if (!view || path.empty()) return;
    PersonModel& model = _person->BaseModel();
    // The end of the path replaces the requested target, as the two may differ.
    model.targetPoint = path.back();
    // Paths come one after another all along the run: the buffer grows in steps, so it soon holds any of them.
    if (model.lastCalculatedPath.capacity() < path.size())
        model.lastCalculatedPath.reserve(std::max<std::size_t>({path.size(), 2 * model.lastCalculatedPath.capacity(), PersonModel::kPathRoom}));
    // The model gets its own copy, as the span only refers to the caller's points.
    model.lastCalculatedPath.assign(path.begin(), path.end());
    if (UnitWalkController* walk = view->UnitWalk()) walk->MoveWithPath(path);
    // Set even when the view has no walker.
    view->SetIsMoving(true);
}

void PersonNavigationSubController::Stop()
{
    IPersonView* view = _person->View();
    if (!view) return;
    if (UnitWalkController* walk = view->UnitWalk()) walk->ForceStopWalk();
    view->SetIsMoving(false);
}

void PersonNavigationSubController::Teleport(const glm::vec3& worldPoint, const glm::quat& rotation)
{
    // Stopped before it is moved, so that the old walk does not carry the person away from its new
    // place.
    Stop();
    IPersonView* view = _person->View();
    // A view without a transform has still been stopped by now, but stays where it is.
    if (!view || !view->Transform()) return;
    view->Transform()->SetPosition(worldPoint);
    view->Transform()->SetRotation(rotation);
}

} // namespace scene
