#pragma once

#include <functional>
#include <utility>

namespace meta::video::Primary {

// What a screen or feature that asked for a rewarded video hears back: exactly one of these per
// request. The module never raises OnVideoError; it is there for listeners shared with other sources.
class IVideoEventsListener {
public:
    virtual ~IVideoEventsListener() = default;
    virtual void OnVideoFinished() = 0;
    virtual void OnVideoCanceled() = 0;
    virtual void OnVideoError() = 0;
};

// A listener made of callbacks, for callers that have no listener type of their own. Empty ones do nothing.
class VideoEventsCallbacks final : public IVideoEventsListener {
public:
    VideoEventsCallbacks(std::function<void()> onFinished, std::function<void()> onCanceled,
                         std::function<void()> onError = nullptr)
        : _onFinished(std::move(onFinished)), _onCanceled(std::move(onCanceled)), _onError(std::move(onError))
    {
    }
    void OnVideoFinished() override { if (_onFinished) _onFinished(); }
    void OnVideoCanceled() override { if (_onCanceled) _onCanceled(); }
    void OnVideoError() override { if (_onError) _onError(); }

private:
    std::function<void()> _onFinished;
    std::function<void()> _onCanceled;
    std::function<void()> _onError;
};

} // namespace meta::video::Primary
