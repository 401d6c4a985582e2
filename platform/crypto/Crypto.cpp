/*
 * Wraps OpenSSL and zlib in functions over byte vectors and adds its own hex and Base64 codecs.
 * Both AES directions run through AesCbc and the byte digests through Digest, while Md5HexInto
 * hashes text directly and also serves Md5Hex. Decoders, ciphers, key derivation and compression
 * report failure through Result. Contexts are made per call, so the functions share no state of
 * their own.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace platform::crypto {
namespace {

// Reports the oldest queued error and then empties the queue, so a later failure is not described
// by a stale code. With nothing queued, the text is just `what`.
std::string OpenSslError(const char* what)
{
    unsigned long code = ERR_get_error();
    char buf[256] = {};
    if (code != 0) ERR_error_string_n(code, buf, sizeof buf);
    ERR_clear_error();
    return std::string(what) + (code != 0 ? std::string(": ") + buf : std::string());
}

Bytes Digest(const EVP_MD* md, const Bytes& bytes)
{
    Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), out.data(), &len, md, nullptr);
    out.resize(len);
    return out;
}

// Lets unique_ptr free the context on every return path, the failing ones included.
struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

Result<Bytes> AesCbc(const Bytes& key, const Bytes& iv, const Bytes& input, bool encrypt)
{
    // OpenSSL gets bare pointers and reads 32 and 16 bytes whatever the vectors hold, so the sizes
    // have to be checked first.
    if (key.size() != 32) return Result<Bytes>::Fail("AES-256 key must be 32 bytes");
    if (iv.size() != 16) return Result<Bytes>::Fail("AES IV must be 16 bytes");
    // Padding makes even an empty plain text one block long, so empty cipher text cannot be valid,
    // while empty input to encryption is.
    if (!encrypt && (input.empty() || input.size() % 16 != 0))
        return Result<Bytes>::Fail("cipher text length is not a multiple of 16");
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return Result<Bytes>::Fail(OpenSslError("EVP_CIPHER_CTX_new"));
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return Result<Bytes>::Fail(OpenSslError("cipher init"));
    // Padding adds 1 to 16 bytes: 20 bytes of plain text become 32, and 16 also become 32.
    Bytes out(input.size() + 16);
    int len1 = 0;
    int len2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &len1, input.data(), static_cast<int>(input.size())) != 1)
        return Result<Bytes>::Fail(OpenSslError("cipher update"));
    // Encrypting writes the padded last block here; decrypting checks and strips the padding. A
    // wrong key usually fails at this point, but padding can match by chance, so success does not
    // prove the key.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + len1, &len2) != 1)
        return Result<Bytes>::Fail(encrypt ? OpenSslError("cipher final") : "bad padding");
    out.resize(static_cast<std::size_t>(len1 + len2));
    return Result<Bytes>::Ok(std::move(out));
}

// Base64Value is the inverse of this table; the two must change together.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    // '=' also ends here, so padding in a wrong place is refused as a bad character.
    return -1;
}

} // namespace

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
std::string ToString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string ToHex(const Bytes& bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        // High half first: 0x3A is written as "3a".
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0xF]);
    }
    return out;
}

Result<Bytes> FromHex(std::string_view hex)
{
    // Empty text passes and gives empty bytes.
    if (hex.size() % 2 != 0) return Result<Bytes>::Fail("odd hex length");
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Bytes out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]);
        int lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return Result<Bytes>::Fail("not a hex digit");
        // "3A" gives 3 * 16 + 10 = 58; either letter case is accepted, though ToHex writes lower
        // case.
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return Result<Bytes>::Ok(std::move(out));
}

Bytes Sha256(const Bytes& bytes) { return Digest(EVP_sha256(), bytes); }
Bytes Md5(const Bytes& bytes) { return Digest(EVP_md5(), bytes); }
std::string Md5Hex(std::string_view text)
{
    std::string out;
    Md5HexInto(out, text);
    return out;
}

// Hashes the two texts as if joined: "ab" and "c" give the digest of "abc". The digest is finished
// before `out` is touched, and `out` is overwritten, not appended to.
void Md5HexInto(std::string& out, std::string_view first, std::string_view second)
{
    // Straight from the texts into a digest on the stack: a request's whole body is signed with every call.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), first.data(), first.size()) != 1 ||
        EVP_DigestUpdate(context.get(), second.data(), second.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &len) != 1)
        len = 0;
    static constexpr char digits[] = "0123456789abcdef";
    out.resize(static_cast<std::size_t>(len) * 2);
    for (unsigned int i = 0; i < len; ++i) {
        out[2 * i] = digits[digest[i] >> 4];
        out[2 * i + 1] = digits[digest[i] & 0xF];
    }
}

// PBKDF2 builds its output in blocks, 20 bytes each with SHA-1, and cuts the last to length. A
// 16-byte result is therefore the start of a 32-byte one, and 32 bytes cost the iterations twice.
Result<Bytes> Pbkdf2HmacSha1(const Bytes& password, const Bytes& salt, int iterations, std::size_t length)
{
    if (iterations < 1) return Result<Bytes>::Fail("PBKDF2 needs at least one iteration");
    Bytes out(length);
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                          salt.data(), static_cast<int>(salt.size()), iterations, EVP_sha1(),
                          static_cast<int>(length), out.data()) != 1)
        return Result<Bytes>::Fail(OpenSslError("PBKDF2"));
    return Result<Bytes>::Ok(std::move(out));
}

Result<Bytes> Aes256CbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain)
{
    return AesCbc(key, iv, plain, true);
}

Result<Bytes> Aes256CbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher)
{
    return AesCbc(key, iv, cipher, false);
}

Result<Bytes> DeflateRaw(const Bytes& bytes, int level)
{
    z_stream zs{};
    // Negative window bits ask zlib for raw deflate, without header or checksum. InflateRaw has to
    // pass the same -15, and nothing in the stream verifies the content.
    if (deflateInit2(&zs, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return Result<Bytes>::Fail("deflate init failed");
    // Asked after the init because the bound depends on the stream's settings. It leaves room to
    // finish in a single call, so any result but Z_STREAM_END counts as failure.
    Bytes out(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 16);
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&zs, Z_FINISH);
    std::size_t produced = zs.total_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) return Result<Bytes>::Fail("deflate did not finish");
    out.resize(produced);
    return Result<Bytes>::Ok(std::move(out));
}

Result<Bytes> InflateRaw(const Bytes& bytes, std::size_t maxOut)
{
    z_stream zs{};
    if (inflateInit2(&zs, -15) != Z_OK) return Result<Bytes>::Fail("inflate init failed");
    Bytes out;
    std::array<std::uint8_t, 16384> chunk{};
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = static_cast<uInt>(bytes.size());
    int rc = Z_OK;
    // The unpacked size is not known beforehand, so the output is drained in pieces of up to 16384
    // bytes.
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk.data();
        zs.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        // Z_BUF_ERROR, zlib's sign that no progress is possible, lands here as well, so a stream
        // cut short can get this message too.
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            return Result<Bytes>::Fail("not a deflate stream");
        }
        std::size_t got = chunk.size() - zs.avail_out;
        // Tested before appending, so `out` never grows past maxOut and a small input that expands
        // hugely is stopped within one chunk. Exactly maxOut bytes are accepted.
        if (out.size() + got > maxOut) {
            inflateEnd(&zs);
            return Result<Bytes>::Fail("inflated data exceeds the limit");
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
        if (rc == Z_OK && zs.avail_in == 0 && got == 0) {
            inflateEnd(&zs);
            return Result<Bytes>::Fail("deflate stream ends early");
        }
    }
    // Input left over after the end of the stream is ignored.
    inflateEnd(&zs);
    return Result<Bytes>::Ok(std::move(out));
}

std::string Base64Encode(const Bytes& bytes)
{
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes make 24 bits, read as four 6-bit indexes: "Man" is 0x4D616E, giving 19, 22,
        // 5, 46 and so "TWFu".
        std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The absent bytes count as zero bits: "M" becomes "TQ==" and "Ma" becomes "TWE=".
        std::uint32_t v = bytes[i] << 16;
        if (rest == 2) v |= bytes[i + 1] << 8;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

Result<Bytes> Base64Decode(std::string_view text)
{
    // Padding is therefore required, and empty text decodes to empty bytes.
    if (text.size() % 4 != 0) return Result<Bytes>::Fail("Base64 length is not a multiple of 4");
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding may stand only in the last two places of the final group: "TQ==" passes,
            // "T===" does not.
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            // A character after padding, as in "TQ=a", is refused.
            if (pad > 0) return Result<Bytes>::Fail("bad Base64 padding");
            v[k] = Base64Value(c);
            if (v[k] < 0) return Result<Bytes>::Fail("not a Base64 character");
        }
        // "TWE=" gives 0x4D6100, whose low byte is zero, and decodes to "Ma"; "TWF=" gives
        // 0x4D6140 and is refused.
        std::uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        // Bits below the padding must be zero, otherwise two texts would decode alike.
        if ((pad == 1 && (n & 0xFF) != 0) || (pad == 2 && (n & 0xFFFF) != 0))
            return Result<Bytes>::Fail("bad Base64 padding");
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return Result<Bytes>::Ok(std::move(out));
}

Bytes RandomBytes(std::size_t count)
{
    Bytes out(count);
    // A count of zero skips the generator and returns an empty vector.
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        // OpenSSL's generator failing leaves no safe source; fail loudly rather than hand out zeros.
        std::abort();
    }
    return out;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b)
{
    // CRYPTO_memcmp needs equal lengths, so a difference in length shows in the timing. For equal
    // lengths the time does not depend on where the contents differ.
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace platform::crypto
