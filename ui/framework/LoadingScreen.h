#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

#include <memory>

namespace kernel {
class Kernel;
}

namespace ui {

// A loading screen with a progress bar. Showing and hiding each finish on the next frame; a finished
// show reports to the kernel. While showing it does not yet count as visible; while hiding it still does.
class LoadingScreen : public platform::engine::Component, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Nothing when visible or in transition.
    void Show();
    // Nothing when hidden or in transition.
    void Hide();
    bool IsVisible() const { return _isVisible; }
    bool InTransition() const { return _inTransition; }

    float Progress() const { return _progress; }
    void SetProgress(float value) { _progress = value; }

    std::shared_ptr<kernel::Kernel> kernel;

private:
    platform::engine::Routine FinishShow();
    platform::engine::Routine FinishHide();

    bool _isVisible = false;
    bool _inTransition = false;
    float _progress = 0.0f;
};

} // namespace ui
