/*
 * Shows how far a card is towards its next level, in one of three looks: not obtained, fragments
 * out of a total, or maximum. SetData picks the look from the model's level, and Refresh repeats
 * that for the stored model. SetProgress either writes slider and label at once or returns a
 * sequence that fills the slider, while Tick keeps the label in step with the moving value.
 */
#include "ui/cards/CardProgressBar.h"

#include "kernel/utils/ExtensionsUtil.h"
#include "kernel/utils/IColorLibrary.h"
#include "meta/cards/CardModel.h"
#include "platform/di/Container.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetShortcuts.h"
#include "ui/cards/CardsSupport.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

#include <cmath>

namespace ui {

using generators_detail::SetLabel;
using platform::di::Need;
using platform::engine::Handle;

platform::di::NeedList CardProgressBar::Needs() { return {Need::Optional<kernel::IColorLibrary>()}; }

void CardProgressBar::Inject(platform::di::Container& container)
{
    _colorLibrary = container.TryResolve<kernel::IColorLibrary>();
}

void CardProgressBar::SetLabelColor(const glm::vec4& color)
{
    if (auto* label = _progressLabel.get()) label->color = color;
}

void CardProgressBar::ShowMax()
{
    // -1 cannot equal a normal amount or total, so the next Tick that gets as far as comparing
    // them writes the label again.
    _shownAmount = _shownTotal = -1;
    SetLabelColor(_maxColor);
    SetLabel(_progressLabel, kernel::ExtensionsUtil::Upper(kernel::ExtensionsUtil::Localized("UI_MAX_SIMPLE", "UI")));
    if (auto* slider = _progress.get()) slider->SetValue(1.0f);
}

void CardProgressBar::SetData(std::shared_ptr<meta::CardModel> model)
{
    _cardModel = std::move(model);
    _shownAmount = _shownTotal = -1;
    // A null model leaves the bar looking as it did, and Tick stops at its own null test.
    if (!_cardModel) return;
    const auto& record = _cardModel->staticModel();
    // A model without a record takes the colour of tier 0.
    const int tier = record ? record->tier : 0;
    cards_detail::SetColor(_progressBackground, cards_detail::LibraryColor(_colorLibrary.get(), "Rarity_" + std::to_string(tier)));
    SetLocked(_cardModel->level == 0);
    // Tested before the maximum, so a card at level 0 reads as not obtained even if its table has
    // no levels.
    if (_cardModel->level == 0) {
        SetLabelColor(_regularColor);
        if (auto* slider = _progress.get()) slider->SetValue(0.0f);
        SetLabel(_progressLabel, kernel::ExtensionsUtil::Upper(kernel::ExtensionsUtil::Localized("UI_NOT_OBTAINED", "UI")));
    } else if (_cardModel->level == _cardModel->MaxLevel()) {
        ShowMax();
    } else {
        SetLabelColor(_regularColor);
        // Not animated, so the slider and label are set inside the call and the returned sequence
        // can be ignored.
        SetProgress(_cardModel->fragments, _cardModel->FragmentsRequiredForNextLevel(), false);
    }
}

// The parameter is taken by value, so the pointer is copied first and the move back into
// _cardModel does not empty it.
void CardProgressBar::Refresh() { SetData(_cardModel); }

platform::tween::Sequence CardProgressBar::SetProgress(int amount, int total, bool animated)
{
    _shownAmount = _shownTotal = -1;
    platform::tween::Sequence sequence = platform::tween::TweenManager::Current().NewSequence();
    if (_cardModel && _cardModel->level == _cardModel->MaxLevel()) {
        const Handle<CardProgressBar> self = Handle<CardProgressBar>::From(this);
        sequence.AppendCallback([self] {
            if (auto* bar = self.get()) bar->ShowMax();
        });
    }
    // Nothing left to fill (an empty or zero table): the bar reads full rather than a division by zero.
    const float target = total > 0 ? static_cast<float>(amount) / static_cast<float>(total) : 1.0f;
    auto* slider = _progress.get();
    if (animated) {
        // 3 fragments of 12 give a target of 0.25. The fill is linear, so the count in the label
        // rises evenly.
        if (slider) sequence.Append(platform::tween::DoValue(*slider, target, FILL_SECONDS).SetEase(platform::tween::Ease::Linear));
        // Lets Tick write the label during the fill; this branch writes no text itself.
        _stopTick = false;
    } else {
        if (slider) slider->SetValue(target);
        SetLabel(_progressLabel, std::to_string(amount) + "/" + std::to_string(total));
    }
    // Lets the caller append further steps or wait for the fill.
    return sequence;
}

void CardProgressBar::Tick(float /*deltaTime*/)
{
    // At the last level the bar keeps its maximum look.
    if (_stopTick || !_cardModel || _cardModel->level >= _cardModel->MaxLevel()) return;
    auto* slider = _progress.get();
    if (!slider) return;
    const int total = _cardModel->FragmentsRequiredForNextLevel();
    // Rounds up, so a part-filled fragment counts: a slider at 0.25 with a total of 10 gives 2.5
    // and shows 3/10.
    const int amount = static_cast<int>(std::ceil(slider->value() * static_cast<float>(total)));
    // Skips building and setting the same text each frame while the rounded count stands still.
    if (amount == _shownAmount && total == _shownTotal) return;
    _shownAmount = amount;
    _shownTotal = total;
    SetLabel(_progressLabel, std::to_string(amount) + "/" + std::to_string(total));
}

void CardProgressBar::SetLocked(bool locked)
{
    // Changes the background only; slider, label and colours are left to the other methods.
    cards_detail::SetMaterial(_progressBackground, locked ? _greyscaleMaterial : _regularMaterial);
}

} // namespace ui
