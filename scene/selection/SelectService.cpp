/*
 * Casts a ray from a screen position and reports the buildings it hits to the listener. Input
 * arrives by two routes: Tick polls for a new press and looks only for fire stations, while the
 * tap handler added in Initialize looks for any building. Both first ask whether the pointer is
 * over the interface, then share Select, with _onlyFireStation telling it which route called.
 * Inject has to come before the first selection, and Dispose must take the handler off again.
 */
#include "scene/selection/SelectService.h"

#include "game/buildings/BuildingSubControllers.h"
#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingView.h"
#include "game/buildings/IBuildingsSystem.h"
#include "game/select/ISelectSettings.h"
#include "game/stations/FireStationController.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/gestures/Gestures.h"
#include "platform/gestures/InterfacePointer.h"
#include "scene/ISelectEventsListener.h"

namespace scene {

using platform::di::Need;

// Names the same four types that Inject resolves, so the two have to change together.
platform::di::NeedList SelectService::Needs()
{
    return {Need::Of<ISelectCameraService>(), Need::Of<game::ISelectSettings>(),
            Need::Of<game::buildings::IBuildingsSystem>(), Need::Of<ISelectEventsListener>()};
}

void SelectService::Inject(platform::di::Container& container)
{
    _cameraService = container.Resolve<ISelectCameraService>();
    _settings = container.Resolve<game::ISelectSettings>();
    _buildingsSystem = container.Resolve<game::buildings::IBuildingsSystem>();
    _listener = container.Resolve<ISelectEventsListener>();
}

void SelectService::Initialize()
{
    // The pointer doubles as the started flag, so a second call adds no second handler.
    if (_gestures) return;
    _gestures = &platform::gestures::Gestures::Current();
    // The handler captures this and must not outlive the object; Dispose removes it by the id kept
    // here.
    _tapId = _gestures->onSimpleTap.Add([this](glm::vec2 position) { OnSimpleTap(position); });
}

// The stored pointer is only compared with the application's present gesture source and used on a
// match, so a source that is gone is not dereferenced. The destructor calls this again, which then
// returns at once.
void SelectService::Dispose()
{
    if (!_gestures) return;
    // At shutdown the source may have gone with its application.
    if (auto* app = platform::engine::Application::TryCurrent();
        app && app->GetService<platform::gestures::Gestures>() == _gestures)
        _gestures->onSimpleTap.Remove(_tapId);
    _gestures = nullptr;
}

void SelectService::Tick(float)
{
    const auto& input = platform::engine::Input::Current();
    const bool touched = input.touchCount() > 0;
    glm::vec2 position;
    if (touched) {
        // Only the frame the finger touches down (a quick tap may also lift in that frame).
        if (!input.TouchBeganThisFrame(0)) return;
        position = input.GetTouch(0).position;
    } else {
        // Without touches the mouse's first button is the finger.
        if (!input.GetMouseButtonDown(0)) return;
        position = input.mousePosition();
    }
    // Asked only of a press: most frames have none, and the interface's answer costs a service lookup.
    const int pointer = touched ? input.GetTouch(0).fingerId : -1;
    if (platform::gestures::InterfacePointer::Current().IsPointerOverInterface(pointer)) return;
    // Narrows Select to fire stations for this one call. It is reset afterwards because Select is
    // public and a direct call should report buildings.
    _onlyFireStation = true;
    Select(position);
    _onlyFireStation = false;
}

void SelectService::OnSimpleTap(glm::vec2 position)
{
    const auto& input = platform::engine::Input::Current();
    // The finger may have lifted by the time the tap is reported; -1 is passed then, as for the
    // mouse in Tick.
    const int pointer = input.touchCount() > 0 ? input.GetTouch(0).fingerId : -1;
    if (platform::gestures::InterfacePointer::Current().IsPointerOverInterface(pointer)) return;
    _onlyFireStation = false;
    Select(position);
}

void SelectService::Select(const glm::vec2& screenPoint)
{
    auto* camera = _cameraService ? _cameraService->FindWorldCamera() : nullptr;
    // This also covers a call before Inject, as _settings and _listener are set along with
    // _buildingsSystem.
    if (!camera || !_buildingsSystem) return;
    const auto hits = platform::engine::Physics::Current().RaycastAll(
        camera->ScreenPointToRay(screenPoint), platform::engine::Physics::Infinity, _settings->GetSelectLayerMask());
    if (hits.empty()) return;

    _candidates.clear();
    for (const auto& hit : hits) {
        auto* object = hit.collider ? hit.collider->gameObject() : nullptr;
        auto* view = object ? object->GetComponent<game::buildings::IBuildingView>() : nullptr;
        if (!view) continue;
        auto building = _buildingsSystem->FindFirst(
            [view](const game::buildings::IBuildingController& b) { return b.BaseView() == view; });
        if (!building) continue;
        // On a press, stations are reported as they are met and nothing becomes a candidate, so
        // the money rule below does not apply.
        if (_onlyFireStation) {
            if (auto* station = dynamic_cast<game::stations::FireStationController*>(building.get()))
                _listener->OnFireStationSelected(*station);
            continue;
        }
        // A building without a money controller counts as holding none.
        const bool hasMoney = building->Money() && building->Money()->Amount() > 0;
        _candidates.push_back(Candidate{std::move(building), hasMoney});
    }
    if (_onlyFireStation || _candidates.empty()) return;

    // One building with money shuts out all those without: amounts of 0, 50 and 0 report only the
    // second, while 0 and 0 report both.
    bool anyMoney = false;
    for (const Candidate& c : _candidates) anyMoney = anyMoney || c.hasMoney;
    // The list is copied out first: a listener may start another selection.
    const auto candidates = std::move(_candidates);
    _candidates.clear();
    for (const Candidate& c : candidates)
        if (!anyMoney || c.hasMoney) _listener->OnBuildingSelected(*c.building);
}

} // namespace scene
