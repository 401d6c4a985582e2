/*
 * Holds the scaling settings, marks the layout dirty whenever one is set, and turns a screen size
 * into a scale factor.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/ui/UiRuntime.h"

namespace platform::ui {

void CanvasScaler::Changed() { UiRuntime::MarkDirtyAt(transform()); }

void CanvasScaler::SetUiScaleMode(ScaleMode mode)
{
    uiScaleMode_ = mode;
    Changed();
}

void CanvasScaler::SetReferenceResolution(glm::vec2 resolution)
{
    referenceResolution_ = resolution;
    Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    matchWidthOrHeight_ = match;
    Changed();
}

void CanvasScaler::SetScaleFactor(float factor)
{
    scaleFactor_ = factor;
    Changed();
}

float CanvasScaler::FactorFor(glm::vec2 screen) const
{
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    // Sizes of zero or less have no usable ratio or logarithm, so the scale stays at 1.
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    const float m = matchWidthOrHeight_;
    const float logW = std::log2(screen.x / referenceResolution_.x);
    const float logH = std::log2(screen.y / referenceResolution_.y);
    // Blending logarithms weighs the ratios geometrically: for a 1000x500 reference on a 2000x500
    // screen, a match of 0 gives 2, 1 gives 1, and 0.5 gives about 1.41.
    return std::exp2((1.0f - m) * logW + m * logH);
}

void CanvasScaler::OnEnable() { Changed(); }
void CanvasScaler::OnDisable() { Changed(); }

} // namespace platform::ui
