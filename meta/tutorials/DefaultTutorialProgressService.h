#pragma once

#include "meta/tutorials/ITutorialProgressService.h"
#include "platform/di/IInjectable.h"
#include "platform/json/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace meta::tutorials {

namespace Secondary {
class ITutorialSettingsProvider;
}

// Progress for a game without a store of its own: the completed ids and the step reached in the others. A
// load also tells each configured tutorial the step it stands at.
class DefaultTutorialProgressService : public Secondary::ITutorialProgressService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<Secondary::ITutorialProgressService>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<Secondary::ITutorialSettingsProvider> settings);

    void CompleteStep(const std::string& tutorialId, int step) override;
    void Complete(const std::string& tutorialId) override;
    bool IsCompleted(const std::string& tutorialId) const override;
    void LoadPersistentData(const TutorialsPersistentData& data) override;
    TutorialsPersistentData GeneratePersistentData() const override;

private:
    std::shared_ptr<Secondary::ITutorialSettingsProvider> _settings;
    std::vector<std::string> _completedTutorials;
    platform::json::OrderedMap<std::string, std::int32_t> _tutorialSteps;
};

} // namespace meta::tutorials
