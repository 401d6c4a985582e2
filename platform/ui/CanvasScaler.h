#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

namespace platform::ui {

// Sets a root canvas's scale factor: a constant one, or one that follows the screen's size against a
// reference resolution, matching the width (0), the height (1) or a blend in log space:
// factor = 2^((1 - m) log2(W / refW) + m log2(H / refH)).
class CanvasScaler : public platform::engine::Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    glm::vec2 referenceResolution() const { return referenceResolution_; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    float scaleFactor() const { return scaleFactor_; }
    void SetUiScaleMode(ScaleMode mode);
    void SetReferenceResolution(glm::vec2 resolution);
    void SetMatchWidthOrHeight(float match);
    void SetScaleFactor(float factor);

    // The factor for a screen of `screen` pixels.
    float FactorFor(glm::vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

    static void JsonFields(platform::json::FieldList<CanvasScaler>& f)
    {
        f.Field("uiScaleMode", &CanvasScaler::uiScaleMode_);
        f.Field("referenceResolution", &CanvasScaler::referenceResolution_);
        f.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_);
        f.Field("scaleFactor", &CanvasScaler::scaleFactor_);
    }

private:
    void Changed();

    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    glm::vec2 referenceResolution_{800.0f, 600.0f};
    float matchWidthOrHeight_ = 0.0f;
    float scaleFactor_ = 1.0f;
};

} // namespace platform::ui
