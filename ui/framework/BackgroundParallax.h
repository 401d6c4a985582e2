#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace ui {

// A tiled texture that scrolls behind full-screen loading views. Its tiling is fitted to the screen
// along the axis the interface's scaler does not match, and its offsets wrap into [0, 1).
class BackgroundParallax : public platform::engine::Component, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    platform::engine::Handle<platform::ui::CanvasScaler> _canvasScaler;
    platform::engine::Handle<platform::ui::CanvasGroup> _canvasGroup;
    platform::engine::Handle<platform::ui::RawImage> _image;
    glm::vec2 _baseTile{1.0f, 1.0f};
    glm::vec2 _baseResolution{1080.0f, 1920.0f};
    glm::vec2 _offsetSpeed{0.0f, 0.0f};
    bool _blockY = false;
    bool _blockX = false;

    // Once: fits the tiling; with a canvas group, alpha 0.
    void Initialize();
    void Tick(float deltaTime);
    void ShowInstantly();
    void HideInstantly();
    // A fade to 1 over 0.2 s when the view was already transitioning, else over 0.5 s; without a
    // canvas group an empty sequence.
    platform::tween::Tween ShowParallax(bool wasTransitioning);
    // A fade to 0 over 0.2 s; none without a canvas group.
    platform::tween::Tween HideParallax();
    void ChangeColor(const glm::vec4& color);

    bool IsInitialized() const { return _isInitialized; }
    // The texture rectangle's tiling for a screen of `screen` pixels (before the block flags).
    static glm::vec2 FittedTiling(glm::vec2 screen, glm::vec2 baseResolution, glm::vec2 baseTile, float match);

    static void JsonFields(platform::json::FieldList<BackgroundParallax>& f)
    {
        f.Field("_canvasGroup", &BackgroundParallax::_canvasGroup);
        f.Field("_image", &BackgroundParallax::_image);
        f.Field("_baseTile", &BackgroundParallax::_baseTile);
        f.Field("_baseResolution", &BackgroundParallax::_baseResolution);
        f.Field("_offsetSpeed", &BackgroundParallax::_offsetSpeed);
        f.Field("_blockY", &BackgroundParallax::_blockY);
        f.Field("_blockX", &BackgroundParallax::_blockX);
    }

private:
    void FitTiling();

    bool _isInitialized = false;
};

} // namespace ui
