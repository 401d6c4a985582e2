/*
 * Runs the main menu: taps on its buttons become UI flow events, while the game service button
 * signs the player in and opens the achievements. Each tick checks whether the prestige and lab
 * buttons should show, and recomputes the alerts when they were marked dirty. Gaining focus or a
 * new game day refreshes the quest notice, the alerts and the recommended quest. The services are
 * optional, so each path checks for the ones it needs, and work that may finish later holds a
 * handle to the menu.
 */
#include "ui/mainmenu/FireMainMenu.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/prestige/IPrestigeService.h"
#include "kernel/audio/ISoundService.h"
#include "kernel/fsm/IFsm.h"
#include "meta/quests/FireQuestSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AndroidGameService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "server/login/AndroidAuthenticationSystem.h"
#include "server/login/AuthenticationPreferences.h"
#include "server/login/IAuthenticationSystem.h"
#include "ui/FireUISystem.h"
#include "ui/alerts/IAlert.h"
#include "ui/framework/KeptLookup.h"
#include "ui/framework/UIAnimations.h"

#include <algorithm>

namespace ui {

using platform::di::Need;
using platform::tween::Sequence;

platform::di::NeedList FireMainMenu::Needs()
{
    platform::di::NeedList needs = FireMenu::Needs();
    needs.push_back(Need::Optional<server::IAuthenticationSystem>());
    needs.push_back(Need::Optional<meta::FireQuestSystem>());
    needs.push_back(Need::Optional<game::currencies::ICurrenciesService>());
    needs.push_back(Need::Optional<game::IPrestigeService>());
    return needs;
}

void FireMainMenu::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    InjectMainMenu(container.TryResolve<server::IAuthenticationSystem>(), container.TryResolve<meta::FireQuestSystem>(),
                   container.TryResolve<game::currencies::ICurrenciesService>(),
                   container.TryResolve<game::IPrestigeService>());
}

void FireMainMenu::InjectMainMenu(std::shared_ptr<server::IAuthenticationSystem> authentication,
                                  std::shared_ptr<meta::FireQuestSystem> quests,
                                  std::shared_ptr<game::currencies::ICurrenciesService> currencies,
                                  std::shared_ptr<game::IPrestigeService> prestige)
{
    _authenticationSystem = std::move(authentication);
    _fireQuestSystem = std::move(quests);
    _currenciesService = std::move(currencies);
    _prestigeService = std::move(prestige);
    // The cached threshold came from the previous prestige service. A level of -1 makes the next
    // PrestigeThreshold call ask the new one.
    _thresholdLevel = -1;
}

std::vector<FireMainMenu::Binding> FireMainMenu::Buttons() const
{
    std::vector<Binding> out;
    FillButtons(out);
    return out;
}

// The single table from button to flow event; a new flow button needs a row here to be
// initialized, subscribed and disposed. The assignment replaces what the vector held, so filling
// it twice leaves no duplicates.
void FireMainMenu::FillButtons(std::vector<Binding>& out) const
{
    out.assign({{_mainStationButton, "FIRE_STATION_BUTTON_CLICKED"},
                {_shopButton, "SHOP_BUTTON_CLICKED"},
                {_labButton, "LAB_BUTTON_CLICKED"},
                {_workshopButton, "WORKSHOP_BUTTON_CLICKED"},
                {_cardsButton, "CARDS_BUTTON_CLICKED"},
                {_prestigeButton, "PRESTIGE_BUTTON_CLICKED"},
                {_questsButton, "QUESTS_BUTTON_CLICKED"},
                {_settingsButton, "SETTINGS_BUTTON_CLICKED"},
                {_mapButton, "MAP_BUTTON_CLICKED"}});
}

std::vector<ButtonBase*> FireMainMenu::AllButtons() const
{
    std::vector<ButtonBase*> buttons;
    for (const Binding& b : Buttons())
        if (ButtonBase* button = b.button.get()) buttons.push_back(button);
    // Added apart from the table because its tap is handled by the menu itself and sends no flow
    // event.
    if (ButtonBase* button = _gameServiceButton.get()) buttons.push_back(button);
    return buttons;
}

void FireMainMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    for (ButtonBase* button : AllButtons()) button->Initialize();
    if (VideoProfitsButtonWidget* video = _videoProfitsButton.get()) video->Initialize();
    if (QuestCompletedWidget* quest = _questCompletedWidget.get()) quest->Initialize();
    if (RecommendedQuestWidget* recommended = _recommendedQuestWidget.get()) recommended->Initialize();
    if (TimedBonusWidgetsController* bonuses = _timedBonusWidgetsController.get()) bonuses->Initialize();
    if (FirestationButtonWidget* station = _mainStationButtonWidget.get()) station->Initialize();
    if (ButtonBase* button = _gameServiceButton.get()) button->gameObject()->SetActive(true);
    // Collected afresh at each initialization, so alerts from an earlier round are not listed
    // twice.
    _alerts.clear();
    if (gameObject())
        for (IAlert* alert : gameObject()->GetComponentsInChildren<IAlert>(true)) _alerts.push_back(alert);
    for (IAlert* alert : _alerts) alert->Initialize();
    // Has to be set before the call below, since RecomputeAlerts returns at once while the menu is
    // not initialized.
    _isInitialized = true;
    RecomputeAlerts();
}

