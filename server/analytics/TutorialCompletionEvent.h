#pragma once

#include "server/analytics/IEvent.h"

#include <string>
#include <utility>

namespace server::analytics {

// A tutorial the player finished; always a success.
class TutorialCompletionEvent : public IEvent {
public:
    explicit TutorialCompletionEvent(std::string tutorialId) : _tutorialId(std::move(tutorialId)) {}

    const std::string& tutorialId() const { return _tutorialId; }
    bool success() const { return _success; }

private:
    std::string _tutorialId;
    bool _success = true;
};

} // namespace server::analytics
