#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <memory>

namespace game {
class IPrestigeService;
}

namespace ui {

// How far the fires put out since the last prestige are from the next one's minimum. The line marking
// the progress never sinks below `_minProgress`, so its label stays readable at the bar's start.
class PrestigeBar : public platform::engine::Component, public platform::di::IInjectable {
public:
    static constexpr float LINE_ALPHA = 0.5f;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Refresh();
    // The fill of the last refresh: 1 once the minimum is reached.
    float Fill() const { return _fill; }

    std::shared_ptr<game::IPrestigeService> _prestigeService;
    platform::engine::Handle<platform::ui::Slider> _currentLine;
    platform::engine::Handle<platform::ui::Slider> _currentProgress;
    platform::engine::Handle<platform::ui::Text> _currentFiresLabel;
    platform::engine::Handle<platform::ui::CanvasGroup> _minLineCanvas;
    platform::engine::Handle<platform::ui::Text> _minFiresLabel;
    float _minProgress = 0.13f;

    static void JsonFields(platform::json::FieldList<PrestigeBar>& f)
    {
        f.Field("_currentLine", &PrestigeBar::_currentLine);
        f.Field("_currentProgress", &PrestigeBar::_currentProgress);
        f.Field("_currentFiresLabel", &PrestigeBar::_currentFiresLabel);
        f.Field("_minLineCanvas", &PrestigeBar::_minLineCanvas);
        f.Field("_minFiresLabel", &PrestigeBar::_minFiresLabel);
        f.Field("_minProgress", &PrestigeBar::_minProgress);
    }

private:
    float _fill = 0.0f;
};

} // namespace ui
