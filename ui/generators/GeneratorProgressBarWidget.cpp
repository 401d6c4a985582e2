/*
 * Draws a generator's progress through its current tier, and in a second widget its production and
 * the gain from the next level. Both take a generator first and draw nothing until Refresh is
 * called, which reads level and figures anew from the controller and its calculator. The bar
 * remembers the last fill and the last label values, so it can skip unchanged text and play its
 * effect only on a rise.
 */
#include "ui/generators/GeneratorProgressBarWidget.h"

#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "meta/formats/Formats.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

#include <algorithm>

namespace ui {

using generators_detail::SetLabel;
using generators_detail::SetShown;

void GeneratorProgressBarWidget::Awake()
{
    SetShown(_shineFx, false);
    SetShown(_progressFx, false);
}

// Forgets the fill but keeps the shown label values, since the labels still hold that text until
// the next Refresh.
void GeneratorProgressBarWidget::SetGenerator(game::generators::IGeneratorController* generator)
{
    _generatorController = generator;
    _currentProgress = NO_PROGRESS;
}

void GeneratorProgressBarWidget::Refresh()
{
    if (!_generatorController) return;
    const auto calculator = _generatorController->GeneratorCalculator();
    const auto model = _generatorController->GeneratorBaseModel();
    // Without a calculator or static model the bar keeps what it last showed.
    if (!calculator || !model || !model->generatorStaticModel) return;
    const int level = _generatorController->Level();
    const int maxLevel = model->generatorStaticModel->maxLevel;
    int current = 0, next = 0;
    float fill = 0.0f, currentMultiplier = 0.0f;
    // Only the record's own maximum shows the bar full: a research cap below it keeps the tier fill.
    if (_generatorController->IsAtMaxLevel() && level == maxLevel) {
        // Asks with level - 1, so at a maximum of 100 the left label and multiplier are those of
        // level 99, the tier that led up to the end.
        current = calculator->GetTierLevel(level - 1);
        next = calculator->GetNextTierLevel(level);
        fill = 1.0f;
        currentMultiplier = calculator->GetTierBonus(level - 1);
    } else {
        current = calculator->GetTierLevel(level);
        next = calculator->GetNextTierLevel(level);
        // Equal bounds leave no span to divide by, so the fill becomes the share of all levels: 30
        // of 120 gives 0.25. Otherwise it is the share of the tier: level 30 between 25 and 50
        // gives 5 / 25 = 0.2.
        if (current == next)
            fill = maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.0f;
        else
            fill = static_cast<float>(level - current) / static_cast<float>(next - current);
        currentMultiplier = calculator->GetTierBonus(level);
    }
    const float nextMultiplier = calculator->GetNextTierBonus(level);
    fill = std::clamp(fill, 0.0f, 1.0f);

    // Moves the slider without raising its value-changed event, so a redraw is not taken for
    // input.
    if (auto* slider = _progress.get()) slider->SetValueWithoutNotify(fill);
    if (current != _shownCurrent) {
        _shownCurrent = current;
        SetLabel(_current, std::to_string(current));
    }
    if (next != _shownNext) {
        _shownNext = next;
        SetLabel(_next, std::to_string(next));
    }
    if (currentMultiplier != _shownCurrentMultiplier) {
        _shownCurrentMultiplier = currentMultiplier;
        SetLabel(_currentMultiplier, "X" + kernel::ExtensionsUtil::ToDotSeparated(currentMultiplier, "N0"));
    }
    if (nextMultiplier != _shownNextMultiplier) {
        _shownNextMultiplier = nextMultiplier;
        SetLabel(_nextMultipier, "X" + kernel::ExtensionsUtil::ToDotSeparated(nextMultiplier, "N0"));
    }
    // Only a rise plays the effect. Entering a new tier drops the fill, say from 0.9 to 0, and
    // stays quiet; the lower fill is then the base for the next comparison.
    if (_currentProgress > NO_PROGRESS && fill > _currentProgress) {
        if (auto* fx = _progressFx.get()) {
            SetShown(_progressFx, true);
            fx->Play();
        }
    }
    _currentProgress = fill;
}

void GeneratorProgressBarWidget::Shine()
{
    if (auto* fx = _shineFx.get()) {
        // The object was hidden in Awake and has to be active before Play can show anything.
        SetShown(_shineFx, true);
        fx->Play();
    }
}

void ProductionWidget::SetData(game::generators::IGeneratorController* generator) { _generatorController = generator; }

void ProductionWidget::Refresh()
{
    if (!_generatorController) return;
    const auto calculator = _generatorController->GeneratorCalculator();
    if (!calculator) return;
    const int level = _generatorController->Level();
    const double production = calculator->GetProduction(level);
    SetLabel(_currentLabel, meta::Formats::ToNumberFormat(production));
    // At the maximum the next level is not asked for, and its icon and label are hidden.
    const bool hasNext = !_generatorController->IsAtMaxLevel();
    SetShown(_iconNext, hasNext);
    SetShown(_nextLabel, hasNext);
    // Shows the gain, not the next total: 120 now and 150 at the next level gives a plus sign and
    // 30.
    if (hasNext) SetLabel(_nextLabel, "+" + meta::Formats::ToNumberFormat(calculator->GetProduction(level + 1) - production));
}

} // namespace ui
