/*
 * Gathers the enabled live traffic areas, initialises them and indexes them by graph name, and
 * also holds the installers for these services and the path request of a single unit. The finder
 * must be injected before initialisation, otherwise no area is registered. A path request goes
 * from the unit's view to its seeker, and the answer comes back later through the listener.
 */
#include "scene/traffic/TrafficSystem.h"

#include "platform/engine/SceneManager.h"
#include "platform/pathfinding/PathRequester.h"
#include "scene/traffic/TrafficAreaController.h"
#include "scene/traffic/TrafficUnitController.h"

namespace scene::traffic {

std::vector<TrafficAreaController*> DefaultTrafficAreasFinderService::FindTrafficAreasInScene()
{
    std::vector<TrafficAreaController*> out;
    for (TrafficAreaController* a : TrafficAreaController::LiveAreas())
        if (a->isActiveAndEnabled()) out.push_back(a);
    return out;
}

void TrafficSystem::Inject(platform::di::Container& container)
{
    finderService = container.TryResolve<ITrafficAreasFinderService>();
}

void TrafficSystem::Initialize()
{
    if (!finderService) return;
    // Every area found is initialised and has its nodes refreshed, even one whose graph name is
    // already taken; it just doesn't replace the first entry.
    for (TrafficAreaController* area : finderService->FindTrafficAreasInScene()) {
        area->Initialize();
        area->RefreshNodes();
        if (!areasInScene.contains(area->GraphName())) areasInScene.insert_or_assign(area->GraphName(), area);
    }
}

TrafficAreaController* TrafficSystem::FindArea(const std::string& graphName) const
{
    auto it = areasInScene.find(graphName);
    return it == areasInScene.end() ? nullptr : it->second;
}

void TrafficModuleInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<ITrafficSystem>().To<TrafficSystem>().AsSingle();
}

void DefaultTrafficGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<ITrafficAreasFinderService>().To<DefaultTrafficAreasFinderService>().AsSingle();
}

// Without a view or seeker the listener hears of the failure at once, inside this call. The
// callback copies the target point and holds the listener as a bare pointer.
void TrafficUnitController::FindPath(const TrafficAreaController& trafficSystem, const glm::vec3& targetPoint,
                                     Secondary::ITrafficPathEventsListener* listener)
{
    platform::pathfinding::PathRequester* seeker = View ? View->Seeker() : nullptr;
    if (!seeker) {
        if (listener) listener->OnPathNotFound(targetPoint);
        return;
    }
    seeker->StartPath(
        View->Position(), targetPoint,
        [listener, targetPoint](platform::pathfinding::Path& path) {
            if (!listener) return;
            // A replaced or cancelled request ends silently: its caller asked for something newer.
            if (path.State() == platform::pathfinding::PathState::Superseded ||
                path.State() == platform::pathfinding::PathState::Cancelled)
                return;
            if (path.error) listener->OnPathNotFound(targetPoint);
            else listener->OnPathFound(path.vectorPath);
        },
        trafficSystem.Mask());
}

} // namespace scene::traffic
