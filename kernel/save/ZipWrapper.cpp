#include "kernel/save/ZipWrapper.h"

#include "platform/crypto/Crypto.h"

namespace kernel {

using namespace platform::crypto;

std::string ZipWrapper::CompressString(const std::string& text)
{
    auto deflated = DeflateRaw(ToBytes(text), 9);
    // The reader takes a plain body unchanged, so an uncompressed copy is still a good copy.
    if (!deflated) return text;
    return Base64Encode(*deflated);
}

std::string ZipWrapper::DecompressToString(const std::string& text)
{
    auto decoded = Base64Decode(text);
    if (!decoded) return text;
    auto inflated = InflateRaw(*decoded, kMaxInflated);
    if (!inflated) return text;
    return ToString(*inflated);
}

} // namespace kernel
