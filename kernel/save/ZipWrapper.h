#pragma once

#include <cstddef>
#include <string>

namespace kernel {

// The remote copy's text form: raw deflate (level 9) of the UTF-8 text, in standard Base64.
class ZipWrapper {
public:
    static constexpr std::size_t kMaxInflated = 64u * 1024u * 1024u;

    static std::string CompressString(const std::string& text);
    // The inflated text; the input unchanged when it is not Base64 of a complete deflate stream
    // (plain JSON passes through) or inflates past `maxInflated`, which is logged: the caller then finds
    // the copy unreadable and keeps what it has.
    static std::string DecompressToString(const std::string& text, std::size_t maxInflated = kMaxInflated);

    // "maxInflatedBytes" of <contentRoot>/config/SaveSettings.json, else kMaxInflated.
    static std::size_t ConfiguredMaxInflated(const std::string& contentRoot);
};

} // namespace kernel
