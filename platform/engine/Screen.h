#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

namespace platform::engine {

namespace detail {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    glm::vec4 safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    bool isEditor = false;
    uint64_t stamp = 1;
};
} // namespace detail

// The device screen: its size in pixels, dots per inch, the safe area (x, y, width, height in pixels,
// bottom-left origin) and whether the game runs in the editor. The values start from "screen" in
// application.json; tests change them at run time. Every change moves `stamp()` on, and the interface
// layout re-lays every canvas when it sees a new stamp.
class Screen {
public:
    static int width() { return state_.width; }
    static int height() { return state_.height; }
    static float dpi() { return state_.dpi; }
    static glm::vec4 safeArea() { return state_.safeArea; }
    static bool isEditor() { return state_.isEditor; }
    static uint64_t stamp() { return state_.stamp; }

    // Changing the resolution keeps an explicit safe area; with `fitSafeArea` it becomes the full screen.
    static void SetResolution(int width, int height, bool fitSafeArea = true);
    static void SetDpi(float dpi);
    static void SetSafeArea(const glm::vec4& area);
    static void SetIsEditor(bool isEditor);

    // Start values (the application's settings); the safe area defaults to the full screen.
    static void Reset(int width, int height, float dpi, const glm::vec4* safeArea, bool isEditor);

private:
    inline static detail::ScreenState state_{};
};

} // namespace platform::engine
