/*
 * Holds tutorial progress in memory as a list of completed ids and a map from id to last step.
 * Completing a tutorial moves it from the map to the list. Loading replaces both and passes the
 * steps on to the matching settings, while generating hands both out for a save. Without a
 * settings provider only that passing on is left out.
 */
#include "meta/tutorials/DefaultTutorialProgressService.h"

#include "meta/tutorials/ITutorialSetting.h"
#include "meta/tutorials/ITutorialSettingsProvider.h"
#include "platform/di/Container.h"

#include <algorithm>

namespace meta::tutorials {

platform::di::NeedList DefaultTutorialProgressService::Needs()
{
    using platform::di::Need;
    return {Need::Optional<Secondary::ITutorialSettingsProvider>()};
}

void DefaultTutorialProgressService::Inject(platform::di::Container& container)
{
    InjectDependencies(container.TryResolve<Secondary::ITutorialSettingsProvider>());
}

void DefaultTutorialProgressService::InjectDependencies(std::shared_ptr<Secondary::ITutorialSettingsProvider> settings)
{
    _settings = std::move(settings);
}

void DefaultTutorialProgressService::CompleteStep(const std::string& tutorialId, int step)
{
    // The last call wins, even with a lower number: step 3 followed by step 2 leaves 2.
    _tutorialSteps.insert_or_assign(tutorialId, static_cast<std::int32_t>(step));
}

void DefaultTutorialProgressService::Complete(const std::string& tutorialId)
{
    // Keeps an id from entering the list twice when a tutorial is completed again.
    if (IsCompleted(tutorialId)) return;
    _completedTutorials.push_back(tutorialId);
    _tutorialSteps.erase(tutorialId);
}

bool DefaultTutorialProgressService::IsCompleted(const std::string& tutorialId) const
{
    return std::find(_completedTutorials.begin(), _completedTutorials.end(), tutorialId) != _completedTutorials.end();
}

void DefaultTutorialProgressService::LoadPersistentData(const TutorialsPersistentData& data)
{
    _completedTutorials.clear();
    _tutorialSteps.clear();
    std::vector<Secondary::ITutorialSetting*> settings;
    if (_settings) settings = _settings->GetTutorials();
    auto settingOf = [&settings](const std::string& id) -> Secondary::ITutorialSetting* {
        // Null entries are skipped, and the first setting with the id is taken.
        for (Secondary::ITutorialSetting* setting : settings)
            if (setting && setting->Id() == id) return setting;
        return nullptr;
    };
    // Ids no setting knows stay in the collections, so a save written now still holds them.
    for (const std::string& id : data.completedTutorials) {
        _completedTutorials.push_back(id);
        // A completed tutorial is stored without a step, so its setting is put at its full count:
        // one with 5 steps gets 5.
        if (Secondary::ITutorialSetting* setting = settingOf(id)) setting->SetLastCompletedStep(setting->Steps());
    }
    // Runs after the completed ids, so for an id present in both, the setting ends at the step
    // given here.
    for (const auto& [id, step] : data.tutorialsSteps) {
        _tutorialSteps.insert_or_assign(id, step);
        if (Secondary::ITutorialSetting* setting = settingOf(id)) setting->SetLastCompletedStep(step);
    }
}

TutorialsPersistentData DefaultTutorialProgressService::GeneratePersistentData() const
{
    TutorialsPersistentData data;
    data.completedTutorials = _completedTutorials;
    data.tutorialsSteps = _tutorialSteps;
    return data;
}

} // namespace meta::tutorials
