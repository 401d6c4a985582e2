#pragma once

#include <string>

namespace meta::tutorials::Primary {

// The tutorial runner: finds the tutorial that is due, starts and finishes it, and passes gameplay event
// ids to the one that is current.
class ITutorialsService {
public:
    virtual ~ITutorialsService() = default;
    // Requests that would interrupt a tutorial wait for none to run.
    virtual bool IsAnyTutorialRunning() const = 0;
    virtual void Initialize() = 0;
    // The first due tutorial in settings order, or "Unknown".
    virtual std::string FindTutorialToStart() = 0;
    virtual void CompleteCompletedTutorials() = 0;
    virtual void StartTutorial(const std::string& tutorialId) = 0;
    virtual void FinishTutorial(const std::string& tutorialId) = 0;
    virtual void OnGameplayEventTriggered(const std::string& eventId) = 0;
    virtual void Dispose() = 0;
};

} // namespace meta::tutorials::Primary
