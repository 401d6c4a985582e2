#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Slider.h"
#include "ui/framework/Menu.h"

#include <memory>

namespace kernel {
class Kernel;
}

namespace ui {

// The screen the kernel shows during a change of scene: a menu with a progress bar that reports to the
// kernel once it is shown. Its own show and hide add no animation. A show or hide without animation
// settles at the start of the next frame, before the routines waiting for it resume, so a change of
// scene behind it loses no frame. The report belongs to this screen and to its latest show: another
// screen's show, or an earlier one of this screen, never stands for it.
class LoadingScreen : public Menu, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    platform::tween::Sequence Show();
    platform::tween::Sequence Hide();
    // A show or hide has been asked for and has not finished.
    bool InTransition() const;
    // The latest show asked of this screen has finished, and no hide has finished since.
    bool HasFinishedShowing() const { return _finishedShowing; }

    float Progress() const { return _progress; }
    void SetProgress(float value);
    void AddProgress(float progressDelta) { SetProgress(_progress + progressDelta); }

    std::shared_ptr<kernel::Kernel> kernel;
    platform::engine::Handle<platform::ui::Slider> _progressBar;

    static void JsonFields(platform::json::FieldList<LoadingScreen>& f)
    {
        f.Base<Menu>();
        f.Field("_progressBar", &LoadingScreen::_progressBar);
    }

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::Sequence ShowInternal() override;
    platform::tween::Sequence HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;
    void PreShow() override { SetProgress(0.0f); }
    void PostShow() override;
    void PostHide() override { _finishedShowing = false; }

private:
    void EnsureInitialized();
    platform::tween::Sequence Settle(platform::tween::Sequence sequence);
    platform::engine::Routine SettleNextFrame(platform::tween::Sequence sequence);

    float _progress = 0.0f;
    bool _finishedShowing = false;
    platform::tween::Sequence _pending;
};

} // namespace ui
