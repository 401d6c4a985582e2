/*
 * Passes the save text through as bytes without encrypting it. Both directions return Ok, so with
 * this encoder SaveController never sets a file aside as undecodable.
 */
#pragma once

#include "kernel/save/ISaveDataEncoder.h"

namespace kernel {

// The UTF-8 bytes of the text, unchanged.
class PlainDataEncoder final : public ISaveDataEncoder {
public:
    platform::crypto::Result<platform::crypto::Bytes> EncodeData(const std::string& text) override
    {
        return platform::crypto::Result<platform::crypto::Bytes>::Ok(platform::crypto::ToBytes(text));
    }
    platform::crypto::Result<std::string> DecodeData(const platform::crypto::Bytes& bytes) override
    {
        return platform::crypto::Result<std::string>::Ok(platform::crypto::ToString(bytes));
    }
};

} // namespace kernel
