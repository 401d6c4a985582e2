#pragma once

#include "platform/engine/Log.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform::engine {

// An info line made of a few parts, joined on the stack: lines written all through play (menus shown
// and hidden, songs changing) then cost no allocation, and they are usually dropped unheard. A line
// too long for the buffer is joined on the heap.
inline void LogInfoParts(std::initializer_list<std::string_view> parts)
{
    size_t length = 0;
    for (std::string_view part : parts) length += part.size();
    std::array<char, 256> line;
    if (length > line.size()) {
        std::string joined;
        joined.reserve(length);
        for (std::string_view part : parts) joined.append(part);
        Log::Info(joined);
        return;
    }
    char* out = line.data();
    for (std::string_view part : parts) out = std::copy(part.begin(), part.end(), out);
    Log::Info(std::string_view(line.data(), length));
}

} // namespace platform::engine
