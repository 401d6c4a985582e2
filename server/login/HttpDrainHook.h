#pragma once

#include "platform/engine/Application.h"
#include "platform/net/IHttpClient.h"

#include <memory>

namespace server {

// Hands a transport's completions to their waiters once per frame, in the asynchronous phase, for a
// component whose routines wait on requests. Draining is idempotent, so two owners of one transport
// do no harm.
class HttpDrainHook {
public:
    HttpDrainHook() = default;
    HttpDrainHook(const HttpDrainHook&) = delete;
    HttpDrainHook& operator=(const HttpDrainHook&) = delete;
    ~HttpDrainHook() { Release(); }

    void Ensure(const std::shared_ptr<platform::net::IHttpClient>& http)
    {
        if (_id || !http) return;
        auto* app = platform::engine::Application::TryCurrent();
        if (!app) return;
        std::weak_ptr<platform::net::IHttpClient> weak = http;
        _id = app->AddHook(platform::engine::FramePhase::Async, [weak] {
            if (auto client = weak.lock()) client->DrainCompletions();
        });
        _owner = app;
    }

    void Release()
    {
        if (_id && _owner && platform::engine::Application::TryCurrent() == _owner) _owner->RemoveHook(_id);
        _id = 0;
        _owner = nullptr;
    }

private:
    platform::engine::HookId _id = 0;
    platform::engine::Application* _owner = nullptr;
};

} // namespace server
