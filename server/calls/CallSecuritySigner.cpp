/*
 * Signs request texts and checks signatures with the hash kept in the server settings. The hash is
 * read from the settings on each call and not stored here, so a changed value takes effect with
 * the next signature.
 */
#include "server/calls/CallSecuritySigner.h"

#include "platform/crypto/Crypto.h"
#include "platform/di/Container.h"
#include "server/calls/CoreServerSettings.h"
#include "server/calls/RequestSignature.h"

namespace server {

platform::di::NeedList CallSecuritySigner::Needs()
{
    return {platform::di::Need::Of<CoreServerSettings>()};
}

void CallSecuritySigner::Inject(platform::di::Container& container)
{
    _settings = container.Resolve<CoreServerSettings>();
}

std::string CallSecuritySigner::Sign(std::string_view text)
{
    return SignRequestData(text, _settings ? _settings->serverHash() : std::string());
}

void CallSecuritySigner::SignInto(std::string_view text, std::string& out)
{
    // Static, so it is constructed once and not on each call.
    static const std::string none;
    SignRequestDataInto(out, text, _settings ? _settings->serverHash() : none);
}

bool CallSecuritySigner::Check(std::string_view text, std::string_view signature)
{
    return CheckRequestSignature(text, _settings ? _settings->serverHash() : std::string(), signature);
}

std::string CallSecuritySigner::Md5(std::string_view text)
{
    // A digest of the text alone; the server hash plays no part in it.
    return platform::crypto::Md5Hex(text);
}

} // namespace server
