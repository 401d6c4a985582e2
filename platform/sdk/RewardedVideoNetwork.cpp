/*
 * Plays the part of an ad network by queueing timed events and raising them from a frame hook.
 * Init and the show calls write a log line and put work into _later or _availabilityDueAt, and
 * DeliverDue raises what has come due. The flags _initialized, _available and _showing decide
 * whether a show is accepted: Init starts the first load, a show spends the loaded video, and
 * Closed starts the timer for the next one.
 */
#include "platform/sdk/RewardedVideoNetwork.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/SdkScript.h"

#include <fmt/format.h>

namespace platform::sdk {

using platform::engine::Application;

RewardedVideoNetwork::RewardedVideoNetwork(std::string clientName) : _log(std::move(clientName)) {}

// The hook and the shutdown handler capture this, so both have to be detached before the object
// goes.
RewardedVideoNetwork::~RewardedVideoNetwork() { RemoveHook(); }

std::shared_ptr<RewardedVideoNetwork> RewardedVideoNetwork::Shared()
{
    // The script is read once, on the first call. If no application is current at that moment,
    // LoadSdkScript gives an empty object and later calls do not read it again.
    static auto shared = [] {
        auto made = std::make_shared<RewardedVideoNetwork>();
        made->ApplyScript(LoadSdkScript("RewardedVideoNetwork.json"));
        return made;
    }();
    return shared;
}

std::optional<RewardedVideoNetwork::Outcome> RewardedVideoNetwork::ParseOutcome(const std::string& text)
{
    if (text == "rewarded") return Outcome::Rewarded;
    if (text == "rewardAfterClose") return Outcome::RewardAfterClose;
    if (text == "closedBeforeReward") return Outcome::ClosedBeforeReward;
    if (text == "showFailed") return Outcome::ShowFailed;
    if (text == "noAnswer") return Outcome::NoAnswer;
    return std::nullopt;
}

std::string RewardedVideoNetwork::ToString(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Rewarded: return "rewarded";
    case Outcome::RewardAfterClose: return "rewardAfterClose";
    case Outcome::ClosedBeforeReward: return "closedBeforeReward";
    case Outcome::ShowFailed: return "showFailed";
    case Outcome::NoAnswer: return "noAnswer";
    }
    return "rewarded";
}

void RewardedVideoNetwork::ApplyScript(const nlohmann::json& script)
{
    if (!script.is_object()) return;
    auto warn = [](const std::string& key) {
        platform::engine::Log::Warning("RewardedVideoNetwork: \"" + key + "\" has the wrong kind of value; kept the default");
    };
    // Values go through the public setters, so their clamping applies to the script too: a
    // "loadSeconds" of -3 becomes 0. An absent key leaves the setting alone without a warning.
    auto seconds = [&](const char* key, void (RewardedVideoNetwork::*set)(float)) {
        if (auto it = script.find(key); it != script.end()) {
            if (it->is_number()) (this->*set)(it->get<float>());
            else warn(key);
        }
    };
    auto flag = [&](const char* key, void (RewardedVideoNetwork::*set)(bool)) {
        if (auto it = script.find(key); it != script.end()) {
            if (it->is_boolean()) (this->*set)(it->get<bool>());
            else warn(key);
        }
    };
    flag("fill", &RewardedVideoNetwork::SetFill);
    flag("offerwall", &RewardedVideoNetwork::SetOfferwall);
    seconds("loadSeconds", &RewardedVideoNetwork::SetLoadSeconds);
    seconds("watchSeconds", &RewardedVideoNetwork::SetWatchSeconds);
    seconds("rewardAtSeconds", &RewardedVideoNetwork::SetRewardAtSeconds);
    seconds("refillSeconds", &RewardedVideoNetwork::SetRefillSeconds);
    if (auto it = script.find("failCode"); it != script.end()) {
        if (it->is_number_integer()) _failCode = it->get<int>();
        else warn("failCode");
    }
    if (auto it = script.find("outcome"); it != script.end()) {
        // A value that is not a string and a name that is not known both end as nullopt, so one
        // warning serves both.
        const auto outcome = it->is_string() ? ParseOutcome(it->get<std::string>()) : std::nullopt;
        if (outcome) _outcome = *outcome;
        else platform::engine::Log::Warning("RewardedVideoNetwork: unknown outcome " + it->dump() + "; kept the default");
    }
}

double RewardedVideoNetwork::Now() const
{
    auto* app = Application::TryCurrent();
    // Without an application time stands at 0, so an event queued then with a positive delay stays
    // waiting even if DeliverDue is called by hand.
    return app ? app->GetTime().unscaledTimeAsDouble() : 0.0;
}

