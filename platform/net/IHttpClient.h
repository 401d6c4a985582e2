#pragma once

#include "platform/net/HttpTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::net {

// The HTTP port. Requests run off the main thread; completions are handed to the main thread by
// `DrainCompletions`, which the application calls once per frame (its asynchronous phase).
// A client may hand a request's object out again once nobody holds it any more: whoever needs to tell
// a request from later ones holds it rather than watching it through a weak_ptr.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual std::shared_ptr<HttpRequest> PostForm(const std::string& url, const std::vector<FormField>& fields) = 0;
    virtual std::shared_ptr<HttpRequest> Get(const std::string& url) = 0;
    virtual void DrainCompletions() = 0;
    // Stops accepting work and joins the workers; requests in flight complete as network failures.
    virtual void Shutdown() = 0;
};

} // namespace platform::net
