#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace kernel {
class IColorLibrary;
}
namespace meta {
class CardModel;
}

namespace ui {

// A card's fragments toward its next level, or its not-obtained and maximum looks.
class CardProgressBar : public platform::engine::Component, public platform::di::IInjectable {
public:
    static constexpr float FILL_SECONDS = 0.5f;

    CardProgressBar() = default;
    CardProgressBar(const CardProgressBar& other)
        : Component(other), IInjectable(other), _progress(other._progress),
          _progressBackground(other._progressBackground), _progressLabel(other._progressLabel),
          _regularColor(other._regularColor), _maxColor(other._maxColor), _regularMaterial(other._regularMaterial),
          _greyscaleMaterial(other._greyscaleMaterial)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void SetColorLibrary(std::shared_ptr<kernel::IColorLibrary> library) { _colorLibrary = std::move(library); }

    void SetData(std::shared_ptr<meta::CardModel> model);
    void Refresh();
    // A new sequence that moves the bar to amount/total (over FILL_SECONDS when animated, with the label
    // following frame by frame from then on), or sets it at once with the label "amount/total".
    platform::tween::Sequence SetProgress(int amount, int total, bool animated);
    void Tick(float deltaTime);
    void SetLocked(bool locked);
    // The maximum look: a full bar and the maximum text in its colour.
    void ShowMax();
    bool IsTicking() const { return !_stopTick; }
    const std::shared_ptr<meta::CardModel>& Model() const { return _cardModel; }

    platform::engine::Handle<platform::ui::Slider> _progress;
    platform::engine::Handle<platform::ui::Image> _progressBackground;
    platform::engine::Handle<platform::ui::Text> _progressLabel;
    glm::vec4 _regularColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _maxColor{1.0f, 0.85f, 0.2f, 1.0f};
    std::string _regularMaterial;
    std::string _greyscaleMaterial;

    static void JsonFields(platform::json::FieldList<CardProgressBar>& f)
    {
        f.Field("_progress", &CardProgressBar::_progress);
        f.Field("_progressBackground", &CardProgressBar::_progressBackground);
        f.Field("_progressLabel", &CardProgressBar::_progressLabel);
        f.Field("_regularColor", &CardProgressBar::_regularColor);
        f.Field("_maxColor", &CardProgressBar::_maxColor);
        f.Field("_regularMaterial", &CardProgressBar::_regularMaterial);
        f.Field("_greyscaleMaterial", &CardProgressBar::_greyscaleMaterial);
    }

private:
    void SetLabelColor(const glm::vec4& color);

    std::shared_ptr<kernel::IColorLibrary> _colorLibrary;
    std::shared_ptr<meta::CardModel> _cardModel;
    bool _stopTick = true;
    // The last label the per-frame update wrote, so a steady bar formats nothing.
    int _shownAmount = -1;
    int _shownTotal = -1;
};

} // namespace ui
