/*
 * Declares an abstract inbox whose calls report back through callbacks, while its reads return
 * their result directly. The call and message classes are only forward-declared, so code that
 * touches their members must include their own headers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace server {
class CallInBoxClaim;
class CallInBoxDelete;
class CallInBoxRefresh;
namespace gamedata {
class Message;
}
} // namespace server

namespace coresystems {

// The inbox as the framework's views use it: server calls, and reads of the inbox record replies fill.
class IInBoxSystem {
public:
    // May be empty, as the defaults below are, so an implementation must test it before use:
    // calling an empty std::function throws.
    template <class Call>
    using Callback = std::function<void(Call&)>;

    virtual ~IInBoxSystem() = default;

    // Default arguments are taken from the static type at the call site, so an override must
    // repeat the same ones or callers would see a difference.
    virtual void Refresh(Callback<server::CallInBoxRefresh> success = {}, Callback<server::CallInBoxRefresh> failure = {}) = 0;
    virtual void Delete(const std::string& messageId, Callback<server::CallInBoxDelete> success = {},
                        Callback<server::CallInBoxDelete> failure = {}) = 0;
    virtual void Claim(const std::string& messageId, Callback<server::CallInBoxClaim> success = {},
                       Callback<server::CallInBoxClaim> failure = {}) = 0;
    virtual void SubscribeToMessageCount(std::function<void(int32_t)> callback) = 0;
    virtual std::vector<std::string> GetMessagesIds() = 0;
    virtual int32_t GetMessageCount() = 0;
    virtual std::shared_ptr<server::gamedata::Message> GetMessage(const std::string& messageId) = 0;
};

} // namespace coresystems
