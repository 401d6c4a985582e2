#pragma once

#include <string>

namespace kernel {

// The remote copy's text form: raw deflate (level 9) of the UTF-8 text, in standard Base64.
class ZipWrapper {
public:
    static constexpr std::size_t kMaxInflated = 64u * 1024u * 1024u;

    static std::string CompressString(const std::string& text);
    // The inflated text; the input unchanged when it is not Base64 of a complete deflate stream
    // (plain JSON passes through) or inflates past kMaxInflated.
    static std::string DecompressToString(const std::string& text);
};

} // namespace kernel