void FireMainMenu::DisposeInternal()
{
    // Lowered first, so alert or prestige checks reached during the teardown do nothing.
    _isInitialized = false;
    FireMenu::DisposeInternal();
    for (ButtonBase* button : AllButtons()) button->Dispose();
    if (VideoProfitsButtonWidget* video = _videoProfitsButton.get()) video->Dispose();
    if (QuestCompletedWidget* quest = _questCompletedWidget.get()) quest->Dispose();
    if (RecommendedQuestWidget* recommended = _recommendedQuestWidget.get()) recommended->Dispose();
    if (FirestationButtonWidget* station = _mainStationButtonWidget.get()) station->Dispose();
    for (IAlert* alert : _alerts) alert->Dispose();
    // These are plain pointers to scene components, so none may stay behind after disposal.
    _alerts.clear();
}

void FireMainMenu::SubscribeToEventsInternal()
{
    // The bindings are kept with their listener ids, so unsubscribing reaches the same buttons
    // that were subscribed here.
    FillButtons(_bindings);
    for (Binding& b : _bindings) {
        ButtonBase* button = b.button.get();
        if (!button) continue;
        // Copied out because the binding goes away when _bindings is cleared or refilled. The text
        // itself is a string literal and lasts as long as the program.
        const char* event = b.event;
        b.id = button->onClick.Add([this, event] {
            // Looked up at each tap rather than at subscription, so a flow that appears or changes
            // later is still the one used.
            kernel::IFsm* flow = _uISystem ? _uISystem->UiFlow() : nullptr;
            if (flow) flow->SendEvent(event);
            else platform::engine::Log::Error(std::string("#UI# MainMenu has no UI flow; ") + event + " is dropped.");
        });
    }
    if (ButtonBase* button = _gameServiceButton.get())
        _gameServiceClick = button->onClick.Add([this] { OnGameServiceButtonClicked(); });
    if (VideoProfitsButtonWidget* video = _videoProfitsButton.get()) video->SubscribeToEvents();
    if (QuestCompletedWidget* quest = _questCompletedWidget.get()) quest->SubscribeToEvents();
}

void FireMainMenu::UnSubscribeToEventsInternal()
{
    for (const Binding& b : _bindings)
        if (ButtonBase* button = b.button.get()) button->onClick.Remove(b.id);
    _bindings.clear();
    if (ButtonBase* button = _gameServiceButton.get()) button->onClick.Remove(_gameServiceClick);
    _gameServiceClick = 0;
    if (VideoProfitsButtonWidget* video = _videoProfitsButton.get()) video->UnSubscribeToEvents();
    if (QuestCompletedWidget* quest = _questCompletedWidget.get()) quest->UnSubscribeToEvents();
}

// Hot, with the interface's other per-frame code (see UISystem::Tick).
[[gnu::hot]] void FireMainMenu::TickInternal(float deltaTime)
{
    FireMenu::TickInternal(deltaTime);
    // The widgets' ticks stay out of line: a menu without them pays one test and no call frame.
    if ((_videoProfitsButton.generation() | _timedBonusWidgetsController.generation()) != 0)
        [this, deltaTime]() __attribute__((noinline)) {
            if (VideoProfitsButtonWidget* video = _videoProfitsButton.get()) video->Tick(deltaTime);
            if (TimedBonusWidgetsController* bonuses = _timedBonusWidgetsController.get()) bonuses->Tick(deltaTime);
        }();
    CheckPrestigeAndLabButtons();
    // However many times the alerts are marked dirty between two ticks, they are recomputed here
    // once.
    if (_alertsDirty) [[unlikely]] RecomputeAlerts();
}

void FireMainMenu::PreShow()
{
    FireMenu::PreShow();
    // Each quest may be announced once, on the frame it completes: the room is taken as the screen shows,
    // for every quest the game data defines, or for those announced and the held ones not yet announced
    // when they are more (a server handing out quests beyond the data).
    if (QuestCompletedWidget* quest = _questCompletedWidget.get(); quest && _fireQuestSystem)
        quest->ReserveAnnouncements(std::max(_fireQuestSystem->DefinedQuestsCount(),
                                             quest->Announced().size() +
                                                 _fireQuestSystem->HeldQuestsCount(quest->Announced())));
    // Run before the menu appears, so the buttons are right from the start and not corrected by
    // the first tick.
    CheckPrestigeAndLabButtons();
    CheckRecommendedQuest();
}

