#pragma once

#include <string>
#include <string_view>

namespace server {

// Signs request texts. Operations in slot order.
class ISecuritySigner {
public:
    virtual ~ISecuritySigner() = default;
    // Lower-case hex MD5 of the text followed by the signing secret.
    virtual std::string Sign(std::string_view text) = 0;
    // The same signature written over out, whose room is reused (a request is signed with every call).
    virtual void SignInto(std::string_view text, std::string& out) { out = Sign(text); }
    // Whether the signature of the text equals the given one exactly (compared in constant time).
    virtual bool Check(std::string_view text, std::string_view signature) = 0;
    // Lower-case hex MD5 of the text alone.
    virtual std::string Md5(std::string_view text) = 0;
};

} // namespace server
