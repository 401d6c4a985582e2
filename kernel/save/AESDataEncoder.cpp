/*
 * Encrypts the save text to bytes and decrypts it again, with both directions calling Derive for
 * the same key and IV. The output carries neither salt nor IV, so a file can be read only with the
 * password, salt and iteration count it was written with.
 */
#include "kernel/save/AESDataEncoder.h"

namespace kernel {

using namespace platform::crypto;

AESDataEncoder::AESDataEncoder(const std::string& password, Bytes salt)
    : _passwordBytes(Sha256(ToBytes(password))), _saltBytes(std::move(salt))
{
}

Result<AESDataEncoder::KeyAndIv> AESDataEncoder::Derive() const
{
    // 48 bytes are the 32 of an AES-256 key plus the 16 of a CBC block.
    auto stream = Pbkdf2HmacSha1(_passwordBytes, _saltBytes, kIterations, 48);
    if (!stream) return Result<KeyAndIv>::Fail("key derivation failed: " + stream.error);
    KeyAndIv out;
    out.key.assign(stream->begin(), stream->begin() + 32);
    out.iv.assign(stream->begin() + 32, stream->end());
    return Result<KeyAndIv>::Ok(std::move(out));
}

Result<Bytes> AESDataEncoder::EncodeData(const std::string& text)
{
    auto k = Derive();
    if (!k) return Result<Bytes>::Fail(k.error);
    return Aes256CbcEncrypt(k->key, k->iv, ToBytes(text));
}

Result<std::string> AESDataEncoder::DecodeData(const Bytes& bytes)
{
    auto k = Derive();
    if (!k) return Result<std::string>::Fail(k.error);
    auto plain = Aes256CbcDecrypt(k->key, k->iv, bytes);
    if (!plain) return Result<std::string>::Fail(plain.error);
    return Result<std::string>::Ok(ToString(*plain));
}

} // namespace kernel
