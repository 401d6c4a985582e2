/*
 * Drives the card panel that opens over the collection. Show and Hide each build one tween
 * sequence for content and background, and share _isTransitioning: it is set when a sequence
 * starts and cleared by that sequence's last callback, so a second request in between is dropped.
 * The back button leads to Hide through a listener that SubscribeToEvents adds.
 */
#include "ui/cards/CardCollectionInfoWidget.h"

#include "kernel/audio/ISoundService.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetShortcuts.h"
#include "ui/framework/UIAnimations.h"

#include <string>

namespace ui {

using platform::di::Need;
using platform::engine::Handle;

namespace {

const char* const kFlipSounds[] = {"card_flip_01", "card_flip_02", "card_flip_03"};

} // namespace

platform::di::NeedList CardCollectionInfoWidget::Needs() { return {Need::Optional<kernel::ISoundService>()}; }

void CardCollectionInfoWidget::Inject(platform::di::Container& container)
{
    _soundService = container.TryResolve<kernel::ISoundService>();
}

// Only passes the card on to the inner widget, so it neither opens the panel nor reports a card
// that widget could not find.
void CardCollectionInfoWidget::SetData(const meta::CardStaticModel& card)
{
    if (auto* info = _starInfoWidget.get()) info->SetData(card);
}

void CardCollectionInfoWidget::PlayFlipSound() const
{
    // The bounds follow the number of entries in kFlipSounds; change both together, or the index
    // may miss a sound or run past the array.
    const int pick = platform::engine::Random::Shared().Range(0, 3);
    if (_soundService) _soundService->PlaySound(kFlipSounds[pick]);
}

void CardCollectionInfoWidget::Show()
{
    if (_isTransitioning) return;
    _isVisible = true;
    _isTransitioning = true;
    // The object is activated before the tweens are built, because Hide leaves it inactive.
    if (gameObject() && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    // Callbacks hold a handle rather than this, and do nothing if the panel is gone by the time
    // they run.
    const Handle<CardCollectionInfoWidget> self = Handle<CardCollectionInfoWidget>::From(this);
    _sequence = platform::tween::TweenManager::Current().NewSequence();
    _sequence.AppendCallback([self] {
        if (auto* panel = self.get()) panel->PlayFlipSound();
    });
    if (auto* content = _content.get()) {
        // Alpha starts from 0 on each opening, whatever value the last fade left behind.
        content->alpha = 0.0f;
        _sequence.Append(UIAnimations::BouncyScaleIn(*content, BOUNCINESS, SECONDS));
        _sequence.Join(platform::tween::DoFade(*content, 1.0f, SECONDS));
    }
    if (auto* background = _background.get()) {
        background->alpha = 0.0f;
        _sequence.Join(platform::tween::DoFade(*background, 1.0f, SECONDS));
    }
    _sequence.AppendCallback([self] {
        // Until this runs, both Show and Hide return at once.
        if (auto* panel = self.get()) panel->_isTransitioning = false;
    });
}

void CardCollectionInfoWidget::Hide()
{
    if (_isTransitioning) return;
    _isTransitioning = true;
    const Handle<CardCollectionInfoWidget> self = Handle<CardCollectionInfoWidget>::From(this);
    _sequence = platform::tween::TweenManager::Current().NewSequence();
    if (auto* content = _content.get()) {
        _sequence.Append(UIAnimations::BouncyScaleOut(*content, BOUNCINESS, SECONDS));
        _sequence.Join(platform::tween::DoFade(*content, 0.0f, SECONDS));
    }
    if (auto* background = _background.get()) _sequence.Join(platform::tween::DoFade(*background, 0.0f, SECONDS));
    // Deactivation waits for the end of the sequence, otherwise the closing tweens would not be
    // seen. IsVisible therefore stays true while the panel closes.
    _sequence.AppendCallback([self] {
        auto* panel = self.get();
        if (!panel) return;
        panel->_isVisible = false;
        panel->_isTransitioning = false;
        if (panel->gameObject()) panel->gameObject()->SetActive(false);
    });
}

void CardCollectionInfoWidget::SubscribeToEvents()
{
    // A second call would add a second listener and lose the id of the first.
    if (_listening) return;
    if (auto* button = _backButton.get()) {
        const Handle<CardCollectionInfoWidget> self = Handle<CardCollectionInfoWidget>::From(this);
        _backListener = button->onClick.Add([self] {
            if (auto* panel = self.get()) panel->Hide();
        });
        // Set only once a button was found, so a call without one can be repeated later.
        _listening = true;
    }
}

void CardCollectionInfoWidget::UnSubscribeToEvents()
{
    if (!_listening) return;
    if (auto* button = _backButton.get()) button->onClick.Remove(_backListener);
    _listening = false;
}

} // namespace ui
