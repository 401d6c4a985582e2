#pragma once

#include "meta/video/EProvider.h"

#include <string>

namespace meta::video {

// One ad network as the video system asks it for videos.
class IVideoAdProvider {
public:
    virtual ~IVideoAdProvider() = default;
    virtual EProvider AdProvider() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual bool IsVideoAvailable() = 0;
    virtual void PreloadVideo() = 0;
    // True when the network took the request; its outcome comes later through the callbacks.
    virtual bool ShowVideo() = 0;
};

} // namespace meta::video
