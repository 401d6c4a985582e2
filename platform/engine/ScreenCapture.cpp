/*
 * Builds a PNG in memory and writes it in one go: rows of one flat colour are compressed with
 * zlib, then wrapped in chunks behind the file signature. Compression failure returns before the
 * file is opened, so an existing file is then left alone.
 */
#include "platform/engine/ScreenCapture.h"

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace platform::engine {

namespace {

// The clear colour of a camera that sets none.
constexpr std::uint8_t kClear[3] = {49, 77, 121};

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    // PNG numbers are big-endian, so the top byte goes first: 1080 becomes 00 00 04 38.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    // The length counts the data alone, whereas the checksum also covers the four type bytes. That
    // is why `start` is taken after the length is written.
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const auto crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<std::uint32_t>(crc));
}

} // namespace

bool ScreenCapture::CaptureScreenshot(const std::string& path, int superSize)
{
    // Factors below 1 count as 1. A 1080 by 1920 screen with factor 2 gives 2160 by 3840 pixels.
    const int scale = std::max(1, superSize);
    const auto width = static_cast<std::uint32_t>(std::max(1, Screen::width()) * scale);
    const auto height = static_cast<std::uint32_t>(std::max(1, Screen::height()) * scale);
    std::vector<std::uint8_t> raw;
    raw.reserve((width * 3 + 1) * height);
    for (std::uint32_t y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        for (std::uint32_t x = 0; x < width; ++x) raw.insert(raw.end(), kClear, kClear + 3);
    }
    // This is the worst-case size; compress replaces it with the real one, and the buffer is cut
    // to that afterwards so no padding enters the chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) {
        Log::Error("#Screenshot# the image could not be compressed; nothing is written");
        return false;
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, width);
    Put32(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, deflate, no filter, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // This also catches a failed open, since writing to an unopened stream leaves it failed.
    if (!out) {
        Log::Error("#Screenshot# cannot write " + path);
        return false;
    }
    Log::Info("#Screenshot# nothing is rendered headless: " + path + " holds the clear colour only");
    return true;
}

} // namespace platform::engine
