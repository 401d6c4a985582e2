#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game::generators {
class IGeneratorController;
}

namespace ui {

// How far a generator is through its current tier, with the multipliers of this tier and the next.
class GeneratorProgressBarWidget : public platform::engine::Component {
public:
    static constexpr float NO_PROGRESS = -1.0f;

    platform::engine::Handle<platform::ui::Slider> _progress;
    platform::engine::Handle<platform::ui::Text> _current;
    platform::engine::Handle<platform::ui::Text> _next;
    platform::engine::Handle<platform::ui::Text> _currentMultiplier;
    platform::engine::Handle<platform::ui::Text> _nextMultipier;
    platform::engine::Handle<platform::engine::ParticleSystem> _shineFx;
    platform::engine::Handle<platform::engine::ParticleSystem> _progressFx;

    void Awake() override;
    // A new generator: the next fill counts as the first, so it plays no effect.
    void SetGenerator(game::generators::IGeneratorController* generator);
    void Refresh();
    void Shine();

    float CurrentProgress() const { return _currentProgress; }

    static void JsonFields(platform::json::FieldList<GeneratorProgressBarWidget>& f)
    {
        f.Field("_progress", &GeneratorProgressBarWidget::_progress);
        f.Field("_current", &GeneratorProgressBarWidget::_current);
        f.Field("_next", &GeneratorProgressBarWidget::_next);
        f.Field("_currentMultiplier", &GeneratorProgressBarWidget::_currentMultiplier);
        f.Field("_nextMultipier", &GeneratorProgressBarWidget::_nextMultipier);
        f.Field("_shineFx", &GeneratorProgressBarWidget::_shineFx);
        f.Field("_progressFx", &GeneratorProgressBarWidget::_progressFx);
    }

private:
    game::generators::IGeneratorController* _generatorController = nullptr;
    float _currentProgress = NO_PROGRESS;
    // What the labels were written from, so a steady bar rewrites nothing.
    int _shownCurrent = -1, _shownNext = -1;
    float _shownCurrentMultiplier = -1.0f, _shownNextMultiplier = -1.0f;
};

// The production of a generator at its level and what the next level adds.
class ProductionWidget : public platform::engine::Component {
public:
    platform::engine::Handle<platform::ui::Text> _currentLabel;
    platform::engine::Handle<platform::ui::Text> _nextLabel;
    platform::engine::Handle<platform::engine::GameObject> _iconNext;

    void SetData(game::generators::IGeneratorController* generator);
    void Refresh();

    static void JsonFields(platform::json::FieldList<ProductionWidget>& f)
    {
        f.Field("_currentLabel", &ProductionWidget::_currentLabel);
        f.Field("_nextLabel", &ProductionWidget::_nextLabel);
        f.Field("_iconNext", &ProductionWidget::_iconNext);
    }

private:
    game::generators::IGeneratorController* _generatorController = nullptr;
};

} // namespace ui
