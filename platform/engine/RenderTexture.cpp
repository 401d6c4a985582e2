/*
 * Reads a render texture's pixel size from parsed JSON, stopping with a logged error at the first
 * bad value.
 */
#include "platform/engine/RenderTexture.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace platform::engine {

bool RenderTexture::Read(RenderTexture& texture, const nlohmann::json& j, const std::string& file)
{
    if (!j.is_object()) {
        Log::Error(fmt::format("Render texture '{}': expected an object", file));
        return false;
    }
    for (const char* key : {"width", "height"}) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        // The type test comes first because get would throw on text. Comparing in 64 bits refuses
        // 4294967297, which would narrow to 1 as an int.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 1 || it->get<std::int64_t>() > 65536) {
            Log::Error(fmt::format("Render texture '{}': '{}' must be a whole number of pixels from 1 to 65536", file, key));
            return false;
        }
        const int value = it->get<int>();
        if (key[0] == 'w') texture._width = value;
        else texture._height = value;
    }
    return true;
}

} // namespace platform::engine
