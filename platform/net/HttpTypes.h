#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::net {

struct FormField {
    std::string name;
    std::string value;
};

// A network-level failure has no HTTP reply (refused, reset, closed before the reply, time-out, bad
// address) and carries an error text. Anything else is a reply with its status, 500 included.
struct HttpResponse {
    bool networkError = false;
    std::string error;
    int status = 0;
    std::string body;
};

// One request in flight. Completion is delivered on the main thread when the owning client drains
// its queue, so waiters (routines, callbacks) never run on a worker.
class HttpRequest {
public:
    bool isDone() const { return _done; }
    const HttpResponse& response() const { return _response; }
    void OnCompleted(std::function<void()> callback);
    // A cancelled request completes nobody; its reply, if it still arrives, is dropped.
    void Cancel() { _cancelled = true; _callbacks.clear(); }
    bool isCancelled() const { return _cancelled; }

    // Called by the client on the main thread.
    void Complete(HttpResponse response);

private:
    friend class HttpClient;
    // Back to a new request's state for the client that hands the object out again; what it carried
    // is cleared but its room kept.
    void Reset();

    bool _done = false;
    bool _cancelled = false;
    HttpResponse _response;
    std::vector<std::function<void()>> _callbacks;
};

// "a=1&b=x%2By": every byte but the unreserved ones is percent-encoded, so the server decodes
// exactly the bytes that were signed.
std::string UrlEncode(const std::string& text);
std::string UrlDecode(const std::string& text);
std::string EncodeForm(const std::vector<FormField>& fields);
// The same bytes written over `out`, whose room serves the next form.
void EncodeFormInto(const std::vector<FormField>& fields, std::string& out);
std::vector<FormField> DecodeForm(const std::string& body);

} // namespace platform::net