void FireMainMenu::GainFocusInternal()
{
    FireMenu::GainFocusInternal();
    Refresh();
}

void FireMainMenu::Refresh()
{
    CheckIfShowQuestNotification();
    RecomputeAlerts();
    if (RecommendedQuestWidget* recommended = _recommendedQuestWidget.get()) recommended->Refresh();
}

void FireMainMenu::RecomputeAlerts()
{
    // Cleared before the work, so a mark made while the alerts refresh survives to the next tick.
    // A mark made before initialization can be dropped here, because InitializeInternal recomputes
    // by itself.
    _alertsDirty = false;
    if (!_isInitialized) return;
    // Counts only the passes that really refresh the alerts, not the calls that returned early.
    ++_alertRecomputations;
    for (IAlert* alert : _alerts) alert->Refresh();
    if (FirestationButtonWidget* station = _mainStationButtonWidget.get()) station->Refresh();
}

void FireMainMenu::OnGameDayElapsed(int) { Refresh(); }

// Returns the requirement of the next level, asking the service only when the level has changed:
// at level 3 it asks for level 4 once and then answers from _threshold. The caller must make sure
// that _prestigeService is set.
double FireMainMenu::PrestigeThreshold()
{
    const int level = _prestigeService->Level();
    if (level != _thresholdLevel) {
        _thresholdLevel = level;
        _threshold = _prestigeService->GetProgressMinimunValueRequired(level + 1);
    }
    return _threshold;
}

// Hot, with the interface's other per-frame code (see UISystem::Tick).
[[gnu::hot]] void FireMainMenu::CheckPrestigeAndLabButtons()
{
    if (!_isInitialized) [[unlikely]] return;
    // The check runs every frame: the button's object is found again only when the button or some
    // object's deletion could have changed it.
    if (((platform::engine::Object::DeletionEpoch() ^ _prestigeFound.epoch) |
         (HandleWord(_prestigeButton) ^ _prestigeFound.button)) != 0) [[unlikely]] {
        // The epoch and button are stored even when no object is found, so a missing button costs
        // one lookup and not one per frame.
        _prestigeFound.epoch = platform::engine::Object::DeletionEpoch();
        _prestigeFound.button = HandleWord(_prestigeButton);
        ButtonBase* button = _prestigeButton.get();
        _prestigeFound.object = button ? button->gameObject() : nullptr;
    }
    platform::engine::GameObject* object = _prestigeFound.object;
    // With no prestige button the check ends here, and the lab button is left as it is too.
    if (!object) [[unlikely]] return;
    // Without the services the progress is 0; their part stays out of line.
    bool show = 0.0 >= PRESTIGE_PROGRESS_TO_SHOW;
    if (_prestigeService || _currenciesService)
        show = [this]() __attribute__((noinline)) {
            double progress = 0.0;
            if (_prestigeService) {
                const double threshold = PrestigeThreshold();
                // A requirement of 0 (or none) means the level is already reached.
                progress = threshold > 0.0 ? _prestigeService->GetProgressValue() / threshold : 1.0;
                // Keeps the progress between 0 and 1: a value of 50 against a threshold of 200
                // gives 0.25, while 300 gives 1.5 and is cut to 1.
                progress = std::clamp(progress, 0.0, 1.0);
            }
            const auto tech = _currenciesService ? _currenciesService->Tech() : nullptr;
            // Having ever earned tech currency is enough to show the buttons, whatever the
            // progress; the lifetime amount is asked, not the current balance.
            return (tech && tech->GetLifeTimeAmount() > 0.0) || progress >= PRESTIGE_PROGRESS_TO_SHOW;
        }();
    // The prestige button's own active flag serves as the memory of the last result, so a frame
    // without a change touches no object.
    if (object->activeSelf() == show) [[likely]] return;
    object->SetActive(show);
    // The lab button follows the prestige button and is switched only at the moment that one
    // changes.
    if (ButtonBase* lab = _labButton.get()) lab->gameObject()->SetActive(show);
}

void FireMainMenu::CheckRecommendedQuest()
{
    if (!_isInitialized) return;
    // The widget starts each show hidden; the Refresh that comes with focus updates it afterwards.
    if (RecommendedQuestWidget* recommended = _recommendedQuestWidget.get()) recommended->Hide();
}

