#pragma once

#include <string>
#include <string_view>

namespace server {

// The request signature: lower-case hex MD5 of the "data" text followed by the signing secret.
// The client signer and the local server's check both use this one function.
std::string SignRequestData(std::string_view data, std::string_view secret);
// The same, written over out (its room reused); the data and secret are digested where they lie.
void SignRequestDataInto(std::string& out, std::string_view data, std::string_view secret);

// Exact comparison in constant time (lengths first).
bool CheckRequestSignature(std::string_view data, std::string_view secret, std::string_view signature);

// The signing secret, read the same way by the client and the local server: the environment's
// FIRECITY_SIGNING_SECRET, else "signingSecret" of <contentRoot>/config/CoreServerSettings.json.
// Never logged; a missing file or field answers "".
std::string LoadSigningSecret(const std::string& contentRoot);

} // namespace server
