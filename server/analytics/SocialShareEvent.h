/*
 * Holds a single description that is set once, by move, and handed out as a reference into the
 * event, without copying.
 */
#pragma once

#include "server/analytics/IEvent.h"

#include <string>
#include <utility>

namespace server::analytics {

// The player shared something.
class SocialShareEvent : public IEvent {
public:
    explicit SocialShareEvent(std::string description) : _description(std::move(description)) {}

    const std::string& description() const { return _description; }

private:
    std::string _description;
};

} // namespace server::analytics
