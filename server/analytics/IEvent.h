#pragma once

namespace server::analytics {

// Marker of every analytics record. Records are plain values made by the sender and handed over by
// reference; nothing keeps them after SendEvent returns.
class IEvent {
public:
    virtual ~IEvent() = default;
};

} // namespace server::analytics
