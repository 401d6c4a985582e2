/*
 * Lets a goal through once by keeping a local mark for its id. Reach tests the mark, saves it, and
 * only then calls the server and the listener.
 */
#include "meta/goals/GoalSystem.h"

#include "platform/di/Container.h"

namespace meta {

platform::di::NeedList GoalSystem::Needs()
{
    using platform::di::Need;
    return {Need::Of<goals::ILocalPersistentDataService>(), Need::Of<goals::IRemoteService>(), Need::Of<goals::IDimensionService>(),
            Need::Optional<IGoalsEventListener>()};
}

void GoalSystem::Inject(platform::di::Container& container)
{
    _localPersistentDataService = container.Resolve<goals::ILocalPersistentDataService>();
    _remoteService = container.Resolve<goals::IRemoteService>();
    _dimensionService = container.Resolve<goals::IDimensionService>();
    _listener = container.TryResolve<IGoalsEventListener>();
    // The remote service is passed in rather than injected, since RemoteService itself needs
    // IDimensionService and the two would form a cycle.
    _dimensionService->SetupDimensions(*_remoteService);
}

bool GoalSystem::Reach(const std::string& goalId)
{
    if (_localPersistentDataService->Has(goalId)) return false;
    // Marked before it is sent: a crash in between loses the report instead of repeating it.
    _localPersistentDataService->Save(goalId);
    // Without preferences to keep the mark the goal would be reported at every start: nothing is sent.
    if (!_localPersistentDataService->Has(goalId)) return false;
    _remoteService->Reach(goalId);
    if (_listener) _listener->OnGoalReached(goalId);
    return true;
}

bool GoalSystem::HasReached(const std::string& goalId) { return _localPersistentDataService->Has(goalId); }

} // namespace meta
