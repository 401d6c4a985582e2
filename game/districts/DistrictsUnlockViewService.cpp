/*
 * Chooses which locked district the unlock marker stands for and where it stands, and borrows the
 * marker from a pool while one is needed. Refresh makes the choice, then Show or Hide applies it.
 * Initialize and Tick do not refresh, so callers must do so when a district's lock state changes.
 * One marker at most is held, and it is reused from one target to the next.
 */
#include "game/districts/DistrictsUnlockViewService.h"

#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"

#include <algorithm>

namespace game::districts {

using platform::di::Need;

platform::di::NeedList DistrictsUnlockViewService::Needs()
{
    return {Need::Of<IDistrictsSystem>(), Need::Of<IDistrictUnlockViewPool>()};
}

void DistrictsUnlockViewService::Inject(platform::di::Container& container)
{
    _districts = container.Resolve<IDistrictsSystem>();
    _pool = container.Resolve<IDistrictUnlockViewPool>();
}

void DistrictsUnlockViewService::Initialize() { _pool->Initialize(); }

void DistrictsUnlockViewService::Dispose()
{
    // The marker has to go back before the pool itself is disposed below.
    if (_view) {
        _pool->Despawn(_view);
        _view = nullptr;
    }
    _districtToUnlock = nullptr;
    _lastUnlocked = nullptr;
    _pool->Dispose();
}

void DistrictsUnlockViewService::Tick(float deltaTime)
{
    if (_view) _view->Tick(deltaTime);
}

void DistrictsUnlockViewService::Refresh()
{
    // The system keeps its records' order; the walk goes by number whatever that order is.
    auto system = _districts.lock();
    // With the registry gone, the previous choice and marker stay as they were.
    if (!system) return;
    auto all = system->Districts();
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->Number() < b->Number(); });
    _districtToUnlock = nullptr;
    _lastUnlocked = nullptr;
    for (const auto& district : all) {
        if (district->IsUnlocked()) {
            // A raw pointer outlives the local list because the registry still owns the district;
            // it holds until that district is removed.
            _lastUnlocked = district.get();
            continue;
        }
        _districtToUnlock = district.get();
        // Stops at the first gap: with 1 and 3 unlocked but 2 locked, the target is 2 and the last
        // unlocked is 1. With all unlocked there is no target, and the marker is hidden.
        break;
    }
    if (_districtToUnlock) Show();
    else Hide();
}

// Requires _districtToUnlock to be set, since it is dereferenced here; Refresh checks that before
// calling.
void DistrictsUnlockViewService::Show()
{
    glm::vec3 point(0.0f);
    if (_lastUnlocked && _lastUnlocked->View()) {
        point = _lastUnlocked->View()->NextDistrictUnlockPoint();
    } else {
        kernel::Debug::LogWarning("#Districts# No unlocked district view before district " +
                                  std::to_string(_districtToUnlock->Number()) +
                                  " to place its unlock marker; it stands at the origin.");
    }
    if (!_view) _view = _pool->Spawn();
    // Runs for a reused marker too, which moves it to the new district. If the pool gave none,
    // nothing is shown and the next Refresh tries again.
    if (_view) _view->Show(*_districtToUnlock, point);
}

void DistrictsUnlockViewService::Hide()
{
    if (!_view) return;
    _view->Hide();
    _pool->Despawn(_view);
    // Cleared so that Tick stops driving a returned marker and the next Show spawns one.
    _view = nullptr;
}

} // namespace game::districts