void RewardedVideoNetwork::EnsureHook()
{
    auto* app = Application::TryCurrent();
    // Runs on every scheduling and does nothing while the hook sits on the current application. A
    // hook left from a different one is forgotten first, then a new one is added.
    if (!app || (_hook != 0 && _hookApp == app)) return;
    RemoveHook();
    _hookApp = app;
    _hook = app->AddHook(platform::engine::FramePhase::Input, [this] { DeliverDue(); });
    // The hook dies with its application; a later one gets its own.
    _shutdownHandler = app->onShutdown.Add([this] {
        _hook = 0;
        _shutdownHandler = 0;
        _hookApp = nullptr;
    });
}

void RewardedVideoNetwork::RemoveHook()
{
    if (_hook == 0) return;
    // The two ids mean something only to the application that gave them, so with another one
    // current, or none, they are just cleared.
    if (auto* app = Application::TryCurrent(); app && app == _hookApp) {
        app->RemoveHook(_hook);
        app->onShutdown.Remove(_shutdownHandler);
    }
    _hook = 0;
    _shutdownHandler = 0;
    _hookApp = nullptr;
}

void RewardedVideoNetwork::Later(float seconds, std::string what, std::function<void()> event)
{
    _later.push_back(Pending{Now() + seconds, std::move(what), std::move(event)});
    EnsureHook();
}

void RewardedVideoNetwork::ScheduleAvailability(float seconds)
{
    // A single moment is kept, so a second call replaces the first instead of adding another
    // availability event.
    _availabilityDueAt = Now() + seconds;
    EnsureHook();
}

// Due events are moved out of _later before any of them runs, because a handler may call
// ShowRewardedVideo, which appends to _later and would invalidate the iterators. Events due in the
// same frame run in queue order, not by dueAt.
void RewardedVideoNetwork::DeliverDue()
{
    const double now = Now();
    // What is due now, in the order it was raised; events raised by the handlers wait for a later frame.
    std::vector<Pending> due;
    for (auto it = _later.begin(); it != _later.end();) {
        if (it->dueAt <= now) {
            due.push_back(std::move(*it));
            it = _later.erase(it);
        } else {
            ++it;
        }
    }
    bool availabilityDue = false;
    // During a show the moment stays set, so the change is held back rather than lost.
    if (_availabilityDueAt && *_availabilityDueAt <= now && !_showing) {
        _availabilityDueAt.reset();
        availabilityDue = true;
    }
    for (auto& pending : due) {
        _log.Add("Event " + pending.what);
        pending.event();
    }
    // Tested again because a handler run just above may have started a show.
    if (availabilityDue && !_showing) {
        _available = _fill;
        _log.Add(fmt::format("Event AvailabilityChanged {}", _available));
        onRewardedVideoAvailabilityChanged.Invoke(_available);
    }
}

void RewardedVideoNetwork::Init(const std::string& appKey, const std::string& userId)
{
    _log.Add(fmt::format("Init appKey={} userId={}", appKey, SdkCallLog::Mask(userId)));
    // Being initialized does not mean having a video: with "loadSeconds" 1, a first show half a
    // second after Init still gets ShowFailed 509.
    _initialized = true;
    ScheduleAvailability(_loadSeconds);
}

void RewardedVideoNetwork::SetUserId(const std::string& userId) { _log.Add("SetUserId " + SdkCallLog::Mask(userId)); }

void RewardedVideoNetwork::SetClientSideCallbacks(bool enabled) { _log.Add(fmt::format("SetClientSideCallbacks {}", enabled)); }

void RewardedVideoNetwork::SetAdaptersDebug(bool enabled) { _log.Add(fmt::format("SetAdaptersDebug {}", enabled)); }

void RewardedVideoNetwork::ValidateIntegration() { _log.Add("ValidateIntegration"); }

void RewardedVideoNetwork::ShouldTrackNetworkState(bool track) { _log.Add(fmt::format("ShouldTrackNetworkState {}", track)); }

void RewardedVideoNetwork::OnApplicationPause(bool paused)
{
    _paused = paused;
    _log.Add(fmt::format("OnApplicationPause {}", paused));
}

bool RewardedVideoNetwork::IsRewardedVideoAvailable()
{
    const bool available = _initialized && _available && !_showing;
    _log.Add(fmt::format("IsRewardedVideoAvailable {}", available));
    return available;
}

bool RewardedVideoNetwork::IsOfferwallAvailable()
{
    const bool available = _initialized && _offerwall;
    _log.Add(fmt::format("IsOfferwallAvailable {}", available));
    return available;
}

