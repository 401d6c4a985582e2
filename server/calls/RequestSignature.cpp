/*
 * Signs request data, checks a given signature by signing the data again, and loads the signing
 * secret from the environment or the settings file. An unreadable or malformed file is logged by
 * its path alone and answered with an empty text.
 */
#include "server/calls/RequestSignature.h"

#include "platform/crypto/Crypto.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace server {

std::string SignRequestData(std::string_view data, std::string_view secret)
{
    std::string out;
    SignRequestDataInto(out, data, secret);
    return out;
}

void SignRequestDataInto(std::string& out, std::string_view data, std::string_view secret)
{
    platform::crypto::Md5HexInto(out, data, secret);
}

bool CheckRequestSignature(std::string_view data, std::string_view secret, std::string_view signature)
{
    return platform::crypto::ConstantTimeEquals(SignRequestData(data, secret), signature);
}

std::string LoadSigningSecret(const std::string& contentRoot)
{
    if (const char* env = std::getenv("FIRECITY_SIGNING_SECRET")) return env;
    std::string path = contentRoot + "/config/CoreServerSettings.json";
    std::ifstream in(path);
    if (!in) {
        platform::engine::Log::Error("#Server# cannot read " + path);
        return {};
    }
    // The false turns parse exceptions off; bad text comes back as a discarded value, tested next.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        platform::engine::Log::Error("#Server# malformed " + path);
        return {};
    }
    auto it = json.find("signingSecret");
    // A value that is not a string, such as a number, counts as missing.
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace server
