/*
 * Holds the short tasks that bring a loaded game into play: spawning units, simulating the time
 * away, refreshing the unlock marker, trying a tutorial and sending an event to a state machine.
 * Each does its work inside DoStart and completes there, also when it finds nothing to do. The
 * time-away and tutorial tasks share the welcome-back controller: the first sets its hasToShow
 * flag and the second reads it, so the simulation has to run first.
 */
#include "game/TaskRefreshDistrictUnlockView.h"
#include "game/TaskSendEventoToFsm.h"
#include "game/TaskSimulateOffline.h"
#include "game/TaskSpawnUnits.h"
#include "game/TaskTryStartTutorial.h"

#include "game/away/AwayService.h"
#include "game/away/AwaySettings.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictView.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/stations/FireStationController.h"
#include "kernel/assertions/Debug.h"
#include "meta/FireTutorialsHelper.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "ui/welcomeback/WelcomeBackMenuController.h"

namespace game {

using platform::di::Need;

// ---- units ----

platform::di::NeedList TaskSpawnUnits::Needs()
{
    auto needs = kernel::Task::Needs();
    needs.push_back(Need::Of<districts::IDistrictsSystem>());
    return needs;
}

void TaskSpawnUnits::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _districtsSystem = container.Resolve<districts::IDistrictsSystem>();
}

void TaskSpawnUnits::DoStart()
{
    // Locked districts are left out here, so the warning below speaks only of districts that
    // should have had units.
    auto unlocked = _districtsSystem->FindAll([](const districts::DistrictController& d) { return d.IsUnlocked(); });
    for (const auto& district : unlocked) {
        // Both the holder and the station inside it may be null; either case ends in the warning
        // instead of a null dereference.
        auto* holder = district->FireStation();
        const auto* station = holder ? holder->FireStation().get() : nullptr;
        // A district whose scene did not load has no station to spawn at; the rest still get theirs.
        if (!station || !station->Units()) {
            kernel::Debug::LogWarning("#Units# District " + std::to_string(district->Number()) +
                                      " is unlocked but has no fire station; no units are spawned there.");
            continue;
        }
        // The units object works out by itself what to spawn; this task only says when.
        station->Units()->Refresh();
    }
    Complete();
}

// ---- time away ----

platform::di::NeedList TaskSimulateOffline::Needs()
{
    auto needs = kernel::Task::Needs();
    needs.push_back(Need::Of<IAwayTimeService>());
    needs.push_back(Need::Of<IAwayService>());
    needs.push_back(Need::Of<AwaySettings>());
    needs.push_back(Need::Of<ui::WelcomeBackMenuController>());
    return needs;
}

void TaskSimulateOffline::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _awayTimeService = container.Resolve<IAwayTimeService>();
    _awayService = container.Resolve<IAwayService>();
    _awaySettings = container.Resolve<AwaySettings>();
    _welcomeBackMenuController = container.Resolve<ui::WelcomeBackMenuController>();
}

void TaskSimulateOffline::DoStart()
{
    // A result of an earlier entry was paid then or is stale now; it must not be paid on this one.
    _welcomeBackMenuController->ClearResult();
    // AwayTimeService gives 0 when there is no save model, so 0 means there is no moment to count
    // from and the simulation is skipped.
    const std::int32_t start = _awayTimeService->CalculateTimeAwayStartTime();
    if (start != 0) {
        // Lowered before the time is checked, so an absence that is too short leaves the screen
        // closed and the tutorial free to start.
        _welcomeBackMenuController->hasToShow = false;
        const std::int32_t seconds = _awayService->CalculateLimitedTimeAway();
        // A save ahead of the clock gives a negative time: there is nothing to simulate.
        if (seconds >= 0 && seconds >= _awaySettings->minimunSecondsToSimulate) {
            // With a minimum of 60, an absence of 59 s stops before this line and one of 60 s gets
            // here.
            _welcomeBackMenuController->hasToShow = true;
            // The simulation also changes statistics, fires and the game clock, so it must run
            // once per return. The money it made is only a figure in the result handed over here.
            _welcomeBackMenuController->SetData(_awayService->SimulateGame(seconds));
        }
    }
    Complete();
}

// ---- unlock marker ----

platform::di::NeedList TaskRefreshDistrictUnlockView::Needs()
{
    auto needs = kernel::Task::Needs();
    needs.push_back(Need::Of<districts::IDistrictsUnlockViewService>());
    return needs;
}

void TaskRefreshDistrictUnlockView::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _viewService = container.Resolve<districts::IDistrictsUnlockViewService>();
}

void TaskRefreshDistrictUnlockView::DoStart()
{
    _viewService->Refresh();
    Complete();
}

// ---- tutorial ----

platform::di::NeedList TaskTryStartTutorial::Needs()
{
    auto needs = kernel::Task::Needs();
    needs.push_back(Need::Of<meta::FireTutorialsHelper>());
    needs.push_back(Need::Of<ui::WelcomeBackMenuController>());
    return needs;
}

void TaskTryStartTutorial::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _tutorialsHelper = container.Resolve<meta::FireTutorialsHelper>();
    _welcomeBackMenuController = container.Resolve<ui::WelcomeBackMenuController>();
}

void TaskTryStartTutorial::DoStart()
{
    // Reads the flag as the time-away task left it; starting a tutorial now would put it on top of
    // the welcome-back screen.
    if (!_welcomeBackMenuController->hasToShow)
        _tutorialsHelper->TryStartTutorial(_tutorialsHelper->tutorialsToStartOnGameFlow);
    Complete();
}

// ---- state machines ----

void TaskSendEventoToFsm::DoStart()
{
    // A missing machine is logged and the task still completes, so a bad scene reference does not
    // stop the graph.
    if (auto* machine = fsm.get()) machine->SendEvent(eventName);
    else platform::engine::Log::Error("#Tasks# " + ToString() + " has no state machine to send \"" + eventName + "\" to.");
    Complete();
}

} // namespace game
