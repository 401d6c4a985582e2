#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace server {

// Fetches a text by GET, retrying connection failures. Operations in slot order.
class IGenericDownloader {
public:
    using OnText = std::function<void(const std::string&)>;
    using OnCode = std::function<void(std::int32_t)>;

    virtual ~IGenericDownloader() = default;
    virtual void InitEngine() = 0;
    // Stops every download still running; none of their callbacks runs afterwards.
    virtual void StopEngine() = 0;
    // `retries` is the number of tries; `seconds` is accepted and not used (no pause, no time-out of
    // its own). An HTTP error status is a success whose text is the error page.
    virtual void DownloadText(const std::string& url, std::int32_t retries, float seconds, OnText onOk,
                              OnCode onFail) = 0;
};

} // namespace server
