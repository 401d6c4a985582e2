#include "kernel/save/ZipWrapper.h"

#include "platform/crypto/Crypto.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace kernel {

using namespace platform::crypto;

std::string ZipWrapper::CompressString(const std::string& text)
{
    auto deflated = DeflateRaw(ToBytes(text), 9);
    // The reader takes a plain body unchanged, so an uncompressed copy is still a good copy.
    if (!deflated) return text;
    return Base64Encode(*deflated);
}

std::string ZipWrapper::DecompressToString(const std::string& text, std::size_t maxInflated)
{
    auto decoded = Base64Decode(text);
    if (!decoded) return text;
    auto inflated = InflateRaw(*decoded, maxInflated);
    if (!inflated) {
        // A copy that would inflate without bound is not read; a plain or broken one is not news here.
        if (inflated.error == "inflated data exceeds the limit")
            platform::engine::Log::Error("#Save# the remote copy inflates past " + std::to_string(maxInflated) +
                                         " bytes; it is treated as unreadable");
        return text;
    }
    return ToString(*inflated);
}

std::size_t ZipWrapper::ConfiguredMaxInflated(const std::string& contentRoot)
{
    std::ifstream in(contentRoot + "/config/SaveSettings.json");
    if (!in) return kMaxInflated;
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) return kMaxInflated;
    auto it = json.find("maxInflatedBytes");
    if (it == json.end() || !it->is_number_unsigned() || it->get<std::uint64_t>() == 0) return kMaxInflated;
    return static_cast<std::size_t>(it->get<std::uint64_t>());
}

} // namespace kernel
