/*
 * Shows what the time away earned and lets the player raise it once before continuing. SetData
 * resets the state for a new result, and Refresh writes that state to the labels. A click marks
 * one multiplier as pending; the watched video or the successful gems spend looks for its mark,
 * multiplies IncomeAmount and closes both offers through OnMultiplierApplied. Continue closes the
 * menu and then calls the listener, so IncomeAmount must already hold the final sum by then.
 */
#include "ui/welcomeback/WelcomeBackMenu.h"

#include "game/away/AwayService.h"
#include "game/away/IAwaySimulationResult.h"
#include "game/models/StatisticConstants.h"
#include "game/premium/IPremiumCurrencyController.h"
#include "kernel/utils/ColorLibrary.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "ui/FireUISystem.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIAnimations.h"
#include "ui/popups/LoadingPopupController.h"

#include <algorithm>

namespace ui {

using platform::di::Need;

namespace {

constexpr const char* GREEN = "orna_green";
constexpr const char* RED = "orna_red";

std::string Replace(std::string text, std::string_view token, const std::string& value)
{
    // The search resumes after the inserted value, so a value that contains the token is not
    // replaced again. With "{0} of {1}", token "{0}" and value "5h", the text becomes "5h of {1}"
    // and the search goes on from index 2.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

std::string AwayTime(float seconds)
{
    return kernel::ExtensionsUtil::ToShortReadableTime(seconds, 2, kernel::TIME_UNIT::SECOND, kernel::TIME_UNIT::HOUR);
}

void SetText(const platform::engine::Handle<platform::ui::Text>& label, const std::string& value)
{
    // Writes only a differing text, so repeated Refresh calls leave unchanged labels alone.
    if (auto* text = label.get(); text && text->text != value) text->text = value;
}

template <class H>
void SetShown(const H& handle, bool shown)
{
    if (auto* component = handle.get())
        if (auto* object = component->gameObject(); object && object->activeSelf() != shown) object->SetActive(shown);
}

// A key the library lacks reads its default colour; it is said once per key.
glm::vec4 Colour(const kernel::IColorLibrary* library, const std::string& key, std::set<std::string>& warned)
{
    if (!library) return glm::vec4(1.0f);
    // The list of known keys is read from the concrete ColorLibrary; another implementation is
    // asked for the colour without this check.
    if (const auto* settings = dynamic_cast<const kernel::ColorLibrary*>(library)) {
        const bool known = std::any_of(settings->colors.begin(), settings->colors.end(),
                                       [&key](const kernel::ColorLibrary::ColorNode& node) { return node.key == key; });
        if (!known && warned.insert(key).second)
            platform::engine::Log::Warning("#UI# The colour library has no colour \"" + key + "\"; its default is used.");
    }
    return library->GetAssociatedColor(key);
}

} // namespace

platform::di::NeedList WelcomeBackMenu::Needs()
{
    platform::di::NeedList needs = FireMenu::Needs();
    // All three may be absent: without the gems controller the tripling is refused, without the
    // away service the limit is 0, and without the colour library the description is white.
    needs.push_back(Need::Optional<game::premium::IPremiumCurrencyController>());
    needs.push_back(Need::Optional<game::IAwayTimeService>());
    needs.push_back(Need::Optional<kernel::IColorLibrary>());
    return needs;
}

void WelcomeBackMenu::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    _gems = container.TryResolve<game::premium::IPremiumCurrencyController>();
    _awayTimeService = container.TryResolve<game::IAwayTimeService>();
    _colorLibrary = container.TryResolve<kernel::IColorLibrary>();
}

void WelcomeBackMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    if (auto* button = _x2Button.get()) button->Initialize();
    if (auto* button = _x3Button.get()) button->Initialize();
    if (auto* button = _continueButton.get()) button->Initialize();
    if (auto* manager = _managerWidget.get()) manager->Initialize();
}

void WelcomeBackMenu::DisposeInternal()
{
    // The tab's animation is stopped before anything is torn down; the widgets then go in the
    // reverse order of InitializeInternal, with the base last.
    _appliedSequence.Kill(false);
    if (auto* manager = _managerWidget.get()) manager->Dispose();
    if (auto* button = _continueButton.get()) button->Dispose();
    if (auto* button = _x3Button.get()) button->Dispose();
    if (auto* button = _x2Button.get()) button->Dispose();
    FireMenu::DisposeInternal();
}

