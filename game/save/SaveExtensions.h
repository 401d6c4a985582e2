#pragma once

namespace game {

struct SaveExtensions {
    // The version a converted save from before versions carries until its next save.
    static constexpr const char* MPV_VERSION = "MPV";
};

} // namespace game
