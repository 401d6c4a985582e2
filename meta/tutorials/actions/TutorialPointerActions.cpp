/*
 * Shows and hides the tutorial's screen and world pointers. The screen actions and the hiding ones
 * finish within OnEnter, while showing a world pointer finishes from a callback given to the
 * pointer service, so that state lasts until the service calls back. Paths that can't show a world
 * pointer call Finish() themselves, since no callback would come to do it.
 */
#include "meta/tutorials/actions/TutorialPointerActions.h"

#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingView.h"
#include "game/buildings/IBuildingsSystem.h"
#include "meta/tutorials/pointers/IScreenPointerService.h"
#include "meta/tutorials/pointers/IWorldPointerService.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "scene/points/IPointController.h"
#include "scene/points/IPointView.h"
#include "scene/points/PointsSubController.h"
#include "scene/points/ePointType.h"

namespace meta::tutorials {

using platform::engine::Log;

void ShowScreenPointerOverElement::OnEnter()
{
    const std::string name = ElementName.Get();
    // An empty name isn't searched for; it ends in the same error as an object that isn't found.
    platform::engine::GameObject* element = name.empty() ? nullptr : platform::engine::GameObject::Find(name);
    if (!element) Log::Error("Unable to find object with name " + name);
    else if (_screenPointerService) _screenPointerService->ShowScreenPointer(*element, Offset.Get());
    Finish();
}

void HideScreenPointerAction::OnEnter()
{
    if (_screenPointerService) _screenPointerService->HideScreenPointer();
    Finish();
}

// The pending callback captures `this`, so the flag is cleared here to keep it from calling
// Finish() on a destroyed action.
ShowWorldPointerOverBuilding::~ShowWorldPointerOverBuilding() { *_alive = false; }

void ShowWorldPointerOverBuilding::Inject(platform::di::Container& container)
{
    // The inherited `_worldPointerService` is not resolved in this override, so the base injection
    // has to run too.
    PointerAction::Inject(container);
    _buildingsSystem = container.TryResolve<game::buildings::IBuildingsSystem>();
}

void ShowWorldPointerOverBuilding::OnEnter()
{
    auto building = _buildingsSystem ? _buildingsSystem->Find(buildingId.Get()) : nullptr;
    // Only a missing building is logged; a missing pointer service ends the action silently.
    if (!building || !_worldPointerService) {
        if (!building) Log::Error("#Tutorial# No building with id " + buildingId.Get() + " for the world pointer.");
        Finish();
        return;
    }
    glm::vec3 target(0.0f);
    scene::IPointController* point =
        building->Points() ? building->Points()->FindFirstOfType(scene::ePointType::CameraPoint) : nullptr;
    // A camera point without a view has no position to give, so it falls through to the building's
    // base view. With neither, the target stays at the origin and only the offset moves it.
    if (point && point->View()) target = point->View()->Position();
    else if (building->BaseView()) target = building->BaseView()->WorldPosition();
    // The callback gets a weak copy, so the action remains the flag's owner and a callback kept by
    // the service doesn't prolong its life.
    std::weak_ptr<bool> alive = _alive;
    // No Finish() follows this call: finishing here would let the graph move on before the marker
    // has shown.
    _worldPointerService->ShowWorldPointer(target + offset.Get(), [this, alive] {
        if (auto a = alive.lock(); a && *a) Finish();
    });
}

ShowWorldPointerOverElement::~ShowWorldPointerOverElement() { *_alive = false; }

void ShowWorldPointerOverElement::OnEnter()
{
    platform::engine::GameObject* element = SceneElement.Get().get();
    if (!element) {
        // Nothing to point at (a district marker without a view, say): the graph goes on.
        Log::Error("#Tutorial# The world pointer's SceneElement holds no object.");
        Finish();
        return;
    }
    if (!_worldPointerService) {
        Finish();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // The position is read once on entry, so the service receives a fixed point and an element
    // that moves later is not tracked from here.
    _worldPointerService->ShowWorldPointer(element->transform()->position() + Offset.Get(), [this, alive] {
        if (auto a = alive.lock(); a && *a) Finish();
    });
}

void HideWorldPointerAction::OnEnter()
{
    if (_worldPointerService) _worldPointerService->HideWorldPointer();
    Finish();
}

} // namespace meta::tutorials
