/*
 * Runs the loading screen shown around a prestige: SetData fills the money and tech widgets, then
 * the show plays the menu animation and both widgets in turn. Show and hide share _sequence, and
 * each finishes the one still running before it builds its own. The parallax background is
 * switched at once rather than animated, and it is ticked only between PreShow and PostHide.
 */
#include "ui/prestige/PrestigeLoadingScreen.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/prestige/IPrestigeService.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace ui {

using platform::di::Need;
using platform::engine::Handle;
using platform::tween::Sequence;

platform::di::NeedList PrestigeLoadingScreen::Needs()
{
    platform::di::NeedList needs = LoadingScreen::Needs();
    needs.push_back(Need::Optional<game::IPrestigeService>());
    needs.push_back(Need::Optional<game::currencies::ICurrenciesService>());
    return needs;
}

void PrestigeLoadingScreen::Inject(platform::di::Container& container)
{
    LoadingScreen::Inject(container);
    _prestigeService = container.TryResolve<game::IPrestigeService>();
    _currencies = container.TryResolve<game::currencies::ICurrenciesService>();
}

void PrestigeLoadingScreen::SetData(const game::PrestigeLevelUpData& data)
{
    if (auto* money = moneyWidget.get())
        money->SetTabData(meta::Formats::ToMultiplierFormat(data.currentMultiplier),
                          meta::Formats::ToMultiplierFormat(data.nextMultiplier));
    // The tech widget gets no current value, only the reward as a delta.
    if (auto* tech = techWidget.get()) tech->SetTabData("", meta::Formats::ToNumberDeltaFormat(data.reward));
}

void PrestigeLoadingScreen::InitializeInternal()
{
    LoadingScreen::InitializeInternal();
    if (MenuAnimation* animation = _menuAnimation.get()) animation->Initialize();
    if (BackgroundParallax* parallax = _backgroundParallax.get()) parallax->Initialize();
}

void PrestigeLoadingScreen::DisposeInternal()
{
    if (MenuAnimation* animation = _menuAnimation.get()) animation->Dispose();
    LoadingScreen::DisposeInternal();
}

// Jumps a half-played sequence to its end instead of dropping it midway, then clears the member.
// An empty, inactive or already complete sequence is just cleared.
void PrestigeLoadingScreen::CompleteRunningSequence()
{
    if (_sequence.Valid() && _sequence.IsActive() && !_sequence.IsComplete()) _sequence.Complete();
    _sequence = {};
}

Sequence PrestigeLoadingScreen::ShowInternal()
{
    // Must come first: anything the old sequence still does on completion, such as a hide
    // switching the object off, is then undone by the lines below.
    CompleteRunningSequence();
    if (gameObject() && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (auto* group = canvasGroup()) group->alpha = 1.0f;
    if (BackgroundParallax* parallax = _backgroundParallax.get()) parallax->ShowInstantly();
    _sequence = NewSequence();
    if (MenuAnimation* animation = _menuAnimation.get()) _sequence.Append(animation->Show());
    if (auto* money = moneyWidget.get()) _sequence.Append(money->Show());
    if (auto* tech = techWidget.get()) _sequence.Append(tech->Show());
    // The pause is part of the returned sequence, so whatever a caller appends waits until the
    // finished screen has stood for that long.
    _sequence.AppendInterval(PAUSE_SECONDS);
    return _sequence;
}

Sequence PrestigeLoadingScreen::HideInternal()
{
    CompleteRunningSequence();
    _sequence = NewSequence();
    if (MenuAnimation* animation = _menuAnimation.get()) _sequence.Append(animation->Hide());
    const Handle<PrestigeLoadingScreen> self = Handle<PrestigeLoadingScreen>::From(this);
    // Placed after the hide animation because switching the object off any earlier would cut the
    // animation short. The handle is resolved when the callback runs, and nothing is done if the
    // screen is gone.
    _sequence.AppendCallback([self] {
        PrestigeLoadingScreen* screen = self.get();
        if (!screen) return;
        if (BackgroundParallax* parallax = screen->_backgroundParallax.get()) parallax->HideInstantly();
        if (auto* group = screen->canvasGroup()) group->alpha = 0.0f;
        if (screen->gameObject()) screen->gameObject()->SetActive(false);
    });
    return _sequence;
}

void PrestigeLoadingScreen::ShowInstantlyInternal()
{
    // The object is made active before the base show and the parallax work on it; the instant hide
    // goes the other way and deactivates it last.
    if (gameObject() && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    LoadingScreen::ShowInstantlyInternal();
    if (BackgroundParallax* parallax = _backgroundParallax.get()) parallax->ShowInstantly();
}

void PrestigeLoadingScreen::HideInstantlyInternal()
{
    LoadingScreen::HideInstantlyInternal();
    if (BackgroundParallax* parallax = _backgroundParallax.get()) parallax->HideInstantly();
    if (gameObject() && gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void PrestigeLoadingScreen::PreShow()
{
    LoadingScreen::PreShow();
    _canRefreshParallax = true;
}

void PrestigeLoadingScreen::PostHide()
{
    // Cleared before the base handling, the reverse of PreShow, so ticking is on only while the
    // base is between its own two steps.
    _canRefreshParallax = false;
    LoadingScreen::PostHide();
}

void PrestigeLoadingScreen::Update()
{
    // Leaves the parallax still while the screen is not in use, even if updates keep coming.
    if (!_canRefreshParallax) return;
    if (BackgroundParallax* parallax = _backgroundParallax.get())
        parallax->Tick(platform::engine::Time::Current().deltaTime());
}

} // namespace ui
