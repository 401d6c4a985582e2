/*
 * Writes the shared static screen state. Each setter also raises the stamp, even when the value is
 * the same as before, so readers can detect a call by comparing stamps.
 */
#include "platform/engine/Screen.h"

namespace platform::engine {

void Screen::SetResolution(int width, int height, bool fitSafeArea)
{
    state_.width = width;
    state_.height = height;
    // Without the flag the old safe area stays as it is, neither scaled nor clipped to the new
    // size.
    if (fitSafeArea) state_.safeArea = glm::vec4(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    ++state_.stamp;
}

void Screen::SetDpi(float dpi)
{
    state_.dpi = dpi;
    ++state_.stamp;
}

void Screen::SetSafeArea(const glm::vec4& area)
{
    state_.safeArea = area;
    ++state_.stamp;
}

void Screen::SetIsEditor(bool isEditor)
{
    state_.isEditor = isEditor;
    ++state_.stamp;
}

void Screen::Reset(int width, int height, float dpi, const glm::vec4* safeArea, bool isEditor)
{
    state_.width = width;
    state_.height = height;
    state_.dpi = dpi;
    // A null pointer selects the full screen.
    state_.safeArea = safeArea ? *safeArea : glm::vec4(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    state_.isEditor = isEditor;
    ++state_.stamp;
}

} // namespace platform::engine
