/*
 * Turns main menu button presses into events for the UI flow and keeps the alert badges current.
 * Buttons() is the one table pairing buttons with events, used for setup, teardown and
 * subscription alike. Alerts are gathered from the child objects at initialization and refreshed
 * together, on focus, on each game day and on a tick that finds them marked dirty. Showing and
 * hiding return tween sequences, which fade when there is a canvas group and otherwise switch the
 * object on or off.
 */
#include "ui/FireMainMenu.h"

#include "kernel/fsm/IFsm.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/FireUISystem.h"
#include "ui/alerts/IAlert.h"
#include "ui/framework/UIAnimations.h"

namespace ui {

using platform::tween::Sequence;

std::vector<FireMainMenu::Binding> FireMainMenu::Buttons() const
{
    // The game-service button has no event: signing in comes with the main screen.
    return {{_mainStationButton, "FIRE_STATION_BUTTON_CLICKED"},
            {_shopButton, "SHOP_BUTTON_CLICKED"},
            {_labButton, "LAB_BUTTON_CLICKED"},
            {_workshopButton, "WORKSHOP_BUTTON_CLICKED"},
            {_cardsButton, "CARDS_BUTTON_CLICKED"},
            {_videoProfitsButton, "VIDEO_PROFITS_BUTTON_CLICKED"},
            {_prestigeButton, "PRESTIGE_BUTTON_CLICKED"},
            {_questsButton, "QUESTS_BUTTON_CLICKED"},
            {_settingsButton, "SETTINGS_BUTTON_CLICKED"}};
}

void FireMainMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    for (const Binding& b : Buttons())
        if (ButtonBase* button = b.button.get()) button->Initialize();
    // Handled apart from the loop because Buttons() does not list it; DisposeInternal has to do
    // the same.
    if (ButtonBase* button = _gameServiceButton.get()) {
        button->Initialize();
        button->gameObject()->SetActive(true);
    }
    _alerts.clear();
    // Passing true includes alerts on inactive children, which would otherwise miss Initialize and
    // each later Refresh.
    if (gameObject())
        for (IAlert* alert : gameObject()->GetComponentsInChildren<IAlert>(true)) _alerts.push_back(alert);
    for (IAlert* alert : _alerts) alert->Initialize();
    // Must be set before RecomputeAlerts, which returns early while it is false.
    _isInitialized = true;
    RecomputeAlerts();
}

void FireMainMenu::DisposeInternal()
{
    // Cleared first, so a Refresh arriving during teardown does not touch alerts being disposed.
    _isInitialized = false;
    FireMenu::DisposeInternal();
    for (const Binding& b : Buttons())
        if (ButtonBase* button = b.button.get()) button->Dispose();
    if (ButtonBase* button = _gameServiceButton.get()) button->Dispose();
    for (IAlert* alert : _alerts) alert->Dispose();
    _alerts.clear();
}

void FireMainMenu::SubscribeToEventsInternal()
{
    // The copy stores each handler's id for removal. Subscribing twice without unsubscribing would
    // overwrite the first ids and leave those handlers attached.
    _bindings = Buttons();
    for (Binding& b : _bindings) {
        ButtonBase* button = b.button.get();
        if (!button) continue;
        const char* event = b.event;
        b.id = button->onClick.Add([this, event] {
            // The flow is looked up at each press, so it may be set after subscription. The
            // handler holds this, so it must be removed before the menu is destroyed.
            kernel::IFsm* flow = _uISystem ? _uISystem->UiFlow() : nullptr;
            if (flow) flow->SendEvent(event);
            else platform::engine::Log::Error(std::string("#UI# MainMenu has no UI flow; ") + event + " is dropped.");
        });
    }
}

void FireMainMenu::UnSubscribeToEventsInternal()
{
    for (const Binding& b : _bindings)
        if (ButtonBase* button = b.button.get()) button->onClick.Remove(b.id);
    _bindings.clear();
}

void FireMainMenu::TickInternal(float)
{
    if (_alertsDirty) RecomputeAlerts();
}

void FireMainMenu::GainFocusInternal()
{
    FireMenu::GainFocusInternal();
    Refresh();
}

void FireMainMenu::Refresh() { RecomputeAlerts(); }

void FireMainMenu::RecomputeAlerts()
{
    // Cleared even before initialization; nothing is lost, since InitializeInternal recomputes at
    // its end.
    _alertsDirty = false;
    if (!_isInitialized) return;
    ++_alertRecomputations;
    for (IAlert* alert : _alerts) alert->Refresh();
}

void FireMainMenu::OnGameDayElapsed(int) { Refresh(); }

Sequence FireMainMenu::ShowInternal()
{
    Sequence sequence = NewSequence();
    if (platform::ui::CanvasGroup* group = canvasGroup()) {
        group->alpha = 0.0f;
        sequence.Append(UIAnimations::FadeIn(*group, FADE_SECONDS));
    } else if (gameObject()) {
        // The callback runs later, so it holds a handle that gives null if the menu has been
        // destroyed meanwhile.
        sequence.AppendCallback([h = platform::engine::Handle<FireMainMenu>::From(this)] {
            if (FireMainMenu* menu = h.get()) menu->gameObject()->SetActive(true);
        });
    }
    return sequence;
}

Sequence FireMainMenu::HideInternal()
{
    Sequence sequence = NewSequence();
    // With neither a canvas group nor a scene object the sequence gets no step here, yet callers
    // can still chain onto it.
    if (platform::ui::CanvasGroup* group = canvasGroup()) sequence.Append(UIAnimations::FadeOut(*group, FADE_SECONDS));
    else if (gameObject())
        sequence.AppendCallback([h = platform::engine::Handle<FireMainMenu>::From(this)] {
            if (FireMainMenu* menu = h.get()) menu->gameObject()->SetActive(false);
        });
    return sequence;
}

} // namespace ui