void WelcomeBackMenu::SubscribeToEventsInternal()
{
    FireMenu::SubscribeToEventsInternal();
    if (auto* manager = _managerWidget.get()) manager->SubscribeToEvents();
    // A second call must not add the handlers again: the new ids would overwrite the old ones, and
    // unsubscribing could no longer remove the first set.
    if (_listening) return;
    // The handlers keep a handle instead of a bare this and look the menu up at each call, so an
    // event that finds no menu does nothing.
    const auto self = platform::engine::Handle<WelcomeBackMenu>::From(this);
    auto on = [self](void (WelcomeBackMenu::*step)()) {
        return [self, step] {
            if (auto* menu = self.get()) (menu->*step)();
        };
    };
    if (auto* button = _x2Button.get()) {
        // Before the button's own click, so a video that ends inside the click finds the mark already set.
        _x2ClickId = button->onClick.Add(on(&WelcomeBackMenu::OnX2Clicked));
        button->SubscribeToEvents();
        _watchedId = button->onVideoWatched.Add(on(&WelcomeBackMenu::OnVideoWatched));
        // Cancel and error end alike: the mark is dropped, the income stays as it was and both
        // multipliers can be chosen again.
        _canceledId = button->onVideoCanceled.Add(on(&WelcomeBackMenu::OnVideoEnded));
        _errorId = button->onVideoError.Add(on(&WelcomeBackMenu::OnVideoEnded));
    }
    if (auto* button = _x3Button.get()) _x3ClickId = button->onClick.Add(on(&WelcomeBackMenu::OnX3Clicked));
    if (auto* button = _continueButton.get())
        _continueId = button->onClick.Add(on(&WelcomeBackMenu::OnContinueClicked));
    _listening = true;
}

void WelcomeBackMenu::UnSubscribeToEventsInternal()
{
    if (_listening) {
        if (auto* button = _x2Button.get()) {
            button->onClick.Remove(_x2ClickId);
            button->onVideoWatched.Remove(_watchedId);
            button->onVideoCanceled.Remove(_canceledId);
            button->onVideoError.Remove(_errorId);
            button->UnSubscribeToEvents();
        }
        if (auto* button = _x3Button.get()) button->onClick.Remove(_x3ClickId);
        if (auto* button = _continueButton.get()) button->onClick.Remove(_continueId);
        _listening = false;
    }
    if (auto* manager = _managerWidget.get()) manager->UnSubscribeToEvents();
    FireMenu::UnSubscribeToEventsInternal();
}

void WelcomeBackMenu::SetData(std::shared_ptr<game::IAwaySimulationResult> result)
{
    _simulationResult = std::move(result);
    IncomeAmount = _simulationResult ? _simulationResult->MoneyBalance() : 0.0;
    _maxAwayTime = _awayTimeService ? static_cast<float>(_awayTimeService->CalculateTimeAwayLimit()) : 0.0f;
    _appliedMultiplier = 1;
    // Marks left from the former result are dropped, so a video or spend that finishes late cannot
    // multiply the new income.
    _x2Pending = _x3Pending = _x3EndOnNextTick = false;
    _appliedSequence.Kill(false);
    SetShown(_x2Button, true);
    SetShown(_x3Button, true);
    SetShown(_multiplierAppliedTab, false);
    if (auto* button = _x3Button.get()) {
        button->SetCurrencyType(BuyButton::eCurrencyType::GEMS);
        // Judged here only: gems gained while the screen is up do not enable it.
        button->SetPrice(MULTIPLY_GEMS_COST);
    }
    Refresh();
}

void WelcomeBackMenu::Refresh()
{
    // Reads IncomeAmount and not the result's balance, so a multiplier already applied survives a
    // later Refresh.
    SetText(_moneyLabel, meta::Formats::ToNumberFormat(IncomeAmount));
    const std::int32_t fires =
        _simulationResult ? _simulationResult->GetAmountDelta(game::StatisticConstants::GlobalFiresDown) : 0;
    SetText(_firesLabel, meta::Formats::ToNumberFormat(fires));
    SetText(_timeLimitLabel, FormatOne(LocalizedText("UI_TIME_LIMIT", "UI"), AwayTime(_maxAwayTime)));
    const float elapsed = _simulationResult ? static_cast<float>(_simulationResult->GameTimeElapsed()) : 0.0f;
    // The comparison is strict: 7200 seconds away against a limit of 7200 already counts as over
    // and gives the red text. A limit of 0 makes any time away count as over.
    const bool withinLimit = _maxAwayTime > elapsed;
    std::string description;
    if (withinLimit) {
        description = FormatOne(LocalizedText("UI_TIME_LIMIT_INFO_UNLIMITED", "UI"), AwayTime(elapsed));
    } else {
        // This text holds two values, the time away in {0} and the limit in {1}, so it is filled
        // in two passes where the other branch needs one.
        description = Replace(LocalizedText("UI_WELCOME_OVER_LIMIT", "UI"), "{0}", AwayTime(elapsed));
        description = Replace(std::move(description), "{1}", AwayTime(_maxAwayTime));
    }
    SetText(_timeLimitDescLabel, description);
    if (auto* label = _timeLimitDescLabel.get())
        label->color = Colour(_colorLibrary.get(), withinLimit ? GREEN : RED, _warnedColours);
    if (auto* manager = _managerWidget.get()) manager->Refresh();
}

