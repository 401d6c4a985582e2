/*
 * Pairs each request with its reply as soon as it is made, but completes it only in
 * DrainCompletions.
 */
#include "platform/net/FakeHttpClient.h"

namespace platform::net {

std::shared_ptr<HttpRequest> FakeHttpClient::PostForm(const std::string& url, const std::vector<FormField>& fields)
{
    return Record({"POST", url, fields, 0});
}

std::shared_ptr<HttpRequest> FakeHttpClient::Get(const std::string& url) { return Record({"GET", url, {}, 0}); }

std::shared_ptr<HttpRequest> FakeHttpClient::Record(Recorded r)
{
    r.frame = _frameSource ? _frameSource() : 0;
    _requests.push_back(r);
    HttpResponse reply;
    // A responder takes precedence and leaves queued replies untouched.
    if (_responder) {
        reply = _responder(r);
    } else if (!_replies.empty()) {
        reply = std::move(_replies.front());
        _replies.pop_front();
    } else {
        reply = {true, "no scripted reply", 0, {}};
    }
    auto request = std::make_shared<HttpRequest>();
    _pending.emplace_back(request, std::move(reply));
    return request;
}

void FakeHttpClient::DrainCompletions()
{
    if (_hold) return;
    // Emptied before completing, so a request made during a completion waits for the next drain
    // instead of changing the list being walked.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& [request, reply] : pending) request->Complete(std::move(reply));
}

} // namespace platform::net
