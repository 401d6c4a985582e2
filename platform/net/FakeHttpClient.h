#pragma once

#include "platform/net/IHttpClient.h"

#include <deque>
#include <functional>

namespace platform::net {

// A scripted stand-in for tests: it records every request with the frame it was made in and
// answers from a queue of replies (or a responder), completing at the next drain like the real one.
class FakeHttpClient final : public IHttpClient {
public:
    struct Recorded {
        std::string method;   // "POST" or "GET"
        std::string url;
        std::vector<FormField> fields;
        int frame = 0;
    };
    using Responder = std::function<HttpResponse(const Recorded&)>;

    // frameSource tells the frame a request was made in (tests pass the application's frame count).
    explicit FakeHttpClient(std::function<int()> frameSource = {}) : _frameSource(std::move(frameSource)) {}

    std::shared_ptr<HttpRequest> PostForm(const std::string& url, const std::vector<FormField>& fields) override;
    std::shared_ptr<HttpRequest> Get(const std::string& url) override;
    void DrainCompletions() override;
    void Shutdown() override {}

    void QueueReply(HttpResponse reply) { _replies.push_back(std::move(reply)); }
    void QueueReply(int status, std::string body) { _replies.push_back({false, {}, status, std::move(body)}); }
    void QueueNetworkFailure(std::string error = "connection refused") { _replies.push_back({true, std::move(error), 0, {}}); }
    void SetResponder(Responder responder) { _responder = std::move(responder); }
    // Hold replies back until released, to test requests still in flight.
    void SetHold(bool hold) { _hold = hold; }

    const std::vector<Recorded>& requests() const { return _requests; }

private:
    std::shared_ptr<HttpRequest> Record(Recorded r);

    std::function<int()> _frameSource;
    Responder _responder;
    std::deque<HttpResponse> _replies;
    std::vector<Recorded> _requests;
    std::vector<std::pair<std::shared_ptr<HttpRequest>, HttpResponse>> _pending;
    bool _hold = false;
};

} // namespace platform::net
