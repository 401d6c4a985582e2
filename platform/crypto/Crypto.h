#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

using Bytes = std::vector<std::uint8_t>;

// A value or the reason there is none. Nothing here throws.
template <class T>
struct Result {
    std::optional<T> value;
    std::string error;

    static Result Ok(T v) { return Result{std::move(v), {}}; }
    static Result Fail(std::string why) { return Result{std::nullopt, std::move(why)}; }
    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
    T& operator*() { return *value; }
    const T* operator->() const { return &*value; }
    T* operator->() { return &*value; }
};

Bytes ToBytes(std::string_view text);
std::string ToString(const Bytes& bytes);
std::string ToHex(const Bytes& bytes);                 // lower case
Result<Bytes> FromHex(std::string_view hex);

Bytes Sha256(const Bytes& bytes);
Bytes Md5(const Bytes& bytes);
std::string Md5Hex(std::string_view text);             // lower-case hex of the UTF-8 bytes
// The hex digest of first followed by second, digested where they lie, written over out (its room reused).
void Md5HexInto(std::string& out, std::string_view first, std::string_view second = {});

// RFC 2898 v2 with HMAC-SHA1.
Result<Bytes> Pbkdf2HmacSha1(const Bytes& password, const Bytes& salt, int iterations, std::size_t length);

// PKCS#7 padding: the ciphertext is 16 * (floor(n / 16) + 1) bytes.
Result<Bytes> Aes256CbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain);
// Fails cleanly on a length that is not a multiple of 16 and on bad padding.
Result<Bytes> Aes256CbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher);

// RFC 1951 with no zlib header or checksum.
Result<Bytes> DeflateRaw(const Bytes& bytes, int level = 9);
// Fails unless the stream reaches its end within maxOut bytes of output.
Result<Bytes> InflateRaw(const Bytes& bytes, std::size_t maxOut);

// RFC 4648 alphabet, "=" padding, no line breaks. Decoding is strict.
std::string Base64Encode(const Bytes& bytes);
Result<Bytes> Base64Decode(std::string_view text);

Bytes RandomBytes(std::size_t count);
// Constant time over equal lengths; different lengths compare unequal at once.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

} // namespace platform::crypto
