#pragma once

#include "meta/tutorials/ITutorialProgressService.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"
#include "platform/json/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace meta::tutorials {

class FireTutorialAnalyticsService;
namespace Secondary {
class ITutorialSettingsProvider;
}

// The game's tutorial progress, kept in the save. A tutorial whose recorded step reaches its setting's step
// count is completed by that step; the settings themselves are never written.
class FireTutorialProgressService : public Secondary::ITutorialProgressService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<Secondary::ITutorialProgressService>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<Secondary::ITutorialSettingsProvider> settings,
                            std::shared_ptr<FireTutorialAnalyticsService> analytics);

    void CompleteStep(const std::string& tutorialId, int step) override;
    void Complete(const std::string& tutorialId) override;
    bool IsCompleted(const std::string& tutorialId) const override;
    void LoadPersistentData(const TutorialsPersistentData& data) override;
    TutorialsPersistentData GeneratePersistentData() const override;

    // The step recorded for the tutorial, 0 when none.
    int StoredStep(const std::string& tutorialId) const;

private:
    std::shared_ptr<Secondary::ITutorialSettingsProvider> _settings;
    std::shared_ptr<FireTutorialAnalyticsService> _analytics;
    platform::json::OrderedMap<std::string, std::int32_t> _tutorialsSteps;
    std::vector<std::string> _completedTutorials;
};

} // namespace meta::tutorials
