#include "ui/framework/LoadingScreen.h"

#include "kernel/Kernel.h"
#include "platform/di/Container.h"
#include "platform/engine/Await.h"

namespace ui {

platform::di::NeedList LoadingScreen::Needs()
{
    return {platform::di::Need::Optional<kernel::Kernel>()};
}

void LoadingScreen::Inject(platform::di::Container& container)
{
    kernel = container.TryResolve<kernel::Kernel>();
}

void LoadingScreen::Show()
{
    if (_isVisible || _inTransition) return;
    _inTransition = true;
    StartRoutine(FinishShow());
}

void LoadingScreen::Hide()
{
    if (!_isVisible || _inTransition) return;
    _inTransition = true;
    StartRoutine(FinishHide());
}

platform::engine::Routine LoadingScreen::FinishShow()
{
    co_await platform::engine::NextFrame{};
    _progress = 0.0f;
    _isVisible = true;
    _inTransition = false;
    if (kernel) kernel->MarksLoadingScreenAsShown();
}

platform::engine::Routine LoadingScreen::FinishHide()
{
    co_await platform::engine::NextFrame{};
    _isVisible = false;
    _inTransition = false;
}

} // namespace ui
