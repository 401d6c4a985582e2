#pragma once

#include "server/analytics/IEvent.h"

#include <cstdint>
#include <string>
#include <utility>

namespace server::analytics {

// A step of a rewarded video ad in a zone, shown by an ad provider.
class VideoAdEvent : public IEvent {
public:
    enum class VIDEO_AD_EVENT_ACTION : int32_t { Printed = 0, Cancelled = 1, Saw = 2, Available = 3, NoVideos = 4, MaxVideos = 5 };

    VideoAdEvent(VIDEO_AD_EVENT_ACTION action, std::string zone, std::string adProvider)
        : _action(action), _zone(std::move(zone)), _adProvider(std::move(adProvider))
    {
    }

    const std::string& Name() const { return _name; }
    VIDEO_AD_EVENT_ACTION action() const { return _action; }
    const std::string& zone() const { return _zone; }
    const std::string& adProvider() const { return _adProvider; }

private:
    std::string _name = "VIDEO";
    VIDEO_AD_EVENT_ACTION _action;
    std::string _zone;
    std::string _adProvider;
};

// "Printed" ... "MaxVideos"; any other value as its decimal digits.
std::string ToString(VideoAdEvent::VIDEO_AD_EVENT_ACTION action);

} // namespace server::analytics
