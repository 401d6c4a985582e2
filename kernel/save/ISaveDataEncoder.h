#pragma once

#include "platform/crypto/Crypto.h"

#include <string>

namespace kernel {

// Turns the save text into the bytes of the local file and back. Failures are results, not throws.
class ISaveDataEncoder {
public:
    virtual ~ISaveDataEncoder() = default;
    virtual platform::crypto::Result<platform::crypto::Bytes> EncodeData(const std::string& text) = 0;
    virtual platform::crypto::Result<std::string> DecodeData(const platform::crypto::Bytes& bytes) = 0;
};

} // namespace kernel
