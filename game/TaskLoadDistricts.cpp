/*
 * Brings the districts in one at a time as a start-up task. DoStart starts a coroutine that awaits
 * each district's scene, then refreshes what depends on the districts, and reports completion at
 * its very end. An await may outlast the task itself, so the routine checks that the task still
 * exists before touching its members again.
 */
#include "game/TaskLoadDistricts.h"

#include "game/currencies/IMoneyPerSecondService.h"
#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Handle.h"
#include "scene/loading/DistrictDecorationSubController.h"
#include "scene/loading/DistrictSceneSubController.h"
#include "scene/loading/DistrictTrafficSubController.h"
#include "scene/ICameraService.h"
#include "scene/IFogOfWarService.h"

#include <algorithm>

namespace game {

using platform::di::Need;

platform::di::NeedList TaskLoadDistricts::Needs()
{
    auto needs = kernel::Task::Needs();
    needs.push_back(Need::Of<districts::IDistrictsSystem>());
    needs.push_back(Need::Of<scene::IFogOfWarService>());
    needs.push_back(Need::Of<scene::ICameraService>());
    needs.push_back(Need::Of<currencies::IMoneyPerSecondService>());
    return needs;
}

void TaskLoadDistricts::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _districts = container.Resolve<districts::IDistrictsSystem>();
    _fogOfWarService = container.Resolve<scene::IFogOfWarService>();
    _cameraService = container.Resolve<scene::ICameraService>();
    _moneyPerSecond = container.Resolve<currencies::IMoneyPerSecondService>();
}

// The member keeps the coroutine object beyond this call; DoStart can return while districts are
// still loading.
void TaskLoadDistricts::DoStart() { _routine = LoadDistricts(); }

platform::engine::Task<void> TaskLoadDistricts::LoadDistricts()
{
    // The task is a scene component: if its scene goes while districts load, the routine stops there.
    auto self = platform::engine::Handle<platform::engine::Component>::From(this);
    // Highest unlocked number, not a count: with 1 and 3 unlocked and 2 locked it ends at 3. With
    // none unlocked it stays 1, so the camera limits still get a district number.
    int lastUnlocked = 1;
    for (const auto& district : _districts->Districts()) {
        if (district->Scene()) co_await district->Scene()->LoadScene();
        if (!self.get()) co_return;
        if (district->IsUnlocked()) {
            if (district->Decoration()) district->Decoration()->Refresh();
            lastUnlocked = std::max(lastUnlocked, district->Number());
        }
        // Runs for locked districts too, unlike the decoration refresh above.
        if (district->Squares()) district->Squares()->RefreshBuildIndicator();
    }
    co_await _fogOfWarService->RefreshFog();
    if (!self.get()) co_return;
    _cameraService->RefreshLimits(lastUnlocked);
    _moneyPerSecond->Refresh();
    // The early returns skip this, so an abandoned load never reports itself complete.
    Complete();
}

} // namespace game
