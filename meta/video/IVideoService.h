#pragma once

#include "meta/video/IVideoEventsListener.h"

#include <cstdint>
#include <memory>
#include <string>

namespace meta::video::Primary {

// The game's one way to watch a rewarded video. Its tick also runs the income-doubling timer down.
class IVideoService {
public:
    virtual ~IVideoService() = default;
    // Videos counted as watched over the installation's whole life.
    virtual std::int32_t TotalVideosWatched() const = 0;
    // True when a video can be shown now (the daily cap not reached and some network has one ready).
    virtual bool HasVideo() = 0;
    virtual void Initialize() = 0;
    // Forgets the pending listener: a video still showing then answers no one.
    virtual void Dispose() = 0;
    // Asks for a video; `context` is where in the game it was asked (the analytics zone). The listener is
    // kept until the answer; a second request before it replaces the listener.
    virtual void WatchVideo(const std::string& context, std::shared_ptr<IVideoEventsListener> listener) = 0;
    virtual void Tick(float deltaTime) = 0;
};

} // namespace meta::video::Primary
