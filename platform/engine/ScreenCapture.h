#pragma once

#include <string>

namespace platform::engine {

// Writes the screen to a PNG file. Headless nothing is rendered, so the image is the screen's size
// (times `superSize`) in the clear colour; a front end that renders may replace this.
class ScreenCapture {
public:
    // False (logged) when the file cannot be written.
    static bool CaptureScreenshot(const std::string& path, int superSize = 1);
};

} // namespace platform::engine
