/*
 * Reads the prestige progress and the next level's minimum, then sets two labels, two sliders and
 * the minimum's mark from them. Without the service the bar keeps its last state.
 */
#include "ui/prestige/PrestigeBar.h"

#include "game/prestige/IPrestigeService.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

#include <algorithm>

namespace ui {

using generators_detail::SetLabel;

platform::di::NeedList PrestigeBar::Needs() { return {platform::di::Need::Optional<game::IPrestigeService>()}; }

void PrestigeBar::Inject(platform::di::Container& container)
{
    _prestigeService = container.TryResolve<game::IPrestigeService>();
}

void PrestigeBar::Refresh()
{
    if (!_prestigeService) return;
    const double progress = _prestigeService->GetProgressValue();
    const double required = _prestigeService->GetProgressMinimunValueRequired(_prestigeService->Level() + 1);
    SetLabel(_minFiresLabel, meta::Formats::ToNumberFormat(required));
    SetLabel(_currentFiresLabel, meta::Formats::ToNumberFormat(progress));
    // Past the last level the minimum reads -1, which any progress has reached.
    _fill = progress >= required ? 1.0f : static_cast<float>(progress / required);
    if (auto* bar = _currentProgress.get()) bar->SetValue(_fill);
    // Progress 5 of 100 fills the bar to 0.05 but puts the line at the default floor of 0.13; 30
    // of 120 puts both at 0.25. The floor must not exceed 1, as std::clamp needs ordered bounds.
    if (auto* line = _currentLine.get()) line->SetValue(std::clamp(_fill, _minProgress, 1.0f));
    // The minimum's mark fades once the progress has passed it.
    if (auto* mark = _minLineCanvas.get()) mark->alpha = _fill >= 1.0f ? LINE_ALPHA : 1.0f;
}

} // namespace ui
