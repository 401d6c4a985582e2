/*
 * Runs each text download as a coroutine that sends a GET, waits for its completion and tries
 * again after a connection failure. The per-frame hook held by _drain delivers those completions,
 * so it has to be in place before a request is awaited.
 */
#include "server/login/GenericDownloader.h"

#include "platform/di/Container.h"
#include "platform/engine/Await.h"
#include "platform/engine/Log.h"
#include "platform/net/IHttpClient.h"

namespace server {

platform::di::NeedList GenericDownloader::Needs()
{
    return {platform::di::Need::Optional<platform::net::IHttpClient>()};
}

void GenericDownloader::Inject(platform::di::Container& container)
{
    _http = container.TryResolve<platform::net::IHttpClient>();
}

void GenericDownloader::StopEngine() { platform::engine::StopAllRoutines(*this); }

void GenericDownloader::OnDestroy() { _drain.Release(); }

void GenericDownloader::DownloadText(const std::string& url, std::int32_t retries, float /*seconds*/, OnText onOk,
                                     OnCode onFail)
{
    platform::engine::StartRoutine(*this, Download(url, retries, std::move(onOk), std::move(onFail)));
}

// The url and callbacks are taken by value because the coroutine outlives the DownloadText call
// that supplied them.
platform::engine::Routine GenericDownloader::Download(std::string url, std::int32_t retries, OnText onOk,
                                                      OnCode onFail)
{
    // With zero or negative retries the loop is never entered, so neither callback runs.
    while (retries > 0) {
        if (!_http) {
            platform::engine::Log::Error("ERROR DOWNLOADING " + url + " Pending retries: " + std::to_string(retries));
            // Without a client the tries are used up at once, with no wait: retries of 3 logs 3, 2
            // and 1 pending, then reports code 0.
            if (--retries <= 0) {
                if (onFail) onFail(0);
                co_return;
            }
            continue;
        }
        _drain.Ensure(_http);
        auto request = _http->Get(url);
        co_await platform::engine::Await(request);
        const auto& response = request->response();
        if (!response.networkError) {
            if (onOk) onOk(response.body);
            co_return;
        }
        platform::engine::Log::Error("ERROR DOWNLOADING " + url + " Pending retries: " + std::to_string(retries));
        if (--retries <= 0) {
            // No reply came, so the code is the client's "no response" status.
            if (onFail) onFail(static_cast<std::int32_t>(response.status));
            co_return;
        }
    }
}

} // namespace server
