/*
 * Converts the 128-bit bundle hash between text and bytes, and reads the checksum text as a
 * number. Malformed text gives zero in both readings, so a caller cannot tell it from a real zero.
 */
#include "server/gamedata/BundleModel.h"

#include <charconv>
#include <utility>

namespace server::gamedata {

namespace {
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

Hash128 Hash128::Parse(const std::string& text)
{
    Hash128 h;
    if (text.size() != 32) return h;
    for (std::size_t i = 0; i < 16; ++i) {
        int hi = HexDigit(text[2 * i]);
        int lo = HexDigit(text[2 * i + 1]);
        // Returns a fresh zero hash because h may already hold bytes from earlier pairs.
        if (hi < 0 || lo < 0) return Hash128{};
        // The first digit of a pair is the high half: "a3" gives 10 * 16 + 3 = 163.
        h.bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return h;
}

std::string Hash128::ToString() const
{
    static const char* digits = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (uint8_t b : bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    return text;
}

bool Hash128::IsValid() const
{
    for (uint8_t b : bytes)
        if (b != 0) return true;
    return false;
}

BundleModel::BundleModel(std::string bundleName, std::string folderUrl, std::string hashText, std::string crcText)
    : name(std::move(bundleName)), url(std::move(folderUrl)), hash(std::move(hashText)), crc(std::move(crcText))
{
}

uint32_t BundleModel::CRC() const
{
    uint32_t value = 0;
    auto r = std::from_chars(crc.data(), crc.data() + crc.size(), value);
    // from_chars stops at the first non-digit, so the pointer check is what rejects "12ab" instead
    // of reading 12; 4294967296 exceeds 32 bits and fails through the error code.
    if (r.ec != std::errc() || r.ptr != crc.data() + crc.size()) return 0;
    return value;
}

} // namespace server::gamedata