void RewardedVideoNetwork::ShowRewardedVideo()
{
    // The scripted outcome is logged even when the call is refused below.
    _log.Add("ShowRewardedVideo " + ToString(_outcome));
    if (!_initialized || !_available || _showing) {
        // Asked with nothing loaded, the network answers that it has no ad to show.
        Later(0.0f, "ShowFailed 509", [this] { onRewardedVideoAdShowFailed.Invoke(509); });
        return;
    }
    // A scripted failure does not spend the video, so another show can follow at once. The code is
    // copied here, and a later SetFailCode does not change the queued event.
    if (_outcome == Outcome::ShowFailed) {
        const int code = _failCode;
        Later(0.0f, fmt::format("ShowFailed {}", code), [this, code] { onRewardedVideoAdShowFailed.Invoke(code); });
        return;
    }
    // The loaded video is spent; the next one loads after the close.
    _available = false;
    _showing = true;
    // Nothing is queued, so _showing stays true and holds back further shows and availability
    // until RaiseClosed or Reset.
    if (_outcome == Outcome::NoAnswer) return;
    Later(0.0f, "Opened", [this] { onRewardedVideoAdOpened.Invoke(); });
    Later(0.0f, "Started", [this] { onRewardedVideoAdStarted.Invoke(); });
    switch (_outcome) {
    case Outcome::Rewarded:
        // The reward cannot fall after the close: the defaults 28 and 30 give 28, while a watch
        // time of 10 gives 10, and queue order still puts it before Ended and Closed.
        Later(std::min(_rewardAtSeconds, _watchSeconds), "Rewarded", [this] { onRewardedVideoAdRewarded.Invoke(); });
        Later(_watchSeconds, "Ended", [this] { onRewardedVideoAdEnded.Invoke(); });
        Later(_watchSeconds, "Closed", [this] { Closed(); });
        break;
    case Outcome::RewardAfterClose:
        Later(_watchSeconds, "Ended", [this] { onRewardedVideoAdEnded.Invoke(); });
        Later(_watchSeconds, "Closed", [this] { Closed(); });
        // Due at the same moment as Closed; being queued after it is what makes the reward come
        // late.
        Later(_watchSeconds, "Rewarded", [this] { onRewardedVideoAdRewarded.Invoke(); });
        break;
    case Outcome::ClosedBeforeReward:
        // Neither Ended nor Rewarded is raised, so listeners learn of the early exit from Closed
        // alone.
        Later(_watchSeconds, "Closed", [this] { Closed(); });
        break;
    default:
        break;
    }
}

// _showing is cleared before the handlers run, but _available is still false, so a show requested
// from a close handler fails with 509. With the defaults, the next video is reported no sooner
// than 31 seconds after the show.
void RewardedVideoNetwork::Closed()
{
    _showing = false;
    onRewardedVideoAdClosed.Invoke();
    ScheduleAvailability(_refillSeconds);
}

void RewardedVideoNetwork::ShowOfferwall()
{
    _log.Add("ShowOfferwall");
    // Unlike a refused video, a refused offerwall raises no event; only the log line remains.
    if (!_initialized || !_offerwall) return;
    Later(0.0f, "OfferwallOpened", [this] { onOfferwallOpened.Invoke(); });
    Later(_watchSeconds, "OfferwallClosed", [this] { onOfferwallClosed.Invoke(); });
}

void RewardedVideoNetwork::RaiseStarted() { onRewardedVideoAdStarted.Invoke(); }
void RewardedVideoNetwork::RaiseEnded() { onRewardedVideoAdEnded.Invoke(); }
void RewardedVideoNetwork::RaiseOpened() { onRewardedVideoAdOpened.Invoke(); }
// Ends the show as Closed does but starts no refill timer; RaiseAvailabilityChanged(true) can mark
// a video as loaded.
void RewardedVideoNetwork::RaiseClosed()
{
    _showing = false;
    onRewardedVideoAdClosed.Invoke();
}
void RewardedVideoNetwork::RaiseRewarded() { onRewardedVideoAdRewarded.Invoke(); }
void RewardedVideoNetwork::RaiseShowFailed(int code) { onRewardedVideoAdShowFailed.Invoke(code); }
void RewardedVideoNetwork::RaiseAvailabilityChanged(bool available)
{
    // Set before the event, so a handler that queries availability sees the new value.
    _available = available;
    onRewardedVideoAvailabilityChanged.Invoke(available);
}
void RewardedVideoNetwork::RaiseOfferwallOpened() { onOfferwallOpened.Invoke(); }
void RewardedVideoNetwork::RaiseOfferwallClosed() { onOfferwallClosed.Invoke(); }

// The values repeat the member initializers in the header, so a changed default has to be changed
// in both places. The next scheduled event adds the hook again.
void RewardedVideoNetwork::Reset()
{
    RemoveHook();
    _fill = true;
    _loadSeconds = 1.0f;
    _outcome = Outcome::Rewarded;
    _watchSeconds = 30.0f;
    _rewardAtSeconds = 28.0f;
    _refillSeconds = 1.0f;
    _failCode = 509;
    _offerwall = false;
    _initialized = false;
    _available = false;
    _showing = false;
    _paused = false;
    _later.clear();
    _availabilityDueAt.reset();
    _log.Clear();
}

} // namespace platform::sdk
