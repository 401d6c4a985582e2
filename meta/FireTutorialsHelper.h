#pragma once

#include <string>
#include <vector>

namespace meta {

// Starts the tutorial the runner finds due. No tutorial is authored, so none ever starts.
class FireTutorialsHelper {
public:
    virtual ~FireTutorialsHelper() = default;
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual bool TryStartTutorial(const std::vector<std::string>& allowedTutorials)
    {
        (void)allowedTutorials;
        return false;
    }
    // The tutorials allowed to start from the game's own flow (after the welcome-back screen, say).
    bool TryStartAnyTutorial() { return TryStartTutorial(tutorialsToStartOnGameFlow); }
    std::vector<std::string> tutorialsToStartOnGameFlow;
};

} // namespace meta
