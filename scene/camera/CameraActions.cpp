/*
 * Flow-graph actions that lock, unlock or zoom the camera through ICameraService, either directly
 * or on a building, square or unit looked up by id. Injection resolves the services with
 * TryResolve, and OnEnter tests each one before use, so a missing service leaves the camera alone
 * while the action still finishes. The building and square actions share LockOnPoint, which finds
 * a point by type, locks on its object and lets a camera point set the zoom. A failed lookup is
 * logged and ends the action without touching the camera.
 */
#include "scene/camera/CameraActions.h"

#include <string>

#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingView.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "scene/ICameraService.h"
#include "scene/points/IPointController.h"
#include "scene/points/PointView.h"
#include "scene/points/PointsSubController.h"
#include "scene/points/ePointType.h"
#include "scene/units/IUnitSystem.h"

namespace scene {

namespace {
// Takes the same view twice: as the pointer held and as the result of a dynamic_cast to Component.
// A view that is null or no Component gives null, and that null is what LockOnElement then
// receives.
platform::engine::GameObject* ObjectOf(const void* view, const platform::engine::Component* asComponent)
{
    return view && asComponent ? asComponent->gameObject() : nullptr;
}

// An output parameter the graph left unbound is skipped. Callers run this before any lock or zoom,
// since afterwards the factor read could already be the new one.
void StoreZoom(platform::fsm::FloatParam& variable, const ICameraService& camera)
{
    if (variable.Bound()) variable.Set(camera.ZoomFactor());
}
} // namespace

void CameraAction::Inject(platform::di::Container& container) { _cameraService = container.TryResolve<ICameraService>(); }

// Uses _cameraService untested: the OnEnter methods that get here through LockOnPoint check it
// first.
void CameraAction::ZoomOnPoint(const IPointController& point)
{
    if (auto* cameraPoint = dynamic_cast<const CameraPointView*>(point.View()))
        _cameraService->ZoomTo(cameraPoint->ZoomFactor(), 1.3f);
}

// The result tells whether a point of the type was found, not whether its view had an object to
// lock on. Callers use false to try their next choice.
bool CameraAction::LockOnPoint(const PointsSubController* points, int pointType)
{
    if (!points) return false;
    IPointController* point = points->FindFirstOfType(static_cast<ePointType>(pointType));
    if (!point) return false;
    auto* view = point->View();
    _cameraService->LockOnElement(ObjectOf(view, dynamic_cast<const platform::engine::Component*>(view)));
    ZoomOnPoint(*point);
    return true;
}

void LockCamera::OnEnter()
{
    if (_cameraService) _cameraService->Lock();
    Finish();
}

void UnlockCamera::OnEnter()
{
    if (_cameraService) _cameraService->Unlock();
    Finish();
}

void LockCameraOnElement::OnEnter()
{
    if (_cameraService) _cameraService->LockOnElement(SceneObject.Get().get());
    Finish();
}

// Finishes right after ZoomTo instead of waiting out zoomDuration; a graph that needs the zoom
// completed has to wait by itself.
void ZoomCamera::OnEnter()
{
    if (_cameraService) {
        StoreZoom(variableToStorePreviousFactor, *_cameraService);
        _cameraService->ZoomTo(zoomFactor.Get(), zoomDuration.Get());
    }
    Finish();
}

void LockCameraOnBuilding::Inject(platform::di::Container& container)
{
    CameraAction::Inject(container);
    _buildingsSystem = container.TryResolve<game::buildings::IBuildingsSystem>();
}

void LockCameraOnBuilding::OnEnter()
{
    const std::string& id = buildingId.Get();
    // A missing buildings system and an unknown id both end in the error branch below.
    auto building = _buildingsSystem ? _buildingsSystem->Find(id) : nullptr;
    if (!building) {
        kernel::Debug::LogError("#Flowchart# LogCameraOnBuilding - building with id " + id + " not found");
        Finish();
        return;
    }
    if (_cameraService) {
        StoreZoom(variableToStorePreviousZoomFactor, *_cameraService);
        if (!LockOnPoint(building->Points(), static_cast<int>(ePointType::CameraPoint))) {
            LockOnPoint(building->Points(), static_cast<int>(ePointType::WorldUI));
            // Without a camera point the building's own view is what the camera stays locked on.
            auto* view = building->BaseView();
            _cameraService->LockOnElement(ObjectOf(view, dynamic_cast<const platform::engine::Component*>(view)));
        }
    }
    Finish();
}

void LockCameraOnSquare::Inject(platform::di::Container& container)
{
    CameraAction::Inject(container);
    _squaresSystem = container.TryResolve<game::squares::ISquaresSystem>();
}

void LockCameraOnSquare::OnEnter()
{
    const std::string& id = squareId.Get();
    auto square = _squaresSystem ? _squaresSystem->FindById(id) : nullptr;
    if (!square) {
        kernel::Debug::LogError("#Flowchart# LockCameraOnSquare - square with id " + id + " not found");
        Finish();
        return;
    }
    if (_cameraService) {
        StoreZoom(variableToStorePreviousZoomFactor, *_cameraService);
        // A camera point is preferred as it can bring its own zoom; a WorldUI point is second.
        // With neither, the square has no further fallback and no lock is requested.
        if (!LockOnPoint(square->Points(), static_cast<int>(ePointType::CameraPoint)))
            LockOnPoint(square->Points(), static_cast<int>(ePointType::WorldUI));
    }
    Finish();
}

void LockCameraOnUnit::Inject(platform::di::Container& container)
{
    CameraAction::Inject(container);
    _unitSystem = container.TryResolve<IUnitSystem>();
}

void LockCameraOnUnit::OnEnter()
{
    const int id = vehicleId.Get();
    // The first unit whose model id equals vehicleId wins; the id is read once, before the search.
    auto unit = _unitSystem ? _unitSystem->FindFirst([id](const UnitController& u) { return u.model().id() == id; })
                            : nullptr;
    if (!unit) {
        kernel::Debug::LogError("#Flowchart# LockCameraOnUnit - unit with id " + std::to_string(id) + " not found");
        Finish();
        return;
    }
    if (_cameraService) {
        // A unit without a view passes null to the lock, and the optional zoom is still applied.
        _cameraService->LockOnElement(unit->view() ? unit->view()->SceneObject() : nullptr);
        if (zoom.Get()) _cameraService->ZoomTo(zoomFactor.Get(), zoomDuration.Get());
    }
    Finish();
}

} // namespace scene
