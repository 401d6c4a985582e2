#pragma once

#include "ui/framework/ButtonBase.h"

#include <memory>

namespace ui {

class FilteredInputModule;

// A button that clicks while held, faster and faster: the first click on the first frame of the hold,
// the second `_secondClickDelay` later, then delays shrinking evenly from `_startClicksDelay` to
// `_finalClicksDelay` at the `_clicksForFinalDelay`-th click. A release never clicks. It lets go when
// it stops being interactable or the input filter names another object.
class ButtonRepeatable : public ButtonBase {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    platform::engine::Handle<FilteredInputModule> _inputModule;
    float _secondClickDelay = 0.5f;
    float _startClicksDelay = 0.2f;
    float _finalClicksDelay = 0.05f;
    int _clicksForFinalDelay = 25;
    float _clickFxMinDelay = 0.07f;

    int ClicksCount() const { return _clicksCount; }

    void Update() override;

    static void JsonFields(platform::json::FieldList<ButtonRepeatable>& f)
    {
        f.Base<ButtonBase>();
        f.Field("_secondClickDelay", &ButtonRepeatable::_secondClickDelay);
        f.Field("_startClicksDelay", &ButtonRepeatable::_startClicksDelay);
        f.Field("_finalClicksDelay", &ButtonRepeatable::_finalClicksDelay);
        f.Field("_clicksForFinalDelay", &ButtonRepeatable::_clicksForFinalDelay);
        f.Field("_clickFxMinDelay", &ButtonRepeatable::_clickFxMinDelay);
    }

protected:
    void ShowClickAnimation() override;
    void StartClick() override;
    void ReleaseClick() override;

private:
    bool IsClickable() const;

    float _clickDelay = 0.2f;
    float _timeLastClickFx = 0.0f;
    int _clicksCount = 0;
};

} // namespace ui