void FireMainMenu::CheckIfShowQuestNotification()
{
    // Nothing is announced while the menu is hidden; the next Refresh with the menu visible asks
    // the quest system again.
    if (!IsVisible() || !_fireQuestSystem) return;
    QuestCompletedWidget* widget = _questCompletedWidget.get();
    if (!widget) return;
    if (auto quest = _fireQuestSystem->IsAnyQuestCompleted()) widget->ShowNotification(quest);
}

void FireMainMenu::ShowFireStartedFeedback()
{
    if (platform::ui::CanvasGroup* feedback = _fireFeedback.get()) {
        // The two fades are appended, so they play one after the other and take twice
        // FADE_SECONDS. The sound below does not depend on them and plays even without a feedback
        // group.
        Sequence sequence = NewSequence();
        sequence.Append(UIAnimations::FadeIn(*feedback, FADE_SECONDS));
        sequence.Append(UIAnimations::FadeOut(*feedback, FADE_SECONDS));
    }
    if (_soundService) _soundService->PlaySound(FIRE_STARTED_SOUND);
}

platform::sdk::AndroidGameService* FireMainMenu::GameService() const
{
    // The service held by the Android sign-in comes first, so the achievements open through the
    // same one that signed the player in. Any other authentication system, or one without a
    // service, leads to the shared instance.
    if (auto* android = dynamic_cast<server::AndroidAuthenticationSystem*>(_authenticationSystem.get()))
        if (android->service) return android->service.get();
    return platform::sdk::AndroidGameService::Shared().get();
}

void FireMainMenu::OnGameServiceButtonClicked()
{
    if (!_authenticationSystem) {
        platform::engine::Log::Error("#UI# MainMenu has no authentication system; the game service is not opened.");
        return;
    }
    if (_authenticationSystem->IsAuthenticated()) {
        ShowAchievements();
        return;
    }
    // The sign-in may answer after the menu is gone, so the callback goes through a handle and
    // then does nothing.
    auto self = platform::engine::Handle<FireMainMenu>::From(this);
    _authenticationSystem->Authenticate(
        [self](const std::string&) {
            if (FireMainMenu* menu = self.get()) {
                menu->RefreshGameServiceStatus();
                menu->ShowAchievements();
            }
        },
        // A failed sign-in leaves the icon as it was; the sign-in reports its own failure.
        [](const std::string&) {});
}

void FireMainMenu::ShowAchievements()
{
    platform::sdk::AndroidGameService* service = GameService();
    if (!service) return;
    auto self = platform::engine::Handle<FireMainMenu>::From(this);
    service->ShowAchievements([self] {
        FireMainMenu* menu = self.get();
        if (!menu) return;
        // Read again once the achievements screen reports back, because the sign-in state may have
        // changed meanwhile. The stored preference and the icon both follow this later state.
        const bool signedIn = menu->_authenticationSystem && menu->_authenticationSystem->IsAuthenticated();
        server::AuthenticationPreferences::Set(server::AuthenticationPreferences::HasBeenAuthenticated, signedIn);
        menu->RefreshGameServiceStatus();
    });
}

void FireMainMenu::RefreshGameServiceStatus()
{
    platform::ui::Image* icon = _gameServiceIcon.get();
    if (!icon) return;
    const bool signedIn = _authenticationSystem && _authenticationSystem->IsAuthenticated();
    // A missing authentication system counts as signed out and gives the disconnected material.
    icon->materialName = signedIn ? _gameServiceConnectedMaterial : _gameServiceDisconnectedMaterial;
}

Sequence FireMainMenu::ShowInternal()
{
    Sequence sequence = NewSequence();
    if (platform::ui::CanvasGroup* group = canvasGroup()) {
        // Set at once and not as a step of the sequence, so the menu is not seen at full opacity
        // before the fade begins.
        group->alpha = 0.0f;
        sequence.Append(UIAnimations::FadeIn(*group, FADE_SECONDS));
    } else if (gameObject()) {
        // Without a canvas group there is nothing to fade, so the object is switched on when the
        // sequence reaches this step. The handle covers a menu destroyed before then.
        sequence.AppendCallback([h = platform::engine::Handle<FireMainMenu>::From(this)] {
            if (FireMainMenu* menu = h.get()) menu->gameObject()->SetActive(true);
        });
    }
    return sequence;
}

Sequence FireMainMenu::HideInternal()
{
    Sequence sequence = NewSequence();
    // With a canvas group, hiding only fades the menu and leaves its object active; the object is
    // switched off only when there is no group.
    if (platform::ui::CanvasGroup* group = canvasGroup()) sequence.Append(UIAnimations::FadeOut(*group, FADE_SECONDS));
    else if (gameObject())
        sequence.AppendCallback([h = platform::engine::Handle<FireMainMenu>::From(this)] {
            if (FireMainMenu* menu = h.get()) menu->gameObject()->SetActive(false);
        });
    return sequence;
}

} // namespace ui
