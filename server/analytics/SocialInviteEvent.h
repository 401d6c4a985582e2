/*
 * Carries one free-text description, moved in at construction and readable by reference for as
 * long as the event itself lives.
 */
#pragma once

#include "server/analytics/IEvent.h"

#include <string>
#include <utility>

namespace server::analytics {

// The player invited someone.
class SocialInviteEvent : public IEvent {
public:
    explicit SocialInviteEvent(std::string description) : _description(std::move(description)) {}

    const std::string& description() const { return _description; }

private:
    std::string _description;
};

} // namespace server::analytics
