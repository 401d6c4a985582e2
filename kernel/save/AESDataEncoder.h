#pragma once

#include "kernel/save/ISaveDataEncoder.h"

namespace kernel {

// AES-256-CBC with PKCS#7; key and IV come from PBKDF2-HMAC-SHA1 (1000 iterations, 48 bytes) over the
// SHA-256 of the key text and the salt. They are derived anew at every call: nothing is cached.
// The file is obfuscation of the local copy, not protection.
class AESDataEncoder final : public ISaveDataEncoder {
public:
    static constexpr int kIterations = 1000;

    AESDataEncoder(const std::string& password, platform::crypto::Bytes salt);

    platform::crypto::Result<platform::crypto::Bytes> EncodeData(const std::string& text) override;
    platform::crypto::Result<std::string> DecodeData(const platform::crypto::Bytes& bytes) override;

    // Bytes 0-31 of the derivation are the key, 32-47 the IV.
    struct KeyAndIv {
        platform::crypto::Bytes key;
        platform::crypto::Bytes iv;
    };
    platform::crypto::Result<KeyAndIv> Derive() const;

private:
    platform::crypto::Bytes _passwordBytes;
    platform::crypto::Bytes _saltBytes;
};

} // namespace kernel
