/*
 * Records how far the player is in each tutorial and which ones are finished, and reports both to
 * analytics. CompleteStep stores the step, compares it with the step count in the tutorial's
 * setting and passes on to Complete when the count is reached. Settings and analytics may both be
 * missing: progress is still stored, but without settings no tutorial counts as completed.
 */
#include "meta/tutorials/game/FireTutorialProgressService.h"

#include "meta/tutorials/ITutorialSetting.h"
#include "meta/tutorials/ITutorialSettingsProvider.h"
#include "meta/tutorials/game/FireTutorialAnalyticsService.h"
#include "platform/di/Container.h"

#include <algorithm>

namespace meta::tutorials {

platform::di::NeedList FireTutorialProgressService::Needs()
{
    using platform::di::Need;
    return {Need::Optional<Secondary::ITutorialSettingsProvider>(), Need::Optional<FireTutorialAnalyticsService>()};
}

void FireTutorialProgressService::Inject(platform::di::Container& container)
{
    InjectDependencies(container.TryResolve<Secondary::ITutorialSettingsProvider>(),
                       container.TryResolve<FireTutorialAnalyticsService>());
}

void FireTutorialProgressService::InjectDependencies(std::shared_ptr<Secondary::ITutorialSettingsProvider> settings,
                                                     std::shared_ptr<FireTutorialAnalyticsService> analytics)
{
    _settings = std::move(settings);
    _analytics = std::move(analytics);
}

void FireTutorialProgressService::CompleteStep(const std::string& tutorialId, int step)
{
    // Stored before the check below, because IsCompleted reads this entry: with 3 steps, storing 3
    // makes 3 >= 3 true and the tutorial is finished in this same call.
    _tutorialsSteps.insert_or_assign(tutorialId, static_cast<std::int32_t>(step));
    const bool completed = IsCompleted(tutorialId);
    if (_analytics) _analytics->SendTutorialStepCompletedAnalytic(tutorialId, step);
    // The first step is the start: it never completes a tutorial, even one of a single step.
    if (step == 1) {
        if (_analytics) _analytics->SendTutorialStartedAnalytic(tutorialId);
        return;
    }
    if (completed) Complete(tutorialId);
}

void FireTutorialProgressService::Complete(const std::string& tutorialId)
{
    // Added only if absent, so finishing a tutorial again does not lengthen the saved list.
    if (std::find(_completedTutorials.begin(), _completedTutorials.end(), tutorialId) == _completedTutorials.end())
        _completedTutorials.push_back(tutorialId);
    if (_analytics) _analytics->SendTutorialFinishedAnalytic(tutorialId);
}

bool FireTutorialProgressService::IsCompleted(const std::string& tutorialId) const
{
    Secondary::ITutorialSetting* setting = _settings ? _settings->FindTutorial(tutorialId) : nullptr;
    if (!setting) return false;
    if (StoredStep(tutorialId) >= setting->Steps()) return true;
    return std::find(_completedTutorials.begin(), _completedTutorials.end(), tutorialId) != _completedTutorials.end();
}

int FireTutorialProgressService::StoredStep(const std::string& tutorialId) const
{
    auto found = _tutorialsSteps.find(tutorialId);
    // Steps count from 1, so 0 stands for a tutorial not yet begun.
    return found == _tutorialsSteps.end() ? 0 : found->second;
}

void FireTutorialProgressService::LoadPersistentData(const TutorialsPersistentData& data)
{
    // Replaces the current progress instead of merging, so steps recorded before loading are lost.
    _tutorialsSteps = data.tutorialsSteps;
    _completedTutorials = data.completedTutorials;
}

TutorialsPersistentData FireTutorialProgressService::GeneratePersistentData() const
{
    TutorialsPersistentData data;
    data.tutorialsSteps = _tutorialsSteps;
    data.completedTutorials = _completedTutorials;
    return data;
}

} // namespace meta::tutorials
