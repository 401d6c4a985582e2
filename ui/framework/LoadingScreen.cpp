#include "ui/framework/LoadingScreen.h"

#include "kernel/Kernel.h"
#include "platform/di/Container.h"
#include "platform/engine/Await.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace ui {

platform::di::NeedList LoadingScreen::Needs()
{
    return {platform::di::Need::Optional<kernel::Kernel>()};
}

void LoadingScreen::Inject(platform::di::Container& container)
{
    kernel = container.TryResolve<kernel::Kernel>();
}

void LoadingScreen::SetProgress(float value)
{
    _progress = value;
    if (auto* bar = _progressBar.get()) bar->SetValue(value);
}

void LoadingScreen::EnsureInitialized()
{
    // Whoever shows it first finds it hidden, whatever its object's state in the scene file.
    if (IsInitialized()) return;
    Initialize();
    HideInstantly();
}

platform::tween::Sequence LoadingScreen::Show()
{
    EnsureInitialized();
    // A show that will run makes the earlier report stale; a refused one leaves it.
    if (!IsVisible() && !IsTransitioning()) _finishedShowing = false;
    return Settle(Menu::Show());
}

platform::tween::Sequence LoadingScreen::Hide()
{
    EnsureInitialized();
    return Settle(Menu::Hide());
}

bool LoadingScreen::InTransition() const
{
    return IsTransitioning() || (_pending.IsActive() && !_pending.IsComplete());
}

platform::tween::Sequence LoadingScreen::Settle(platform::tween::Sequence sequence)
{
    _pending = sequence;
    if (sequence.Duration() <= 0.0f && gameObject() && gameObject()->activeInHierarchy())
        StartRoutine(SettleNextFrame(sequence));
    return sequence;
}

platform::engine::Routine LoadingScreen::SettleNextFrame(platform::tween::Sequence sequence)
{
    co_await platform::engine::NextFrame{};
    if (sequence.IsActive() && !sequence.IsComplete()) sequence.Complete();
}

platform::tween::Sequence LoadingScreen::ShowInternal() { return NewSequence(); }
platform::tween::Sequence LoadingScreen::HideInternal() { return NewSequence(); }

void LoadingScreen::ShowInstantlyInternal()
{
    if (auto* group = canvasGroup()) group->alpha = 1.0f;
}

void LoadingScreen::HideInstantlyInternal()
{
    if (auto* group = canvasGroup()) group->alpha = 0.0f;
}

void LoadingScreen::PostShow()
{
    // The kernel's change behind this screen reads the report here.
    _finishedShowing = true;
}

} // namespace ui
