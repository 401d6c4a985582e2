/*
 * Finds the fire station closest to the camera's focus and shows its district number, punching the
 * icon when the number changes. Injection stores the services, Refresh queries them, and
 * ChangeToStation writes the label and starts the tween. The last number shown links the two and
 * keeps an unchanged station from animating again.
 */
#include "ui/mainmenu/FirestationButtonWidget.h"

#include "game/stations/ClosestFireStation.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/ICameraService.h"

#include <string>

namespace ui {

platform::di::NeedList FirestationButtonWidget::Needs()
{
    // Both are optional: without a stations system Refresh does nothing, and without a camera it
    // measures from the world origin.
    return {platform::di::Need::Optional<game::stations::IFireStationsSystem>(),
            platform::di::Need::Optional<scene::ICameraService>()};
}

void FirestationButtonWidget::Inject(platform::di::Container& container)
{
    InjectDependencies(container.TryResolve<game::stations::IFireStationsSystem>(),
                       container.TryResolve<scene::ICameraService>());
}

void FirestationButtonWidget::InjectDependencies(std::shared_ptr<game::stations::IFireStationsSystem> stations,
                                                 std::shared_ptr<scene::ICameraService> camera)
{
    _fireStationsSystem = std::move(stations);
    _cameraService = std::move(camera);
}

void FirestationButtonWidget::Refresh()
{
    if (!_fireStationsSystem) return;
    const glm::vec3 focus = _cameraService ? _cameraService->FocusedPoint() : glm::vec3(0.0f);
    const game::stations::FireStationController* station =
        game::stations::FindClosestFireStation(*_fireStationsSystem, focus);
    // With 1 shown and district 3 now closest, 3 is written and the icon punched; the next call
    // finds 3 again and does nothing. If no station is found, the old number stays.
    if (station && station->DistrictNumber() != _lastStation) ChangeToStation(station->DistrictNumber());
}

void FirestationButtonWidget::ChangeToStation(int stationNumber)
{
    // Stored before the handles are checked, so a widget without a label or icon does not repeat
    // the change on every Refresh.
    _lastStation = stationNumber;
    if (platform::ui::Text* label = _text.get()) label->text = std::to_string(stationNumber);
    platform::ui::RectTransform* icon = _icon.get();
    if (!icon) return;
    // A punch still running ends at its rest scale first, so punches never stack up into a drift.
    platform::engine::Transform* transform = icon->transform();
    platform::tween::TweenManager::Current().Kill(static_cast<const void*>(transform), true);
    platform::tween::DoPunchScale(*transform, glm::vec3(PUNCH, PUNCH, PUNCH), PUNCH_SECONDS, 1, 1.0f);
}

} // namespace ui