void WelcomeBackMenu::PreShow()
{
    FireMenu::PreShow();
    // The shop opened from here comes back here when closed.
    if (ShopMenu* shop = _shopMenu.get()) shop->SetCloseFSMEvent(SHOP_CLOSE_EVENT);
}

void WelcomeBackMenu::GainFocusInternal()
{
    FireMenu::GainFocusInternal();
    if (_x3Pending) _x3EndOnNextTick = true;
}

void WelcomeBackMenu::TickInternal(float /*deltaTime*/)
{
    // Focus is asked for again because it may have been lost since GainFocusInternal; the spend
    // then stays pending until a tick that has it.
    if (_x3EndOnNextTick && HasFocus()) _x3Pending = _x3EndOnNextTick = false;
}

void WelcomeBackMenu::OnX2Clicked()
{
    if (CanOfferMultiplier()) _x2Pending = true;
}

void WelcomeBackMenu::OnVideoWatched()
{
    // Both tests guard the sum: a video that was never marked, or a repeated callback after the
    // first, leaves the income alone.
    if (!_x2Pending || _appliedMultiplier != 1) return;
    _x2Pending = false;
    // The amount itself changes, because the controller reads this field when it works out what to
    // pay.
    IncomeAmount *= 2.0;
    OnMultiplierApplied(2);
    Refresh();
}

void WelcomeBackMenu::OnX3Clicked()
{
    // A held button repeats its click: one spend per filling, and none while a video is out.
    if (!CanOfferMultiplier()) return;
    FireUISystem* ui = UISystemRef();
    // Checked before the mark is set, so a refused click leaves both offers open.
    if (!ui || !ui->loadingPopupController || !_gems) {
        platform::engine::Log::Error("#UI# WelcomeBackMenu cannot spend gems: no loading popup or gems controller.");
        return;
    }
    // Set before the popup opens, so a spend that succeeds while ShowMenu is still running already
    // finds its mark.
    _x3Pending = true;
    _x3EndOnNextTick = false;
    // The popup's callback holds only a weak reference: it does not keep the gems controller
    // alive, and it spends nothing once that is gone.
    std::weak_ptr<game::premium::IPremiumCurrencyController> gems = _gems;
    ui->loadingPopupController->ShowMenu({}, {}, [gems] {
        if (auto controller = gems.lock()) controller->SpendPremiumCurrency(MULTIPLY_GEMS_COST);
    });
}

void WelcomeBackMenu::OnGemsSpendSuccess()
{
    // A success that arrives with no tripling pending, for instance from some other spend, must
    // not triple the income.
    if (!_x3Pending || _appliedMultiplier != 1) return;
    _x3Pending = _x3EndOnNextTick = false;
    IncomeAmount *= 3.0;
    OnMultiplierApplied(3);
    Refresh();
}

void WelcomeBackMenu::OnMultiplierApplied(int multiplier)
{
    // Any value other than 1 makes CanOfferMultiplier false, which keeps both offers closed until
    // the next SetData.
    _appliedMultiplier = multiplier;
    SetShown(_x2Button, false);
    SetShown(_x3Button, false);
    // The multiplier is part of the key itself: 2 looks up "UI_WELCOME_X2_APPLIED" and 3 looks up
    // "UI_WELCOME_X3_APPLIED".
    SetText(_multiplierAppliedLabel,
            LocalizedText(FormatOne("UI_WELCOME_X{0}_APPLIED", std::to_string(multiplier)), "UI"));
    if (auto* tab = _multiplierAppliedTab.get()) {
        _appliedSequence.Kill(false);
        _appliedSequence = UIAnimations::BouncyScaleIn(*tab, APPLIED_TAB_BOUNCINESS, APPLIED_TAB_SECONDS);
    }
}

void WelcomeBackMenu::OnContinueClicked()
{
    // Calls the base version by name, because this class overrides the close handler with an empty
    // body and a plain call would leave the screen open.
    FireMenu::OnCloseButtonClicked();
    if (auto* button = _continueButton.get(); button && _listener) _listener->OnContinueButtonClicked(*button);
    // Undoes what PreShow set, so a shop opened later from elsewhere does not send the event that
    // leads back to this screen.
    if (ShopMenu* shop = _shopMenu.get()) shop->ResetCloseFSMEvent();
}

} // namespace ui
